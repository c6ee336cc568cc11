#pragma once
// The printer every print goes to, reached in one place: the system's default printer, or a PDF
// file where no printer is installed. A test (and the batch tool) puts a PDF file, or "no printer",
// in its place with a PrinterOverride.
#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace ui {

// The page as the printer stands: its printable area and pixel density, in twips (1440 an inch).
struct PrinterPage {
    double widthTwips = 0;
    double heightTwips = 0;
    double twipsPerPixelX = 0;
    double twipsPerPixelY = 0;
    bool landscape = false;
};

// The printer of the present print; null when there is none to reach.
QPrinter* CurrentPrinter();

// The page of the printer; empty on any error (no printer, its width cannot be read).
std::optional<PrinterPage> ReadPrinterPage(const QPrinter* printer);

// Whether the pages go to a PDF file rather than to a printer.
bool PrintsToFile(const QPrinter& printer);

// A printer whose pages go to a PDF file of A4 sheets at 600 dots per inch, without margins: the
// system's stand-in where no printer is installed, the batch tool's and the tests' paper.
std::unique_ptr<QPrinter> MakePdfPrinter(const QString& path);

// Before a print to the system's PDF stand-in: asks for the file in a save dialog (through
// ExecModal). True when the print may go ahead; always with a real printer or an override.
bool ChoosePrintFile(QWidget* parent);

// While it exists, CurrentPrinter is `printer` (null: no printer). Overrides nest; the newest rules.
class PrinterOverride {
public:
    explicit PrinterOverride(QPrinter* printer);
    ~PrinterOverride();
    PrinterOverride(const PrinterOverride&) = delete;
    PrinterOverride& operator=(const PrinterOverride&) = delete;

    QPrinter* Printer() const { return printer_; }

private:
    QPrinter* printer_;
    PrinterOverride* previous_;
};

} // namespace ui
