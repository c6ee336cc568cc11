#pragma once
// "noctigram-makedata positions": POSITION.DAT from its text source.
#include "source_table.h"

#include "data/fixed_object_record.h"

#include <QString>

// Reads the text source: one fixed object per line, "name, RA, Dec, equinox, magnitude", the
// right ascension as "hours minutes seconds" and the declination as "degrees minutes seconds" with
// its sign; a magnitude of "-" is unknown. Every object must pass the fixed-object editor's
// checks and keep every part unchanged when it is stored.
SourceRecords<data::FixedObject> ReadPositionsSource(const QString& text);

int MakePositions(const QString& sourcePath, const QString& targetPath);
