/*
 * Turns one line of an exchange file's site list into a Site. A name is required. West longitude,
 * latitude and hours from UT are then read and checked in turn against ±360, ±90 and ±24, and the
 * first failure gives its message. SiteValuesUsable then has the final say on the built site.
 */
#include "data/import/import_text.h"
#include "data/import/import_vocabulary.h"
#include "data/import/record_parsers.h"

#include <array>

namespace data {

namespace {

constexpr int SiteNameWidth = 18;

struct SiteValue {
    int field;
    double limit;
    const char* invalid;
    const char* outOfRange;
};

constexpr std::array<SiteValue, 3> SiteValues = {{
    {WestLongitudeField, 360, "Longitude field invalid", "Longitude out of range"},
    {LatitudeField, 90, "Latitude field invalid", "Latitude out of range"},
    {HoursGmtField, 24, "Hours from UT  field invalid", "Hours from UT out of range"},
}};

} // namespace

ParsedRecord<Site> ParseSiteRecord(const ImportFields& row)
{
    const QString name = row.Value(NameField);
    if (name.isEmpty())
        return {std::nullopt, QStringLiteral("Missing name")};
    std::array<float, SiteValues.size()> values{};
    for (std::size_t index = 0; index < SiteValues.size(); ++index) {
        const auto value = ParseImportNumber(row.Value(SiteValues[index].field));
        if (!value)
            return {std::nullopt, QString::fromLatin1(SiteValues[index].invalid)};
        // The limits are inclusive: a latitude of exactly -90 or 90 passes.
        if (*value < -SiteValues[index].limit || *value > SiteValues[index].limit)
            return {std::nullopt, QString::fromLatin1(SiteValues[index].outOfRange)};
        values[index] = static_cast<float>(*value);
    }
    // The name is cut to 18 characters before trimming, so any spaces left at the cut are removed
    // as well.
    Site site{name.left(SiteNameWidth).trimmed(), values[0], values[1], values[2]};
    if (!SiteValuesUsable(site))
        return {std::nullopt, QStringLiteral("Latitude out of range")};
    return {site, {}};
}

} // namespace data
