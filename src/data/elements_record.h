#pragma once
// The `OrbitalElements` record of ELEMENTS.DAT (111 bytes): Style Text(1) at 0 ("C" comet, "M"
// minor planet); Name Text(26) at 1; Doubles PerihelionDate at 27, ArgumentOfPerihelion at 35,
// AscendingNode at 43, Inclination at 51, PerihelionDistance at 59, Eccentricity at 67,
// MeanAnomaly at 75, SemiMajorAxis at 83, Epoch at 91; Reserved Long at 99 (written as 0, never
// read); Singles AbsoluteMagnitude at 103 and MagnitudeConstant at 107. The decoded form is the
// engine's own record.
#include "astro/orbital_elements.h"
#include "data/typed_record_file.h"

#include <QByteArray>

namespace data {

inline constexpr int ElementsRecordLength = 111;
inline constexpr float UnknownMagnitudeConstant = -1;

const RecordLayout<astro::OrbitalElements>& ElementsLayout();

astro::OrbitalElements DecodeOrbitalElements(const QByteArray& record);
QByteArray EncodeOrbitalElements(const astro::OrbitalElements& elements);

// Whether the values read from the file can be used: the engine's own check (finite fields of
// the style, q > 0 or a > 0, e >= 0, e < 1 for the minor-planet style), and the ranges of the
// element editor: the date of the elements (T or the epoch) within Julian days 2200000 to
// 2700000, angles 0 to 360 (inclination -180 to 180), a comet's e at most 1.1, a finite absolute
// magnitude that is unknown or within -20 to 30, and a finite magnitude constant within -1 to 50
// (comets) or -1 to 1 (minor planets).
bool ElementsValuesUsable(const astro::OrbitalElements& elements);

} // namespace data
