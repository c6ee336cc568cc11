/*
 * Opens a help file with the desktop's viewer unless a HelpViewerRecorder is active. Recorders
 * stack through one shared pointer: the newest receives the paths, and each restores the one
 * before it when destroyed.
 */
#include "ui/help_viewer.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

namespace {

HelpViewerRecorder* activeRecorder = nullptr;

} // namespace

bool OpenHelpFile(const QString& path)
{
    if (activeRecorder) {
        activeRecorder->Record(path);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

HelpViewerRecorder::HelpViewerRecorder() : previous_(activeRecorder)
{
    activeRecorder = this;
}

HelpViewerRecorder::~HelpViewerRecorder()
{
    activeRecorder = previous_;
}

} // namespace ui
