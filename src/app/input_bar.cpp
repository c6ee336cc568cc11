/*
 * Creates the input bar's widgets, passes Enter in its boxes to the owner through EnterPressed,
 * and places the widgets from a layout worked out in twips elsewhere. Design measures the controls
 * in the present font and gives twips to the layout code; Apply takes the resulting layout back
 * and turns it into pixels, both converting at the twips per pixel they are given. NextBox gives
 * the focus order that the owner follows after Enter and that the calendar pickers follow after a
 * click. Each date slot holds either a text box or a picker, chosen on each call by julianEntry.
 */
#include "app/input_bar.h"

#include "app/date_box.h"

#include "graph/rounding.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>

namespace app {

namespace {

using C = InputControl;
using graph::RoundInt;

// Designed widths of the boxes whose content varies, in twips.
constexpr double SiteBoxWidth = 1800;
constexpr double ObjectBoxWidth = 2200;
constexpr double MaskButtonWidth = 360;
// Labels get a little room beside their text.
constexpr int LabelPadding = 6;

// Names the widget and hands it back, so that each member can be created and named in a single
// initializer.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A text box selects its whole text when it takes the focus, so that typing replaces it.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    // selectAll is deferred with a zero timer so that it runs after the line edit has handled the
    // focus event; returning false lets every event through unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        return false;
    }
};

bool IsEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Both the main Return key and the keypad Enter key count.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

InputBar::InputBar(QWidget* parent)
    : QFrame(parent),
      lblWhere(Named(new QLabel(QStringLiteral("Where"), this), "lblWhere")),
      cboWhere(Named(new QComboBox(this), "cboWhere")),
      lblWhat(Named(new QLabel(QStringLiteral("What"), this), "lblWhat")),
      cboType(Named(new QComboBox(this), "cboType")),
      cmdChooseMask(Named(new QPushButton(QStringLiteral("M"), this), "cmdChooseMask")),
      cboWhat(Named(new QComboBox(this), "cboWhat")),
      lblWhen(Named(new QLabel(QStringLiteral("When"), this), "lblWhen")),
      txtStart(Named(new QLineEdit(this), "txtStart")),
      txtFinish(Named(new QLineEdit(this), "txtFinish")),
      dtpStart(Named(new DateBox(this, QStringLiteral(" Start date ")), "dtpStart")),
      dtpFinish(Named(new DateBox(this, QStringLiteral(" Finish date ")), "dtpFinish")),
      dtpWorldTime(Named(new QDateTimeEdit(this), "dtpWorldTime")),
      chkSummer(Named(new QCheckBox(QStringLiteral("Summer"), this), "chkSummer")),
      cmdDrawGraph(Named(new QPushButton(QStringLiteral("&Draw Graph"), this), "cmdDrawGraph"))
{
    setObjectName(QStringLiteral("fraInput"));
    setFrameShape(QFrame::StyledPanel);
    cboWhere->setEditable(true);
    // The site box is editable, but typed text is never added to its list as a new entry.
    cboWhere->setInsertPolicy(QComboBox::NoInsert);
    cboType->addItems({QStringLiteral("All Planets"), QStringLiteral("Fixed"), QStringLiteral("Moving"),
                       QStringLiteral("List"), QStringLiteral("Lunar Calendar"), QStringLiteral("Moon"),
                       QStringLiteral("Planet"), QStringLiteral("Sun"), QStringLiteral("World map"),
                       QStringLiteral("Meteor stream")});
    cmdChooseMask->setToolTip(QStringLiteral("(Optional) Select a colour coded altitude mask"));
    dtpWorldTime->setDisplayFormat(QStringLiteral("yyyy-MMM-dd  HH:mm"));
    dtpWorldTime->setCalendarPopup(true);
    cmdDrawGraph->setDefault(true);

    auto* selectOnFocus = new SelectOnFocus(this);
    // cboWhere has a line edit here because it was made editable above.
    for (QLineEdit* edit : {txtStart, txtFinish, cboWhere->lineEdit()})
        edit->installEventFilter(selectOnFocus);
    // Enter in a box moves on (the owner decides when): the boxes keep the key from their own use.
    for (QWidget* box : {static_cast<QWidget*>(cboWhere), static_cast<QWidget*>(cboType),
                         static_cast<QWidget*>(cboWhat), static_cast<QWidget*>(txtStart),
                         static_cast<QWidget*>(txtFinish)})
        box->installEventFilter(this);
    // The site combo's line edit receives the keys typed into it itself, so it needs the filter
    // too; eventFilter maps it back to cboWhere.
    if (cboWhere->lineEdit())
        cboWhere->lineEdit()->installEventFilter(this);
    // A date picked from a calendar moves the focus on in the same way.
    connect(dtpStart->calendarWidget(), &QCalendarWidget::clicked, this, [this] {
        // From the start picker the focus goes to the next box on show; when NextBox gives nullptr
        // (the finish is hidden, as for "List"), it goes to the draw button.
        if (QWidget* next = NextBox(dtpStart))
            next->setFocus();
        else
            cmdDrawGraph->setFocus();
    });
    connect(dtpFinish->calendarWidget(), &QCalendarWidget::clicked, this, [this] { cmdDrawGraph->setFocus(); });
}

bool InputBar::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsEnter(event))
        return QFrame::eventFilter(watched, event);
    // Enter in the site's line edit is reported as coming from cboWhere, the widget the owner and
    // NextBox know.
    QWidget* box = watched == cboWhere->lineEdit() ? cboWhere : static_cast<QWidget*>(watched);
    // An open list takes Enter as its choice.
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->view()->isVisible())
        return false;
    // Returning true keeps the key from the box, so it is only the owner's handling of
    // EnterPressed that acts on it.
    emit EnterPressed(box);
    return true;
}

QWidget* InputBar::NextBox(const QWidget* box) const
{
    // cmdChooseMask and the world-time picker are not in the order, so NextBox gives nullptr for
    // them.
    const std::array<QWidget*, 8> order{cboWhere, cboType, cboWhat, txtStart, dtpStart, txtFinish, dtpFinish, cmdDrawGraph};
    const auto* at = std::find(order.begin(), order.end(), box);
    if (at == order.end())
        return nullptr;
    // Positions 3 onward (txtStart and after) are the date boxes; for them reaching the draw
    // button gives nullptr rather than the button. Example: txtStart of a "List" graph in Julian
    // mode skips the hidden dtpStart, txtFinish and dtpFinish and reaches cmdDrawGraph, so
    // nullptr.
    const bool dateBox = at - order.begin() >= 3;
    for (auto next = at + 1; next != order.end(); ++next) {
        // Hidden or disabled boxes are passed over, so the other entry mode's date boxes are
        // skipped.
        if (!(*next)->isVisible() || !(*next)->isEnabled())
            continue;
        return (dateBox && *next == cmdDrawGraph) ? nullptr : *next;
    }
    return nullptr;
}

InputBarDesign InputBar::Design(double twipsPerPixelX, double twipsPerPixelY) const
{
    // Widths convert with the horizontal factor and heights with the vertical one.
    const auto twips = [twipsPerPixelX](int pixels) { return pixels * twipsPerPixelX; };
    const auto labelWidth = [&](const QLabel* label) {
        // The label's text advance plus 6 pixels: a 30-pixel text at 15 twips per pixel gives (30
        // + 6) × 15 = 540 twips.
        return twips(label->fontMetrics().horizontalAdvance(label->text()) + LabelPadding);
    };
    InputBarDesign design;
    InputWidths& widths = design.widths;
    widths[int(C::WhereLabel)] = labelWidth(lblWhere);
    // The site, object and mask widths are fixed design values, not measured, since their content
    // varies.
    widths[int(C::Site)] = SiteBoxWidth;
    widths[int(C::WhatLabel)] = labelWidth(lblWhat);
    widths[int(C::Type)] = twips(cboType->sizeHint().width());
    widths[int(C::MaskButton)] = MaskButtonWidth;
    widths[int(C::Object)] = ObjectBoxWidth;
    widths[int(C::WhenLabel)] = labelWidth(lblWhen);
    widths[int(C::Start)] = twips(dtpStart->sizeHint().width());
    widths[int(C::Finish)] = twips(dtpFinish->sizeHint().width());
    widths[int(C::WorldTime)] = twips(dtpWorldTime->sizeHint().width());
    // Measured with a leading space plus CheckBoxMark, the same way SummerCaption in the layout
    // code tests the shorter captions against the box.
    widths[int(C::Summer)] = SummerTextWidth(QStringLiteral(" Summer"), twipsPerPixelX) + CheckBoxMark;
    widths[int(C::DrawGraph)] = twips(cmdDrawGraph->sizeHint().width());
    // Heights come from the size hints of a combo box and a text box, for the layout's rows and
    // labels.
    design.comboHeight = cboWhere->sizeHint().height() * twipsPerPixelY;
    design.textHeight = txtStart->sizeHint().height() * twipsPerPixelY;
    return design;
}

double InputBar::SummerTextWidth(const QString& text, double twipsPerPixelX) const
{
    return chkSummer->fontMetrics().horizontalAdvance(text) * twipsPerPixelX;
}

// Maps an enum slot to its widget, the date slots depending on the entry mode.
QWidget* InputBar::SlotWidget(InputControl control, bool julianEntry) const
{
    switch (control) {
    case C::WhereLabel: return lblWhere;
    case C::Site: return cboWhere;
    case C::WhatLabel: return lblWhat;
    case C::Type: return cboType;
    case C::MaskButton: return cmdChooseMask;
    case C::Object: return cboWhat;
    case C::WhenLabel: return lblWhen;
    case C::Start: return julianEntry ? static_cast<QWidget*>(txtStart) : dtpStart;
    case C::Finish: return julianEntry ? static_cast<QWidget*>(txtFinish) : dtpFinish;
    case C::WorldTime: return dtpWorldTime;
    case C::Summer: return chkSummer;
    case C::DrawGraph: return cmdDrawGraph;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

void InputBar::Apply(const InputBarLayout& layout, bool julianEntry, double twipsPerPixelX, double twipsPerPixelY)
{
    const auto pixels = [&](const graph::TwipsRect& rect) {
        // Each coordinate is rounded on its own, so a control's right edge can differ by a pixel
        // from the rounded end of its twips rectangle.
        return QRect(RoundInt(rect.left / twipsPerPixelX), RoundInt(rect.top / twipsPerPixelY),
                     RoundInt(rect.width / twipsPerPixelX), RoundInt(rect.height / twipsPerPixelY));
    };
    setVisible(layout.shown);
    // A hidden layout only hides the frame; the controls keep their last geometry.
    if (!layout.shown)
        return;
    setGeometry(pixels(layout.frame));
    // The date boxes of the other entry mode stay hidden.
    for (QWidget* unused : {julianEntry ? static_cast<QWidget*>(dtpStart) : txtStart,
                            julianEntry ? static_cast<QWidget*>(dtpFinish) : txtFinish})
        unused->hide();
    // Every slot with a rectangle is placed and shown, and every slot without one is hidden, so
    // the layout alone decides what shows.
    for (int i = 0; i < InputControlCount; ++i) {
        QWidget* widget = SlotWidget(static_cast<C>(i), julianEntry);
        const auto& rect = layout.controls[i];
        if (rect)
            widget->setGeometry(pixels(*rect));
        widget->setVisible(rect.has_value());
    }
    // The caption may be a shortened one picked by the layout to fit the box.
    chkSummer->setText(layout.summerCaption);
}

} // namespace app
