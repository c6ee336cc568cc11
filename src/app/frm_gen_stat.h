#pragma once
// The progress window of an ephemeris run ("Generating ephemerides"): the share done as a red bar in
// picGen.
#include "app/run_progress_window.h"

namespace ui {
class PictureArea;
}

class frmGenStat : public RunProgressWindow {
    Q_OBJECT
public:
    frmGenStat(QWidget* owner, Run run);

protected:
    void DrawProgress(int percent) override;

private:
    ui::PictureArea* picGen_;
};
