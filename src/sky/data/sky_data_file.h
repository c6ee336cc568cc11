#pragma once
// Reading SKY.DAT from the program folder into the sky tables.
#include <QString>

#include "sky/data/sky_tables.h"

namespace sky {

// Empties every table, then reads `folder`/SKY.DAT to its end (ReadSkyDataText) and sets
// SkyDataLoaded. A missing or unreadable file leaves the tables empty and SkyDataLoaded false, so
// that the next paint tries again; nothing is reported. Returns SkyDataLoaded.
bool LoadSkyData(SkyTables& tables, const QString& folder);

// LoadSkyData from ui::ProgramFolder().
bool LoadSkyData(SkyTables& tables);

} // namespace sky
