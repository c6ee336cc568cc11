#pragma once
// "noctigram-makedata horizons": HORIZON.DAT from its text source.
#include "source_table.h"

#include "data/horizon_file.h"

#include <QString>

// Reads the text source: one custom horizon per line, "site name, azimuth:altitude ...", a
// skyline in steps: each altitude (whole degrees, 0 to 90) holds from its azimuth (whole degrees,
// rising, the first 0) up to the next one, the last up to 359. The name is a SITES.DAT name.
SourceRecords<data::HorizonRecord> ReadHorizonsSource(const QString& text);

int MakeHorizons(const QString& sourcePath, const QString& targetPath);
