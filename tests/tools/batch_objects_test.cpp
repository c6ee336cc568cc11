// noctigram-batch with planets, fixed objects, orbits from element files and meteor streams.
#include "batch_test_support.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

using namespace batchtest;

namespace {



// Splits at every comma and keeps empty cells, a trailing one included, so "a,,b," gives four
// cells: "a", "", "b" and "". A getline split would lose that last empty cell, and the checks
// below count cells and test for empty ones.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        cells.push_back(line.substr(start, comma - start));
    cells.push_back(line.substr(start));
    return cells;
}

// The arguments of a command over three days from 2025-01-01; events also need a site.
std::vector<std::string> ThreeDays(const std::string& command, const std::string& object, const std::string& from = "2025-01-01")
{
    // All three commands cover three days from `from`. Only events needs a site, which is latitude
    // 50 on the Greenwich meridian.
    std::vector<std::string> args = {command, "--object", object, "--from", from, "--days", "3"};
    if (command == "events")
        args.insert(args.end(), {"--lat", "50", "--west-longitude", "0"});
    return args;
}

// Minutes of the day of an instant cell "YYYY-MM-DDTHH:MM:SSZ", counted from 0h of `date`.
double MinutesFrom(const std::string& date, const std::string& instant)
{
    // Any date other than `date` counts as the next day. Example: date 2025-03-02 and instant
    // 2025-03-03T00:10:30Z give 1440 + 0 + 10 + 30/60 = 1450.5 minutes.
    const double dayOffset = instant.substr(0, 10) == date ? 0 : 1440;
    return dayOffset + std::stoi(instant.substr(11, 2)) * 60 + std::stoi(instant.substr(14, 2)) +
           std::stoi(instant.substr(17, 2)) / 60.0;
}

// Each test gets its own folder. File writes one CRLF-ended line as a file there and returns its
// full path for an elements: or meteor: argument.
class BatchObjects : public ::testing::Test {
protected:
    std::string File(const char* name, const std::string& line) const
    {
        return folder.write(name, QByteArray::fromStdString(line + "\r\n")).toStdString();
    }
    testsupport::TempFolder folder;
};

// Comet Encke with the elements of Meeus example 33.b, in both styles: the J2000.0 place of
// 1990 October 6.0 is 10h34m14.2s, +19d09'31" (with light time, about 20", not modelled).
TEST_F(BatchObjects, PositionsOfAnOrbitAgreeWithMeeusExample33b)
{
    // The comet line leaves its last two cells empty. The minor-planet line fills them, and the
    // final check expects a magnitude only for that style.
    const std::string comet = File("encke-c.csv", "C,Encke,2448193.04502,186.23352,334.75006,11.94524,0.330885775,0.8502196,,");
    const std::string minorPlanet =
        File("encke-m.csv", "M,Encke,2448170.5,186.23352,334.75006,11.94524,,0.8502196,353.234765,2.2091404,15.5,0.15");
    for (const std::string& path : {comet, minorPlanet}) {
        const BatchOutput result = RunBatchCommand({"positions", "--object", "elements:" + path, "--from", "1990-10-06", "--days", "1"});
        ASSERT_EQ(result.status, 0) << result.err;
        const auto lines = Lines(result.out);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "jd,ra_j2000_deg,dec_j2000_deg,distance,sun_distance_au,earth_distance_au,magnitude");
        const auto cells = Cells(lines[1]);
        ASSERT_EQ(cells.size(), 7u) << lines[1];
        // The row is dated 1990-10-06 at 0h, JD 2448170.5, whatever epoch or perihelion date the
        // file carries.
        EXPECT_EQ(cells[0], "2448170.50000");
        // 10h34m14.2s at 15 degrees per hour is about 158.559 degrees. A tolerance of one
        // arcminute in each coordinate leaves room for the unmodelled light time of about 20".
        EXPECT_NEAR(std::stod(cells[1]), (10 + 34 / 60.0 + 14.2 / 3600) * 15, 60 / 3600.0) << path;
        EXPECT_NEAR(std::stod(cells[2]), 19 + 9 / 60.0 + 31 / 3600.0, 60 / 3600.0) << path;
        // For an orbit, the distance column repeats earth_distance_au exactly as printed.
        EXPECT_EQ(cells[3], cells[5]);
        EXPECT_EQ(cells[6].empty(), path == comet) << "a magnitude only where H and G are given";
    }
}

TEST_F(BatchObjects, PositionsOfAPlanetCarryDistancesAndMagnitude)
{
    const BatchOutput result = RunBatchCommand({"positions", "--object", "Venus", "--from", "1992-12-20", "--days", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto cells = Cells(Lines(result.out).at(1));
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_NEAR(std::stod(cells[4]), 0.72460, 0.0005) << "r, Meeus example 33.a";
    EXPECT_NEAR(std::stod(cells[5]), 0.91095, 0.0005) << "Delta, Meeus example 33.a";
    EXPECT_NEAR(std::stod(cells[6]), -4.2, 0.05) << "magnitude, Meeus example 41.a";
}

TEST_F(BatchObjects, PositionsOfAFixedObjectAreJ2000)
{
    // Without an epoch, fixed:RA,Dec is taken as J2000 and printed unchanged. The distance cell
    // stays empty, which leaves the trailing comma.
    const auto j2000 = Lines(RunBatchCommand({"positions", "--object", "fixed:83.8,-5.4", "--from", "2025-01-01", "--days", "1"}).out);
    ASSERT_EQ(j2000.size(), 2u);
    EXPECT_EQ(j2000[0], "jd,ra_j2000_deg,dec_j2000_deg,distance");
    EXPECT_EQ(j2000[1], "2460676.50000,83.800000,-5.400000,");
    // From B1950: 50 years of precession move Orion's belt by about 0.7 degrees in right ascension.
    const auto b1950 = Cells(Lines(RunBatchCommand({"positions", "--object", "fixed:83.8,-5.4,1950", "--from", "2025-01-01",
                                         "--days", "1"}).out).at(1));
    // b1950 holds the cells of the first row, so [1] is ra_j2000_deg. Only the right ascension is
    // checked, against 0.61 ± 0.05 degrees.
    EXPECT_NEAR(std::stod(b1950[1]) - 83.8, 0.61, 0.05);
}

// A star on the celestial equator seen from the equator is above the rising altitude of stars
// (-34') for 12 hours of sidereal time plus twice 2.3 minutes: 12h02.6m of solar time.
TEST_F(BatchObjects, EventsOfAFixedObjectUseTheRisingAltitudeOfStars)
{
    const BatchOutput result = RunBatchCommand({"events", "--object", "fixed:90,0", "--from", "2025-03-01", "--days", "3", "--lat",
                                    "0", "--west-longitude", "0", "--day-mode"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "date,rise,transit,set");
    // The middle day of the three is used.
    const auto cells = Cells(lines[2]);
    const double rise = MinutesFrom(cells[0], cells[1]), transit = MinutesFrom(cells[0], cells[2]);
    const double set = MinutesFrom(cells[0], cells[3]);
    // A set earlier in the day than the rise belongs to an earlier passage. Adding 1436 minutes,
    // close to one sidereal day, pairs it with the next one. Example: rise 1080 and set 366 give
    // -714 + 1436 = 722 minutes.
    double up = set - rise;
    if (up < 0)
        up += 1436; // the set belongs to the previous passage
    EXPECT_NEAR(up, 12 * 60 + 2.6, 1.0) << lines[2];
    // The transit lies halfway between rise and set, so it comes half of 12h02.6m, or 361.3
    // minutes, after the rise. fabs allows for either order within the day.
    EXPECT_NEAR(std::fabs(transit - rise), 6 * 60 + 1.3, 1.5) << lines[2];
}

TEST_F(BatchObjects, EventsOfAPlanetComeOnePerDay)
{
    const BatchOutput result = RunBatchCommand({"events", "--object", "Jupiter", "--from", "2025-01-01", "--days", "3", "--lat",
                                    "51.5", "--west-longitude", "0"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 4u);
    double previousTransit = 0;
    for (int i = 1; i <= 3; ++i) {
        const auto cells = Cells(lines[i]);
        ASSERT_EQ(cells.size(), 4u);
        // Each instant is counted from its own row's date, so the ordering checks hold when rise
        // and transit fall on that date and the set falls on that date or the next.
        const double rise = MinutesFrom(cells[0], cells[1]), transit = MinutesFrom(cells[0], cells[2]);
        const double set = MinutesFrom(cells[0], cells[3]);
        EXPECT_LT(rise, transit);
        EXPECT_LT(transit, set);
        // Jupiter after opposition: each evening's transit about four minutes earlier.
        if (i > 1) {
            // Both transits are counted from their own dates, so the difference is the day-to-day
            // drift, about -4.4 minutes.
            EXPECT_NEAR(transit - previousTransit, -4.4, 1.0) << lines[i];
        }
        previousTransit = transit;
    }
}

// Radiant with position but stream inactive at the edges of the widened window; active for the
// eight days from five days before the maximum to three days after it.
TEST_F(BatchObjects, MeteorActivityAcrossTheSeason)
{
    const std::string stream = File("perseids.csv", "Perseids,140.0,3.2,58,1.35,0.12,100,5,3,0,20,0.05,0.1");
    const BatchOutput result = RunBatchCommand({"meteor-activity", "--object", "meteor:" + stream, "--from", "2025-08-01", "--days", "20"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "date,active,relative,zhr,radiant_ra_deg,radiant_dec_deg");
    std::string activity, radiant;
    double highest = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto cells = Cells(lines[i]);
        ASSERT_EQ(cells.size(), 6u) << lines[i];
        // One character per day: activity takes the active flag, and radiant takes R where a
        // radiant right ascension is printed. The relative cell must be empty on exactly the
        // inactive days.
        activity += cells[1];
        radiant += cells[4].empty() ? '-' : 'R';
        EXPECT_EQ(cells[2].empty(), cells[1] == "0") << lines[i];
        if (cells[1] == "1")
            highest = std::max(highest, std::stod(cells[2]));
    }
    // Indices 7 to 14 are 2025-08-08 to 08-15, the eight active days. Radiants run wider, from
    // 08-05 to 08-18.
    EXPECT_EQ(activity, "00000001111111100000");
    EXPECT_EQ(radiant, "----RRRRRRRRRRRRRR--");
    EXPECT_GT(highest, 0.9);
    EXPECT_LE(highest, 1.0);

    const BatchOutput events = RunBatchCommand({"events", "--object", "meteor:" + stream, "--from", "2025-08-01", "--days", "8",
                                    "--lat", "51.5", "--west-longitude", "0"});
    ASSERT_EQ(events.status, 0) << events.err;
    // On 2025-08-01 there is no radiant, so all three event cells are empty.
    EXPECT_EQ(Lines(events.out).at(1), "2025-08-01,,,") << "no radiant, no events";
    // lines[8] is 2025-08-08, the first active day, where the rise cell reads "up" for a radiant
    // that never sets.
    EXPECT_EQ(Cells(Lines(events.out).at(8))[1], "up") << "the radiant at +58 degrees never sets at 51.5 degrees north";
}

TEST_F(BatchObjects, AnOrbitWithoutSolutionIsReportedNotPrinted)
{
    // A comet line whose orbit cannot be solved. Both commands must exit with 2, write nothing to
    // stdout and report a convergence failure.
    const std::string hyperbola = File("hyperbola.csv", "C,Far,2460000.5,10,20,30,1,1.5,,");
    for (const char* command : {"positions", "events"}) {
        const BatchOutput result = RunBatchCommand(ThreeDays(command, "elements:" + hyperbola, "2023-09-01"));
        EXPECT_EQ(result.status, 2) << command;
        EXPECT_TRUE(result.out.empty()) << command;
        EXPECT_NE(result.err.find("convergence failure"), std::string::npos) << result.err;
    }
}

TEST_F(BatchObjects, BadObjectsGiveOneLineAndStatusTwo)
{
    // Each file breaks the element rules in one way, by value, style letter, cell count,
    // non-numeric text or date. Every one must be refused on its own.
    const std::vector<std::pair<std::string, std::string>> elementFiles = {
        {"q0.csv", "C,Zero,2460000.5,10,20,30,0,1,,"},
        {"qneg.csv", "C,Negative,2460000.5,10,20,30,-1,0.5,,"},
        {"a0.csv", "M,Zero,2460000.5,10,20,30,,0.1,40,0"},
        {"eneg.csv", "C,Negative e,2460000.5,10,20,30,1,-0.2,,"},
        {"nan.csv", "C,NaN,2460000.5,nan,20,30,1,0.5,,"},
        {"inf.csv", "M,Inf,2460000.5,10,20,30,,0.1,inf,2.5"},
        {"style.csv", "X,Style,2460000.5,10,20,30,1,0.5,,"},
        {"short.csv", "C,Short,2460000.5,10,20,30,1"},
        {"missing.csv", "M,No a,2460000.5,10,20,30,,0.1,40,"},
        {"text.csv", "C,Text,2460000.5,ten,20,30,1,0.5,,"},
        {"hyperbolic-mp.csv", "M,Hyperbolic,2460000.5,10,20,30,,1.2,40,2.5"},
        {"slope.csv", "M,Slope,2460000.5,10,20,30,,0.1,40,2.5,7,1.5"},
        {"h-huge.csv", "C,Huge H,2460000.5,10,20,30,1,0.5,,,1e300,4"},
        {"date-early.csv", "M,Early,2199999,10,20,30,,0.1,40,2.5"},
        // Found by the fuzz target: the run of a perihelion date of 5.5e81 never left its first day.
        {"date-far.csv", "C,Far,5.5e81,10,20,30,1,0.5,,"},
    };
    // Refused planet names (including "mars" in lower case, while "Mars" passes below), fixed
    // coordinates out of range, missing or not numbers, an element file that does not exist, and
    // meteor lines each faulty in one cell or too short.
    std::vector<std::string> objects = {"Pluto", "mars", "fixed:400,0", "fixed:10,95", "fixed:10", "fixed:a,b",
                                        "fixed:10,10,500", "elements:" + folder.file("absent.csv").toStdString(),
                                        "meteor:" + File("meteor-zhr.csv", "S,140,3.2,58,1.35,0.12,100.5,5,3,0,20,0.05,0.1"),
                                        "meteor:" + File("meteor-inf.csv", "S,140,3.2,58,1.35,0.12,100,5,3,inf,20,0.05,0.1"),
                                        "meteor:" + File("meteor-big.csv", "S,140,3.2,58,1.35,0.12,100,5,3,1e300,20,0.05,0.1"),
                                        "meteor:" + File("meteor-slope.csv", "S,140,3.2,58,1.35,0.12,100,5,3,-2,20,0.05,0.1"),
                                        "meteor:" + File("meteor-days.csv", "S,140,3.2,58,1.35,0.12,100,-5,3,0,20,0.05,0.1"),
                                        "meteor:" + File("meteor-short.csv", "S,140,3.2,58")};
    for (const auto& [name, line] : elementFiles)
        objects.push_back("elements:" + File(name.c_str(), line));
    for (const std::string& object : objects) {
        for (const char* command : {"positions", "events"}) {
            const BatchOutput result = RunBatchCommand(ThreeDays(command, object));
            EXPECT_EQ(result.status, 2) << command << ' ' << object;
            // The refusal must be one line of stderr, with no partial output on stdout.
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
            EXPECT_TRUE(result.out.empty()) << command << ' ' << object;
            // The refusal must come from the object, not from the arguments ThreeDays builds.
            EXPECT_EQ(result.err.find("unknown option"), std::string::npos) << result.err;
        }
    }
    // The same argument lists succeed with a valid object, which ties each failure above to its
    // object.
    for (const char* command : {"positions", "events"})
        EXPECT_EQ(RunBatchCommand(ThreeDays(command, "Mars")).status, 0) << "the same arguments with a good object";
    // meteor-activity takes only a meteor stream, so a planet is refused.
    const BatchOutput notAStream = RunBatchCommand({"meteor-activity", "--object", "Mars", "--from", "2025-01-01", "--days", "3"});
    EXPECT_EQ(notAStream.status, 2);
}

} // namespace
