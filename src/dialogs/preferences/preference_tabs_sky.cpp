// The tabs of the planets, the lunar calendar, the sky views, the world map and the sky's background.
#include "dialogs/preferences/preference_layout.h"
#include "ui/picture_area.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace dialogs {

namespace {

// Builds five preference pages: all planets, lunar calendar, sky display, world map and sky
// background. Each function gets a page and its grid from NewPage, places framed groups with
// Frame, and asks the binder for controls that are each tied to one field of P through a member
// pointer, so reading and writing the field is left to the binder. Control object names follow
// fixed prefixes such as chk, opt, pic, txt and cmd. The sky display and world map pages also take
// a refill callback and hand it, with their reset function, to StandardColours. The zoom box
// instead works on binder.Copy() directly through two lambdas.
struct PlanetKeys {
    // Shown as the check box text in the Display frame; the leading space is part of the caption.
    const char* caption;
    const char* name; // the part of the controls' names after their prefix
    // Flag field bound to this planet's check box in the Display frame.
    std::int16_t P::*shown;
    // Colour fields for the Screen frame and, on the next line, the Printer frame; both are
    // 32-bit, unlike the 16-bit flag and symbol.
    std::int32_t P::*screen;
    std::int32_t P::*print;
    // Field bound to this planet's box in the Symbols frame.
    std::int16_t P::*symbol;
};

// The order here is the row order in all four planet frames. They share one row counter, so a
// planet's check, colours and symbol line up; with seven entries the rows run 0 to 6.
const PlanetKeys Planets[] = {
    {" Mercury", "Mercury", &P::DisplayMercury, &P::MERCURYCOLOUR, &P::PRINTMERCURYCOLOUR, &P::MERCURYSYMBOL},
    {" Venus", "Venus", &P::DisplayVenus, &P::VENUSCOLOUR, &P::PRINTVENUSCOLOUR, &P::VENUSSYMBOL},
    {" Mars", "Mars", &P::DisplayMars, &P::MARSCOLOUR, &P::PRINTMARSCOLOUR, &P::MARSSYMBOL},
    {" Jupiter", "Jupiter", &P::DisplayJupiter, &P::JUPITERCOLOUR, &P::PRINTJUPITERCOLOUR, &P::JUPITERSYMBOL},
    {" Saturn", "Saturn", &P::DisplaySaturn, &P::SATURNCOLOUR, &P::PRINTSATURNCOLOUR, &P::SATURNSYMBOL},
    {" Uranus", "Uranus", &P::DisplayUranus, &P::URANUSCOLOUR, &P::PRINTURANUSCOLOUR, &P::URANUSSYMBOL},
    {" Neptune", "Neptune", &P::DisplayNeptune, &P::NEPTUNECOLOUR, &P::PRINTNEPTUNECOLOUR, &P::NEPTUNESYMBOL},
};

// Joins a prefix and a planet name, e.g. "picColour" and "Mars" give "picColourMars". The result
// is a temporary at each call site, so the pointer from constData() is valid only until the end of
// that statement.
QByteArray Name(const char* prefix, const char* planet)
{
    return QByteArray(prefix) + planet;
}

// SKYZOOM as "0.0#": one or two decimals.
QString ZoomText(float zoom)
{
    // Two fixed decimals first: 1.5 becomes "1.50" and 1.25 stays "1.25".
    QString text = QString::number(zoom, 'f', 2);
    // Only one trailing zero is cut, so "1.50" gives "1.5" and "1.00" gives "1.0"; a whole number
    // never loses its last decimal.
    return text.endsWith(QLatin1Char('0')) ? text.chopped(1) : text;
}

// Inclusive bounds checked by the zoom box's setter; they match the "1.0- 2.0" caption and its
// refusal text.
constexpr double SmallestZoom = 1.0;
constexpr double LargestZoom = 2.0;

} // namespace

// Lays out the show-when checks in the first column and four per-planet frames beside it, then
// puts the screen and printer use-colour and use-symbol checks below the planets.
QWidget* AllPlanetsTab(PreferenceBinder& binder)
{
    // page starts null. NewPage has to leave it pointing at the new page, since every control
    // below is parented to it and it is what the function returns.
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);

    QGridLayout* show = Frame(grid, 0, 0, "Show planets");
    show->addWidget(binder.Check(page, "by day", "chkPlanetsByDay", &P::PLANETSBYDAY), 0, 0);
    show->addWidget(binder.Check(page, "by night", "chkPlanetsByNight", &P::PLANETSBYNIGHT), 1, 0);
    show->addWidget(binder.Check(page, "Transit", "chkPlanetTransit", &P::SHOWPLANETTRANSIT), 2, 0);
    show->addWidget(binder.Check(page, "Rise-set", "chkPlanetRiseSet", &P::SHOWPLANETRISESET), 3, 0);

    // The Display, Screen, Printer and Symbols frames take grid columns 1 to 4 of row 0, to the
    // right of the show frame.
    QGridLayout* display = Frame(grid, 0, 1, "Display", 2);
    QGridLayout* screen = Frame(grid, 0, 2, "Screen", 2);
    QGridLayout* printer = Frame(grid, 0, 3, "Printer", 2);
    QGridLayout* symbols = Frame(grid, 0, 4, "Symbols", 2);
    int row = 0;
    for (const PlanetKeys& planet : Planets) {
        display->addWidget(binder.Check(page, planet.caption, Name("chkDisplay", planet.name).constData(), planet.shown), row, 0);
        screen->addWidget(binder.ColourBox(page, Name("picColour", planet.name).constData(), planet.screen), row, 0);
        printer->addWidget(binder.ColourBox(page, Name("picPrintColour", planet.name).constData(), planet.print), row, 0);
        symbols->addWidget(binder.SymbolBox(page, Name("picSymbol", planet.name).constData(), planet.symbol), row, 0);
        ++row;
    }
    // After the loop row is 7, one past the last planet, so these checks go in rows 7 and 8 of the
    // Screen and Printer frames.
    screen->addWidget(binder.Check(page, " Use colours", "chkUseScreenColour", &P::USESCREENCOLOUR), row, 0);
    screen->addWidget(binder.Check(page, " Use symbols", "chkUseScreenSymbol", &P::USESCREENSYMBOL), row + 1, 0);
    printer->addWidget(binder.Check(page, " Use colours", "chkUsePrintColour", &P::USEPRINTCOLOUR), row, 0);
    printer->addWidget(binder.Check(page, " Use symbols", "chkUsePrintSymbol", &P::USEPRINTSYMBOL), row + 1, 0);
    // The hint sits in outer row 2, under the frames in row 0.
    Label(grid, 2, 0, "Double click box to change colour or symbol");
    // Row 3 is left empty and given all spare height, so the frames stay at the top when the page
    // is taller than they need.
    grid->setRowStretch(3, 1);
    return page;
}

// Two option groups go on the left and a screen-and-printer colour table on the right.
QWidget* LunarCalendarTab(PreferenceBinder& binder)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);

    QGridLayout* type = Frame(grid, 0, 0, "Initial display type");
    // Each option carries the text stored in LUNARDISPLAYTYPE when it is chosen: Week, Fortnight
    // or Month.
    binder.TextOptions(type, 0, 0, {{" Week", "optWeek", "Week"}, {" Fortnight", "optFortnight", "Fortnight"}, {" Month", "optMonth", "Month"}},
                       &P::LUNARDISPLAYTYPE, 0);
    QGridLayout* orientation = Frame(grid, 1, 0, "Orientation");
    // Orientation is stored as a number: 1 for north up, -1 for south up and 0 to follow the
    // latitude.
    binder.NumberOptions(orientation, 0, 0,
                         {{"North up", "optNorthUp", 1}, {"South up", "optSouthUp", -1}, {"by Latitude", "optByLatitude", 0}},
                         &P::LUNARORIENTATION, 2);

    QGridLayout* colours = Frame(grid, 0, 1, "Colours", 2);
    // Each entry pairs a screen colour with a printer colour. ColourTable returns the row after
    // its entries, where the checks below go.
    const int row = ColourTable(binder, colours, 0,
                                {{"Lightside ", "picLightSide", &P::LIGHTSIDE, "picPrintLightSide", &P::PRINTLIGHTSIDE},
                                 {"Darkside ", "picDarkSide", &P::DARKSIDE, "picPrintDarkSide", &P::PRINTDARKSIDE},
                                 {"Sky ", "picLunarSky", &P::LUNARSKY, "picPrintLunarSky", &P::PRINTLUNARSKY}});
    // Screen checks go in column 1 and printer checks in column 2, with the outline checks one row
    // lower.
    colours->addWidget(binder.Check(page, " Use colours", "chkLunarColours", &P::LUNARCOLOURS), row, 1);
    colours->addWidget(binder.Check(page, " Use colours", "chkPrintLunarColours", &P::PRINTLUNARCOLOURS), row, 2);
    colours->addWidget(binder.Check(page, " Outline", "chkLunarOutline", &P::LUNAROUTLINE), row + 1, 1);
    colours->addWidget(binder.Check(page, " Outline", "chkPrintLunarOutline", &P::PRINTLUNAROUTLINE), row + 1, 2);
    grid->setRowStretch(2, 1);
    return page;
}

// Builds grid and marker checks, start-up checks, a sky colour table with a reset button, line
// styles and orientation. The zoom box is the one control here whose value this file converts
// itself.
QWidget* SkyDisplayTab(PreferenceBinder& binder, const std::function<void()>& refill)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);
    // Held by reference in the zoom lambdas, so the object binder.Copy() returns has to outlive
    // the zoom box.
    data::Preferences& copy = binder.Copy();

    QGridLayout* grids = Frame(grid, 0, 0, "Grids and markers");
    // One unnamed struct type is shared by both arrays, so both loops below read the same three
    // fields.
    const struct {
        const char* caption;
        const char* name;
        std::int16_t P::*field;
    } gridChecks[] = {{"Equator", "chkShowEquator", &P::SHOWEQUATOR},
                       {"Ecliptic", "chkShowEcliptic", &P::SHOWECLIPTIC},
                       {"Galactic equator", "chkShowGalactic", &P::SHOWGALACTIC},
                       {"Altitude and azimuth", "chkShowAltAzGrid", &P::SHOWALTAZGRID},
                       {"Cardinal points", "chkShowCardinal", &P::SHOWCARDINAL},
                       {"Equatorial grid", "chkShowEquatorialGrid", &P::SHOWEQUATORIALGRID},
                       {"Ecliptic grid", "chkShowEclipticGrid", &P::SHOWECLIPTICGRID},
                       {"Galactic grid", "chkShowGalacticGrid", &P::SHOWGALACTICGRID}},
      startChecks[] = {{"grids on", "chkGridsOn", &P::HORIZONGRIDSON},
                        {"labels on", "chkLabelsOn", &P::HORIZONLABELSON},
                        {"background on", "chkBackgroundOn", &P::HORIZONBACKGROUNDON},
                        {"stars on", "chkStarsOn", &P::HORIZONSTARSON},
                        {"horizon on", "chkHorizonOn", &P::HORIZONON},
                        {"haze on", "chkHazeOn", &P::HORIZONHAZEON}};
    int row = 0;
    // One check per row, rows 0 to 7, in a single column.
    for (const auto& check : gridChecks)
        grids->addWidget(binder.Check(page, check.caption, check.name, check.field), row++, 0);
    QGridLayout* start = Frame(grid, 1, 0, "Start with");
    row = 0;
    for (const auto& check : startChecks) {
        // Two checks per row: index 3, "stars on", goes to row 1, column 1, and the six checks
        // fill rows 0 to 2.
        start->addWidget(binder.Check(page, check.caption, check.name, check.field), row / 2, row % 2);
        ++row;
    }

    QGridLayout* colours = Frame(grid, 0, 1, "Colours", 2);
    // These entries have no printer colour. row comes back as the row after the last colour, where
    // the reset button goes.
    row = ColourTable(binder, colours, 0,
                      {{"Ground", "picGroundColour", &P::GROUNDCOLOUR},
                       {"Horizon ", "picHorizonColour", &P::HORIZONCOLOUR},
                       {"Haze", "picHazeColour", &P::HAZECOLOUR},
                       {"AltAz grid ", "picGridColour", &P::GRIDCOLOUR},
                       {"Equator", "picEquatorColour", &P::EQUATORCOLOUR},
                       {"Ecliptic", "picEclipticColour", &P::ECLIPTICCOLOUR},
                       {"Galactic", "picGalacticColour", &P::GALACTICCOLOUR},
                       {"Cardinal points", "picCardinalColour", &P::CARDINALCOLOUR},
                       {"Star names", "picStarNameColour", &P::STARNAMECOLOUR},
                       {"Planet names", "picPlanetNameColour", &P::PLANETNAMECOLOUR},
                       {"Constellations", "picConstellationColour", &P::CONSTELLATIONCOLOUR}});
    // The button spans both columns under the colours. It receives data::ResetSkyColours and the
    // refill callback that came into this function.
    colours->addWidget(
        StandardColours(binder, page, "Restore standard colours", "cmdRestoreSkyColours", data::ResetSkyColours, refill),
        row, 0, 1, 2);

    QGridLayout* styles = Frame(grid, 0, 2, "Line styles");
    Label(styles, 0, 0, "Normal grid");
    styles->addWidget(binder.LineSample(page, "picGridNormal", &P::HORIZONGRIDNORMAL), 0, 1);
    Label(styles, 1, 0, "Bold grid");
    styles->addWidget(binder.LineSample(page, "picGridBold", &P::HORIZONGRIDBOLD), 1, 1);

    QGridLayout* orientation = Frame(grid, 1, 2, "Orientation");
    Label(orientation, 0, 0, "Top azimuth");
    // Top azimuth is a whole number from 0 to 360, both ends allowed; the string is the text shown
    // on refusal.
    orientation->addWidget(binder.Spinner(page, "txtPrimeDirection", &P::PRIMEDIRECTION, 0, 360,
                                          QStringLiteral("Top azimuth must be a number from 0 to 360")),
                           0, 1);
    Label(orientation, 1, 0, "Zoom (1.0- 2.0)");
    // The first lambda turns SKYZOOM into text with ZoomText. The second parses the text and
    // returns the refusal text, or an empty string once SKYZOOM holds the new value.
    orientation->addWidget(binder.CheckedBox(page, "txtSkyZoom", [&copy] { return ZoomText(copy.SKYZOOM); },
                                             [&copy](const QString& text) {
                                                 bool number = false;
                                                 // Parsed with the system locale after trimming;
                                                 // number stays false for text that is not a number.
                                                 const double zoom = QLocale::system().toDouble(text.trimmed(), &number);
                                                 // Written as a negated range test so that NaN, for
                                                 // which both comparisons are false, is refused too.
                                                 // For example "2.5" is refused and "1.25" is stored
                                                 // as 1.25f.
                                                 if (!number || !(zoom >= SmallestZoom && zoom <= LargestZoom))
                                                     return QStringLiteral("Zoom must be a number from 1.0 to 2.0");
                                                 copy.SKYZOOM = float(zoom);
                                                 return QString();
                                             }),
                           1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

// Start-up checks go on the left; map colours, shadow colours and the reset button go on the
// right.
QWidget* WorldMapTab(PreferenceBinder& binder, const std::function<void()>& refill)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);

    QGridLayout* start = Frame(grid, 0, 0, "Start with", 2);
    start->addWidget(binder.Check(page, "Summer time", "chkWorldSummer", &P::WORLDSUMMER), 0, 0);
    // Bound to WORLDDAYMODE under the caption Night mode, and the only check on this page given
    // the extra true argument.
    start->addWidget(binder.Check(page, "Night mode", "chkWorldNightMode", &P::WORLDDAYMODE, true), 1, 0);
    start->addWidget(binder.Check(page, "Dusk", "chkWorldDusk", &P::WORLDDUSKON), 2, 0);
    start->addWidget(binder.Check(page, "Markers", "chkWorldMarkers", &P::WORLDMARKERSON), 3, 0);
    start->addWidget(binder.Check(page, "Grids", "chkWorldGrids", &P::WORLDGRIDSON), 4, 0);
    start->addWidget(binder.Check(page, "Political boundaries", "chkWorldPolitical", &P::WORLDPOLITICALON), 5, 0);

    QGridLayout* map = Frame(grid, 0, 1, "Map colours");
    // The returned row is not needed here, because nothing goes below the map colours in this
    // frame.
    ColourTable(binder, map, 0,
                {{"Land ", "picWorldLand", &P::WORLDLANDCOLOUR}, {"Sea", "picWorldSea", &P::WORLDSEACOLOUR},
                 {"Political", "picWorldPolitical", &P::WORLDPOLITICALCOLOUR}, {"Object", "picWorldObject", &P::WORLDOBJECTCOLOUR}});

    QGridLayout* shadow = Frame(grid, 1, 1, "Shadow colours");
    // Column headings sit in row 0, so the entries below start at row 1.
    Label(shadow, 0, 1, "Day mode");
    Label(shadow, 0, 2, "Night mode");
    const struct {
        const char* caption;
        const char* dayName;
        std::int32_t P::*day;
        const char* nightName;
        std::int32_t P::*night;
    } shadows[] = {{"Twilight", "picWorldDTwilight", &P::WORLDDTWILIGHTCOLOUR, "picWorldNTwilight", &P::WORLDNTWILIGHTCOLOUR},
                   {"Dusk", "picWorldDDusk", &P::WORLDDDUSKCOLOUR, "picWorldNDusk", &P::WORLDNDUSKCOLOUR},
                   {"Night", "picWorldDNight", &P::WORLDDNIGHTCOLOUR, "picWorldNNight", &P::WORLDNNIGHTCOLOUR}};
    // Each entry fills one row, rows 1 to 3: caption in column 0, day colour in column 1 and night
    // colour in column 2.
    int row = 1;
    for (const auto& entry : shadows) {
        Label(shadow, row, 0, entry.caption);
        shadow->addWidget(binder.ColourBox(page, entry.dayName, entry.day), row, 1);
        shadow->addWidget(binder.ColourBox(page, entry.nightName, entry.night), row, 2);
        ++row;
    }
    // Placed in the outer grid at row 2, under the shadow frame, with data::ResetWorldColours and
    // the refill callback.
    grid->addWidget(
        StandardColours(binder, page, "Restore standard colours", "cmdRestoreWorldColours", data::ResetWorldColours, refill),
        2, 1);
    grid->setRowStretch(3, 1);
    return page;
}

// The star, star-name and constellation frames go in column 0, and the Milky Way and zodiacal
// light frames in column 1. Each show check spans both columns above its label and value box.
QWidget* SkyBackgroundTab(PreferenceBinder& binder)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);

    QGridLayout* stars = Frame(grid, 0, 0, "Stars");
    stars->addWidget(binder.Check(page, "Show stars", "chkShowStars", &P::SHOWSTARS), 0, 0, 1, 2);
    Label(stars, 1, 0, "Magnitude limit  (0 - 6.5 )");
    // A spinner in tenths with 6.5 as its top; the refusal text gives the range 0 to 6.5.
    stars->addWidget(binder.TenthsSpinner(page, "txtStarMagLimit", &P::STARMAGLIMIT, 6.5,
                                          QStringLiteral("Magnitude limit must be a number from 0 to 6.5")),
                     1, 1);
    stars->addWidget(binder.Check(page, "Show extinction", "chkShowExtinction", &P::SHOWEXTINCTION), 2, 0, 1, 2);

    QGridLayout* names = Frame(grid, 1, 0, "Star names");
    names->addWidget(binder.Check(page, "Show star names", "chkShowStarNames", &P::SHOWSTARNAMES), 0, 0, 1, 2);
    Label(names, 1, 0, "Magnitude limit ( 0 - 2.5 )");
    // The same kind of spinner, with 2.5 as its top.
    names->addWidget(binder.TenthsSpinner(page, "txtStarNameMagLimit", &P::STARNAMEMAGLIMIT, 2.5,
                                          QStringLiteral("Magnitude limit must be a number from 0 to 2.5")),
                     1, 1);

    QGridLayout* constellations = Frame(grid, 2, 0, "Constellations");
    constellations->addWidget(binder.Check(page, "Show names", "chkShowConstellations", &P::SHOWCONSTELLATIONS), 0, 0);

    QGridLayout* milky = Frame(grid, 0, 1, "Milky Way");
    milky->addWidget(binder.Check(page, "Show Milky Way", "chkShowMilky", &P::SHOWMILKY), 0, 0, 1, 2);
    Label(milky, 1, 0, "Intensity ( 1 - 50 )");
    // Whole numbers from 1 to 50; the zodiacal light box below takes the same range.
    milky->addWidget(binder.Spinner(page, "txtMilkyStep", &P::MILKYSTEP, 1, 50,
                                    QStringLiteral("Intensity must be a number from 1 to 50")),
                     1, 1);
    milky->addWidget(binder.Check(page, "Isophote lines only", "chkMilkyLines", &P::MILKYLINES), 2, 0, 1, 2);

    QGridLayout* zodiac = Frame(grid, 1, 1, "Zodiacal light");
    zodiac->addWidget(binder.Check(page, "Show zodiacal light", "chkShowZodiac", &P::SHOWZODIAC), 0, 0, 1, 2);
    Label(zodiac, 1, 0, "Intensity (1 - 50 )");
    zodiac->addWidget(binder.Spinner(page, "txtZodiacStep", &P::ZODIACSTEP, 1, 50,
                                     QStringLiteral("Intensity must be a number from 1 to 50")),
                      1, 1);
    zodiac->addWidget(binder.Check(page, "Isophote lines only", "chkZodiacLines", &P::ZODIACLINES), 2, 0, 1, 2);
    // Row 3 is empty and takes the spare height.
    grid->setRowStretch(3, 1);
    return page;
}

} // namespace dialogs
