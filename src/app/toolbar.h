#pragma once
// The toolbar: one row of buttons in equal slots above the graph's frame. It holds the buttons,
// places them for a graph type with the captions that fit, and reports presses.
#include "app/toolbar_plan.h"
#include "app/type_controls.h"

#include <QObject>
#include <QRect>

#include <array>

class QPushButton;
class QWidget;

namespace app {

class Toolbar : public QObject {
    Q_OBJECT
public:
    // The buttons are children of `parent`, hidden until shown.
    explicit Toolbar(QWidget* parent);

    QPushButton* Button(ToolButton button) const { return buttons_[ToolButtonIndex(button)]; }

    // Places the type's buttons in `row` (pixels of the parent) with their captions and tooltips.
    // hazeMask: the mask button reads "H&aze".
    void Place(const ToolbarPlan& plan, const QRect& row, graph::GraphType type, bool hazeMask);
    // Shows the placed buttons that `visible` names and hides every other.
    void Show(const ToolButtonSet& visible);
    void HideAll();
    // A toggle shows its state: pressed while on.
    void SetPressed(ToolButton button, bool on);

signals:
    void Pressed(ToolButton button);

private:
    std::array<QPushButton*, ToolButtonCount> buttons_{};
    std::array<bool, ToolButtonCount> placed_{};
};

} // namespace app
