#pragma once
// The observing site of a batch command: --lat, --west-longitude, --hours-from-ut, or --site NAME
// looked up in SITES.DAT of --program-folder (default: the executable's folder).
#include <string>

#include "batch/arguments.h"

namespace batch {

struct BatchSite {
    double latitudeDeg = 0;      // north positive
    double westLongitudeDeg = 0; // west positive
    double hoursFromUt = 0;      // east positive
};

// executableFolder: the default program folder.
BatchSite ReadSite(const Arguments& args, const std::string& executableFolder);

} // namespace batch
