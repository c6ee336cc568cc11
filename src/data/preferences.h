#pragma once
// Every user setting of the program in one record. A stored field is named by its settings-file
// key (DAYPIXELS, TWILIGHT, ...); the current selection and the display switches are not stored
// and carry names of their own. The keys, their defaults and their valid ranges are listed once,
// in preferences_keys.cpp.
#include <QString>
#include <array>
#include <cstdint>

namespace data {

// Flags hold -1 for yes and 0 for no; any other value counts as no.
inline constexpr std::int16_t FlagOn = -1;
inline constexpr std::int16_t FlagOff = 0;
constexpr bool IsOn(std::int16_t flag) { return flag == FlagOn; }
constexpr std::int16_t FlagOf(bool on) { return on ? FlagOn : FlagOff; }

// One flag per weekday, Monday first.
using WeekFlags = std::array<std::int16_t, 7>;

// Text fields hold trimmed text no longer than the width of their key; colours are Windows RGB
// values (red + 256 x green + 65536 x blue).
struct Preferences {
    // The built-in defaults, as ResetPreferences sets them.
    Preferences();
    bool operator==(const Preferences&) const = default;

    // The current selection (not stored); the reader sets each with its preferred twin below.
    QString CurrentType; // a GraphType name
    QString CurrentFixed;
    QString CurrentMoving;
    QString CurrentPlanet;
    QString CurrentList;
    QString CurrentSite;
    std::int16_t CurrentHaze{};
    QString CurrentMask;

    // The preferred selection and the timetable layout.
    QString PREFEROBJECT;
    QString FIXED;
    QString MOVING;
    QString PLANET;
    QString LISTNAME;
    QString SITE;
    std::int16_t HAZE{};
    QString ALTITUDEMASK;
    std::int16_t STARTOFFSET{};
    std::int16_t STARTDAYS{};
    QString LISTORDER;
    std::int16_t PREFERCOMET{};
    QString DATETYPE;
    std::int16_t DAYPIXELS{};
    QString DISPLAY;
    QString FRAMETYPE;
    QString TWILIGHT;
    std::int16_t USESUMMERTIME{};
    QString CLICKONGRAPH;
    QString CLICKCOORDS;

    // Planet and Moon colours.
    std::int32_t CLICKCOLOUR{};
    std::int32_t MOONCOLOUR{};
    std::int32_t MERCURYCOLOUR{};
    std::int32_t VENUSCOLOUR{};
    std::int32_t MARSCOLOUR{};
    std::int32_t JUPITERCOLOUR{};
    std::int32_t SATURNCOLOUR{};
    std::int32_t URANUSCOLOUR{};
    std::int32_t NEPTUNECOLOUR{};
    std::int32_t PRINTMOONCOLOUR{};
    std::int32_t PRINTMERCURYCOLOUR{};
    std::int32_t PRINTVENUSCOLOUR{};
    std::int32_t PRINTMARSCOLOUR{};
    std::int32_t PRINTJUPITERCOLOUR{};
    std::int32_t PRINTSATURNCOLOUR{};
    std::int32_t PRINTURANUSCOLOUR{};
    std::int32_t PRINTNEPTUNECOLOUR{};

    // Which bodies the graph shows (not stored).
    std::int16_t DisplayMoon{};
    std::int16_t DisplayMercury{};
    std::int16_t DisplayVenus{};
    std::int16_t DisplayMars{};
    std::int16_t DisplayJupiter{};
    std::int16_t DisplaySaturn{};
    std::int16_t DisplayUranus{};
    std::int16_t DisplayNeptune{};

    // Planet symbols (numbers of the symbol table).
    std::int16_t MERCURYSYMBOL{};
    std::int16_t VENUSSYMBOL{};
    std::int16_t MARSSYMBOL{};
    std::int16_t JUPITERSYMBOL{};
    std::int16_t SATURNSYMBOL{};
    std::int16_t URANUSSYMBOL{};
    std::int16_t NEPTUNESYMBOL{};

    // Sky-view colours.
    std::int32_t GROUNDCOLOUR{};
    std::int32_t HORIZONCOLOUR{};
    std::int32_t HAZECOLOUR{};
    std::int32_t GRIDCOLOUR{};
    std::int32_t EQUATORCOLOUR{};
    std::int32_t ECLIPTICCOLOUR{};
    std::int32_t GALACTICCOLOUR{};
    std::int32_t CARDINALCOLOUR{};

    // Timetable grid and marks; styles are 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
    std::int16_t SOLIDGRID{};
    std::int16_t DAYGRIDSTYLE{};
    std::int16_t HOURGRIDSTYLE{};
    std::int16_t DAWNGRIDSTYLE{};
    std::int16_t MIDNIGHTGRIDSTYLE{};
    std::int16_t SHOWGAPS{};
    std::int16_t SHOWWEEKEND{};
    std::int16_t SHOWPHASES{};
    std::int16_t USESKYCOLOUR{};
    std::int16_t USEPRINTSKYCOLOUR{};

    // Timetable colours.
    std::int32_t OBJECTCOLOUR{};
    std::int32_t OBJECTHAZECOLOUR{};
    std::int32_t OBJECTTRANSITCOLOUR{};
    std::int16_t USEOBJECTCOLOUR{};
    std::int16_t USEPRINTOBJECTCOLOUR{};
    std::int32_t DAYCOLOUR{};
    std::int32_t TWILIGHTCOLOUR{};
    std::int32_t DUSKCOLOUR{};
    std::int32_t NIGHTCOLOUR{};
    std::int32_t BACKCOLOUR{};
    std::int32_t FRAMEBACKCOLOUR{};
    std::int32_t STATUSBACKCOLOUR{};
    std::int32_t WEEKENDCOLOUR{};
    std::int32_t PRINTOBJECTCOLOUR{};
    std::int32_t PRINTOBJECTHAZECOLOUR{};
    std::int32_t PRINTOBJECTTRANSITCOLOUR{};
    std::int32_t PRINTDAYCOLOUR{};
    std::int32_t PRINTTWILIGHTCOLOUR{};
    std::int32_t PRINTDUSKCOLOUR{};
    std::int32_t PRINTNIGHTCOLOUR{};
    std::int32_t PRINTWEEKENDCOLOUR{};

    // Symbols, colours and printing.
    std::int16_t USESCREENSYMBOL{};
    std::int16_t USEPRINTSYMBOL{};
    std::int16_t USESCREENCOLOUR{};
    std::int16_t USEPRINTCOLOUR{};
    std::int16_t PRINTPIXFACTOR{};
    std::int16_t CENTREPRINT{};
    std::int16_t PRINTMARGIN{};
    std::int16_t PRINTHEADER{};
    std::int16_t PRINTERORIENTATION{};
    std::int16_t PRINTLEFT{};
    std::int16_t PRINTTOP{};
    std::int16_t PRINTGREY{};

    // Lunar calendar.
    std::int32_t LIGHTSIDE{};
    std::int32_t DARKSIDE{};
    std::int32_t LUNARSKY{};
    std::int16_t LUNARCOLOURS{};
    std::int16_t LUNAROUTLINE{};
    std::int16_t LUNARORIENTATION{};
    std::int32_t PRINTLIGHTSIDE{};
    std::int32_t PRINTDARKSIDE{};
    std::int32_t PRINTLUNARSKY{};
    std::int16_t PRINTLUNARCOLOURS{};
    std::int16_t PRINTLUNAROUTLINE{};
    QString LUNARDISPLAYTYPE;

    // Main window and timetable switches.
    std::int16_t INPUTBAR{};
    std::int16_t SELECTIONBUTTON{};
    std::int16_t DAYMODE{};
    std::int16_t MOONBYDAY{};
    std::int16_t MOONBYNIGHT{};
    std::int16_t PLANETSBYDAY{};
    std::int16_t PLANETSBYNIGHT{};
    std::int16_t OBJECTBYDAY{};
    std::int16_t OBJECTBYNIGHT{};
    std::int16_t SHOWOBJECTTRANSIT{};
    std::int16_t SHOWPLANETTRANSIT{};
    std::int16_t SHOWSUNTRANSIT{};
    std::int16_t SHOWMOONTRANSIT{};
    std::int16_t SHOWPLANETRISESET{};
    std::int16_t SHOWOBJECTRISESET{};
    std::int16_t DAYGRIDSPACE{};
    WeekFlags MARKDAYMORN{};
    WeekFlags MARKDAYEVEN{};

    // Import and export defaults.
    QString IMPORTFILE;
    QString IMPORTFORMAT;
    QString EXPORTFOLDER;
    QString EXPORTFILE;

    // Sky views.
    std::int16_t SHOWALTAZGRID{};
    std::int16_t SHOWEQUATORIALGRID{};
    std::int16_t SHOWECLIPTICGRID{};
    std::int16_t SHOWGALACTICGRID{};
    std::int16_t SHOWEQUATOR{};
    std::int16_t SHOWECLIPTIC{};
    std::int16_t SHOWGALACTIC{};
    std::int16_t SHOWCARDINAL{};
    std::int16_t HORIZONGRIDSON{};
    std::int16_t HORIZONLABELSON{};
    std::int16_t PRIMEDIRECTION{};
    float SKYZOOM{};
    std::int16_t HORIZONGRIDNORMAL{};
    std::int16_t HORIZONGRIDBOLD{};

    // World map.
    std::int32_t WORLDLANDCOLOUR{};
    std::int32_t WORLDSEACOLOUR{};
    std::int32_t WORLDPOLITICALCOLOUR{};
    std::int32_t WORLDOBJECTCOLOUR{};
    std::int16_t WORLDDUSKON{};
    std::int16_t WORLDPOLITICALON{};
    std::int16_t WORLDDAYMODE{};
    std::int16_t WORLDMARKERSON{};
    std::int16_t WORLDGRIDSON{};
    std::int16_t WORLDSUMMER{};
    std::int32_t WORLDDTWILIGHTCOLOUR{};
    std::int32_t WORLDDDUSKCOLOUR{};
    std::int32_t WORLDDNIGHTCOLOUR{};
    std::int32_t WORLDNTWILIGHTCOLOUR{};
    std::int32_t WORLDNDUSKCOLOUR{};
    std::int32_t WORLDNNIGHTCOLOUR{};

    // Meteor stream: the current selection (not stored) and the preferred one.
    QString CurrentMeteor;
    QString METEORSTREAM;

    // Sky drawing.
    std::int16_t SHOWZODIAC{};
    std::int16_t ZODIACSTEP{};
    std::int16_t ZODIACLINES{};
    std::int16_t SHOWSTARS{};
    std::int16_t SHOWEXTINCTION{};
    float STARMAGLIMIT{};
    std::int16_t SHOWMILKY{};
    std::int16_t MILKYSTEP{};
    std::int16_t MILKYLINES{};
    std::int16_t SHOWCONSTELLATIONS{};
    std::int16_t SHOWSTARNAMES{};
    float STARNAMEMAGLIMIT{};
    std::int32_t STARNAMECOLOUR{};
    std::int32_t PLANETNAMECOLOUR{};
    std::int32_t CONSTELLATIONCOLOUR{};
    std::int16_t HORIZONBACKGROUNDON{};
    std::int16_t HORIZONSTARSON{};
    std::int16_t HORIZONHAZEON{};
    std::int16_t HORIZONON{};

    // Window states at start.
    std::int16_t ZENITHMAX{};
    std::int16_t GRAPHMAX{};
    std::int16_t WORLDMAX{};
    std::int16_t HORIZONMAX{};

    // Every window and picture in dim reds on black, to keep the eyes dark-adapted at the telescope.
    std::int16_t NIGHTVISION{};
};

// Sets every field that has a default to it, the eight Display switches to on, the current
// selection to blank with the haze pseudo-mask "Haze" at 5 degrees, then the standard colours.
void ResetPreferences(Preferences& record);

// The standard colours of one display, for the preferences dialog's "standard colours" buttons.
void ResetTimetableColours(Preferences& record); // the sky bands, backgrounds and status bar
void ResetWorldColours(Preferences& record);     // the ten world-map colours
void ResetSkyColours(Preferences& record);       // the sky views and their name colours

} // namespace data
