/*
 * Tests the lunar phase dates window built from a LunarDatesRequest: the time choice it offers,
 * the window title, the grid's headings and cells, and printing. Each test builds a request
 * covering the year 2000 through Request, constructs frmLunarDates, then reads or clicks its
 * widgets. Printing is redirected with ui::PrinterOverride, and dialogs and messages are observed
 * with ui::ModalRecorder and ui::MessageRecorder. These objects must exist before the click they
 * observe.
 */
#include "dialogs/frm_lunar_dates.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "support/temp_folder.h"
#include "support/pdf_pages.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"
#include "ui/printer.h"

#include <QPrinter>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace {

// Builds a request spanning all of 2000, from the Julian date of January 1 to that of December 31;
// the site name, offset and summer flag are the only parts the tests vary.
LunarDatesRequest Request(const char* site, double hoursFromUt, bool summer)
{
    LunarDatesRequest request;
    request.graphStart = astro::DateToJulian({2000, 1, 1});
    request.graphFinish = astro::DateToJulian({2000, 12, 31});
    request.siteName = QString::fromLatin1(site);
    request.hoursFromUt = hoursFromUt;
    request.summerTime = summer;
    return request;
}

// Returns empty text for a cell that has no item, so callers can compare cells without checking
// for null.
QString Cell(const frmLunarDates& window, int row, int column)
{
    const QTableWidgetItem* item = window.flxDates->item(row, column);
    return item ? item->text() : QString();
}

TEST(FrmLunarDates, ASiteWithoutANameHasOnlyUniversalTime)
{
    // A summer flag and a 10 h offset are both given here, yet the empty site name alone must hide
    // the time choice and force UT.
    frmLunarDates window(Request("", 10, true));
    EXPECT_TRUE(window.fraTimes->isHidden());
    EXPECT_EQ(window.Times(), calendar::PhaseTimes::UT);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lunar phase dates - UT"));
    // The grid: the headings and the first lunation, the new moon of 2000 January 6 at 18.2 h UT.
    ASSERT_EQ(window.flxDates->columnCount(), 6);
    const QStringList headings{"Year", "New moon", "First quarter", "Full Moon", "Last Quarter", "Year"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(window.flxDates->horizontalHeaderItem(column)->text(), headings[column]);
    ASSERT_EQ(window.flxDates->rowCount(), static_cast<int>(window.Rows().size()));
    int row = 0;
    // The row is searched for rather than fixed, so the check does not depend on how many rows
    // come before the January 6 new moon.
    while (row < window.flxDates->rowCount() && !Cell(window, row, 1).startsWith(QStringLiteral("Jan-06")))
        ++row;
    ASSERT_LT(row, window.flxDates->rowCount());
    EXPECT_EQ(Cell(window, row, 0), QStringLiteral(" 2000"));
    EXPECT_EQ(Cell(window, row, 1), QStringLiteral("Jan-06 18.2 h"));
    EXPECT_EQ(Cell(window, row, 5), QStringLiteral(" 2000"));
    // Every cell shows its whole text: the view elides what does not fit between the cell's margins.
    const QFontMetrics metrics(window.flxDates->font());
    // The allowance is twice the style's focus-frame horizontal margin plus one pixel; with a
    // margin of 2, each side loses 3 pixels, so 6 pixels come off the column width.
    const int margins =
        2 * (window.flxDates->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, window.flxDates) + 1);
    // elidedText returns its input unchanged only when it fits the given width, so any difference
    // means the column is too narrow for that cell.
    for (int column = 0; column < 6; ++column) {
        const QString text = Cell(window, row, column);
        EXPECT_EQ(metrics.elidedText(text, Qt::ElideRight, window.flxDates->columnWidth(column) - margins), text)
            << "column " << column;
    }
}

TEST(FrmLunarDates, TimeChoiceStartsFromTheSummerSettingAndRefreshes)
{
    frmLunarDates window(Request("Sydney", 10, true));
    EXPECT_FALSE(window.fraTimes->isHidden());
    EXPECT_TRUE(window.optSummer->isChecked());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lunar phase dates - Sydney - Summer time"));
    // Row 3's new-moon cell under summer time is kept so that, after switching to local time, a
    // changed text shows the grid was rebuilt.
    const QString summer = Cell(window, 3, 1);

    window.optLocal->click();
    EXPECT_EQ(window.Times(), calendar::PhaseTimes::Local);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lunar phase dates - Sydney - Local time"));
    EXPECT_NE(Cell(window, 3, 1), summer);

    // Without summer time in the request, the local-time button is the one checked at the start.
    frmLunarDates local(Request("Sydney", 10, false));
    EXPECT_TRUE(local.optLocal->isChecked());
}

// The printer's set-up is confirmed, then the table goes to the printer (here a PDF file): the
// headings and every row's phases at the same character columns.
TEST(FrmLunarDates, PrintsTheTableInColumnsAfterThePrinterSetUp)
{
    // The check reads the printed PDF back as text, so the test is skipped where the tools for
    // that are missing.
    SKIP_WITHOUT_PDF_TOOLS();
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("phases.pdf"));
    const auto printer = ui::MakePdfPrinter(path);
    // While `paper` lives, the window's printing goes to the PDF printer made above.
    ui::PrinterOverride paper(printer.get());
    frmLunarDates window(Request("Sydney", 10, false));
    {
        // With no handler set, the recorder does not accept the set-up dialog; the first click
        // must show exactly that one dialog and print nothing, as the file check after this block
        // confirms.
        ui::ModalRecorder cancel;
        window.cmdPrint->click();
        ASSERT_EQ(cancel.Dialogs().size(), 1u);
        EXPECT_EQ(cancel.Dialogs()[0].objectName, QStringLiteral("dlgPrinterSetup"));
    }
    EXPECT_FALSE(QFile::exists(path));

    ui::ModalRecorder confirm;
    confirm.SetHandler([](QDialog&) { return int(QDialog::Accepted); });
    window.cmdPrint->click();
    // The PDF's extracted text is split into lines; the heading line is the first one that holds
    // "NEW MOON".
    const QStringList lines = testsupport::PdfText(path).split(QLatin1Char('\n'));
    const auto heading = std::find_if(lines.begin(), lines.end(),
                                      [](const QString& line) { return line.contains(QStringLiteral("NEW MOON")); });
    ASSERT_NE(heading, lines.end());
    EXPECT_TRUE(lines.front().contains(QStringLiteral("Lunar phase dates - Sydney - Local time")));
    const QStringList phases{"NEW MOON", "FIRST QUARTER", "FULL MOON", "LAST QUARTER"};
    std::vector<int> columns;
    for (const QString& phase : phases)
        columns.push_back(heading->indexOf(phase));
    // The four phase headings must appear left to right in phase order on the heading line.
    for (size_t k = 1; k < columns.size(); ++k)
        EXPECT_GT(columns[k], columns[k - 1]) << phases[int(k)].toStdString();
    // Each row's dates ("Jan-06 ...") start under their headings.
    int rows = 0;
    for (auto line = heading + 1; line != lines.end(); ++line) {
        // Only lines holding " h ", the hour suffix after each time, are counted as data rows.
        if (!line->contains(QStringLiteral(" h ")))
            continue;
        ++rows;
        int from = 0;
        for (size_t k = 0; k < columns.size(); ++k) {
            // Each search starts one past the previous match, so the four dates are found in turn;
            // each must start within one character of its heading's column, so a heading at 14
            // accepts 13, 14 or 15.
            const int at = line->indexOf(QRegularExpression(QStringLiteral("[A-Z][a-z]{2}-\\d\\d")), from);
            EXPECT_NEAR(at, columns[k], 1) << line->toStdString();
            from = at + 1;
        }
    }
    // Exactly one printed data line is expected for each entry in Rows().
    EXPECT_EQ(rows, static_cast<int>(window.Rows().size()));
}

TEST(FrmLunarDates, WithoutAPrinterSaysPrinterNotFound)
{
    // A null override stands for having no printer: clicking print must show the message and open
    // no modal dialog at all.
    ui::PrinterOverride none(nullptr);
    frmLunarDates window(Request("Sydney", 10, false));
    ui::MessageRecorder messages;
    ui::ModalRecorder dialogs;
    window.cmdPrint->click();
    EXPECT_EQ(messages.LastText(), QStringLiteral("Printer not found"));
    EXPECT_TRUE(dialogs.Dialogs().empty());
}

} // namespace
