/*
 * Turns one imported row into a fixed object with a name, an optional apparent magnitude and
 * equinox, and a right ascension and declination split into hours or degrees, minutes and seconds.
 * A position held in one field is cut by its template in PartsByTemplate, which turns decimal
 * digits into sixtieths and carries any part that reaches 60 into the part above it. A position
 * held in two or three fields takes each part from its own column. ParseFixedRecord cuts each part
 * to its stored width, checks that all six parts are numeric before it checks any range, and
 * returns either the object or a refusal that ends with the designation and the name.
 */
#include "data/import/import_text.h"
#include "data/import/import_vocabulary.h"
#include "data/import/record_parsers.h"

#include <array>
#include <cmath>

namespace data {

namespace {

// Hours or degrees, minutes and seconds as texts, each "0" until read.
struct SexagesimalParts {
    QString whole = QStringLiteral("0");
    QString minutes = QStringLiteral("0");
    QString seconds = QStringLiteral("0");
};

// Pads with zeros to at least two digits: 7 gives "07", while 123 stays "123".
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The sixtieths that the decimal digits of a fraction give, rounded half to even; nothing when the
// digits are not all digits.
std::optional<int> SixtiethsOf(const QString& digits)
{
    // No decimal digits means zero sixtieths, so a template with a decimal place that read nothing
    // still succeeds.
    if (digits.isEmpty())
        return 0;
    for (const QChar character : digits) {
        if (!character.isDigit())
            return std::nullopt;
    }
    // The digits are read as a fraction and scaled, and std::nearbyint under the default rounding
    // mode rounds half to even. For example "5" gives 0.5 * 60 = 30, "375" gives 22.5 and so 22,
    // and "999" gives 59.94 and so 60, which the caller then carries.
    const double fraction = QString(QStringLiteral("0.") + digits).toDouble();
    return static_cast<int>(std::nearbyint(fraction * 60));
}

// A part that rounded up to 60 becomes 0 and adds one to the part before it, whose sign it keeps.
void CarryInto(QString& higher, QString& part)
{
    // Only the exact text "60" carries, which is what TwoDigits writes for 60.
    if (part != QLatin1String("60"))
        return;
    bool numeric = false;
    const int value = higher.toInt(&numeric);
    // A higher part that is not a number leaves both parts as they are, so the "60" stays and
    // later fails the 0 to 59 range check.
    if (!numeric)
        return;
    // The sign is taken from the text because "-00" converts to 0 and would lose it: "-00" with
    // minutes "60" becomes "-01" with "00", and "+05" becomes "+06".
    const bool negative = higher.startsWith(QLatin1Char('-'));
    const int magnitude = std::abs(value) + 1;
    part = QStringLiteral("00");
    higher = (negative ? QStringLiteral("-") : higher.startsWith(QLatin1Char('+')) ? QStringLiteral("+") : QString())
        + TwoDigits(magnitude);
}

// The template marks the whole part with wholeLetter, the minutes with 'm', the seconds with 's'
// and the decimal digits with '0'. A part that the template does not give keeps its "0". Decimals
// are turned into sixtieths only when there is no seconds letter: they become the seconds if
// minutes exist, and otherwise the minutes. A decimal text that is not all digits refuses the
// position.
std::optional<SexagesimalParts> PartsByTemplate(const QString& pattern, const QString& value, QChar wholeLetter)
{
    SexagesimalParts parts;
    const QChar minuteLetter = QLatin1Char('m');
    const QChar secondLetter = QLatin1Char('s');
    const bool hasMinutes = pattern.contains(minuteLetter);
    const bool hasSeconds = pattern.contains(secondLetter);
    const bool hasDecimals = pattern.contains(QLatin1Char('0'));
    const auto take = [&](QChar letter, QString& part) {
        const QString text = ExtractByTemplate(pattern, value, letter);
        if (!text.isEmpty())
            part = text;
    };
    take(wholeLetter, parts.whole);
    take(minuteLetter, parts.minutes);
    take(secondLetter, parts.seconds);
    if (hasDecimals && !hasSeconds) {
        const auto sixtieths = SixtiethsOf(ExtractByTemplate(pattern, value, QLatin1Char('0')));
        if (!sixtieths)
            return std::nullopt;
        if (hasMinutes) {
            parts.seconds = TwoDigits(*sixtieths);
            // The seconds carry into the minutes first, so that minutes pushed to "60" by that
            // carry are carried again below. For example, minutes "59" and seconds "60" become
            // minutes "60" and seconds "00", and then the whole part goes up by one with minutes
            // "00".
            CarryInto(parts.minutes, parts.seconds);
        } else {
            parts.minutes = TwoDigits(*sixtieths);
        }
        CarryInto(parts.whole, parts.minutes);
    }
    return parts;
}

// With one field the whole position comes from oneField through its template. Otherwise the
// minutes and seconds are read from the two field codes that follow wholeField. An empty or
// unmapped column keeps the default "0", and with two fields the seconds stay "0".
std::optional<SexagesimalParts> PartsOf(const ImportFields& row, int fieldCount, int oneField, int wholeField,
                                        const QString& pattern, QChar wholeLetter)
{
    if (fieldCount == 1)
        return PartsByTemplate(pattern, row.Value(oneField), wholeLetter);
    SexagesimalParts parts;
    const auto take = [&](int code, QString& part) {
        if (!row.Value(code).isEmpty())
            part = row.Value(code);
    };
    take(wholeField, parts.whole);
    take(wholeField + 1, parts.minutes);
    if (fieldCount == 3)
        take(wholeField + 2, parts.seconds);
    return parts;
}

// Points at one of the object's six position texts so that both checking passes can loop over
// them; the array is only used while the object is alive.
struct PartCheck {
    const QString* text;
    const char* caption;
    double minimum;
    double maximum;
};

} // namespace

ParsedRecord<FixedObject> ParseFixedRecord(const ImportFields& row, const ImportFormat& format)
{
    const QString name = row.Value(NameField);
    const QString designation = row.Value(DesignationField);
    // A row with neither a name nor a designation is refused with a message that has no suffix.
    if (name.isEmpty() && designation.isEmpty())
        return {std::nullopt, QStringLiteral("Object has no name")};
    const QString suffix = designation + QLatin1Char(' ') + name;
    // Every later refusal ends with the designation, a space and the name, so the message
    // identifies the row.
    const auto refuse = [&](const QString& message) { return ParsedRecord<FixedObject>{std::nullopt, message + suffix}; };
    const QString couldNotConvert = QStringLiteral("Could not convert");

    FixedObject object;
    object.name = ImportedRecordName(row, format);
    if (!row.Value(ApparentMagnitudeField).isEmpty()) {
        const auto magnitude = ParseImportNumber(row.Value(ApparentMagnitudeField));
        if (!magnitude)
            return refuse(couldNotConvert);
        // The UnknownMagnitude value is stored even though it may lie outside the -20 to 30 range.
        if (*magnitude != UnknownMagnitude && (*magnitude < -20 || *magnitude > 30))
            return refuse(QStringLiteral("Apparent magnitude must lie between -20 and 30"));
        object.magnitude = static_cast<float>(*magnitude);
    }
    if (!row.Value(EquinoxField).isEmpty()) {
        const auto equinox = ParseImportNumber(row.Value(EquinoxField));
        if (!equinox)
            return refuse(couldNotConvert);
        if (*equinox < 1000 || *equinox > 3000)
            return refuse(QStringLiteral("Equinox must lie between 1000 and 3000"));
        object.equinox = static_cast<float>(*equinox);
    }

    const auto ra = PartsOf(row, format.raFields, RightAscensionField, RaHoursField, format.raTemplate.trimmed(),
                            QLatin1Char('h'));
    const auto dec = PartsOf(row, format.decFields, DeclinationField, DecDegreesField, format.decTemplate.trimmed(),
                             QLatin1Char('d'));
    if (!ra || !dec)
        return refuse(couldNotConvert);
    // Each part is cut to its stored width before it is checked, so a longer text is judged only
    // on its first characters.
    object.raHours = ra->whole.left(RaHoursWidth);
    object.raMinutes = ra->minutes.left(MinutesWidth);
    object.raSeconds = ra->seconds.left(RaSecondsWidth);
    object.decDegrees = dec->whole.left(DecDegreesWidth);
    object.decMinutes = dec->minutes.left(MinutesWidth);
    object.decSeconds = dec->seconds.left(MinutesWidth);

    const std::array<PartCheck, 6> checks = {{
        {&object.raHours, "Right ascension hours", 0, 24},
        {&object.raMinutes, "Right ascension minutes", 0, 59},
        {&object.raSeconds, "Right ascension seconds", 0, 59},
        {&object.decDegrees, "Declination degrees", -90, 90},
        {&object.decMinutes, "Declination minutes", 0, 59},
        {&object.decSeconds, "Declination seconds", 0, 59},
    }};
    std::array<double, 6> values{};
    // All six parts must be numeric before any range is tested. For example, hours "25" together
    // with declination minutes "x" is refused as "Declination minutes not numeric".
    for (std::size_t index = 0; index < checks.size(); ++index) {
        const auto value = ParseImportNumber(*checks[index].text);
        if (!value)
            return refuse(QString::fromLatin1(checks[index].caption) + QStringLiteral(" not numeric"));
        values[index] = *value;
    }
    for (std::size_t index = 0; index < checks.size(); ++index) {
        if (values[index] < checks[index].minimum || values[index] > checks[index].maximum)
            return refuse(QString::fromLatin1(checks[index].caption) + QStringLiteral(" outside accepted range"));
    }
    // Even after every part has passed, FixedObjectUsable can still refuse the object as a whole.
    if (!FixedObjectUsable(object))
        return refuse(couldNotConvert);
    return {object, {}};
}

} // namespace data
