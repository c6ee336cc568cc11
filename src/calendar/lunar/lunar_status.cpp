/*
 * Turns a pointer position on the lunar calendar into the status texts of the day under it and
 * writes them on the status picture. LunarCellAt maps pixels to a cell. LunarStatusFor checks that
 * cell against the rows and builds the fields from the record's Julian day and the daily table.
 * WideLunarStatus chooses long or short forms from the frame width, and ShowLunarStatus draws the
 * fields. The same wide flag should reach both LunarStatusFor and ShowLunarStatus, so that the
 * texts match the samples that place them.
 */
#include "calendar/lunar/lunar_status.h"

#include "astro/calendar.h"
#include "astro/moon_illumination.h"
#include "astro/moon_phases.h"
#include "calendar/lunar/phase_name.h"
#include "ui/surface.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace calendar {

namespace {

// The frame must be at least this many widths of "X" for the long forms to be chosen.
constexpr int WideStatusXs = 61;

// Where the date, illumination, age and phase start: the widths of these samples.
constexpr std::array<const char*, 4> WideSamples = {
    "WednesdayXX", "WednesdayXXXX1999-Dec-31XXX", "WednesdayXXXX1999-Dec-31XXX100 % sunlitXXX",
    "WednesdayXXXX1999-Dec-31XXX100 % sunlitXXXAgeX00.0XdaysXX"};
// Each field after the weekday starts where its sample ends in the status font, so positions stay
// fixed whatever the real text's width; the narrow samples follow the short weekday and the forms
// without "sunlit" or "days".
constexpr std::array<const char*, 4> NarrowSamples = {"WedX", "WedX1999-Dec-31X", "WedX1999-Dec-31X100 % X",
                                                      "WedX1999-Dec-31X100 % XAgeX00.0X"};

// A cell exists when its row is from 1 to RowCount and its column from 1 to that row's Days().
bool CellExists(const LunarCalendar& calendar, LunarCellPlace cell)
{
    if (cell.row < 1 || cell.row > calendar.RowCount() || cell.column < 1)
        return false;
    // Rows are 1-based, and the check above keeps row - 1 within Rows().
    return cell.column <= calendar.Rows()[static_cast<size_t>(cell.row - 1)].Days();
}

} // namespace

LunarCellPlace LunarCellAt(const LunarCalendar& calendar, double x, double y)
{
    const int s = calendar.Cells().cellPixels;
    // Cells under a pixel, or points left of or above the picture, give the default place {0, 0},
    // which CellExists rejects.
    if (s < 1 || x < 0 || y < 0)
        return {};
    // With 20-pixel cells, x = 45 and y = 30 give row FirstRow + 1 and column 3.
    return {calendar.FirstRow + static_cast<int>(y / s), static_cast<int>(x / s) + 1};
}

LunarStatusFields LunarStatusFor(const LunarCalendar& calendar, std::span<const astro::DailyEphemeris> table,
                                 double localDayOffset, LunarCellPlace cell, bool wide)
{
    if (!CellExists(calendar, cell))
        return {};
    // The row's first record plus column - 1: column 3 of a row starting at record 40 is record
    // 42.
    const int record = calendar.Rows()[static_cast<size_t>(cell.row - 1)].firstRecord + cell.column - 1;
    const double julianDay = RecordJulian(calendar.graphStart, record);
    const astro::CalendarDate date = astro::JulianToDate(julianDay);
    const astro::MoonIlluminationResult moon = astro::MoonIllumination(table, record, -localDayOffset);
    // Rounds half up to a whole percent: 0.995 gives 100 and 0.004 gives 0.
    const int percent = static_cast<int>(std::floor(100 * moon.illuminatedFraction + 0.5));
    const QString age = QString::number(astro::MoonAge(julianDay, localDayOffset), 'f', 1);

    LunarStatusFields fields;
    // QLocale::c() gives English day names whatever the system locale; dayName takes Qt's 1
    // (Monday) to 7 (Sunday).
    fields.weekday = QLocale::c().dayName(astro::WeekdayNumber(julianDay),
                                          wide ? QLocale::LongFormat : QLocale::ShortFormat);
    fields.date = QStringLiteral("%1-%2-%3")
                      .arg(date.year, 4, 10, QLatin1Char('0'))
                      .arg(QString::fromStdString(astro::MonthAbbreviation(date.month)))
                      .arg(date.day, 2, 10, QLatin1Char('0'));
    fields.illumination = QString::number(percent) + (wide ? QStringLiteral(" %  sunlit") : QStringLiteral(" %  "));
    fields.age = QStringLiteral("Age  ") + age + (wide ? QStringLiteral(" days") : QString());
    fields.phase = PhaseName(moon.illuminatedFraction, moon.brightLimbAngle);
    return fields;
}

bool WideLunarStatus(const ui::Surface& status, double frameWidthPixels)
{
    // With an "X" 8 pixels wide the long forms need a frame of at least 488 pixels.
    return frameWidthPixels >= WideStatusXs * status.TextWidth(QStringLiteral("X"));
}

void ShowLunarStatus(ui::Surface& status, const LunarStatusFields& fields, bool wide)
{
    // Set before TextWidth is measured, so that the measured widths and the DrawText positions use
    // the same unit.
    status.SetPixelScale();
    status.Cls();
    const auto& samples = wide ? WideSamples : NarrowSamples;
    const std::array<const QString*, 4> rest = {&fields.date, &fields.illumination, &fields.age, &fields.phase};
    status.DrawText(0, 0, fields.weekday, Qt::black);
    for (size_t i = 0; i < rest.size(); ++i)
        status.DrawText(status.TextWidth(QString::fromLatin1(samples[i])), 0, *rest[i], Qt::black);
}

} // namespace calendar
