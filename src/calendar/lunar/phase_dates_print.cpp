/*
 * Prints the phase dates table line by line on a paged surface. PrintPhaseDates sets the pixel
 * scale and a 10-point fixed-width font, then hands each line to a LinePrinter. The printer puts
 * each text at its character column and moves down one text height. It asks newPage for another
 * sheet when the next line would pass the bottom margin. The state guard gives back the surface's
 * settings on return.
 */
#include "calendar/lunar/phase_dates_print.h"

#include "ui/surface.h"
#include "ui/surface_state_guard.h"

#include <array>

namespace calendar {

namespace {

constexpr double PrintFontPoints = 10;
// Character columns (1-based) of the first year, the four phases and the second year.
constexpr int YearColumn = 4;
// Columns 17 characters apart leave room for a 13-character cell such as "Jan-06 18.2 h".
constexpr std::array<int, 4> PhaseColumns = {11, 28, 45, 62};
constexpr int SecondYearColumn = 79;

struct PrintedText {
    int column;
    QString text;
};

class LinePrinter {
public:
    // The margin is DpiY pixels, one inch; the character width and line height are measured here,
    // so the font must be set before construction.
    LinePrinter(ui::Surface& page, const std::function<bool()>& newPage)
        : page_(page), newPage_(newPage), margin_(page.DpiY()), charWidth_(page.TextWidth(QStringLiteral("X"))),
          lineHeight_(page.TextHeight())
    {
        y_ = margin_;
    }

    bool Print(const std::vector<PrintedText>& texts)
    {
        // When the next line would cross the bottom margin, a missing newPage or a false result
        // stops the printing.
        if (y_ + lineHeight_ > page_.PixelHeight() - margin_) {
            if (!newPage_ || !newPage_())
                return false;
            y_ = margin_;
        }
        for (const PrintedText& t : texts)
            page_.DrawText(page_.DpiX() + (t.column - 1) * charWidth_, y_, t.text, Qt::black);
        y_ += lineHeight_;
        return true;
    }

private:
    ui::Surface& page_;
    // Holds the caller's function by reference; it outlives the printer inside PrintPhaseDates.
    const std::function<bool()>& newPage_;
    double margin_;
    double charWidth_;
    double lineHeight_;
    double y_ = 0;
};

} // namespace

void PrintPhaseDates(ui::Surface& page, const std::function<bool()>& newPage, const QString& caption,
                     const std::vector<PhaseDatesRow>& rows)
{
    ui::SurfaceStateGuard keep(page);
    page.SetPixelScale();
    page.SetFontName(QStringLiteral("Courier New"));
    page.SetFontSize(PrintFontPoints);
    LinePrinter printer(page, newPage);
    printer.Print({{YearColumn, caption}});
    // An empty line draws nothing but still advances by one line height.
    printer.Print({});
    printer.Print({{YearColumn, QStringLiteral("Year")},
                   {PhaseColumns[0], QStringLiteral("NEW MOON")},
                   {PhaseColumns[1], QStringLiteral("FIRST QUARTER")},
                   {PhaseColumns[2], QStringLiteral("FULL MOON")},
                   {PhaseColumns[3], QStringLiteral("LAST QUARTER")},
                   {SecondYearColumn, QStringLiteral("Year")}});
    printer.Print({});
    for (const PhaseDatesRow& row : rows) {
        std::vector<PrintedText> line{{YearColumn, row.firstYear}, {SecondYearColumn, row.secondYear}};
        for (size_t i = 0; i < PhaseColumns.size(); ++i)
            line.push_back({PhaseColumns[i], row.phases[i].Text()});
        // Stops at the first line for which no new sheet was given.
        if (!printer.Print(line))
            return;
    }
}

} // namespace calendar
