#pragma once
// A site as a SITES.DAT record holds it, for tests that draw or store one.
#include "data/site_record.h"

#include <QString>

namespace testsupport {

// latitude: degrees north; westLongitude: degrees west of Greenwich; hoursFromUt: the zone, east positive.
inline data::Site SiteAt(const char* name, float latitude, float westLongitude, float hoursFromUt)
{
    data::Site site;
    site.name = QString::fromLatin1(name);
    site.latitude = latitude;
    site.westLongitude = westLongitude;
    site.hoursFromUt = hoursFromUt;
    return site;
}

} // namespace testsupport
