#pragma once
// "noctigram-makedata meteors": METEOR.DAT from its text source.
#include "source_table.h"

#include "astro/meteor_stream.h"

#include <QString>

// Reads the text source: one stream per line, "name, solar longitude, radiant RA, radiant Dec,
// daily RA, daily Dec, ZHR, days before, days after, main slope, background ZHR, slope before,
// slope after", the radiant's right ascension in degrees as meteor calendars give it (stored as
// hours). Every stream must pass the stream editor's checks.
SourceRecords<astro::MeteorStream> ReadMeteorsSource(const QString& text);

int MakeMeteors(const QString& sourcePath, const QString& targetPath);
