/*
 * Computes a SkyMoment for a moment from the three ephemeris records around `record`: the one
 * before, that day's and the one after. The result holds the Sun's and Moon's places, the clock
 * texts and the subject's objects. MomentAt checks that the moment is finite and the records are
 * filled. MomentFromTable then builds the frame from the record's day, the time of day and the
 * site, interpolates the Sun's longitude, fills in the Sun and Moon, and dispatches by subject to
 * the planets, a single object or every list entry. ThreeRecords lets any column be read as a
 * ThreeDays triple or interpolated at a time of day.
 */
#include "sky/moment/moment_source.h"

#include "astro/close_approach.h"
#include "astro/constants.h"
#include "astro/interpolation.h"
#include "astro/meteor_activity.h"
#include "astro/site.h"
#include "sky/moment/moment_texts.h"
#include "sky/moment/object_at_moment.h"

#include <cmath>

namespace sky {

namespace {

// Planets drawn smaller among the seven: Mercury, Uranus and Neptune.
constexpr std::array<float, astro::PlanetTotal> PlanetSizes{1, 2, 2, 2, 2, 1, 1};

// Holds references into the table, so it must not outlive the vector it was made from.
template <typename Record>
struct ThreeRecords {
    const Record& before;
    const Record& day;
    const Record& after;

    // Reads the field named by the pointer-to-member from each of the three records, in day order.
    ThreeDays Column(double Record::*field) const { return {before.*field, day.*field, after.*field}; }
    BodyTrack Track(double Record::*ra, double Record::*dec) const { return {Column(ra), Column(dec)}; }
    double At(double Record::*field, double t) const
    {
        // t is the time of day measured from the middle record's Julian day.
        return astro::Interpolate3(before.*field, day.*field, after.*field, t);
    }
};

template <typename Record>
ThreeRecords<Record> RecordsAround(const std::vector<Record>& table, int record)
{
    // Needs record - 1 and record + 1 to exist; RecordsFilled and the check in ListAtMoment keep
    // that true.
    return {table[record - 1], table[record], table[record + 1]};
}

MomentObject ChosenObject(const MomentSource& source, char kind, const BodyAtMoment& place)
{
    MomentObject object;
    object.Name = source.objectName;
    object.Kind = kind;
    object.place = place;
    object.Colour = source.clickColour;
    // 2 is the large size; ListAtMoment shrinks entries that were not clicked to 1.
    object.Size = 2;
    return object;
}

MomentDistances DistancesAt(const ThreeRecords<astro::DailyEphemeris>& days, double t)
{
    using astro::DailyEphemeris;
    // Returned as object–Sun, object–Earth, then Sun distance.
    return {days.At(&DailyEphemeris::objectSunDistance, t), days.At(&DailyEphemeris::objectEarthDistance, t),
            days.At(&DailyEphemeris::sunDistance, t)};
}

// OrbitAtMoment: a planet or a moving object of a single-object graph.
MomentObject OrbitAtMoment(const MomentSource& source, const MomentFrame& frame,
                           const ThreeRecords<astro::DailyEphemeris>& days)
{
    using astro::DailyEphemeris;
    MagnitudeLaw law;
    char kind = 'P';
    if (source.subject == MomentSubject::Planet) {
        law.kind = MagnitudeLaw::Kind::Planet;
        law.planet = source.planet;
    } else {
        kind = source.movingStyle;
        law.kind = kind == astro::MinorPlanetStyle ? MagnitudeLaw::Kind::MinorPlanet : MagnitudeLaw::Kind::Comet;
        law.absoluteMagnitude = source.absoluteMagnitude;
        law.slopeOrConstant = source.magnitudeConstant;
    }
    const ThreeDays delta = days.Column(&DailyEphemeris::objectEarthDistance);
    // A record with no positive Earth distance counts as unfilled, and then the close-approach
    // window is never passed.
    const bool filled = delta[0] > 0 && delta[1] > 0 && delta[2] > 0;
    // When any of the three distances is under CloseApproachLimit, the three records are handed to
    // ObjectAtMoment as a window; otherwise it gets nullptr.
    const bool close = filled && (delta[0] < astro::CloseApproachLimit || delta[1] < astro::CloseApproachLimit ||
                                  delta[2] < astro::CloseApproachLimit);
    const astro::DayWindow window{days.before, days.day, days.after};
    const BodyAtMoment place =
        ObjectAtMoment(frame, days.Track(&DailyEphemeris::objectRa, &DailyEphemeris::objectDec),
                       DistancesAt(days, frame.timeOfDay), law, close ? &window : nullptr);
    return ChosenObject(source, kind, place);
}

// ClickMeteor: the radiant while the stream is active, its observable rate while it is up.
MomentObject MeteorAtMoment(const MomentSource& source, const MomentFrame& frame,
                            const ThreeRecords<astro::DailyEphemeris>& days, double sunLongitude)
{
    using astro::DailyEphemeris;
    // The rate is looked up from the Sun's longitude at the moment.
    const astro::MeteorRateResult rate = astro::MeteorRate(source.stream, sunLongitude);
    BodyAtMoment place;
    float activity = 0;
    if (rate.active) {
        place = ObjectAtMoment(frame, days.Track(&DailyEphemeris::objectRa, &DailyEphemeris::objectDec), {}, {});
        const bool up = place.altitude > 0;
        // The magnitude field carries the rate scaled by the sine of the radiant's altitude. For
        // example, a rate of 60 at altitude 30 gives 30, and a radiant at or below the horizon
        // gives 0.
        place.magnitude = up ? rate.rate * std::sin(place.altitude * astro::DegToRad) : 0;
        // A negative relative activity is raised to 0.
        activity = up ? std::max(0.0f, rate.relative) : 0;
    } else {
        // An inactive stream gets no position; NoMomentValue marks both coordinates.
        place.rightAscension = NoMomentValue;
        place.declination = NoMomentValue;
    }
    MomentObject object = ChosenObject(source, 'T', place);
    object.Activity = activity;
    return object;
}

// PlanetsAtMoment: every planet whose display flag is on, in its own colour.
void PlanetsAtMoment(const MomentSource& source, const MomentFrame& frame,
                     const ThreeRecords<astro::PlanetEphemeris>& days, SkyMoment& moment)
{
    const double t = frame.timeOfDay;
    // The Earth–Sun distance is shared by all planets.
    const double earthSun = days.At(&astro::PlanetEphemeris::sunDistance, t);
    for (int p = 0; p < astro::PlanetTotal; ++p) {
        // Planets whose display flag is off are left out entirely, not added hidden.
        if (!source.planetShown[p])
            continue;
        const auto column = [&](double astro::PlanetColumns::*field) {
            return ThreeDays{days.before.planets[p].*field, days.day.planets[p].*field, days.after.planets[p].*field};
        };
        const auto at = [&](double astro::PlanetColumns::*field) {
            const ThreeDays values = column(field);
            return astro::Interpolate3(values[0], values[1], values[2], t);
        };
        MagnitudeLaw law;
        law.kind = MagnitudeLaw::Kind::Planet;
        law.planet = astro::AllPlanets[p];
        const BodyTrack track{column(&astro::PlanetColumns::rightAscension), column(&astro::PlanetColumns::declination)};
        MomentObject object;
        object.Name = QString::fromLatin1(astro::PlanetName(law.planet).data());
        object.Kind = 'P';
        object.place = ObjectAtMoment(frame, track,
                                      {at(&astro::PlanetColumns::sunDistance), at(&astro::PlanetColumns::earthDistance),
                                       earthSun},
                                      law);
        object.Colour = source.planetColours[p];
        // PlanetSizes is indexed in the same order as AllPlanets.
        object.Size = PlanetSizes[p];
        moment.objects.push_back(object);
    }
}

// The object of one source (a single-object graph, or an entry of a list) from its three records.
MomentObject SingleObjectAt(const MomentSource& source, const MomentFrame& frame,
                            const ThreeRecords<astro::DailyEphemeris>& days, double sunLongitude)
{
    switch (source.subject) {
    case MomentSubject::Fixed:
        // A fixed object is not interpolated: it uses only the middle record's RA and Dec and the
        // source's rangeMiddle.
        return ChosenObject(source, 'F',
                            FixedAtMoment(frame, days.day.objectRa, days.day.objectDec, source.rangeMiddle,
                                          source.fixedMagnitude));
    case MomentSubject::MeteorStream:
        return MeteorAtMoment(source, frame, days, sunLongitude);
    default:
        return OrbitAtMoment(source, frame, days);
    }
}

// ListAtMoment: every entry with positions, in list order, from its own three records; the entry
// clicked and every meteor radiant in the click colour, the others black; the entry clicked large.
void ListAtMoment(const MomentSource& source, const std::vector<astro::DailyEphemeris>& table, int record,
                  const MomentFrame& frame, SkyMoment& sky)
{
    // Records 3e + 1, 3e + 2 and 3e + 3 all map to entry e. For example, record 7 gives (7 - 1) /
    // 3 = 2.
    const int clicked = (record - 1) / 3;
    if (clicked >= 0 && clicked < static_cast<int>(source.listEntries.size()) && source.listEntries[clicked].object)
        sky.objectName = source.listEntries[static_cast<std::size_t>(clicked)].object->objectName;
    for (std::size_t i = 0; i < source.listEntries.size(); ++i) {
        const ListMomentEntry& entry = source.listEntries[i];
        // Entry i's own days are records 3i to 3i + 2, with 3i + 1 in the middle.
        const int middle = 3 * static_cast<int>(i) + 1;
        // Skips entries without an object, entries whose after-record lies past the table, and
        // entries whose middle record is empty (julianDay 0 or below).
        if (!entry.hasObject || !entry.object || middle + 1 >= static_cast<int>(table.size()) ||
            table[static_cast<std::size_t>(middle)].julianDay <= 0)
            continue;
        MomentObject object = SingleObjectAt(*entry.object, frame, RecordsAround(table, middle), sky.sunLongitude);
        const bool isClicked = static_cast<int>(i) == clicked;
        // Colour 0 is black.
        object.Colour = isClicked || object.Kind == 'T' ? source.clickColour : 0;
        object.Size = isClicked ? 2 : 1;
        sky.objects.push_back(object);
    }
}

template <typename Record>
bool RecordsFilled(const std::vector<Record>* table, int record)
{
    // The run leaves its last record empty, and an orbit that failed leaves the days after it empty.
    if (!table || record < 1 || record + 1 >= static_cast<int>(table->size()))
        return false;
    // A julianDay above 0 marks a record as filled.
    return (*table)[record - 1].julianDay > 0 && (*table)[record].julianDay > 0 && (*table)[record + 1].julianDay > 0;
}

template <typename Record>
void FillSunAndMoon(const ThreeRecords<Record>& days, SkyMoment& sky, const MomentFrame& frame)
{
    // The Sun is placed with no distances and a default magnitude law.
    sky.sun = ObjectAtMoment(frame, days.Track(&Record::sunRa, &Record::sunDec), {}, {});
    const MoonAtMomentResult moon =
        MoonAtMoment(frame, days.Track(&Record::moonRa, &Record::moonDec), days.day.moonDistance, sky.sun);
    sky.moon = moon.place;
    sky.moonBrightLimb = moon.brightLimb;
    sky.moonIlluminated = moon.illuminated;
}

template <typename Record>
SkyMoment MomentFromTable(const MomentSource& source, const std::vector<Record>& table, double moment, int record)
{
    const ThreeRecords<Record> days = RecordsAround(table, record);
    MomentFrame frame;
    frame.recordJulianDay = days.day.julianDay;
    // This offset in days from the middle record is the t that every interpolation here uses.
    frame.timeOfDay = moment - frame.recordJulianDay;
    frame.site = astro::MakeSiteQuantities(source.latitudeDeg, source.westLongitudeDeg, source.hoursFromUt);

    SkyMoment sky;
    sky.moment = moment;
    // GreenwichSiderealTime(0) is taken at the middle record's Julian day itself.
    sky.greenwichSiderealTime = frame.GreenwichSiderealTime(0);
    sky.TimeOfDay = frame.timeOfDay;
    sky.subject = source.subject;
    sky.siteName = source.siteName;
    sky.westLongitude = frame.site.longitude;
    sky.latitude = frame.site.latitude;
    sky.summerTime = source.summerTime;
    const ThreeDays longitudes = days.Column(&Record::sunLongitude);
    sky.sunLongitude = astro::Interpolate3Angle(longitudes[0], longitudes[1], longitudes[2], frame.timeOfDay);

    MomentClock clock;
    clock.moment = moment;
    clock.timeOfDay = frame.timeOfDay;
    clock.hoursFromUt = source.hoursFromUt;
    clock.summerTime = source.summerTime;
    clock.narrow = source.narrow;
    clock.sunLongitude = sky.sunLongitude;
    // The local sidereal time is the Greenwich value at the moment less the site's longitude,
    // which is held positive west.
    clock.localSiderealTime = frame.GreenwichSiderealTime(frame.timeOfDay) - frame.site.longitude;
    sky.texts = MakeMomentTexts(clock);

    FillSunAndMoon(days, sky, frame);
    // Chosen at compile time: only the planet table's records carry per-planet columns.
    if constexpr (std::is_same_v<Record, astro::PlanetEphemeris>) {
        sky.objectName = QStringLiteral("Planets");
        PlanetsAtMoment(source, frame, days, sky);
    } else {
        using astro::DailyEphemeris;
        switch (source.subject) {
        case MomentSubject::Sun: sky.objectName = QStringLiteral("Sun"); break;
        case MomentSubject::Moon: sky.objectName = QStringLiteral("Moon"); break;
        case MomentSubject::Fixed:
        case MomentSubject::Moving:
        case MomentSubject::Planet:
        case MomentSubject::MeteorStream:
            sky.objectName = source.objectName;
            sky.objects.push_back(SingleObjectAt(source, frame, days, sky.sunLongitude));
            break;
        case MomentSubject::List:
            ListAtMoment(source, table, record, frame, sky);
            break;
        // With daily records, AllPlanets adds no objects beyond the Sun and Moon.
        case MomentSubject::AllPlanets: break;
        }
    }
    return sky;
}

} // namespace

bool MomentRecordUsable(const MomentSource& source, int record)
{
    // AllPlanets reads the planet table; every other subject reads the daily table, so a null
    // pointer for the needed table makes the record unusable.
    return source.subject == MomentSubject::AllPlanets ? RecordsFilled(source.planets, record)
                                                       : RecordsFilled(source.daily, record);
}

std::optional<SkyMoment> MomentAt(const MomentSource& source, double moment, int record)
{
    // A non-finite moment or an unfilled record yields no moment rather than a partly filled one.
    if (!std::isfinite(moment) || !MomentRecordUsable(source, record))
        return std::nullopt;
    if (source.subject == MomentSubject::AllPlanets)
        return MomentFromTable(source, *source.planets, moment, record);
    return MomentFromTable(source, *source.daily, moment, record);
}

} // namespace sky
