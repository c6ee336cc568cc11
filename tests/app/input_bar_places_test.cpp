// The input bar in each of its five places, as the window lays it out with its real controls.
#include "main_window_fixture.h"

#include <QFrame>
#include <QPushButton>

#include <string>

namespace apptest {
namespace {

// The visible children of a widget, in its parent's coordinates.
std::vector<std::pair<QString, QRect>> VisibleChildren(const QWidget* parent)
{
    std::vector<std::pair<QString, QRect>> children;
    // Only direct children are collected, so controls nested inside the input bar are checked
    // separately, against the bar.
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            children.emplace_back(child->objectName(), child->geometry());
    return children;
}

void ExpectApart(const std::vector<std::pair<QString, QRect>>& widgets)
{
    for (size_t i = 0; i < widgets.size(); ++i)
        for (size_t j = i + 1; j < widgets.size(); ++j)
            EXPECT_FALSE(widgets[i].second.intersects(widgets[j].second))
                << widgets[i].first.toStdString() << " and " << widgets[j].first.toStdString();
}

// The parameter is the INPUTBAR setting: 0 hides the bar, and 1 to 4 put it at the top, bottom,
// left or right.
class InputBarPlaces : public MainWindowTest, public testing::WithParamInterface<int> {};

TEST_P(InputBarPlaces, LaysOutWithoutOverlap)
{
    const std::string place = std::to_string(GetParam());
    // The setting is written before Start so that the window reads it as it opens.
    WriteSettings({{"INPUTBAR", place.c_str()}});
    Start();
    auto* bar = Child<QFrame>("fraInput");
    auto* frame = Child<QWidget>("picFrame");
    const QRect inner = window->centralWidget()->rect();
    EXPECT_TRUE(inner.contains(frame->geometry()));
    // The input bar, the toolbar and the frame share the window without covering each other.
    ExpectApart(VisibleChildren(window->centralWidget()));

    // With the bar hidden, the cmdSelect button is shown in its place, and the placement checks
    // below do not apply.
    if (GetParam() == 0) {
        EXPECT_FALSE(bar->isVisible());
        EXPECT_TRUE(Child<QPushButton>("cmdSelect")->isVisible());
        return;
    }
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(inner.contains(bar->geometry()));
    // Its controls stand apart inside it.
    const auto controls = VisibleChildren(bar);
    EXPECT_GE(controls.size(), 10u);
    ExpectApart(controls);
    for (const auto& [name, rect] : controls)
        EXPECT_TRUE(bar->rect().contains(rect)) << name.toStdString();

    const QRect b = bar->geometry();
    const QRect f = frame->geometry();
    // Each place must put the bar strictly on its own side of the frame, with no shared row or
    // column of pixels.
    switch (GetParam()) {
    case 1: EXPECT_LT(b.bottom(), f.top()); break;
    case 2: EXPECT_GT(b.top(), f.bottom()); break;
    case 3: EXPECT_LT(b.right(), f.left()); break;
    case 4: EXPECT_GT(b.left(), f.right()); break;
    }
    // Whenever the bar is shown, cmdSelect is hidden, and the graph is still computed.
    EXPECT_FALSE(Child<QPushButton>("cmdSelect")->isVisible());
    EXPECT_TRUE(State().EphemerisCurrent);
}

INSTANTIATE_TEST_SUITE_P(Places, InputBarPlaces, testing::Values(0, 1, 2, 3, 4));

TEST_F(MainWindowTest, TheNarrowestWindowDropsTheLabelsAndKeepsTheControlsApart)
{
    Start();
    // Shrinking to the minimum size is what makes the bar drop lblWhere and lblWhen, as the layout
    // tests do for the narrowest width.
    window->resize(window->minimumSize());
    Settle();
    auto* bar = Child<QFrame>("fraInput");
    EXPECT_FALSE(Child<QWidget>("lblWhere")->isVisible());
    EXPECT_FALSE(Child<QWidget>("lblWhen")->isVisible());
    ExpectApart(VisibleChildren(bar));
    ExpectApart(VisibleChildren(window->centralWidget()));
}

} // namespace
} // namespace apptest
