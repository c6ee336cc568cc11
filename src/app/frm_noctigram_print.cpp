// The main window's printing: "Printer &Setup", "Page &Layout" and "&Print".
#include "app/frm_noctigram.h"
#include "dialogs/frm_print_scale.h"
#include "graph/print/print_timetable.h"
#include "graph/text/noctigram_caption.h"
#include "ui/modal_window.h"
#include "ui/picture_area.h"
#include "ui/printer.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

// The eight settings of the PRINTER group.
void CopyPrinterGroup(const data::Preferences& from, data::Preferences& to)
{
    // Only this group is copied back. Any other change made to the dialog's copy of the
    // preferences is dropped.
    to.PRINTERORIENTATION = from.PRINTERORIENTATION;
    to.CENTREPRINT = from.CENTREPRINT;
    to.PRINTGREY = from.PRINTGREY;
    to.PRINTPIXFACTOR = from.PRINTPIXFACTOR;
    to.PRINTMARGIN = from.PRINTMARGIN;
    to.PRINTHEADER = from.PRINTHEADER;
    to.PRINTLEFT = from.PRINTLEFT;
    to.PRINTTOP = from.PRINTTOP;
}

// With no graph laid out the preview still shows a frame: one of picFrame's proportions.
graph::TextBands StandInFrame(QSize frame, bool landscape)
{
    // Example for a 1000 by 600 frame: left 100 and right 800; portrait gives top 60 and bottom
    // 480, landscape swaps them to top 480 and bottom 60.
    graph::TextBands text;
    text.FrameLeftPixel = static_cast<int>(0.1 * frame.width());
    text.FrameRightPixel = static_cast<int>(0.8 * frame.width());
    text.TextTopPixel = static_cast<int>((landscape ? 0.8 : 0.1) * frame.height());
    text.TextBottomPixel = static_cast<int>((landscape ? 0.1 : 0.8) * frame.height());
    return text;
}

} // namespace

// Without a current printer no dialog is shown. The dialog's result is ignored, because
// QPrintDialog writes accepted settings straight into the printer it was given.
void frmNoctigram::PrinterSetup()
{
    QPrinter* printer = ui::CurrentPrinter();
    if (!printer)
        return;
    QPrintDialog dialog(printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrinterSetup"));
    ui::ExecModal(dialog);
}

void frmNoctigram::PageLayout()
{
    const std::optional<ui::PrinterPage> page = ui::ReadPrinterPage(ui::CurrentPrinter());
    // Page layout is not offered with no printer, with an unreadable page, or while the world map
    // is shown.
    if (!graph::PrinterAvailable(ui::CurrentPrinter()) || !page || WorldShown())
        return;
    const graph::ScreenMeasures screen = graph::ScreenMeasuresOf(picFrame_->DrawingSurface());
    const bool displayLandscape = Working().DISPLAY.trimmed() == QLatin1String("Landscape");
    const bool laidOut = state_.EphemerisCurrent && state_.LayoutCurrent;
    // The frame is landscape only when the display setting says "Landscape" and the type is
    // neither the lunar calendar nor a list.
    const bool landscapeFrame = displayLandscape && state_.Type != graph::GraphType::LunarCalendar &&
                                state_.Type != graph::GraphType::List;

    PrintScaleRequest request;
    request.type = state_.Type;
    const graph::CaptionSubject subject = graph::CaptionSubjectOf(state_, Working());
    // A list is captioned by its list name, and every other type by its object name.
    request.objectName = state_.Type == graph::GraphType::List ? subject.listName : subject.objectName;
    request.frame = laidOut ? graph::PrintedFrame(state_, screen) : StandInFrame(screen.framePixels, landscapeFrame);
    request.displayLandscape = displayLandscape;
    request.printer = *page;
    request.programFolder = Folder();

    // The dialog edits this copy and also gets the working preferences. The printer group is
    // copied back whatever the dialog returns.
    data::Preferences dialogPreferences = Working();
    frmPrintScale dialog(request, pageLayout_, dialogPreferences, Working(), this);
    ui::ExecModal(dialog);
    CopyPrinterGroup(dialogPreferences, Working());
}

void frmNoctigram::PrintGraph()
{
    QPrinter* printer = ui::CurrentPrinter();
    // When a printer page can be read and ChoosePrintFile returns false, nothing is printed.
    if (ui::ReadPrinterPage(printer) && !ui::ChoosePrintFile(this))
        return;
    graph::PrintTimetable(state_, Working(), pageLayout_, printer, graph::ScreenMeasuresOf(picFrame_->DrawingSurface()),
                          *this);
}
