// Where the input bar and its controls go, in each of its places and for each kind of date entry.
#include "app/input_bar_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::InputBarContent;
using app::InputBarLayout;
using app::InputBarPlace;
using app::InputControl;
using graph::GraphType;
using graph::TwipsRect;

// The calendar row uses ten of these controls, from WhereLabel to Finish plus DrawGraph, and their
// widths add up to 11960 (600+1800+600+1500+360+2200+600+1500+1500+1300). WorldTime and Summer are
// used only on the world-map row.
app::InputBarDesign Design()
{
    app::InputBarDesign design;
    const auto set = [&](InputControl control, double width) { design.widths[int(control)] = width; };
    set(InputControl::WhereLabel, 600);
    set(InputControl::Site, 1800);
    set(InputControl::WhatLabel, 600);
    set(InputControl::Type, 1500);
    set(InputControl::MaskButton, 360);
    set(InputControl::Object, 2200);
    set(InputControl::WhenLabel, 600);
    set(InputControl::Start, 1500);
    set(InputControl::Finish, 1500);
    set(InputControl::WorldTime, 2200);
    set(InputControl::Summer, 1100);
    set(InputControl::DrawGraph, 1300);
    design.comboHeight = 330;
    design.textHeight = 300;
    return design;
}

// The width of the calendar row with its gaps and slack: the frame width at which nothing is
// shared out.
constexpr double DesignFrameWidth = 11960 + 11 * 50 + 40;

// A fixed 100 twips per character makes the choice of caption predictable. "Summer", for example,
// measures 600.
double TextWidth(const QString& text)
{
    return 100.0 * text.size();
}

// The height defaults to 9000 twips, which the bounds checks below rely on.
InputBarLayout Lay(InputBarPlace place, double width, const InputBarContent& content = {}, double height = 9000)
{
    return app::PositionInputBar(place, width, height, Design(), content, TextWidth);
}

double Width(const InputBarLayout& layout, InputControl control)
{
    return layout.controls[int(control)]->width;
}

// The comparisons are strict, so two rectangles that only share an edge do not count as
// overlapping.
bool Overlap(const TwipsRect& a, const TwipsRect& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(InputBarLayout, EveryPlaceAndContentLaysOutWithoutOverlapInsideTheFrame)
{
    const std::vector<std::pair<const char*, InputBarContent>> contents{
        {"calendar dates", app::InputBarContentFor(GraphType::Moon, false)},
        {"list", app::InputBarContentFor(GraphType::List, false)},
        {"world map, pickers", app::InputBarContentFor(GraphType::WorldMap, false)},
        {"world map, Julian", app::InputBarContentFor(GraphType::WorldMap, true)},
    };
    for (InputBarPlace place : {InputBarPlace::Top, InputBarPlace::Bottom, InputBarPlace::Left, InputBarPlace::Right}) {
        for (const auto& [name, content] : contents) {
            // Wide, exactly the design row, a little short, and the narrowest window (5700 twips).
            for (double width : {20000.0, DesignFrameWidth + 40, DesignFrameWidth - 500, 5700.0}) {
                const InputBarLayout layout = Lay(place, width, content);
                SCOPED_TRACE(std::string(name) + ", place " + std::to_string(int(place)) + ", width " +
                             std::to_string(width));
                ASSERT_TRUE(layout.shown);
                EXPECT_GE(layout.frame.left, 0);
                EXPECT_LE(layout.frame.left + layout.frame.width, width);
                EXPECT_LE(layout.frame.top + layout.frame.height, 9000);
                // Controls are positioned inside the frame, so each must lie between 0 and the
                // frame's own width and height. Controls left out for this content or width are
                // empty and are skipped.
                for (int i = 0; i < app::InputControlCount; ++i) {
                    const auto& a = layout.controls[i];
                    if (!a)
                        continue;
                    EXPECT_GT(a->width, 0) << "control " << i;
                    EXPECT_GE(a->left, 0) << "control " << i;
                    EXPECT_LE(a->left + a->width, layout.frame.width) << "control " << i;
                    EXPECT_LE(a->top + a->height, layout.frame.height) << "control " << i;
                    // Each pair of present controls is compared once.
                    for (int j = i + 1; j < app::InputControlCount; ++j) {
                        if (const auto& b = layout.controls[j]) {
                            EXPECT_FALSE(Overlap(*a, *b)) << "controls " << i << " and " << j;
                        }
                    }
                }
            }
        }
    }
}

TEST(InputBarLayout, PlacesTheFrameAtItsEdgeOfTheWindow)
{
    const InputBarLayout top = Lay(InputBarPlace::Top, 15000);
    // A 20-twip margin separates the frame from every window edge. That is why the width is 15000
    // - 40, and why the bottom and side frames end 20 twips from their edges.
    EXPECT_EQ(top.frame.top, 20);
    EXPECT_EQ(top.frame.left, 20);
    EXPECT_EQ(top.frame.width, 15000 - 40);
    // The height is one combo row of 330, with 100 above, 100 below and 10 more.
    EXPECT_EQ(top.frame.height, 100 + 330 + 100 + 10);

    const InputBarLayout bottom = Lay(InputBarPlace::Bottom, 15000);
    EXPECT_EQ(bottom.frame.top + bottom.frame.height, 9000 - 20);

    const InputBarLayout left = Lay(InputBarPlace::Left, 15000);
    const InputBarLayout right = Lay(InputBarPlace::Right, 15000);
    EXPECT_EQ(left.frame.left, 20);
    EXPECT_EQ(right.frame.left + right.frame.width, 15000 - 20);
    EXPECT_EQ(left.frame.height, 9000 - 40);
    // Down the sides the boxes keep their design column, whatever the window's width.
    EXPECT_EQ(Width(left, InputControl::Site), Width(Lay(InputBarPlace::Left, 30000), InputControl::Site));

    EXPECT_FALSE(Lay(InputBarPlace::Hidden, 15000).shown);
    // A number that names no place (the places in use are 0 to 4) gives Hidden.
    EXPECT_EQ(app::InputBarPlaceOf(7), InputBarPlace::Hidden);
    EXPECT_EQ(app::InputBarPlaceOf(3), InputBarPlace::Left);
}

TEST(InputBarLayout, ShareTheWidthLeftOverInEighths)
{
    // The frame is 8000 twips wider than the design row. The extra goes in eighths: 2/8 to Site,
    // 1/8 to Type, 3/8 to Object, and 1/8 each to Start and Finish. DrawGraph and the labels get
    // nothing.
    const InputBarLayout layout = Lay(InputBarPlace::Top, DesignFrameWidth + 40 + 8000);
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::Site), 1800 + 2000);
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::Type), 1500 + 1000);
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::Object), 2200 + 3000);
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::Start), 1500 + 1000);
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::Finish), 1500 + 1000);
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::DrawGraph), 1300);
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::WhatLabel), 600);
}

TEST(InputBarLayout, ALittleShortTakesFromTheBoxesAndKeepsTheLabels)
{
    // 1000 twips short, less than three widths of "What".
    const InputBarLayout layout = Lay(InputBarPlace::Top, DesignFrameWidth + 40 - 1000);
    // The 1000-twip shortfall is taken from Site, Object and Type alone, in the ratio 2:2:1 (400,
    // 400 and 200). The date boxes keep their design width.
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::Site), 1800 - 400);
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::Object), 2200 - 400);
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::Type), 1500 - 200);
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::Start), 1500);
    for (InputControl label : {InputControl::WhereLabel, InputControl::WhatLabel, InputControl::WhenLabel})
        EXPECT_TRUE(layout.controls[int(label)].has_value());
}

TEST(InputBarLayout, ANarrowerWindowDropsTheLabelsFirst)
{
    // The 1950 twips in the existing comment are three labels of 600 plus their three 50-twip
    // gaps. Once the labels go, the row is only 50 twips short.
    const InputBarLayout layout = Lay(InputBarPlace::Top, DesignFrameWidth + 40 - 2000);
    for (InputControl label : {InputControl::WhereLabel, InputControl::WhatLabel, InputControl::WhenLabel})
        EXPECT_FALSE(layout.controls[int(label)].has_value());
    // The labels' room (1950 twips) less the shortfall (2000) is shared: 2/8 of -50 to the site.
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::Site), 1800 - 12.5);
    // DrawGraph takes 1/8 of the -50 here, even though it got nothing when there was spare width.
    EXPECT_DOUBLE_EQ(Width(layout, InputControl::DrawGraph), 1300 - 6.25);
    // The boxes start at the left gap: nothing stands where the labels were.
    EXPECT_EQ(layout.controls[int(InputControl::Site)]->left, 50);
}

TEST(InputBarLayout, TheTypeChoosesTheDateControls)
{
    struct Case {
        GraphType type;
        bool julian;
        bool start, finish, world;
    };
    // Calendar types show both dates, in either mode. List shows only Start. World map shows world
    // time and Summer with the pickers, but only Start when Julian is on.
    for (const Case& c : {Case{GraphType::Moon, false, true, true, false}, Case{GraphType::Fixed, true, true, true, false},
                          Case{GraphType::List, false, true, false, false}, Case{GraphType::List, true, true, false, false},
                          Case{GraphType::WorldMap, false, false, false, true},
                          Case{GraphType::WorldMap, true, true, false, false}}) {
        const InputBarContent content = app::InputBarContentFor(c.type, c.julian);
        SCOPED_TRACE(graph::GraphTypeName(c.type).toStdString() + (c.julian ? ", Julian" : ", calendar"));
        EXPECT_EQ(content.startShown, c.start);
        EXPECT_EQ(content.finishShown, c.finish);
        EXPECT_EQ(content.worldShown, c.world);
        const InputBarLayout layout = Lay(InputBarPlace::Top, 15000, content);
        EXPECT_EQ(layout.controls[int(InputControl::Start)].has_value(), c.start);
        EXPECT_EQ(layout.controls[int(InputControl::Finish)].has_value(), c.finish);
        EXPECT_EQ(layout.controls[int(InputControl::WorldTime)].has_value(), c.world);
        // The Summer box appears exactly when world time does.
        EXPECT_EQ(layout.controls[int(InputControl::Summer)].has_value(), c.world);
    }
}

TEST(InputBarLayout, SummerCaptionIsTheLongestThatFitsBesideTheBox)
{
    // Text widths are 100 twips a character; the box takes 250 beside its caption.
    struct Case {
        double boxWidth;
        const char* caption;
    };
    const InputBarContent world = app::InputBarContentFor(GraphType::WorldMap, false);
    // Each case sits on a boundary. With the box at 950, the room beside it is 700, which is
    // "Summer" (600) plus 100. One twip less drops the caption to "Sumr", which needs 400 + 100.
    // In the same way "Su" needs 300 of room, and at 299 only "S" fits.
    for (const Case& c : {Case{250 + 700, "Summer"}, Case{250 + 699, "Sumr"}, Case{250 + 500, "Sumr"},
                          Case{250 + 300, "Su"}, Case{250 + 299, "S"}}) {
        app::InputBarDesign design = Design();
        design.widths[int(InputControl::Summer)] = c.boxWidth;
        const InputBarLayout layout =
            app::PositionInputBar(InputBarPlace::Top, 20000, 9000, design, world, TextWidth);
        EXPECT_EQ(layout.summerCaption, QLatin1String(c.caption)) << c.boxWidth;
    }
}

TEST(InputBarLayout, TheDesignColumnIsAsHighAsItsControls)
{
    // The column is three text-height rows of 300 and six combo rows of 330, plus fixed spacing of
    // 100, 100 and 200. The row width matches the 11960 summed in Design.
    EXPECT_DOUBLE_EQ(app::DesignColumnHeight(Design()), 100 + 100 + 200 + 3 * 300 + 6 * 330);
    EXPECT_DOUBLE_EQ(app::DesignRowWidth(Design()), 11960);
}

} // namespace
