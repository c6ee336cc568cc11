#pragma once
// Every modal window of the program opens through ExecModal, so that a test can answer in its
// place instead of waiting for a user.
#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

namespace ui {

// Runs the dialog modally and returns its result (QDialog::Accepted, Rejected or a custom code).
// While a ModalRecorder exists, the dialog is not shown: the recorder answers.
int ExecModal(QDialog& dialog);

struct RecordedDialog {
    QString className;  // e.g. "frmZenith"
    QString objectName;
    QString title;
};

// Records every dialog that ExecModal is asked to open and answers for it at once. By default the
// answer is QDialog::Rejected (as if closed); a handler may inspect or fill the dialog and return
// the result. The answer also becomes the dialog's result(). Recorders nest; the newest answers.
class ModalRecorder {
public:
    using Handler = std::function<int(QDialog&)>;

    ModalRecorder();
    ~ModalRecorder();
    ModalRecorder(const ModalRecorder&) = delete;
    ModalRecorder& operator=(const ModalRecorder&) = delete;

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    const std::vector<RecordedDialog>& Dialogs() const { return dialogs_; }

    // Used by ExecModal.
    int Answer(QDialog& dialog);

private:
    Handler handler_;
    std::vector<RecordedDialog> dialogs_;
    ModalRecorder* previous_;
};

} // namespace ui
