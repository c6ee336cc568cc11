// What the zenith chart's controls decide without a window: "OK" of the "Sky options" dialog and
// the hit rules of the self-drawn button pads.
#include "sky/zenith/button_pad.h"
#include "sky/zenith/sky_view_options.h"

#include <gtest/gtest.h>

namespace {

// Each case switches on one option in an all-off copy. ApplySkyOptions must then switch on only
// the toggle of that option's group in `current`, and return false.
TEST(SkyOptionsOk, AnOptionSwitchedOnSwitchesOnItsGroup)
{
    struct Case {
        const char* what;
        void (*edit)(sky::SkyViewOptions&);
        bool grids, background, stars, labels;
    };
    const Case cases[] = {
        {"galactic grid", [](sky::SkyViewOptions& o) { o.SHOWGALACTICGRID = true; }, true, false, false, false},
        {"cardinal points", [](sky::SkyViewOptions& o) { o.SHOWCARDINAL = true; }, true, false, false, false},
        {"Milky Way", [](sky::SkyViewOptions& o) { o.SHOWMILKY = true; }, false, true, false, false},
        {"stars", [](sky::SkyViewOptions& o) { o.SHOWSTARS = true; }, false, false, true, false},
        {"constellations", [](sky::SkyViewOptions& o) { o.SHOWCONSTELLATIONS = true; }, false, false, false, true},
        {"a limit only", [](sky::SkyViewOptions& o) { o.STARMAGLIMIT = 3.2; }, false, false, false, false},
    };
    for (const Case& c : cases) {
        sky::SkyViewOptions current; // every option and toggle off
        sky::SkyViewOptions edited = current;
        c.edit(edited);
        // The dialog never changes the toggles itself.
        edited.HORIZONGRIDSON = edited.HORIZONBACKGROUNDON = edited.HORIZONSTARSON = edited.HORIZONLABELSON = true;
        EXPECT_FALSE(sky::ApplySkyOptions(current, edited)) << c.what;
        EXPECT_EQ(current.HORIZONGRIDSON, c.grids) << c.what;
        EXPECT_EQ(current.HORIZONBACKGROUNDON, c.background) << c.what;
        EXPECT_EQ(current.HORIZONSTARSON, c.stars) << c.what;
        EXPECT_EQ(current.HORIZONLABELSON, c.labels) << c.what;
    }
    sky::SkyViewOptions current;
    current.SHOWSTARS = true;
    sky::SkyViewOptions edited = current;
    edited.SHOWSTARS = false;
    edited.MILKYLINES = true;
    // The second part checks the other direction: switching the stars off keeps HORIZONSTARSON as
    // it was, and a change of MILKYLINES makes the call return true.
    EXPECT_TRUE(sky::ApplySkyOptions(current, edited)) << "a new line set empties the cached points";
    EXPECT_FALSE(current.SHOWSTARS);
    EXPECT_FALSE(current.HORIZONSTARSON) << "switching off leaves the toggle alone";
}

TEST(ButtonPads, NavigationCrossCellsAndReleases)
{
    const QSize pad(67, 67); // k = round(64 / 8) = 8: columns at 1, 17, 33, ending at 49
    const auto cells = sky::NavigateCells(pad);
    // Neighbouring cells share their border lines: Up ends at y 17, where Centre begins. So a
    // press exactly on such a line, like (17, 25), hits no button.
    EXPECT_EQ(cells[int(sky::NavigateButton::Centre)], QRect(QPoint(17, 17), QPoint(33, 33)));
    EXPECT_EQ(cells[int(sky::NavigateButton::Up)], QRect(QPoint(17, 1), QPoint(33, 17)));
    EXPECT_EQ(cells[int(sky::NavigateButton::Left)], QRect(QPoint(1, 17), QPoint(17, 33)));
    const struct {
        QPoint at;
        int button;
    } cases[] = {{{25, 25}, int(sky::NavigateButton::Centre)},
                 {{25, 5}, int(sky::NavigateButton::Up)},
                 {{45, 25}, int(sky::NavigateButton::Right)},
                 {{25, 45}, int(sky::NavigateButton::Down)},
                 {{5, 25}, int(sky::NavigateButton::Left)},
                 {{17, 25}, -1}, // on the line between two cells
                 {{5, 5}, -1},   // a corner of the cross
                 {{60, 60}, -1}};
    // -1 stands for a press that hits no button.
    for (const auto& c : cases)
        EXPECT_EQ(sky::NavigateButtonAt(pad, c.at), c.button) << c.at.x() << "," << c.at.y();
}

TEST(ButtonPads, StripReleasesLeftOrRightOfTheMiddle)
{
    const QSize strip(64, 24);
    const struct {
        int x, y, button;
    } cases[] = {{10, 12, 0}, {50, 12, 1}, {31, 12, -1}, {32, 12, -1}, {33, 12, -1}, {30, 12, 0}, {34, 12, 1},
                 {0, 12, -1}, {63, 12, -1}, {10, 0, -1}, {10, 23, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(sky::StripButtonAt(strip, QPoint(c.x, c.y)), c.button) << c.x << "," << c.y;
}

} // namespace
