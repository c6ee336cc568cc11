/*
 * Drives noctigram-batch's events, phases, positions and sites handling in-process through
 * RunBatchCommand, then checks the CSV printed on standard output, the text on standard error and
 * the exit status. Each test builds an argument vector, runs it, splits the output with Lines and
 * compares header rows, fixed-offset prefixes or substrings with known values. Status 0 marks
 * success and status 2 marks a refusal. The argument cases also require exactly one error line and
 * empty output. The sites tests read SITES.DAT either from the shipped program folder or from a
 * temporary folder prepared separately for each case.
 */
#include "batch_test_support.h"
#include "data/sites_file.h"
#include "support/site_at.h"
#include "support/temp_folder.h"

#include <QDir>

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

using namespace batchtest;

TEST(BatchEvents, LondonAroundMidsummerHasNoAstronomicalNight)
{
    // Greenwich coordinates at midsummer with no UT offset; a one-day run must give the header and
    // exactly one data row.
    const BatchOutput result = RunBatchCommand({"events", "--object", "Sun", "--from", "2025-06-21", "--days", "1", "--lat",
                                    "51.4769", "--west-longitude", "0.0005", "--hours-from-ut", "0"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "date,rise,transit,set,night_start,night_end,dusk_start,dusk_end");
    // Published: sunset 20:21 UT on the 21st, sunrise 03:43 UT on the 22nd (Greenwich); the Sun
    // stays above -18 degrees all night, and dips below -12 degrees around 1 a.m.
    EXPECT_EQ(lines[1].substr(0, 11), "2025-06-21,");
    // The sunrise instant carries the next day's date, the 22nd, although the row is labelled the
    // 21st. Matching only up to the tens digit of the minutes accepts any minute from 40 to 49.
    EXPECT_NE(lines[1].find("2025-06-22T03:4"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("2025-06-21T20:2"), std::string::npos) << lines[1];
    // Because astronomical night never begins, two adjacent cells read up instead of holding
    // instants. The substring match does not fix which pair of columns holds them.
    EXPECT_NE(lines[1].find(",up,up,"), std::string::npos) << lines[1];
}

TEST(BatchEvents, PolarDayAndNightGiveMarkers)
{
    // At latitude 70 the Sun never sets at midsummer. The date and its comma take 11 characters,
    // so offset 11 is the start of the rise cell, and here it reads up.
    const auto midsummer = RunBatchCommand({"events", "--object", "Sun", "--from", "2025-06-21", "--days", "1", "--lat", "70",
                                "--west-longitude", "-20", "--hours-from-ut", "1"});
    ASSERT_EQ(midsummer.status, 0) << midsummer.err;
    EXPECT_EQ(Lines(midsummer.out)[1].substr(11, 3), "up,");
    // At midwinter the same place has no sunrise, so the rise cell reads down. --day-mode drops
    // the night and dusk columns, as the Moon test's header shows, but the rise cell still starts
    // at offset 11.
    const auto midwinter = RunBatchCommand({"events", "--object", "Sun", "--from", "2025-12-21", "--days", "1", "--lat", "70",
                                "--west-longitude", "-20", "--hours-from-ut", "1", "--day-mode"});
    ASSERT_EQ(midwinter.status, 0) << midwinter.err;
    const std::string row = Lines(midwinter.out)[1];
    EXPECT_EQ(row.substr(11, 5), "down,") << row;
}

TEST(BatchEvents, OneRowPerDayLineLabelledByItsDate)
{
    // Four Moon days in the southern hemisphere with a +2 hour offset. The run crosses the leap
    // day of 2024 into March, and each row must be labelled with its own date.
    const auto result = RunBatchCommand({"events", "--object", "Moon", "--from", "2024-02-27", "--days", "4", "--lat", "-33.9",
                             "--west-longitude", "-18.4", "--hours-from-ut", "2", "--day-mode"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "date,rise,transit,set");
    const char* dates[] = {"2024-02-27", "2024-02-28", "2024-02-29", "2024-03-01"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i + 1].substr(0, 10), dates[i]);
}

TEST(BatchPhases, ListsThePhasesOfJanuary2025InOrder)
{
    // phases takes a --from/--to range instead of a day count and prints one row per phase instant
    // inside it; January 2025 holds four.
    const auto result = RunBatchCommand({"phases", "--from", "2025-01-01", "--to", "2025-01-31"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 5u);
    // Published instants (UT); the phase series is dynamical time taken as UT, about a minute late.
    const struct { const char* phase; const char* date; int minuteOfDay; } expected[] = {
        {"first_quarter", "2025-01-06", 23 * 60 + 56}, {"full", "2025-01-13", 22 * 60 + 27},
        {"last_quarter", "2025-01-21", 20 * 60 + 31}, {"new", "2025-01-29", 12 * 60 + 36}};
    for (int i = 0; i < 4; ++i) {
        const std::string& line = lines[i + 1];
        // Each row is the phase name, a comma, a 10-character date, one separator, HH, one
        // separator and MM. The hours therefore start at comma+12 and the minutes at comma+15.
        const auto comma = line.find(',');
        EXPECT_EQ(line.substr(0, comma), expected[i].phase);
        EXPECT_EQ(line.substr(comma + 1, 10), expected[i].date);
        // Example: in "full,2025-01-13T22:27" the comma is at 4, so the hours come from offsets
        // 16–17 and the minutes from 19–20, giving 22*60+27 = 1347.
        const int minute = std::stoi(line.substr(comma + 12, 2)) * 60 + std::stoi(line.substr(comma + 15, 2));
        // Two minutes of slack absorb the lag described above plus rounding of the printed minute.
        EXPECT_NEAR(minute, expected[i].minuteOfDay, 2) << line;
    }
}

TEST(BatchPositions, SunAtJ2000AndStepping)
{
    // Ten days at a five-day step give two rows. JD 2451544.5 is 2000-01-01 at 0h UT, and the
    // second row is exactly five days later.
    const auto result = RunBatchCommand({"positions", "--object", "Sun", "--from", "2000-01-01", "--days", "10", "--step", "5"});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "jd,ra_j2000_deg,dec_j2000_deg,distance");
    EXPECT_EQ(lines[1].substr(0, 14), "2451544.50000,");
    EXPECT_EQ(lines[2].substr(0, 14), "2451549.50000,");
    // Early in January the Sun's declination is close to -23 degrees, so some cell must begin with
    // -23.0.
    EXPECT_NE(lines[1].find(",-23.0"), std::string::npos) << lines[1];
}

TEST(BatchArguments, BadInputGivesOneLineAndStatusTwo)
{
    // One refusal per vector: no arguments, an unknown command, an unknown object, an impossible
    // date, day counts of 0 and 9999, a non-numeric and an out-of-range latitude, a missing --lat,
    // --twilight Civil, an option left without its value, a year-1000 start for positions, a
    // negative step, and a phases range that ends before it starts.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"eclipses"},
        {"events", "--object", "Pluto", "--from", "2025-01-01", "--days", "3", "--lat", "0", "--west-longitude", "0"},
        {"events", "--object", "Sun", "--from", "2025-02-30", "--days", "3", "--lat", "0", "--west-longitude", "0"},
        {"events", "--object", "Sun", "--from", "2025-01-01", "--days", "0", "--lat", "0", "--west-longitude", "0"},
        {"events", "--object", "Sun", "--from", "2025-01-01", "--days", "9999", "--lat", "0", "--west-longitude", "0"},
        {"events", "--object", "Sun", "--from", "2025-01-01", "--days", "3", "--lat", "nan", "--west-longitude", "0"},
        {"events", "--object", "Sun", "--from", "2025-01-01", "--days", "3", "--lat", "91", "--west-longitude", "0"},
        {"events", "--object", "Sun", "--from", "2025-01-01", "--days", "3", "--west-longitude", "0"},
        {"events", "--object", "Sun", "--from", "2025-01-01", "--days", "3", "--lat", "0", "--west-longitude", "0", "--twilight", "Civil"},
        {"events", "--object", "Sun", "--from", "2025-01-01", "--days"},
        {"positions", "--object", "Sun", "--from", "1000-01-01", "--days", "3"},
        {"positions", "--object", "Sun", "--from", "2025-01-01", "--days", "3", "--step", "-1"},
        {"phases", "--from", "2025-02-01", "--to", "2025-01-01"},
    };
    for (const auto& args : cases) {
        const BatchOutput result = RunBatchCommand(args);
        // The streamed label is the first argument, or (none) for the empty vector, so a failure
        // identifies its case.
        EXPECT_EQ(result.status, 2) << (args.empty() ? "(none)" : args.front());
        // Exactly one newline in standard error means a single-line message. Empty standard output
        // means no partial CSV is printed before the refusal.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(BatchSites, ASiteByNameFromTheProgramFolder)
{
    const std::string folder = NOCTIGRAM_PROGRAM_DIR;
    // --site London takes the place of --lat and --west-longitude. Two days give the header plus
    // two rows.
    const auto byName = RunBatchCommand({"events", "--object", "Sun", "--from", "2025-03-01", "--days", "2", "--site",
                                         "London", "--program-folder", folder});
    ASSERT_EQ(byName.status, 0) << byName.err;
    EXPECT_EQ(Lines(byName.out).size(), 3u);
    const auto missing = RunBatchCommand({"events", "--object", "Sun", "--from", "2025-03-01", "--days", "2", "--site",
                                          "Atlantis", "--program-folder", folder});
    EXPECT_EQ(missing.status, 2);
    // The refusal puts the option and its value first, then the reason.
    EXPECT_NE(missing.err.find("--site Atlantis: Atlantis is not in SITES.DAT"), std::string::npos) << missing.err;
}

TEST(BatchSites, ARefusedSiteSaysWhatIsWrongWithTheFile)
{
    // Each case prepares an empty temporary folder in its own way and names the text that must
    // follow the "--site London: " prefix.
    const struct {
        const char* what;
        void (*prepare)(const testsupport::TempFolder& folder);
        std::string message; // after "--site London: "
    } cases[] = {
        {"no SITES.DAT", [](const testsupport::TempFolder&) {}, "SITES.DAT is missing"},
        {"a folder in its place", [](const testsupport::TempFolder& folder) { QDir(folder.path()).mkdir("SITES.DAT"); },
         "SITES.DAT is not a file"},
        {"London's record damaged",
         [](const testsupport::TempFolder& folder) {
             // Oslo fills record 1 so that London is record 2. A latitude of 1e30 makes the reader
             // refuse London's record, and the message names it by record number and site name.
             data::WriteSite(folder.path(), testsupport::SiteAt("Oslo", 59.9f, -10.75f, 1), 1);
             data::WriteSite(folder.path(), testsupport::SiteAt("London", 1e30f, 0.13f, 0), 2);
         },
         "record 2 of SITES.DAT (London) is damaged"},
        {"London not there",
         [](const testsupport::TempFolder& folder) {
             // A readable SITES.DAT without London separates the not-found case from the
             // damaged-file cases.
             data::WriteSite(folder.path(), testsupport::SiteAt("Oslo", 59.9f, -10.75f, 1), 1);
         },
         "London is not in SITES.DAT"},
    };
    for (const auto& c : cases) {
        // A new TempFolder for each case keeps one case's SITES.DAT from carrying over into the
        // next.
        const testsupport::TempFolder folder;
        c.prepare(folder);
        const auto result = RunBatchCommand({"events", "--object", "Sun", "--from", "2025-03-01", "--days", "2",
                                             "--site", "London", "--program-folder", folder.path().toStdString()});
        EXPECT_EQ(result.status, 2) << c.what;
        EXPECT_NE(result.err.find("--site London: "), std::string::npos) << c.what << ": " << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.what << ": " << result.err;
    }
}

TEST(BatchSites, AProgramFolderThatIsNoFolderIsRefused)
{
    const testsupport::TempFolder folder;
    // An empty NOCTIG.DAT gives a path that exists but is a file, not a folder.
    const std::string file = folder.write("NOCTIG.DAT", "").toStdString();
    const struct {
        std::string folder;
        std::string message;
    } cases[] = {
        {"", "--program-folder: no folder given"},
        {folder.path().toStdString() + "/missing", "--program-folder: no such folder: "},
        {file, "--program-folder: not a folder: "},
    };
    // Each bad folder is tried once with a --site run and once with a coordinate run for a named
    // object, so the folder check fires in both situations.
    for (const auto& c : cases)
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"events", "--object", "Sun", "--from", "2025-03-01", "--days", "2", "--site",
                                       "London", "--program-folder", c.folder},
              std::vector<std::string>{"events", "--object", "Orion nebula", "--from", "2025-03-01", "--days", "2",
                                       "--lat", "51", "--west-longitude", "0", "--program-folder", c.folder}}) {
            const auto result = RunBatchCommand(args);
            EXPECT_EQ(result.status, 2) << c.folder;
            // The messages for the missing path and the non-folder path end in ": ", so only their
            // start is matched and the path that follows is ignored.
            EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        }
}

TEST(BatchPhases, TableRowsAsTheWindowShowsThem)
{
    // --table prints one row per year with a column for each of the four phases. --time UT writes
    // each instant as a month-day and decimal hours, for example Aug-21 18.5 h.
    const auto ut = RunBatchCommand({"phases", "--table", "--time", "UT", "--lat", "-33.87", "--west-longitude",
                                     "-151.21", "--hours-from-ut", "10", "--from", "2017-07-01", "--to", "2017-12-31"});
    ASSERT_EQ(ut.status, 0) << ut.err;
    const auto lines = Lines(ut.out);
    ASSERT_GT(lines.size(), 14u);
    EXPECT_EQ(lines[0], "year,new_moon,first_quarter,full_moon,last_quarter");
    EXPECT_NE(ut.out.find("\n2017,Aug-21 18.5 h,Aug-29 08."), std::string::npos) << ut.out;

    // Without --time, the instants shift by --hours-from-ut: Aug-21 at 18.5 h UT plus 10 hours
    // becomes Aug-22 at 04.5 h.
    const auto local = RunBatchCommand({"phases", "--table", "--lat", "-33.87", "--west-longitude", "-151.21",
                                        "--hours-from-ut", "10", "--from", "2017-07-01", "--to", "2017-12-31"});
    ASSERT_EQ(local.status, 0) << local.err;
    EXPECT_NE(local.out.find("\n2017,Aug-22 04.5 h,"), std::string::npos) << local.out;
    // Shifting into local time moves instants between days but leaves the number of table lines
    // unchanged.
    EXPECT_EQ(Lines(local.out).size(), lines.size());

    // The Solar --time value is a usage error for the table.
    const auto refused = RunBatchCommand({"phases", "--table", "--time", "Solar", "--lat", "0", "--west-longitude",
                                          "0", "--from", "2017-07-01", "--to", "2017-12-31"});
    EXPECT_EQ(refused.status, 2);
}
