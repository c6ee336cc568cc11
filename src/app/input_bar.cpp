#include "app/input_bar.h"

#include "graph/rounding.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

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
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        return false;
    }
};

QDateEdit* DatePicker(QWidget* parent, const char* name)
{
    auto* picker = Named(new QDateEdit(parent), name);
    picker->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    picker->setCalendarPopup(true);
    return picker;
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
      dtpStart(DatePicker(this, "dtpStart")),
      dtpFinish(DatePicker(this, "dtpFinish")),
      dtpWorldTime(Named(new QDateTimeEdit(this), "dtpWorldTime")),
      chkSummer(Named(new QCheckBox(QStringLiteral("Summer"), this), "chkSummer")),
      cmdDrawGraph(Named(new QPushButton(QStringLiteral("&Draw Graph"), this), "cmdDrawGraph"))
{
    setObjectName(QStringLiteral("fraInput"));
    setFrameShape(QFrame::StyledPanel);
    cboWhere->setEditable(true);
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
    for (QLineEdit* edit : {txtStart, txtFinish, cboWhere->lineEdit()})
        edit->installEventFilter(selectOnFocus);
    // Enter moves from the start to the finish and on to the draw button.
    connect(txtStart, &QLineEdit::returnPressed, this, [this] {
        (txtFinish->isVisible() ? static_cast<QWidget*>(txtFinish) : cmdDrawGraph)->setFocus();
    });
    connect(txtFinish, &QLineEdit::returnPressed, this, [this] { cmdDrawGraph->setFocus(); });
    // A date picked from a calendar moves the focus on in the same way.
    connect(dtpStart->calendarWidget(), &QCalendarWidget::clicked, this, [this] {
        (dtpFinish->isVisible() ? static_cast<QWidget*>(dtpFinish) : cmdDrawGraph)->setFocus();
    });
    connect(dtpFinish->calendarWidget(), &QCalendarWidget::clicked, this, [this] { cmdDrawGraph->setFocus(); });
}

InputBarDesign InputBar::Design(double twipsPerPixelX, double twipsPerPixelY) const
{
    const auto twips = [twipsPerPixelX](int pixels) { return pixels * twipsPerPixelX; };
    const auto labelWidth = [&](const QLabel* label) {
        return twips(label->fontMetrics().horizontalAdvance(label->text()) + LabelPadding);
    };
    InputBarDesign design;
    InputWidths& widths = design.widths;
    widths[int(C::WhereLabel)] = labelWidth(lblWhere);
    widths[int(C::Site)] = SiteBoxWidth;
    widths[int(C::WhatLabel)] = labelWidth(lblWhat);
    widths[int(C::Type)] = twips(cboType->sizeHint().width());
    widths[int(C::MaskButton)] = MaskButtonWidth;
    widths[int(C::Object)] = ObjectBoxWidth;
    widths[int(C::WhenLabel)] = labelWidth(lblWhen);
    widths[int(C::Start)] = twips(dtpStart->sizeHint().width());
    widths[int(C::Finish)] = twips(dtpFinish->sizeHint().width());
    widths[int(C::WorldTime)] = twips(dtpWorldTime->sizeHint().width());
    widths[int(C::Summer)] = SummerTextWidth(QStringLiteral(" Summer"), twipsPerPixelX) + CheckBoxMark;
    widths[int(C::DrawGraph)] = twips(cmdDrawGraph->sizeHint().width());
    design.comboHeight = cboWhere->sizeHint().height() * twipsPerPixelY;
    design.textHeight = txtStart->sizeHint().height() * twipsPerPixelY;
    return design;
}

double InputBar::SummerTextWidth(const QString& text, double twipsPerPixelX) const
{
    return chkSummer->fontMetrics().horizontalAdvance(text) * twipsPerPixelX;
}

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
    return nullptr;
}

void InputBar::Apply(const InputBarLayout& layout, bool julianEntry, double twipsPerPixelX, double twipsPerPixelY)
{
    const auto pixels = [&](const graph::TwipsRect& rect) {
        return QRect(RoundInt(rect.left / twipsPerPixelX), RoundInt(rect.top / twipsPerPixelY),
                     RoundInt(rect.width / twipsPerPixelX), RoundInt(rect.height / twipsPerPixelY));
    };
    setVisible(layout.shown);
    if (!layout.shown)
        return;
    setGeometry(pixels(layout.frame));
    // The date boxes of the other entry mode stay hidden.
    for (QWidget* unused : {julianEntry ? static_cast<QWidget*>(dtpStart) : txtStart,
                            julianEntry ? static_cast<QWidget*>(dtpFinish) : txtFinish})
        unused->hide();
    for (int i = 0; i < InputControlCount; ++i) {
        QWidget* widget = SlotWidget(static_cast<C>(i), julianEntry);
        const auto& rect = layout.controls[i];
        if (rect)
            widget->setGeometry(pixels(*rect));
        widget->setVisible(rect.has_value());
    }
    chkSummer->setText(layout.summerCaption);
}

} // namespace app
