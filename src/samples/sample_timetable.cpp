/*
 * Draws the example timetable: 30 nights as vertical day lines on a 76 by 26 unit canvas, with
 * hours -9 to 9 running up each line and midnight at y 13. The Sun, the Moon, the object and the
 * planets are placed by simple formulas of the night number rather than from data. TimetableSample
 * holds the canvas, the state, the preferences and the colours taken from them. Its Draw paints
 * the layers in a fixed order, so later ones cover earlier ones: background, each night's band or
 * line with its Sun ticks and planets, then weekend marks, Sun curves, axis text, legend and
 * callouts.
 */
#include "samples/sample_timetable.h"

#include "graph/overlays/draw_symbol.h"
#include "samples/sample_canvas.h"
#include "ui/surface.h"
#include "ui/windows_colour.h"

#include <cmath>
#include <optional>

namespace samples {

namespace {

constexpr double WidthUnits = 76;
constexpr double HeightUnits = 26;
constexpr int Nights = 30;
constexpr double PlotLeft = 13;
constexpr double LineUnits = 0.8;   // from one day line to the next
constexpr double BandUnits = 0.6;   // a band's width
constexpr double MidnightY = 13;    // hours run up the lines from -9 to 9
constexpr double FirstHour = -9;
constexpr double LastHour = 9;
// 13 + 30 × 0.8 = 37 units.
constexpr double PlotRight = PlotLeft + Nights * LineUnits;
constexpr double CalloutX = 43;
constexpr double CalloutColumnUnits = 16.5;
constexpr int FullMoonNight = 1;    // the nights of the example's full and new moons
constexpr int NewMoonNight = 16;
// 24 / 29.5 is about 0.81 hours, nearly 49 minutes.
constexpr double MoonDelayHours = 24 / 29.5; // the Moon rises this much later each night

using ui::ColourFromWindowsRgb;

// Centres the 0.6-unit band in its 0.8-unit slot. Night 0's band runs from 13.1 to 13.7.
double LineX(int night)
{
    return PlotLeft + night * LineUnits + (LineUnits - BandUnits) / 2;
}

// Clamping stops times past either end at the plot's edge. Hour -9 maps to 4 and hour 9 to 22.
double HourY(double hours)
{
    return MidnightY + std::clamp(hours, FirstHour, LastHour);
}

// The Sun's events of night n, hours from local midnight: a January evening growing later.
struct SunNight {
    double sunset, dusk, darkBegins, darkEnds, dawn, sunrise;
};

// Night 0 gives sunset -7.7, dusk -7.0 and darkness from -5.9; darkness ends 6.2, dawn 7.3,
// sunrise 8.0. By night 29, sunset is -6.685 and sunrise 7.13.
SunNight SunOf(int night)
{
    const double sunset = -7.7 + 0.035 * night;
    const double sunrise = 8.0 - 0.03 * night;
    return {sunset, sunset + 0.7, sunset + 1.8, sunrise - 1.8, sunrise - 0.7, sunrise};
}

// The Moon above the horizon during night n: rising 48 minutes later each night, up for 12 hours.
struct Span {
    double from, to;
};

// Returns every span of Moon-up time that overlaps the plotted hours, clipped to -9 to 9. The
// three candidate risings a day apart catch a span left over from the previous or the next day.
std::vector<Span> MoonUp(int night)
{
    // Full moon rises at sunset; the rising is kept within 12 hours either side of midnight.
    const double delay = std::fmod(-7.5 + MoonDelayHours * (night - FullMoonNight) + 12, 24.0);
    // fmod keeps the sign of its first argument, so a negative remainder is moved up by 24 before
    // the 12 is taken off.
    const double rise = (delay < 0 ? delay + 24 : delay) - 12;
    std::vector<Span> up;
    for (double start : {rise - 24, rise, rise + 24})
        if (start < LastHour && start + 12 > FirstHour)
            up.push_back({std::max(start, FirstHour), std::min(start + 12, LastHour)});
    return up;
}

// Spans are half-open: the start hour is inside and the end hour is not.
bool Inside(double hours, const std::vector<Span>& spans)
{
    for (const Span& s : spans)
        if (hours >= s.from && hours < s.to)
            return true;
    return false;
}

// The Moon's light, 0 at new moon and 1 at full.
double Illumination(int night)
{
    // A cosine with a 29.5-night period: 1 on night 1, near 0 around night 16.
    return 0.5 + 0.5 * std::cos((night - FullMoonNight) * 2 * M_PI / 29.5);
}

// The object of the OBJECT sample: up from `rise` to `set`, in haze for its first and last hour.
Span ObjectUp(int night)
{
    // Night 0 is up from -4.5 to 6.0; each night shifts both times 0.07 hours earlier.
    return {-4.5 - 0.07 * night, 6.0 - 0.07 * night};
}

struct Colours {
    QColor day, dusk, twilight, night, moon, object, haze, background;
};

Colours ColoursOf(const data::Preferences& p)
{
    // Initialisers follow the order of the Colours fields, so the two lists must be kept in step.
    return {ColourFromWindowsRgb(p.DAYCOLOUR),  ColourFromWindowsRgb(p.DUSKCOLOUR),
            ColourFromWindowsRgb(p.TWILIGHTCOLOUR), ColourFromWindowsRgb(p.NIGHTCOLOUR),
            ColourFromWindowsRgb(p.MOONCOLOUR), ColourFromWindowsRgb(p.OBJECTCOLOUR),
            ColourFromWindowsRgb(p.OBJECTHAZECOLOUR), ColourFromWindowsRgb(p.BACKCOLOUR)};
}

class TimetableSample {
public:
    TimetableSample(SampleCanvas& canvas, const SampleState& state, const data::Preferences& preferences)
        : canvas_(canvas), state_(state), preferences_(preferences), colours_(ColoursOf(preferences))
    {
    }

    void Draw()
    {
        // With sky colours on the whole plot starts in day colour, and the night bands cover it.
        // With sky colours off it starts in the background colour.
        canvas_.Fill(PlotLeft, HourY(FirstHour), PlotRight, HourY(LastHour),
                     state_.skyColours ? colours_.day : colours_.background);
        for (int night = 0; night < Nights; ++night) {
            if (state_.skyColours)
                SkyBand(night);
            else
                LineDisplay(night);
            SunTicks(night);
            if (state_.kind == SampleKind::AllPlanets)
                Planets(night);
        }
        WeekendMarks();
        SunCurves();
        AxisText();
        Legend();
        canvas_.Callouts(CalloutX, HeightUnits - 0.5, 5.5, CalloutColumnUnits, Callouts());
    }

private:
    void Piece(int night, double from, double to, const QColor& colour, double width = BandUnits)
    {
        // Empty or reversed spans draw nothing, which lets callers pass clipped times without
        // checking them.
        if (to <= from)
            return;
        // A piece narrower than the band is centred on it. For width 0.2 the offset is (0.6 - 0.2)
        // / 2 = 0.2.
        const double x = LineX(night) + (BandUnits - width) / 2;
        canvas_.Fill(x, HourY(from), x + width, HourY(to), colour);
    }

    // The sky colours of the night, the Moon's where it is up in the dark, the object's line.
    void SkyBand(int night)
    {
        const SunNight sun = SunOf(night);
        const std::vector<Span> moon = MoonUp(night);
        const struct {
            double from, to;
            QColor colour;
        } pieces[] = {{sun.sunset, sun.dusk, colours_.dusk},         {sun.dusk, sun.darkBegins, colours_.twilight},
                      {sun.darkBegins, sun.darkEnds, colours_.night}, {sun.darkEnds, sun.dawn, colours_.twilight},
                      {sun.dawn, sun.sunrise, colours_.dusk}};
        // The band is filled in 0.1-hour steps so that the Moon can start and stop partway through
        // a piece. Each step's colour is decided at its midpoint.
        constexpr double Step = 0.1;
        for (const auto& piece : pieces)
            for (double t = piece.from; t < piece.to; t += Step) {
                // The test compares colours, so any piece whose colour equals the dusk colour
                // stays unlit, as the two dusk pieces are meant to.
                const bool moonlit = piece.colour != colours_.dusk && Inside(t + Step / 2, moon);
                Piece(night, t, std::min(t + Step, piece.to), moonlit ? colours_.moon : piece.colour);
            }
        // The object's line is drawn after the band so it lies on top.
        if (state_.kind == SampleKind::Object)
            ObjectLine(night);
    }

    void ObjectLine(int night)
    {
        const Span up = ObjectUp(night);
        // The line is a third of the band's width, so sky colours show on both sides of it.
        const double width = BandUnits / 3;
        if (state_.mask) {
            // The example mask's levels: 10, 20, 30 and 40 degrees, climbing to the object's transit.
            const double transit = (up.from + up.to) / 2;
            const double half = (up.to - up.from) / 2;
            for (int level = 0; level < 5; ++level) {
                // Each level is 0.2 of the half-span shorter on each side, and level 0 covers the
                // whole time up. On night 0 the transit is at 0.75 and the half-span is 5.25, so
                // level 1 covers -3.45 to 4.95.
                const double reach = half * (1 - level * 0.2);
                Piece(night, transit - reach, transit + reach, ColourFromWindowsRgb(SamplePalette[level]), width);
            }
            return;
        }
        // Without a mask: haze colour for the first and last hour, object colour in between.
        Piece(night, up.from, up.from + 1, colours_.haze, width);
        Piece(night, up.from + 1, up.to - 1, colours_.object, width);
        Piece(night, up.to - 1, up.to, colours_.haze, width);
    }

    // Sky colours off: a line whose width says how dark it is: thickest with the Moon down (thinner
    // the fuller the Moon), thinnest in twilight, broken in haze, blank by day or with the object down.
    void LineDisplay(int night)
    {
        const SunNight sun = SunOf(night);
        const std::vector<Span> moon = MoonUp(night);
        const std::optional<Span> object =
            state_.kind == SampleKind::Object ? std::optional<Span>(ObjectUp(night)) : std::nullopt;
        // Moon down: full width at new moon, down to half width (0.3) at full.
        const double dark = BandUnits * (1 - 0.5 * Illumination(night));
        constexpr double Step = 0.1;
        for (double t = sun.sunset; t < sun.sunrise; t += Step) {
            const double middle = t + Step / 2;
            if (object && (middle < object->from || middle > object->to))
                continue;
            const bool deepTwilight = middle < sun.darkBegins || middle > sun.darkEnds;
            // Moon up gives 0.18 units. Deep twilight, from sunset to darkness and from darkness's
            // end to sunrise, overrides both with 0.072.
            double width = Inside(middle, moon) ? BandUnits * 0.3 : dark;
            if (deepTwilight)
                width = BandUnits * 0.12;
            const bool haze = object && (middle < object->from + 1 || middle > object->to - 1);
            if (haze && std::fmod(std::floor(t / Step), 2) == 1)
                continue;
            // The Moon's colour is used only in samples without an object line; the object's line
            // is always black.
            const QColor colour = !object && Inside(middle, moon) ? colours_.moon : Qt::black;
            Piece(night, t, t + Step, colour, width);
        }
    }

    void SunTicks(int night)
    {
        const SunNight sun = SunOf(night);
        // Ticks mark sunset, sunrise and the two ends of darkness; dusk and dawn get no tick.
        for (double t : {sun.sunset, sun.sunrise, sun.darkBegins, sun.darkEnds})
            canvas_.Line(LineX(night), HourY(t), LineX(night) + BandUnits, HourY(t), Qt::black);
    }

    // Mars rising and Jupiter rising in the night, Venus and Saturn setting in the evening: a
    // horizontal tick (or a symbol) at the event, and a vertical tick after rising or before setting.
    void Planets(int night)
    {
        const struct {
            // A pointer to the Preferences member holding the planet's colour, read through
            // preferences_ below.
            std::int32_t data::Preferences::*colour;
            double hours;
            bool rising;
            int symbol;
        } planets[] = {{&data::Preferences::MARSCOLOUR, 1.5 - 0.1 * night, true, 3},
                       {&data::Preferences::VENUSCOLOUR, -5.8 + 0.03 * night, false, 6},
                       {&data::Preferences::JUPITERCOLOUR, 6.5 - 0.07 * night, true, 9},
                       {&data::Preferences::SATURNCOLOUR, -2.0 - 0.07 * night, false, 2}};
        for (const auto& planet : planets) {
            // Black only when symbols are on with symbol colours off; plain ticks always use the
            // planet's colour.
            const QColor colour = state_.symbols && !state_.symbolColours ? QColor(Qt::black)
                                                                            : ColourFromWindowsRgb(preferences_.*planet.colour);
            const double x = LineX(night) + BandUnits / 2;
            const double y = HourY(planet.hours);
            // Later hours lie higher, so a rising's tick points up into the time after it and a
            // setting's points down into the time before it.
            const double tick = planet.rising ? 0.7 : -0.7;
            canvas_.Line(x, y, x, y + tick, colour);
            if (state_.symbols) {
                // Half the band's width in pixels, at least 2. At 15 pixels per unit this is 0.3 ×
                // 15 = 4.5, truncated to 4.
                const int size = std::max(2, static_cast<int>(BandUnits / 2 / canvas_.Pixel()));
                graph::DrawSymbol(canvas_.Surface(), planet.symbol, colour, size, graph::PointsUp, 1, x, y);
            } else {
                // Without symbols the event is a 2-pixel horizontal tick reaching 0.1 units past
                // each side of the band.
                canvas_.Line(LineX(night) - 0.1, y, LineX(night) + BandUnits + 0.1, y, colour, 2);
            }
        }
    }

    // Marked days: the weekends, a short mark above and below their lines.
    void WeekendMarks()
    {
        // Nights 4 and 5, then every seventh night after them: 4, 5, 11, 12, 18, 19, 25, 26. Each
        // gets a gray mark between 0.1 and 0.4 units outside the plot's top and bottom edges.
        for (int night = 4; night < Nights; night += 7)
            for (int n : {night, night + 1})
                if (n < Nights) {
                    canvas_.Fill(LineX(n), HourY(LastHour) + 0.1, LineX(n) + BandUnits, HourY(LastHour) + 0.4, Qt::gray);
                    canvas_.Fill(LineX(n), HourY(FirstHour) - 0.4, LineX(n) + BandUnits, HourY(FirstHour) - 0.1, Qt::gray);
                }
    }

    void SunCurves()
    {
        // Member pointers let one loop draw one curve for each of the six Sun events, through the
        // centres of all 30 lines.
        double SunNight::*events[] = {&SunNight::sunset, &SunNight::dusk, &SunNight::darkBegins,
                                      &SunNight::darkEnds, &SunNight::dawn, &SunNight::sunrise};
        for (double SunNight::*event : events) {
            std::vector<QPointF> curve;
            for (int night = 0; night < Nights; ++night)
                curve.emplace_back(LineX(night) + BandUnits / 2, HourY(SunOf(night).*event));
            canvas_.Curve(curve, Qt::black);
        }
    }

    void AxisText()
    {
        const double top = HourY(LastHour);
        const double bottom = HourY(FirstHour);
        const double h = canvas_.TextHeight();
        for (int hour = int(FirstHour); hour <= int(LastHour); ++hour) {
            const double y = HourY(hour);
            canvas_.Line(PlotLeft - 0.4, y, PlotLeft, y, Qt::black);
            canvas_.Line(PlotRight, y, PlotRight + 0.4, y, Qt::black);
            // Labels are raised half a text height so they sit level with their tick. Local hours
            // are on the left; the right side reads one hour later, so hour -9 shows 15 on the
            // left and 16 on the right.
            canvas_.RightAligned(PlotLeft - 0.5, y + h / 2, QString::number((hour + 24) % 24));
            canvas_.Text(PlotRight + 0.5, y + h / 2, QString::number((hour + 25) % 24));
        }
        canvas_.Vertical(PlotLeft - 3.2, top - 0.5, QStringLiteral("L O C A L   T I M E"));
        canvas_.Vertical(PlotRight + 3.0, top - 0.5, QStringLiteral("U N I V E R S A L   T I M E"));
        // The date and day-number texts are fixed strings placed at the first and last lines'
        // centres.
        const double first = LineX(0) + BandUnits / 2;
        const double last = LineX(Nights - 1) + BandUnits / 2;
        canvas_.Centred(first, bottom - 0.5, QStringLiteral("Jan 06"));
        canvas_.Centred(last, bottom - 0.5, QStringLiteral("Feb 05"));
        canvas_.RightAligned(first - 1.8, bottom - 0.5, QStringLiteral("1996"));
        canvas_.Centred((PlotLeft + PlotRight) / 2, bottom - 0.6 - h, QStringLiteral("Local Calendar date for evening"));
        canvas_.Centred(LineX(NewMoonNight) + BandUnits / 2, top + 0.5 + h, QStringLiteral("New moon"));
        canvas_.Centred(LineX(FullMoonNight) + BandUnits / 2, top + 0.5 + h, QStringLiteral("Full moon"));
        canvas_.Centred(first, top + 0.5 + 2 * h, QStringLiteral("0090"));
        canvas_.Centred(last, top + 0.5 + 2 * h, QStringLiteral("0120"));
        canvas_.RightAligned(first - 1.8, top + 0.5 + 2 * h, QStringLiteral("2450000+"));
        canvas_.Centred((PlotLeft + PlotRight) / 2, top + 0.6 + 3 * h, QStringLiteral("Julian day number for morning"));
    }

    // The legend's swatches and texts, under the callouts.
    void Legend()
    {
        const double h = canvas_.TextHeight();
        const QString last = state_.kind == SampleKind::AllPlanets
                                 ? (state_.symbols ? QStringLiteral(" Planet symbols ") : QStringLiteral(" Planet colours "))
                                 : QStringLiteral(" Mask colours ");
        const std::pair<QString, QColor> rows[] = {
            {QStringLiteral(" Sun altitude at end of twilight "), colours_.twilight},
            {QStringLiteral(" Sun altitude at Dusk "), colours_.dusk},
            {QStringLiteral("Variable haze level or Mask name"), colours_.haze},
            {last, ColourFromWindowsRgb(SamplePalette[0])},
        };
        // Four rows run down from y 4.6, each with a 1.2-unit swatch level with its text line.
        double y = 4.6;
        for (const auto& [text, colour] : rows) {
            canvas_.Fill(CalloutX, y - h * 0.8, CalloutX + 1.2, y - h * 0.2, colour);
            canvas_.Text(CalloutX + 1.5, y, text);
            y -= h;
        }
        // After the loop y lies one row below the last text, so these six palette swatches fall
        // level with the last row's swatch, to the right of its text.
        if (state_.kind != SampleKind::AllPlanets) {
            for (int level = 0; level < 6; ++level)
                canvas_.Fill(CalloutX + 1.5 + canvas_.TextWidth(last) + level * 0.8, y + h * 0.2,
                             CalloutX + 2.1 + canvas_.TextWidth(last) + level * 0.8, y + h * 0.8,
                             ColourFromWindowsRgb(SamplePalette[level]));
        }
    }

    // The centre of a night's line at a given hour, where callouts aim.
    QPointF On(int night, double hours) const { return {LineX(night) + BandUnits / 2, HourY(hours)}; }

    std::vector<Callout> Callouts() const
    {
        const SunNight late = SunOf(Nights - 1);
        // Callouts are laid out in list order: the last night's morning events first, then the
        // kind's own callouts, then its evening events last. The List kind adds nothing in
        // between.
        std::vector<Callout> callouts{
            {{QStringLiteral("Sunrise")}, On(Nights - 1, late.sunrise)},
            {{QStringLiteral("Dawn")}, On(Nights - 1, late.dawn)},
            {{QStringLiteral("Darkness"), QStringLiteral("ends")}, On(Nights - 1, late.darkEnds)},
        };
        const auto add = [&](std::initializer_list<Callout> more) { callouts.insert(callouts.end(), more); };
        switch (state_.kind) {
        case SampleKind::Object:
            add({{{QStringLiteral("Marked days")}, On(4, LastHour)},
                 {{QStringLiteral("Object sinks"), QStringLiteral("into haze")}, On(6, ObjectUp(6).to - 0.5)},
                 {{QStringLiteral("Object sets")}, On(20, ObjectUp(20).to)},
                 {{QStringLiteral("Object sets, no Moon")}, On(14, ObjectUp(14).to)},
                 {{QStringLiteral("Moon sets")}, On(24, MoonUp(24).front().to)},
                 {{QStringLiteral("Moon rises")}, On(26, MoonUp(26).back().from)},
                 {{QStringLiteral("Object rises, gibbous Moon")}, On(3, ObjectUp(3).from)},
                 {{QStringLiteral("Object rises, no Moon")}, On(12, ObjectUp(12).from)},
                 {{QStringLiteral("Object up with"), QStringLiteral("full Moon")}, On(28, 0)},
                 {{QStringLiteral("Object rises"), QStringLiteral("out of haze")}, On(9, ObjectUp(9).from + 1)},
                 {{QStringLiteral("Object rise")}, On(17, ObjectUp(17).from)},
                 {{QStringLiteral("Object up in"), QStringLiteral("Deep twilight")}, On(22, SunOf(22).dusk + 0.5)}});
            // With a mask, its level callouts follow the object's callouts.
            if (state_.mask)
                add({{{QStringLiteral("Object sinks"), QStringLiteral("below 10 deg")}, On(10, ObjectUp(10).to - 0.9)},
                     {{QStringLiteral("in moonlight")}, On(2, 3)},
                     {{QStringLiteral("above 10 deg")}, On(11, 3.5)},
                     {{QStringLiteral("above 20 deg")}, On(11, 2.6)},
                     {{QStringLiteral("above 30 deg")}, On(11, 1.8)},
                     {{QStringLiteral("above 40 deg")}, On(11, 0.8)},
                     {{QStringLiteral("no Moon")}, On(15, 0)}});
            break;
        case SampleKind::Moon:
            add({{{QStringLiteral("Marked days")}, On(4, LastHour)},
                 {{QStringLiteral("Moon sets")}, On(24, MoonUp(24).front().to)},
                 {{QStringLiteral("Moon rises")}, On(26, MoonUp(26).back().from)},
                 {{QStringLiteral("Moon down")}, On(14, 0)},
                 {{QStringLiteral("Moon up")}, On(27, 2)},
                 {{QStringLiteral("Crescent Moon")}, On(18, -4)},
                 {{QStringLiteral("Gibbous Moon")}, On(4, 2)},
                 {{QStringLiteral("Full Moon")}, On(FullMoonNight, 0)},
                 {{QStringLiteral("Deep twilight")}, On(8, SunOf(8).dusk + 0.5)}});
            break;
        case SampleKind::AllPlanets:
            add({{{QStringLiteral("Mars rises")}, On(5, 1.0)},
                 {{QStringLiteral("After rising")}, On(8, 1.0)},
                 {{QStringLiteral("Venus rises")}, On(12, -5.4)},
                 {{QStringLiteral("Jupiter sets")}, On(20, 5.1)},
                 {{QStringLiteral("Saturn sets")}, On(16, -3.1)},
                 {{QStringLiteral("Before setting")}, On(18, -3.5)},
                 {{QStringLiteral("Moon up")}, On(27, 2)},
                 {{QStringLiteral("Moon"), QStringLiteral("up")}, On(2, 4)},
                 {{QStringLiteral("down")}, On(14, 0)}});
            break;
        case SampleKind::List:
            break;
        }
        add({{{QStringLiteral("Sunset")}, On(Nights - 1, late.sunset)},
             {{QStringLiteral("Dusk")}, On(Nights - 1, late.dusk)},
             {{QStringLiteral("Darkness"), QStringLiteral("begins")}, On(Nights - 1, late.darkBegins)}});
        return callouts;
    }

    SampleCanvas& canvas_;
    // state_ and preferences_ are references, so the caller's objects must outlive the
    // TimetableSample.
    const SampleState& state_;
    const data::Preferences& preferences_;
    Colours colours_;
};

} // namespace

void DrawTimetableSample(ui::Surface& surface, const SampleState& state, const data::Preferences& preferences)
{
    // Text is 0.6 units high. A surface too small for one pixel per unit is left cleared and
    // nothing is drawn.
    SampleCanvas canvas(surface, WidthUnits, HeightUnits, 0.6);
    if (!canvas.Usable())
        return;
    // The temporary draws and is destroyed within this statement, so its references to the canvas,
    // the state and the preferences stay valid throughout.
    TimetableSample(canvas, state, preferences).Draw();
}

} // namespace samples
