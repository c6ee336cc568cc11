/*
 * Checks the texts typed into the site editor and turns an accepted entry into a Site. Each box is
 * parsed with ParseTypedNumber and held to its ValueRule. CheckSiteEntry checks longitude,
 * latitude and hours in that order and stops at the first refusal, naming the box at fault. The
 * hours must also lie near the zone that the longitude suggests, with a wider margin near the
 * poles. An accepted entry is stored with its hours rounded to a half hour.
 */
#include "data/site_checks.h"

#include "data/typed_number.h"

#include <algorithm>
#include <cmath>

namespace data {

namespace {

struct ValueRule {
    double limit; // accepted from -limit to +limit
    const char* notNumber;
    const char* outOfRange;
};

constexpr ValueRule WestLongitudeRule{360, "  Site Longitude must be a number ", "Longitude range exceeded"};
constexpr ValueRule LatitudeRule{90, "  Site Latitude must be a number ", "Latitude range exceeded"};
constexpr ValueRule HoursFromUtRule{24, "  Hours from UT must be a number ", "Timezone range exceeded"};

constexpr double PolarLatitude = 66;
constexpr double ZoneSpread = 3;
constexpr double PolarZoneSpread = 6;

QString Check(const QString& typed, const ValueRule& rule)
{
    // Text that does not parse gets the rule's number message. The bound is inclusive: with a
    // limit of 90, a latitude of exactly 90 or -90 is accepted and 90.01 refused.
    const auto value = ParseTypedNumber(typed);
    if (!value)
        return QString::fromLatin1(rule.notNumber);
    if (std::fabs(*value) > rule.limit)
        return QString::fromLatin1(rule.outOfRange);
    return {};
}

SiteEntryCheck Refused(SiteField field, const QString& message)
{
    SiteEntryCheck check;
    check.refused = field;
    check.message = message;
    return check;
}

} // namespace

QString CheckWestLongitude(const QString& typed)
{
    return Check(typed, WestLongitudeRule);
}

QString CheckLatitude(const QString& typed)
{
    return Check(typed, LatitudeRule);
}

QString CheckHoursFromUt(const QString& typed)
{
    return Check(typed, HoursFromUtRule);
}

int EstimatedHoursFromUt(double westLongitude)
{
    // Held to the accepted longitudes so that the conversion to an integer stays defined.
    const double longitude = std::isfinite(westLongitude) ? std::clamp(westLongitude, -360.0, 360.0) : 0.0;
    // Worked examples: 75 west gives floor(5 + 0.5) = 5, returned as -5. For 120 east (-120),
    // floor(-8 + 0.5) = -8, returned as 8. Halves round up, so 7.5 west gives floor(1.0) = 1,
    // returned as -1.
    return -static_cast<int>(std::floor(longitude / 15 + 0.5));
}

QString CheckHoursNearEstimate(double westLongitude, double latitude, double hoursFromUt)
{
    // Polar means strictly beyond 66 degrees, and only a difference greater than the spread is
    // refused. For example, longitude 75 with hours -9 differs by 4: refused at latitude 40,
    // accepted at latitude 70.
    const double spread = std::fabs(latitude) > PolarLatitude ? PolarZoneSpread : ZoneSpread;
    if (std::fabs(hoursFromUt - EstimatedHoursFromUt(westLongitude)) > spread)
        return QStringLiteral("Please check Hours from UT ");
    return {};
}

float RoundToHalfHour(double hoursFromUt)
{
    return static_cast<float>(std::floor(2 * hoursFromUt + 0.5) / 2);
}

SiteEntryCheck CheckSiteEntry(const SiteEntry& entry)
{
    if (const QString message = CheckWestLongitude(entry.westLongitude); !message.isEmpty())
        return Refused(SiteField::WestLongitude, message);
    if (const QString message = CheckLatitude(entry.latitude); !message.isEmpty())
        return Refused(SiteField::Latitude, message);
    // The checks above parsed these same texts and accepted them, so the optionals hold values
    // here.
    const double westLongitude = *ParseTypedNumber(entry.westLongitude);
    const double latitude = *ParseTypedNumber(entry.latitude);

    // The hours box of a new site may still be empty: it is not read until the user has typed.
    if (entry.estimateHours) {
        // The estimate rides on a refusal of the hours box, so no site is returned on this pass.
        const int estimate = EstimatedHoursFromUt(westLongitude);
        SiteEntryCheck check = Refused(SiteField::HoursFromUt,
                                       QStringLiteral("Hours from GMT estimated as %1").arg(estimate));
        check.estimate = estimate;
        return check;
    }
    if (const QString message = CheckHoursFromUt(entry.hoursFromUt); !message.isEmpty())
        return Refused(SiteField::HoursFromUt, message);
    const double hoursFromUt = *ParseTypedNumber(entry.hoursFromUt);
    if (const QString message = CheckHoursNearEstimate(westLongitude, latitude, hoursFromUt); !message.isEmpty())
        return Refused(SiteField::HoursFromUt, message);

    SiteEntryCheck check;
    // The accepted doubles are narrowed to float for the record; only the hours are rounded.
    check.site = {entry.name, static_cast<float>(westLongitude), static_cast<float>(latitude),
                  RoundToHalfHour(hoursFromUt)};
    return check;
}

} // namespace data
