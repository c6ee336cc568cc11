#pragma once
// frmLunarDates: the table of lunar phase dates ("Lunar phase dates"), one row per lunation around
// the graph's range, in UT, the site's local time or its summer time; shown in a grid and printed.
#include "calendar/lunar/phase_dates.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

// What the main window hands over: the graph's range and the loaded site.
struct LunarDatesRequest {
    double graphStart = 0; // Julian days, 0h UT
    double graphFinish = 0;
    QString siteName;      // empty: only UT
    double hoursFromUt = 0;
    bool summerTime = false; // USESUMMERTIME: Summer is chosen at first
};

class frmLunarDates : public QDialog {
public:
    explicit frmLunarDates(const LunarDatesRequest& request, QWidget* parent = nullptr);

    calendar::PhaseTimes Times() const { return times_; }
    const std::vector<calendar::PhaseDatesRow>& Rows() const { return rows_; }

    QGroupBox* fraTimes = nullptr;
    QRadioButton* optUT = nullptr;
    QRadioButton* optLocal = nullptr;
    QRadioButton* optSummer = nullptr;
    QTableWidget* flxDates = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void BuildControls();
    void TimesClicked();
    void RefreshDates();
    void PhaseDatesSetup();
    void SetupGrid();
    void FillGrid();
    // "Print": after the printer's set-up is confirmed, the table on the printer (or the PDF file
    // that stands in for one).
    void PrintDates();

    LunarDatesRequest request_;
    calendar::PhaseTimes times_ = calendar::PhaseTimes::UT;
    double phaseOffset_ = 0;
    std::vector<calendar::PhaseDatesRow> rows_;
    bool loading_ = true;
};
