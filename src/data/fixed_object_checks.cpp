/*
 * Checks the values typed into the fixed-object editor, one box at a time, and builds the record
 * to store. Each box kind has a rule giving its range, its stored width and its two messages. A
 * box passes only if it parses, lies in range and, for position parts, still parses and stays in
 * range once trimmed and cut to its width. The entry check fills defaults into blank boxes, checks
 * the boxes in enum order, and stores the same defaulted, cut text it checked. The cut record then
 * goes through the position computation, which catches a declination beyond a pole.
 */
#include "data/fixed_object_checks.h"

#include "data/typed_number.h"

namespace data {

namespace {

// Range and messages for one box kind; the bounds are inclusive.
struct FieldRule {
    double minimum;
    double maximum;
    int storedWidth; // 0 for a number stored as such
    const char* notNumber;
    const char* outOfRange;
};

// Magnitude and any value outside the listed cases both fall through to the final return.
FieldRule RuleOf(FixedObjectField field)
{
    switch (field) {
    case FixedObjectField::RaHours:
        return {0, 24, RaHoursWidth, "  RA hours must be a number ", "Hour range 0 to 24 exceeded "};
    case FixedObjectField::RaMinutes:
        return {0, 60, MinutesWidth, "  RA minutes must be a number ", "Minutes range 0 to 60 exceeded "};
    case FixedObjectField::RaSeconds:
        return {0, 60, RaSecondsWidth, "  RA seconds must be a number ", "Seconds range 0 to 60 exceeded "};
    case FixedObjectField::DecDegrees:
        return {-90, 90, DecDegreesWidth, "  Declination degrees must be a number ",
                "Declination range -90 to + 90 exceeded "};
    case FixedObjectField::DecMinutes:
        return {0, 60, MinutesWidth, "  Declination minutes must be a number ", "Minutes range 0 to 60 exceeded "};
    case FixedObjectField::DecSeconds:
        return {0, 60, DecSecondsWidth, "  Declination seconds must be a number ", "Seconds range 0 to 60 exceeded "};
    case FixedObjectField::Equinox:
        return {1000, 3000, 0, "  Equinox must be a number ", "Equinox must be between 1000 and 3000 "};
    case FixedObjectField::Magnitude:
        break;
    }
    return {-20, 30, 0, "  Magnitude must be a number ", "Magnitude must be between -20 and 30"};
}

bool InRange(double value, const FieldRule& rule)
{
    return value >= rule.minimum && value <= rule.maximum;
}

// The text as stored: trimmed and cut to the field's width.
QString StoredPart(const QString& typed, int width)
{
    return typed.trimmed().left(width);
}

// A box that is not blank is returned untrimmed; trimming happens when the part is cut for
// storage.
QString Defaulted(const QString& typed, const char* whenEmpty)
{
    return typed.trimmed().isEmpty() ? QString::fromLatin1(whenEmpty) : typed;
}

FixedObjectEntryCheck Refused(FixedObjectField field, const QString& message)
{
    FixedObjectEntryCheck check;
    check.refused = field;
    check.message = message;
    return check;
}

} // namespace

QString CheckFixedObjectField(FixedObjectField field, const QString& typed)
{
    // Only a blank magnitude is accepted here; a blank position part or equinox is refused as not
    // a number, so the entry check fills defaults before calling this.
    if (field == FixedObjectField::Magnitude && typed.trimmed().isEmpty())
        return {};
    const FieldRule rule = RuleOf(field);
    const auto value = ParseTypedNumber(typed);
    if (!value)
        return QString::fromLatin1(rule.notNumber);
    if (!InRange(*value, rule))
        return QString::fromLatin1(rule.outOfRange);
    // This checks the text as it will be stored, not only as typed: minutes "5e-1" parse as 0.5
    // and are in range, but cut to width 2 they become "5e", so the box is refused as not a
    // number.
    if (rule.storedWidth > 0) {
        const auto stored = ParseTypedNumber(StoredPart(typed, rule.storedWidth));
        if (!stored || !InRange(*stored, rule))
            return QString::fromLatin1(rule.notNumber);
    }
    return {};
}

FixedObjectEntryCheck CheckFixedObjectEntry(const FixedObjectEntry& entry)
{
    // Defaults are applied before checking, so a blank RA minutes box is checked and then stored
    // as "0". Blank RA hours and Dec degrees are not defaulted and are refused.
    const struct {
        FixedObjectField field;
        QString typed;
    } boxes[] = {
        {FixedObjectField::RaHours, entry.raHours},
        {FixedObjectField::RaMinutes, Defaulted(entry.raMinutes, "0")},
        {FixedObjectField::RaSeconds, Defaulted(entry.raSeconds, "0")},
        {FixedObjectField::DecDegrees, entry.decDegrees},
        {FixedObjectField::DecMinutes, Defaulted(entry.decMinutes, "0")},
        {FixedObjectField::DecSeconds, Defaulted(entry.decSeconds, "0")},
        {FixedObjectField::Equinox, Defaulted(entry.equinox, "2000")},
        {FixedObjectField::Magnitude, entry.magnitude},
    };
    // Boxes are checked in the enum's order, so the first failing box takes the focus and later
    // boxes are not looked at.
    for (const auto& box : boxes) {
        if (const QString message = CheckFixedObjectField(box.field, box.typed); !message.isEmpty())
            return Refused(box.field, message);
    }

    FixedObjectEntryCheck check;
    FixedObject& object = check.object;
    object.name = entry.name;
    // The parts are cut from the defaulted text, the same text that passed the width check above.
    object.raHours = StoredPart(boxes[0].typed, RaHoursWidth);
    object.raMinutes = StoredPart(boxes[1].typed, MinutesWidth);
    object.raSeconds = StoredPart(boxes[2].typed, RaSecondsWidth);
    object.decDegrees = StoredPart(boxes[3].typed, DecDegreesWidth);
    object.decMinutes = StoredPart(boxes[4].typed, MinutesWidth);
    object.decSeconds = StoredPart(boxes[5].typed, DecSecondsWidth);
    // The equinox box passed its check with "2000" filled in when blank, so parsing gives a value
    // here.
    object.equinox = static_cast<float>(*ParseTypedNumber(boxes[6].typed));
    // This reads the original magnitude text, so a blank box gives no number and the magnitude is
    // stored as unknown.
    const auto magnitude = ParseTypedNumber(entry.magnitude);
    object.magnitude = magnitude ? static_cast<float>(*magnitude) : UnknownMagnitude;

    // The position is computed from the cut parts: 90 degrees 30 minutes passes each box but lies
    // beyond the pole, and it is refused on the degrees box.
    if (!FixedObjectPosition(object))
        return Refused(FixedObjectField::DecDegrees, QString::fromLatin1(RuleOf(FixedObjectField::DecDegrees).outOfRange));
    return check;
}

} // namespace data
