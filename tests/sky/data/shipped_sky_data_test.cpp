// The shipped SKY.DAT: bright stars where the catalogues put them, sensible counts per section, and
// the Milky Way's landmarks inside its isophotes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "sky/data/constellation_names.h"
#include "sky/data/sky_data_file.h"
#include "support/expect_near.h"

namespace {

constexpr double Deg = 3.14159265358979323846 / 180;

// Loads the data folder of the source tree into fresh tables; a failed load is only recorded as a
// test failure and the tables are returned anyway, so each caller goes on to fail on its own
// checks.
sky::SkyTables Shipped()
{
    sky::SkyTables tables;
    EXPECT_TRUE(sky::LoadSkyData(tables, QStringLiteral(NOCTIGRAM_SOURCE_DIR "/programfolder")));
    return tables;
}

// Great-circle angle by the spherical law of cosines; rounding can push the cosine just past 1 for
// two equal directions, where acos would give NaN, so it is clamped first.
double Separation(double ra1, double dec1, double ra2, double dec2)
{
    const double c = std::sin(dec1) * std::sin(dec2) + std::cos(dec1) * std::cos(dec2) * std::cos(ra1 - ra2);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

// Inside a polygon whose longitudes may jump by 360 where it crosses l = 0.
bool Inside(const sky::IsophoteSet& set, const sky::IsophoteLine& line, double x, double y)
{
    // The polygon's longitudes are unwrapped: each point is moved by whole turns until it lies
    // within 3.2 radians (just over pi) of the one before. For example, a step from 6.2 to 0.1
    // gives -6.1, so a turn is added and the point becomes about 6.38, and the edge stays short
    // across l = 0.
    std::vector<double> xs;
    for (int i = line.FirstPoint; i <= line.LastPoint; ++i) {
        // FirstPoint and LastPoint count from 1, hence the minus one.
        double px = set.Points[std::size_t(i - 1)].X;
        if (!xs.empty()) {
            while (px - xs.back() > 3.2)
                px -= 2 * 3.14159265358979323846;
            while (px - xs.back() < -3.2)
                px += 2 * 3.14159265358979323846;
        }
        xs.push_back(px);
    }
    // After unwrapping, the polygon may lie partly outside 0 to 2 pi, so the query point is tried
    // at a turn below, as given, and a turn above; one hit is enough.
    for (double shift : {-2 * 3.14159265358979323846, 0.0, 2 * 3.14159265358979323846}) {
        bool inside = false;
        // Even-odd ray test: each edge from point l to point k that straddles y and crosses the
        // horizontal ray to the right of the shifted x toggles the result. The strict comparison
        // with y makes a vertex shared by two edges count once. X comes from the unwrapped list, Y
        // straight from the set.
        for (std::size_t k = 0, l = xs.size() - 1; k < xs.size(); l = k++) {
            const double ya = set.Points[std::size_t(line.FirstPoint - 1) + k].Y;
            const double yb = set.Points[std::size_t(line.FirstPoint - 1) + l].Y;
            if ((ya > y) != (yb > y) && x + shift < (xs[l] - xs[k]) * (y - ya) / (yb - ya) + xs[k])
                inside = !inside;
        }
        if (inside)
            return true;
    }
    return false;
}

// The brightest level whose polygon holds (l, b), painted in file order as the chart paints them;
// 0 outside every polygon.
char FilledLevelAt(const sky::IsophoteSet& set, double l, double b)
{
    // Each enclosing line overwrites the one before, so the result is the level of the last
    // enclosing line in file order.
    char level = 0;
    for (const sky::IsophoteLine& line : set.Lines)
        if (Inside(set, line, l, b))
            level = line.Level;
    return level;
}

TEST(ShippedSkyData, BrightStarsAtTheirJ2000PlacesWithNamesAndClasses)
{
    const sky::SkyTables tables = Shipped();
    // Hipparcos (ESA 1997) positions and V magnitudes.
    const struct {
        const char* name;
        double ra, dec, magnitude;
        char spectralClass;
    } stars[] = {{"Vega", 279.2347, 38.7837, 0.03, 'A'},
                 {"Betelgeuse", 88.7929, 7.4071, 0.45, 'M'},
                 {"Sirius", 101.2872, -16.7161, -1.44, 'A'},
                 {"Rigel", 78.6345, -8.2016, 0.18, 'B'},
                 {"Arcturus", 213.9153, 19.1824, -0.05, 'K'},
                 {"Procyon", 114.8255, 5.2250, 0.40, 'F'}};
    for (const auto& s : stars) {
        // Takes the catalogue star nearest the expected place, whatever its brightness; an empty
        // catalogue gives end, which the next assertion catches.
        const auto star = std::ranges::min_element(tables.Stars.Catalogue, {}, [&](const sky::CatalogueStar& c) {
            return Separation(c.RA, c.Dec, s.ra * Deg, s.dec * Deg);
        });
        ASSERT_NE(star, tables.Stars.Catalogue.end());
        testsupport::ExpectNear(Separation(star->RA, star->Dec, s.ra * Deg, s.dec * Deg), 0, 0.08 * Deg, s.name, Deg, " deg");
        testsupport::ExpectNear(star->Magnitude, s.magnitude, 0.11, std::string(s.name) + " magnitude");
        EXPECT_EQ(star->SpectralClass, s.spectralClass) << s.name;

        const auto named = std::ranges::find_if(tables.StarNames.Catalogue, [&](const sky::NamedSkyObject& n) {
            // Names are padded with spaces, so trailing blanks are cut before comparing. For an
            // all-blank name, find_last_not_of gives npos, npos + 1 wraps to 0, and the name
            // compares as empty.
            return n.Name.substr(0, n.Name.find_last_not_of(' ') + 1) == s.name;
        });
        ASSERT_NE(named, tables.StarNames.Catalogue.end()) << s.name;
        testsupport::ExpectNear(Separation(named->RA, named->Dec, s.ra * Deg, s.dec * Deg), 0, 0.08 * Deg,
                                std::string(s.name) + " label", Deg, " deg");
    }
}

TEST(ShippedSkyData, SectionsHoldWhatTheChartNeeds)
{
    const sky::SkyTables tables = Shipped();
    EXPECT_GT(tables.Stars.Catalogue.size(), 8000u);
    EXPECT_LT(tables.Stars.Catalogue.size(), 10000u);
    // 6.55 is the faintest magnitude allowed; ASSERT stops at the first star past it instead of
    // reporting thousands.
    for (const sky::CatalogueStar& star : tables.Stars.Catalogue)
        ASSERT_LE(star.Magnitude, 6.55f);
    EXPECT_GT(tables.StarNames.Catalogue.size(), 300u);
    // Only printable ASCII, codes 32 to 126, may appear in a name.
    for (const sky::NamedSkyObject& name : tables.StarNames.Catalogue)
        ASSERT_TRUE(std::ranges::all_of(name.Name, [](char c) { return c >= 32 && c < 127; })) << name.Name;

    std::set<std::string> keys;
    for (const sky::ConstellationLabel& label : tables.ConstellationLabels.Catalogue) {
        // Every label's abbreviation must be a key that the constellation name table knows.
        EXPECT_FALSE(sky::ConstellationName(label.Abbreviation).name.empty()) << label.Abbreviation;
        EXPECT_TRUE(label.LabelStyle == 'M' || label.LabelStyle == 'N' || label.LabelStyle == 'T');
        keys.insert(label.Abbreviation);
    }
    // Repeated abbreviations collapse in the set, so this counts distinct constellations.
    EXPECT_EQ(keys.size(), 88u);

    for (const sky::StagedIsophotes* set : {&tables.MilkyFilled, &tables.MilkyLines}) {
        std::set<char> levels;
        for (const sky::IsophoteLine& line : set->Catalogue.Lines)
            levels.insert(line.Level);
        EXPECT_GE(levels.size(), 5u);
        EXPECT_EQ(*levels.begin(), 'A');
        // 32767 is 7FFF, the largest four-hex-digit count that the reader does not take as
        // negative.
        EXPECT_LE(set->Catalogue.Points.size(), 32767u);
    }
    std::set<char> zodiacLevels;
    for (const sky::IsophoteLine& line : tables.ZodiacFilled.Catalogue.Lines)
        zodiacLevels.insert(line.Level);
    EXPECT_GE(zodiacLevels.size(), 10u);
    EXPECT_TRUE(zodiacLevels.count('J'));
    EXPECT_FALSE(tables.ZodiacLines.Catalogue.Lines.empty());
}

TEST(ShippedSkyData, MilkyWayLandmarks)
{
    // A reference bound to a member of the returned temporary keeps the whole tables alive until
    // the end of the test.
    const sky::IsophoteSet& milky = Shipped().MilkyFilled.Catalogue;
    const struct {
        const char* what;
        double l, b;
        char faintest, brightest;
    } places[] = {{"Sagittarius star cloud", 2, -5, 'F', 'Z'},
                  {"Cygnus star cloud", 76, 1, 'D', 'Z'},
                  {"Large Magellanic Cloud", 280.5, -32.9, 'A', 'Z'},
                  {"Small Magellanic Cloud", 302.8, -44.3, 'A', 'Z'},
                  {"north galactic pole", 0, 89, 0, 0},
                  {"Pisces, 50 degrees below the plane", 150, -50, 0, 0}};
    for (const auto& place : places) {
        // Levels compare as characters; faintest and brightest both 0 demand a place outside every
        // polygon.
        const char level = FilledLevelAt(milky, place.l * Deg, place.b * Deg);
        EXPECT_GE(level, place.faintest) << place.what;
        EXPECT_LE(level, place.brightest) << place.what;
    }
    // The Great Rift: darker on the plane in Aquila than just north of it and than Cygnus beyond.
    EXPECT_LT(FilledLevelAt(milky, 45 * Deg, 1 * Deg), FilledLevelAt(milky, 76 * Deg, 1 * Deg)) << "Aquila rift";
}

} // namespace
