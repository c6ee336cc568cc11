/*
 * Holds a whole number within a range and stacks two small auto-repeating arrow buttons that step
 * it by one. SetValue clamps silently. Step clamps and emits Stepped only when the value really
 * moved, so a click at either end announces nothing.
 */
#include "dialogs/preferences/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dialogs {

UpDown::UpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), value_(minimum)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto arrow = [this, column](Qt::ArrowType type, int steps) {
        auto* button = new QToolButton(this);
        button->setArrowType(type);
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        connect(button, &QToolButton::clicked, this, [this, steps] { Step(steps); });
        column->addWidget(button);
        return button;
    };
    cmdUp = arrow(Qt::UpArrow, 1);
    cmdDown = arrow(Qt::DownArrow, -1);
}

void UpDown::SetValue(int value)
{
    value_ = std::clamp(value, minimum_, maximum_);
}

void UpDown::Step(int steps)
{
    const int before = value_;
    SetValue(value_ + steps);
    if (value_ != before)
        emit Stepped(value_);
}

} // namespace dialogs
