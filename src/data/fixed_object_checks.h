#pragma once
// The checks of a fixed object's values as typed into the fixed-object editor. Each returns the
// message to show, or an empty text when the value is accepted.
#include "data/fixed_object_record.h"

#include <QString>
#include <optional>

namespace data {

// The boxes in the order in which they are checked.
enum class FixedObjectField { RaHours, RaMinutes, RaSeconds, DecDegrees, DecMinutes, DecSeconds, Equinox, Magnitude };

// One box: numeric and within its range (RA hours 0 to 24, Dec degrees -90 to 90, minutes and
// seconds 0 to 60, equinox 1000 to 3000, magnitude -20 to 30 or blank). A position part must also
// stay a number once cut to its width, as it is stored ("1e1" would be kept as "1e").
QString CheckFixedObjectField(FixedObjectField field, const QString& typed);

struct FixedObjectEntry {
    QString name;
    QString raHours;
    QString raMinutes;
    QString raSeconds;
    QString decDegrees;
    QString decMinutes;
    QString decSeconds;
    QString equinox;
    QString magnitude;
};

struct FixedObjectEntryCheck {
    std::optional<FixedObjectField> refused; // the box at fault, which takes the focus
    QString message;
    FixedObject object; // the record to write when accepted: parts cut to their widths
    bool accepted() const { return !refused; }
};

// All checks in order, stopping at the first refusal. Empty minutes and seconds count as "0", an
// empty equinox as 2000 and an empty magnitude as unknown (-100). A declination whose parts are
// each in range but which lies beyond a pole as a whole (90 degrees 30 minutes) is refused with
// the declination range message on the degrees box.
FixedObjectEntryCheck CheckFixedObjectEntry(const FixedObjectEntry& entry);

} // namespace data
