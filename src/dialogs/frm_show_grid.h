#pragma once
// frmShowGrid: the "Sky options" dialog of the zenith chart and the horizon view. It edits a copy of
// the working sky options; "OK" hands it back, "Cancel" leaves everything as it was.
#include "sky/zenith/sky_view_options.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QSpinBox;

class frmShowGrid : public QDialog {
public:
    // `fromHorizonView` disables the three celestial grids and the background; the Sun's altitude
    // (degrees) disables the background above -10 and the stars above 0.
    frmShowGrid(const sky::SkyViewOptions& options, const sky::SkyViewColours& colours, bool fromHorizonView,
                double sunAltitude, QWidget* parent = nullptr);

    // The options as the controls show them.
    sky::SkyViewOptions Edited() const;

private:
    QWidget* GridsTab(const sky::SkyViewColours& colours, bool fromHorizonView);
    QWidget* BackgroundTab(bool enabled);
    QWidget* StarsTab(bool enabled);
    void Fill();

    sky::SkyViewOptions options_;
    QCheckBox* chkEquator = nullptr;
    QCheckBox* chkEcliptic = nullptr;
    QCheckBox* chkGalactic = nullptr;
    QCheckBox* chkAltAz = nullptr;
    QCheckBox* chkCardinal = nullptr;
    QCheckBox* chkEquatorialGrid = nullptr;
    QCheckBox* chkEclipticGrid = nullptr;
    QCheckBox* chkGalacticGrid = nullptr;
    QCheckBox* chkZodiac = nullptr;
    QSpinBox* updZodiac = nullptr;
    QCheckBox* chkZodiacLines = nullptr;
    QCheckBox* chkMilky = nullptr;
    QSpinBox* updMilky = nullptr;
    QCheckBox* chkMilkyLines = nullptr;
    QCheckBox* chkStars = nullptr;
    QDoubleSpinBox* updStarLimit = nullptr;
    QCheckBox* chkExtinction = nullptr;
    QCheckBox* chkStarNames = nullptr;
    QDoubleSpinBox* updNameLimit = nullptr;
    QCheckBox* chkConstellations = nullptr;
};
