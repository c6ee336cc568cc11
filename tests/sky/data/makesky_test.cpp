// The SKY.DAT converter: colour classes, names, contours, and sections that the reader reads back.
#include <gtest/gtest.h>

#include <cmath>

#include "makesky/catalogue.h"
#include "makesky/contours.h"
#include "makesky/isophote_sets.h"
#include "makesky/sky_sections.h"
#include "sky/data/sky_data_reader.h"
#include "support/expect_near.h"

namespace {

constexpr double Deg = 3.14159265358979323846 / 180;

TEST(MakeSky, SpectralClassOfColourIndex)
{
    const struct {
        double bv;
        char letter;
    } rows[] = {{-0.35, 'O'}, {-0.30, 'B'}, {-0.03, 'B'}, {-0.02, 'A'}, {0.00, 'A'}, {0.29, 'A'}, {0.42, 'F'},
                {0.65, 'G'},  {0.81, 'K'},  {1.23, 'K'},  {1.40, 'M'},  {1.85, 'M'}};
    for (const auto& row : rows)
        EXPECT_EQ(makesky::SpectralClassOfColour(row.bv), row.letter) << row.bv;
}

TEST(MakeSky, NamesBecomeShortAscii)
{
    EXPECT_EQ(makesky::ShortAsciiName(QString::fromUtf8("Citalá")), "Citala");
    EXPECT_EQ(makesky::ShortAsciiName(QStringLiteral("Polaris Australis")), "Polaris Aust.");
    EXPECT_EQ(makesky::ShortAsciiName(QStringLiteral("A Name Far Too Long For The File")), "A Name Far Too");
    EXPECT_EQ(makesky::ShortAsciiName(QStringLiteral("Abcdefghijklmnopqrst")), "Abcdefghijklmnop");
}

// A 9 x 9 grid, bright (10) in a ring around a dark centre (0), dark outside.
makesky::Grid Ring()
{
    makesky::Grid grid;
    grid.width = grid.height = 9;
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 9; ++i) {
            const int d = std::max(std::abs(i - 4), std::abs(j - 4));
            grid.values.push_back(d == 2 || d == 3 ? 10 : 0);
        }
    return grid;
}

TEST(MakeSky, ContoursOfARingAreAnOutlineAndAHole)
{
    std::vector<makesky::ContourLoop> loops = makesky::TraceContours(Ring(), 5);
    ASSERT_EQ(loops.size(), 2u);
    std::ranges::sort(loops, {}, &makesky::ContourLoop::area);
    EXPECT_EQ(loops[1].depth, 0);
    EXPECT_EQ(loops[0].depth, 1) << "the hole lies in the outline";
    // Edges half way between samples, each corner cut by a triangle of an eighth of a square step.
    testsupport::ExpectNear(loops[1].area, 7 * 7 - 0.5, 1e-9, "outline area");
    testsupport::ExpectNear(loops[0].area, 3 * 3 - 0.5, 1e-9, "hole area");
    for (const makesky::ContourLoop& loop : loops) {
        EXPECT_EQ(loop.points.front().lon, loop.points.back().lon);
        EXPECT_EQ(loop.points.front().lat, loop.points.back().lat);
    }

    // Filled: the outline at B, then the hole at A; lines: both at B.
    const makesky::IsophoteSets sets = makesky::BuildIsophoteSets(Ring(), {1, 5}, 0);
    std::string filledLevels;
    for (const makesky::Isophote& isophote : sets.filled)
        filledLevels += isophote.level;
    EXPECT_EQ(filledLevels, "ABA") << "outline A, outline B, then the hole as A";
}

TEST(MakeSky, FilledRegionsAreCutIntoTilesThatCannotReachRoundTheSky)
{
    // A bright band round the whole circle of longitude, 10 degrees wide, on a 2-degree grid: one region
    // round the sky would be laid round the whole chart by the part of it below the horizon.
    makesky::Grid grid;
    grid.step = 2;
    grid.width = 180;
    grid.height = 91;
    grid.x0 = -180;
    grid.y0 = -90;
    grid.wrapsInX = true;
    for (int j = 0; j < grid.height; ++j)
        for (int i = 0; i < grid.width; ++i)
            grid.values.push_back(std::abs(grid.y0 + j * grid.step) <= 5 ? 10 : 0);
    const makesky::IsophoteSets sets = makesky::BuildIsophoteSets(grid, {5}, 1);
    ASSERT_FALSE(sets.filled.empty());
    double covered = 0;
    for (const makesky::Isophote& isophote : sets.filled) {
        double west = 1e9, east = -1e9;
        for (const makeworld::LonLat& p : isophote.points) {
            west = std::min(west, p.lon);
            east = std::max(east, p.lon);
        }
        EXPECT_LE(east - west, makesky::TileDegrees + 1e-9);
        covered += east - west;
    }
    // The band straddles the tiles' edge at latitude 0: each longitude lies in two pieces, the seam
    // where the grid wraps round included.
    EXPECT_NEAR(covered, 2 * 360, 1e-9) << "the tiles together go round the whole sky";
}

TEST(MakeSky, LineSetsLeaveOutTheGridEdge)
{
    // Bright along the bottom row and the left column: the loop runs along two grid edges, which are
    // no isophote.
    makesky::Grid grid;
    grid.width = grid.height = 5;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            grid.values.push_back(i + j < 3 ? 10 : 0);
    const std::vector<makesky::ContourLoop> loops = makesky::TraceContours(grid, 5);
    ASSERT_EQ(loops.size(), 1u);
    const std::vector<std::vector<makeworld::LonLat>> runs = makesky::OpenAtGridEdge(loops[0]);
    ASSERT_EQ(runs.size(), 1u);
    for (const makeworld::LonLat& p : runs[0])
        EXPECT_DOUBLE_EQ(p.lon + p.lat, 2.5) << "only the diagonal isophote remains";
}

TEST(MakeSky, SectionsReadBack)
{
    const std::vector<makesky::Star> stars = {{279.2347, 38.7837, 0.03, 'A'}, {101.2872, -16.7161, -1.46, 'A'}};
    const QByteArray starSection = makesky::StarSection(stars);
    const std::optional<std::vector<sky::CatalogueStar>> read =
        sky::ReadStarSection(std::string_view(starSection.constData(), std::size_t(starSection.size() - 2)));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    testsupport::ExpectNear((*read)[1].RA, 101.3 * Deg, 1e-6, "Sirius RA");
    testsupport::ExpectNear((*read)[1].Dec, -16.7 * Deg, 1e-6, "Sirius Dec");
    testsupport::ExpectNear((*read)[1].Magnitude, -1.5, 1e-6, "Sirius magnitude");

    const std::vector<makesky::Isophote> quadrant = {{'C', {{0, 0}, {30, 0}, {0, 20}, {0, 0}}}};
    const QByteArray zodiac = makesky::IsophoteSection("ZZ", "ZZ", quadrant, true);
    const std::optional<sky::IsophoteSet> set =
        sky::ReadZodiacSection(std::string_view(zodiac.constData(), std::size_t(zodiac.size() - 2)), false);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Lines.size(), 4u);
    ASSERT_EQ(set->Points.size(), 16u);
    testsupport::ExpectNear(set->Points[1].X, 30 * Deg, 1e-6, "elongation");
    testsupport::ExpectNear(set->Points[2].Y, 20 * Deg, 1e-6, "latitude");

    const std::vector<makesky::Isophote> band = {{'A', {{-170, 5}, {-10, 5}, {170, 5}}}};
    const QByteArray milky = makesky::IsophoteSection("LZ", "ZL", band, false);
    const std::optional<sky::IsophoteSet> lines =
        sky::ReadMilkySection(std::string_view(milky.constData(), std::size_t(milky.size() - 2)), true);
    ASSERT_TRUE(lines);
    testsupport::ExpectNear(lines->Points[0].X, 190 * Deg, 1e-6, "negative longitude stored modulo 360");
}

} // namespace
