/*
 * Converts between the 111-byte ELEMENTS.DAT record and astro::OrbitalElements, field by field at
 * fixed offsets, and decides whether decoded values are usable. ElementsLayout bundles the file
 * format, the decoder, the encoder and the usability test into one static layout for the typed
 * record file. The decoder and the encoder share the offset table below, so moving an offset
 * changes both reading and writing.
 */
#include "data/elements_record.h"

#include "astro/constants.h"
#include "data/ansi_text.h"
#include "data/record_codec.h"

#include <cmath>

namespace data {

namespace {

// The offsets run back to back. The name takes 26 bytes from 1, each Double takes 8 bytes (27, 35,
// up to 91), the reserved Long takes 4 at 99, and the two 4-byte Singles sit at 103 and 107,
// ending at 111, which is ElementsRecordLength.
constexpr int StyleOffset = 0;
constexpr int NameOffset = 1;
constexpr int NameWidth = 26;
constexpr int PerihelionDateOffset = 27;
constexpr int ArgumentOfPerihelionOffset = 35;
constexpr int AscendingNodeOffset = 43;
constexpr int InclinationOffset = 51;
constexpr int PerihelionDistanceOffset = 59;
constexpr int EccentricityOffset = 67;
constexpr int MeanAnomalyOffset = 75;
constexpr int SemiMajorAxisOffset = 83;
constexpr int EpochOffset = 91;
constexpr int ReservedOffset = 99;
constexpr int AbsoluteMagnitudeOffset = 103;
constexpr int MagnitudeConstantOffset = 107;

// Upper bound on a comet's eccentricity when a record is read, the same as the element editor's
// comet range.
constexpr double LargestCometEccentricity = 1.1;

} // namespace

const RecordLayout<astro::OrbitalElements>& ElementsLayout()
{
    // Both statics are built once, on the first call, and the returned reference stays valid for
    // the rest of the program.
    static const RecordFormat format{QStringLiteral("ELEMENTS.DAT"), ElementsRecordLength, NameOffset, NameWidth};
    static const RecordLayout<astro::OrbitalElements> layout{format, DecodeOrbitalElements, EncodeOrbitalElements,
                                                             ElementsValuesUsable};
    return layout;
}

astro::OrbitalElements DecodeOrbitalElements(const QByteArray& record)
{
    const RecordReader reader(record);
    astro::OrbitalElements elements;
    // The style byte is kept as it is, so that writing the record back gives the same bytes.
    elements.style = record.at(StyleOffset);
    elements.name = reader.Text(NameOffset, NameWidth).toStdString();
    elements.perihelionDate = reader.Double(PerihelionDateOffset);
    elements.argumentOfPerihelion = reader.Double(ArgumentOfPerihelionOffset);
    elements.ascendingNode = reader.Double(AscendingNodeOffset);
    elements.inclination = reader.Double(InclinationOffset);
    elements.perihelionDistance = reader.Double(PerihelionDistanceOffset);
    elements.eccentricity = reader.Double(EccentricityOffset);
    elements.meanAnomaly = reader.Double(MeanAnomalyOffset);
    elements.semiMajorAxis = reader.Double(SemiMajorAxisOffset);
    elements.epoch = reader.Double(EpochOffset);
    elements.absoluteMagnitude = reader.Single(AbsoluteMagnitudeOffset);
    elements.magnitudeConstant = reader.Single(MagnitudeConstantOffset);
    return elements;
}

QByteArray EncodeOrbitalElements(const astro::OrbitalElements& elements)
{
    RecordWriter writer(ElementsRecordLength);
    // The style char goes through FromAnsi and is written as a one-character text field, the
    // counterpart of the raw byte taken in DecodeOrbitalElements.
    writer.Text(StyleOffset, 1, FromAnsi(QByteArray(1, elements.style)));
    writer.Text(NameOffset, NameWidth, QString::fromStdString(elements.name));
    writer.Double(PerihelionDateOffset, elements.perihelionDate);
    writer.Double(ArgumentOfPerihelionOffset, elements.argumentOfPerihelion);
    writer.Double(AscendingNodeOffset, elements.ascendingNode);
    writer.Double(InclinationOffset, elements.inclination);
    writer.Double(PerihelionDistanceOffset, elements.perihelionDistance);
    writer.Double(EccentricityOffset, elements.eccentricity);
    writer.Double(MeanAnomalyOffset, elements.meanAnomaly);
    writer.Double(SemiMajorAxisOffset, elements.semiMajorAxis);
    writer.Double(EpochOffset, elements.epoch);
    // The reserved Long is written as 0 whatever the file held there before.
    writer.Long(ReservedOffset, 0);
    writer.Single(AbsoluteMagnitudeOffset, elements.absoluteMagnitude);
    writer.Single(MagnitudeConstantOffset, elements.magnitudeConstant);
    return writer.bytes();
}

bool ElementsValuesUsable(const astro::OrbitalElements& elements)
{
    // The engine's own check runs first; the tests below add the element editor's ranges on top of
    // it.
    if (astro::CheckOrbitalElements(elements) != astro::ElementsFault::None)
        return false;
    const bool minorPlanet = astro::IsMinorPlanetStyle(elements);
    // Minor planets are dated by their epoch and comets by their perihelion date, so only the date
    // of the record's own style must lie within EarliestJulian to LatestJulian.
    const double date = minorPlanet ? elements.epoch : elements.perihelionDate;
    const bool styleFieldsUsable = minorPlanet
        ? FiniteWithin(elements.meanAnomaly, 0, 360)
        : elements.eccentricity <= LargestCometEccentricity;
    // An absolute magnitude at or below astro::NoValue counts as unknown and is accepted; any
    // other value must lie within -20 to 30, and NaN or infinity is always refused.
    const bool magnitudeUsable = std::isfinite(elements.absoluteMagnitude)
        && (elements.absoluteMagnitude <= astro::NoValue || FiniteWithin(elements.absoluteMagnitude, -20, 30));
    // The lower bound is UnknownMagnitudeConstant (-1), so the blank marker passes; the upper
    // bound is 1 for minor planets and 50 for comets.
    const bool constantUsable = FiniteWithin(elements.magnitudeConstant, UnknownMagnitudeConstant, minorPlanet ? 1 : 50);
    return FiniteWithin(date, astro::EarliestJulian, astro::LatestJulian) && styleFieldsUsable
        && FiniteWithin(elements.argumentOfPerihelion, 0, 360) && FiniteWithin(elements.ascendingNode, 0, 360)
        && FiniteWithin(elements.inclination, -180, 180) && magnitudeUsable && constantUsable;
}

} // namespace data
