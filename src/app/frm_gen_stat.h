#pragma once
// The progress window of an ephemeris run ("Generating ephemerides"): modal, centred over its
// owner, it starts the run as soon as it shows, draws the share done as a red bar in picGen and
// closes itself when the run ends. The run happens on the user-interface thread; between its
// progress steps the window lets pending paint events through, so that it repaints.
#include "astro/daily_run.h"

#include <QDialog>

#include <functional>

namespace ui {
class PictureArea;
}

class frmGenStat : public QDialog {
    Q_OBJECT
public:
    using Run = std::function<void(const astro::RunProgress&)>;

    frmGenStat(QWidget* owner, Run run);

    // Performs the run at once and closes the window; returns Accepted. The window calls it when
    // it shows; a test that answers for the modal window calls it instead.
    int RunNow();

    // The share of the run done, 0 to 100, as last drawn.
    int Percent() const { return percent_; }

    // Escape and the close button wait for a run under way.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DrawProgress(int percent);

    Run run_;
    ui::PictureArea* picGen_;
    int percent_ = 0;
    bool started_ = false;
    bool running_ = false;
};
