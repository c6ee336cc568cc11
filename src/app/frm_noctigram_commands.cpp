// The main window's menus and toolbar buttons.
#include "app/frm_about.h"
#include "app/frm_noctigram.h"
#include "app/help_file.h"
#include "app/toolbar.h"
#include "dialogs/import_export/frm_export.h"
#include "dialogs/import_export/frm_import.h"
#include "graph/list/list_order.h"
#include "graph/text/grid_lines.h"
#include "samples/frm_sample.h"
#include "ui/message_box.h"
#include "ui/picture_area.h"
#include "ui/modal_window.h"

#include <QMenuBar>
#include <QPushButton>

namespace {

using app::ToolButton;

QString WithoutAccelerator(QString caption)
{
    // Removes every '&', so "E&xit" becomes "Exit".
    return caption.remove(QLatin1Char('&'));
}

// The display switch of a planet button.
std::int16_t* PlanetSwitch(data::Preferences& preferences, ToolButton button)
{
    // Returns null for any button that is not a planet. ToolButtonPressed calls this only in its
    // planet cases, and ShowToggleStates only with planet buttons.
    switch (button) {
    case ToolButton::Mercury: return &preferences.DisplayMercury;
    case ToolButton::Venus: return &preferences.DisplayVenus;
    case ToolButton::Mars: return &preferences.DisplayMars;
    case ToolButton::Jupiter: return &preferences.DisplayJupiter;
    case ToolButton::Saturn: return &preferences.DisplaySaturn;
    case ToolButton::Uranus: return &preferences.DisplayUranus;
    case ToolButton::Neptune: return &preferences.DisplayNeptune;
    default: return nullptr;
    }
}

} // namespace

void frmNoctigram::BuildMenus()
{
    // The action is any callable connected to the item's triggered signal. A callable taking a
    // bool receives the checked state.
    const auto item = [this](QMenu* menu, const char* caption, const char* name, auto action) {
        QAction* added = menu->addAction(QLatin1String(caption), this, action);
        added->setObjectName(QLatin1String(name));
        return added;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    item(file, "Printer &Setup", "mnuPrinterSetup", [this] { PrinterSetup(); });
    // These three actions are kept so that other code can reach them later.
    mnuPageLayout_ = item(file, "Page &Layout", "mnuPageLayout", [this] { PageLayout(); });
    mnuPrint_ = item(file, "&Print", "mnuPrint", [this] { PrintGraph(); });
    file->addSeparator();
    item(file, "E&xit", "mnuExit", [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    item(edit, "&Site Details", "mnuSiteDetails", [this] { EditSites(); });
    item(edit, "&Fixed Objects", "mnuFixedObjects", [this] { EditObjects(graph::GraphType::Fixed); });
    item(edit, "&Moving Objects", "mnuMovingObjects", [this] { EditObjects(graph::GraphType::Moving); });
    item(edit, "&Lists", "mnuLists", [this] { EditObjects(graph::GraphType::List); });
    item(edit, "&Altitude Masks", "mnuAltitudeMasks", [this] { EditMasks(false); });
    item(edit, "Me&teor Streams", "mnuMeteorStreams", [this] { EditObjects(graph::GraphType::MeteorStream); });
    edit->addSeparator();
    item(edit, "&Export ncx", "mnuExport", [this] { ExportData(); });
    item(edit, "&Import data", "mnuImport", [this] { ImportData(); });
    edit->addSeparator();
    item(edit, "&Preferences", "mnuPreferences", [this] { ShowPreferences(); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    // Because the action is checkable, each trigger passes its new ticked state to
    // NightVisionToggled.
    mnuNightVision_ = item(view, "&Night vision", "mnuNightVision", [this](bool on) { NightVisionToggled(on); });
    mnuNightVision_->setCheckable(true);
    mnuNightVision_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    item(help, "&Help File", "mnuHelpFile", [this] { app::OpenHelp(Folder()); });
    item(help, "&Samples", "mnuSamples", [this] { ShowSamples(); });
    item(help, "&About", "mnuAbout", [this] { ShowAbout(); });
}

void frmNoctigram::ShowNotAvailable(const QString& item)
{
    ui::ShowMessage(item + QStringLiteral(" is not available yet"));
}

void frmNoctigram::ShowAbout()
{
    frmAbout about(this);
    ui::ExecModal(about);
}

// Drawing waits while the samples window is open; the graph is drawn again when it closes.
void frmNoctigram::ShowSamples()
{
    // DialogOpen holds back drawing for the length of the modal window, and it must be cleared
    // before the DrawGraph that follows.
    state_.DialogOpen = true;
    frmSample samples(Working().CurrentType, Working(), this);
    ui::ExecModal(samples);
    state_.DialogOpen = false;
    DrawGraph();
}

// Drawing waits while the dialog is open; an import may have changed the object shown, which is
// set up again before the graph is drawn.
void frmNoctigram::ImportData()
{
    state_.DialogOpen = true;
    frmImport import(ImportContext::General, Folder(), Working(), this);
    ui::ExecModal(import);
    state_.DialogOpen = false;
    // The object is set up again before drawing, because the import may have replaced it.
    SetupNewObject();
    DrawGraph();
}

void frmNoctigram::ExportData()
{
    state_.DialogOpen = true;
    frmExport exportDialog(Folder(), Working(), this);
    ui::ExecModal(exportDialog);
    state_.DialogOpen = false;
    DrawGraph();
}

void frmNoctigram::ToolButtonPressed(ToolButton button)
{
    // The world map gets the first chance at each button. A button it does not take falls through
    // to the shared handling below.
    if (WorldShown() && WorldButtonPressed(button)) {
        ShowToggleStates();
        return;
    }
    switch (button) {
    case ToolButton::Dusk:
        // Dusk and Mask change only the graph's state, while Moon is also written to the
        // preferences as DisplayMoon.
        state_.DuskShown = !state_.DuskShown;
        break;
    case ToolButton::Moon:
        state_.MoonShown = !state_.MoonShown;
        Working().DisplayMoon = data::FlagOf(state_.MoonShown);
        break;
    case ToolButton::Mask:
        state_.MaskShown = !state_.MaskShown;
        break;
    case ToolButton::Grid:
        // Grid shows its toggle states and returns without the RedrawGraph at the end.
        graph::ToggleGrid(state_, Working(), *this);
        ShowToggleStates();
        return;
    case ToolButton::Week:
        LunarRowsChosen(calendar::LunarLayout::Week);
        return;
    case ToolButton::Fortnight:
        LunarRowsChosen(calendar::LunarLayout::Fortnight);
        return;
    case ToolButton::Month:
        LunarRowsChosen(calendar::LunarLayout::Month);
        return;
    case ToolButton::Dates:
        ShowLunarDates();
        return;
    case ToolButton::Now:
        NowPressed();
        return;
    case ToolButton::Select:
        ShowSelectionWindow();
        return;
    case ToolButton::SortList:
    case ToolButton::SortName:
    case ToolButton::SortRise:
    case ToolButton::SortTransit:
    case ToolButton::SortSet:
    case ToolButton::SortRA:
    case ToolButton::SortDec:
        SortListPressed(button);
        return;
    case ToolButton::Mercury:
    case ToolButton::Venus:
    case ToolButton::Mars:
    case ToolButton::Jupiter:
    case ToolButton::Saturn:
    case ToolButton::Uranus:
    case ToolButton::Neptune: {
        // For these cases PlanetSwitch never returns null. The flag is flipped through IsOn and
        // FlagOf.
        std::int16_t* shown = PlanetSwitch(Working(), button);
        *shown = data::FlagOf(!data::IsOn(*shown));
        break;
    }
    default:
        // Only the world map's own buttons come here, and only while another graph is shown.
        ShowNotAvailable(WithoutAccelerator(toolbar_->Button(button)->text()));
        return;
    }
    // Every case that breaks out of the switch ends here: the buttons show their new states, then
    // the graph is redrawn.
    ShowToggleStates();
    // Toggles redraw from the table; nothing is computed again.
    RedrawGraph();
}

void frmNoctigram::SortListPressed(ToolButton button)
{
    // LISTORDER is stored even when no list is shown, so a later list run uses it.
    Working().LISTORDER = app::ListOrderOf(button);
    // The rows change order without a new run; the names beside them and the caption follow.
    if (state_.EphemerisCurrent && state_.Type == graph::GraphType::List)
        graph::SortGraphList(state_, Working());
    SetCaption();
    // The frame is cleared so the names beside the old row order do not remain.
    picFrame_->DrawingSurface().Cls();
    RepaintGraph();
}

void frmNoctigram::ShowToggleStates()
{
    if (WorldShown()) {
        // The world map's own switches; of Day, Night and Map the one in force.
        const world::WorldMapView& view = worldView_;
        // Day, Night and Map are set so that exactly one of them is pressed: Map when MapOnly is
        // set, otherwise Day or Night according to DayMode.
        toolbar_->SetPressed(ToolButton::Dusk, view.DuskOn);
        toolbar_->SetPressed(ToolButton::Moon, view.MoonOn);
        toolbar_->SetPressed(ToolButton::Grid, view.GridOn);
        toolbar_->SetPressed(ToolButton::WorldPolitical, view.PoliticalOn);
        toolbar_->SetPressed(ToolButton::WorldMarkers, view.MarkersOn);
        toolbar_->SetPressed(ToolButton::WorldDay, !view.MapOnly && view.DayMode);
        toolbar_->SetPressed(ToolButton::WorldNight, !view.MapOnly && !view.DayMode);
        toolbar_->SetPressed(ToolButton::WorldMap, view.MapOnly);
        return;
    }
    toolbar_->SetPressed(ToolButton::Dusk, state_.DuskShown);
    toolbar_->SetPressed(ToolButton::Moon, state_.MoonShown);
    toolbar_->SetPressed(ToolButton::Mask, state_.MaskShown);
    toolbar_->SetPressed(ToolButton::Grid, state_.GridShown);
    // The planet buttons follow the working preferences, not the graph state.
    for (ToolButton planet : {ToolButton::Mercury, ToolButton::Venus, ToolButton::Mars, ToolButton::Jupiter,
                              ToolButton::Saturn, ToolButton::Uranus, ToolButton::Neptune})
        toolbar_->SetPressed(planet, data::IsOn(*PlanetSwitch(Working(), planet)));
}
