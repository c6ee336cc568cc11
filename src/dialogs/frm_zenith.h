#pragma once
// frmZenith: the zenith chart of a clicked moment ("Zenith"): the round chart of the whole sky, its
// zoom, pan and orientation pads, the six toggles, "Options" and the buttons that open the other
// windows of the moment.
#include "data/horizon_file.h"
#include "data/preferences.h"
#include "sky/moment/sky_moment.h"
#include "sky/zenith/zenith_chart.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class QSpinBox;
namespace ui {
class PictureArea;
}

// The windows the zenith chart opens, and the one it was opened from (whose button is disabled).
enum class ZenithNeighbour { None, Coordinates, Horizon, World };

struct ZenithOpening {
    sky::SkyColours skyColours;          // DAYCOLOUR .. NIGHTCOLOUR, the twilight limits, dusk shown
    data::HorizonAltitudes horizon{};    // the site's custom horizon
    // The custom horizon the windows share in memory, read again after another window of the
    // moment (the horizon view may have edited it); null: `horizon` stays.
    const data::HorizonAltitudes* sharedHorizon = nullptr;
    ZenithNeighbour openedFrom = ZenithNeighbour::None;
    // Open the altitude and azimuth window, the horizon view and the world map modally; a button whose
    // function is empty is disabled, as is that of the window the chart was opened from.
    std::function<void()> openCoordinates, openHorizon, openWorld;
    // The sky views' working options: kept when opened from the horizon view, else taken from the
    // settings; the window's toggles change them.
    sky::SkyViewOptions* options = nullptr;
    std::vector<std::string> planetsDrawnAsObjects;
    QString listName; // the caption's name for a graph of a list
};

class frmZenith : public QDialog {
public:
    enum Button {
        SelectGrid, Stars, BackGround, Grid, Labels, Haze, Hide, Coords, Horizon, World, Close, ButtonCount
    };

    // `moment` may be null: a horizon without a moment.
    frmZenith(const sky::SkyMoment* moment, const data::Preferences& preferences, ZenithOpening opening,
              QWidget* parent = nullptr);

    const sky::ZenithChart& Chart() const { return chart_; }
    QPushButton* ButtonOf(Button button) const { return buttons_[button]; }

    ui::PictureArea* picSky = nullptr;
    ui::PictureArea* picNavigate = nullptr;
    ui::PictureArea* picZoom = nullptr;
    ui::PictureArea* picCompass = nullptr;
    QLineEdit* txtZoom = nullptr;
    QLineEdit* txtCompass = nullptr;
    QSpinBox* updCompass = nullptr;

    // What the controls do, for the window's own handlers and for tests.
    void PressToggle(Button button);
    void PressNavigate(int button); // sky::NavigateButton
    void PressZoom(int half);       // 0 adds 0.1, 1 subtracts it
    void PressCompass(int half);    // 0 adds 10 degrees, 1 subtracts them
    void PaintSky();

private:
    void BuildControls();
    void SetControlLabels();
    void SizeForm();
    void ResizeForm();
    bool KeepPictureSquare();
    void ViewChanged();
    void DrawPads();
    void OpenOptions();
    void SkyPressed(double x, double y);
    void SkyReleased(double x, double y);
    void SkyDoubleClicked(double x, double y);
    void ZoomTyped();
    void CompassTyped();
    void KeepOptions();

    ZenithOpening opening_;
    sky::ZenithChart chart_;
    std::array<QPushButton*, ButtonCount> buttons_{};
    bool dragging_ = false;
    QPointF dragFrom_;
};
