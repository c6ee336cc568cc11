// The main window's "&Print", "Page &Layout" and "Printer &Setup" on a PDF printer or on none.
#include "main_window_fixture.h"

#include "data/settings_file.h"
#include "dialogs/frm_print_scale.h"
#include "support/pdf_pages.h"
#include "ui/printer.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>

namespace {

using namespace apptest;

TEST_F(MainWindowTest, WithoutAPrinterPrintAndPageLayoutSayPrinterNotFound)
{
    Start();
    // A null printer is put in place, so both menu items meet the case of having no printer.
    ui::PrinterOverride none(nullptr);
    for (const char* item : {"mnuPrint", "mnuPageLayout"}) {
        SCOPED_TRACE(item);
        // The dialog count is taken per item so each item is shown to open no dialog of its own.
        const size_t dialogs = modals.Dialogs().size();
        Child<QAction>(item)->trigger();
        EXPECT_EQ(messages.LastText(), QStringLiteral("Printer not found"));
        EXPECT_EQ(modals.Dialogs().size(), dialogs);
    }
    // Printing is not left set after the refused items.
    EXPECT_FALSE(State().Printing);
}

TEST_F(MainWindowTest, PrintPutsTheGraphOnThePrinter)
{
    // Skips when the PDF reading tools are absent, since the page count and text are read back
    // from the written file.
    SKIP_WITHOUT_PDF_TOOLS();
    Start();
    ASSERT_TRUE(State().EphemerisCurrent);
    const QString path = folder.file(QStringLiteral("graph.pdf"));
    // The printer writes to a PDF in the test folder; one page carrying the site name London shows
    // the graph reached it.
    const auto printer = ui::MakePdfPrinter(path);
    ui::PrinterOverride paper(printer.get());
    Child<QAction>("mnuPrint")->trigger();
    EXPECT_EQ(testsupport::PdfPageCount(path), 1);
    EXPECT_TRUE(testsupport::PdfText(path).contains(QStringLiteral("London")));
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_FALSE(State().Printing);
}

// The dialog opens on the page of the printer; what it applied stays for the next print, and the
// PRINTER settings of "&OK" reach the running program.
TEST_F(MainWindowTest, PageLayoutHandsItsSettingsToTheProgram)
{
    Start();
    const auto printer = ui::MakePdfPrinter(folder.file(QStringLiteral("unused.pdf")));
    ui::PrinterOverride paper(printer.get());
    // Only the page layout dialog is worked: its pixel factor is set to 1 and OK pressed, which
    // must carry 1 into the working preferences; any other dialog is rejected.
    modals.SetHandler([](QDialog& dialog) {
        auto* layout = dynamic_cast<frmPrintScale*>(&dialog);
        if (!layout)
            return int(QDialog::Rejected);
        EXPECT_TRUE(dialog.windowTitle().startsWith(QStringLiteral("Page layout")));
        layout->updPixFactor->setValue(1);
        layout->cmdOK->click();
        return int(QDialog::Accepted);
    });
    Child<QAction>("mnuPageLayout")->trigger();
    ASSERT_FALSE(modals.Dialogs().empty());
    EXPECT_EQ(modals.Dialogs().back().objectName, QStringLiteral("frmPrintScale"));
    EXPECT_EQ(window->Preferences().WorkingPreferences.PRINTPIXFACTOR, 1);
}

// "&Save" then "&Cancel": the file keeps what was saved, the running program what it had before.
TEST_F(MainWindowTest, SaveThenCancelLeavesTheFileSavedAndTheProgramAsBefore)
{
    Start();
    const auto printer = ui::MakePdfPrinter(folder.file(QStringLiteral("unused.pdf")));
    ui::PrinterOverride paper(printer.get());
    // The working value is read first so the check below shows that Cancel kept the value from
    // before the dialog.
    const int before = window->Preferences().WorkingPreferences.PRINTPIXFACTOR;
    modals.SetHandler([](QDialog& dialog) {
        auto* layout = dynamic_cast<frmPrintScale*>(&dialog);
        if (!layout)
            return int(QDialog::Rejected);
        layout->updPixFactor->setValue(1);
        // Save writes the file before Cancel, so the saved file and the running program end up
        // with different values.
        layout->cmdSave->click();
        layout->cmdCancel->click();
        return int(QDialog::Rejected);
    });
    Child<QAction>("mnuPageLayout")->trigger();
    EXPECT_EQ(window->Preferences().WorkingPreferences.PRINTPIXFACTOR, before);
    data::Preferences saved;
    data::LastImportList imports;
    // The settings are read back from the folder into fresh values; imports is filled by the call
    // but not checked.
    data::ReadPreferences(folder.path(), saved, imports);
    EXPECT_EQ(saved.PRINTPIXFACTOR, 1);
}

// The samples window opens modally from "&Samples" and drawing waits while it is open.
TEST_F(MainWindowTest, SamplesOpenFromTheHelpMenu)
{
    Start();
    bool drawingSuppressed = false;
    // The handler runs while the samples window is open, so it records DialogOpen at that moment;
    // after the trigger it must be false again.
    modals.SetHandler([&](QDialog& dialog) {
        drawingSuppressed = State().DialogOpen;
        EXPECT_EQ(dialog.windowTitle(),
                  QStringLiteral("Noctigram sample Timetable,    Moon Only, Sky colours on, Vertical day lines"));
        return int(QDialog::Rejected);
    });
    Child<QAction>("mnuSamples")->trigger();
    ASSERT_FALSE(modals.Dialogs().empty());
    EXPECT_EQ(modals.Dialogs().back().objectName, QStringLiteral("frmSample"));
    EXPECT_TRUE(drawingSuppressed);
    EXPECT_FALSE(State().DialogOpen);
}

TEST_F(MainWindowTest, PrinterSetupOpensThePrintDialog)
{
    Start();
    const auto printer = ui::MakePdfPrinter(folder.file(QStringLiteral("unused.pdf")));
    ui::PrinterOverride paper(printer.get());
    Child<QAction>("mnuPrinterSetup")->trigger();
    ASSERT_FALSE(modals.Dialogs().empty());
    // The last recorded modal, not the first, is the one the menu item opened.
    EXPECT_EQ(modals.Dialogs().back().objectName, QStringLiteral("dlgPrinterSetup"));
}

} // namespace
