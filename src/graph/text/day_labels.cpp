/*
 * Builds the day axis labels as placed texts. DayLabelTexts takes the day grid lines from
 * DayGridLines and wraps the canvas, site and zone in a DayAxisLabels helper. It then hands them
 * to LandscapeLabels or PortraitLabels, which add a date and a day number per grid line and the
 * years of the first and last visible lines; landscape also adds the ten-thousands base.
 * LineCalendarDate and LineDayNumber turn a line's Julian date into a date or whole day by
 * shifting it by hours over 24.
 */
#include "graph/text/day_labels.h"

#include "graph/text/grid_placement.h"

#include <cmath>

namespace graph {

namespace {

constexpr double HoursPerDay = 24;

// Landscape labels stand under (dates) and over (day numbers) the lines; when the widest label is
// wider than this many lines, consecutive labels take turns on two rows. The printer's font is a
// little narrower against its pixels.
int ColumnsPerLabel(bool condensed, bool printing)
{
    // Condensed on screen allows 5 lines per label. With LinePixels 2 and factor 1 that is 10
    // pixels, so a wider "Ag99" makes the labels alternate.
    if (condensed)
        return printing ? 4 : 5;
    return printing ? 7 : 8;
}

QString YearText(const astro::CalendarDate& date)
{
    return QString::number(date.year);
}

// The helper holds references only. It is built and used inside one DayLabelTexts call and must
// not outlive the canvas, site or zone.
struct DayAxisLabels {
    const FrameCanvas& canvas;
    const GraphSite& site;
    const astro::Zone& zone;

    astro::CalendarDate DateOf(double lineDate) const
    {
        return LineCalendarDate(lineDate, canvas.Geometry().Line(), site, zone);
    }
    long DayNumberOf(double lineDate) const { return LineDayNumber(lineDate, canvas.Geometry().Line(), zone); }
    double FirstDate() const { return canvas.Geometry().SectionStart; }
    // This is the date of the last visible line: SectionStart 2460000.5 with 30 visible days gives
    // 2460029.5.
    double LastDate() const { return canvas.Geometry().SectionStart + canvas.Geometry().VisibleDays - 1; }
};

void PortraitLabels(const DayAxisLabels& axis, const std::vector<GridDay>& grid, std::vector<PlacedText>& texts)
{
    const FrameCanvas& canvas = axis.canvas;
    const double chW = canvas.CharWidth();
    const double chH = canvas.CharHeight();
    for (const GridDay& day : grid) {
        // The date and the day number of a line share one top, a third of a character height above
        // the line's offset.
        const double top = canvas.Above(canvas.LineOffset(day.line), chH / 3);
        // The date starts 6.5 character widths left of the frame. The day number starts half a
        // character right of it.
        texts.push_back(canvas.TopLeft(LineDateText(axis.DateOf(day.date), false), canvas.Left() - 6.5 * chW, top));
        const QString dayNumber = QString::number(axis.DayNumberOf(day.date));
        texts.push_back(canvas.TopLeft(dayNumber, canvas.Right() + 0.5 * chW, top));
    }
    // Both years stand in one column six character widths left of the frame: the first above the
    // top, the last below the bottom.
    const double yearLeft = canvas.Left() - 6 * chW;
    const QString firstYear = YearText(axis.DateOf(axis.FirstDate()));
    const QString lastYear = YearText(axis.DateOf(axis.LastDate()));
    texts.push_back(canvas.TopLeft(firstYear, yearLeft, canvas.Above(canvas.Top(), 1.1 * chH)));
    texts.push_back(canvas.TopLeft(lastYear, yearLeft, canvas.Below(canvas.Bottom(), 0.1 * chH)));
}

void LandscapeLabels(const DayAxisLabels& axis, const std::vector<GridDay>& grid, bool printing,
                     std::vector<PlacedText>& texts)
{
    const FrameCanvas& canvas = axis.canvas;
    const GraphGeometry& g = canvas.Geometry();
    const double chW = canvas.CharWidth();
    const double chH = canvas.CharHeight();
    // The line spacing is scaled by the canvas factor. This is the spacing the label width is
    // compared against.
    const int linePixels = g.LinePixels * canvas.Factor();
    // Condensed wording is chosen from the unscaled LinePixels, so screen and print pick the same
    // wording.
    const bool condensed = g.LinePixels <= 2;
    const QString widest = condensed ? QStringLiteral("Ag99") : QStringLiteral("AUG 99");
    // Full wording on screen allows 8 lines. At LinePixels 4 and factor 1 that is 32 pixels, so an
    // "AUG 99" 40 pixels wide makes labels alternate.
    const bool alternate = canvas.TextWidth(widest) > ColumnsPerLabel(condensed, printing) * linePixels;

    for (std::size_t k = 0; k < grid.size(); ++k) {
        // Odd-indexed labels move one row further out when alternating: index 0 on row 0, index 1
        // on row 1, index 2 on row 0.
        const double row = alternate && k % 2 == 1 ? 1 : 0;
        // Centred on the line's middle, where its edge tick is, so that the label reads against it.
        const double x = LineMiddle(grid[k].line, linePixels);
        // Only the last four digits are shown: day 2460123 is written "0123".
        const QString dayNumber = QString::number(axis.DayNumberOf(grid[k].date)).right(4);
        texts.push_back(canvas.TopCentred(LineDateText(axis.DateOf(grid[k].date), condensed), x,
                                          canvas.Below(canvas.Bottom(), (0.1 + row) * chH)));
        texts.push_back(canvas.TopCentred(dayNumber, x, canvas.Above(canvas.Top(), (1.1 + row) * chH)));
    }
    // The years and the base stand a row further out than the first labels, which a label on one of
    // the first or last lines would otherwise run into.
    const QString firstYear = YearText(axis.DateOf(axis.FirstDate()));
    const double yearTop = canvas.Below(canvas.Bottom(), 1.1 * chH);
    texts.push_back(canvas.TopLeft(firstYear, canvas.Left() - canvas.TextWidth(firstYear), yearTop));
    texts.push_back(canvas.TopLeft(YearText(axis.DateOf(axis.LastDate())), canvas.Right(), yearTop));
    if (!condensed) {
        // The base is the day number of the first line rounded down to ten thousands: 2460123.5
        // gives "+2460000". Condensed labels omit it.
        const long base = static_cast<long>(std::floor(axis.FirstDate() / 10000)) * 10000;
        texts.push_back(canvas.TopLeft(QStringLiteral("+") + QString::number(base), canvas.Left() - 4 * chW,
                                       canvas.Above(canvas.Top(), 2.1 * chH)));
    }
}

} // namespace

astro::CalendarDate LineCalendarDate(double lineDate, DayLineSpan line, const GraphSite& site, const astro::Zone& zone)
{
    // The line date is shifted by (hoursFromUt + FirstHour - zoneHours) / 24 days. With 0, 12 and
    // 0 that is half a day later.
    return astro::JulianToDate(lineDate + (site.hoursFromUt + line.FirstHour - zone.zoneHours) / HoursPerDay);
}

long LineDayNumber(double lineDate, DayLineSpan line, const astro::Zone& zone)
{
    // For lineDate 2460000.5, LastHour 30 and zoneHours 0: 2460000.5 + 1.25 = 2460001.75, floored
    // to 2460001.
    return static_cast<long>(std::floor(lineDate + (line.LastHour - zone.zoneHours) / HoursPerDay));
}

QString LineDateText(const astro::CalendarDate& date, bool condensed)
{
    const QString month = QString::fromStdString(astro::MonthAbbreviation(date.month));
    // The day is zero-padded to two digits: 9 becomes "09".
    const QString day = QStringLiteral("%1").arg(date.day, 2, 10, QLatin1Char('0'));
    // Condensed wording keeps the first two letters of the month's abbreviation and drops the
    // blank.
    return condensed ? month.left(2) + day : month + QLatin1Char(' ') + day;
}

std::vector<PlacedText> DayLabelTexts(const FrameCanvas& canvas, const GraphSite& site, const astro::Zone& zone,
                                      bool dayMode, bool printing)
{
    std::vector<PlacedText> texts;
    // With no visible day, nothing is labelled, not even the years.
    if (canvas.Geometry().VisibleDays < 1)
        return texts;
    const DayAxisLabels axis{canvas, site, zone};
    const std::vector<GridDay> grid = DayGridLines(canvas.Geometry(), dayMode, zone.zoneHours);
    if (canvas.Landscape())
        LandscapeLabels(axis, grid, printing, texts);
    else
        PortraitLabels(axis, grid, texts);
    return texts;
}

} // namespace graph
