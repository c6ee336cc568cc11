/*
 * Builds the description of a clicked moment for the graph on show. SubjectOf maps the graph type
 * to a moment subject. ClickMomentSource then fills a sky::MomentSource with pointers into the
 * graph state's tables, the site's position and time offset, and display preferences, and adds the
 * fields that only that subject needs. Types with no matching subject yield nothing, so callers
 * must test the optional. The source points at tables owned by the graph state, so it must not
 * outlive that state.
 */
#include "app/click_moment_source.h"

#include "astro/planet_tables.h"
#include "sky/moment/list_moment_source.h"

namespace app {

namespace {

// Any graph type not listed here, Unknown included, falls to the default and gives no subject.
std::optional<sky::MomentSubject> SubjectOf(graph::GraphType type)
{
    using graph::GraphType;
    using sky::MomentSubject;
    switch (type) {
    case GraphType::Sun: return MomentSubject::Sun;
    case GraphType::Moon: return MomentSubject::Moon;
    case GraphType::Fixed: return MomentSubject::Fixed;
    case GraphType::Moving: return MomentSubject::Moving;
    case GraphType::Planet: return MomentSubject::Planet;
    case GraphType::AllPlanets: return MomentSubject::AllPlanets;
    case GraphType::MeteorStream: return MomentSubject::MeteorStream;
    case GraphType::List: return MomentSubject::List;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<sky::MomentSource> ClickMomentSource(const graph::GraphState& state,
                                                   const data::Preferences& preferences, bool narrow)
{
    const std::optional<sky::MomentSubject> subject = SubjectOf(state.Type);
    if (!subject)
        return std::nullopt;
    sky::MomentSource source;
    source.subject = *subject;
    // These are addresses inside state, not copies: the source stays valid only while this graph
    // state and its tables live.
    source.daily = &state.Run.table;
    source.planets = &state.Planets.table;
    source.siteName = state.Site.SiteName;
    source.latitudeDeg = state.Site.latitudeDeg;
    source.westLongitudeDeg = state.Site.westLongitudeDeg;
    source.hoursFromUt = state.Site.hoursFromUt;
    source.summerTime = data::IsOn(preferences.USESUMMERTIME);
    source.narrow = narrow;
    source.clickColour = preferences.CLICKCOLOUR;
    // The middle of the plotted span, e.g. a start of 100 and a finish of 130 give 115.
    source.rangeMiddle = (state.GraphStart + state.GraphFinish) / 2;

    switch (*subject) {
    case sky::MomentSubject::Fixed:
        source.objectName = preferences.CurrentFixed;
        source.fixedMagnitude = state.Fixed.magnitude;
        break;
    case sky::MomentSubject::Moving:
        source.objectName = preferences.CurrentMoving;
        source.movingStyle = state.Moving.style;
        source.absoluteMagnitude = state.Moving.absoluteMagnitude;
        source.magnitudeConstant = state.Moving.magnitudeConstant;
        break;
    case sky::MomentSubject::Planet:
        source.objectName = preferences.CurrentPlanet;
        // A name the planet table does not recognise falls back to Mercury, while objectName keeps
        // the name as the preferences hold it.
        source.planet = astro::PlanetFromName(preferences.CurrentPlanet.toStdString()).value_or(astro::Planet::Mercury);
        break;
    case sky::MomentSubject::MeteorStream:
        source.objectName = preferences.CurrentMeteor;
        source.stream = state.Meteor;
        break;
    case sky::MomentSubject::List:
        // The list's fields are left to ChooseListSource, given the list state and the graph's
        // start.
        sky::ChooseListSource(source, state.List, state.GraphStart);
        break;
    case sky::MomentSubject::AllPlanets:
        // Seven flags and seven colours in the same order, Mercury to Neptune; the two arrays are
        // matched by index, so a planet added to one must go into the other at the same place.
        source.planetShown = {data::IsOn(preferences.DisplayMercury), data::IsOn(preferences.DisplayVenus),
                              data::IsOn(preferences.DisplayMars),    data::IsOn(preferences.DisplayJupiter),
                              data::IsOn(preferences.DisplaySaturn),  data::IsOn(preferences.DisplayUranus),
                              data::IsOn(preferences.DisplayNeptune)};
        source.planetColours = {preferences.MERCURYCOLOUR, preferences.VENUSCOLOUR,  preferences.MARSCOLOUR,
                                preferences.JUPITERCOLOUR, preferences.SATURNCOLOUR, preferences.URANUSCOLOUR,
                                preferences.NEPTUNECOLOUR};
        break;
    // Sun and Moon need nothing beyond the common fields.
    default:
        break;
    }
    return source;
}

} // namespace app
