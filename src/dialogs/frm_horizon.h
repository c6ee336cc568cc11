#pragma once
// frmHorizon: the horizon view of a moment ("Horizon"), a 360-degree panorama of the sky above the
// site, and the editor of the site's custom horizon: the user draws the skyline with the pointer
// and saves it in HORIZON.DAT. Opened without a moment by the site editor, to edit the skyline only.
#include "data/horizon_file.h"
#include "data/preferences.h"
#include "sky/horizon/horizon_view.h"
#include "sky/horizon/skyline_editor.h"
#include "sky/moment/sky_moment.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace ui {
class PictureArea;
}

// The windows the horizon view opens, and the one it was opened from (whose button is disabled).
enum class HorizonNeighbour { None, Coordinates, Zenith, World };

struct HorizonOpening {
    sky::SkyColours skyColours;        // DAYCOLOUR .. NIGHTCOLOUR, the twilight limits, dusk shown
    QString siteName;                  // whose skyline is shown, edited and saved
    QString folder;                    // of HORIZON.DAT; empty: the program folder
    // The custom horizon the windows share in memory: loaded from the file as the view opens (kept
    // when that fails), then edited in place, so that an unsaved skyline shows in the windows
    // opened next until it is loaded again. Null: the view keeps its own.
    data::HorizonAltitudes* horizon = nullptr;
    HorizonNeighbour openedFrom = HorizonNeighbour::None;
    // Open the altitude and azimuth window, the zenith chart and the world map modally; a button
    // whose function is empty is disabled, as is that of the window the view was opened from.
    std::function<void()> openCoordinates, openZenith, openWorld;
    // The sky views' working options: kept when opened from the zenith chart, else taken from the
    // settings; the window's toggles change them.
    sky::SkyViewOptions* options = nullptr;
    std::vector<std::string> planetsDrawnAsObjects;
    QString listName;          // the caption's name for a graph of a list
    QRect ownerFrame;          // the main window, to place the view over it; empty: centred on the screen
    bool clickLowerHalf = false; // the click was in the lower half of the graph: the view goes above it
};

class frmHorizon : public QDialog {
public:
    enum Button {
        HideHorizon, Edit, Delete, Save, Cancel, Labels, Haze, Grid, Stars, SelectGrid, World, Zenith, Coordinates,
        ButtonCount
    };

    // `moment` may be null: the skyline editor of the site editor.
    frmHorizon(const sky::SkyMoment* moment, const data::Preferences& preferences, HorizonOpening opening,
               QWidget* parent = nullptr);

    const sky::HorizonView& View() const { return view_; }
    QPushButton* ButtonOf(Button button) const { return buttons_[button]; }
    bool EditMode() const { return editMode_; }
    // Whether a skyline was saved or deleted while the view was open (the zenith chart reloads it).
    bool HorizonChanged() const { return horizonChanged_; }

    ui::PictureArea* picHorizon = nullptr;
    std::array<QLabel*, 13> lblAzimuth{};
    QLabel* lblOrient = nullptr;
    QLineEdit* txtCompass = nullptr;
    QSpinBox* updCompass = nullptr;

    // What the pointer and the controls do, for the window's own handlers and for tests. Positions
    // are in panorama degrees (x) and altitude (y).
    void PicturePressed(double x, double y);
    void PictureMoved(Qt::MouseButtons buttons, double x, double y);
    void PictureReleased(double x, double y);
    void PictureDoubleClicked();
    void SetOrientation(int orientation);
    void PaintHorizonView();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void BuildControls();
    void PositionControls();
    void PlaceAzimuthLabels();
    void SetControlLabels();
    void PressToggle(Button button);
    void OpenOptions();
    void OpenNeighbour(const std::function<void()>& open);
    void CompassTyped();
    void StartEdit();
    void EndEdit();
    void SaveSkyline();
    void DeleteSkyline();
    void ShareHorizon();
    void KeepOptions();
    QString Folder() const;

    HorizonOpening opening_;
    sky::HorizonView view_;
    std::array<QPushButton*, ButtonCount> buttons_{};
    std::array<QLabel*, 4> lblLeftAlt{};
    std::array<QLabel*, 4> lblRightAlt{};
    QGroupBox* fraCompass = nullptr;
    QGroupBox* fraHorizon = nullptr;
    QLabel* lblHorizon = nullptr;
    QString savedCaption_;
    QString editCaption_;
    bool editMode_ = false;
    bool horizonChanged_ = false;
    sky::SkylineDrag drag_;
    bool pressOnPicture_ = false;
    double pressX_ = 0;
    QSize positionedFor_;
};

// The skyline editor of a site, for the site editor: the horizon view of `siteName` without a
// moment, modal, on HORIZON.DAT of the program folder. The user presses "&Edit ", drags the skyline
// and saves it with "Sa&ve ".
void OpenSkylineEditor(const QString& siteName, const data::Preferences& preferences, QWidget* parent = nullptr);
