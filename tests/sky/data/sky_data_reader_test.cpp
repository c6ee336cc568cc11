// SKY.DAT sections: a small hand-made file read whole, then each way a section can be malformed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sky/data/sky_data_file.h"
#include "sky/data/sky_data_reader.h"
#include "support/expect_near.h"
#include "support/temp_folder.h"

namespace {

constexpr double Deg = 3.14159265358979323846 / 180;

// Vega (A, 0.0) and Betelgeuse (M, 0.5); Vega's name; Orion's label; two Milky Way lines over four
// points; one zodiacal light line over three points; a section of an unknown tag.
const std::string StarSection = "RZ0002AE850864413783CE694DZR";
// The hand-made sections are joined by Fixture below; what each one holds is given by the comment
// above them, and the tests check it field by field.
const std::string NameSection = "TZ0001AE85085665676100000000000000000000000064ZT";
const std::string LabelSection = "NZ00013483B64F52494DZN";
// Used twice: as the MZ section, and with its two-letter head and tail replaced by LZ and ZL, so
// both Milky Way sets read the same two lines.
const std::string MilkySection = "MZ000800020004A100010003B0000200040003840643B60C8352DAC398ZM";
const std::string ZodiacSection = "ZZ000800010003C00001000376C3B68343E8960384ZZ";

std::string Fixture()
{
    // Sections are separated by CRLF, a pair of quotes and a comma, and an unknown UZ section sits
    // among them. The test below expects every known section to be read despite these.
    return StarSection + "\r\n\"" + NameSection + "\"\r\n" + LabelSection + "," + MilkySection + "\r\nUZ0001xyz\r\n" +
           ZodiacSection + "\r\nLZ" + MilkySection.substr(2, MilkySection.size() - 4) + "ZL\r\n";
}

TEST(SkyDataReader, ReadsEverySectionOfAHandMadeFile)
{
    sky::SkyTables tables;
    // Reading text alone leaves SkyDataLoaded false; only the folder test below, through
    // LoadSkyData, sees it set.
    sky::ReadSkyDataText(tables, Fixture());

    ASSERT_EQ(tables.Stars.Catalogue.size(), 2u);
    const sky::CatalogueStar& vega = tables.Stars.Catalogue[0];
    testsupport::ExpectNear(vega.RA, 279.2 * Deg, 1e-6, "Vega RA");
    testsupport::ExpectNear(vega.Dec, 38.8 * Deg, 1e-6, "Vega Dec");
    testsupport::ExpectNear(vega.Magnitude, 0.0, 1e-6, "Vega magnitude");
    EXPECT_EQ(vega.SpectralClass, 'A');
    EXPECT_EQ(tables.Stars.Catalogue[1].SpectralClass, 'M');
    testsupport::ExpectNear(tables.Stars.Catalogue[1].Magnitude, 0.5, 1e-6, "Betelgeuse magnitude");

    ASSERT_EQ(tables.StarNames.Catalogue.size(), 1u);
    // Names keep their space padding to 16 characters.
    EXPECT_EQ(tables.StarNames.Catalogue[0].Name, "Vega            ");

    ASSERT_EQ(tables.ConstellationLabels.Catalogue.size(), 1u);
    EXPECT_EQ(tables.ConstellationLabels.Catalogue[0].Abbreviation, "ORI");
    EXPECT_EQ(tables.ConstellationLabels.Catalogue[0].LabelStyle, 'M');
    testsupport::ExpectNear(tables.ConstellationLabels.Catalogue[0].Dec, 5.0 * Deg, 1e-6, "label Dec");

    // Both sets hold the same lines because the LZ section reuses the MZ payload. The second line
    // is hidden and spans points 2 to 4, with indices counting from 1.
    for (const sky::StagedIsophotes* set : {&tables.MilkyFilled, &tables.MilkyLines}) {
        ASSERT_EQ(set->Catalogue.Lines.size(), 2u);
        ASSERT_EQ(set->Catalogue.Points.size(), 4u);
        EXPECT_EQ(set->Catalogue.Lines[0].Level, 'A');
        EXPECT_TRUE(set->Catalogue.Lines[0].Visible);
        EXPECT_FALSE(set->Catalogue.Lines[1].Visible);
        EXPECT_EQ(set->Catalogue.Lines[1].FirstPoint, 2);
        EXPECT_EQ(set->Catalogue.Lines[1].LastPoint, 4);
        testsupport::ExpectNear(set->Catalogue.Points[3].X, 350 * Deg, 1e-6, "galactic longitude");
        testsupport::ExpectNear(set->Catalogue.Points[2].Y, -5 * Deg, 1e-6, "galactic latitude");
    }
    EXPECT_TRUE(tables.ZodiacLines.Catalogue.Lines.empty()) << "no YZ section in the file";
    EXPECT_FALSE(tables.SkyDataLoaded);
}

TEST(SkyDataReader, ZodiacalLightQuadrantIsMirroredIntoFour)
{
    // With false, one quadrant of three points becomes four lines of three points: the k-th copy
    // starts at point 1 + 3k.
    const std::optional<sky::IsophoteSet> set = sky::ReadZodiacSection(ZodiacSection, false);
    ASSERT_TRUE(set);
    ASSERT_EQ(set->Points.size(), 12u);
    ASSERT_EQ(set->Lines.size(), 4u);
    const float x = set->Points[0].X;
    const float y = set->Points[0].Y;
    testsupport::ExpectNear(x, 10 * Deg, 1e-6, "elongation");
    testsupport::ExpectNear(y, 5 * Deg, 1e-6, "ecliptic latitude");
    // Copies come in the order: as read, X mirrored, both mirrored, Y mirrored.
    const float expected[4][2] = {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(set->Points[std::size_t(3 * k)].X, expected[k][0]) << "quadrant " << k;
        EXPECT_EQ(set->Points[std::size_t(3 * k)].Y, expected[k][1]) << "quadrant " << k;
        EXPECT_EQ(set->Lines[std::size_t(k)].FirstPoint, 1 + 3 * k);
        EXPECT_EQ(set->Lines[std::size_t(k)].LastPoint, 3 + 3 * k);
        EXPECT_EQ(set->Lines[std::size_t(k)].Level, 'C');
        EXPECT_EQ(set->Lines[std::size_t(k)].Visible, k > 0) << "copies are visible, the original keeps its flag";
    }
}

TEST(SkyDataReader, LaterStarSectionReplacesTheEarlier)
{
    sky::SkyTables tables;
    // An SZ section after the RZ one replaces its stars. Text after a trailer does not stop a
    // section being read, and the magnitude byte FF gives 15.5 with no spectral class.
    sky::ReadSkyDataText(tables, StarSection + "\r\nSZ0001AE8508FFZS000000\r\n");
    ASSERT_EQ(tables.Stars.Catalogue.size(), 1u);
    EXPECT_EQ(tables.Stars.Catalogue[0].SpectralClass, 0);
    // With 00 giving -10 (see FieldLimits), a magnitude byte m reads as -10 + m / 10; FF is 255,
    // which gives 15.5.
    testsupport::ExpectNear(tables.Stars.Catalogue[0].Magnitude, 15.5, 1e-6, "magnitude FF");

    // Reversed order: the RZ section comes last and its two stars win.
    sky::ReadSkyDataText(tables, "SZ0001AE8508FFZS000000\r\n" + StarSection);
    EXPECT_EQ(tables.Stars.Catalogue.size(), 2u);
}

TEST(SkyDataReader, FieldLimits)
{
    const std::optional<std::vector<sky::CatalogueStar>> stars = sky::ReadStarSection("RZ0001000000004DZR000000");
    ASSERT_TRUE(stars);
    ASSERT_EQ(stars->size(), 1u);
    testsupport::ExpectNear((*stars)[0].Magnitude, -10.0, 1e-6, "magnitude 00");
    testsupport::ExpectNear((*stars)[0].Dec, -90 * Deg, 1e-6, "declination 000");
    // Zero bytes are skipped, not kept in place, and the result is padded with spaces to one
    // character per two digits. Eight digits holding two zero bytes give two letters and two
    // spaces.
    EXPECT_EQ(sky::HexText("56656761000000000000000000000000"), std::string("Vega            "));
    EXPECT_EQ(sky::HexText("00560065"), std::string("Ve  "));
}

// Each case must leave the table of its section as the earlier good section left it.
TEST(SkyDataReader, MalformedSectionsAreIgnored)
{
    // Counts 8000 to FFFF read as negative, and 7FFF asks for more records than the text holds; a
    // trailer off by one character or a non-hex digit anywhere also rejects the whole section.
    const struct {
        const char* what;
        std::string section;
    } cases[] = {
        {"trailer one character late", "RZ0002AE850864413783CE694D0ZR"},
        {"trailer one character early", "RZ0002AE850864413783CE694ZR"},
        {"19 characters", "RZ0001AE85086441ZR0"},
        {"count FFFF", "RZFFFFAE850864413783CE694DZR"},
        {"count 8000", "RZ8000AE850864413783CE694DZR"},
        {"count past the end", "RZ7FFFAE850864413783CE694DZR"},
        {"count not hex", "RZ00G2AE850864413783CE694DZR"},
        {"record digit not hex", "RZ0002AE8508644137X3CE694DZR"},
        {"name digit not hex", "TZ0001AE850856656761Q0000000000000000000000064ZT"},
        {"isophote header length below 8", "MZ000700020004A100010003B0000200040003840643B60C8352DAC398ZM"},
        {"isophote header length negative", "MZFFF800020004A100010003B0000200040003840643B60C8352DAC398ZM"},
        {"isophote line count negative", "MZ0008FFFE0004A100010003B0000200040003840643B60C8352DAC398ZM"},
        {"isophote point not hex", "MZ000800020004A100010003B0000200040003840643B60C8352DAC39GZM"},
        {"isophote count past the end", "MZ000800027FFFA100010003B0000200040003840643B60C8352DAC398ZM"},
        {"zodiac trailer of the line set", "ZZ000800010003C00001000376C3B68343E8960384ZY"},
    };
    for (const auto& c : cases) {
        sky::SkyTables tables;
        // Each bad section comes after the good fixture, so if it replaced a table, the counts
        // below would change.
        sky::ReadSkyDataText(tables, Fixture() + "\r\n" + c.section + "\r\n");
        EXPECT_EQ(tables.Stars.Catalogue.size(), 2u) << c.what;
        EXPECT_EQ(tables.StarNames.Catalogue.size(), 1u) << c.what;
        EXPECT_EQ(tables.MilkyFilled.Catalogue.Lines.size(), 2u) << c.what;
        EXPECT_EQ(tables.MilkyFilled.Catalogue.Points.size(), 4u) << c.what;
        // Twelve points come from the fixture's zodiacal quadrant mirrored into four.
        EXPECT_EQ(tables.ZodiacFilled.Catalogue.Points.size(), 12u) << c.what;
    }
}

TEST(SkyDataReader, IsophoteLinesWithBadIndicesAreLeftOut)
{
    // Four points; lines: good 1..3, first 0, last 5 (past the points), first after last, negative
    // first, non-hex index, good 4..4.
    const std::string lines = "A100010003"
                              "A100000003"
                              "A100010005"
                              "A100030002"
                              "A1FFFF0003"
                              "A1000G0003"
                              "B000040004";
    const std::string section = "MZ000800070004" + lines + "0003840643B60C8352DAC398ZM";
    const std::optional<sky::IsophoteSet> set = sky::ReadMilkySection(section, false);
    ASSERT_TRUE(set);
    // Only the first and last of the seven lines survive; the section itself still loads, so one
    // bad line does not reject it.
    ASSERT_EQ(set->Lines.size(), 2u);
    EXPECT_EQ(set->Lines[0].FirstPoint, 1);
    EXPECT_EQ(set->Lines[1].FirstPoint, 4);
    EXPECT_EQ(set->Lines[1].Level, 'B');
}

TEST(SkyDataReader, LoadSkyDataFromAFolder)
{
    testsupport::TempFolder folder;
    sky::SkyTables tables;
    EXPECT_FALSE(sky::LoadSkyData(tables, folder.path())) << "no file";
    EXPECT_FALSE(tables.SkyDataLoaded);
    EXPECT_TRUE(tables.Stars.Catalogue.empty());

    // A file holding only malformed sections, control bytes and stray separators still counts as
    // loaded: LoadSkyData returns true whenever the file is there.
    folder.write("SKY.DAT", "RZFFFF\r\nMZ7FFF7FFF7FFFZM\r\n\x01\xff,,\"\r\n");
    EXPECT_TRUE(sky::LoadSkyData(tables, folder.path())) << "a bad file loads as empty tables";
    EXPECT_TRUE(tables.Stars.Catalogue.empty());
    EXPECT_TRUE(tables.MilkyFilled.Catalogue.Points.empty());

    // The same tables are reused; this load fills them from the fixture and sets the loaded flag.
    folder.write("SKY.DAT", QByteArray::fromStdString(Fixture()));
    EXPECT_TRUE(sky::LoadSkyData(tables, folder.path()));
    EXPECT_TRUE(tables.SkyDataLoaded);
    EXPECT_EQ(tables.Stars.Catalogue.size(), 2u);
    EXPECT_EQ(tables.ZodiacFilled.Catalogue.Lines.size(), 4u);
}

} // namespace
