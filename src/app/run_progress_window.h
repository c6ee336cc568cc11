#pragma once
// What the progress windows of the runs share: modal, centred over their owner, they start the run as
// soon as they show, draw the share done as the run reports it and close themselves when the run ends.
// The run happens on the user-interface thread; between its progress steps the window lets pending
// paint events through, so that it repaints.
#include "astro/daily_run.h"

#include <QDialog>

#include <functional>

class RunProgressWindow : public QDialog {
    Q_OBJECT
public:
    using Run = std::function<void(const astro::RunProgress&)>;

    // Performs the run at once and closes the window; returns Accepted. The window calls it when
    // it shows; a test that answers for the modal window calls it instead.
    int RunNow();

    // The share of the run done, 0 to 100, as last drawn.
    int Percent() const { return percent_; }

    // Escape and the close button wait for a run under way.
    void reject() override;

protected:
    RunProgressWindow(QWidget* owner, Run run);

    void showEvent(QShowEvent* event) override;

    // Draws the share done, 0 to 100.
    virtual void DrawProgress(int percent) = 0;

private:
    void ReportProgress(int percent);

    Run run_;
    int percent_ = 0;
    bool started_ = false;
    bool running_ = false;
};
