#pragma once
// Opens the help file with the desktop's viewer for its kind of file, through one seam that a
// test replaces with a recorder.
#include <QString>

#include <vector>

namespace ui {

// Returns false when no viewer could be started. While a HelpViewerRecorder exists, the path is
// only recorded (and true returned).
bool OpenHelpFile(const QString& path);

class HelpViewerRecorder {
public:
    HelpViewerRecorder();
    ~HelpViewerRecorder();
    HelpViewerRecorder(const HelpViewerRecorder&) = delete;
    HelpViewerRecorder& operator=(const HelpViewerRecorder&) = delete;

    const std::vector<QString>& OpenedPaths() const { return opened_; }
    void Record(const QString& path) { opened_.push_back(path); }

private:
    std::vector<QString> opened_;
    HelpViewerRecorder* previous_;
};

} // namespace ui
