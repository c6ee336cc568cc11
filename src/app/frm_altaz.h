#pragma once
// The altitude and azimuth window: for the clicked moment, its times, the Moon's phase and the
// altitude, azimuth, magnitude, visibility and place of the Sun, the Moon and the chosen objects.
// Everything it shows comes from the moment and the custom horizon; it computes no positions.
#include "data/horizon_file.h"
#include "sky/altaz/moon_phase_picture.h"
#include "sky/altaz/visibility_text.h"
#include "sky/moment/sky_moment.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ui {
class PictureArea;
}

// What the window reads besides the moment.
struct AltazSettings {
    QString clickCoords;        // CLICKCOORDS: "AltAz" puts altitude and azimuth first
    sky::VisibilityContext visibility;
    sky::SkyColours sky;
    QRect ownerFrame;           // the main window, to place the window beside it
    bool clickRightHalf = false; // the click was in the right half: the window goes to the left
    std::function<void()> openWorld; // "World map" opens the world map window; disabled when empty
    std::function<void()> openZenith; // "Zenith" opens the zenith chart; disabled when empty
    std::function<void()> openHorizon; // "Horizon" opens the horizon view; disabled when empty
    // The custom horizon the windows share in memory, read again after the horizon view (where the
    // skyline may have been edited); null: the one of `visibility` stays.
    const data::HorizonAltitudes* sharedHorizon = nullptr;
};

class frmAltaz : public QDialog {
    Q_OBJECT
public:
    frmAltaz(const sky::SkyMoment& moment, const AltazSettings& settings, QWidget* owner);

    // The grid's cells as shown, row by row (for tests and the batch command's comparison).
    QStringList RowTexts(int row) const;
    int RowCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillTimes();
    void FillCoordinates();
    void SizeAndPlace();

    const sky::SkyMoment& moment_;
    AltazSettings settings_;
    QLabel* lblLocalDate = nullptr;
    QLabel* lblLocalTime = nullptr;
    QLabel* lblLocal = nullptr;
    QLabel* lblUTDate = nullptr;
    QLabel* lblUTTime = nullptr;
    QLabel* lblJulian = nullptr;
    QLabel* lblSidereal = nullptr;
    QLabel* lblSolarLong = nullptr;
    QLabel* lblMoonPhase = nullptr;
    ui::PictureArea* picMoon = nullptr;
    QTableWidget* flxCoords = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdZenith = nullptr;
    QPushButton* cmdHorizon = nullptr;
    QPushButton* cmdWorld = nullptr;
};
