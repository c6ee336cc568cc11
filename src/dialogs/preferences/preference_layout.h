#pragma once
// Building blocks of the preferences dialog's tabs: captioned frames laid out on a grid, labels,
// and rows of screen and printer colour boxes.
#include "dialogs/preferences/preference_binder.h"

#include <initializer_list>

class QGridLayout;
class QPushButton;
class QWidget;

namespace dialogs {

// A frame captioned `caption` placed in `into` at (row, column); returns the frame's own grid.
QGridLayout* Frame(QGridLayout* into, int row, int column, const char* caption, int rowSpan = 1, int columnSpan = 1);

// A new tab page with its grid; the binder's next controls belong to it.
QGridLayout* NewPage(PreferenceBinder& binder, QWidget*& page);

void Label(QGridLayout* grid, int row, int column, const char* caption);

// One row of a colour table: its caption, the screen key, and the printer key (or none).
struct ColourRow {
    const char* caption;
    const char* screenName;
    std::int32_t P::*screen;
    const char* printName = nullptr;
    std::int32_t P::*print = nullptr;
};

// A table of colour boxes: the column headings "Screen" and "Printer" (when any row has a printer
// key) on the first row, then one row per entry. Returns the row after the table.
int ColourTable(PreferenceBinder& binder, QGridLayout* grid, int row, std::initializer_list<ColourRow> rows);

// A button that restores one display's standard colours in the copy, then `refill` shows them.
QPushButton* StandardColours(PreferenceBinder& binder, QWidget* page, const char* caption, const char* name,
                             void (*reset)(data::Preferences&), const std::function<void()>& refill);

// The tabs, in their order.
QWidget* StartupTab(PreferenceBinder& binder, const QString& folder);
QWidget* TimetableDisplayTab(PreferenceBinder& binder);
QWidget* AllPlanetsTab(PreferenceBinder& binder);
QWidget* LunarCalendarTab(PreferenceBinder& binder);
QWidget* TimetableObjectsTab(PreferenceBinder& binder);
QWidget* TimetableColoursTab(PreferenceBinder& binder, const std::function<void()>& refill);
QWidget* GeneralTab(PreferenceBinder& binder);
QWidget* DatabaseTab(PreferenceBinder& binder, const QString& folder);
QWidget* TimetableLinesTab(PreferenceBinder& binder);
QWidget* SkyDisplayTab(PreferenceBinder& binder, const std::function<void()>& refill);
QWidget* WorldMapTab(PreferenceBinder& binder, const std::function<void()>& refill);
QWidget* SkyBackgroundTab(PreferenceBinder& binder);

} // namespace dialogs
