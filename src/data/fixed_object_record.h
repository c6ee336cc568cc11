#pragma once
// The `FixedObject` record of POSITION.DAT (49 bytes): Name Text(26) at 0; the position as typed,
// in sexagesimal text parts: RAHours Text(3) at 26, RAMinutes Text(2) at 29, RASeconds Text(2) at
// 31, DecDegrees Text(3) at 33 (with its sign), DecMinutes Text(2) at 36, DecSeconds Text(3) at
// 38; Equinox Single at 41 (a year); Magnitude Single at 45 (-100 unknown).
#include "astro/coordinates.h"
#include "data/typed_record_file.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace data {

struct FixedObject {
    QString name; // as stored, without the trailing padding
    QString raHours;
    QString raMinutes;
    QString raSeconds;
    QString decDegrees;
    QString decMinutes;
    QString decSeconds;
    float equinox = 2000;    // year, 1000 to 3000; below 100 means 2000 (records of old versions)
    float magnitude = -100;  // -20 to 30; -100 or less: unknown
};

inline constexpr int FixedObjectRecordLength = 49;
inline constexpr float NewObjectEquinox = 2000;
inline constexpr float UnknownMagnitude = -100;

// The widths of the text parts: a typed part is cut to its width when stored ("12.5" seconds
// become "12").
inline constexpr int RaHoursWidth = 3;
inline constexpr int MinutesWidth = 2;
inline constexpr int RaSecondsWidth = 2;
inline constexpr int DecDegreesWidth = 3;
inline constexpr int DecSecondsWidth = 3;

const RecordLayout<FixedObject>& FixedObjectLayout();

FixedObject DecodeFixedObject(const QByteArray& record);
QByteArray EncodeFixedObject(const FixedObject& object);

// The right ascension and declination in radians for the record's equinox: RA from 15 (h + m/60 +
// s/3600) degrees, reduced into [0, 2 Pi); Dec from sign (|d| + m/60 + s/3600), negative when
// the degrees text begins with "-" (so "-00" 30' is -0.5 degrees). A blank part counts as 0.
// Nothing when a part is not a number, a part lies outside its range (hours 0 to 24, degrees -90
// to 90, minutes and seconds 0 to 60), or the declination as a whole lies beyond a pole.
std::optional<astro::EquatorialPosition> FixedObjectPosition(const FixedObject& object);

// The equinox to use, as a year: an Equinox below 100 is used as 2000.
double FixedObjectEquinox(const FixedObject& object);

// Whether the values read from the file can be used: a position as above, a finite equinox that
// is below 100 or within 1000 to 3000, and a finite magnitude that is unknown or within -20 to 30.
bool FixedObjectUsable(const FixedObject& object);

} // namespace data
