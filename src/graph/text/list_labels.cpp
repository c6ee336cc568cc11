/*
 * Builds the list graph's row names and its two date labels as placed texts, drawing nothing
 * itself; the caller writes the returned vector. ListLabelTexts walks the visible rows from the
 * section's first row, takes each entry's name through calendar::EntryName, trims it and, on
 * paper, shortens it with FittedName. It then finds the evening and morning dates with
 * LineCalendarDate and writes both in the short or long form chosen by one width test.
 */
#include "graph/text/list_labels.h"

#include "graph/rounding.h"
#include "graph/text/day_labels.h"

namespace graph {

namespace {

// FittedName's floor: a name is never chopped below this many characters, so a long name may still
// run past rightEdge.
constexpr int ShortestPrintedName = 9;

// The name as it fits before `rightEdge` on paper; the whole name on the screen.
QString FittedName(const FrameCanvas& canvas, QString name, double left, double rightEdge, bool printing)
{
    if (!printing)
        return name;
    // Removes one character at a time and measures again after each cut; a name of nine characters
    // or fewer is never cut.
    while (name.size() > ShortestPrintedName && left + canvas.TextWidth(name) > rightEdge)
        name.chop(1);
    return name;
}

} // namespace

// The day is zero-padded to two digits and the month comes from MonthAbbreviation, so day 7 is
// written "07".
QString ListDateText(const astro::CalendarDate& date, bool cramped)
{
    const QString month = QString::fromStdString(astro::MonthAbbreviation(date.month));
    const QString day = QStringLiteral("%1").arg(date.day, 2, 10, QLatin1Char('0'));
    const QString monthDay = month + QLatin1Char('-') + day;
    return cramped ? monthDay : QString::number(date.year) + QLatin1Char('-') + monthDay;
}

std::vector<PlacedText> ListLabelTexts(const FrameCanvas& canvas, const GraphState& state, const astro::Zone& zone)
{
    std::vector<PlacedText> texts;
    const GraphGeometry& g = canvas.Geometry();
    // With no visible rows the vector comes back empty, without names or dates.
    if (g.VisibleDays < 1)
        return texts;
    const double chW = canvas.CharWidth();
    const double chH = canvas.CharHeight();
    const double rowPixels = g.LinePixels * canvas.Factor();
    const double nameLeft = canvas.Right() + 0.5 * chW;
    const double rightEdge = g.Text.FrameRightPixel * canvas.Factor();
    const int firstRow = RoundInt(g.SectionStart);
    for (int line = 0; line < g.VisibleDays; ++line) {
        const QString name = calendar::EntryName(state.List, state.List.EntryOfRow(firstRow + line)).trimmed();
        // A row whose entry name is blank after trimming gets no label.
        if (name.isEmpty())
            continue;
        // Above lifts the text by half a character height from the row's middle, so the name is
        // centred on the row.
        const double top = canvas.Above(canvas.LineOffset(line) + rowPixels / 2, chH / 2);
        texts.push_back(canvas.TopLeft(FittedName(canvas, name, nameLeft, rightEdge, state.Printing), nameLeft, top));
    }

    const DayLineSpan span = g.Line();
    const astro::CalendarDate evening = LineCalendarDate(state.GraphStart, {span.FirstHour + 2, span.LastHour},
                                                         state.Site, zone);
    const astro::CalendarDate morning = LineCalendarDate(state.GraphStart, {span.LastHour - 2, span.LastHour},
                                                         state.Site, zone);
    // Cramped when the two full dates would take more than half the line between them.
    const bool cramped = 4 * canvas.TextWidth(ListDateText(evening, false)) > canvas.TimeExtent();
    // Only the evening's full date is measured, but the result applies to both labels, so they
    // always share one form.
    const QString first = ListDateText(evening, cramped);
    const QString last = ListDateText(morning, cramped);
    const double dateTop = canvas.Above(canvas.Top(), 2.3 * chH);
    texts.push_back(canvas.TopLeft(first, canvas.Left(), dateTop));
    // The morning's date is right-aligned: its left edge is the graph's right end less its own
    // width.
    texts.push_back(canvas.TopLeft(last, canvas.Right() - canvas.TextWidth(last), dateTop));
    return texts;
}

} // namespace graph
