// The main window's selection: site, type, object and dates, and what each change makes stale.
#include "app/current_object.h"
#include "app/date_box.h"
#include "app/frm_noctigram.h"
#include "data/graph_dates.h"
#include "app/input_bar.h"
#include "app/toolbar.h"
#include "app/type_controls.h"
#include "data/record_list.h"
#include "graph/list/list_order.h"
#include "data/sites_file.h"
#include "graph/layout/graph_request.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/layout/graph_type.h"
#include "graph/run/draw_graph.h"
#include "ui/clock.h"
#include "ui/message_box.h"
#include "ui/picture_area.h"
#include "ui/windows_colour.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using app::SelectionChange;
using graph::GraphType;

void SelectText(QComboBox* box, const QString& text)
{
    // The item texts are matched by data::FindListIndex. A miss gives index -1 and clears the
    // selection; an editable box then shows the trimmed text. For example, " Paris " not in the
    // list shows "Paris".
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    const int index = data::FindListIndex(entries, text);
    box->setCurrentIndex(index);
    if (index < 0 && box->isEditable())
        box->setEditText(text.trimmed());
}

} // namespace

bool frmNoctigram::JulianEntry() const
{
    // Julian entry is decided by the working DATETYPE alone.
    return data::IsJulianDateType(preferences_.WorkingPreferences.DATETYPE);
}

data::DateEntryRules frmNoctigram::DateRules() const
{
    // The rules carry the Julian flag, the date order and the present year from the local clock.
    return {JulianEntry(), dateOrder_, ui::Clock::LocalNow().date().year()};
}

// Order matters: the old selection is invalidated and the pictures are cleared before the type,
// dates and combos are set up and the object is loaded.
void frmNoctigram::SetupNewObject()
{
    app::Invalidate(state_, SelectionChange::NewObject);
    ClearGraph();
    ClearFrame();
    SetupGraphType();
    InitialiseDates();
    LoadInputbarCombos();
    // The Moon fallback applies only while starting up. Later, a failed load leaves the selection
    // as it is.
    if (!LoadCurrentObject() && startup_) {
        // The object of the settings no longer exists: start with the Moon, without a message.
        Working().CurrentType = QStringLiteral("Moon");
        SelectText(inputBar_->cboType, Working().CurrentType);
        // lastTypeText_ is updated here, so TypeChosen does not take the programmatic combo change
        // for a user choice.
        lastTypeText_ = Working().CurrentType;
        LoadWhatCombo();
        SetupGraphType();
        state_.Bands = graph::SetBandLevels(Working().DAYPIXELS, GraphType::Moon);
    }
    RefreshInputbar();
    SetCaption();
}

void frmNoctigram::SetupGraphType()
{
    graph::SetupGraphType(state_, Working());
    // The mask chooser, the mask toggle, printing and page layout are each enabled or disabled by
    // type.
    const app::TypeEnables enables = app::TypeEnablesFor(state_.Type, Working());
    inputBar_->cmdChooseMask->setEnabled(enables.chooseMask);
    toolbar_->Button(app::ToolButton::Mask)->setEnabled(enables.maskToggle);
    mnuPrint_->setEnabled(enables.printing);
    mnuPageLayout_->setEnabled(enables.printing);
}

void frmNoctigram::SetupSite()
{
    const std::optional<data::Site> site = data::FindSite(Folder(), Working().CurrentSite);
    // An unknown or blank site gives a default Site.
    state_.Site = graph::SetupSite(site.value_or(data::Site{}));
    // A blank site name is not reported; only a named site that cannot be found is.
    if (site || Working().CurrentSite.trimmed().isEmpty())
        return;
    // The graph is drawn for the blank site's equator: the Where box must not name another site.
    startupReport_.Add(QStringLiteral("Site %1: %2")
                           .arg(Working().CurrentSite.trimmed(), data::WhySiteNotFound(Folder(), Working().CurrentSite)),
                       QStringLiteral("The graph is drawn for the equator until a site is chosen in the Where box"));
    inputBar_->cboWhere->setCurrentIndex(-1);
    inputBar_->cboWhere->setEditText(QString());
    // Clearing both the box and lastSiteText_ makes them match, so SiteChosen sees no change while
    // the box stays empty.
    lastSiteText_.clear();
}

void frmNoctigram::InitialiseDates()
{
    const double today = data::JulianOfDate(ui::Clock::LocalNow().date());
    // Dates are chosen from the current pair, today's Julian date and the preferences.
    const data::GraphDates dates = data::ChooseGraphDates({state_.StartDate, state_.FinishDate}, today, Working());
    state_.StartDate = dates.start;
    state_.FinishDate = dates.finish;

    app::InputBar* bar = inputBar_;
    // Signals are blocked, so writing the boxes does not run StartPicked, FinishPicked or
    // SummerToggled.
    const QSignalBlocker blockStart(bar->dtpStart);
    const QSignalBlocker blockFinish(bar->dtpFinish);
    const QSignalBlocker blockSummer(bar->chkSummer);
    if (JulianEntry()) {
        bar->txtStart->setText(data::JulianBoxText(dates.start));
        // A list covers one night, so its finish box is left blank.
        bar->txtFinish->setText(state_.Type == GraphType::List ? QString() : data::JulianBoxText(dates.finish));
    } else {
        bar->dtpStart->setDate(data::DateOfJulian(dates.start));
        bar->dtpFinish->setDate(data::DateOfJulian(dates.finish));
        // The world time box is set to the present only in picker mode.
        bar->dtpWorldTime->setDateTime(ui::Clock::LocalNow());
    }
}

void frmNoctigram::LoadInputbarCombos()
{
    // The site combo is loaded first and the type next. The What combo comes last because its
    // names depend on the type.
    LoadSiteCombo();
    SelectText(inputBar_->cboType, Working().CurrentType);
    lastTypeText_ = inputBar_->cboType->currentText();
    LoadWhatCombo();
}

void frmNoctigram::LoadSiteCombo()
{
    QComboBox* box = inputBar_->cboWhere;
    const data::RecordList sites = data::FillSiteList(Folder(), Working().CurrentSite);
    box->clear();
    for (const data::NamedRecord& site : sites.entries)
        box->addItem(site.name);
    SelectText(box, Working().CurrentSite);
    // lastSiteText_ records the text now shown, so SiteChosen ignores it until the user changes
    // it.
    lastSiteText_ = box->currentText();
}

void frmNoctigram::LoadWhatCombo()
{
    QComboBox* box = inputBar_->cboWhat;
    const GraphType type = graph::GraphTypeFromName(Working().CurrentType);
    box->clear();
    // The What box is disabled for types that have no chosen object.
    box->setEnabled(graph::HasChosenObject(type));
    const QStringList names = app::ObjectNames(type, Folder());
    box->addItems(names);
    // When no object name is stored for the type, a preselected name from the loaded list is
    // written into the working preferences before it is selected.
    if (app::CurrentObjectName(Working(), type).trimmed().isEmpty())
        app::SetCurrentObjectName(Working(), type, app::PreselectedObjectName(Working(), type, names));
    SelectText(box, app::CurrentObjectName(Working(), type));
    lastObjectText_ = box->currentText();
}

bool frmNoctigram::SiteChosen()
{
    const QString text = inputBar_->cboWhere->currentText();
    // Unchanged text counts as success without any work.
    if (text == lastSiteText_)
        return true;
    const std::optional<data::Site> site = data::FindSite(Folder(), text);
    // A named site that is unknown shows a message, clears the graph's site name and returns
    // false. lastSiteText_ is left as it was, so the same text is checked again next time.
    if (!site && !text.trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("Site not found"));
        state_.Site.SiteName.clear();
        return false;
    }
    lastSiteText_ = text;
    Working().CurrentSite = text.trimmed();
    // Blank text is accepted and gives the default site.
    state_.Site = graph::SetupSite(site.value_or(data::Site{}));
    graph::SortListForNewSite(state_, Working());
    app::Invalidate(state_, SelectionChange::Site);
    // Drawn at once, for the dates that the boxes show.
    DrawGraphPressed();
    return true;
}

void frmNoctigram::TypeChosen()
{
    const QString text = inputBar_->cboType->currentText();
    // Unchanged text returns before any work, so a combo refilled with the same type does nothing.
    if (text == lastTypeText_)
        return;
    lastTypeText_ = text;
    const GraphType previous = graph::GraphTypeFromName(Working().CurrentType);
    const GraphType chosen = graph::GraphTypeFromName(text);
    Working().CurrentType = text;
    // The Now timer is stopped before the world map can be started again further down.
    StopWorldTimer();
    HideTypeButtons();
    LoadWhatCombo();
    SetupGraphType();
    // A single-night list has no finish, and the world map starts at the present: both need new dates.
    if (previous == GraphType::List && chosen != GraphType::List)
        state_.FinishDate = 0;
    if (chosen == GraphType::WorldMap)
        state_.StartDate = 0;
    // Leaving the lunar calendar restores the normal background here, because
    // SetPictureBackColours is not called on this path.
    if (previous == GraphType::LunarCalendar)
        picGraph_->DrawingSurface().SetBackColour(ui::ColourFromWindowsRgb(Working().BACKCOLOUR));
    InitialiseDates();
    if (chosen == GraphType::WorldMap)
        StartWorldMap();
    RefreshInputbar();
    app::Invalidate(state_, SelectionChange::GraphType);
    ShowGraphStale();
    SetCaption();
}

// The new name is stored first because LoadCurrentObject reads the working preferences.
void frmNoctigram::ObjectChosen()
{
    const QString text = inputBar_->cboWhat->currentText();
    if (text == lastObjectText_)
        return;
    const GraphType type = graph::GraphTypeFromName(Working().CurrentType);
    const QString previous = app::CurrentObjectName(Working(), type);
    app::SetCurrentObjectName(Working(), type, text);
    // On a failed load the previous name and combo entry come back. lastObjectText_ is kept, so
    // the combo's own change back is ignored.
    if (!LoadCurrentObject()) {
        app::SetCurrentObjectName(Working(), type, previous);
        SelectText(inputBar_->cboWhat, previous);
        return;
    }
    lastObjectText_ = text;
    app::Invalidate(state_, SelectionChange::Object);
    ShowGraphStale();
    SetCaption();
}

void frmNoctigram::DateEdited(SelectionChange change)
{
    // A date edit only marks the graph stale; nothing is drawn until it is requested.
    app::Invalidate(state_, change);
    ShowGraphStale();
}

// Every step of a picker is taken, not only the first after a draw: a later change of type keeps
// the dates that the boxes show.
void frmNoctigram::StartPicked()
{
    // The finish is pushed up to the start when it is earlier. For example, start 10 March and
    // finish 5 March set the finish to 10 March.
    app::InputBar* bar = inputBar_;
    if (bar->dtpStart->date() > bar->dtpFinish->date())
        bar->dtpFinish->setDate(bar->dtpStart->date());
    // The picked date goes through the same parser as typed text. A rejected date keeps the old
    // start but still marks the graph stale.
    const data::DateEntryResult start = data::ParseDateEntry(data::PickerDateText(bar->dtpStart->date()), DateRules());
    if (start.accepted())
        state_.StartDate = start.julian;
    DateEdited(SelectionChange::StartDate);
}

void frmNoctigram::FinishPicked()
{
    // The finish picker is not checked against the start.
    const data::DateEntryResult finish =
        data::ParseDateEntry(data::PickerDateText(inputBar_->dtpFinish->date()), DateRules());
    if (finish.accepted())
        state_.FinishDate = finish.julian;
    DateEdited(SelectionChange::FinishDate);
}

void frmNoctigram::JulianDateEdited(bool start)
{
    QLineEdit* box = start ? inputBar_->txtStart : inputBar_->txtFinish;
    // Leaving a box whose text the user did not change is no edit.
    if (!box->isModified())
        return;
    const data::DateEntryResult date = data::ParseDateEntry(box->text(), DateRules());
    if (!date.accepted()) {
        // After a rejection the box keeps its modified flag and its focus, so leaving it again
        // checks it again.
        ui::ShowMessage((start ? QStringLiteral(" Start date ") : QStringLiteral(" Finish date ")) + date.message);
        box->setFocus();
        return;
    }
    box->setModified(false);
    // Outside the world map, the accepted date is written back in the box's standard Julian form.
    if (graph::GraphTypeFromName(Working().CurrentType) != GraphType::WorldMap)
        box->setText(data::JulianBoxText(date.julian));
    (start ? state_.StartDate : state_.FinishDate) = date.julian;
    DateEdited(start ? SelectionChange::StartDate : SelectionChange::FinishDate);
}

void frmNoctigram::SummerToggled()
{
    // A change of summer time ends "Now" mode before the time is treated as edited.
    StopWorldTimer();
    DateEdited(SelectionChange::Summer);
}

void frmNoctigram::DrawGraphPressed()
{
    // The world map is redrawn from the boxes instead of going through a graph request.
    if (WorldShown()) {
        DrawWorldMap();
        return;
    }
    app::InputBar* bar = inputBar_;
    graph::GraphRequest request;
    request.siteText = bar->cboWhere->currentText();
    request.startText = JulianEntry() ? bar->txtStart->text() : data::PickerDateText(bar->dtpStart->date());
    request.finishText = JulianEntry() ? bar->txtFinish->text() : data::PickerDateText(bar->dtpFinish->date());
    request.dateRules = DateRules();
    request.programFolder = Folder();
    // On failure the method returns before a typed site is recorded, so the selection keeps its
    // old site.
    if (!graph::RequestGraph(state_, Working(), request, *this))
        return;
    RequestRepaint();
    // A site typed into the box becomes the selection, as one chosen from its list does.
    if (!request.siteText.trimmed().isEmpty()) {
        Working().CurrentSite = request.siteText.trimmed();
        lastSiteText_ = request.siteText;
    }
}
