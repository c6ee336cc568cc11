/*
 * Draws the example single-night object list on a 24 by 22 unit canvas, with hours -9 to 9 across
 * the plot from x 5 to x 17. Layers are painted in order and later fills cover earlier ones: the
 * sky bands, the Moon's light and the Sun's lines, then each object's band with haze at its ends,
 * the marked-day strip, the hour ticks and labels, the frame and titles, the callouts, and finally
 * the Sun's event names staggered under the plot. All times are fixed example values, not
 * computed.
 */
#include "samples/sample_list.h"

#include "samples/sample_canvas.h"
#include "ui/surface.h"
#include "ui/windows_colour.h"

#include <optional>

namespace samples {

namespace {

constexpr double WidthUnits = 24;
constexpr double HeightUnits = 22;
constexpr double PlotLeft = 5;
constexpr double PlotRight = 17;
constexpr double PlotTop = 17;
constexpr double RowUnits = 1.6;
constexpr double BandUnits = 0.7;
constexpr double FirstHour = -9;
constexpr double LastHour = 9;
constexpr double CalloutX = 17.8;

using ui::ColourFromWindowsRgb;

// Maps hours from local midnight to x: hour -9 gives 5, hour 9 gives 17, and midnight gives 5 + 9
// × 12 / 18 = 11.
double HourX(double hours)
{
    return PlotLeft + (hours - FirstHour) * (PlotRight - PlotLeft) / (LastHour - FirstHour);
}

// Row 0's top is at 16.6, and each row is 1.6 lower, so row 6's top is at 7.0.
double RowTop(int row)
{
    return PlotTop - 0.4 - row * RowUnits;
}

// An object of the example: up from `rise` to `set` (hours from midnight; none: never up), in haze
// for `haze` hours after rising and before setting.
struct ListObject {
    const char* name;
    std::optional<double> rise;
    std::optional<double> set;
    double haze;
};

// A rise at FirstHour or a set at LastHour means the object is already up, or still up, at that
// edge of the plot. An object with no rise or no set shows only its name. A haze of 0 draws no
// haze.
const ListObject Objects[] = {
    {"Venus", 4.5, LastHour, 0.8},   {"Polaris", FirstHour, LastHour, 0}, {"Sirius", -3.5, 4.0, 0.8},
    {"Canopus", std::nullopt, std::nullopt, 0}, {"Planet X", std::nullopt, std::nullopt, 0},
    {"Mercury", FirstHour, -6.0, 0.8}, {"Vesta", -1.5, 6.5, 1.0},
};

struct SunEvent {
    const char* name;
    double hours;
};

const SunEvent SunEvents[] = {{"Sunset", -7.0}, {"Dusk", -6.3},  {"End of twilight", -5.4},
                              {"Beginning of twilight", 5.4}, {"Dawn", 6.3}, {"Sunrise", 7.0}};

// The hour the Moon sets. Its light is shown from the end of twilight until this hour.
constexpr double MoonSets = 2.5;

} // namespace

void DrawListSample(ui::Surface& surface, const SampleState& state, const data::Preferences& preferences)
{
    SampleCanvas canvas(surface, WidthUnits, HeightUnits, 0.45);
    if (!canvas.Usable())
        return;
    // The plot's lower edge lies below the last band: RowTop(6) = 7.0, minus the 0.7 band and 0.4
    // of margin, gives 5.9.
    const double plotBottom = RowTop(std::size(Objects) - 1) - BandUnits - 0.4;
    const double h = canvas.TextHeight();
    const QColor moon = ColourFromWindowsRgb(preferences.MOONCOLOUR);
    // The night behind the rows: sky colours (the Moon's while it is up), or the Moon's colour alone.
    if (state.skyColours) {
        // The fills go from widest to narrowest, so each one leaves only the previous colour's
        // ends showing. Their hours match the SunEvents entries.
        canvas.Fill(PlotLeft, PlotTop, PlotRight, plotBottom, ColourFromWindowsRgb(preferences.DAYCOLOUR));
        canvas.Fill(HourX(-7.0), PlotTop, HourX(7.0), plotBottom, ColourFromWindowsRgb(preferences.DUSKCOLOUR));
        canvas.Fill(HourX(-6.3), PlotTop, HourX(6.3), plotBottom, ColourFromWindowsRgb(preferences.TWILIGHTCOLOUR));
        canvas.Fill(HourX(-5.4), PlotTop, HourX(5.4), plotBottom, ColourFromWindowsRgb(preferences.NIGHTCOLOUR));
    }
    // The Moon's light is drawn with sky colours on or off, over the night colour when it is
    // there.
    canvas.Fill(HourX(-5.4), PlotTop, HourX(MoonSets), plotBottom, moon);
    for (const SunEvent& event : SunEvents)
        canvas.Line(HourX(event.hours), PlotTop, HourX(event.hours), plotBottom, Qt::black);

    const QColor object = ColourFromWindowsRgb(preferences.OBJECTCOLOUR);
    const QColor haze = ColourFromWindowsRgb(preferences.OBJECTHAZECOLOUR);
    canvas.Text(0.2, PlotTop + 0.2 + 2 * h, QStringLiteral("Object name"));
    canvas.Text(0.2, PlotTop + 0.2 + h, QStringLiteral("Evening date"));
    canvas.Text(0.2, plotBottom - 0.2, QStringLiteral("Morning date"));
    for (int row = 0; row < int(std::size(Objects)); ++row) {
        const ListObject& o = Objects[row];
        const double top = RowTop(row);
        canvas.Text(0.2, top, QLatin1String(o.name));
        // Canopus and Planet X have neither time, so their rows stay blank.
        if (!o.rise || !o.set)
            continue;
        canvas.Fill(HourX(*o.rise), top, HourX(*o.set), top - BandUnits, object);
        // Haze is drawn only at an end that lies inside the plot. Venus sets at LastHour, so it
        // gets only rising haze; Mercury rises at FirstHour, so it gets only setting haze.
        if (o.haze > 0) {
            if (*o.rise > FirstHour)
                canvas.Fill(HourX(*o.rise), top, HourX(*o.rise + o.haze), top - BandUnits, haze);
            if (*o.set < LastHour)
                canvas.Fill(HourX(*o.set - o.haze), top, HourX(*o.set), top - BandUnits, haze);
        }
    }
    // Marked days: the evening date of a weekend, marked at the rows' left end.
    canvas.Fill(PlotLeft - 0.35, PlotTop, PlotLeft - 0.1, plotBottom, Qt::gray);

    for (int hour = int(FirstHour); hour <= int(LastHour); ++hour) {
        const double x = HourX(hour);
        canvas.Line(x, PlotTop, x, PlotTop + 0.3, Qt::black);
        canvas.Line(x, plotBottom, x, plotBottom - 0.3, Qt::black);
        // Top labels give local hours modulo 24, and bottom labels one hour later. Hour -9 is
        // labelled 15 above and 16 below.
        canvas.Centred(x, PlotTop + 0.3 + h, QString::number((hour + 24) % 24));
        canvas.Centred(x, plotBottom - 0.3, QString::number((hour + 25) % 24));
    }
    canvas.Surface().Box(PlotLeft, PlotTop, PlotRight, plotBottom, Qt::black);
    canvas.Centred((PlotLeft + PlotRight) / 2, PlotTop + 0.5 + 3 * h, QStringLiteral("L O C A L   T I M E"));
    canvas.Centred((PlotLeft + PlotRight) / 2, plotBottom - 0.5 - 2 * h, QStringLiteral("U N I V E R S A L   T I M E"));

    // The vertical middle of a row's band, where callouts aim.
    const auto rowMiddle = [](int row) { return RowTop(row) - BandUnits / 2; };
    const std::vector<Callout> callouts{
        {{QStringLiteral("never sets")}, {HourX(8), rowMiddle(1)}},
        {{QStringLiteral("never rises")}, {HourX(8), rowMiddle(3)}},
        {{QStringLiteral("no elements available")}, {HourX(8), rowMiddle(4)}},
        {{QStringLiteral("Venus rises")}, {HourX(4.5), rowMiddle(0)}},
        {{QStringLiteral("Venus rises out of haze")}, {HourX(5.3), rowMiddle(0)}},
        {{QStringLiteral("Vesta rises out of haze")}, {HourX(-0.5), rowMiddle(6)}},
        {{QStringLiteral("Vesta sinks into haze")}, {HourX(5.5), rowMiddle(6)}},
        {{QStringLiteral("Vesta sets")}, {HourX(6.5), rowMiddle(6)}},
        {{QStringLiteral("Moon sets")}, {HourX(MoonSets), PlotTop - 0.2}},
        {{QStringLiteral("Marked days")}, {PlotLeft - 0.2, plotBottom + 0.5}},
    };
    // Callouts start at the plot's top and move to a new column before going below plotBottom - 5,
    // which is 0.9 units.
    canvas.Callouts(CalloutX, PlotTop, plotBottom - 5, WidthUnits, callouts);
    // The Sun's events under the plot, staggered so that their names do not run into each other.
    double y = plotBottom - 0.6 - 3 * h;
    for (const SunEvent& event : SunEvents) {
        // A gray leader runs from the plot's bottom edge down to the middle of its name's text
        // line.
        canvas.Line(HourX(event.hours), plotBottom, HourX(event.hours), y - h / 2, Qt::gray);
        canvas.Centred(HourX(event.hours), y, QLatin1String(event.name));
        y -= h;
    }
}

} // namespace samples
