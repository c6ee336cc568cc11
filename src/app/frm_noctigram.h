#pragma once
// The main window: owns the selection, the three preference records and the state of the
// darkness graph for the whole run, holds the input bar, the toolbar, the menus and the graph's
// pictures, and hands each of the user's actions to the graph code.
#include "app/frm_altaz.h"
#include "app/input_bar_layout.h"
#include "app/picture_scroll_bar.h"
#include "app/selection_change.h"
#include "app/startup_report.h"
#include "app/tool_button.h"
#include "calendar/lunar/lunar_status.h"
#include "data/date_entry.h"
#include "data/horizon_file.h"
#include "data/preferences_set.h"
#include "dialogs/frm_world.h"
#include "dialogs/frm_horizon.h"
#include "dialogs/selection/frm_input_objects.h"
#include "dialogs/frm_zenith.h"
#include "graph/layout/frame_layout.h"
#include "graph/layout/graph_state.h"
#include "graph/print/print_layout.h"
#include "graph/run/graph_host.h"
#include "graph/text/pointer_status.h"
#include "sky/moment/sky_moment.h"
#include "world/world_map_view.h"

#include <QMainWindow>
#include <QTimer>

#include <optional>

class QAction;

namespace app {
class InputBar;
class Toolbar;
}
namespace ui {
class PictureArea;
}

class frmNoctigram : public QMainWindow, public graph::GraphHost {
    Q_OBJECT
public:
    // Starts the window (LoadWindow); the first graph is drawn once the window shows.
    explicit frmNoctigram(QWidget* parent = nullptr);
    ~frmNoctigram() override;

    const graph::GraphState& GraphState() const { return state_; }
    const data::PreferenceSet& Preferences() const { return preferences_; }
    const app::PictureScrollBar& ScrollBar(app::ScrollOrientation orientation) const;
    // What the status line shows of the moment under the pointer, while it does.
    std::optional<graph::PointerStatusTexts> PointerStatusShown() const;

    // graph::GraphHost
    graph::GraphPictures Pictures() override;
    bool LoadCurrentObject() override;
    graph::FrameArea PlaceFrame() override;
    void ApplyLayout(const graph::FrameLayout& layout) override;
    void ClearFrame() override;
    void ClearGraph() override;
    void RunWithProgress(const std::function<void(const astro::RunProgress&)>& run) override;
    void RunPlanetsWithProgress(const std::function<void(const astro::RunProgress&)>& run) override;
    void SetBusy(bool busy) override;
    void SetCaption() override;
    void FocusDrawButton() override;
    void ShowMainControls() override;
    void RequestRepaint() override;

signals:
    // The graph of the table was painted (the first one ends the start-up benchmark).
    void GraphPainted();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Start-up (frm_noctigram.cpp).
    void BuildControls();
    void SizeWindow();
    void FinishStartup();
    void DrawGraph();
    data::Preferences& Working() { return preferences_.WorkingPreferences; }
    QString Folder() const { return programFolder_; }

    // The selection (frm_noctigram_selection.cpp).
    void SetupNewObject();
    void SetupGraphType();
    void SetupSite();
    void InitialiseDates();
    void LoadInputbarCombos();
    void LoadWhatCombo();
    bool SiteChosen();
    void TypeChosen();
    void ObjectChosen();
    void StartPicked();
    void FinishPicked();
    void JulianDateEdited(bool start);
    void SummerToggled();
    void DateEdited(app::SelectionChange change);
    void DrawGraphPressed();
    void ShowGraphStale();
    data::DateEntryRules DateRules() const;
    bool JulianEntry() const;

    // Layout and painting (frm_noctigram_layout.cpp).
    void RefreshInputbar();
    void PositionInputBar();
    void PositionToolbar();
    void ResizeWindow();
    void RepaintGraph();
    void RedrawGraph();
    void HideTypeButtons();
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;
    QRect PixelRect(const graph::TwipsRect& rect) const;

    // The scroll bars (frm_noctigram_scroll.cpp).
    void ConnectScrollBar(ui::PictureArea* picture, app::ScrollOrientation orientation);
    app::PictureScrollBar& Bar(app::ScrollOrientation orientation);
    ui::PictureArea* ScrollPicture(app::ScrollOrientation orientation) const;
    void InitScrollBar(const graph::FrameLayout& layout);
    void ScrollReleased(app::ScrollOrientation orientation);

    // The "World map" type (frm_noctigram_world.cpp).
    bool WorldShown() const;
    void StartWorldMap();
    void DrawWorldMap();
    void PlaceWorldPictures();
    void WorldScrolled();
    void PaintWorldMap();
    void ShowWorldStatus(bool overMap = false, double x = 0, double y = 0);
    bool WorldButtonPressed(app::ToolButton button);
    void WorldNowPressed();
    void WorldTimerTick();
    void StopWorldTimer();

    // The lunar calendar's buttons and status line (frm_noctigram_lunar.cpp).
    void LunarRowsChosen(calendar::LunarLayout rows);
    void ShowLunarDates();
    void LunarPointerMoved(double x, double y);

    // The keyboard and the wheel (frm_noctigram_keys.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void BoxEntered(QWidget* box);
    void MoveOnFrom(QWidget* box);
    bool ScrollGraphTo(int value);

    // The pointer over the graph, clicks and "Now" (frm_noctigram_pointer.cpp).
    void ConnectPointer();
    QPointF GraphPoint(double x, double y);
    bool StatusNarrow();
    // The moment under a point of the graph and its table record; for "List" the record is the
    // middle one of the row's entry, and nothing lies beyond the last row.
    struct PointerMoment {
        double moment = 0;
        int record = 0;
        int entry = -1; // "List": the row's entry
    };
    std::optional<PointerMoment> MomentUnderPointer(QPointF point);
    std::optional<sky::MomentTexts> MomentTextsAt(double moment, int record);
    void GraphPointerMoved(double x, double y);
    void GraphReleased(double x, double y);
    void GeneralStatus();
    void PaintStatus();
    void NowPressed();
    void OpenClickView(double moment, int record);
    // neighboursReachable: its "Zenith" and "World map" buttons open those windows of the moment.
    void OpenAltazWindow(const sky::SkyMoment& moment, AltazSettings settings, bool neighboursReachable);
    void OpenWorldWindow(const sky::SkyMoment& moment, const AltazSettings& settings, WorldNeighbour openedFrom);
    // neighboursReachable: its "Coordinates" and "World map" buttons open those windows (a window
    // opened from one of them opens no further ones).
    void OpenZenithWindow(const sky::SkyMoment& moment, const AltazSettings& settings, ZenithNeighbour openedFrom,
                          bool neighboursReachable);
    // neighboursReachable: its "Coordinates", "Zenith" and "World map" buttons open those windows.
    void OpenHorizonWindow(const sky::SkyMoment& moment, const AltazSettings& settings, HorizonNeighbour openedFrom,
                           bool neighboursReachable);

    // Printing (frm_noctigram_print.cpp).
    void PrinterSetup();
    void PageLayout();
    void PrintGraph();

    // The data editors of the "&Edit" menu and the mask button (frm_noctigram_editors.cpp).
    void EditSites();
    // "Fixed", "Moving", "Meteor stream" or "List": the editor of that kind's file.
    void EditObjects(graph::GraphType type);
    // fromMaskButton: the input bar's "M", which also switches the mask on.
    void EditMasks(bool fromMaskButton);
    // The editors on a set of preferences, for the main window's own and the selection window's: the
    // site or object chosen there becomes the current one of `preferences`.
    void ChooseInSiteEditor(data::Preferences& preferences, const QString& loadedSiteName);
    bool ChooseInObjectEditor(data::Preferences& preferences, graph::GraphType type);
    void LoadSiteCombo();

    // Preferences and night vision (frm_noctigram_preferences.cpp).
    void ShowPreferences();
    // Redoes what the settings changed since `previous` make stale.
    void PreferencesChanged(const data::Preferences& previous);
    void SetPictureBackColours();
    // Night vision as WorkingPreferences says, for every window and the menu's tick.
    void ApplyNightVision();
    void NightVisionToggled(bool on);

    // The selection window (frm_noctigram_select.cpp).
    void ShowSelectionWindow();
    void SelectionApplied(const data::Preferences& previous, bool datesChanged, const WorldChoice& world);

    // Toolbar and menus (frm_noctigram_commands.cpp).
    void BuildMenus();
    void ToolButtonPressed(app::ToolButton button);
    // A sort button: LISTORDER, the rows sorted again and repainted.
    void SortListPressed(app::ToolButton button);
    void ShowNotAvailable(const QString& item);
    void ShowAbout();
    void ShowSamples();
    void ImportData();
    void ExportData();
    void ShowToggleStates();

    data::PreferenceSet preferences_;
    graph::GraphState state_;
    QString programFolder_;
    data::DateOrder dateOrder_ = data::DateOrder::DayMonthYear;
    bool startup_ = true;   // LoadWindow and its first activation: failures fall back, told in one report
    app::StartupReport startupReport_; // shown once the window is up
    bool firstShown_ = false;

    // The texts of the site, type and object boxes when last applied: choosing the same again does nothing.
    QString lastSiteText_;
    QString lastTypeText_;
    QString lastObjectText_;

    app::InputBar* inputBar_ = nullptr;
    app::InputBarDesign design_;
    app::InputBarLayout inputLayout_;
    app::Toolbar* toolbar_ = nullptr;
    ui::PictureArea* picFrame_ = nullptr;
    ui::PictureArea* picGraph_ = nullptr;
    ui::PictureArea* picStatus_ = nullptr;
    ui::PictureArea* picLegend_ = nullptr;
    ui::PictureArea* picGraphHScroll_ = nullptr;
    ui::PictureArea* picGraphVScroll_ = nullptr;
    app::PictureScrollBar horizontalBar_;
    app::PictureScrollBar verticalBar_;
    graph::FrameLayout frameLayout_;
    calendar::LunarCellPlace lunarStatusCell_; // the cell the status line names
    QAction* mnuPageLayout_ = nullptr;
    QAction* mnuPrint_ = nullptr;
    QAction* mnuNightVision_ = nullptr;
    graph::PageLayoutState pageLayout_; // the values the page layout dialog applied last

    QTimer repaintTimer_; // the window system's repaint after a draw, coalesced
    QTimer layoutTimer_;  // the layout after a resize, coalesced
    world::WorldMapView worldView_;
    QTimer tmrWorld_;     // the world map's "Now": the present every minute
    int busyDepth_ = 0;

    // The pointer and the click.
    bool clickInProgress_ = false; // a click is handled and its window is open: pointer events wait
    bool pointerOnGraph_ = false;  // the status line names the moment under the pointer
    bool clickRightHalf_ = false;  // the last click lay in the right half of the graph
    bool clickLowerHalf_ = false;  // and in its lower half
    graph::PointerStatusTexts pointerTexts_;
    // The site's custom horizon, loaded at each click; the horizon view edits it in place.
    data::HorizonAltitudes horizon_{};
    sky::SkyViewOptions skyViewOptions_; // the sky views' working options, shared by both sky windows
};
