#pragma once
// "noctigram-makedata formats": FORMATS.DAT from its text source.
#include "source_table.h"

#include "data/import/import_format.h"

#include <QString>

// Reads the text source: one import format per line (see programfolder/source/formats.txt). Every
// column must name a field of the import vocabulary exactly, and every format must pass the checks
// that FORMATS.DAT is read with.
SourceRecords<data::ImportFormat> ReadFormatsSource(const QString& text);

// Reads `sourcePath` (UTF-8) and writes `targetPath`. Returns the process exit code.
int MakeFormats(const QString& sourcePath, const QString& targetPath);
