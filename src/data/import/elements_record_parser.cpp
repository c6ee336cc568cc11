/*
 * Turns one row of an imported orbital-element file into elements, or into the message that
 * refuses it. The four angle and shape fields are checked in a fixed order, followed by the
 * optional magnitudes, the distance, the mean anomaly and finally the date. The style decides
 * which distance and date fields are read and what they mean. A value that will not parse gives
 * "Could not convert record" with the designation and name. A value out of range gives its own
 * message. A final usability check covers anything the field checks let through.
 */
#include "data/elements_record.h"
#include "data/import/import_text.h"
#include "data/import/import_vocabulary.h"
#include "data/import/record_parsers.h"

#include <array>

namespace data {

namespace {

struct RangeCheck {
    int field;
    double minimum;
    double maximum;
    const char* refusal;
};

// values[] follows this order: 0 perihelion argument, 1 node, 2 inclination, 3 eccentricity.
constexpr std::array<RangeCheck, 4> AngleChecks = {{
    {ArgumentOfPerihelionField, 0, 360, "Argument of perihelion must lie between 0 and 360 degrees"},
    {AscendingNodeField, 0, 360, "Longitude of ascending node must lie between 0 and 360 degrees"},
    {InclinationField, -180, 180, "Inclination must lie between -180 and 180 degrees"},
    {EccentricityField, 0, 1.1, "Eccentricity must lie between 0 and 1.1"},
}};

} // namespace

ParsedRecord<astro::OrbitalElements> ParseElementsRecord(const ImportFields& row, const ImportFormat& format,
                                                         char style)
{
    // Any style other than the minor-planet one is handled as a comet.
    const bool comet = style != astro::MinorPlanetStyle;
    const QString suffix = row.Value(DesignationField) + QLatin1Char(' ') + row.Value(NameField);
    const auto refuse = [](const QString& message) {
        return ParsedRecord<astro::OrbitalElements>{std::nullopt, message};
    };
    const QString notConverted = QStringLiteral("Could not convert record") + suffix;

    std::array<double, AngleChecks.size()> values{};
    for (std::size_t index = 0; index < AngleChecks.size(); ++index) {
        const auto value = ParseImportNumber(row.Value(AngleChecks[index].field));
        if (!value)
            return refuse(notConverted);
        // The bounds are inclusive, so an eccentricity of exactly 1.1 passes for a comet.
        if (*value < AngleChecks[index].minimum || *value > AngleChecks[index].maximum)
            return refuse(QString::fromLatin1(AngleChecks[index].refusal));
        values[index] = *value;
    }
    // The engine takes the minor-planet style only as an ellipse, and so does the element editor.
    if (!comet && values[3] >= 1)
        return refuse(QStringLiteral("Eccentricity must be less than 1"));

    astro::OrbitalElements elements;
    elements.style = comet ? astro::CometStyle : astro::MinorPlanetStyle;
    elements.name = ImportedRecordName(row, format).toStdString();
    elements.argumentOfPerihelion = values[0];
    elements.ascendingNode = values[1];
    elements.inclination = values[2];
    elements.eccentricity = values[3];

    // A blank magnitude leaves the default in the elements; only text that is present must parse.
    if (!row.Value(AbsoluteMagnitudeField).isEmpty()) {
        const auto magnitude = ParseImportNumber(row.Value(AbsoluteMagnitudeField));
        if (!magnitude)
            return refuse(notConverted);
        // The unknown value is accepted even though it lies outside -20 to 30.
        if (*magnitude != UnknownMagnitude && (*magnitude < -20 || *magnitude > 30))
            return refuse(QStringLiteral("Absolute magnitude must lie between -20 and 30"));
        elements.absoluteMagnitude = static_cast<float>(*magnitude);
    }
    if (!row.Value(MagnitudeConstantField).isEmpty()) {
        const auto constant = ParseImportNumber(row.Value(MagnitudeConstantField));
        if (!constant)
            return refuse(notConverted);
        // Comets take 0 to 50 and minor planets -1 to 1, unless the value is the unknown-constant
        // value.
        const double minimum = comet ? 0 : -1;
        const double maximum = comet ? 50 : 1;
        if (*constant != UnknownMagnitudeConstant && (*constant < minimum || *constant > maximum))
            return refuse(comet ? QStringLiteral("Magnitude constant must lie between 0 and 50")
                                : QStringLiteral("Magnitude constant must lie between -1 and 1"));
        elements.magnitudeConstant = static_cast<float>(*constant);
    }

    // The same distance check serves the perihelion distance of a comet and the semi-major axis of
    // a minor planet.
    const auto distance = ParseImportNumber(row.Value(comet ? PerihelionDistanceField : SemiMajorAxisField));
    if (!distance)
        return refuse(notConverted);
    if (*distance <= 0)
        return refuse(comet ? QStringLiteral("Perihelion distance must be positive")
                            : QStringLiteral("Semi major axis must be positive"));
    std::optional<double> meanAnomaly;
    if (!comet) {
        // The mean anomaly must parse but has no range check here.
        meanAnomaly = ParseImportNumber(row.Value(MeanAnomalyField));
        if (!meanAnomaly)
            return refuse(notConverted);
    }

    const ImportedDate date = ReadImportedDate(row, format, elements.style);
    if (!date.refusal.isEmpty())
        return refuse(date.dateNotConverted ? date.refusal + suffix : date.refusal);
    // For a comet the date is the perihelion date; for a minor planet it is the epoch of the mean
    // anomaly.
    if (comet) {
        elements.perihelionDistance = *distance;
        elements.perihelionDate = date.julian;
    } else {
        elements.semiMajorAxis = *distance;
        elements.meanAnomaly = *meanAnomaly;
        elements.epoch = date.julian;
    }
    // Values that passed each field check can still be refused here, and they are reported as not
    // converted.
    if (!ElementsValuesUsable(elements))
        return refuse(notConverted);
    return {elements, {}};
}

} // namespace data
