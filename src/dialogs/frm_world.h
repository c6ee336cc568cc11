#pragma once
// frmWorld: the world map window of a clicked moment ("World map"): the map with daylight, the Moon
// and the object, its status strip and thirteen buttons.
#include "world/world_map_view.h"

#include <QDialog>

#include <array>
#include <functional>

class QPushButton;
namespace ui {
class PictureArea;
}

// The windows the world map window opens, and the one it was opened from (whose button is disabled).
enum class WorldNeighbour { None, Coordinates, Horizon, Zenith };

class frmWorld : public QDialog {
public:
    enum Button {
        Close, Dusk, Moon, Object, Coordinates, Horizon, Zenith, DayMode, NightMode, MapOnly, Political, Markers, Grid,
        ButtonCount
    };

    // `view` is prepared for the moment (world::ClickWorld); `openNeighbour` opens the altitude and
    // azimuth window, the horizon view or the zenith chart modally (their buttons are disabled
    // without it); `statusBackColour` is STATUSBACKCOLOUR and `maximised` WORLDMAX.
    frmWorld(const world::WorldMapView& view, WorldNeighbour openedFrom,
             std::function<void(WorldNeighbour)> openNeighbour, int statusBackColour, bool maximised,
             QWidget* parent = nullptr);

    const world::WorldMapView& View() const { return view_; }
    QPushButton* ButtonOf(Button button) const { return buttons_[button]; }

    ui::PictureArea* picWorld = nullptr;
    ui::PictureArea* picWorldStatus = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls(WorldNeighbour openedFrom, bool neighboursAvailable, int statusBackColour);
    void Pressed(Button button);
    void RefreshWorldMap();
    void WorldStatus(bool overMap, double x = 0, double y = 0);
    void SetCaptions();

    world::WorldMapView view_;
    std::function<void(WorldNeighbour)> openNeighbour_;
    std::array<QPushButton*, ButtonCount> buttons_{};
};
