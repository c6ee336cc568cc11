/*
 * Builds the rows and the caption of the lunar phase dates table. PhaseDatesRows walks whole
 * lunations from the one containing 35 days before the graph's start. It takes each phase's
 * dynamical-time instant, converts it to universal time and shifts it by PhaseOffset's result.
 * CellOf then formats the shifted instant as a date and an hour. PhaseOffset and PhaseDatesCaption
 * take the same PhaseTimes choice, so the caption names the time the cells show.
 */
#include "calendar/lunar/phase_dates.h"

#include "astro/calendar.h"
#include "astro/delta_t.h"
#include "astro/moon_phases.h"

#include <cmath>

namespace calendar {

namespace {

constexpr double BeforeStartDays = 35;
constexpr double LeastSpanDays = 406;
constexpr double SpanMarginDays = 70;

QString YearText(const astro::CalendarDate& date)
{
    return QStringLiteral("%1").arg(date.year, 4, 10, QLatin1Char('0'));
}

PhaseCell CellOf(double shiftedInstant)
{
    const astro::CalendarDate date = astro::JulianToDate(shiftedInstant);
    // Julian days begin at noon, so floor(t + 0.5) - 0.5 is the 0h before t: t = 2451550.26 gives
    // midnight 2451549.5, and 0.76 days is 18.24 h, shown as 18.2.
    const double midnight = std::floor(shiftedInstant + 0.5) - 0.5;
    const double hours = std::floor(10 * (shiftedInstant - midnight) * 24 + 0.5) / 10;
    PhaseCell cell;
    cell.date = QString::fromStdString(astro::MonthAbbreviation(date.month)) + QLatin1Char('-') +
                QStringLiteral("%1").arg(date.day, 2, 10, QLatin1Char('0'));
    // Zero-padded to four characters, so 6.5 hours reads "06.5 h".
    cell.time = QStringLiteral("%1 h").arg(hours, 4, 'f', 1, QLatin1Char('0'));
    return cell;
}

double ShiftedPhase(int lunation, int phase, double phaseOffset)
{
    // Phase indices 0 to 3 are cast in the table's order: new moon, first quarter, full moon, last
    // quarter.
    const double tt = astro::PhaseJulian(lunation, static_cast<astro::LunarPhase>(phase));
    return astro::DynamicalToUniversal(tt) + phaseOffset;
}

} // namespace

double PhaseOffset(PhaseTimes times, double hoursFromUt)
{
    switch (times) {
    case PhaseTimes::Local:
        return hoursFromUt / 24;
    case PhaseTimes::Summer:
        return (hoursFromUt + 1) / 24;
    default:
        return 0;
    }
}

QString PhaseDatesCaption(PhaseTimes times, const QString& siteName)
{
    const QString caption = QStringLiteral("Lunar phase dates - ");
    if (times == PhaseTimes::UT)
        return caption + QStringLiteral("UT");
    return caption + siteName.trimmed() +
           (times == PhaseTimes::Summer ? QStringLiteral(" - Summer time") : QStringLiteral(" - Local time"));
}

std::vector<PhaseDatesRow> PhaseDatesRows(double graphStart, double graphFinish, double phaseOffset)
{
    const double from = graphStart - BeforeStartDays;
    // A 500-day range gives a span of 570 days; any range of 406 days or less uses 406.
    const double span = graphFinish - graphStart > LeastSpanDays
                            ? std::nearbyint(graphFinish - graphStart + SpanMarginDays)
                            : LeastSpanDays;
    const int first = astro::LunationOf(from);
    // Lunations up to the one after the span's last, and one more, whose new moon the walk reaches
    // before it stops. Counted by lunation, the rows do not depend on the time chosen.
    const int last = astro::LunationOf(from + span) + 2;
    std::vector<PhaseDatesRow> rows;
    // max keeps the reserve from taking a negative count.
    rows.reserve(static_cast<size_t>(std::max(0, last - first + 1)));
    for (int lunation = first; lunation <= last; ++lunation) {
        PhaseDatesRow row;
        for (int phase = 0; phase < 4; ++phase)
            row.phases[static_cast<size_t>(phase)] = CellOf(ShiftedPhase(lunation, phase, phaseOffset));
        // The years come from the shifted new moon and last quarter, so a lunation that crosses a
        // new year shows two different years.
        row.firstYear = YearText(astro::JulianToDate(ShiftedPhase(lunation, 0, phaseOffset)));
        row.secondYear = YearText(astro::JulianToDate(ShiftedPhase(lunation, 3, phaseOffset)));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace calendar
