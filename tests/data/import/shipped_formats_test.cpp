// The shipped import formats on real published lines: MPCORB and CometEls lines of the Minor
// Planet Center and rows of the OpenNGC catalogue, read through FORMATS.DAT as the build makes
// it, and the engine's positions of the imported orbits against published positions.
#include "makedata/make_formats.h"

#include "astro/angles.h"
#include "astro/coordinates.h"
#include "astro/earth_sun.h"
#include "astro/orbit_position.h"
#include "data/import/formats_file.h"
#include "data/import/line_split.h"
#include "data/import/record_parsers.h"
#include "support/expect_near.h"
#include "support/temp_folder.h"

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>

using testsupport::Arcsecond;
using testsupport::ExpectNear;

namespace {

// Degree turns degrees into radians, the unit std::atan2 returns and the unit in which these tests
// hand angles to AngularSeparation.
constexpr double Degree = 3.14159265358979323846 / 180;
// Sixty of the support library's Arcsecond, so it is in Arcsecond's unit; it is the tolerance of
// both angular comparisons below.
constexpr double Arcminute = 60 * Arcsecond;

// Published lines, as the Minor Planet Center distributes them (MPCORB.DAT and CometEls.txt).
// Ceres and Pallas: MPCORB with the epoch 2024 March 31 (K243V).
const QString Ceres2024 = QStringLiteral(
    "00001    3.34  0.15 K243V 102.95074   73.36090   80.25352   10.58760  0.0790273  0.21412733   2.7670775  0 "
    "E2024-C06  7335 124 1801-2023 0.65 M-v 30k MPCLINUX   0000      (1) Ceres              20230618");
// Pallas carries the same packed epoch K243V as Ceres2024, so the minor-planet test can check one
// epoch value for both of its cases.
const QString Pallas2024 = QStringLiteral(
    "00002    4.12  0.15 K243V  83.32723  310.88725  172.91472   34.92284  0.2303399  0.21373952   2.7704235  0 "
    "E2024-DC2  8902 123 1804-2024 0.59 M-c 28k MPCLINUX   0000      (2) Pallas             20240223");
// Ceres with the epoch 2023 February 25 (K232P), for the comparison with JPL Horizons.
const QString Ceres2023 = QStringLiteral(
    "00001    3.33  0.15 K232P  17.21569   73.47045   80.26013   10.58634  0.0788175  0.21411523   2.7671817  0 "
    "MPO719049  7258 123 1801-2022 0.65 M-v 30l MPCLINUX   0000      (1) Ceres              20220916");
// Hale-Bopp, CometEls.txt with the elements of MPC 106342.
const QString HaleBopp = QStringLiteral(
    "    CJ95O010  1997 03 29.6333  0.916241  0.994928  130.6448  283.3593   88.9908  20200224  -2.0  4.0  "
    "C/1995 O1 (Hale-Bopp)                                    MPC106342");
// Elenin, CometEls.txt (MPC 75713): a near-parabolic orbit, e just above 1.
const QString Elenin = QStringLiteral(
    "    CK10X010  2011 09 10.7226  0.482465  1.000028  343.8056  323.2267    1.8392  20110827  10.0  4.0  "
    "C/2010 X1 (Elenin)                                       MPC 75713");

// Each test gets its own temporary folder holding a FORMATS.DAT that MakeFormats writes from the
// source formats.txt. The formats are therefore read back through the same file the build ships,
// not built by hand in the test.
class ShippedFormats : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString source = QDir(QStringLiteral(NOCTIGRAM_SOURCE_FOLDER)).filePath(QStringLiteral("formats.txt"));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to read a
        // missing or broken FORMATS.DAT.
        ASSERT_EQ(MakeFormats(source, folder.file(data::FormatsFileName)), 0);
    }

    data::ImportFormat Format(const QString& name) const
    {
        // A number of 0 or less means the name was not found. The check is not fatal: the test
        // carries on with a default-constructed ImportFormat from value_or, and its later
        // assertions report what went wrong.
        const int number = data::FindImportFormat(folder.path(), name);
        EXPECT_GT(number, 0) << name.toStdString();
        return data::LoadImportFormat(folder.path(), number).value_or(data::ImportFormat{});
    }

    data::ImportFields Fields(const data::ImportFormat& format, const QString& line) const
    {
        // The same three steps are applied to every test line. The line is cut into as many pieces
        // as the format has fields, the format's column map is built, and the two are joined into
        // the ImportFields that the record parsers take.
        return data::MakeImportFields(data::CutLine(format, line, data::CountFields(format)), data::MapColumns(format));
    }

    testsupport::TempFolder folder;
};

// Every element is compared with EXPECT_EQ, not within a tolerance. So the parser must turn each
// decimal column into the same double as the literal with the same digits.
TEST_F(ShippedFormats, MinorPlanetLinesGiveTheirElements)
{
    const data::ImportFormat format = Format(QStringLiteral("MPCORB one-line"));
    struct Case {
        const QString* line;
        const char* name;
        double meanAnomaly, peri, node, inclination, eccentricity, a;
        float h, g;
    };
    const Case cases[] = {
        {&Ceres2024, "(1) Ceres", 102.95074, 73.36090, 80.25352, 10.58760, 0.0790273, 2.7670775, 3.34f, 0.15f},
        {&Pallas2024, "(2) Pallas", 83.32723, 310.88725, 172.91472, 34.92284, 0.2303399, 2.7704235, 4.12f, 0.15f},
    };
    for (const Case& c : cases) {
        // MinorPlanetStyle chooses the minor-planet element set: epoch, mean anomaly and
        // semi-major axis.
        const auto parsed = data::ParseElementsRecord(Fields(format, *c.line), format, astro::MinorPlanetStyle);
        // A refusal stops this case and prints the parser's reason together with the object's
        // name.
        ASSERT_TRUE(parsed.record) << c.name << ": " << parsed.refusal.toStdString();
        const astro::OrbitalElements& e = *parsed.record;
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.style, astro::MinorPlanetStyle);
        // Both lines carry K243V, so one Julian date serves both cases.
        EXPECT_EQ(e.epoch, 2460400.5) << "K243V is 2024 March 31, 0h";
        EXPECT_EQ(e.meanAnomaly, c.meanAnomaly);
        EXPECT_EQ(e.argumentOfPerihelion, c.peri);
        EXPECT_EQ(e.ascendingNode, c.node);
        EXPECT_EQ(e.inclination, c.inclination);
        EXPECT_EQ(e.eccentricity, c.eccentricity);
        EXPECT_EQ(e.semiMajorAxis, c.a);
        EXPECT_EQ(e.absoluteMagnitude, c.h);
        EXPECT_EQ(e.magnitudeConstant, c.g);
        // Perihelion distance and date belong to comet-style records, so a minor-planet record
        // leaves both at zero.
        EXPECT_EQ(e.perihelionDistance, 0);
        EXPECT_EQ(e.perihelionDate, 0);
    }
}

TEST_F(ShippedFormats, CometLinesGiveTheirElements)
{
    const data::ImportFormat format = Format(QStringLiteral("CometEls"));
    // CometStyle fills the perihelion date and distance in place of an epoch, mean anomaly and
    // semi-major axis.
    const auto haleBopp = data::ParseElementsRecord(Fields(format, HaleBopp), format, astro::CometStyle);
    ASSERT_TRUE(haleBopp.record) << haleBopp.refusal.toStdString();
    EXPECT_EQ(haleBopp.record->name, "C/1995 O1 (Hale-Bopp)");
    // The columns "1997 03 29.6333" give the midnight Julian date 2450536.5 plus the day fraction
    // 0.6333. The result is a sum, so it is compared within 1e-9 day rather than exactly.
    ExpectNear(haleBopp.record->perihelionDate, 2450536.5 + 0.6333, 1e-9, "Hale-Bopp T");
    EXPECT_EQ(haleBopp.record->perihelionDistance, 0.916241);
    EXPECT_EQ(haleBopp.record->eccentricity, 0.994928);
    EXPECT_EQ(haleBopp.record->argumentOfPerihelion, 130.6448);
    EXPECT_EQ(haleBopp.record->ascendingNode, 283.3593);
    EXPECT_EQ(haleBopp.record->inclination, 88.9908);
    EXPECT_EQ(haleBopp.record->absoluteMagnitude, -2.0f);
    EXPECT_EQ(haleBopp.record->magnitudeConstant, 4.0f);
    // A comet-style record does not fill the semi-major axis.
    EXPECT_EQ(haleBopp.record->semiMajorAxis, 0);

    const auto elenin = data::ParseElementsRecord(Fields(format, Elenin), format, astro::CometStyle);
    ASSERT_TRUE(elenin.record) << elenin.refusal.toStdString();
    EXPECT_EQ(elenin.record->name, "C/2010 X1 (Elenin)");
    // An eccentricity just above 1 is read as it stands and not refused.
    EXPECT_EQ(elenin.record->eccentricity, 1.000028);
    ExpectNear(elenin.record->perihelionDate, 2455814.5 + 0.7226, 1e-9, "Elenin T");

    // The same line with e exactly 1, as CometEls writes parabolic orbits: a comet-style record the
    // engine takes.
    QString parabolic = Elenin;
    // In the Elenin line, characters 41 to 48 are the eccentricity column "1.000028". Overwriting
    // exactly those 8 characters leaves every other column where it was.
    parabolic.replace(41, 8, QStringLiteral("1.000000"));
    const auto parabola = data::ParseElementsRecord(Fields(format, parabolic), format, astro::CometStyle);
    ASSERT_TRUE(parabola.record) << parabola.refusal.toStdString();
    EXPECT_EQ(parabola.record->eccentricity, 1.0);
    // PrepareOrbit must accept an eccentricity of exactly 1. The position thirty days after
    // perihelion then shows that the engine can evaluate such an orbit, given the Sun's position
    // at the same instant.
    const auto orbit = astro::PrepareOrbit(*parabola.record);
    ASSERT_TRUE(orbit);
    const double t = parabola.record->perihelionDate + 30;
    EXPECT_TRUE(astro::OrbitPosition(*orbit, t, astro::SunPosition(t)));
}

// MPC's Minor Planet Ephemeris Service for Hale-Bopp from the elements of MPC 106342, geocentric,
// J2000: 2020 May 31 0h UT, RA 23h 59m 16.6s, Dec -84 46' 58" (as quoted, with the request's
// output, in the Skyfield repository's file authorities/mpc-hale-bopp).
TEST_F(ShippedFormats, HaleBoppFromCometElsAgreesWithTheMpcEphemeris)
{
    const data::ImportFormat format = Format(QStringLiteral("CometEls"));
    const auto parsed = data::ParseElementsRecord(Fields(format, HaleBopp), format, astro::CometStyle);
    ASSERT_TRUE(parsed.record);
    const auto orbit = astro::PrepareOrbit(*parsed.record);
    ASSERT_TRUE(orbit);
    // The instant of the MPC ephemeris row quoted above.
    const double jd = 2459000.5; // 2020 May 31, 0h UT
    const auto position = astro::OrbitPosition(*orbit, jd, astro::SunPosition(jd));
    ASSERT_TRUE(position);
    // The RA is converted to hours and then to degrees: 23 + 59/60 + 16.6/3600 = 23.98794 h, times
    // 15 gives 359.8192°, which is then turned into radians.
    const double ra = (23 + 59 / 60.0 + 16.6 / 3600) * 15 * Degree;
    // -(84 + 46/60 + 58/3600) gives -84.7994°. At this declination one degree of RA spans only
    // about 0.09° of sky, which is why the check uses angular separation rather than an RA
    // difference.
    const double dec = -(84 + 46 / 60.0 + 58 / 3600.0) * Degree;
    ExpectNear(astro::AngularSeparation(position->j2000.rightAscension, position->j2000.declination, ra, dec), 0, Arcminute,
               "Hale-Bopp 2020-05-31 from the MPC ephemeris", Arcsecond, "\"");
    // Delta, the geocentric distance in AU, checks the distance that the direction test cannot
    // see.
    ExpectNear(position->earthDistanceAu, 43.266, 0.01, "Hale-Bopp Delta");
}

// JPL Horizons, heliocentric ICRF vector of 1 Ceres at 2022 December 15, 22:00 TT: (-2.288751686,
// 0.761362014, 0.824985862) AU (quoted in the nebulosa project's KeplerOrbitTest). The MPCORB
// line's epoch, 2023 February 25, is 72 days later, so two-body motion must hold to an arcminute.
TEST_F(ShippedFormats, CeresFromMpcorbAgreesWithHorizons)
{
    const data::ImportFormat format = Format(QStringLiteral("MPCORB one-line"));
    const auto parsed = data::ParseElementsRecord(Fields(format, Ceres2023), format, astro::MinorPlanetStyle);
    ASSERT_TRUE(parsed.record) << parsed.refusal.toStdString();
    // The epoch assertion shows the packed date K232P was decoded before any position is computed
    // from it.
    EXPECT_EQ(parsed.record->epoch, 2460000.5) << "K232P is 2023 February 25, 0h";
    const auto orbit = astro::PrepareOrbit(*parsed.record);
    ASSERT_TRUE(orbit);
    // The value 2459929.5 - 2/24 is two hours before that Julian midnight, which is the 22:00 TT
    // instant of the Horizons vector.
    const auto vector = astro::OrbitHeliocentricPosition(*orbit, 2459929.5 - 2 / 24.0);
    ASSERT_TRUE(vector);
    const double x = -2.288751686186975, y = 0.7613620144485219, z = 0.8249858620145536;
    // Direction and length are checked separately. The angles are taken from the vector's own axes
    // for both vectors, so they are only comparable if the engine's heliocentric vector uses the
    // same axes as the Horizons vector.
    const double ra = std::atan2(y, x), dec = std::atan2(z, std::hypot(x, y));
    const double gotRa = std::atan2(vector->y, vector->x);
    const double gotDec = std::atan2(vector->z, std::hypot(vector->x, vector->y));
    ExpectNear(astro::AngularSeparation(gotRa, gotDec, ra, dec), 0, Arcminute, "Ceres heliocentric direction vs Horizons",
               Arcsecond, "\"");
    // The heliocentric distance must agree to 1e-4 AU.
    ExpectNear(std::sqrt(vector->x * vector->x + vector->y * vector->y + vector->z * vector->z),
               std::sqrt(x * x + y * y + z * z), 1e-4, "Ceres r, AU");
}

// A dozen rows of OpenNGC's NGC.csv as published (the catalogue's first IC rows, with a double star,
// a duplicate entry, a galaxy with a V magnitude and a southern declination).
TEST_F(ShippedFormats, OpenNgcRowsGiveFixedObjects)
{
    const data::ImportFormat format = Format(QStringLiteral("OpenNGC CSV"));
    // The single header row of NGC.csv is skipped before any record is read.
    EXPECT_EQ(format.headerLines, 1);
    struct Case {
        const char* row;
        const char* name;
        const char* ra[3];
        const char* dec[3];
        // Rows whose V-magnitude field is empty expect -100. Only IC0010 fills the field after its
        // B magnitude 11.78, and only it expects a value, 10.35.
        float magnitude;
    };
    const Case cases[] = {
        {"IC0001;**;00:08:27.05;+27:43:03.6;Peg;;;;;;;;;;;;;;;;;;;;;;;;;;;Type:1|RA:1|Dec:1|Const:99", "IC0001",
         {"00", "08", "27"}, {"+27", "43", "03"}, -100},
        {"IC0002;G;00:11:00.88;-12:49:22.3;Cet;0.98;0.32;142;15.46;;12.26;11.48;11.17;23.45;Sb;;;;6775;0.022860;;;;;;;;"
         "2MASX J00110081-1249206,IRAS 00084-1306,MCG -02-01-031,PGC 000778;;;;Type:1",
         "IC0002", {"00", "11", "00"}, {"-12", "49", "22"}, -100},
        {"IC0003;G;00:12:06.09;-00:24:54.8;Psc;0.93;0.67;53;14.78;;11.53;10.79;10.54;23.50;E;;;;5398;0.018170;;;;;;;;"
         "2MASX J00120604-0024543,MCG +00-01-038,PGC 000836;;;;Type:1",
         "IC0003", {"00", "12", "06"}, {"-00", "24", "54"}, -100},
        {"IC0004;G;00:13:26.94;+17:29:11.2;Peg;1.17;0.84;12;14.14;;11.51;10.65;10.50;23.01;Sc;;;;4956;0.016672;;;;;;;;"
         "2MASX J00132695+1729111,IRAS 00108+1712,MCG +03-01-029,PGC 000897,UGC 00123;;;;Type:1",
         "IC0004", {"00", "13", "26"}, {"+17", "29", "11"}, -100},
        {"IC0005;G;00:17:34.93;-09:32:36.1;Cet;0.99;0.66;9;14.57;;11.50;10.85;10.50;23.40;E;;;;6617;0.022320;;;;;;;;"
         "2MASX J00173495-0932364,MCG -02-01-047,PGC 001145;;;;Type:1",
         "IC0005", {"00", "17", "34"}, {"-09", "32", "36"}, -100},
        {"IC0006;G;00:18:55.04;-03:16:33.9;Psc;1.23;1.08;146;14.57;;11.03;10.32;10.08;23.89;E;;;;6186;0.020852;;;;;;;;"
         "2MASX J00185505-0316339,MCG -01-01-075,PGC 001228;;;;Type:1",
         "IC0006", {"00", "18", "55"}, {"-03", "16", "33"}, -100},
        {"IC0007;G;00:18:53.16;+10:35:40.9;Psc;0.90;0.63;174;14.63;;11.33;10.57;10.26;23.22;S0;;;;5326;0.017926;;;;;;;;"
         "2MASX J00185316+1035410,PGC 001216;;;;Type:1",
         "IC0007", {"00", "18", "53"}, {"+10", "35", "40"}, -100},
        {"IC0008;G;00:19:02.72;-03:13:19.5;Psc;0.82;0.34;129;15.16;;12.70;12.08;12.08;23.40;E?;;;;6090;0.020525;;;;;;;;"
         "2MASX J00190272-0313196,MCG -01-01-076,PGC 001234;;;;Type:1",
         "IC0008", {"00", "19", "02"}, {"-03", "13", "19"}, -100},
        {"IC0009;G;00:19:43.98;-14:07:18.8;Cet;0.59;0.46;122;15.41;;12.38;11.71;11.28;22.88;Sa;;;;12622;0.043027;;;;;;;;"
         "2MASX J00194400-1407184,MCG -02-02-001,PGC 001271;;;;Type:1",
         "IC0009", {"00", "19", "43"}, {"-14", "07", "18"}, -100},
        {"IC0010;G;00:20:17.34;+59:18:13.6;Cas;6.76;6.03;129;11.78;10.35;7.23;6.34;6.01;24.53;IB;;;;-348;-0.001160;;;;;;;;"
         "2MASX J00201733+5918136,IRAS 00175+5902,IRAS 00177+5900,MCG +10-01-001,PGC 001305,UGC 00192;;"
         "The 2MASX position refers to the center of the IR isophotes.;;Type:1",
         "IC0010", {"00", "20", "17"}, {"+59", "18", "13"}, 10.35f},
        {"IC0011;Dup;00:52:59.35;+56:37:18.8;Cas;;;;;;;;;;;;;;;;;;;;0281;;;;;;;Type:1|RA:1|Dec:1|Const:99", "IC0011",
         {"00", "52", "59"}, {"+56", "37", "18"}, -100},
        {"IC0012;G;00:20:15.05;-02:39:11.2;Psc;0.96;0.32;20;15.08;;12.02;11.30;10.92;22.93;Sbc;;;;6006;0.020237;;;;;;;;"
         "2MASX J00201505-0239112,IRAS 00177-0255,MCG -01-02-003,PGC 001299;;;;Type:1",
         "IC0012", {"00", "20", "15"}, {"-02", "39", "11"}, -100},
    };
    for (const Case& c : cases) {
        // Each row is read as Latin-1 into the same cut, map and parse path as the orbital lines,
        // but through ParseFixedRecord.
        const auto parsed = data::ParseFixedRecord(Fields(format, QString::fromLatin1(c.row)), format);
        ASSERT_TRUE(parsed.record) << c.name << ": " << parsed.refusal.toStdString();
        const data::FixedObject& o = *parsed.record;
        EXPECT_EQ(o.name.toStdString(), c.name);
        EXPECT_EQ(o.raHours.toStdString(), c.ra[0]) << c.name;
        EXPECT_EQ(o.raMinutes.toStdString(), c.ra[1]) << c.name;
        // Seconds keep only their whole part: "27.05" becomes "27", and the declination's "03.6"
        // becomes "03".
        EXPECT_EQ(o.raSeconds.toStdString(), c.ra[2]) << c.name;
        // Degrees keep the row's sign and leading zero, such as "+27" or "-00".
        EXPECT_EQ(o.decDegrees.toStdString(), c.dec[0]) << c.name;
        EXPECT_EQ(o.decMinutes.toStdString(), c.dec[1]) << c.name;
        EXPECT_EQ(o.decSeconds.toStdString(), c.dec[2]) << c.name;
        EXPECT_EQ(o.magnitude, c.magnitude) << c.name;
        // Every row is taken at equinox 2000, though the row itself carries no equinox.
        EXPECT_EQ(o.equinox, 2000) << c.name;
        EXPECT_TRUE(data::FixedObjectUsable(o)) << c.name;
    }
    // "-00" degrees keeps its sign: IC0003 lies south of the equator.
    const auto ic3 = data::ParseFixedRecord(Fields(format, QString::fromLatin1(cases[2].row)), format);
    const auto position = data::FixedObjectPosition(*ic3.record);
    ASSERT_TRUE(position);
    // The sign is carried only by the text "-00", because the numeric value of the degrees is
    // zero.
    EXPECT_LT(position->declination, 0);
}

TEST_F(ShippedFormats, SitesCsvGivesSites)
{
    const data::ImportFormat format = Format(QStringLiteral("Sites CSV"));
    // The fields carry blanks after the commas. The test shows they are still read as numbers,
    // 28.76 and 17.89.
    const auto parsed = data::ParseSiteRecord(Fields(format, QStringLiteral("Roque de los Muchachos, 28.76, 17.89, 0")));
    ASSERT_TRUE(parsed.record) << parsed.refusal.toStdString();
    // The name is cut to 18 characters: "Roque de los Muchachos" keeps "Roque de los Mucha".
    EXPECT_EQ(parsed.record->name, QStringLiteral("Roque de los Mucha"));
    EXPECT_EQ(parsed.record->latitude, 28.76f);
    // The longitude is stored unchanged as a west longitude.
    EXPECT_EQ(parsed.record->westLongitude, 17.89f);
    EXPECT_EQ(parsed.record->hoursFromUt, 0);
}

} // namespace
