#pragma once
// "noctigram-makedata elements": ELEMENTS.DAT from its text source.
#include "source_table.h"

#include "astro/orbital_elements.h"

#include <QString>

// Reads the text source: one set of elements per line, "name, style, date, mean anomaly, argument
// of perihelion, ascending node, inclination, eccentricity, q or a, H, K or G". The style is C
// (comet: the date is the perihelion date, the mean anomaly is left empty) or M (minor planet: the
// date is the epoch); dates are Julian dates; H and K or G may be left empty (unknown). Every set
// must pass all checks of the moving-object editor for its style.
SourceRecords<astro::OrbitalElements> ReadElementsSource(const QString& text);

int MakeElements(const QString& sourcePath, const QString& targetPath);
