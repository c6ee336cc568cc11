/*
 * Writes the text around the lunar calendar's picture on the frame. That covers column headers
 * above and below, row labels at the left, the years of the first and last rows in view, and the
 * short lines that edge the picture. Every position comes from Cells(), FirstRow, LastRow and the
 * picture's corner. The calendar's size and row window must therefore be set before this runs.
 */
#include "calendar/lunar/lunar_calendar_text.h"

#include "astro/calendar.h"
#include "ui/surface.h"

#include <QLocale>

#include <cmath>

namespace calendar {

namespace {

constexpr int LabelLeft = 4; // pixels from the frame's left edge

// Formats a date as the month abbreviation, a dash and a two-digit zero-padded day, so day 5 ends
// in -05.
QString MonthDay(double julianDay)
{
    const astro::CalendarDate date = astro::JulianToDate(julianDay);
    return QString::fromStdString(astro::MonthAbbreviation(date.month)) + QLatin1Char('-') +
           QStringLiteral("%1").arg(date.day, 2, 10, QLatin1Char('0'));
}

QString YearOf(double julianDay)
{
    return QString::number(astro::JulianToDate(julianDay).year);
}

// Where the calendar lies on the frame, in the frame's pixels.
struct CalendarBox {
    int left;
    int top;
    int rowsBottom; // below the last row in view
    int bottom;     // the picture's bottom edge: the text below the calendar goes under it
    int cell;
};

void WriteCentred(ui::Surface& frame, double centreX, double y, const QString& text)
{
    frame.DrawText(centreX - frame.TextWidth(text) / 2, y, text, Qt::black);
}

void ColumnHeaders(ui::Surface& frame, const LunarCalendar& calendar, const CalendarBox& box)
{
    const LunarCells cells = calendar.Cells();
    const double textHeight = frame.TextHeight();
    const bool month = calendar.layout == LunarLayout::Month;
    // The month layout writes every step-th column with width code 0. The other layouts write
    // every column with the widest code that fits the cell.
    const int code = month ? 0 : HeaderWidthCode(frame, box.cell);
    const int step = month ? DayNumberStep(frame, box.cell) : 1;
    for (int column = 1; column <= cells.columns; column += step) {
        const QString text = QString::fromStdString(astro::WeekdayName(column, code));
        // Column c is centred at floor(cell × (c - 0.5)); for example, cell 40 and column 3 give
        // 100 pixels from the picture's left. Each header is written once above the picture's top
        // and once below its bottom.
        const double x = box.left + std::floor(box.cell * (column - 0.5));
        WriteCentred(frame, x, box.top - textHeight - 1, text);
        WriteCentred(frame, x, box.bottom + 1, text);
    }
}

void RowLabels(ui::Surface& frame, const LunarCalendar& calendar, const CalendarBox& box)
{
    const double textHeight = frame.TextHeight();
    // Labels thin out as the text outgrows the cell. Every row is labelled when the text height is
    // under one cell, every second row when it is under two cells, and otherwise every third row.
    const int every = textHeight < box.cell ? 1 : (textHeight < 2 * box.cell ? 2 : 3);
    const bool month = calendar.layout == LunarLayout::Month;
    // A row shows both its first and last dates only when the cell is at least twice the text
    // height.
    const bool twoLines = 2 * textHeight <= box.cell;
    for (int row = calendar.FirstRow; row <= calendar.LastRow; row += every) {
        const LunarRow& days = calendar.Rows()[static_cast<size_t>(row - 1)];
        const double first = RecordJulian(calendar.graphStart, days.firstRecord);
        const double rowTop = box.top + (row - calendar.FirstRow) * box.cell;
        const double centre = rowTop + box.cell / 2.0;
        if (month) {
            // A month name is centred when it fits the cell and top-aligned otherwise. It is
            // dropped when it would run past the last row in view.
            const double y = textHeight < box.cell ? centre - textHeight / 2 : rowTop;
            if (y + textHeight <= box.rowsBottom)
                frame.DrawText(LabelLeft, y,
                               QLocale::c().monthName(astro::JulianToDate(first).month, QLocale::LongFormat), Qt::black);
        } else if (twoLines) {
            // A quarter of the spare height separates each line from the centre. For example, cell
            // 40 and text 12 give spare 16, so the first line's top is centre - 16 and the
            // second's is centre + 4.
            const double spare = box.cell - 2 * textHeight;
            frame.DrawText(LabelLeft, centre - textHeight - spare / 4, MonthDay(first), Qt::black);
            frame.DrawText(LabelLeft, centre + spare / 4, MonthDay(RecordJulian(calendar.graphStart, days.lastRecord)),
                           Qt::black);
        } else {
            frame.DrawText(LabelLeft, centre - textHeight / 2, MonthDay(first), Qt::black);
        }
    }
}

} // namespace

int HeaderWidthCode(const ui::Surface& frame, int cellPixels)
{
    const struct {
        const char* sample;
        int code;
    } widths[] = {{"Wednesday  ", 8}, {"Wedn'y  ", 6}, {"Wedn  ", 4}, {"Wed  ", 3}, {"We  ", 2}};
    // The samples are tried from widest to narrowest, trailing spaces included, and the first that
    // fits the cell wins.
    for (const auto& width : widths)
        if (cellPixels >= frame.TextWidth(QString::fromLatin1(width.sample)))
            return width.code;
    return 1;
}

int DayNumberStep(const ui::Surface& frame, int cellPixels)
{
    const double width = frame.TextWidth(QStringLiteral("20 "));
    // For example, if "20 " is 30 wide and the cell is 12, one cell (12) and two cells (24) fall
    // short but three (36) hold it, so the step is 3.
    for (int cells = 1; cells <= 4; ++cells)
        if (width <= cells * cellPixels)
            return cells;
    return 5;
}

void LunarCalendarText(ui::Surface& frame, const LunarCalendar& calendar, double frameBottom)
{
    const LunarCells cells = calendar.Cells();
    if (!cells.Drawable() || calendar.LastRow < calendar.FirstRow)
        return;
    const int inView = calendar.LastRow - calendar.FirstRow + 1;
    // rowsBottom ends at the last row in view, while bottom is the picture's full height and can
    // lie below it.
    const CalendarBox box{calendar.pictureLeft, calendar.pictureTop, calendar.pictureTop + inView * cells.cellPixels,
                          calendar.pictureTop + calendar.heightPixels, cells.cellPixels};
    ColumnHeaders(frame, calendar, box);
    RowLabels(frame, calendar, box);

    const std::vector<LunarRow>& rows = calendar.Rows();
    const double textHeight = frame.TextHeight();
    // Both rows are 1-based, hence the minus one. The early return ensures LastRow is at least
    // FirstRow.
    const LunarRow& firstRow = rows[static_cast<size_t>(calendar.FirstRow - 1)];
    const LunarRow& lastRow = rows[static_cast<size_t>(calendar.LastRow - 1)];
    frame.DrawText(LabelLeft, box.top - textHeight - 1, YearOf(RecordJulian(calendar.graphStart, firstRow.firstRecord)),
                   Qt::black);
    frame.DrawText(LabelLeft, box.bottom + 1, YearOf(RecordJulian(calendar.graphStart, lastRow.lastRecord)), Qt::black);

    // The lines run one pixel left of the picture, from the frame's top to the picture's top and
    // from the picture's bottom to frameBottom. Two horizontal lines run from the frame's left
    // edge along the picture's top and bottom, parting the headers from the labels.
    const int edge = box.left - 1;
    frame.Line(edge, 0, edge, box.top, Qt::black);
    frame.Line(edge, box.bottom, edge, frameBottom, Qt::black);
    frame.Line(0, box.top - 1, edge, box.top - 1, Qt::black);
    frame.Line(0, box.bottom, edge, box.bottom, Qt::black);
}

} // namespace calendar
