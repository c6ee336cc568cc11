#pragma once
// The input bar fraInput: where, what and when of the graph, and "&Draw Graph". It holds the
// controls and places them; the main window reacts to them.
#include "app/input_bar_layout.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

class DateBox;

class InputBar : public QFrame {
    Q_OBJECT
public:
    explicit InputBar(QWidget* parent);

    // The controls as designed, measured in the present font (twips).
    InputBarDesign Design(double twipsPerPixelX, double twipsPerPixelY) const;
    // The width of a text in the check box's font (twips).
    double SummerTextWidth(const QString& text, double twipsPerPixelX) const;

    // Places the frame in its parent and the controls in the frame, showing those of the layout
    // and, for the dates, the text boxes or the pickers. Lengths are converted at the given twips
    // per pixel.
    void Apply(const InputBarLayout& layout, bool julianEntry, double twipsPerPixelX, double twipsPerPixelY);

    // Where Enter in `box` moves the focus: the next box shown and enabled, from left to right.
    // nullptr when `box` is the last date box: Enter there draws the graph.
    QWidget* NextBox(const QWidget* box) const;

    QLabel* lblWhere;
    QComboBox* cboWhere;
    QLabel* lblWhat;
    QComboBox* cboType;
    QPushButton* cmdChooseMask;
    QComboBox* cboWhat;
    QLabel* lblWhen;
    QLineEdit* txtStart;
    QLineEdit* txtFinish;
    DateBox* dtpStart;
    DateBox* dtpFinish;
    QDateTimeEdit* dtpWorldTime;
    QCheckBox* chkSummer;
    QPushButton* cmdDrawGraph;

signals:
    // Enter in the site, type or object box or in a Julian date box; the box keeps the key.
    void EnterPressed(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets standing in a layout slot: the start and finish slots hold a text box or a picker.
    QWidget* SlotWidget(InputControl control, bool julianEntry) const;
};

} // namespace app
