#include "dialogs/frm_lunar_dates.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "support/temp_folder.h"
#include "ui/modal_window.h"

namespace {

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

QString Cell(const frmLunarDates& window, int row, int column)
{
    const QTableWidgetItem* item = window.flxDates->item(row, column);
    return item ? item->text() : QString();
}

TEST(FrmLunarDates, ASiteWithoutANameHasOnlyUniversalTime)
{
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
    while (row < window.flxDates->rowCount() && !Cell(window, row, 1).startsWith(QStringLiteral("Jan-06")))
        ++row;
    ASSERT_LT(row, window.flxDates->rowCount());
    EXPECT_EQ(Cell(window, row, 0), QStringLiteral(" 2000"));
    EXPECT_EQ(Cell(window, row, 1), QStringLiteral("Jan-06 18.2 h"));
    EXPECT_EQ(Cell(window, row, 5), QStringLiteral(" 2000"));
}

TEST(FrmLunarDates, TimeChoiceStartsFromTheSummerSettingAndRefreshes)
{
    frmLunarDates window(Request("Sydney", 10, true));
    EXPECT_FALSE(window.fraTimes->isHidden());
    EXPECT_TRUE(window.optSummer->isChecked());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lunar phase dates - Sydney - Summer time"));
    const QString summer = Cell(window, 3, 1);

    window.optLocal->click();
    EXPECT_EQ(window.Times(), calendar::PhaseTimes::Local);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lunar phase dates - Sydney - Local time"));
    EXPECT_NE(Cell(window, 3, 1), summer);

    frmLunarDates local(Request("Sydney", 10, false));
    EXPECT_TRUE(local.optLocal->isChecked());
}

TEST(FrmLunarDates, PrintWritesThePdfChosenAndNothingWhenCancelled)
{
    testsupport::TempFolder folder;
    frmLunarDates window(Request("Sydney", 10, false));
    {
        ui::ModalRecorder cancel;
        window.cmdPrint->click();
        ASSERT_EQ(cancel.Dialogs().size(), 1u);
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    const QString path = folder.file(QStringLiteral("phases.pdf"));
    ui::ModalRecorder choose;
    choose.SetHandler([&](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(path);
        return int(QDialog::Accepted);
    });
    window.cmdPrint->click();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

} // namespace
