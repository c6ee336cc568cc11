/*
 * Resolves a command's observing site either from a named SITES.DAT entry or from explicit
 * coordinates, never from a mix of the two.
 */
#include "batch/site_options.h"

#include <QString>
#include <cmath>

#include "batch/commands.h"
#include "data/sites_file.h"

namespace batch {

BatchSite ReadSite(const Arguments& args, const std::string& executableFolder)
{
    if (args.Has("site")) {
        // Even --hours-from-ut alone is refused next to --site, because the site record supplies
        // its own zone.
        if (args.Has("lat") || args.Has("west-longitude") || args.Has("hours-from-ut"))
            throw UsageError("--site and --lat/--west-longitude/--hours-from-ut exclude each other");
        const std::string name = args.Text("site");
        const QString folder = QString::fromStdString(ProgramFolderOf(args, executableFolder));
        // The lookup uses the trimmed name, while the error message repeats the name as it was
        // given.
        const QString site = QString::fromStdString(name).trimmed();
        const auto found = data::FindSite(folder, site);
        if (!found)
            throw UsageError("--site " + name + ": " + data::WhySiteNotFound(folder, site).toStdString());
        return {found->latitude, found->westLongitude, found->hoursFromUt};
    }
    if (!args.Has("lat") || !args.Has("west-longitude"))
        throw UsageError("--site NAME or --lat DEG --west-longitude DEG is required");
    BatchSite site;
    site.latitudeDeg = args.Number("lat");
    site.westLongitudeDeg = args.Number("west-longitude");
    site.hoursFromUt = args.OptionalNumber("hours-from-ut").value_or(0.0);
    // The limits are inclusive: a latitude of 90 passes, and 90.1 is refused.
    if (std::fabs(site.latitudeDeg) > 90)
        throw UsageError("--lat must lie between -90 and 90");
    if (std::fabs(site.westLongitudeDeg) > 180)
        throw UsageError("--west-longitude must lie between -180 and 180");
    if (std::fabs(site.hoursFromUt) > 14)
        throw UsageError("--hours-from-ut must lie between -14 and 14");
    return site;
}

} // namespace batch
