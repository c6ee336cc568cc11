/*
 * Builds the one table of settings-file keys and finds rows in it by name. Small helpers each fill
 * one kind of row (caption, text, selection, integer, flag, style, symbol, colour, single, weekday
 * flags) with its field, default text and accepted values. BuildKeys lists the Main rows in
 * full-rewrite order, then the Haze row, then the Printer rows. The table is built on the first
 * call to PreferenceKeys and never changed afterwards, so row pointers returned by
 * FindPreferenceKey stay valid for the rest of the run.
 */
#include "data/preferences_keys.h"
#include "data/product_text.h"

#include <QString>
#include <limits>
#include <vector>

namespace data {

namespace {

using P = Preferences;

// The bounds are doubles because PreferenceKey holds minimum and maximum as double, so the integer
// limits are converted once here.
constexpr double Int16Min = std::numeric_limits<std::int16_t>::min();
constexpr double Int16Max = std::numeric_limits<std::int16_t>::max();
// 0xFFFFFF is 16777215, which is 255 + 256 x 255 + 65536 x 255: white, the largest colour value.
constexpr double LargestRgb = 0xFFFFFF;
// Bounds STARTOFFSET on both sides (-5000 to 5000) and STARTDAYS from above.
constexpr int LongestGraphDays = 5000;

// A row with no field: StorePreferenceValue refuses it on reading, and PreferenceValueText writes
// the caption itself as the value.
PreferenceKey Caption(const char* name, const char* caption)
{
    return {.name = name, .field = std::monostate{}, .defaultValue = caption};
}

// Text rows use width but not the number bounds; FitSettingsText cuts a value to width characters
// and then trims it, so a value padded with spaces can end up shorter than width.
PreferenceKey Text(const char* name, QString P::*field, int width, const char* value)
{
    return {.name = name, .field = field, .defaultValue = value, .width = width};
}

// A preferred selection: the reader also sets the Current field the main window shows.
PreferenceKey Selection(const char* name, QString P::*field, int width, const char* value,
                        QString P::*current)
{
    // A selection is a text row with the same width and default; only the Current twin is added.
    PreferenceKey key = Text(name, field, width, value);
    key.currentText = current;
    return key;
}

// Integer rows round a number half to even before the range check. For DAYPIXELS (1 to 10), "10.5"
// rounds to 10 and is kept, while "10.6" rounds to 11 and is refused. A refused value leaves the
// field unchanged, because StoreNumber writes nothing when it returns false.
PreferenceKey Integer(const char* name, std::int16_t P::*field, const char* value, double minimum,
                      double maximum, NumberRule rule = NumberRule::Range)
{
    return {.name = name, .field = field, .defaultValue = value, .minimum = minimum,
            .maximum = maximum, .rule = rule};
}

// Any 16-bit value is kept, as only -1 counts as yes.
PreferenceKey Flag(const char* name, std::int16_t P::*field, const char* value)
{
    // Rounding still applies: "0.6" becomes 1, which is stored but counts as no.
    return Integer(name, field, value, Int16Min, Int16Max);
}

// 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
PreferenceKey Style(const char* name, std::int16_t P::*field, const char* value)
{
    // "2.5" rounds to 2 (half to even), while "4.6" rounds to 5 and is refused.
    return Integer(name, field, value, 0, 4);
}

// A symbol number of the planet symbol table.
PreferenceKey Symbol(const char* name, std::int16_t P::*field, const char* value)
{
    // A number outside 1 to 21 is refused, so the field keeps its earlier value or its default.
    return Integer(name, field, value, 1, 21);
}

// Colours take whole numbers 0 to 16777215 under the Range rule; for example "255" is full red.
// The set tags the row for the Reset...Colours functions, and None keeps a colour out of all of
// them.
PreferenceKey Colour(const char* name, std::int32_t P::*field, const char* value,
                     ColourSet set = ColourSet::None)
{
    return {.name = name, .field = field, .defaultValue = value, .minimum = 0,
            .maximum = LargestRgb, .colourSet = set};
}

// The rule is given explicitly, and float fields are never rounded. With Clamp, a STARMAGLIMIT of
// "7.2" becomes 6.5; with Range, a SKYZOOM of "2.1" is refused.
PreferenceKey Single(const char* name, float P::*field, const char* value, double minimum,
                     double maximum, NumberRule rule)
{
    return {.name = name, .field = field, .defaultValue = value, .minimum = minimum,
            .maximum = maximum, .rule = rule};
}

// The value is one letter per weekday, Monday first, and only 'Y' counts as yes, with missing
// letters counting as no. So "NNNNNYY" marks Saturday and Sunday, and "NNNNYYY" also marks Friday.
PreferenceKey Days(const char* name, WeekFlags P::*field, const char* value)
{
    return {.name = name, .field = field, .defaultValue = value};
}

// Takes the row by value and returns the changed copy. A row outside Main is left out of the full
// rewrite and written only by its group's rewrite.
PreferenceKey InGroup(PreferenceGroup group, PreferenceKey key)
{
    key.group = group;
    return key;
}

// Order matters: the full rewrite writes Main rows in this order, and the Printer rows follow the
// page layout dialog. FindPreferenceKey returns the first row with a given name, so a repeated
// name would hide its later row.
std::vector<PreferenceKey> BuildKeys()
{
    using enum ColourSet;
    using enum PreferenceGroup;
    // HAZE is built apart from the list so its numeric Current twin can be set before InGroup
    // places it in the Haze group.
    PreferenceKey haze = Integer("HAZE", &P::HAZE, "5", 0, 60);
    haze.currentNumber = &P::CurrentHaze;
    // DAYGRIDSPACE's 7 to 10 range only runs after the GridSpacing rule, which already refuses 8
    // and 9. PRIMEDIRECTION takes any 16-bit number and reduces it: -90 becomes -90 - 360 x
    // floor(-0.25) = 270.
    return {
        Caption("VERSION", ProductText),
        Integer("INPUTBAR", &P::INPUTBAR, "1", 0, 4),
        Flag("SELECTIONBUTTON", &P::SELECTIONBUTTON, "0"),
        Text("DATETYPE", &P::DATETYPE, 8, "Calendar"),
        Integer("STARTOFFSET", &P::STARTOFFSET, "0", -LongestGraphDays, LongestGraphDays),
        Integer("STARTDAYS", &P::STARTDAYS, "100", 30, LongestGraphDays),
        Selection("FIXED", &P::FIXED, 26, "Orion nebula", &P::CurrentFixed),
        Selection("MOVING", &P::MOVING, 26, "", &P::CurrentMoving),
        Selection("PLANET", &P::PLANET, 10, "Venus", &P::CurrentPlanet),
        Flag("PREFERCOMET", &P::PREFERCOMET, "-1"),
        Selection("LISTNAME", &P::LISTNAME, 30, "PLANETS", &P::CurrentList),
        Text("LISTORDER", &P::LISTORDER, 16, "List"),
        Selection("PREFEROBJECT", &P::PREFEROBJECT, 16, "All Planets", &P::CurrentType),
        Selection("SITE", &P::SITE, 18, "London", &P::CurrentSite),
        Selection("ALTITUDEMASK", &P::ALTITUDEMASK, 20, "Ten degrees", &P::CurrentMask),
        Text("DISPLAY", &P::DISPLAY, 10, "Landscape"),
        Text("FRAMETYPE", &P::FRAMETYPE, 12, "Reduced"),
        Text("TWILIGHT", &P::TWILIGHT, 12, "Astronomical"),
        Flag("USESUMMERTIME", &P::USESUMMERTIME, "0"),
        Integer("DAYPIXELS", &P::DAYPIXELS, "6", 1, 10),
        Flag("DAYMODE", &P::DAYMODE, "0"),
        Flag("MOONBYDAY", &P::MOONBYDAY, "0"),
        Flag("MOONBYNIGHT", &P::MOONBYNIGHT, "-1"),
        Flag("PLANETSBYDAY", &P::PLANETSBYDAY, "0"),
        Flag("PLANETSBYNIGHT", &P::PLANETSBYNIGHT, "-1"),
        Flag("OBJECTBYDAY", &P::OBJECTBYDAY, "0"),
        Flag("OBJECTBYNIGHT", &P::OBJECTBYNIGHT, "-1"),
        Flag("SHOWOBJECTTRANSIT", &P::SHOWOBJECTTRANSIT, "0"),
        Flag("SHOWPLANETTRANSIT", &P::SHOWPLANETTRANSIT, "0"),
        Flag("SHOWSUNTRANSIT", &P::SHOWSUNTRANSIT, "0"),
        Flag("SHOWMOONTRANSIT", &P::SHOWMOONTRANSIT, "0"),
        Flag("SHOWPLANETRISESET", &P::SHOWPLANETRISESET, "-1"),
        Flag("SHOWOBJECTRISESET", &P::SHOWOBJECTRISESET, "-1"),
        Flag("SHOWALTAZGRID", &P::SHOWALTAZGRID, "-1"),
        Flag("SHOWEQUATORIALGRID", &P::SHOWEQUATORIALGRID, "0"),
        Flag("SHOWECLIPTICGRID", &P::SHOWECLIPTICGRID, "0"),
        Flag("SHOWGALACTICGRID", &P::SHOWGALACTICGRID, "0"),
        Flag("SHOWEQUATOR", &P::SHOWEQUATOR, "-1"),
        Flag("SHOWECLIPTIC", &P::SHOWECLIPTIC, "-1"),
        Flag("SHOWGALACTIC", &P::SHOWGALACTIC, "0"),
        Flag("SHOWZODIAC", &P::SHOWZODIAC, "0"),
        Flag("SHOWCARDINAL", &P::SHOWCARDINAL, "-1"),
        Flag("HORIZONGRIDSON", &P::HORIZONGRIDSON, "0"),
        Flag("HORIZONLABELSON", &P::HORIZONLABELSON, "-1"),
        Flag("HORIZONBACKGROUNDON", &P::HORIZONBACKGROUNDON, "-1"),
        Flag("HORIZONSTARSON", &P::HORIZONSTARSON, "-1"),
        Flag("HORIZONHAZEON", &P::HORIZONHAZEON, "0"),
        Flag("HORIZONON", &P::HORIZONON, "-1"),
        Style("HORIZONGRIDNORMAL", &P::HORIZONGRIDNORMAL, "2"),
        Style("HORIZONGRIDBOLD", &P::HORIZONGRIDBOLD, "0"),
        // Any angle a 16-bit field could have held is turned into 0 to 360 degrees.
        Integer("PRIMEDIRECTION", &P::PRIMEDIRECTION, "0", Int16Min, Int16Max, NumberRule::Azimuth),
        Single("SKYZOOM", &P::SKYZOOM, "1.0", 1.0, 2.0, NumberRule::Range),
        Text("CLICKONGRAPH", &P::CLICKONGRAPH, 12, "Zenith"),
        Text("CLICKCOORDS", &P::CLICKCOORDS, 10, "AltAz"),
        Flag("GRAPHMAX", &P::GRAPHMAX, "0"),
        Flag("ZENITHMAX", &P::ZENITHMAX, "0"),
        Flag("HORIZONMAX", &P::HORIZONMAX, "0"),
        Flag("WORLDMAX", &P::WORLDMAX, "0"),
        Colour("CLICKCOLOUR", &P::CLICKCOLOUR, "255"),
        Colour("GROUNDCOLOUR", &P::GROUNDCOLOUR, "8355711", Sky),
        Colour("HORIZONCOLOUR", &P::HORIZONCOLOUR, "1784344", Sky),
        Colour("HAZECOLOUR", &P::HAZECOLOUR, "5517696", Sky),
        Colour("GRIDCOLOUR", &P::GRIDCOLOUR, "4210752", Sky),
        Colour("EQUATORCOLOUR", &P::EQUATORCOLOUR, "2653563", Sky),
        Colour("ECLIPTICCOLOUR", &P::ECLIPTICCOLOUR, "5411635", Sky),
        Colour("GALACTICCOLOUR", &P::GALACTICCOLOUR, "10245707", Sky),
        Colour("CARDINALCOLOUR", &P::CARDINALCOLOUR, "255", Sky),
        Flag("SOLIDGRID", &P::SOLIDGRID, "-1"),
        Style("DAYGRIDSTYLE", &P::DAYGRIDSTYLE, "0"),
        Style("HOURGRIDSTYLE", &P::HOURGRIDSTYLE, "0"),
        Style("DAWNGRIDSTYLE", &P::DAWNGRIDSTYLE, "1"),
        Style("MIDNIGHTGRIDSTYLE", &P::MIDNIGHTGRIDSTYLE, "2"),
        Integer("DAYGRIDSPACE", &P::DAYGRIDSPACE, "10", 7, 10, NumberRule::GridSpacing),
        Days("MARKDAYMORN", &P::MARKDAYMORN, "NNNNNYY"),
        Days("MARKDAYEVEN", &P::MARKDAYEVEN, "NNNNYYY"),
        Flag("SHOWGAPS", &P::SHOWGAPS, "0"),
        Flag("SHOWWEEKEND", &P::SHOWWEEKEND, "0"),
        Flag("SHOWPHASES", &P::SHOWPHASES, "0"),
        Flag("USESKYCOLOUR", &P::USESKYCOLOUR, "-1"),
        Flag("USEPRINTSKYCOLOUR", &P::USEPRINTSKYCOLOUR, "-1"),
        Colour("OBJECTCOLOUR", &P::OBJECTCOLOUR, "8454143"),
        Colour("OBJECTHAZECOLOUR", &P::OBJECTHAZECOLOUR, "8421631"),
        Colour("OBJECTTRANSITCOLOUR", &P::OBJECTTRANSITCOLOUR, "255"),
        Flag("USEOBJECTCOLOUR", &P::USEOBJECTCOLOUR, "-1"),
        Flag("USEPRINTOBJECTCOLOUR", &P::USEPRINTOBJECTCOLOUR, "-1"),
        Colour("DAYCOLOUR", &P::DAYCOLOUR, "16777088", Timetable),
        Colour("TWILIGHTCOLOUR", &P::TWILIGHTCOLOUR, "12615680", Timetable),
        Colour("DUSKCOLOUR", &P::DUSKCOLOUR, "8404992", Timetable),
        Colour("NIGHTCOLOUR", &P::NIGHTCOLOUR, "4194304", Timetable),
        Colour("BACKCOLOUR", &P::BACKCOLOUR, "16775385", Timetable),
        Colour("FRAMEBACKCOLOUR", &P::FRAMEBACKCOLOUR, "16056063", Timetable),
        Colour("STATUSBACKCOLOUR", &P::STATUSBACKCOLOUR, "13825533", Timetable),
        Colour("WEEKENDCOLOUR", &P::WEEKENDCOLOUR, "16744448"),
        Colour("PRINTOBJECTCOLOUR", &P::PRINTOBJECTCOLOUR, "65535"),
        Colour("PRINTOBJECTHAZECOLOUR", &P::PRINTOBJECTHAZECOLOUR, "255"),
        Colour("PRINTOBJECTTRANSITCOLOUR", &P::PRINTOBJECTTRANSITCOLOUR, "255"),
        Colour("PRINTDAYCOLOUR", &P::PRINTDAYCOLOUR, "16777088", Timetable),
        Colour("PRINTTWILIGHTCOLOUR", &P::PRINTTWILIGHTCOLOUR, "12689470", Timetable),
        Colour("PRINTDUSKCOLOUR", &P::PRINTDUSKCOLOUR, "10449760", Timetable),
        Colour("PRINTNIGHTCOLOUR", &P::PRINTNIGHTCOLOUR, "6250335", Timetable),
        Colour("PRINTWEEKENDCOLOUR", &P::PRINTWEEKENDCOLOUR, "16744448"),
        Colour("MOONCOLOUR", &P::MOONCOLOUR, "13619151"),
        Colour("MERCURYCOLOUR", &P::MERCURYCOLOUR, "16711935"),
        Colour("VENUSCOLOUR", &P::VENUSCOLOUR, "65535"),
        Colour("MARSCOLOUR", &P::MARSCOLOUR, "255"),
        Colour("JUPITERCOLOUR", &P::JUPITERCOLOUR, "65280"),
        Colour("SATURNCOLOUR", &P::SATURNCOLOUR, "16711680"),
        Colour("URANUSCOLOUR", &P::URANUSCOLOUR, "16776960"),
        Colour("NEPTUNECOLOUR", &P::NEPTUNECOLOUR, "8421440"),
        Colour("PRINTMOONCOLOUR", &P::PRINTMOONCOLOUR, "13619151"),
        Colour("PRINTMERCURYCOLOUR", &P::PRINTMERCURYCOLOUR, "16711935"),
        Colour("PRINTVENUSCOLOUR", &P::PRINTVENUSCOLOUR, "65535"),
        Colour("PRINTMARSCOLOUR", &P::PRINTMARSCOLOUR, "255"),
        Colour("PRINTJUPITERCOLOUR", &P::PRINTJUPITERCOLOUR, "65280"),
        Colour("PRINTSATURNCOLOUR", &P::PRINTSATURNCOLOUR, "16711680"),
        Colour("PRINTURANUSCOLOUR", &P::PRINTURANUSCOLOUR, "16776960"),
        Colour("PRINTNEPTUNECOLOUR", &P::PRINTNEPTUNECOLOUR, "8421440"),
        Symbol("MERCURYSYMBOL", &P::MERCURYSYMBOL, "4"),
        Symbol("VENUSSYMBOL", &P::VENUSSYMBOL, "1"),
        Symbol("MARSSYMBOL", &P::MARSSYMBOL, "7"),
        Symbol("JUPITERSYMBOL", &P::JUPITERSYMBOL, "3"),
        Symbol("SATURNSYMBOL", &P::SATURNSYMBOL, "5"),
        Symbol("URANUSSYMBOL", &P::URANUSSYMBOL, "14"),
        Symbol("NEPTUNESYMBOL", &P::NEPTUNESYMBOL, "13"),
        Flag("USESCREENSYMBOL", &P::USESCREENSYMBOL, "0"),
        Flag("USEPRINTSYMBOL", &P::USEPRINTSYMBOL, "0"),
        Flag("USESCREENCOLOUR", &P::USESCREENCOLOUR, "-1"),
        Flag("USEPRINTCOLOUR", &P::USEPRINTCOLOUR, "-1"),
        Colour("LIGHTSIDE", &P::LIGHTSIDE, "12451839"),
        Colour("DARKSIDE", &P::DARKSIDE, "5197647"),
        Colour("LUNARSKY", &P::LUNARSKY, "12615680"),
        Flag("LUNARCOLOURS", &P::LUNARCOLOURS, "-1"),
        Flag("LUNAROUTLINE", &P::LUNAROUTLINE, "0"),
        Integer("LUNARORIENTATION", &P::LUNARORIENTATION, "0", -1, 1),
        Colour("PRINTLIGHTSIDE", &P::PRINTLIGHTSIDE, "8454143"),
        Colour("PRINTDARKSIDE", &P::PRINTDARKSIDE, "4144959"),
        Colour("PRINTLUNARSKY", &P::PRINTLUNARSKY, "8404992"),
        Flag("PRINTLUNARCOLOURS", &P::PRINTLUNARCOLOURS, "0"),
        Flag("PRINTLUNAROUTLINE", &P::PRINTLUNAROUTLINE, "0"),
        Text("LUNARDISPLAYTYPE", &P::LUNARDISPLAYTYPE, 10, "Week"),
        Text("IMPORTFILE", &P::IMPORTFILE, 100, ""),
        Text("IMPORTFORMAT", &P::IMPORTFORMAT, 30, ""),
        Text("EXPORTFOLDER", &P::EXPORTFOLDER, 64, "C:\\Temp"),
        Text("EXPORTFILE", &P::EXPORTFILE, 30, "Export.ncx"),
        Colour("WORLDLANDCOLOUR", &P::WORLDLANDCOLOUR, "7455100", World),
        Colour("WORLDSEACOLOUR", &P::WORLDSEACOLOUR, "16381377", World),
        Colour("WORLDPOLITICALCOLOUR", &P::WORLDPOLITICALCOLOUR, "8454143", World),
        Colour("WORLDOBJECTCOLOUR", &P::WORLDOBJECTCOLOUR, "65535", World),
        Flag("WORLDDUSKON", &P::WORLDDUSKON, "-1"),
        Flag("WORLDPOLITICALON", &P::WORLDPOLITICALON, "0"),
        Flag("WORLDMARKERSON", &P::WORLDMARKERSON, "0"),
        Flag("WORLDGRIDSON", &P::WORLDGRIDSON, "0"),
        Flag("WORLDDAYMODE", &P::WORLDDAYMODE, "-1"),
        Flag("WORLDSUMMER", &P::WORLDSUMMER, "0"),
        Colour("WORLDDTWILIGHTCOLOUR", &P::WORLDDTWILIGHTCOLOUR, "13860027", World),
        Colour("WORLDDDUSKCOLOUR", &P::WORLDDDUSKCOLOUR, "16711808", World),
        Colour("WORLDDNIGHTCOLOUR", &P::WORLDDNIGHTCOLOUR, "10485760", World),
        Colour("WORLDNTWILIGHTCOLOUR", &P::WORLDNTWILIGHTCOLOUR, "14072188", World),
        Colour("WORLDNDUSKCOLOUR", &P::WORLDNDUSKCOLOUR, "8574918", World),
        Colour("WORLDNNIGHTCOLOUR", &P::WORLDNNIGHTCOLOUR, "14446044", World),
        Selection("METEORSTREAM", &P::METEORSTREAM, 26, "", &P::CurrentMeteor),
        Integer("ZODIACSTEP", &P::ZODIACSTEP, "15", 1, 50),
        Flag("ZODIACLINES", &P::ZODIACLINES, "0"),
        Flag("SHOWSTARS", &P::SHOWSTARS, "-1"),
        Single("STARMAGLIMIT", &P::STARMAGLIMIT, "4.0", 0.0, 6.5, NumberRule::Clamp),
        Flag("SHOWEXTINCTION", &P::SHOWEXTINCTION, "0"),
        Flag("SHOWMILKY", &P::SHOWMILKY, "-1"),
        Integer("MILKYSTEP", &P::MILKYSTEP, "15", 1, 50),
        Flag("MILKYLINES", &P::MILKYLINES, "0"),
        Flag("SHOWCONSTELLATIONS", &P::SHOWCONSTELLATIONS, "0"),
        Flag("SHOWSTARNAMES", &P::SHOWSTARNAMES, "-1"),
        Single("STARNAMEMAGLIMIT", &P::STARNAMEMAGLIMIT, "0.9", 0.0, 2.5, NumberRule::Clamp),
        Colour("STARNAMECOLOUR", &P::STARNAMECOLOUR, "33023", Sky),
        Colour("PLANETNAMECOLOUR", &P::PLANETNAMECOLOUR, "4259584", Sky),
        Colour("CONSTELLATIONCOLOUR", &P::CONSTELLATIONCOLOUR, "6209983", Sky),
        // Added after the others: a file written before it simply lacks it and shows day colours.
        Flag("NIGHTVISION", &P::NIGHTVISION, "0"),

        InGroup(Haze, haze),

        // The page layout dialog's settings, in the order the group rewrite writes them. A pixel
        // factor of 0 stands for "as large as the page allows"; offsets are millimetres.
        InGroup(Printer, Integer("PRINTERORIENTATION", &P::PRINTERORIENTATION, "0", 0, 2)),
        InGroup(Printer, Flag("CENTREPRINT", &P::CENTREPRINT, "-1")),
        InGroup(Printer, Flag("PRINTGREY", &P::PRINTGREY, "0")),
        InGroup(Printer, Integer("PRINTPIXFACTOR", &P::PRINTPIXFACTOR, "3", 0, 100)),
        InGroup(Printer, Integer("PRINTMARGIN", &P::PRINTMARGIN, "10", 0, 1000)),
        InGroup(Printer, Integer("PRINTHEADER", &P::PRINTHEADER, "10", 0, 1000)),
        InGroup(Printer, Integer("PRINTLEFT", &P::PRINTLEFT, "5", 0, 1000)),
        InGroup(Printer, Integer("PRINTTOP", &P::PRINTTOP, "10", 0, 1000)),
    };
}

} // namespace

// The static vector is initialised once on the first call, and C++ makes that initialisation
// thread-safe; the span views it without copying.
std::span<const PreferenceKey> PreferenceKeys()
{
    static const std::vector<PreferenceKey> keys = BuildKeys();
    return keys;
}

// A linear search over every row comparing exact characters, so "daypixels" does not match.
// Unknown names return nullptr, and so does LASTIMPORT, which has no row. VERSION is found, but
// its row has no field.
const PreferenceKey* FindPreferenceKey(QStringView name)
{
    for (const PreferenceKey& key : PreferenceKeys())
        if (name == QLatin1String(key.name))
            return &key;
    return nullptr;
}

} // namespace data
