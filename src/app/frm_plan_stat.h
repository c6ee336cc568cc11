#pragma once
// The progress window of the "All Planets" run ("Generating Planet Ephemerides"): one bar for the
// Moon and one for each planet, labelled on their left, each filled to the share done in the body's
// colour.
#include "app/run_progress_window.h"
#include "data/preferences.h"

#include <QColor>

#include <vector>

namespace ui {
class PictureArea;
}

class frmPlanStat : public RunProgressWindow {
    Q_OBJECT
public:
    frmPlanStat(QWidget* owner, const data::Preferences& preferences, Run run);

protected:
    void DrawProgress(int percent) override;

private:
    struct Bar {
        ui::PictureArea* picture;
        QColor colour;
    };
    std::vector<Bar> bars_; // picMoon, picMercury ... picNeptune
};
