// Any bytes as SITES.DAT: every record decodes, and a usable one holds only finite values in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "data/site_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const data::Site& site : data::ParseSitesBytes(bytes)) {
        if (data::SiteValuesUsable(site) && (!std::isfinite(site.latitude) || std::fabs(site.latitude) > 90))
            std::abort();
        if (data::DecodeSite(data::EncodeSite(site)).name != site.name)
            std::abort();
    }
    return 0;
}
