/*
 * The text typed for a meteor stream is checked one box at a time against a table of inclusive
 * ranges and messages, and an accepted set becomes the engine's MeteorStream record. The Rules
 * table is indexed by the value of MeteorField, and CheckMeteorStreamEntry lines up its typed
 * texts in the same order. So the enum, the table and that array must change together.
 * RadiantRaParts goes the other way, splitting a stored right ascension into the hours and minutes
 * the editor shows.
 */
#include "data/meteor_stream_checks.h"

#include "data/typed_number.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace data {

namespace {

// One box's check: the inclusive range and the two messages that CheckMeteorField can return.
struct FieldRule {
    MeteorField field;
    double minimum;
    double maximum;
    const char* notNumber;
    const char* outOfRange;
};

constexpr const char* ZhrNotNumber = "  ZHR must be a number ";
constexpr const char* ZhrOutOfRange = "ZHR range 0 to 999999 exceeded ";

// In the order of the checks, which is the order of MeteorField.
constexpr FieldRule Rules[] = {
    {MeteorField::SolarLongitude, 0, 360, "  Longitude must be a number ", "Longitude range 0 to 360 exceeded "},
    {MeteorField::RaHours, 0, 24, "  RA hours must be a number ", "Hours range 0 to 24 exceeded "},
    {MeteorField::RaMinutes, 0, 60, "  RA minutes must be a number ", "Minutes range 0 to 60 exceeded "},
    {MeteorField::Declination, -90, 90, "  Declination degrees must be a number ",
     "Declination range -90 to +90 exceeded "},
    {MeteorField::DailyRa, -10, 10, "  Daily RA motion must be a number ", "Large RA motion is unlikely "},
    {MeteorField::DailyDec, -10, 10, "  Daily declination motion must be a number ",
     "Large declination motion is unlikely "},
    {MeteorField::Zhr, 0, 999999, ZhrNotNumber, ZhrOutOfRange},
    {MeteorField::DaysBefore, 0, 30, "  Stream limit before, must be a number of days",
     "Stream limit before, range 0 to 30 exceeded "},
    {MeteorField::DaysAfter, 0, 30, "  Stream limit after, must be a number of days",
     "Stream limit after, range 0 to 30 exceeded "},
    {MeteorField::MainSlope, 0, 99, "  Main slope must be a number", "Main slope, range 0 to 99 exceeded "},
    {MeteorField::BackgroundZhr, 0, 999999, ZhrNotNumber, ZhrOutOfRange},
    {MeteorField::SlopeBefore, 0, 99, "  Before slope must be a number", "Before slope, range 0 to 99 exceeded "},
    {MeteorField::SlopeAfter, 0, 99, "  After slope must be a number", "After slope, range 0 to 99 exceeded "},
};

const FieldRule& RuleOf(MeteorField field)
{
    // This is valid only while Rules lists the fields in enum order. For example, Rules[6] must be
    // the ZHR rule, because MeteorField::Zhr is 6.
    return Rules[static_cast<int>(field)];
}

QString ZeroWhenEmpty(const QString& typed)
{
    // Blank or whitespace-only text becomes "0", so an empty box passes the number check and
    // stores 0.
    return typed.trimmed().isEmpty() ? QStringLiteral("0") : typed;
}

} // namespace

QString CheckMeteorField(MeteorField field, const QString& typed)
{
    const FieldRule& rule = RuleOf(field);
    const auto value = ParseTypedNumber(typed);
    if (!value)
        return QString::fromLatin1(rule.notNumber);
    // The bounds are inclusive: for the longitude, 360 passes and 360.5 is refused.
    if (*value < rule.minimum || *value > rule.maximum)
        return QString::fromLatin1(rule.outOfRange);
    return {};
}

MeteorStreamEntryCheck CheckMeteorStreamEntry(const MeteorStreamEntry& entry)
{
    const QString typed[] = {
        ZeroWhenEmpty(entry.solarLongitude), entry.raHours, entry.raMinutes, entry.declination,
        entry.dailyRa, entry.dailyDec, ZeroWhenEmpty(entry.zhr), entry.daysBefore, entry.daysAfter,
        entry.mainSlope, ZeroWhenEmpty(entry.backgroundZhr), entry.slopeBefore, entry.slopeAfter,
    };
    MeteorStreamEntryCheck check;
    double values[std::size(Rules)] = {};
    for (std::size_t i = 0; i < std::size(Rules); ++i) {
        if (const QString message = CheckMeteorField(Rules[i].field, typed[i]); !message.isEmpty()) {
            check.refused = Rules[i].field;
            check.message = message;
            return check;
        }
        // This second parse of the same text cannot fail, since CheckMeteorField has just accepted
        // it.
        values[i] = *ParseTypedNumber(typed[i]);
    }
    const auto value = [&values](MeteorField field) { return values[static_cast<int>(field)]; };
    const auto single = [&value](MeteorField field) { return static_cast<float>(value(field)); };
    // std::nearbyint rounds in the current rounding mode, which by default is to nearest with ties
    // to even: 2.5 gives 2 and 3.5 gives 4.
    const auto rate = [&value](MeteorField field) { return static_cast<std::int32_t>(std::nearbyint(value(field))); };

    astro::MeteorStream& stream = check.stream;
    stream.name = entry.name.trimmed().toStdString();
    stream.solarLongitude = single(MeteorField::SolarLongitude);
    // For example, 5 hours 30 minutes gives 5.5 hours, and 24 hours 60 minutes gives 25.
    stream.radiantRa = static_cast<float>(value(MeteorField::RaHours) + value(MeteorField::RaMinutes) / 60);
    stream.radiantDec = single(MeteorField::Declination);
    stream.dailyRa = single(MeteorField::DailyRa);
    stream.dailyDec = single(MeteorField::DailyDec);
    stream.zhr = rate(MeteorField::Zhr);
    stream.daysBefore = single(MeteorField::DaysBefore);
    stream.daysAfter = single(MeteorField::DaysAfter);
    stream.mainSlope = single(MeteorField::MainSlope);
    stream.backgroundZhr = rate(MeteorField::BackgroundZhr);
    stream.slopeBefore = single(MeteorField::SlopeBefore);
    stream.slopeAfter = single(MeteorField::SlopeAfter);
    return check;
}

HoursAndMinutes RadiantRaParts(double hours)
{
    // A NaN or infinite value shows as 0 h 0 m.
    if (!std::isfinite(hours))
        return {};
    // Held to what the editor can store, so that the conversion to an integer stays defined.
    const auto totalMinutes = static_cast<int>(std::nearbyint(std::clamp(hours, 0.0, 25.0) * 60));
    // For example, 5.999 hours is 359.94 minutes, which rounds to 360 and splits into 6 h 0 m.
    // Anything above 25 hours becomes 1500 minutes, which is 25 h 0 m.
    return {static_cast<int>(totalMinutes / 60), static_cast<int>(totalMinutes % 60)};
}

} // namespace data
