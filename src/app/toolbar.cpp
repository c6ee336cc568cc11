/*
 * Creates one hidden push button per toolbar button at construction and re-emits each click as
 * Pressed with that button's value. Place positions, captions and records the buttons a plan
 * names; Show then reveals only buttons both placed and marked visible, so Show must follow Place.
 */
#include "app/toolbar.h"

#include <QFontMetrics>
#include <QPushButton>

namespace app {

namespace {

// The object names of the buttons, as the program's controls are named.
constexpr std::array<const char*, ToolButtonCount> ButtonNames{
    "cmdSelect",   "cmdNow",      "cmdDusk",        "cmdMoon",    "cmdMercury", "cmdVenus",      "cmdMars",
    "cmdJupiter",  "cmdSaturn",   "cmdUranus",      "cmdNeptune", "cmdSortList", "cmdSortName", "cmdSortRise",
    "cmdSortTransit", "cmdSortSet", "cmdSortRA",    "cmdSortDec", "cmdMask", "cmdGrid",      "cmdWeek",
    "cmdFortnight", "cmdMonth",   "cmdDates",       "cmdWorldDay", "cmdWorldNight", "cmdWorldMap", "cmdPolitical",
    "cmdMarkers"};

} // namespace

Toolbar::Toolbar(QWidget* parent) : QObject(parent)
{
    // ButtonNames is indexed by the enum's value, so its entries must keep ToolButton's order.
    for (int i = 0; i < ToolButtonCount; ++i) {
        auto* button = new QPushButton(parent);
        button->setObjectName(QLatin1String(ButtonNames[i]));
        // Reachable with Tab; a click leaves the focus where the user was typing.
        button->setFocusPolicy(Qt::TabFocus);
        button->hide();
        const auto which = static_cast<ToolButton>(i);
        // which is captured by value, so each lambda reports its own button.
        connect(button, &QPushButton::clicked, this, [this, which] { emit Pressed(which); });
        buttons_[i] = button;
    }
}

void Toolbar::Place(const ToolbarPlan& plan, const QRect& row, graph::GraphType type, bool hazeMask)
{
    // Cleared first, so buttons placed for an earlier type count as unplaced and Show hides them.
    placed_.fill(false);
    if (plan.slotCount <= 0)
        return;
    const double slotWidth = double(row.width()) / plan.slotCount;
    for (const ToolbarSlot& slot : plan.placed) {
        QPushButton* button = Button(slot.button);
        // Edges come from slot boundaries rather than from adding a rounded width, so rounding
        // does not pile up: a 100-pixel row of 3 slots gives widths 33, 33 and 34.
        const int left = row.left() + int(slot.slot * slotWidth);
        const int right = row.left() + int((slot.slot + 1) * slotWidth);
        button->setGeometry(left, row.top(), right - left, row.height());
        const QFontMetrics metrics = button->fontMetrics();
        // The caption must fit the slot's width, measured in the button's own font.
        const auto fits = [&](const QString& test) { return metrics.horizontalAdvance(test) <= right - left; };
        button->setText(ToolbarCaption(slot.button, hazeMask, fits));
        button->setToolTip(ToolbarTooltip(slot.button, type));
        placed_[ToolButtonIndex(slot.button)] = true;
    }
}

void Toolbar::Show(const ToolButtonSet& visible)
{
    for (int i = 0; i < ToolButtonCount; ++i)
        buttons_[i]->setVisible(placed_[i] && visible[i]);
}

void Toolbar::SetPressed(ToolButton button, bool on)
{
    QPushButton* toggle = Button(button);
    toggle->setCheckable(true);
    toggle->setChecked(on);
}

void Toolbar::HideAll()
{
    for (QPushButton* button : buttons_)
        button->hide();
}

} // namespace app
