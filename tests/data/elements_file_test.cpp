/*
 * Checks the 111-byte moving-object record and the file functions built on it. Halley and Vesta
 * build one comet-style record and one minor-planet-style record. The little-endian helpers spell
 * out the expected bytes without going through the encoder. The tests pin the byte layout and
 * require decode-then-encode to reproduce any written record exactly. They list values that
 * ElementsValuesUsable must refuse, show that fields of the other style go unchecked, and walk a
 * file through writing, lookup, deletion, compaction and duplicate removal.
 */
#include "data/elements_file.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QtEndian>
#include <bit>
#include <limits>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// NaN and infinity spoil doubles in the cases below. A negated NaN also checks that the sign bit
// survives the round trip.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Comet-style record ('C'). It fills the perihelion date and distance, and leaves the semi-major
// axis, mean anomaly and epoch at whatever OrbitalElements gives by default.
astro::OrbitalElements Halley()
{
    astro::OrbitalElements e;
    e.style = 'C';
    e.name = "1P/Halley";
    e.perihelionDate = 2446469.6983372;
    e.argumentOfPerihelion = 112.2128396;
    e.ascendingNode = 59.0719871;
    e.inclination = 162.1951463;
    e.perihelionDistance = 0.5751575442;
    e.eccentricity = 0.9679221169;
    e.absoluteMagnitude = 5.5f;
    e.magnitudeConstant = 8;
    return e;
}

// Minor-planet-style record ('M'). It fills mean anomaly, semi-major axis and epoch instead. The
// perihelion date and distance stay at their defaults, which the layout test expects to be encoded
// as zero bytes.
astro::OrbitalElements Vesta()
{
    astro::OrbitalElements e;
    e.style = 'M';
    e.name = "(4) Vesta";
    e.argumentOfPerihelion = 151.53711;
    e.ascendingNode = 103.70232;
    e.inclination = 7.14406;
    e.eccentricity = 0.0901676;
    e.meanAnomaly = 26.80969;
    e.semiMajorAxis = 2.3615413;
    e.epoch = 2461000.5;
    e.absoluteMagnitude = 3.25f;
    e.magnitudeConstant = 0.15f;
    return e;
}

// bit_cast keeps the exact bit pattern, so a NaN's sign reaches the bytes unchanged.
// qToLittleEndian writes the least significant byte first on any host.
QByteArray LittleEndianDouble(double value)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(std::bit_cast<quint64>(value), bytes.data());
    return bytes;
}

QByteArray LittleEndianFloat(float value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(std::bit_cast<quint32>(value), bytes.data());
    return bytes;
}

TEST(ElementsRecord, LayoutIsStyleNameNineDoublesReservedAndTwoSingles)
{
    const astro::OrbitalElements vesta = Vesta();
    // Offsets follow from the widths: 1 style byte plus a 26-byte space-padded name end at 27,
    // nine doubles end at 99, the 4 reserved bytes end at 103, and the two floats end at 111.
    const QByteArray expected = QByteArray("M(4) Vesta                 ") // style, then name (26)
        + LittleEndianDouble(0)                                           // perihelion date, not used
        + LittleEndianDouble(151.53711) + LittleEndianDouble(103.70232) + LittleEndianDouble(7.14406)
        + LittleEndianDouble(0)                                           // perihelion distance, not used
        + LittleEndianDouble(0.0901676) + LittleEndianDouble(26.80969) + LittleEndianDouble(2.3615413)
        + LittleEndianDouble(2461000.5) + QByteArray(4, '\0')             // reserved
        + LittleEndianFloat(3.25f) + LittleEndianFloat(0.15f);
    ASSERT_EQ(expected.size(), 111);
    // Comparing spaced hex strings makes a failure show which byte differs, not just that two
    // arrays are unequal.
    EXPECT_EQ(data::EncodeOrbitalElements(vesta).toHex(' '), expected.toHex(' '));

    const astro::OrbitalElements decoded = data::DecodeOrbitalElements(expected);
    EXPECT_EQ(decoded.style, 'M');
    EXPECT_EQ(decoded.name, "(4) Vesta");
    EXPECT_EQ(decoded.epoch, 2461000.5);
    EXPECT_EQ(decoded.semiMajorAxis, 2.3615413);
    EXPECT_EQ(decoded.magnitudeConstant, 0.15f);
}

TEST(ElementsRecord, WrittenRecordsSurviveDecodingAndEncodingByteForByte)
{
    // The name starts at byte 1, and the six-byte replacement keeps the record at 111 bytes. Byte
    // 67 is the eccentricity, the sixth double (27 + 5 × 8 = 67).
    QByteArray odd = data::EncodeOrbitalElements(Halley());
    odd[0] = '\x9d';                                // a style byte the code page leaves undefined
    odd.replace(1, 6, "  Caf\xe9");                 // leading spaces and Windows-1252 text
    odd.replace(67, 8, LittleEndianDouble(-NaN));   // a NaN with its sign
    // Decoding must not trim the name, change the style byte or normalise the NaN, or the
    // re-encoded bytes would differ from the record they came from.
    for (const QByteArray& record : {data::EncodeOrbitalElements(Halley()), data::EncodeOrbitalElements(Vesta()), odd})
        EXPECT_EQ(data::EncodeOrbitalElements(data::DecodeOrbitalElements(record)).toHex(' '), record.toHex(' '));
}

TEST(ElementsRecord, DamagedOrImpossibleElementsAreUnusable)
{
    ASSERT_TRUE(data::ElementsValuesUsable(Halley()));
    ASSERT_TRUE(data::ElementsValuesUsable(Vesta()));
    // Each case names the record it starts from and a change that must make that record unusable.
    // Comet fields are spoiled on Halley, and semi-major axis, mean anomaly, epoch and G on Vesta,
    // because each style is checked only on its own fields.
    const struct {
        const char* what;
        astro::OrbitalElements (*base)();
        void (*spoil)(astro::OrbitalElements&);
    } cases[] = {
        {"q = 0", Halley, [](astro::OrbitalElements& e) { e.perihelionDistance = 0; }},
        {"q < 0", Halley, [](astro::OrbitalElements& e) { e.perihelionDistance = -0.5; }},
        {"e < 0", Halley, [](astro::OrbitalElements& e) { e.eccentricity = -0.1; }},
        {"comet e > 1.1", Halley, [](astro::OrbitalElements& e) { e.eccentricity = 1.2; }},
        {"T NaN", Halley, [](astro::OrbitalElements& e) { e.perihelionDate = NaN; }},
        {"T 0", Halley, [](astro::OrbitalElements& e) { e.perihelionDate = 0; }},
        {"T past 2700000", Halley, [](astro::OrbitalElements& e) { e.perihelionDate = 2700000.5; }},
        {"node inf", Halley, [](astro::OrbitalElements& e) { e.ascendingNode = Inf; }},
        {"peri 361", Halley, [](astro::OrbitalElements& e) { e.argumentOfPerihelion = 361; }},
        {"incl 200", Halley, [](astro::OrbitalElements& e) { e.inclination = 200; }},
        {"H NaN", Halley, [](astro::OrbitalElements& e) { e.absoluteMagnitude = std::numeric_limits<float>::quiet_NaN(); }},
        {"H 35", Halley, [](astro::OrbitalElements& e) { e.absoluteMagnitude = 35; }},
        {"K 51", Halley, [](astro::OrbitalElements& e) { e.magnitudeConstant = 51; }},
        // Found by elements_reader_fuzz: q of 6e216 AU and e near 0 passed every check, and the run's
        // squared distances overflowed into NaN.
        {"q 6e216", Halley, [](astro::OrbitalElements& e) {
             e.perihelionDistance = 5.95414661801865e+216;
             e.eccentricity = 3.5236717268991048e-279;
         }},
        // The second finding: q of 1.6e-226 AU overflowed the mean motion.
        {"q 1.6e-226", Halley, [](astro::OrbitalElements& e) {
             e.perihelionDistance = 1.596242310348781e-226;
             e.eccentricity = 7.75055874451678e-245;
         }},
        {"a below 1e-4", Vesta, [](astro::OrbitalElements& e) { e.semiMajorAxis = 5e-5; }},
        {"q above 1e7", Halley, [](astro::OrbitalElements& e) { e.perihelionDistance = 1.0000001e7; }},
        {"a above 1e7", Vesta, [](astro::OrbitalElements& e) { e.semiMajorAxis = 2e7; }},
        {"a = 0", Vesta, [](astro::OrbitalElements& e) { e.semiMajorAxis = 0; }},
        {"a < 0", Vesta, [](astro::OrbitalElements& e) { e.semiMajorAxis = -2; }},
        {"minor planet e < 0", Vesta, [](astro::OrbitalElements& e) { e.eccentricity = -0.01; }},
        {"minor planet e = 1", Vesta, [](astro::OrbitalElements& e) { e.eccentricity = 1; }},
        {"M NaN", Vesta, [](astro::OrbitalElements& e) { e.meanAnomaly = NaN; }},
        {"M -1", Vesta, [](astro::OrbitalElements& e) { e.meanAnomaly = -1; }},
        {"epoch 0", Vesta, [](astro::OrbitalElements& e) { e.epoch = 0; }},
        {"G 1.5", Vesta, [](astro::OrbitalElements& e) { e.magnitudeConstant = 1.5f; }},
        {"G inf", Vesta, [](astro::OrbitalElements& e) { e.magnitudeConstant = std::numeric_limits<float>::infinity(); }},
    };
    for (const auto& c : cases) {
        astro::OrbitalElements spoiled = c.base();
        c.spoil(spoiled);
        EXPECT_FALSE(data::ElementsValuesUsable(spoiled)) << c.what;

        // A fresh folder per case holds only the spoiled record, so no record from an earlier case
        // can answer the lookup by name.
        TempFolder folder;
        folder.write("ELEMENTS.DAT", data::EncodeOrbitalElements(spoiled));
        EXPECT_FALSE(data::FindOrbitalElements(folder.path(), QString::fromStdString(spoiled.name))) << c.what;
        // The editor still lists and shows it, so that the user can mend or delete it.
        EXPECT_EQ(data::FillMovingList(folder.path(), QString::fromStdString(spoiled.name)).selected, 0) << c.what;
    }
}

// A comet is judged only on its comet fields and a minor planet only on its own. NaN, negative or
// zero values in the other style's fields therefore still pass.
TEST(ElementsRecord, FieldsOfTheOtherStyleAreNotChecked)
{
    astro::OrbitalElements comet = Halley();
    comet.semiMajorAxis = NaN;
    comet.meanAnomaly = -5;
    comet.epoch = 0;
    EXPECT_TRUE(data::ElementsValuesUsable(comet));

    astro::OrbitalElements minorPlanet = Vesta();
    minorPlanet.perihelionDistance = -1;
    minorPlanet.perihelionDate = NaN;
    EXPECT_TRUE(data::ElementsValuesUsable(minorPlanet));

    // Unknown magnitudes.
    comet.absoluteMagnitude = -100;
    // With -100 as absolute magnitude and -1 as magnitude constant the comet still passes. In the
    // cases above, H 35 and K 51 are refused.
    comet.magnitudeConstant = -1;
    EXPECT_TRUE(data::ElementsValuesUsable(comet));
}

// Record numbers are 1-based slots. The lookup by "  (4) Vesta " still finds the record, so names
// are compared without their surrounding spaces.
TEST(ElementsFile, TheNameStartsAtTheSecondByte)
{
    TempFolder folder;
    const QString path = folder.path();
    ASSERT_TRUE(data::WriteOrbitalElements(path, Halley(), 1).ok);
    ASSERT_TRUE(data::WriteOrbitalElements(path, Vesta(), 2).ok);
    EXPECT_EQ(data::MovingObjectCount(path), 2);
    EXPECT_EQ(data::FindOrbitalElements(path, "  (4) Vesta ")->semiMajorAxis, 2.3615413);
    EXPECT_EQ(data::ReadOrbitalElements(path, 1)->name, "1P/Halley");

    // Deleting blanks the name and keeps the style letter in front of it.
    ASSERT_TRUE(data::DeleteMovingObject(path, 1).ok);
    const QByteArray bytes = folder.read("ELEMENTS.DAT");
    // After deletion the record keeps its slot: 'C' followed by 26 spaces. It is then counted as a
    // blank record instead of vanishing from the file.
    EXPECT_EQ(bytes.left(27), "C" + QByteArray(26, ' '));
    EXPECT_FALSE(data::FindOrbitalElements(path, "1P/Halley"));
    EXPECT_EQ(data::FillMovingList(path, "").blankRecords, 1);

    // Compaction drops the blank slot, leaving exactly Vesta's 111 bytes, and no staging file
    // remains afterwards.
    ASSERT_TRUE(data::CompactMovingObjects(path).ok);
    EXPECT_EQ(folder.read("ELEMENTS.DAT"), data::EncodeOrbitalElements(Vesta()));
    EXPECT_FALSE(QFile::exists(folder.file("ELEMENTS.TMP")));

    // After compaction Vesta sits in slot 1, so writing it to slot 2 makes a second identical
    // record. Removing duplicates must bring the file back to one copy.
    ASSERT_TRUE(data::WriteOrbitalElements(path, Vesta(), 2).ok);
    ASSERT_TRUE(data::RemoveDuplicateMovingObjects(path).ok);
    EXPECT_EQ(folder.read("ELEMENTS.DAT"), data::EncodeOrbitalElements(Vesta()));
}

} // namespace
