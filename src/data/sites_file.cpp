/*
 * Performs each site operation by handing it to a RecordFile built for the folder with
 * SitesFormat, so no state is kept between calls. Look-ups pass UsableSiteRecord, so FindSite and
 * WhySiteNotFound apply the same range check and agree on which records count.
 */
#include "data/sites_file.h"

namespace data {

namespace {

RecordFile SitesIn(const QString& folder)
{
    return RecordFile(folder, SitesFormat());
}

bool UsableSiteRecord(const QByteArray& record)
{
    // The raw bytes are decoded only to range-check them; a record with a non-finite or
    // out-of-range value is passed over by the look-up.
    return SiteValuesUsable(DecodeSite(record));
}

} // namespace

std::optional<Site> FindSite(const QString& folder, const QString& name)
{
    const auto found = SitesIn(folder).FindFirst(name, UsableSiteRecord);
    if (!found)
        return std::nullopt;
    // The matching bytes are decoded a second time to build the returned Site.
    return DecodeSite(found->bytes);
}

QString WhySiteNotFound(const QString& folder, const QString& name)
{
    return SitesIn(folder).WhyNotFound(name, UsableSiteRecord);
}

RecordList FillSiteList(const QString& folder, const QString& selectName)
{
    return SitesIn(folder).Names(selectName);
}

int SiteCount(const QString& folder)
{
    return static_cast<int>(SitesIn(folder).Records().size());
}

std::optional<Site> ReadSite(const QString& folder, int recordNumber)
{
    const auto record = SitesIn(folder).Record(recordNumber);
    if (!record)
        return std::nullopt;
    return DecodeSite(*record);
}

WriteResult WriteSite(const QString& folder, const Site& site, int recordNumber)
{
    return SitesIn(folder).Write(recordNumber, EncodeSite(site));
}

WriteResult DeleteSite(const QString& folder, int recordNumber)
{
    return SitesIn(folder).Delete(recordNumber);
}

WriteResult CompactSites(const QString& folder)
{
    return SitesIn(folder).Compact();
}

WriteResult RemoveDuplicateSites(const QString& folder)
{
    return SitesIn(folder).RemoveDuplicates();
}

} // namespace data
