/*
 * These tests cover the makedata generators, each of which reads a text source and writes one
 * binary data file. The round-trip tests generate from small inline sources and compare the
 * written bytes with the data library's Encode functions, and the records with its Find and Load
 * functions. A source with any faulty line makes the generator return 1, with errors labelled by
 * line number; in that case no file is written and an earlier file stays as it was. The
 * ShippedData tests generate from the real source files in NOCTIGRAM_SOURCE_FOLDER and check that
 * every listed name leads to a usable record.
 */
#include "makedata/make_elements.h"
#include "makedata/make_horizons.h"
#include "makedata/make_lists.h"
#include "makedata/make_masks.h"
#include "makedata/make_meteors.h"
#include "makedata/make_positions.h"

#include "astro/orbit_parameters.h"
#include "data/altitude_masks_file.h"
#include "data/elements_file.h"
#include "data/horizon_file.h"
#include "data/lists_file.h"
#include "data/meteor_streams_file.h"
#include "data/positions_file.h"
#include "support/expect_near.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

using MakeFunction = int (*)(const QString& sourcePath, const QString& targetPath);

// Writes `source` into a temporary folder and generates `file` beside it; returns the exit code.
int Generate(const TempFolder& folder, MakeFunction make, const QByteArray& source, const QString& file)
{
    // The exit code is 0 on success and 1 on any fault, as the tests below expect.
    return make(folder.write("source.txt", source), folder.file(file));
}

// Generates `file` from the shipped source of that name.
void GenerateShipped(const TempFolder& folder, MakeFunction make, const char* source, const QString& file)
{
    const QString path = QDir(QStringLiteral(NOCTIGRAM_SOURCE_FOLDER)).filePath(QString::fromLatin1(source));
    // A fatal assertion here ends only this helper, not the calling test. The caller then goes on
    // and its own lookups fail instead.
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    ASSERT_EQ(make(path, folder.file(file)), 0) << source;
}

// Every listed name leads to a usable record.
template <typename Find>
void ExpectAllUsable(const data::RecordList& list, Find find, const QString& folder)
{
    // Each name that the list-filling function gives must be found again by name.
    for (const data::NamedRecord& entry : list.entries)
        EXPECT_TRUE(find(folder, entry.name)) << entry.name.toStdString();
}

TEST(MakeData, PositionsRoundTrip)
{
    TempFolder folder;
    // The comment line, the blank line and the trailing "# alpha Lyr" are dropped. The "-" for a
    // missing magnitude becomes -100.
    ASSERT_EQ(Generate(folder, MakePositions,
                       "# a comment line\n"
                       "Vega,   18 36 56, +38 47 01, 2000, 0.03   # alpha Lyr\n"
                       "\n"
                       "Dark patch, 1 2 3, -00 30 00, 1950, -\n",
                       "POSITION.DAT"),
              0);
    const data::FixedObject vega{"Vega", "18", "36", "56", "+38", "47", "01", 2000, 0.03f};
    // The fields keep the source's text: "1" stays "1" and is not padded, and "-00" keeps its
    // sign.
    const data::FixedObject dark{"Dark patch", "1", "2", "3", "-00", "30", "00", 1950, -100};
    // Records are written in source order, each exactly as EncodeFixedObject writes it.
    EXPECT_EQ(folder.read("POSITION.DAT"), data::EncodeFixedObject(vega) + data::EncodeFixedObject(dark));
    const auto found = data::FindFixedObject(folder.path(), "Dark patch");
    ASSERT_TRUE(found);
    // "-00 30 00" must give -0.5°. The sign can only come from the text, because the degrees are
    // zero.
    testsupport::ExpectNear(data::FixedObjectPosition(*found)->declination * 180 / 3.14159265358979323846, -0.5, 1e-12,
                            "Dec of -00 30 00");
    EXPECT_FALSE(QFile::exists(folder.file("POSITION.TMP")));
}

TEST(MakeData, ElementsRoundTrip)
{
    TempFolder folder;
    // The comet line leaves the mean anomaly, H and G blank. The planet line fills all eleven
    // columns.
    ASSERT_EQ(Generate(folder, MakeElements,
                       "Comet,  C, 2450000.25, , 10, 20, -30, 1.0, 0.5, , \n"
                       "Planet, M, 2451545.0, 90, 40, 50, 5, 0.25, 2.5, 7.5, 0.15\n",
                       "ELEMENTS.DAT"),
              0);
    const auto comet = data::FindOrbitalElements(folder.path(), "Comet");
    ASSERT_TRUE(comet);
    EXPECT_EQ(comet->style, 'C');
    EXPECT_EQ(comet->perihelionDate, 2450000.25);
    EXPECT_EQ(comet->inclination, -30);
    EXPECT_EQ(comet->eccentricity, 1.0);
    EXPECT_EQ(comet->perihelionDistance, 0.5);
    // A comet's blank H and G are stored as -100 and -1.
    EXPECT_EQ(comet->absoluteMagnitude, -100.0f);
    EXPECT_EQ(comet->magnitudeConstant, -1.0f);

    const auto planet = data::FindOrbitalElements(folder.path(), "Planet");
    ASSERT_TRUE(planet);
    EXPECT_EQ(planet->style, 'M');
    EXPECT_EQ(planet->epoch, 2451545.0);
    EXPECT_EQ(planet->meanAnomaly, 90);
    EXPECT_EQ(planet->semiMajorAxis, 2.5);
    // A minor-planet record keeps its perihelion distance at zero.
    EXPECT_EQ(planet->perihelionDistance, 0);
    EXPECT_EQ(planet->magnitudeConstant, 0.15f);
    EXPECT_EQ(folder.read("ELEMENTS.DAT"), data::EncodeOrbitalElements(*comet) + data::EncodeOrbitalElements(*planet));
}

TEST(MakeData, MasksRoundTrip)
{
    TempFolder folder;
    ASSERT_EQ(Generate(folder, MakeMasks, "Two, 0, 10 255/0/0 0/255/0 shown, 20 0/0/255 1/2/3 hidden\n", "ALTMASK.DAT"), 0);
    data::AltitudeMask expected = data::ClearedMask("Two");
    expected.levels[0] = 10;
    // Each source colour r/g/b becomes 0x00BBGGRR. So 255/0/0 gives 0x0000FF, and 1/2/3 gives
    // 0x030201.
    expected.screenColours[0] = 0x0000FF; // Windows RGB: red in the low byte
    expected.printColours[0] = 0x00FF00;
    expected.active[0] = data::LevelShown;
    expected.levels[1] = 20;
    expected.screenColours[1] = 0xFF0000;
    expected.printColours[1] = 0x030201;
    expected.active[1] = data::LevelHidden;
    EXPECT_EQ(data::FindAltitudeMask(folder.path(), "Two"), expected);
    EXPECT_EQ(folder.read("ALTMASK.DAT"), data::EncodeAltitudeMask(expected));
}

TEST(MakeData, MeteorsRoundTrip)
{
    TempFolder folder;
    ASSERT_EQ(Generate(folder, MakeMeteors, "Perseids, 140.0, 48, +58, 1.3, 0.2, 77, 26, 12, 0.35, 23, 0.05, 0.092\n",
                       "METEOR.DAT"),
              0);
    const auto stream = data::FindMeteorStream(folder.path(), "Perseids");
    ASSERT_TRUE(stream);
    // The RA is given in degrees and stored in hours: 48 / 15 = 3.2.
    EXPECT_EQ(stream->radiantRa, 3.2f); // 48 degrees of right ascension
    EXPECT_EQ(stream->radiantDec, 58.0f);
    EXPECT_EQ(stream->zhr, 77);
    EXPECT_EQ(stream->backgroundZhr, 23);
    EXPECT_EQ(stream->slopeAfter, 0.092f);
    EXPECT_EQ(folder.read("METEOR.DAT"), data::EncodeMeteorStream(*stream));
}

TEST(MakeData, HorizonsRoundTrip)
{
    TempFolder folder;
    // Each azimuth:altitude pair holds its altitude up to the next pair's azimuth. For London, 0:5
    // covers azimuths 0 to 89, and the last pair, 270:0, runs up to 359.
    ASSERT_EQ(Generate(folder, MakeHorizons, "London, 0:5 90:12 180:3 270:0\nFlat, 0:0\n", "HORIZON.DAT"), 0);
    const auto london = data::LoadHorizon(folder.path(), "London");
    ASSERT_TRUE(london);
    const struct {
        int azimuth, altitude;
    } samples[] = {{0, 5}, {89, 5}, {90, 12}, {179, 12}, {180, 3}, {269, 3}, {270, 0}, {359, 0}};
    for (const auto& s : samples)
        EXPECT_EQ((*london)[s.azimuth], s.altitude) << s.azimuth;
    // "Flat, 0:0" stores the same altitudes as a value-initialised HorizonAltitudes.
    EXPECT_EQ(*data::LoadHorizon(folder.path(), "Flat"), data::HorizonAltitudes{});
    // There are two records, one per source line, each of the fixed record length.
    EXPECT_EQ(folder.read("HORIZON.DAT").size(), 2 * data::HorizonRecordLength);
}

TEST(MakeData, FaultyLinesAreReportedWithTheirLineNumbers)
{
    const struct {
        QStringList (*errors)(const QString& text);
        const char* line;
        const char* error;
    } cases[] = {
        {[](const QString& t) { return ReadPositionsSource(t).errors; }, "Vega, 18 36, +38 47 01, 2000, 0",
         "three parts"},
        {[](const QString& t) { return ReadPositionsSource(t).errors; }, "Vega, 25 0 0, +38 47 01, 2000, 0",
         "Hour range 0 to 24 exceeded"},
        {[](const QString& t) { return ReadPositionsSource(t).errors; }, "Vega, 18 36 56.5, +38 47 01, 2000, 0",
         "stored cut"},
        {[](const QString& t) { return ReadPositionsSource(t).errors; }, "Vega, 18 36 56, +90 30 00, 2000, 0",
         "Declination range"},
        {[](const QString& t) { return ReadPositionsSource(t).errors; }, "Vega, 18 36 56, +38 47 01, 2000", "5 comma"},
        {[](const QString& t) { return ReadPositionsSource(t).errors; },
         "A name much longer than the field, 18 36 56, +38 47 01, 2000, 0", "1 to 26"},
        {[](const QString& t) { return ReadElementsSource(t).errors; }, "X, Q, 2450000, , 1, 1, 1, 0.5, 1, , ", "C or M"},
        {[](const QString& t) { return ReadElementsSource(t).errors; }, "X, C, 2450000, 5, 1, 1, 1, 0.5, 1, , ",
         "no mean anomaly"},
        {[](const QString& t) { return ReadElementsSource(t).errors; }, "X, C, 2450000, , 1, 1, 1, 0.5, 0, , ",
         "Perihelion Distance must be positive"},
        {[](const QString& t) { return ReadElementsSource(t).errors; }, "X, M, 2450000, 5, 1, 1, 1, 1.2, 2, , ",
         "Eccentricity must be less than 1"},
        {[](const QString& t) { return ReadElementsSource(t).errors; }, "X, M, 1000, 5, 1, 1, 1, 0.1, 2, , ",
         "Epoch of the Elements must lie between 2200000 and 2700000"},
        {[](const QString& t) { return ReadMasksSource(t).errors; }, "Haze, 1, 10 1/1/1 1/1/1 shown", "built-in"},
        {[](const QString& t) { return ReadMasksSource(t).errors; }, "M, 1, 20 1/1/1 1/1/1 shown, 10 1/1/1 1/1/1 shown",
         "Altitude for level 2 out of sequence"},
        {[](const QString& t) { return ReadMasksSource(t).errors; }, "M, 1, 10 256/1/1 1/1/1 shown", "level 1 must be"},
        {[](const QString& t) { return ReadMasksSource(t).errors; }, "M, 1, 95 1/1/1 1/1/1 shown", "between 1 and 90"},
        {[](const QString& t) { return ReadMasksSource(t).errors; }, "M, 2, 10 1/1/1 1/1/1 shown", "0 or 1"},
        {[](const QString& t) { return ReadMeteorsSource(t).errors; }, "S, 140, west, 58, 1, 0, 5, 1, 1, 0, 0, 0, 0",
         "number of degrees"},
        {[](const QString& t) { return ReadMeteorsSource(t).errors; }, "S, 140, 48, 58, 1, 0, -5, 1, 1, 0, 0, 0, 0",
         "ZHR range 0 to 999999 exceeded"},
        {[](const QString& t) { return ReadMeteorsSource(t).errors; }, "S, 140, 48, 58, 1, 0, 5, 31, 1, 0, 0, 0, 0",
         "Stream limit before, range 0 to 30 exceeded"},
        {[](const QString& t) { return ReadHorizonsSource(t).errors; }, "Site, 10:5", "azimuths rise from 0"},
        {[](const QString& t) { return ReadHorizonsSource(t).errors; }, "Site, 0:5 90:91", "step \"90:91\""},
        {[](const QString& t) { return ReadHorizonsSource(t).errors; }, "Site, 0:5 90:10 45:3", "step \"45:3\""},
        {[](const QString& t) { return ReadHorizonsSource(t).errors; }, "Site, 0:5 360:3", "step \"360:3\""},
    };
    for (const auto& c : cases) {
        const QStringList errors = c.errors(QStringLiteral("# header\n\n%1\n").arg(QString::fromUtf8(c.line)));
        // Each faulty line gives exactly one error.
        ASSERT_EQ(errors.size(), 1) << c.line;
        EXPECT_TRUE(errors[0].startsWith("line 3: ")) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.error))) << errors[0].toStdString();
    }
}

TEST(MakeData, ASourceWithAnyFaultWritesNothing)
{
    TempFolder folder;
    const QByteArray good = "Vega, 18 36 56, +38 47 01, 2000, 0.03\n";
    // A name given twice is a fault of its own, although each line alone is valid.
    EXPECT_EQ(Generate(folder, MakePositions, good + good, "POSITION.DAT"), 1); // the name twice
    EXPECT_EQ(Generate(folder, MakePositions, good + "Deneb, 20 41 26, +45 16 49, 2000\n", "POSITION.DAT"), 1);
    // Neither failed run creates the target file.
    EXPECT_FALSE(QFile::exists(folder.file("POSITION.DAT")));
    // A source file that cannot be read is also a failure.
    EXPECT_EQ(MakePositions(folder.file("missing.txt"), folder.file("POSITION.DAT")), 1);
    EXPECT_FALSE(QFile::exists(folder.file("POSITION.DAT")));

    // A failed generation leaves an earlier file as it was.
    ASSERT_EQ(Generate(folder, MakePositions, good, "POSITION.DAT"), 0);
    const QByteArray before = folder.read("POSITION.DAT");
    // The hour 99 is out of range, so this run fails.
    EXPECT_EQ(Generate(folder, MakePositions, good + "Bad, 99 0 0, +0 0 0, 2000, 1\n", "POSITION.DAT"), 1);
    // The file from the successful run above is left byte for byte.
    EXPECT_EQ(folder.read("POSITION.DAT"), before);
}

TEST(ShippedData, PositionsHoldTheMessierCatalogueAndTheDefaultObject)
{
    TempFolder folder;
    GenerateShipped(folder, MakePositions, "positions.txt", "POSITION.DAT");
    const data::RecordList list = data::FillFixedList(folder.path(), "");
    ExpectAllUsable(list, data::FindFixedObject, folder.path());

    // The settings' default fixed object is M42.
    const auto orion = data::FindFixedObject(folder.path(), "Orion nebula");
    ASSERT_TRUE(orion);
    const auto position = data::FixedObjectPosition(*orion);
    // RA in radians times 12/π gives hours, expected to be 5h 35.4m. Declination times 180/π gives
    // degrees, expected -5° 27'.
    testsupport::ExpectNear(position->rightAscension * 12 / 3.14159265358979323846, 5 + 35.4 / 60, 1e-9, "M42 RA hours");
    testsupport::ExpectNear(position->declination * 180 / 3.14159265358979323846, -(5 + 27 / 60.0), 1e-9, "M42 Dec");
    EXPECT_EQ(data::FixedObjectEquinox(*orion), 2000);

    // All 110 Messier objects, each once.
    std::vector<int> messierCount(111, 0);
    for (const data::NamedRecord& entry : list.entries) {
        // Only the first word counts. toInt() gives 0 for text such as "Mizar", so only words like
        // "M31" count as Messier numbers.
        const QString number = entry.name.section(u' ', 0, 0);
        if (number.startsWith(u'M') && number.mid(1).toInt() > 0)
            ++messierCount[number.mid(1).toInt()];
    }
    // M42 is listed as "Orion nebula", whose first word carries no number, so it is counted here
    // by hand.
    ++messierCount[42];
    for (int n = 1; n <= 110; ++n)
        EXPECT_EQ(messierCount[n], 1) << "M" << n;
    for (const char* name : {"NGC 5139 Omega Centauri", "NGC 104 47 Tucanae", "NGC 869 Double cluster h", "Sirius",
                             "Polaris", "Alpha Centauri", "Betelgeuse", "IC 434 Horsehead nebula"})
        EXPECT_TRUE(data::FindFixedObject(folder.path(), name)) << name;
}

TEST(ShippedData, ElementsAreUsableOrbits)
{
    TempFolder folder;
    GenerateShipped(folder, MakeElements, "elements.txt", "ELEMENTS.DAT");
    const data::RecordList list = data::FillMovingList(folder.path(), "");
    EXPECT_EQ(list.entries.size(), 4u);
    for (const data::NamedRecord& entry : list.entries) {
        const auto elements = data::FindOrbitalElements(folder.path(), entry.name);
        ASSERT_TRUE(elements) << entry.name.toStdString();
        EXPECT_TRUE(astro::PrepareOrbit(*elements)) << entry.name.toStdString();
    }
    const auto halley = data::FindOrbitalElements(folder.path(), "1P/Halley");
    ASSERT_TRUE(halley);
    EXPECT_EQ(halley->style, 'C');
    // Halley's period from these elements is about 76 years.
    testsupport::ExpectNear(astro::PrepareOrbit(*halley)->period / 365.25, 76, 0.5, "Halley's period in years");
    EXPECT_EQ(data::FindOrbitalElements(folder.path(), "(4) Vesta")->style, 'M');
}

TEST(ShippedData, MasksHoldTheDefaultTenDegrees)
{
    TempFolder folder;
    GenerateShipped(folder, MakeMasks, "masks.txt", "ALTMASK.DAT");
    const auto tenDegrees = data::FindAltitudeMask(folder.path(), "Ten degrees");
    ASSERT_TRUE(tenDegrees);
    EXPECT_EQ(tenDegrees->levels[0], 10);
    // The shipped mask has a single level; the second level stays unset.
    EXPECT_EQ(tenDegrees->levels[1], data::UnsetLevel);
    const data::RecordList list = data::FillMaskList(folder.path(), "");
    EXPECT_GE(list.entries.size(), 4u);
    // Index 0 is skipped because it is "Haze", which this loop does not look up by name.
    for (std::size_t i = 1; i < list.entries.size(); ++i) // after "Haze"
        EXPECT_TRUE(data::FindAltitudeMask(folder.path(), list.entries[i].name)) << list.entries[i].name.toStdString();
}

TEST(ShippedData, MeteorStreamsAndAnEmptyHorizonFile)
{
    TempFolder folder;
    GenerateShipped(folder, MakeMeteors, "meteors.txt", "METEOR.DAT");
    const data::RecordList list = data::FillMeteorList(folder.path(), "");
    EXPECT_EQ(list.entries.size(), 13u);
    ExpectAllUsable(list, data::FindMeteorStream, folder.path());
    for (const char* name : {"Quadrantids", "Perseids", "Geminids", "Southern delta Aquariids", "alpha Capricornids"})
        EXPECT_TRUE(data::FindMeteorStream(folder.path(), name)) << name;

    GenerateShipped(folder, MakeHorizons, "horizons.txt", "HORIZON.DAT");
    EXPECT_TRUE(QFile::exists(folder.file("HORIZON.DAT")));
    // The shipped horizons source holds no sites, and it still gives an existing, empty
    // HORIZON.DAT.
    EXPECT_EQ(folder.read("HORIZON.DAT").size(), 0);
}

TEST(MakeData, ListsAreWrittenAsTheProgramWritesThem)
{
    TempFolder folder;
    // A "[NAME]" line starts a list, and each "Kind: Name" line under it adds an entry. Blanks
    // after the colon, "#" comments and blank lines are dropped.
    ASSERT_EQ(Generate(folder, MakeLists, "[PLANETS]\nP: Mercury\nP:Venus  # inner\n\n[Mixed]\nF: Vega\nT: Perseids\n",
                       "LIST.DAT"),
              0);
    EXPECT_EQ(folder.read("LIST.DAT"), "\"PLANETS,P:Mercury,P:Venus\"\r\n\"Mixed,F:Vega,T:Perseids\"\r\n");

    const ListsSource faulty = ReadListsSource("P: Mars\n[A]\nQ: Vega\nP: Pluto\nF: \"Quoted\"\n[A]\n[]\n");
    // Every faulty line is reported, not just the first. The second "[A]" is refused as a
    // duplicate, and the empty "[]" fails the 1-to-30-character rule.
    EXPECT_EQ(faulty.errors, (QStringList{"line 1: an entry before the first \"[NAME]\" line",
                                          "line 3: the kind must be P, F, M or T: Q", "line 4: not a planet: Pluto",
                                          "line 5: A name in a list may not contain a comma or a double quote:",
                                          "line 6: a second list named \"A\"",
                                          "line 7: the name must be 1 to 30 Windows-1252 characters"}));
}

// Every entry of a shipped list names an object of the shipped files, so no row of theirs is empty.
TEST(ShippedData, ListsNameShippedObjectsAndHoldTheDefaultList)
{
    TempFolder folder;
    GenerateShipped(folder, MakeLists, "lists.txt", "LIST.DAT");
    GenerateShipped(folder, MakePositions, "positions.txt", "POSITION.DAT");
    GenerateShipped(folder, MakeElements, "elements.txt", "ELEMENTS.DAT");
    GenerateShipped(folder, MakeMeteors, "meteors.txt", "METEOR.DAT");
    const data::RecordList names = data::FillListNames(folder.path(), "PLANETS");
    // "PLANETS" is the first list in the shipped file, so it is selected at index 0.
    EXPECT_EQ(names.selected, 0);
    EXPECT_GE(names.entries.size(), 4u);
    for (const data::NamedRecord& name : names.entries) {
        const auto loaded = data::LoadObjectList(folder.path(), name.name);
        ASSERT_TRUE(loaded) << name.name.toStdString();
        EXPECT_TRUE(data::PassedOverMessage(*loaded).isEmpty());
        for (const data::ObjectListEntry& entry : loaded->list.entries) {
            // Only the F, M and T kinds are looked up in a data file; P entries have none here.
            const std::string what = (entry.Kind + ':' + entry.Name).toStdString();
            if (entry.Kind == "F")
                EXPECT_TRUE(data::FindFixedObject(folder.path(), entry.Name)) << what;
            else if (entry.Kind == "M")
                EXPECT_TRUE(data::FindOrbitalElements(folder.path(), entry.Name)) << what;
            else if (entry.Kind == "T")
                EXPECT_TRUE(data::FindMeteorStream(folder.path(), entry.Name)) << what;
        }
    }
    // The default list holds seven planets.
    EXPECT_EQ(data::LoadObjectList(folder.path(), "PLANETS")->list.entries.size(), 7u);
    for (const char* name : {"Albireo", "Mizar", "Epsilon Lyrae", "Almach", "61 Cygni"})
        EXPECT_TRUE(data::FindFixedObject(folder.path(), name)) << name;
}

} // namespace
