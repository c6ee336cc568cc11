#pragma once
// "noctigram-makedata masks": ALTMASK.DAT from its text source.
#include "source_table.h"

#include "data/altitude_mask_record.h"

#include <QString>

// Reads the text source: one mask per line, "name, full width, level, level, ...", with 1 to 10
// levels, each "degrees screen-colour print-colour shown|hidden" and each colour "red/green/blue"
// (0 to 255 each). Full width is 0 or 1. The levels must pass the mask editor's check, and no
// mask may be named "Haze".
SourceRecords<data::AltitudeMask> ReadMasksSource(const QString& text);

int MakeMasks(const QString& sourcePath, const QString& targetPath);
