// The main window's pointer over the graph, its clicks and "Now": the moment under the pointer in
// the status line, and the window of the moment that CLICKONGRAPH names.
#include "app/click_moment_source.h"
#include "app/frm_altaz.h"
#include "app/frm_noctigram.h"
#include "data/graph_dates.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "calendar/list/list_table.h"
#include "data/horizon_file.h"
#include "dialogs/frm_world.h"
#include "graph/text/band_legend.h"
#include "graph/layout/frame_metrics.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/run/paint_graph.h"
#include "graph/layout/pointer_moment.h"
#include "sky/moment/moment_texts.h"
#include "ui/clock.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"
#include "ui/picture_area.h"
#include "ui/windows_colour.h"
#include "world/prepare_world_map.h"

#include <algorithm>
#include <cmath>

namespace {

// The present day stands this many lines after the start of the section that "Now" moves to.
constexpr int NowLinesBeforeEnd = 10;

// What the sky views draw as the chosen objects rather than as planets, and the list's name for
// their captions.
struct SkyViewSubject {
    // The names are trimmed and kept as standard strings, in the order the moment gives them.
    std::vector<std::string> planetsDrawnAsObjects;
    // Left empty unless the moment is of a list.
    QString listName;
};

// A planet graph gives its one planet; a list gives each of its entries of kind 'P'; any other
// subject leaves both fields empty.
SkyViewSubject SubjectOf(const sky::SkyMoment& moment, const QString& currentList)
{
    SkyViewSubject subject;
    if (moment.subject == sky::MomentSubject::Planet)
        subject.planetsDrawnAsObjects.push_back(moment.objectName.trimmed().toStdString());
    if (moment.subject == sky::MomentSubject::List) {
        subject.listName = currentList.trimmed();
        for (const sky::MomentObject& object : moment.objects)
            if (object.Kind == 'P')
                subject.planetsDrawnAsObjects.push_back(object.Name.trimmed().toStdString());
    }
    return subject;
}

// Only these graph types give a moment under the pointer: any other type has no pointer status, no
// click view and no "Now".
bool TakesMomentFromTable(graph::GraphType type)
{
    return graph::IsObjectTimetable(type) || type == graph::GraphType::AllPlanets || type == graph::GraphType::List;
}

// The object the world map shows: that of a single-object graph, or the list's entry clicked
// (drawn large); none for the planets.
const sky::MomentObject* ShownObject(const sky::SkyMoment& moment)
{
    if (moment.subject == sky::MomentSubject::List) {
        // The first entry of size 2 is taken; a list with none shows no object.
        const auto clicked = std::find_if(moment.objects.begin(), moment.objects.end(),
                                          [](const sky::MomentObject& object) { return object.Size == 2; });
        return clicked == moment.objects.end() ? nullptr : &*clicked;
    }
    // Any count but one, as for the planets, shows no object.
    return moment.objects.size() == 1 ? &moment.objects.front() : nullptr;
}

} // namespace

void frmNoctigram::ConnectPointer()
{
    // Pointer moves and releases on the graph come in the picture's own scale and are converted in
    // GraphPoint.
    connect(picGraph_, &ui::PictureArea::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { GraphPointerMoved(x, y); });
    connect(picGraph_, &ui::PictureArea::MouseReleased, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { GraphReleased(x, y); });
    for (ui::PictureArea* picture : {picFrame_, picStatus_, picLegend_})
        connect(picture, &ui::PictureArea::MouseMoved, this, [this] {
            // Leaving the graph for the frame, the status line or the legend brings the band
            // legend back, but only once, because GeneralStatus clears pointerOnGraph_.
            if (pointerOnGraph_)
                GeneralStatus();
        });
}

std::optional<graph::PointerStatusTexts> frmNoctigram::PointerStatusShown() const
{
    // The texts are handed out only while the pointer is on the graph, so a stale set from an
    // earlier move is never shown.
    return pointerOnGraph_ ? std::optional(pointerTexts_) : std::nullopt;
}

QPointF frmNoctigram::GraphPoint(double x, double y)
{
    // The picture reports the pointer in whatever scale was set last; the graph's own is wanted.
    ui::ImageSurface& surface = picGraph_->DrawingSurface();
    // The point goes to device units in the old scale before the graph's scale is set, then back
    // in the new one; in the other order the old scale would be lost. The surface is left in the
    // graph's scale.
    const QPointF device = surface.ToDevice(x, y);
    graph::SetGraphScale(surface, state_.Geometry);
    return surface.FromDevice(device.x(), device.y());
}

bool frmNoctigram::StatusNarrow()
{
    // The width of one "a" in the status font stands for the text size, so a larger font or a
    // narrower frame gives the narrow form sooner.
    return graph::PointerStatusNarrow(picFrame_->width(), picStatus_->DrawingSurface().TextWidth(QStringLiteral("a")),
                                      state_.Type == graph::GraphType::List);
}

std::optional<frmNoctigram::PointerMoment> frmNoctigram::MomentUnderPointer(QPointF point)
{
    // The standard-time zone is used here; summer time is applied later, when the texts are made.
    const double zone = graph::SetStandardTime(state_.Site).zoneHours;
    if (state_.Type != graph::GraphType::List) {
        const double moment = graph::MomentAtPoint(state_.Geometry, zone, point.x(), point.y());
        // Outside the list the record comes from the geometry, and -1 marks that there is no list
        // entry.
        return PointerMoment{moment, graph::MomentRecordOf(state_.Geometry, moment), -1};
    }
    const graph::ListPoint at = graph::ListPointAt(state_.Geometry, zone, state_.GraphStart, point.x(), point.y());
    const int entry = state_.List.EntryOfRow(at.row);
    // A negative entry means the row lies beyond the last object, so the pointer there gives no
    // moment.
    if (entry < 0)
        return std::nullopt; // beyond the last object
    // The record for a list entry is 3 * entry + 1: entry 2 gives 7.
    return PointerMoment{at.moment, 3 * entry + 1, entry};
}

std::optional<sky::MomentTexts> frmNoctigram::MomentTextsAt(double moment, int record)
{
    // Every row of the list is the list date's line, with or without the entry's positions: the
    // list's source, an entry each, is made only for a click, not at every move of the pointer.
    const bool list = state_.Type == graph::GraphType::List;
    const bool narrow = StatusNarrow();
    if (!list) {
        const std::optional<sky::MomentSource> source = app::ClickMomentSource(state_, Working(), narrow);
        // The record is checked against the source before it indexes a table below, so a point
        // past the last line gives no texts instead of a read beyond the table.
        if (!source || !sky::MomentRecordUsable(*source, record))
            return std::nullopt;
    }
    // The list's rows all count from its start date; the all-planets graph reads its own table and
    // every other type the run table.
    const double recordDay = list ? state_.GraphStart
                             : state_.Type == graph::GraphType::AllPlanets ? state_.Planets.table[record].julianDay
                                                                           : state_.Run.table[record].julianDay;
    sky::MomentClock clock;
    clock.moment = moment;
    // The time of day is the moment less the record's day: a moment of 2460000.75 on a record day
    // of 2460000.5 gives 0.25, a quarter of a day.
    clock.timeOfDay = moment - recordDay;
    clock.hoursFromUt = state_.Site.hoursFromUt;
    clock.summerTime = data::IsOn(Working().USESUMMERTIME);
    clock.narrow = narrow;
    return sky::MakeMomentTexts(clock);
}

void frmNoctigram::GraphPointerMoved(double x, double y)
{
    // Nothing happens while the window loads, a click view is open, the graph is being painted, or
    // there is no graph to read.
    if (state_.Loading || clickInProgress_ || state_.GraphPainting || !state_.EphemerisCurrent ||
        !TakesMomentFromTable(state_.Type) || !state_.Geometry.Drawable())
        return;
    const QPointF point = GraphPoint(x, y);
    // A point outside the graph leaves the status as it was.
    if (!graph::PointerInsideGraph(state_.Geometry, point.x(), point.y()))
        return;
    const std::optional<PointerMoment> at = MomentUnderPointer(point);
    const std::optional<sky::MomentTexts> texts = at ? MomentTextsAt(at->moment, at->record) : std::nullopt;
    if (!texts)
        return;
    pointerTexts_ = {texts->weekday, texts->localDate, texts->localTime, data::IsOn(Working().USESUMMERTIME),
                     calendar::EntryName(state_.List, at->entry)};
    pointerOnGraph_ = true;
    // The texts are kept in pointerTexts_ so that a later repaint of the status can show them
    // again.
    PaintStatus();
}

void frmNoctigram::GeneralStatus()
{
    pointerOnGraph_ = false;
    PaintStatus();
}

void frmNoctigram::PaintStatus()
{
    // While loading or while a dialog is open the status is not touched, not even cleared.
    if (state_.Loading || state_.DialogOpen)
        return;
    picStatus_->DrawingSurface().Cls();
    // The line is cleared first, then left blank when there is no graph or the type gives no
    // moment.
    if (!state_.EphemerisCurrent || !TakesMomentFromTable(state_.Type))
        return;
    if (pointerOnGraph_)
        graph::PointerStatus(picStatus_->DrawingSurface(), pointerTexts_, StatusNarrow());
    else
        graph::BandLegend({state_, Working(), Pictures()});
}

void frmNoctigram::GraphReleased(double x, double y)
{
    // The tests are those of a pointer move, except that a click also counts while the graph is
    // painting.
    if (state_.Loading || clickInProgress_ || !state_.EphemerisCurrent || !TakesMomentFromTable(state_.Type) ||
        !state_.Geometry.Drawable())
        return;
    const QPointF point = GraphPoint(x, y);
    // ClickOnGraph is tested here rather than PointerInsideGraph, so the area that takes a click
    // may differ from the one that shows a moment.
    if (!graph::ClickOnGraph(state_.Geometry, point.x(), point.y()))
        return;
    const std::optional<PointerMoment> at = MomentUnderPointer(point);
    // The moment is checked before the mark is drawn, so a click with no usable record leaves no
    // mark behind.
    if (!at || !MomentTextsAt(at->moment, at->record))
        return;
    const graph::ClickPlace place = graph::ClickPlaceAt(state_.Geometry, point.x(), point.y());
    // The flag is set before the mark and the modal windows, so pointer moves and releases during
    // the view are ignored.
    clickInProgress_ = true;
    graph::ClickMark(picGraph_->DrawingSurface(), state_.Geometry, place, ui::ColourFromWindowsRgb(Working().CLICKCOLOUR));
    // The halves are kept for placing the windows: the right half goes to the coordinates window,
    // the lower half to the horizon window.
    clickRightHalf_ = place.rightHalf;
    clickLowerHalf_ = place.lowerHalf;
    // A list entry without positions gets a message instead of a view, and the redraw removes the
    // mark.
    if (at->entry >= 0 && !calendar::HasPositions(state_.List.Window(at->entry))) {
        ui::ShowMessage(calendar::EntryName(state_.List, at->entry).trimmed() +
                        QStringLiteral(" coordinates not available"));
        clickInProgress_ = false;
        RedrawGraph(); // which takes the mark away
        return;
    }
    OpenClickView(at->moment, at->record);
    // Cleared only after every window opened from the click has closed.
    clickInProgress_ = false;
}

void frmNoctigram::NowPressed()
{
    // The list's rows are one night of many objects: "Now" has no line to go to.
    if (!state_.EphemerisCurrent || !TakesMomentFromTable(state_.Type) || state_.Type == graph::GraphType::List)
        return;
    // The moment is the Julian day of the UT date plus the hours and minutes as fractions of a
    // day; seconds are dropped. 18:30 adds 0.75 + 0.0208.
    const QDateTime utc = ui::Clock::Now().utc;
    const double moment =
        data::JulianOfDate(utc.date()) + utc.time().hour() / 24.0 + utc.time().minute() / 1440.0;
    // The record comes from the geometry, as for a moment under the pointer.
    const int record = graph::MomentRecordOf(state_.Geometry, moment);
    // A window left open past the finish date must not read beyond the table.
    if (!MomentTextsAt(moment, record))
        return;
    graph::GraphGeometry& g = state_.Geometry;
    if (moment < g.SectionStart || moment > g.SectionEnd) {
        // The present goes near the start of the section, so that the coming nights show.
        g.SectionEnd = std::min(std::floor(moment + 0.5001) + g.VisibleDays - NowLinesBeforeEnd, state_.GraphFinish);
        // The flag is set before the layout and the repaint, so the frame paint draws the graph
        // once in the new section.
        state_.FrameRepaintPending = true;
        ApplyLayout(graph::PositionFrameControls(state_, Working(), picFrame_->width() * TwipsPerPixelX(),
                                                 picFrame_->height() * TwipsPerPixelY(),
                                                 graph::MeasureFrameMetrics(picFrame_->DrawingSurface())));
        picGraph_->DrawingSurface().Cls();
        state_.FrameClearPending = true;
        RepaintGraph();
    }
    // The flag keeps the pointer from changing the graph while the click view is open, as for a
    // click.
    clickInProgress_ = true;
    OpenClickView(moment, record);
    clickInProgress_ = false;
}

void frmNoctigram::OpenClickView(double moment, int record)
{
    // The source is made again here for the view, with the status width as it is now.
    const std::optional<sky::MomentSource> source = app::ClickMomentSource(state_, Working(), StatusNarrow());
    if (!source)
        return;
    const std::optional<sky::SkyMoment> sky = sky::MomentAt(*source, moment, record);
    if (!sky)
        return;
    // The site's horizon file is read at every view; when none loads, horizon_ keeps the skyline
    // it already had.
    if (const auto horizon = data::LoadHorizon(Folder(), state_.Site.SiteName))
        horizon_ = *horizon;

    AltazSettings settings;
    settings.clickCoords = Working().CLICKCOORDS;
    settings.visibility = {sky->latitude, horizon_, double(Working().HAZE)};
    using ui::ColourFromWindowsRgb;
    settings.sky = {ColourFromWindowsRgb(Working().DAYCOLOUR),
                    ColourFromWindowsRgb(Working().DUSKCOLOUR),
                    ColourFromWindowsRgb(Working().TWILIGHTCOLOUR),
                    ColourFromWindowsRgb(Working().NIGHTCOLOUR),
                    state_.Twilight.night * astro::RadToDeg,
                    state_.Twilight.dusk * astro::RadToDeg,
                    state_.DuskShown};
    settings.ownerFrame = frameGeometry();
    settings.clickRightHalf = clickRightHalf_;

    // Every window opened from this view points at the one horizon_, so a skyline changed in the
    // horizon window reaches the others.
    settings.sharedHorizon = &horizon_;

    // Any value but "World", "Zenith" and "Horizon" shows the moment in the altitude and azimuth window.
    const QString view = Working().CLICKONGRAPH.trimmed();
    if (view == QLatin1String("World"))
        OpenWorldWindow(*sky, settings, WorldNeighbour::None);
    else if (view == QLatin1String("Zenith"))
        OpenZenithWindow(*sky, settings, ZenithNeighbour::None, true);
    else if (view == QLatin1String("Horizon"))
        OpenHorizonWindow(*sky, settings, HorizonNeighbour::None, true);
    else
        OpenAltazWindow(*sky, settings, true);
}

void frmNoctigram::OpenAltazWindow(const sky::SkyMoment& moment, AltazSettings settings, bool neighboursReachable)
{
    // The skyline as the horizon view may have left it.
    if (settings.sharedHorizon)
        settings.visibility.horizon = *settings.sharedHorizon;
    // The callbacks hold the moment by reference and the settings by copy; the moment lives as
    // long as this call, since the window is modal. Each window opened from here gets false and so
    // shows no neighbours of its own.
    if (neighboursReachable) {
        settings.openWorld = [this, &moment, settings] { OpenWorldWindow(moment, settings, WorldNeighbour::Coordinates); };
        settings.openZenith = [this, &moment, settings] {
            OpenZenithWindow(moment, settings, ZenithNeighbour::Coordinates, false);
        };
        settings.openHorizon = [this, &moment, settings] {
            OpenHorizonWindow(moment, settings, HorizonNeighbour::Coordinates, false);
        };
    }
    frmAltaz altaz(moment, settings, this);
    ui::ExecModal(altaz);
}

void frmNoctigram::OpenWorldWindow(const sky::SkyMoment& moment, const AltazSettings& settings,
                                   WorldNeighbour openedFrom)
{
    const world::WorldSite site{state_.Site.SiteName, state_.Site.westLongitudeDeg, state_.Site.latitudeDeg,
                                state_.Site.hoursFromUt};
    // The object of a single-object graph, in the equinox of the moment as the map wants it.
    std::optional<world::WorldObject> object;
    const sky::MomentObject* shown = ShownObject(moment);
    // The map gets an object only when one is shown and its right ascension is known.
    if (shown && shown->place.rightAscension != sky::NoMomentValue) {
        const sky::BodyAtMoment& place = shown->place;
        // The stored position is precessed from J2000 to the moment's own equinox.
        const astro::EquatorialPosition ofDate =
            astro::Precess(astro::J2000, moment.moment, place.rightAscension, place.declination);
        object = world::WorldObject{graph::GraphTypeName(state_.Type), shown->Name.trimmed(),
                                    ofDate.rightAscension, ofDate.declination};
    }
    world::WorldMapView view;
    world::ClickWorld(view, Working(), site, data::IsOn(Working().USESUMMERTIME), moment.moment,
                      moment.moonIlluminated, object ? &*object : nullptr);
    // The windows opened from here open no further ones.
    frmWorld window(view, openedFrom,
                    [this, &moment, settings](WorldNeighbour neighbour) {
                        // The map's callback picks the window from the neighbour asked for; any
                        // other value opens the coordinates window.
                        if (neighbour == WorldNeighbour::Zenith)
                            OpenZenithWindow(moment, settings, ZenithNeighbour::World, false);
                        else if (neighbour == WorldNeighbour::Horizon)
                            OpenHorizonWindow(moment, settings, HorizonNeighbour::World, false);
                        else
                            OpenAltazWindow(moment, settings, false);
                    },
                    Working().STATUSBACKCOLOUR, data::IsOn(Working().WORLDMAX), this);
    ui::ExecModal(window);
}

void frmNoctigram::OpenZenithWindow(const sky::SkyMoment& moment, const AltazSettings& settings,
                                    ZenithNeighbour openedFrom, bool neighboursReachable)
{
    ZenithOpening opening;
    opening.skyColours = settings.sky;
    // The zenith view gets a copy of the skyline as it stands and a pointer to the shared one as
    // well.
    opening.horizon = horizon_;
    opening.sharedHorizon = &horizon_;
    opening.openedFrom = openedFrom;
    // Both sky views point at the same options, so options set in one are found in the other.
    opening.options = &skyViewOptions_;
    const SkyViewSubject subject = SubjectOf(moment, Working().CurrentList);
    opening.planetsDrawnAsObjects = subject.planetsDrawnAsObjects;
    opening.listName = subject.listName;
    if (neighboursReachable) {
        opening.openCoordinates = [this, &moment, settings] { OpenAltazWindow(moment, settings, false); };
        opening.openWorld = [this, &moment, settings] { OpenWorldWindow(moment, settings, WorldNeighbour::Zenith); };
        opening.openHorizon = [this, &moment, settings] {
            OpenHorizonWindow(moment, settings, HorizonNeighbour::Zenith, false);
        };
    }
    frmZenith window(&moment, Working(), opening, this);
    ui::ExecModal(window);
}

void frmNoctigram::OpenHorizonWindow(const sky::SkyMoment& moment, const AltazSettings& settings,
                                     HorizonNeighbour openedFrom, bool neighboursReachable)
{
    HorizonOpening opening;
    opening.skyColours = settings.sky;
    opening.siteName = state_.Site.SiteName;
    opening.folder = Folder();
    // The horizon window gets the shared skyline itself, not a copy, so it can change horizon_;
    // OpenAltazWindow reads it back through sharedHorizon.
    opening.horizon = &horizon_;
    opening.openedFrom = openedFrom;
    opening.options = &skyViewOptions_;
    const SkyViewSubject subject = SubjectOf(moment, Working().CurrentList);
    opening.planetsDrawnAsObjects = subject.planetsDrawnAsObjects;
    opening.listName = subject.listName;
    opening.ownerFrame = frameGeometry();
    // The lower half of the last click, kept by GraphReleased, goes to this window only.
    opening.clickLowerHalf = clickLowerHalf_;
    if (neighboursReachable) {
        opening.openCoordinates = [this, &moment, settings] { OpenAltazWindow(moment, settings, false); };
        opening.openZenith = [this, &moment, settings] {
            OpenZenithWindow(moment, settings, ZenithNeighbour::Horizon, false);
        };
        opening.openWorld = [this, &moment, settings] { OpenWorldWindow(moment, settings, WorldNeighbour::Horizon); };
    }
    frmHorizon window(&moment, Working(), opening, this);
    ui::ExecModal(window);
}
