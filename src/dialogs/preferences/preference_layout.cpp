/*
 * Builds the pieces the preferences tabs are made of. NewPage starts a new filler group in the
 * binder and gives a fresh page with its grid, so every control made afterwards is refilled when
 * that tab is chosen. Frame and Label create widgets whose parent is the grid's widget.
 * ColourTable asks the binder for colour boxes one row at a time. StandardColours ties a reset
 * function to a button that writes into the binder's copy.
 */
#include "dialogs/preferences/preference_layout.h"
#include "ui/picture_area.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace dialogs {

QGridLayout* Frame(QGridLayout* into, int row, int column, const char* caption, int rowSpan, int columnSpan)
{
    // The group box's parent is the widget of `into`; the grid returned is installed on the frame,
    // so a Frame made on that grid nests inside this one.
    auto* frame = new QGroupBox(QString::fromLatin1(caption), into->parentWidget());
    into->addWidget(frame, row, column, rowSpan, columnSpan, Qt::AlignTop);
    return new QGridLayout(frame);
}

QGridLayout* NewPage(PreferenceBinder& binder, QWidget*& page)
{
    // BeginTab has to come before any control of the page is made, or those controls' fillers
    // would join the previous tab's list.
    binder.BeginTab();
    page = new QWidget;
    return new QGridLayout(page);
}

void Label(QGridLayout* grid, int row, int column, const char* caption)
{
    grid->addWidget(new QLabel(QString::fromLatin1(caption), grid->parentWidget()), row, column);
}

int ColourTable(PreferenceBinder& binder, QGridLayout* grid, int row, std::initializer_list<ColourRow> rows)
{
    // The Printer heading appears only if some row has a printer key; if every row leaves `print`
    // null, the table has just the caption and Screen columns.
    bool printer = false;
    for (const ColourRow& entry : rows)
        printer = printer || entry.print;
    Label(grid, row, 1, "Screen");
    if (printer)
        Label(grid, row, 2, "Printer");
    QWidget* parent = grid->parentWidget();
    for (const ColourRow& entry : rows) {
        // Entries start one row below the headings: called with row 3 and two entries, the
        // headings go on row 3, the entries on rows 4 and 5, and 6 is returned.
        ++row;
        Label(grid, row, 0, entry.caption);
        grid->addWidget(binder.ColourBox(parent, entry.screenName, entry.screen), row, 1);
        if (entry.print)
            grid->addWidget(binder.ColourBox(parent, entry.printName, entry.print), row, 2);
    }
    return row + 1;
}

QPushButton* StandardColours(PreferenceBinder& binder, QWidget* page, const char* caption, const char* name,
                             void (*reset)(data::Preferences&), const std::function<void()>& refill)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), page);
    button->setObjectName(QLatin1String(name));
    data::Preferences& copy = binder.Copy();
    // The lambda holds a reference to the binder's copy, so that copy must outlive the button;
    // `refill` is needed because `reset` changes only the copy, not the controls showing it.
    QObject::connect(button, &QPushButton::clicked, button, [&copy, reset, refill] {
        reset(copy);
        refill();
    });
    return button;
}

} // namespace dialogs
