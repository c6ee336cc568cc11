#include "graph/text/hour_labels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace graph {

namespace {

constexpr double HoursPerDay = 24;

bool IsWhole(double value)
{
    return value == std::floor(value);
}

// The room one label needs along the time axis: its height in landscape; in portrait the width of a
// label and its gap, wider for the fractions of a half-hour zone, and never less than the widest
// label and a blank, so that neighbouring labels cannot run together in a font whose digits are wider
// against its "X" than the factors allow for.
double LabelSize(const FrameCanvas& canvas, const std::vector<HourLabel>& everyHour, double zoneHours)
{
    if (canvas.Landscape())
        return canvas.CharHeight();
    double widest = 0;
    for (const HourLabel& label : everyHour)
        widest = std::max({widest, canvas.TextWidth(label.local), canvas.TextWidth(label.universal)});
    const double factor = IsWhole(zoneHours) ? 2.2 : 3.3;
    return std::max(factor * canvas.CharWidth(), widest + canvas.TextWidth(QStringLiteral(" ")));
}

} // namespace

int TimetableHourMod(double maxSize, double textSize, bool fullDayLine)
{
    constexpr std::array<int, 4> steps{1, 2, 3, 4};
    constexpr std::array<int, 4> fullDayFactors{24, 12, 8, 6};
    constexpr std::array<int, 4> shortLineFactors{20, 10, 7, 5};
    const std::array<int, 4>& factors = fullDayLine ? fullDayFactors : shortLineFactors;
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (factors[k] * textSize <= maxSize)
            return steps[k];
    return 6;
}

QString HourLabelText(double hours)
{
    while (hours < 0)
        hours += HoursPerDay;
    while (hours > HoursPerDay)
        hours -= HoursPerDay;
    // Hundredths are the finest a zone gives (a quarter hour past a half-hour zone); the rest is
    // floating-point dust. Adding zero turns a negative zero into "0".
    return QString::number(std::round(hours * 100) / 100 + 0.0, 'g', 8);
}

std::vector<HourLabel> HourLabels(DayLineSpan line, int step, const astro::Zone& zone, bool summerTime)
{
    std::vector<HourLabel> labels;
    if (step < 1)
        return labels;
    const double localShift = zone.zoneCorrection + (summerTime ? 1 : 0);
    const int first = static_cast<int>(std::ceil(line.FirstHour));
    const int last = static_cast<int>(std::floor(line.LastHour));
    for (int hour = first; hour <= last; ++hour)
        if (hour % step == 0)
            labels.push_back({hour, HourLabelText(hour + localShift), HourLabelText(hour - zone.zoneHours)});
    return labels;
}

std::vector<PlacedText> HourLabelTexts(const FrameCanvas& canvas, const astro::Zone& zone, bool summerTime)
{
    const GraphGeometry& g = canvas.Geometry();
    const bool fullDay = g.LastHour - g.FirstHour == HoursPerDay;
    const std::vector<HourLabel> everyHour = HourLabels(g.Line(), 1, zone, summerTime);
    const int step = TimetableHourMod(canvas.TimeExtent(), LabelSize(canvas, everyHour, zone.zoneHours), fullDay);
    const double chW = canvas.CharWidth();
    const double chH = canvas.CharHeight();

    std::vector<PlacedText> texts;
    for (const HourLabel& label : HourLabels(g.Line(), step, zone, summerTime)) {
        const double at = canvas.TimeOffset(label.hour);
        if (canvas.Landscape()) {
            texts.push_back(canvas.Centred(label.local, canvas.Left() - 1.5 * chW, at));
            texts.push_back(canvas.Centred(label.universal, canvas.Right() + 1.6 * chW, at));
        } else {
            texts.push_back(canvas.TopCentred(label.local, at, canvas.Above(canvas.Top(), 1.1 * chH)));
            texts.push_back(canvas.TopCentred(label.universal, at, canvas.Below(canvas.Bottom(), 0.1 * chH)));
        }
    }
    return texts;
}

} // namespace graph
