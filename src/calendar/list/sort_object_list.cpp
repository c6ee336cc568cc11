/*
 * Orders the table's rows for one of the named list orders. The rows are first reset to list
 * order, then stably sorted, either by case-insensitive name or by a four-number key computed once
 * per entry. A key's first element is 0 for entries with positions on all three days and 1 for the
 * rest. The remaining elements come from the list date's position, or from the rise, transit and
 * set times at the site. Because the sort is stable, equal keys keep list order.
 */
#include "calendar/list/sort_object_list.h"

#include "astro/angles.h"
#include "astro/constants.h"
#include "astro/sidereal_time.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace calendar {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// A sort key: compared element by element, the entry number breaking the last tie.
using Key = std::array<double, 4>;

bool IsTime(float hours)
{
    // A value at or beyond NeverUp or AlwaysUp is not an event time.
    return hours > astro::NeverUp && hours < astro::AlwaysUp;
}

// The radiant of a meteor stream out of season has no position on some day.
bool HasAllPositions(const astro::DayWindow& window)
{
    if (!HasPositions(window))
        return false;
    // A NoValue right ascension on any of the three days excludes the entry, not only one on the
    // list date.
    return std::none_of(window.begin(), window.end(),
                        [](const astro::DailyEphemeris& day) { return day.objectRa == astro::NoValue; });
}

enum class Order { List, Name, Rise, Set, Transit, RightAscension, Declination };

Order OrderFromName(const QString& name)
{
    // An order's index in ListOrders is cast directly to Order, so both must list the orders in
    // the same sequence. An unknown name gives index -1 and falls back to List.
    const qsizetype index = ListOrders().indexOf(name.trimmed());
    return index < 0 ? Order::List : static_cast<Order>(index);
}

Key EventKey(Order order, const astro::DayWindow& window, const astro::EventContext& context, bool dayMode)
{
    const astro::ThreeDayPositions positions{{{window[0].objectRa, window[0].objectDec},
                                              {window[1].objectRa, window[1].objectDec},
                                              {window[2].objectRa, window[2].objectDec}}};
    const astro::RiseTransitSetTimes times = astro::RiseTransitSet(context, dayMode, astro::StarRiseAltitude, positions);
    // Entries with a transit get a second element of 0 and sort by time. Those without get 1 and
    // all tie at time 0, so they keep list order.
    if (order == Order::Transit)
        return {0, IsTime(times.transit) ? 0.0 : 1.0, IsTime(times.transit) ? times.transit : 0.0, 0};
    // An object counts as never up when it has neither a rise nor a set time and its rise is not
    // AlwaysUp. A missing rise becomes -infinity and a missing set +infinity. For example, under
    // Rise, {0, 0, -inf, 5.2} comes before {0, 0, 3.1, 9.0}.
    const bool neverUp = !IsTime(times.rise) && !IsTime(times.set) && times.rise != astro::AlwaysUp;
    const double rise = IsTime(times.rise) ? times.rise : -Infinity;
    const double set = IsTime(times.set) ? times.set : Infinity;
    return order == Order::Rise ? Key{0, neverUp ? 1.0 : 0.0, rise, set} : Key{0, neverUp ? 1.0 : 0.0, set, rise};
}

Key PositionKey(Order order, const astro::DayWindow& window)
{
    const double ra = astro::NormRadians(window[1].objectRa);
    const double dec = window[1].objectDec;
    // Only the list date's record counts. The leading 0 puts these keys ahead of the {1, ...} keys
    // of entries without positions.
    return order == Order::RightAscension ? Key{0, ra, dec, 0} : Key{0, dec, ra, 0};
}

std::vector<Key> KeysOf(Order order, const ListTable& table, const astro::SiteQuantities& site,
                        const astro::Zone& zone, bool dayMode)
{
    // The sidereal time starts at 0. It is reset from each entry's list-date Julian day before
    // that entry's events are computed.
    astro::EventContext context{site, zone.zoneHours, 0};
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(table.Count()));
    for (int entry = 0; entry < table.Count(); ++entry) {
        const astro::DayWindow window = table.Window(entry);
        if (!HasAllPositions(window))
            keys.push_back({1, 0, 0, 0});
        else if (order == Order::RightAscension || order == Order::Declination)
            keys.push_back(PositionKey(order, window));
        else {
            context.daySiderealTime = astro::SiderealTimeAtZeroHours(window[1].julianDay);
            keys.push_back(EventKey(order, window, context, dayMode));
        }
    }
    return keys;
}

} // namespace

const QStringList& ListOrders()
{
    static const QStringList orders{"List", "Name", "Rise", "Set", "Transit", "Right Ascension", "Declination"};
    return orders;
}

void SortObjectList(ListTable& table, const QString& order, const astro::SiteQuantities& site, const astro::Zone& zone,
                    bool dayMode)
{
    std::vector<int>& rows = table.Rows;
    // The rows are resized and refilled on every call, so an earlier sort never carries over.
    rows.resize(static_cast<std::size_t>(table.Count()));
    std::iota(rows.begin(), rows.end(), 0);
    const Order chosen = OrderFromName(order);
    if (chosen == Order::List)
        return;
    if (chosen == Order::Name) {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return QString::compare(EntryName(table, a), EntryName(table, b), Qt::CaseInsensitive) < 0;
        });
        return;
    }
    const std::vector<Key> keys = KeysOf(chosen, table, site, zone, dayMode);
    // Keys are indexed by entry and rows hold entry numbers, so the comparator looks each key up
    // by row value.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
}

} // namespace calendar
