/*
 * Fills in the object's events of a day line according to the graph type. Fixed objects, planets
 * and distant moving objects go to RiseTransitSet over the three daily positions. A moving object
 * nearer than CloseApproachLimit instead gets a sampled topocentric track, whose first crossings
 * set its times. That track is stored in the events so that the haze and level crossings can reuse
 * it. Meteor streams are tested for activity first, and only an active stream gets the radiant's
 * times. ObjectPasses then splits a close line into one pass for each up piece.
 */
#include "graph/day/object_events.h"

#include "astro/constants.h"
#include "graph/day/close_approach_pieces.h"
#include "graph/day/level_crossings.h"
#include "graph/day/meteor_line_activity.h"

namespace graph {

namespace {

void SetObjectTimes(DayLineEvents& events, float rise, float transit, float set)
{
    events.ObjectRise = rise;
    events.ObjectTransit = transit;
    events.ObjectSet = set;
}

// ObjectRiseSet: the object's events at the rising altitude of a point source.
void ObjectRiseSet(DayLineEvents& events, const astro::DayWindow& window, const astro::EventContext& context,
                   bool dayMode)
{
    const astro::RiseTransitSetTimes times =
        astro::RiseTransitSet(context, dayMode, astro::StarRiseAltitude, ObjectPositions(window));
    SetObjectTimes(events, times.rise, times.transit, times.set);
}

void CloseRiseSet(DayLineEvents& events, const ObjectEventSettings& settings, const astro::DayWindow& window,
                  const astro::EventContext& context)
{
    // Held by shared_ptr, so copies of the events, such as each pass built in ObjectPasses, point
    // to one track.
    auto close = std::make_shared<CloseApproach>();
    close->samples = astro::CloseAltitudes(window, context, settings.line.FirstHour, settings.line.LastHour);
    close->rising = astro::CloseRising(close->samples, astro::StarRiseAltitude);
    SetObjectTimes(events, close->rising.rise, close->rising.transit, close->rising.set);
    // The track must be in the events before the haze crossings are found, because LevelCrossings
    // checks events.close to choose CloseRising.
    events.close = std::move(close);
    if (settings.hazeDegrees)
        events.hazeLevel = LevelCrossings(events, window, context, settings.dayMode, *settings.hazeDegrees).first;
}

void MeteorRiseSet(DayLineEvents& events, const ObjectEventSettings& settings, const astro::DayWindow& window,
                   const astro::EventContext& context)
{
    constexpr auto never = static_cast<float>(astro::NeverUp);
    SetObjectTimes(events, never, never, never);
    // The factor is set to 1 before the test, so an inactive stream leaves a line with factor 1
    // and the object never up.
    events.activity = 1;
    // A list row tests at window[1]'s Sun longitude, while a day line tests at the longitude
    // chosen from its dusk limits in events.sunMoon.
    const std::optional<double> activity =
        settings.listRow ? MeteorActivityAt(settings.stream, window, window[1].sunLongitude)
                         : MeteorLineActivity(settings.stream, window, events.sunMoon, context.zoneHours);
    if (!activity)
        return;
    ObjectRiseSet(events, window, context, settings.dayMode);
    events.activity = *activity;
}

} // namespace

bool IsCloseApproach(GraphType type, const astro::DayWindow& window)
{
    if (type != GraphType::Moving)
        return false;
    for (const astro::DailyEphemeris& day : window)
        if (day.objectEarthDistance > 0 && day.objectEarthDistance < astro::CloseApproachLimit)
            return true;
    return false;
}

void FindObjectEvents(DayLineEvents& events, const ObjectEventSettings& settings, const astro::DayWindow& window,
                      const astro::EventContext& context)
{
    switch (settings.type) {
    case GraphType::Moving:
        // The type is already Moving here, so this call only checks the distances. A distant
        // moving object falls through to the point-source search.
        if (IsCloseApproach(settings.type, window)) {
            CloseRiseSet(events, settings, window, context);
            break;
        }
        [[fallthrough]];
    case GraphType::Fixed:
    case GraphType::Planet:
        ObjectRiseSet(events, window, context, settings.dayMode);
        break;
    case GraphType::MeteorStream:
        MeteorRiseSet(events, settings, window, context);
        break;
    default:
        break;
    }
}

std::vector<DayLineEvents> ObjectPasses(DayLineSpan line, const DayLineEvents& events)
{
    if (!events.close)
        return {events};
    const astro::CloseCrossings& rising = events.close->rising;
    const Risings risings = MultiRising(line, {rising.rise, rising.set}, {rising.rise2, rising.set2});
    std::vector<DayLineEvents> passes;
    DayLineEvents pass = events;
    for (int k = 0; k < risings.count; ++k) {
        pass.ObjectRise = risings.pieces[static_cast<std::size_t>(k)].rise;
        pass.ObjectSet = risings.pieces[static_cast<std::size_t>(k)].set;
        // Later passes keep the second transit.
        if (k == 1 && rising.transit2 > astro::NeverUp)
            pass.ObjectTransit = rising.transit2;
        passes.push_back(pass);
    }
    if (passes.empty()) {
        pass.ObjectRise = pass.ObjectSet = static_cast<float>(astro::NeverUp);
        passes.push_back(pass);
    }
    return passes;
}

} // namespace graph
