#include "ui/printer.h"

#include "ui/modal_window.h"

#include <QFileDialog>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr int PdfDotsPerInch = 600;

// Top of the override stack; null while no override exists.
PrinterOverride* activeOverride = nullptr;

void MakePdfOutput(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(PdfDotsPerInch);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// The system's printer for the whole run; a PDF file where none is installed.
QPrinter& SystemPrinter()
{
    // Made on the first call and never deleted, so the pointer stays valid for every caller until
    // the process ends.
    static QPrinter* printer = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            MakePdfOutput(*made, QString());
        return made;
    }();
    return *printer;
}

} // namespace

QPrinter* CurrentPrinter()
{
    if (activeOverride)
        return activeOverride->Printer();
    return &SystemPrinter();
}

std::optional<PrinterPage> ReadPrinterPage(const QPrinter* printer)
{
    if (!printer || !printer->isValid())
        return std::nullopt;
    const int width = printer->width();
    const int height = printer->height();
    const double dpiX = printer->logicalDpiX();
    const double dpiY = printer->logicalDpiY();
    // A zero size or density would give an empty page or a division by zero, so it counts as an
    // error.
    if (width <= 0 || height <= 0 || dpiX <= 0 || dpiY <= 0)
        return std::nullopt;
    PrinterPage page;
    // At 600 dots per inch a pixel is 1440 / 600 = 2.4 twips, so a page 4960 pixels wide is 11904
    // twips.
    page.twipsPerPixelX = TwipsPerInch / dpiX;
    page.twipsPerPixelY = TwipsPerInch / dpiY;
    page.widthTwips = width * page.twipsPerPixelX;
    page.heightTwips = height * page.twipsPerPixelY;
    page.landscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
    return page;
}

bool PrintsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

std::unique_ptr<QPrinter> MakePdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    MakePdfOutput(*printer, path);
    return printer;
}

bool ChoosePrintFile(QWidget* parent)
{
    if (activeOverride)
        return true;
    QPrinter& printer = SystemPrinter();
    if (!PrintsToFile(printer))
        return true;
    QFileDialog chooser(parent, QStringLiteral("Print to PDF"));
    chooser.setObjectName(QStringLiteral("dlgPrintFile"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    chooser.setDefaultSuffix(QStringLiteral("pdf"));
    if (ExecModal(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return false;
    // The name stays on the shared printer and is used by later prints until the next dialog
    // replaces it.
    printer.setOutputFileName(chooser.selectedFiles().front());
    return true;
}

PrinterOverride::PrinterOverride(QPrinter* printer) : printer_(printer), previous_(activeOverride)
{
    activeOverride = this;
}

PrinterOverride::~PrinterOverride()
{
    activeOverride = previous_;
}

} // namespace ui
