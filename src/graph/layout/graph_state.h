#pragma once
// The state of the darkness graph that the main window owns for its whole life: the request, the
// table of the last run, the validity flags, the toolbar toggles and the geometry. Plain records,
// so that a test builds one without a window.
#include "astro/all_planets_run.h"
#include "astro/daily_run.h"
#include "astro/day_events.h"
#include "astro/meteor_stream.h"
#include "astro/orbital_elements.h"
#include "calendar/list/list_table.h"
#include "calendar/lunar/lunar_calendar.h"
#include "data/altitude_mask_record.h"
#include "graph/bands/mask_levels.h"
#include "graph/day/day_line_table.h"
#include "graph/layout/graph_geometry.h"
#include "graph/layout/graph_type.h"

#include <QString>

namespace graph {

// What the run and the per-day loop must know of the type, set by GraphEphemInit.
struct TypeFlags {
    bool FixedMode = false;
    bool MovingMode = false;
    bool MeteorMode = false;
    bool MoonOnly = false; // "Sun" and "Moon": the run has no object
    bool ListMode = false;
    bool AllPlanetsMode = false;
    bool LunarMode = false;
    bool WorldMode = false;
};

// The fixed object of a "Fixed" graph, as the main window loaded it from POSITION.DAT.
struct FixedObjectChoice {
    QString name;
    double rightAscension = 0; // radians, mean equinox of `equinox`
    double declination = 0;    // radians
    double equinox = 2000;     // year; below 100 means 2000
    double magnitude = -100;   // -100 or less: unknown
};

// The loaded site, in the units of SITES.DAT.
struct GraphSite {
    QString SiteName;             // trimmed; blank after a failed look-up
    double latitudeDeg = 0;       // north positive
    double westLongitudeDeg = 0;  // west positive
    double hoursFromUt = 0;       // the site's clock minus UT, east positive
};

// Line thicknesses, in pen widths, of the twilight and haze segments of the line display; 0: not drawn.
struct BandLevels {
    int TwilightLevel = 1;
    int HazeLevel = 1;
};

struct GraphState {
    // The request: Julian dates of 0h UT as entered, and the range computed.
    double StartDate = 0;
    double FinishDate = 0;
    double GraphStart = 0;
    double GraphFinish = 0;

    GraphType Type = GraphType::Moon; // the type laid out and run
    TypeFlags Flags;
    QString WorkingObjectName;        // the name the run reports
    FixedObjectChoice Fixed;
    astro::OrbitalElements Moving; // the moving object as loaded from ELEMENTS.DAT
    astro::MeteorStream Meteor;    // the meteor stream as loaded from METEOR.DAT
    GraphSite Site;
    // The altitude mask in use as loaded from ALTMASK.DAT; a blank name or "Haze" stands for the
    // haze pseudo-mask of the preferences. Its levels as each paint prepares them (AltMaskInit).
    data::AltitudeMask Mask;
    MaskLevels Levels;

    // The run: the Sun altitudes of night and dusk it was made for, and its table.
    astro::TwilightAltitudes Twilight = astro::SetTwilightAltitudes("Astronomical");
    astro::DailyRunResult Run;
    astro::AllPlanetsRunResult Planets; // the table of "All Planets"
    calendar::LunarCalendar Lunar;      // the rows and cells of "Lunar Calendar"
    calendar::ListTable List;           // "List": the loaded list, its run and the order of its rows
    // Each day line's events, computed from the run's table when the run or the layout changed; the
    // paints read them.
    DayLineTable DayLines;

    bool EphemerisCurrent = false; // the table is that of the present selection; painting needs it
    bool LayoutCurrent = false;    // the picture is laid out for the present selection
    bool DialogOpen = false;       // a dialog opened from the main window is showing: no drawing
    bool Loading = false;          // the main window is still starting: no drawing
    bool GraphPainting = false;    // re-entrance guards of the two paint handlers
    bool FramePainting = false;
    bool FrameRepaintPending = false; // the next frame paint also paints the graph
    bool FrameClearPending = false;   // the section moved: the frame's text must go first

    bool Printing = false;
    int PrintPixelFactor = 1;

    // Toolbar toggles.
    bool DuskShown = false;
    bool MaskShown = false;
    bool MoonShown = false;
    bool GridShown = false;

    BandLevels Bands;
    GraphGeometry Geometry;
};

} // namespace graph
