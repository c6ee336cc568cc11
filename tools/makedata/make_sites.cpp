/*
 * Reads one site per source line through data::CheckSiteEntry. MakeSites writes the accepted sites
 * with EncodeSite via MakeRecordFile.
 */
#include "make_sites.h"

#include "data/site_checks.h"

namespace {

constexpr int NameWidth = 18;

QString ReadSite(const SourceLine& line, data::Site& site)
{
    if (line.fields.size() != 3)
        return QStringLiteral("expected 4 comma-separated fields, found %1").arg(line.fields.size() + 1);
    const auto check = data::CheckSiteEntry({line.name, line.fields[0], line.fields[1], line.fields[2], false});
    if (!check.accepted())
        return check.message.trimmed();
    // The stored hours are compared with the typed value read as a float. Any difference means the
    // stored value is not what was typed, and the line is rejected.
    if (check.site.hoursFromUt != line.fields[2].toFloat())
        return QStringLiteral("the hours from UT must be a multiple of 0.5");
    site = check.site;
    return {};
}

} // namespace

SourceRecords<data::Site> ReadSitesSource(const QString& text)
{
    return ReadSourceRecords<data::Site>(text, NameWidth, ReadSite);
}

int MakeSites(const QString& sourcePath, const QString& targetPath)
{
    return MakeRecordFile(sourcePath, targetPath, ReadSitesSource, data::EncodeSite);
}
