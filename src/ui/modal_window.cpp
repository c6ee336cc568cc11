/*
 * Runs dialogs modally or, while a ModalRecorder is active, lets the newest recorder answer
 * without showing them. Recorders stack through one shared pointer, and each restores its
 * predecessor when destroyed.
 */
#include "ui/modal_window.h"

namespace ui {

namespace {

ModalRecorder* activeRecorder = nullptr;

} // namespace

int ExecModal(QDialog& dialog)
{
    if (activeRecorder)
        return activeRecorder->Answer(dialog);
    return dialog.exec();
}

ModalRecorder::ModalRecorder() : previous_(activeRecorder)
{
    activeRecorder = this;
}

ModalRecorder::~ModalRecorder()
{
    activeRecorder = previous_;
}

int ModalRecorder::Answer(QDialog& dialog)
{
    dialogs_.push_back({QString::fromLatin1(dialog.metaObject()->className()), dialog.objectName(),
                        dialog.windowTitle()});
    // Without a handler the answer is Rejected, which is 0.
    const int result = handler_ ? handler_(dialog) : static_cast<int>(QDialog::Rejected);
    dialog.setResult(result);
    return result;
}

} // namespace ui
