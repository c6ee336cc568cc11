/*
 * Reads and writes the fixed-length fixed-object records and turns their text parts into a
 * position. The layout ties the file name, record length and name field to the decode, encode and
 * usability functions. Decoding keeps every text part exactly as stored. Position, equinox and
 * usability are worked out later from that text, so a damaged record is read in full and only
 * judged afterwards.
 */
#include "data/fixed_object_record.h"

#include "astro/angles.h"
#include "astro/constants.h"
#include "data/record_codec.h"
#include "data/typed_number.h"

#include <cmath>

namespace data {

namespace {

// The fields follow one another without gaps: Dec seconds take 38 to 40, the equinox Single takes
// 41 to 44 and the magnitude 45 to 48, which gives the 49-byte record.
constexpr int NameOffset = 0;
constexpr int NameWidth = 26;
constexpr int RaHoursOffset = 26;
constexpr int RaMinutesOffset = 29;
constexpr int RaSecondsOffset = 31;
constexpr int DecDegreesOffset = 33;
constexpr int DecMinutesOffset = 36;
constexpr int DecSecondsOffset = 38;
constexpr int EquinoxOffset = 41;
constexpr int MagnitudeOffset = 45;

// Equinox values below this come from old records and are read as 2000.
constexpr float OldRecordEquinoxLimit = 100;
constexpr double DefaultEquinox = 2000;

// A position part as a number within [minimum, maximum]; blank counts as 0.
std::optional<double> Part(const QString& text, double minimum, double maximum)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const auto value = ParseTypedNumber(text);
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

// Both objects are built once, on the first call, and shared by every later caller.
const RecordLayout<FixedObject>& FixedObjectLayout()
{
    static const RecordFormat format{QStringLiteral("POSITION.DAT"), FixedObjectRecordLength, NameOffset, NameWidth};
    static const RecordLayout<FixedObject> layout{format, DecodeFixedObject, EncodeFixedObject, FixedObjectUsable};
    return layout;
}

FixedObject DecodeFixedObject(const QByteArray& record)
{
    const RecordReader reader(record);
    FixedObject object;
    object.name = reader.Text(NameOffset, NameWidth);
    object.raHours = reader.Text(RaHoursOffset, RaHoursWidth);
    object.raMinutes = reader.Text(RaMinutesOffset, MinutesWidth);
    object.raSeconds = reader.Text(RaSecondsOffset, RaSecondsWidth);
    object.decDegrees = reader.Text(DecDegreesOffset, DecDegreesWidth);
    object.decMinutes = reader.Text(DecMinutesOffset, MinutesWidth);
    object.decSeconds = reader.Text(DecSecondsOffset, DecSecondsWidth);
    object.equinox = reader.Single(EquinoxOffset);
    object.magnitude = reader.Single(MagnitudeOffset);
    return object;
}

QByteArray EncodeFixedObject(const FixedObject& object)
{
    RecordWriter writer(FixedObjectRecordLength);
    writer.Text(NameOffset, NameWidth, object.name);
    writer.Text(RaHoursOffset, RaHoursWidth, object.raHours);
    writer.Text(RaMinutesOffset, MinutesWidth, object.raMinutes);
    writer.Text(RaSecondsOffset, RaSecondsWidth, object.raSeconds);
    writer.Text(DecDegreesOffset, DecDegreesWidth, object.decDegrees);
    writer.Text(DecMinutesOffset, MinutesWidth, object.decMinutes);
    writer.Text(DecSecondsOffset, DecSecondsWidth, object.decSeconds);
    writer.Single(EquinoxOffset, object.equinox);
    writer.Single(MagnitudeOffset, object.magnitude);
    return writer.bytes();
}

std::optional<astro::EquatorialPosition> FixedObjectPosition(const FixedObject& object)
{
    const auto hours = Part(object.raHours, 0, 24);
    const auto raMinutes = Part(object.raMinutes, 0, 60);
    const auto raSeconds = Part(object.raSeconds, 0, 60);
    const auto degrees = Part(object.decDegrees, -90, 90);
    const auto decMinutes = Part(object.decMinutes, 0, 60);
    const auto decSeconds = Part(object.decSeconds, 0, 60);
    if (!hours || !raMinutes || !raSeconds || !degrees || !decMinutes || !decSeconds)
        return std::nullopt;

    // For example, 6 h 30 m 0 s gives 15 x 6.5 = 97.5 degrees.
    const double raDegrees = 15 * (*hours + *raMinutes / 60 + *raSeconds / 3600);
    // The sign is read from the text, so that "-00" keeps the minus that the number loses.
    const double sign = object.decDegrees.trimmed().startsWith(u'-') ? -1 : 1;
    // The degrees are taken as absolute because the sign is applied to the whole: "-10" 30' gives
    // -(10 + 0.5) = -10.5, where adding the minutes to -10 would give -9.5.
    const double decDegrees = sign * (std::fabs(*degrees) + *decMinutes / 60 + *decSeconds / 3600);
    // Each part may be in range while the whole is not (90 degrees 30 minutes).
    if (std::fabs(decDegrees) > 90)
        return std::nullopt;
    // 24 h gives 360 degrees, which NormRadians brings back to 0.
    return astro::EquatorialPosition{astro::NormRadians(raDegrees * astro::DegToRad), decDegrees * astro::DegToRad};
}

double FixedObjectEquinox(const FixedObject& object)
{
    // An equinox of 0, as written by old records, gives 2000.
    return object.equinox < OldRecordEquinoxLimit ? DefaultEquinox : object.equinox;
}

bool FixedObjectUsable(const FixedObject& object)
{
    // The finite test is needed because minus infinity would pass the "below 100" test, just as it
    // would pass the "unknown" test for the magnitude below.
    const bool equinoxUsable = std::isfinite(object.equinox)
        && (object.equinox < OldRecordEquinoxLimit || FiniteWithin(object.equinox, 1000, 3000));
    const bool magnitudeUsable = std::isfinite(object.magnitude)
        && (object.magnitude <= UnknownMagnitude || FiniteWithin(object.magnitude, -20, 30));
    return equinoxUsable && magnitudeUsable && FixedObjectPosition(object).has_value();
}

} // namespace data
