/*
 * Encodes and decodes the fixed 30-byte SITES.DAT record with RecordReader and RecordWriter. It
 * also checks that decoded values lie in range before a site is used. ParseSitesBytes decodes
 * every whole record without that check.
 */
#include "data/site_record.h"

#include "data/record_codec.h"

#include <cmath>

namespace data {

namespace {

constexpr int NameOffset = 0;
constexpr int NameWidth = 18;
// The name takes bytes 0 to 17, and the Singles take four bytes each from 18, 22 and 26, ending at
// 30, which is SiteRecordLength.
constexpr int WestLongitudeOffset = 18;
constexpr int LatitudeOffset = 22;
constexpr int HoursFromUtOffset = 26;

bool Within(float value, float limit)
{
    // NaN and infinities are refused first. The bound is inclusive, so a latitude of exactly 90
    // passes.
    return std::isfinite(value) && std::fabs(value) <= limit;
}

} // namespace

const RecordFormat& SitesFormat()
{
    // Built once on the first call, so the returned reference stays valid for the program's life.
    static const RecordFormat format{QStringLiteral("SITES.DAT"), SiteRecordLength, NameOffset, NameWidth};
    return format;
}

Site DecodeSite(const QByteArray& record)
{
    const RecordReader reader(record);
    return {reader.Text(NameOffset, NameWidth), reader.Single(WestLongitudeOffset),
            reader.Single(LatitudeOffset), reader.Single(HoursFromUtOffset)};
}

QByteArray EncodeSite(const Site& site)
{
    RecordWriter writer(SiteRecordLength);
    writer.Text(NameOffset, NameWidth, site.name);
    writer.Single(WestLongitudeOffset, site.westLongitude);
    writer.Single(LatitudeOffset, site.latitude);
    writer.Single(HoursFromUtOffset, site.hoursFromUt);
    return writer.bytes();
}

bool SiteValuesUsable(const Site& site)
{
    return Within(site.westLongitude, 360) && Within(site.latitude, 90) && Within(site.hoursFromUt, 24);
}

std::vector<Site> ParseSitesBytes(const QByteArray& fileBytes)
{
    std::vector<Site> sites;
    for (const QByteArray& record : SplitRecords(fileBytes, SiteRecordLength))
        sites.push_back(DecodeSite(record));
    return sites;
}

} // namespace data
