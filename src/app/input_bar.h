#pragma once
// The input bar fraInput: where, what and when of the graph, and "&Draw Graph". It holds the
// controls and places them; the main window reacts to them.
#include "app/input_bar_layout.h"

#include <QFrame>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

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

    QLabel* lblWhere;
    QComboBox* cboWhere;
    QLabel* lblWhat;
    QComboBox* cboType;
    QPushButton* cmdChooseMask;
    QComboBox* cboWhat;
    QLabel* lblWhen;
    QLineEdit* txtStart;
    QLineEdit* txtFinish;
    QDateEdit* dtpStart;
    QDateEdit* dtpFinish;
    QDateTimeEdit* dtpWorldTime;
    QCheckBox* chkSummer;
    QPushButton* cmdDrawGraph;

private:
    // The widgets standing in a layout slot: the start and finish slots hold a text box or a picker.
    QWidget* SlotWidget(InputControl control, bool julianEntry) const;
};

} // namespace app
