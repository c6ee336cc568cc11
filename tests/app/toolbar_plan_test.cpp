// The toolbar's placed for each graph type, the captions that fit a slot, the tooltips, and which
// buttons a type shows and enables.
#include "app/toolbar_plan.h"
#include "app/type_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::ToolButton;
using B = ToolButton;
using graph::GraphType;

// Flattens the plan into (button, slot) pairs in the plan's own order, so a comparison checks the
// order as well as the positions.
std::vector<std::pair<B, int>> Slots(const app::ToolbarPlan& plan)
{
    std::vector<std::pair<B, int>> placed;
    for (const app::ToolbarSlot& slot : plan.placed)
        placed.emplace_back(slot.button, slot.slot);
    return placed;
}

TEST(ToolbarPlan, PlacesEachTypesButtonsInTheirSlots)
{
    // Each case gives a graph type, the number of slots its toolbar has without Select, and every
    // button placed with its slot.
    struct Case {
        GraphType type;
        int slotCount;
        std::vector<std::pair<B, int>> placed;
    };
    // Slots can stay empty: Fixed and MeteorStream use 0 to 2 and 10 to 11 of 12, and
    // LunarCalendar only 0 to 3 of 9. The Moon button is placed here for Fixed even though
    // TypeControls below hides it without object colours, so a hidden button keeps its slot.
    const std::vector<Case> cases{
        {GraphType::Fixed, 12, {{B::Now, 0}, {B::Dusk, 1}, {B::Moon, 2}, {B::Mask, 10}, {B::Grid, 11}}},
        {GraphType::MeteorStream, 12, {{B::Now, 0}, {B::Dusk, 1}, {B::Moon, 2}, {B::Mask, 10}, {B::Grid, 11}}},
        {GraphType::AllPlanets,
         12,
         {{B::Now, 0}, {B::Dusk, 1}, {B::Moon, 2}, {B::Mercury, 3}, {B::Venus, 4}, {B::Mars, 5}, {B::Jupiter, 6},
          {B::Saturn, 7}, {B::Uranus, 8}, {B::Neptune, 9}, {B::Mask, 10}, {B::Grid, 11}}},
        {GraphType::List,
         11,
         {{B::Dusk, 0}, {B::Moon, 1}, {B::SortList, 2}, {B::SortName, 3}, {B::SortRise, 4}, {B::SortTransit, 5},
          {B::SortSet, 6}, {B::SortRA, 7}, {B::SortDec, 8}, {B::Mask, 9}, {B::Grid, 10}}},
        {GraphType::Moon, 10, {{B::Now, 0}, {B::Dusk, 1}, {B::Mask, 8}, {B::Grid, 9}}},
        {GraphType::Sun, 10, {{B::Now, 0}, {B::Dusk, 1}, {B::Mask, 8}, {B::Grid, 9}}},
        {GraphType::LunarCalendar, 9, {{B::Week, 0}, {B::Fortnight, 1}, {B::Month, 2}, {B::Dates, 3}}},
        {GraphType::WorldMap,
         9,
         {{B::Now, 0}, {B::Dusk, 1}, {B::Moon, 2}, {B::WorldDay, 3}, {B::WorldNight, 4}, {B::WorldMap, 5},
          {B::WorldPolitical, 6}, {B::WorldMarkers, 7}, {B::Grid, 8}}},
    };
    for (const Case& c : cases) {
        // Labels every failure in this pass with the type's name.
        SCOPED_TRACE(graph::GraphTypeName(c.type).toStdString());
        // The second argument asks whether the Select button is placed; false gives the plain
        // layout.
        const app::ToolbarPlan plan = app::PlanToolbar(c.type, false);
        EXPECT_EQ(plan.slotCount, c.slotCount);
        EXPECT_EQ(Slots(plan), c.placed);

        // "&Select" takes the first slot and moves every other one on.
        const app::ToolbarPlan withSelect = app::PlanToolbar(c.type, true);
        EXPECT_EQ(withSelect.slotCount, c.slotCount + 1);
        // The expected layout with Select comes from the same case: for Fixed, Mask moves from 10
        // to 11, Grid to 12, and there are 13 slots.
        std::vector<std::pair<B, int>> shifted{{B::Select, 0}};
        for (const auto& [button, slot] : c.placed)
            shifted.emplace_back(button, slot + 1);
        EXPECT_EQ(Slots(withSelect), shifted);
    }
    // An Unknown type has no slots at all, not even the one Select would take.
    EXPECT_EQ(app::PlanToolbar(GraphType::Unknown, true).slotCount, 0);
}

// A slot that holds `room` characters of the test texts.
app::TextFits Room(int room)
{
    // Counts every character, the '&' included. The cases below show a caption is not taken at
    // exactly its own length: room 5 refuses the four-character "&Sel".
    return [room](const QString& text) { return text.size() <= room; };
}

TEST(ToolbarPlan, CaptionsAreTheLongestFormThatFits)
{
    struct Case {
        B button;
        int room;
        bool haze;
        const char* caption;
    };
    // For each button the candidates run from long to short, and the first one Room accepts is
    // returned: room 9 rejects "&Selection" and gives "&Select". The shortest form is returned
    // even when it does not fit, as room 2 gives "&G". When haze is set, Mask switches to the
    // "H&aze" forms.
    const std::vector<Case> cases{
        {B::Select, 12, false, "&Selection"}, {B::Select, 9, false, "&Select"}, {B::Select, 6, false, "&Sel"},
        {B::Select, 5, false, "&S"},          {B::Now, 6, false, "No&w"},      {B::Now, 5, false, "&w"},
        {B::Grid, 9, false, "&Grids"},        {B::Grid, 6, false, "&Gri"},     {B::Grid, 2, false, "&G"},
        {B::Moon, 9, false, "M&oon"},         {B::Moon, 6, false, "M&oo"},     {B::Moon, 5, false, "&o"},
        {B::Dusk, 9, false, "Dus&k"},         {B::Dusk, 6, false, "us&k"},     {B::Dusk, 5, false, "&k"},
        {B::Mask, 9, false, "M&ask"},         {B::Mask, 9, true, "H&aze"},     {B::Mask, 6, false, "M&as"},
        {B::Mask, 6, true, "H&az"},           {B::Mask, 5, true, "&a"},        {B::Mercury, 10, false, "M&ercury"},
        {B::Mercury, 6, false, "M&er"},       {B::Mercury, 5, false, "&e"},    {B::Neptune, 10, false, "&Neptune"},
        {B::Saturn, 6, false, "&Sat"},        {B::SortRise, 13, false, "R&ise order"},
        {B::SortTransit, 13, false, "by &Transit"}, {B::SortRise, 10, false, "by R&ise"},
        {B::SortDec, 10, false, "by &Dec"},   {B::SortName, 7, false, "&Name"},   {B::SortSet, 6, false, "S&e"},
        {B::SortRA, 5, false, "&A"},          {B::Fortnight, 12, false, "&Fortnight"},
        {B::Fortnight, 10, false, "&Fortn't"}, {B::Week, 10, false, "&Week"}, {B::Month, 6, false, "&Mth"},
        {B::Dates, 5, false, "&D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ToolbarCaption(c.button, c.haze, Room(c.room)), QLatin1String(c.caption))
            << "button " << int(c.button) << ", room " << c.room;
}

TEST(ToolbarPlan, Tooltips)
{
    // The Now tooltip depends on the graph type; the world map's text names the minute updates.
    EXPECT_EQ(app::ToolbarTooltip(B::Now, GraphType::Moon), QStringLiteral("Show the sky view for this moment"));
    EXPECT_EQ(app::ToolbarTooltip(B::Now, GraphType::WorldMap),
              QStringLiteral("Show daylight at this moment, update every minute"));
    EXPECT_EQ(app::ToolbarTooltip(B::Dusk, GraphType::Moon), QStringLiteral("Toggle intermediate twilight display"));
    // The expected text ends in a space, and the comparison is exact, so the space is part of the
    // tooltip.
    EXPECT_EQ(app::ToolbarTooltip(B::Moon, GraphType::Fixed), QStringLiteral("Toggle moon display "));
    EXPECT_EQ(app::ToolbarTooltip(B::Mask, GraphType::Fixed), QStringLiteral("Toggle altitude mask"));
    EXPECT_EQ(app::ToolbarTooltip(B::Grid, GraphType::Fixed), QStringLiteral("Toggle grids"));
    EXPECT_EQ(app::ToolbarTooltip(B::Uranus, GraphType::AllPlanets), QStringLiteral("Toggle Uranus display"));
    EXPECT_EQ(app::ToolbarTooltip(B::Select, GraphType::Sun),
              QStringLiteral("Alternative object or site selection window"));
    EXPECT_EQ(app::ToolbarTooltip(B::SortDec, GraphType::List),
              QStringLiteral("Sort by increasing declination (South first)"));
}

// Sets only the object-colour flag and the current mask name; every other preference keeps its
// default.
data::Preferences PreferencesWith(bool objectColours, const char* mask)
{
    data::Preferences preferences;
    preferences.USEOBJECTCOLOUR = data::FlagOf(objectColours);
    preferences.CurrentMask = QLatin1String(mask);
    return preferences;
}

// Lists the buttons in index order, so each expected list below must follow the order of
// ToolButton's values.
std::vector<B> Visible(GraphType type, const data::Preferences& preferences)
{
    const app::ToolButtonSet set = app::VisibleToolButtons(type, preferences);
    std::vector<B> visible;
    for (int i = 0; i < app::ToolButtonCount; ++i)
        if (set[i])
            visible.push_back(static_cast<B>(i));
    return visible;
}

TEST(TypeControls, EachTypeShowsItsOwnButtons)
{
    // The three preference sets differ only in object colours and in whether a mask name is set.
    const data::Preferences colours = PreferencesWith(true, "Ten degrees");
    const data::Preferences plain = PreferencesWith(false, "Ten degrees");
    const data::Preferences noMask = PreferencesWith(true, "");
    using V = std::vector<B>;
    // Moon is shown for Fixed only with object colours; List shows neither Now nor Moon; Moon
    // hides Mask when no mask is named; Sun shows Mask only with object colours.
    EXPECT_EQ(Visible(GraphType::Fixed, colours), (V{B::Now, B::Dusk, B::Moon, B::Mask, B::Grid}));
    EXPECT_EQ(Visible(GraphType::Fixed, plain), (V{B::Now, B::Dusk, B::Mask, B::Grid}));
    EXPECT_EQ(Visible(GraphType::List, plain), (V{B::Dusk, B::SortList, B::SortName, B::SortRise, B::SortTransit,
                                                  B::SortSet, B::SortRA, B::SortDec, B::Mask, B::Grid}));
    EXPECT_EQ(Visible(GraphType::Moon, colours), (V{B::Now, B::Dusk, B::Mask, B::Grid}));
    EXPECT_EQ(Visible(GraphType::Moon, noMask), (V{B::Now, B::Dusk, B::Grid}));
    EXPECT_EQ(Visible(GraphType::Sun, plain), (V{B::Now, B::Dusk, B::Grid}));
    EXPECT_EQ(Visible(GraphType::Sun, colours), (V{B::Now, B::Dusk, B::Mask, B::Grid}));
    EXPECT_EQ(Visible(GraphType::LunarCalendar, colours), (V{B::Week, B::Fortnight, B::Month, B::Dates}));
    // All planets and the world map show as many buttons as they have planned slots.
    EXPECT_EQ(Visible(GraphType::AllPlanets, plain).size(), 12u);
    EXPECT_EQ(Visible(GraphType::WorldMap, plain).size(), 9u);
}

TEST(TypeControls, SelectIsShownWhenAskedForOrWhenTheInputBarIsHidden)
{
    struct Case {
        bool selectionButton;
        int inputBar;
        bool shown;
    };
    // Select shows when SELECTIONBUTTON is set or INPUTBAR is 0; an INPUTBAR of 1 or 4 with the
    // flag off hides it.
    for (const Case& c : {Case{false, 1, false}, Case{true, 1, true}, Case{false, 0, true}, Case{true, 0, true},
                          Case{false, 4, false}}) {
        data::Preferences preferences;
        preferences.SELECTIONBUTTON = data::FlagOf(c.selectionButton);
        preferences.INPUTBAR = std::int16_t(c.inputBar);
        EXPECT_EQ(app::SelectButtonShown(preferences), c.shown) << c.selectionButton << " " << c.inputBar;
        // The visible set for Moon must agree with SelectButtonShown for every case.
        EXPECT_EQ(app::VisibleToolButtons(GraphType::Moon, preferences)[app::ToolButtonIndex(B::Select)], c.shown);
    }
}

TEST(TypeControls, MaskAndPrintingEnablesFollowTheType)
{
    struct Case {
        GraphType type;
        bool objectColours;
        app::TypeEnables enables;
    };
    // Each case gives the expected chooseMask, maskToggle and printing flags, in that order.
    // Without object colours, Moon and Fixed keep the mask toggle while Sun loses it; the world
    // map turns printing off as well.
    const std::vector<Case> cases{
        {GraphType::Moon, false, {false, true, true}},       {GraphType::Moon, true, {true, true, true}},
        {GraphType::Sun, false, {false, false, true}},       {GraphType::Sun, true, {true, true, true}},
        {GraphType::LunarCalendar, true, {false, false, true}}, {GraphType::AllPlanets, true, {false, false, true}},
        {GraphType::WorldMap, true, {false, false, false}},  {GraphType::Fixed, false, {false, true, true}},
        {GraphType::MeteorStream, true, {true, true, true}},
    };
    for (const Case& c : cases) {
        // The mask is Haze in every case, so only the type and the colour flag vary.
        const app::TypeEnables enables = app::TypeEnablesFor(c.type, PreferencesWith(c.objectColours, "Haze"));
        SCOPED_TRACE(graph::GraphTypeName(c.type).toStdString() + (c.objectColours ? " in colour" : ""));
        EXPECT_EQ(enables.chooseMask, c.enables.chooseMask);
        EXPECT_EQ(enables.maskToggle, c.enables.maskToggle);
        EXPECT_EQ(enables.printing, c.enables.printing);
    }
    // The caption reads Haze when the Haze mask is chosen, or when object colours are off whatever
    // mask is chosen.
    EXPECT_TRUE(app::MaskCaptionIsHaze(PreferencesWith(true, "Haze")));
    EXPECT_TRUE(app::MaskCaptionIsHaze(PreferencesWith(false, "Ten degrees")));
    EXPECT_FALSE(app::MaskCaptionIsHaze(PreferencesWith(true, "Ten degrees")));
}

TEST(TypeControls, NowNeedsACurrentTableThatHoldsThePresent)
{
    const double start = 2460000.5;
    const double finish = 2460030.5;
    // The present must lie from start to finish + 1.5 days: finish + 1.5 passes, finish + 1.51 and
    // start - 0.01 fail. With the second argument false, Moon disables Now, while the world map
    // keeps it even with a present of 0.
    EXPECT_TRUE(app::NowEnabled(GraphType::Moon, true, start, start, finish));
    EXPECT_TRUE(app::NowEnabled(GraphType::Moon, true, finish + 1.5, start, finish));
    EXPECT_FALSE(app::NowEnabled(GraphType::Moon, true, finish + 1.51, start, finish));
    EXPECT_FALSE(app::NowEnabled(GraphType::Moon, true, start - 0.01, start, finish));
    EXPECT_FALSE(app::NowEnabled(GraphType::Moon, false, start + 1, start, finish));
    EXPECT_TRUE(app::NowEnabled(GraphType::WorldMap, false, 0, start, finish));
}

} // namespace
