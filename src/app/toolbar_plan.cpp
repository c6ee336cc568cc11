/*
 * Decides which buttons each graph type's toolbar row holds and in which slots, and picks each
 * button's caption by trying longer forms against a width test. A row is declared with slots
 * counted from 1; PlanToolbar turns them into 0-based slots and, when the selection button is
 * shown, puts it at slot 0 and shifts the rest right by one. ToolbarCaption, ToolbarTooltip and
 * ListOrderOf map a button to its caption, its tooltip and the name of its list order.
 */
#include "app/toolbar_plan.h"

#include <initializer_list>
#include <utility>

namespace app {

namespace {

using B = ToolButton;
using graph::GraphType;

// Buttons at fixed slots (counted from 1, as without "&Select") and the row's slot count.
struct RowSpec {
    // Slots in the row when the selection button is absent.
    int slotCount;
    // Pairs of button and 1-based slot; slots not named stay empty.
    std::vector<std::pair<B, int>> placed;
};

// Gives consecutive slots from firstSlot in list order: Run({Mask, Grid}, 11) puts Mask at 11 and
// Grid at 12.
std::vector<std::pair<B, int>> Run(std::initializer_list<B> buttons, int firstSlot)
{
    std::vector<std::pair<B, int>> placed;
    int slot = firstSlot;
    for (B button : buttons)
        placed.emplace_back(button, slot++);
    return placed;
}

// Concatenates the runs in order; each run keeps its own slots, so a gap between runs leaves empty
// slots.
std::vector<std::pair<B, int>> Joined(std::initializer_list<std::vector<std::pair<B, int>>> parts)
{
    std::vector<std::pair<B, int>> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

RowSpec RowFor(GraphType type)
{
    switch (type) {
    case GraphType::Fixed:
    case GraphType::Moving:
    case GraphType::Planet:
    case GraphType::MeteorStream:
        // Slots 4 to 10 stay empty, which keeps Mask and Grid in the last two slots of the 12-slot
        // row.
        return {12, Joined({Run({B::Now, B::Dusk, B::Moon}, 1), Run({B::Mask, B::Grid}, 11)})};
    case GraphType::AllPlanets:
        return {12, Run({B::Now, B::Dusk, B::Moon, B::Mercury, B::Venus, B::Mars, B::Jupiter, B::Saturn, B::Uranus,
                         B::Neptune, B::Mask, B::Grid},
                        1)};
    case GraphType::List:
        return {11, Run({B::Dusk, B::Moon, B::SortList, B::SortName, B::SortRise, B::SortTransit, B::SortSet,
                         B::SortRA, B::SortDec, B::Mask, B::Grid},
                        1)};
    case GraphType::Moon:
    case GraphType::Sun:
        // Moon and Sun rows have 10 slots: Now and Dusk at 1 and 2, Mask and Grid at 9 and 10,
        // with 3 to 8 empty.
        return {10, Joined({Run({B::Now, B::Dusk}, 1), Run({B::Mask, B::Grid}, 9)})};
    case GraphType::LunarCalendar:
        // Only four of the nine slots are filled, so each lunar button is a ninth of the row wide.
        return {9, Run({B::Week, B::Fortnight, B::Month, B::Dates}, 1)};
    case GraphType::WorldMap:
        return {9, Run({B::Now, B::Dusk, B::Moon, B::WorldDay, B::WorldNight, B::WorldMap, B::WorldPolitical,
                        B::WorldMarkers, B::Grid},
                       1)};
    case GraphType::Unknown:
        break;
    }
    // Unknown, like any value outside the enumerators, yields a zero-slot row, which PlanToolbar
    // turns into an empty plan.
    return {0, {}};
}

// A caption form and the test text that must fit the slot for it.
struct Form {
    const char* test;
    const char* caption;
};

// The first form whose test text fits, else the last resort.
QString Longest(std::initializer_list<Form> forms, const char* lastResort, const TextFits& fits)
{
    // Forms are tried in the order given, widest test first in the lists below; the test text is
    // measured, not the caption.
    for (const Form& form : forms)
        if (fits(QLatin1String(form.test)))
            return QLatin1String(form.caption);
    return QLatin1String(lastResort);
}

// Test texts shared by several buttons; their trailing spaces are measured as well, so a form is
// chosen only with that much spare width.
constexpr const char* Wide = "Select   ";
constexpr const char* Narrow = "Moo   ";

QString PlanetCaption(const char* full, const char* three, const char* one, const TextFits& fits)
{
    // Every planet is tested against the same texts, whatever its own name, so all planet buttons
    // change form together at one slot width.
    return Longest({{"Neptune   ", full}, {"Nept  ", three}}, one, fits);
}

QString SortCaption(const char* order, const char* by, const char* word, const char* two, const char* one,
                    const TextFits& fits)
{
    // Four forms and a last resort: SortName, for example, becomes "&Name order", "by &Name",
    // "&Name", "&Na" or "&N" as the slot narrows.
    return Longest({{"Name order   ", order}, {"by Name   ", by}, {"Name   ", word}, {Narrow, two}}, one, fits);
}

QString LunarCaption(const char* full, const char* shortened, const char* three, const char* one,
                     const TextFits& fits)
{
    // The same test texts for every lunar button, so they switch form together at each width.
    return Longest({{"Fortnight   ", full}, {"Fortn't   ", shortened}, {Narrow, three}}, one, fits);
}

QString WorldCaption(const char* full, const char* word, const char* one, const TextFits& fits)
{
    // Two forms and a last resort, all world buttons tested against the same texts.
    return Longest({{"Night mode   ", full}, {Narrow, word}}, one, fits);
}

} // namespace

ToolbarPlan PlanToolbar(GraphType type, bool selectShown)
{
    const RowSpec row = RowFor(type);
    ToolbarPlan plan;
    // A type without a row gets an empty plan with zero slots, which Toolbar::Place treats as
    // nothing to place.
    if (row.slotCount == 0)
        return plan;
    const int shift = selectShown ? 1 : 0;
    plan.slotCount = row.slotCount + shift;
    if (selectShown)
        plan.placed.push_back({B::Select, 0});
    // Turns 1-based row slots into 0-based ones: Now, at row slot 1, lands at slot 1 after Select
    // at 0, or at slot 0 without Select.
    for (const auto& [button, slot] : row.placed)
        plan.placed.push_back({button, slot - 1 + shift});
    return plan;
}

QString ToolbarCaption(ToolButton button, bool hazeMask, const TextFits& fits)
{
    switch (button) {
    // In Qt a & before a letter makes that letter the button's keyboard mnemonic.
    case B::Select: return Longest({{"Selection   ", "&Selection"}, {Wide, "&Select"}, {Narrow, "&Sel"}}, "&S", fits);
    case B::Now: return Longest({{Narrow, "No&w"}}, "&w", fits);
    case B::Grid: return Longest({{Wide, "&Grids"}, {Narrow, "&Gri"}}, "&G", fits);
    case B::Moon: return Longest({{Wide, "M&oon"}, {Narrow, "M&oo"}}, "&o", fits);
    case B::Dusk: return Longest({{Wide, "Dus&k"}, {Narrow, "us&k"}}, "&k", fits);
    case B::Mask:
        // Both mask captions keep a as the mnemonic, so the key stays the same whichever the mask
        // reads.
        return hazeMask ? Longest({{Wide, "H&aze"}, {Narrow, "H&az"}}, "&a", fits)
                        : Longest({{Wide, "M&ask"}, {Narrow, "M&as"}}, "&a", fits);
    case B::Mercury: return PlanetCaption("M&ercury", "M&er", "&e", fits);
    case B::Venus: return PlanetCaption("&Venus", "&Ven", "&V", fits);
    case B::Mars: return PlanetCaption("&Mars", "&Mar", "&M", fits);
    case B::Jupiter: return PlanetCaption("&Jupiter", "&Jup", "&J", fits);
    case B::Saturn: return PlanetCaption("&Saturn", "&Sat", "&S", fits);
    case B::Uranus: return PlanetCaption("&Uranus", "&Ura", "&U", fits);
    case B::Neptune: return PlanetCaption("&Neptune", "&Nep", "&N", fits);
    case B::SortList: return SortCaption("&List order", "by &List", "&List", "&Li", "&L", fits);
    case B::SortName: return SortCaption("&Name order", "by &Name", "&Name", "&Na", "&N", fits);
    case B::SortRise: return SortCaption("R&ise order", "by R&ise", "R&ise", "R&i", "&i", fits);
    case B::SortTransit: return SortCaption("by &Transit", "&Transit", "&Transit", "&Tr", "&T", fits);
    case B::SortSet: return SortCaption("S&et order", "by S&et", "S&et", "S&e", "&e", fits);
    case B::SortRA: return SortCaption("R&A order", "by R&A", "R&A", "R&A", "&A", fits);
    case B::SortDec: return SortCaption("D&ec order", "by &Dec", "&Dec", "&De", "&D", fits);
    case B::Week: return LunarCaption("&Week", "&Week", "&Wk", "&W", fits);
    case B::Fortnight: return LunarCaption("&Fortnight", "&Fortn't", "&Fnt", "&F", fits);
    case B::Month: return LunarCaption("&Month", "&Month", "&Mth", "&M", fits);
    case B::Dates: return LunarCaption("&Dates", "&Dates", "&Dat", "&D", fits);
    // The world captions carry no &, so these buttons get no mnemonic.
    case B::WorldDay: return WorldCaption("Day mode", "Day", "D", fits);
    case B::WorldNight: return WorldCaption("Night mode", "Night", "N", fits);
    case B::WorldMap: return WorldCaption("Map only", "Map", "M", fits);
    case B::WorldPolitical: return WorldCaption("Political", "Polit", "P", fits);
    case B::WorldMarkers: return WorldCaption("Markers", "Mark", "Mk", fits);
    }
    return {};
}

QString ToolbarTooltip(ToolButton button, GraphType type)
{
    switch (button) {
    // Only Now's tooltip depends on the graph type: on the world map it describes a live daylight
    // view instead of the sky view.
    case B::Select: return QStringLiteral("Alternative object or site selection window");
    case B::Now:
        return type == GraphType::WorldMap ? QStringLiteral("Show daylight at this moment, update every minute")
                                           : QStringLiteral("Show the sky view for this moment");
    case B::Dusk: return QStringLiteral("Toggle intermediate twilight display");
    case B::Moon: return QStringLiteral("Toggle moon display ");
    case B::Mask: return QStringLiteral("Toggle altitude mask");
    case B::Grid: return QStringLiteral("Toggle grids");
    case B::Mercury: return QStringLiteral("Toggle Mercury display");
    case B::Venus: return QStringLiteral("Toggle Venus display");
    case B::Mars: return QStringLiteral("Toggle Mars display");
    case B::Jupiter: return QStringLiteral("Toggle Jupiter display");
    case B::Saturn: return QStringLiteral("Toggle Saturn display");
    case B::Uranus: return QStringLiteral("Toggle Uranus display");
    case B::Neptune: return QStringLiteral("Toggle Neptune display");
    case B::SortList: return QStringLiteral("Show list in data file order");
    case B::SortName: return QStringLiteral("Show list in alphabetical order");
    case B::SortRise: return QStringLiteral("Sort with earliest rise time first");
    case B::SortTransit: return QStringLiteral("Sort with earliest meridian transit time first");
    case B::SortSet: return QStringLiteral("Sort with earliest set time first");
    case B::SortRA: return QStringLiteral("Sort by increasing right ascension");
    case B::SortDec: return QStringLiteral("Sort by increasing declination (South first)");
    // The lunar and world buttons fall here and get no tooltip text.
    default: return {};
    }
}

// Maps a sort button to the name of its list order; any other button gives no name.
QString ListOrderOf(ToolButton button)
{
    switch (button) {
    case ToolButton::SortList: return QStringLiteral("List");
    case ToolButton::SortName: return QStringLiteral("Name");
    case ToolButton::SortRise: return QStringLiteral("Rise");
    case ToolButton::SortTransit: return QStringLiteral("Transit");
    case ToolButton::SortSet: return QStringLiteral("Set");
    case ToolButton::SortRA: return QStringLiteral("Right Ascension");
    case ToolButton::SortDec: return QStringLiteral("Declination");
    default: return {};
    }
}

} // namespace app
