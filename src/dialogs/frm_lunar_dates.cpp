/*
 * Lists moon phase dates between the request's graph start and finish in a six-column table, and
 * prints them. Times are UT, local or summer time, chosen by radio buttons that are hidden when
 * there is no site. RefreshDates runs the whole chain: PhaseDatesSetup reads the radio buttons
 * into the time kind, the hour offset and the caption, the rows are computed, then the grid is
 * rebuilt and filled. Printing uses the rows and caption of the last refresh.
 */
#include "dialogs/frm_lunar_dates.h"

#include "calendar/lunar/phase_dates_print.h"
#include "graph/print/print_timetable.h"
#include "ui/modal_window.h"
#include "ui/named_control.h"
#include "ui/painter_surface.h"
#include "ui/printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Extra width for the table beyond its columns: 340 / 15 gives 22 pixels.
constexpr int GridExtraTwips = 340;
constexpr int TwipsPerPixel = 15; // at 96 dots per inch

// Shows the hourglass pointer for its lifetime.
class BusyCursor {
public:
    // Copying is deleted so each object restores the cursor exactly once.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

using ui::Named;

} // namespace

frmLunarDates::frmLunarDates(const LunarDatesRequest& request, QWidget* parent) : QDialog(parent), request_(request)
{
    setObjectName(QStringLiteral("frmLunarDates"));
    setWindowTitle(QStringLiteral("Lunar phase dates  UT"));
    BuildControls();
    SetupGrid();
    // Without a site name only UT makes sense, so the times frame is hidden.
    if (request_.siteName.trimmed().isEmpty()) {
        optUT->setChecked(true);
        fraTimes->hide();
    } else if (request_.summerTime) {
        optSummer->setChecked(true);
    } else {
        optLocal->setChecked(true);
    }
    // TimesClicked ignores clicks until this point; the first refresh follows directly.
    loading_ = false;
    RefreshDates();
    // The form is as wide as the table plus its left offset on each side.
    resize(flxDates->width() + 2 * flxDates->x(), sizeHint().height());
    if (parent)
        move(parent->geometry().center() - rect().center());
}

void frmLunarDates::BuildControls()
{
    fraTimes = Named(new QGroupBox(QStringLiteral("Times"), this), "fraTimes");
    optUT = Named(new QRadioButton(QStringLiteral("UT"), fraTimes), "optUT");
    optLocal = Named(new QRadioButton(QStringLiteral("Local"), fraTimes), "optLocal");
    optSummer = Named(new QRadioButton(QStringLiteral("Summer"), fraTimes), "optSummer");
    auto* times = new QHBoxLayout(fraTimes);
    for (QRadioButton* option : {optUT, optLocal, optSummer}) {
        times->addWidget(option);
        connect(option, &QRadioButton::clicked, this, &frmLunarDates::TimesClicked);
    }
    flxDates = Named(new QTableWidget(this), "flxDates");
    flxDates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flxDates->verticalHeader()->hide();
    cmdPrint = Named(new QPushButton(QStringLiteral("Print"), this), "cmdPrint");
    cmdCancel = Named(new QPushButton(QStringLiteral("Close"), this), "cmdCancel");
    connect(cmdPrint, &QPushButton::clicked, this, &frmLunarDates::PrintDates);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fraTimes);
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(flxDates);
    layout->addLayout(buttons);
}

void frmLunarDates::TimesClicked()
{
    if (loading_)
        return;
    RefreshDates();
}

void frmLunarDates::RefreshDates()
{
    PhaseDatesSetup();
    {
        // The cursor scope ends before the grid is rebuilt, so only the computation shows it.
        BusyCursor busy;
        rows_ = calendar::PhaseDatesRows(request_.graphStart, request_.graphFinish, phaseOffset_);
    }
    SetupGrid();
    FillGrid();
}

void frmLunarDates::PhaseDatesSetup()
{
    // UT is the default when neither other option is checked.
    times_ = optSummer->isChecked()  ? calendar::PhaseTimes::Summer
             : optLocal->isChecked() ? calendar::PhaseTimes::Local
                                     : calendar::PhaseTimes::UT;
    phaseOffset_ = calendar::PhaseOffset(times_, request_.hoursFromUt);
    setWindowTitle(calendar::PhaseDatesCaption(times_, request_.siteName));
}

void frmLunarDates::SetupGrid()
{
    // clear also drops the header labels, so they are set again below.
    flxDates->clear();
    flxDates->setRowCount(0);
    flxDates->setColumnCount(6);
    flxDates->setHorizontalHeaderLabels({QStringLiteral("Year"), QStringLiteral("New moon"),
                                         QStringLiteral("First quarter"), QStringLiteral("Full Moon"),
                                         QStringLiteral("Last Quarter"), QStringLiteral("Year")});
    const QFontMetrics metrics(flxDates->font());
    // A cell draws its text inside a margin on either side; without it " 2026" is cut to "2...".
    const int margins = 2 * (flxDates->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, flxDates) + 1);
    const int yearWidth = metrics.horizontalAdvance(QStringLiteral("Year   ")) + margins;
    const int phaseWidth = metrics.horizontalAdvance(QStringLiteral("XXXXXXXXXXXXX")) + margins;
    // E.g. the total is 22 pixels plus two year columns and four phase columns.
    int width = GridExtraTwips / TwipsPerPixel;
    for (int column = 0; column < 6; ++column) {
        const int columnWidth = column == 0 || column == 5 ? yearWidth : phaseWidth;
        flxDates->setColumnWidth(column, columnWidth);
        width += columnWidth;
    }
    flxDates->setMinimumWidth(width);
}

void frmLunarDates::FillGrid()
{
    flxDates->setRowCount(static_cast<int>(rows_.size()));
    int row = 0;
    for (const calendar::PhaseDatesRow& dates : rows_) {
        // The year cells get a leading space, matching the width measured from "Year   ".
        QStringList cells{QLatin1Char(' ') + dates.firstYear};
        for (const calendar::PhaseCell& cell : dates.phases)
            cells << cell.Text();
        cells << QLatin1Char(' ') + dates.secondYear;
        for (int column = 0; column < cells.size(); ++column)
            flxDates->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
}

void frmLunarDates::PrintDates()
{
    QPrinter* printer = ui::CurrentPrinter();
    if (!graph::PrinterAvailable(printer))
        return;
    QPrintDialog setup(printer, this);
    setup.setObjectName(QStringLiteral("dlgPrinterSetup"));
    if (ui::ExecModal(setup) != QDialog::Accepted)
        return;
    // Printing to a file with no name asks for one; cancelling stops the print.
    if (ui::PrintsToFile(*printer) && printer->outputFileName().isEmpty() && !ui::ChoosePrintFile(this))
        return;
    BusyCursor busy;
    ui::PainterSurface page(*printer);
    if (!page.IsActive())
        return;
    // The lambda lets PrintPhaseDates start new pages on the same surface.
    calendar::PrintPhaseDates(page, [&page] { return page.NewPage(); }, windowTitle(), rows_);
    page.Finish();
}
