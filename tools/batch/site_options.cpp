#include "batch/site_options.h"

#include <cmath>

namespace batch {

BatchSite ReadSite(const Arguments& args, const std::string& executableFolder)
{
    (void)executableFolder;
    if (args.Has("site"))
        throw UsageError("--site needs SITES.DAT support, which this build lacks; give --lat and --west-longitude");
    BatchSite site;
    site.latitudeDeg = args.Number("lat");
    site.westLongitudeDeg = args.Number("west-longitude");
    site.hoursFromUt = args.OptionalNumber("hours-from-ut").value_or(0.0);
    if (std::fabs(site.latitudeDeg) > 90)
        throw UsageError("--lat must lie between -90 and 90");
    if (std::fabs(site.westLongitudeDeg) > 180)
        throw UsageError("--west-longitude must lie between -180 and 180");
    if (std::fabs(site.hoursFromUt) > 14)
        throw UsageError("--hours-from-ut must lie between -14 and 14");
    return site;
}

} // namespace batch
