// noctigram-batch altaz: the rows of the altitude and azimuth window, and their agreement with the
// rising and setting times that the events command gives.
#include "batch_test_support.h"
#include "data/horizon_file.h"
#include "data/sites_file.h"
#include "support/site_at.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using batchtest::Lines;
using batchtest::RunBatchCommand;

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, ',');)
        cells.push_back(cell);
    return cells;
}

// The CSV of an altaz command, each row split into its cells; the header is checked and dropped.
std::vector<std::vector<std::string>> AltazRows(std::vector<std::string> args)
{
    args.insert(args.begin(), "altaz");
    const batchtest::BatchOutput output = RunBatchCommand(args);
    EXPECT_EQ(output.status, 0) << output.err;
    const std::vector<std::string> lines = Lines(output.out);
    std::vector<std::vector<std::string>> rows;
    if (lines.empty())
        return rows;
    EXPECT_EQ(lines[0], "name,altitude_deg,azimuth_deg,magnitude,visibility,ra,dec");
    for (std::size_t i = 1; i < lines.size(); ++i)
        rows.push_back(Cells(lines[i]));
    return rows;
}

TEST(AltazCommand, AlmanacMomentsAsTheWindowShowsThem)
{
    const auto london = AltazRows({"--moment", "2024-06-21T00:00:00Z", "--lat", "51.48", "--west-longitude", "0"});
    ASSERT_EQ(london.size(), 2u);
    EXPECT_EQ(london[0][0], "Sun");
    EXPECT_NEAR(std::stod(london[0][1]), -15.1, 0.1);
    EXPECT_LT(std::remainder(std::stod(london[0][2]), 360.0), 1.0);
    EXPECT_EQ(london[0][4], "Set");
    EXPECT_EQ(london[1][0], "Moon");

    const auto svalbard = AltazRows({"--moment", "2024-12-21T11:00:00Z", "--lat", "78.22", "--west-longitude",
                                     "-15.65", "--hours-from-ut", "1", "--object", "Jupiter"});
    ASSERT_EQ(svalbard.size(), 3u);
    EXPECT_NEAR(std::stod(svalbard[0][1]), -11.7, 0.1);
    EXPECT_EQ(svalbard[0][4], "Never rises");
    EXPECT_EQ(svalbard[2][0], "Jupiter");
    EXPECT_NEAR(std::stod(svalbard[2][3]), -2.8, 0.2);
}

TEST(AltazCommand, AltitudeAtTheEventsRisingAndSettingIsTheRisingAltitude)
{
    const std::vector<std::string> site{"--lat", "51.48", "--west-longitude", "0", "--day-mode"};
    // The table shows apparent altitudes: the refraction added to a true altitude is 0 at or below
    // -0.5667 degrees and 0.5667 degrees just above it, so a star at its rising reads 0.0 while
    // the Sun at -0.8333 reads its true altitude. An instant rounded to the second may fall on
    // either side of that step.
    struct Case {
        const char* object;
        int firstColumn; // rise, then set two columns on
        int row;         // of the altaz output
        double risingAltitude;
        double refraction;
    };
    for (const Case& c : {Case{"Sun", 1, 0, -0.8333, 0}, Case{"fixed:83.8,-5.4", 1, 2, -0.5667, 0.5667},
                          Case{"Saturn", 1, 2, -0.5667, 0.5667}}) {
        std::vector<std::string> args{"events", "--object", c.object, "--from", "2025-01-10", "--days", "1"};
        args.insert(args.end(), site.begin(), site.end());
        const batchtest::BatchOutput events = RunBatchCommand(args);
        ASSERT_EQ(events.status, 0) << events.err;
        const std::vector<std::string> cells = Cells(Lines(events.out).at(1));
        for (const int column : {c.firstColumn, c.firstColumn + 2}) {
            const std::string instant = cells.at(column);
            ASSERT_EQ(instant.size(), 20u) << c.object << " has no event: " << instant;
            const auto rows = AltazRows({"--moment", instant, "--lat", "51.48", "--west-longitude", "0", "--object",
                                         c.object});
            ASSERT_GT(rows.size(), std::size_t(c.row));
            // The instant is rounded to the second and the table shows tenths of a degree.
            const double altitude = std::stod(rows[c.row][1]);
            const double error = std::min(std::fabs(altitude - c.risingAltitude),
                                          std::fabs(altitude - c.risingAltitude - c.refraction));
            EXPECT_LE(error, 0.05 + 0.05 + 0.01) << c.object << " at " << instant << ": " << altitude;
        }
    }
}

TEST(AltazCommand, CustomHorizonOfTheSiteAndBadMoments)
{
    testsupport::TempFolder folder;
    ASSERT_TRUE(data::WriteSite(folder.path(), testsupport::SiteAt("London", 51.48f, 0, 0), 1).ok);
    const std::vector<std::string> noon{"--moment", "2024-06-21T12:00:00Z", "--site", "London", "--program-folder",
                                        folder.path().toStdString()};
    EXPECT_EQ(AltazRows(noon).at(0).at(4), "Visible");
    // A skyline of 80 degrees all round hides the Sun at 62 degrees.
    data::HorizonAltitudes skyline{};
    skyline.fill(80);
    ASSERT_TRUE(data::SaveHorizon(folder.path(), QStringLiteral("London"), skyline).ok);
    EXPECT_EQ(AltazRows(noon).at(0).at(4), "Obscured");

    for (const char* bad : {"2024-06-21", "2024-06-21T25:00:00Z", "2024-02-30T00:00:00Z", "2024-06-21T00:00:00"}) {
        const batchtest::BatchOutput output =
            RunBatchCommand({"altaz", "--moment", bad, "--lat", "51.48", "--west-longitude", "0"});
        EXPECT_EQ(output.status, 2) << bad;
        EXPECT_NE(output.err.find("--moment"), std::string::npos) << output.err;
    }
}

} // namespace
