#pragma once
// The progress window of "Open &File" for a big file: modal, it starts the listing as soon as it
// shows, draws the share of the file read and lets events through between steps, so that the
// program repaints and "Cancel" can be pressed while a file of a million lines is read.
#include <QDialog>

#include <functional>

class QProgressBar;
class QPushButton;

class frmImportProgress : public QDialog {
public:
    // The listing calls `progress(done, total)` now and then; it returns false once the user cancelled.
    using Listing = std::function<void(const std::function<bool(qint64 done, qint64 total)>& progress)>;

    frmImportProgress(Listing listing, QWidget* parent = nullptr);

    // Lists at once and closes: Accepted, or Rejected when cancelled. The window calls it when it
    // shows; a test that answers for the modal window calls it instead.
    int RunNow();
    bool Cancelled() const { return cancelled_; }

    QProgressBar* barRead = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    bool Report(qint64 done, qint64 total);

    Listing listing_;
    bool started_ = false;
    bool running_ = false;
    bool cancelled_ = false;
};
