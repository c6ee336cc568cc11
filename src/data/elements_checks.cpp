/*
 * Checks what the user typed into the orbital-element editor. RuleOf picks a ValueRule by field
 * and by comet or minor-planet style. CheckElementsValue applies one rule to one box and returns a
 * message that starts with the field's caption. CheckElementsEntry checks every box in a fixed
 * order and collects all the refusals. Only when there are none does it parse the boxes into
 * OrbitalElements and add warnings for very distant orbits. The conversion relies on that earlier
 * pass: each box it reads has already parsed, and the date is set.
 */
#include "data/elements_checks.h"

#include "astro/constants.h"
#include "data/elements_record.h"
#include "data/typed_number.h"

#include <optional>

namespace data {

namespace {

// Perihelion distance beyond which a comet gets a warning.
constexpr double FarPerihelionDistance = 500;
// Semi-major axis beyond which a minor planet gets a warning.
constexpr double FarSemiMajorAxis = 100000;

struct ValueRule {
    double minimum;
    double maximum;
    // These flags choose the comparison: an included bound refuses only values strictly past it,
    // and an excluded one also refuses the bound itself.
    bool minimumIncluded;
    bool maximumIncluded;
    bool blankAllowed;
    const char* outOfRange;   // below the minimum, or either side when `aboveMaximum` is null
    // When this is set, it takes precedence over `outOfRange` for values above the maximum.
    const char* aboveMaximum; // a message of its own above the maximum
};

constexpr ValueRule AngleRule{0, 360, true, true, false, "must lie between 0 and 360 degrees", nullptr};
constexpr ValueRule InclinationRule{-180, 180, true, true, false, "must lie between -180 and +180 degrees", nullptr};
// The engine's largest distance (and its smallest, below): the editor saves no orbit that the
// reader would refuse.
constexpr ValueRule DistanceRule{0, astro::LargestOrbitDistance, false, true, false, "must be positive",
                                 " must not exceed 10000000 "};
constexpr ValueRule CometEccentricityRule{0, 1.1, true, true, false, "must be positive", " must be less than 1.1 "};
// For minor planets the maximum of 1 is excluded, so an eccentricity of exactly 1 is refused with
// " must be less than 1 ".
constexpr ValueRule MinorPlanetEccentricityRule{0, 1, true, false, false, "must be positive", " must be less than 1 "};
// Both ends are excluded, so -20 and 30 themselves are refused, but a blank box passes.
constexpr ValueRule AbsoluteMagnitudeRule{-20, 30, false, false, true, "must lie between -20 and 30", nullptr};
constexpr ValueRule CometConstantRule{0, 50, true, true, true, "must lie between 0 and 50", nullptr};
constexpr ValueRule MinorPlanetConstantRule{-1, 1, true, true, true, "must lie between -1 and 1", nullptr};

// Style is compared only with the minor-planet style, so any other value takes the comet rules.
const ValueRule& RuleOf(ElementsField field, char style)
{
    const bool minorPlanet = style == astro::MinorPlanetStyle;
    switch (field) {
    case ElementsField::Inclination: return InclinationRule;
    case ElementsField::Distance: return DistanceRule;
    case ElementsField::Eccentricity: return minorPlanet ? MinorPlanetEccentricityRule : CometEccentricityRule;
    case ElementsField::AbsoluteMagnitude: return AbsoluteMagnitudeRule;
    case ElementsField::MagnitudeConstant: return minorPlanet ? MinorPlanetConstantRule : CometConstantRule;
    case ElementsField::Date:
    case ElementsField::MeanAnomaly:
    case ElementsField::ArgumentOfPerihelion:
    // The date, mean anomaly, argument of perihelion and ascending node fall through to the 0 to
    // 360 degree rule.
    case ElementsField::AscendingNode: break;
    }
    return AngleRule;
}

// The caption is always the calendar-date form, even under Julian dates.
QString Labelled(ElementsField field, char style, const char* text)
{
    return ElementsFieldCaption(field, style, false) + u'\n' + QString::fromLatin1(text);
}

bool IsBlank(const QString& typed)
{
    return typed.trimmed().isEmpty();
}

// The value of a box that passed its check; `blankValue` for a blank box that may be blank.
double Accepted(const QString& typed, double blankValue)
{
    // Dereferences the parse result without checking it, so this may be called only for a box that
    // passed its check.
    return IsBlank(typed) ? blankValue : *ParseTypedNumber(typed);
}

} // namespace

QString ElementsFieldCaption(ElementsField field, char style, bool julianDates)
{
    const bool minorPlanet = style == astro::MinorPlanetStyle;
    switch (field) {
    case ElementsField::Date:
        if (minorPlanet)
            return QStringLiteral("Epoch of the Elements");
        return julianDates ? QStringLiteral("Perihelion Date in Julian Days") : QStringLiteral("Perihelion Date    UT date ");
    case ElementsField::MeanAnomaly: return QStringLiteral("Mean Anomaly");
    case ElementsField::ArgumentOfPerihelion: return QStringLiteral("Argument of Perihelion");
    case ElementsField::AscendingNode: return QStringLiteral("Ascending Node");
    case ElementsField::Inclination: return QStringLiteral("Inclination");
    case ElementsField::Eccentricity: return QStringLiteral("Eccentricity");
    case ElementsField::Distance:
        return minorPlanet ? QStringLiteral("Semi-major Axis") : QStringLiteral("Perihelion Distance");
    case ElementsField::AbsoluteMagnitude: return QStringLiteral("Absolute Magnitude");
    case ElementsField::MagnitudeConstant: break;
    }
    return QStringLiteral("Magnitude Constant");
}

QString CheckElementsValue(ElementsField field, char style, const QString& typed)
{
    const ValueRule& rule = RuleOf(field, style);
    // Only the absolute magnitude and the two magnitude-constant rules allow a blank box.
    if (rule.blankAllowed && IsBlank(typed))
        return {};
    const auto value = ParseTypedNumber(typed);
    if (!value)
        return Labelled(field, style, "must be a number");
    // Example: distance 0 with an excluded minimum gives 0 <= 0, which counts as below the minimum
    // and produces "must be positive".
    const bool belowMinimum = rule.minimumIncluded ? *value < rule.minimum : *value <= rule.minimum;
    const bool aboveMaximum = rule.maximumIncluded ? *value > rule.maximum : *value >= rule.maximum;
    // An above-maximum message takes precedence over the range message: a comet eccentricity of
    // 1.2 gives " must be less than 1.1 ".
    if (aboveMaximum && rule.aboveMaximum)
        return Labelled(field, style, rule.aboveMaximum);
    // The engine's smallest distance, below which no orbit can be followed.
    if (field == ElementsField::Distance && *value > 0 && *value < astro::SmallestOrbitDistance)
        return Labelled(field, style, " must be at least 0.0001 ");
    if (belowMinimum || aboveMaximum)
        return Labelled(field, style, rule.outOfRange);
    return {};
}

ElementsEntryCheck CheckElementsEntry(const ElementsEntry& entry, const DateEntryRules& dateRules)
{
    // Any style that is not the minor-planet style is treated as a comet, for both the rules and
    // the result.
    const char style = entry.style == astro::MinorPlanetStyle ? astro::MinorPlanetStyle : astro::CometStyle;
    const bool minorPlanet = style == astro::MinorPlanetStyle;
    ElementsEntryCheck check;

    std::optional<double> date;
    // `date` is set only when the date is accepted; otherwise a refusal is recorded under the Date
    // field.
    const auto checkDate = [&] {
        const ElementDateResult result = dateRules.julianStyle
            ? ReadElementJulianDate(entry.julianDate, ElementsFieldCaption(ElementsField::Date, style, true))
            : ReadElementCalendarDate(entry.date, dateRules.order, dateRules.presentYear);
        if (result.accepted())
            date = result.julian;
        else
            check.refusals.push_back({ElementsField::Date, result.message});
    };
    const auto checkValue = [&](ElementsField field, const QString& typed) {
        if (const QString message = CheckElementsValue(field, style, typed); !message.isEmpty())
            check.refusals.push_back({field, message});
    };

    // The refusals come out in the order of these calls: a comet's date first, a minor planet's
    // date after its inclination.
    if (!minorPlanet)
        checkDate();
    checkValue(ElementsField::ArgumentOfPerihelion, entry.argumentOfPerihelion);
    checkValue(ElementsField::AscendingNode, entry.ascendingNode);
    checkValue(ElementsField::Inclination, entry.inclination);
    if (minorPlanet) {
        checkDate();
        checkValue(ElementsField::MeanAnomaly, entry.meanAnomaly);
        checkValue(ElementsField::Distance, entry.distance);
        checkValue(ElementsField::Eccentricity, entry.eccentricity);
    } else {
        checkValue(ElementsField::Distance, entry.distance);
        checkValue(ElementsField::Eccentricity, entry.eccentricity);
    }
    checkValue(ElementsField::AbsoluteMagnitude, entry.absoluteMagnitude);
    checkValue(ElementsField::MagnitudeConstant, entry.magnitudeConstant);
    // Every box has passed its check at this point, so each parse below yields a value and `date`
    // holds the accepted date.
    if (!check.accepted())
        return check;

    // The distance rule allows no blank, so this parse always has a value.
    const double distance = *ParseTypedNumber(entry.distance);
    // Example: a comet perihelion distance of 600 exceeds 500 and adds the warning. The elements
    // are still filled in and returned.
    if (!minorPlanet && distance > FarPerihelionDistance)
        check.warnings.append(QStringLiteral("Perihelion outside Solar system ?"));
    if (minorPlanet && distance > FarSemiMajorAxis)
        check.warnings.append(QStringLiteral("Orbit as far as nearset stars ?"));

    astro::OrbitalElements& elements = check.elements;
    elements.style = style;
    // The trimmed name is stored as a standard string, which Qt produces in UTF-8.
    elements.name = entry.name.trimmed().toStdString();
    elements.argumentOfPerihelion = *ParseTypedNumber(entry.argumentOfPerihelion);
    elements.ascendingNode = *ParseTypedNumber(entry.ascendingNode);
    elements.inclination = *ParseTypedNumber(entry.inclination);
    elements.eccentricity = *ParseTypedNumber(entry.eccentricity);
    if (minorPlanet) {
        elements.epoch = *date;
        elements.meanAnomaly = *ParseTypedNumber(entry.meanAnomaly);
        elements.semiMajorAxis = distance;
    } else {
        elements.perihelionDate = *date;
        elements.perihelionDistance = distance;
    }
    // A blank magnitude box becomes NoValue, and a blank constant becomes
    // UnknownMagnitudeConstant, instead of being parsed.
    elements.absoluteMagnitude = static_cast<float>(Accepted(entry.absoluteMagnitude, astro::NoValue));
    elements.magnitudeConstant = static_cast<float>(Accepted(entry.magnitudeConstant, UnknownMagnitudeConstant));
    return check;
}

} // namespace data
