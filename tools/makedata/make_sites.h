#pragma once
// "noctigram-makedata sites": SITES.DAT from its text source.
#include "source_table.h"

#include "data/site_record.h"

#include <QString>

// Reads the text source: one site per line, "name, west longitude, latitude, hours from UT", with
// comments after "#". Every site must pass the site editor's checks, keep its hours unrounded
// (a multiple of 0.5), fit its name into the record unchanged, and carry a name of its own.
SourceRecords<data::Site> ReadSitesSource(const QString& text);

// Reads `sourcePath` (UTF-8) and writes `targetPath`. Returns the process exit code.
int MakeSites(const QString& sourcePath, const QString& targetPath);
