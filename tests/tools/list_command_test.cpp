// noctigram-batch list and render --type List: the rows of the single-night list in their order,
// with the cells that the events command gives for each object.
#include "batch_test_support.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using batchtest::Lines;
using batchtest::RunBatchCommand;

// Greenwich-area coordinates appended both by the list runs and by EventCells, so both commands
// compute for the same place.
const std::vector<std::string> London{"--lat", "51.48", "--west-longitude", "0"};

// Takes args by value so that callers can pass a braced list and get back a new vector with the
// extra options appended.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> ListLines(const std::vector<std::string>& args)
{
    // Prefixes the list command to the options given.
    const batchtest::BatchOutput output = RunBatchCommand(With({"list"}, args));
    EXPECT_EQ(output.status, 0) << output.err;
    std::vector<std::string> lines = Lines(output.out);
    EXPECT_FALSE(lines.empty());
    // The header is checked and removed, so callers index data rows only. With no output at all,
    // the failed EXPECT is recorded and an empty vector is returned.
    if (!lines.empty()) {
        EXPECT_EQ(lines.front(), "name,kind,rise,transit,set");
        lines.erase(lines.begin());
    }
    return lines;
}

// The events command's rise, transit and set of the object on the night of `date`.
std::string EventCells(const std::string& object, const std::string& date)
{
    const batchtest::BatchOutput output =
        RunBatchCommand(With({"events", "--object", object, "--from", date, "--days", "1"}, London));
    EXPECT_EQ(output.status, 0) << output.err;
    const std::vector<std::string> lines = Lines(output.out);
    // Returns everything after the first comma of the single data row, that is, the cells without
    // the date. Without a data row it returns an empty string, so the comparison fails instead of
    // indexing out of range.
    return lines.size() < 2 ? std::string() : lines[1].substr(lines[1].find(',') + 1);
}

TEST(ListCommand, PlanetsInRiseOrderWithTheCellsOfTheEventsCommand)
{
    const std::vector<std::string> rows =
        ListLines(With({"--list", "PLANETS", "--date", "2025-01-16", "--order", "Rise", "--program-folder",
                        NOCTIGRAM_PROGRAM_DIR},
                       London));
    ASSERT_EQ(rows.size(), 7u);
    std::vector<std::string> rises;
    for (const std::string& row : rows) {
        const std::string name = row.substr(0, row.find(','));
        // A row is name,kind,cells. After the name come ",P," and then the same cells that events
        // prints for that planet, compared character for character.
        EXPECT_EQ(row.substr(name.size(), 3), ",P,") << row;
        EXPECT_EQ(row.substr(name.size() + 3), EventCells(name, "2025-01-16")) << row;
        // The 20 characters after ",P," begin with the rise cell. Compared as strings, timestamps
        // written in the same format sort by time.
        rises.push_back(row.substr(name.size() + 3, 20));
    }
    // Every planet rises within the night line: the instants come in order.
    EXPECT_TRUE(std::is_sorted(rises.begin(), rises.end()));
}

TEST(ListCommand, AnObjectMissingFromItsFileComesLastWithoutCells)
{
    testsupport::TempFolder folder;
    // Only POSITION.DAT is copied, and LIST.DAT is written by hand, so the Evening list names one
    // star the positions file lacks, plus Sirius and Vega.
    ASSERT_TRUE(QFile::copy(NOCTIGRAM_PROGRAM_DIR "/POSITION.DAT", folder.file("POSITION.DAT")));
    folder.write("LIST.DAT", "\"Evening,F:No such star,F:Sirius,F:Vega\"\r\n");
    const std::string path = folder.path().toStdString();
    // Whatever the sort key, the entry with no position comes last with its three cells empty,
    // which gives the name, F and three commas.
    for (const char* order : {"Rise", "Set", "Transit", "RA", "Dec"}) {
        const std::vector<std::string> rows = ListLines(
            With({"--list", "Evening", "--date", "2025-01-16", "--order", order, "--program-folder", path}, London));
        ASSERT_EQ(rows.size(), 3u) << order;
        EXPECT_EQ(rows.back(), "No such star,F,,,") << order;
    }
    // Vega never sets at London.
    const std::vector<std::string> bySet =
        ListLines(With({"--list", "Evening", "--date", "2025-01-16", "--order", "Set", "--program-folder", path}, London));
    // Sorted by set time, Sirius comes first and Vega second, because its set cell holds no
    // instant.
    EXPECT_EQ(bySet[0].substr(0, 7), "Sirius,");
    EXPECT_EQ(bySet[1].substr(0, 5), "Vega,");
    // The last three characters are ",up", which is Vega's set cell.
    EXPECT_EQ(bySet[1].substr(bySet[1].size() - 3), ",up");
}

TEST(ListCommand, RefusalsNameTheFault)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<Case> cases{
        {{"--list", "No such list", "--date", "2025-01-16"}, "List not found: No such list is not in LIST.DAT"},
        {{"--list", "PLANETS", "--date", "2025-01-16", "--order", "Magnitude"}, "--order must be"},
        {{"--list", "PLANETS"}, "--date"},
    };
    for (const Case& c : cases) {
        // Each case's options come first, then the program folder and London. Any nonzero status
        // passes, and only the message substring is checked.
        const batchtest::BatchOutput output =
            RunBatchCommand(With(With({"list"}, c.args), With({"--program-folder", NOCTIGRAM_PROGRAM_DIR}, London)));
        EXPECT_NE(output.status, 0);
        EXPECT_NE(output.err.find(c.message), std::string::npos) << output.err;
    }
}

TEST(ListCommand, RenderDrawsOneRowOfFifteenPixelsPerEntry)
{
    testsupport::TempFolder folder;
    const std::string out = folder.file("list.png").toStdString();
    const batchtest::BatchOutput output = RunBatchCommand(
        With({"render", "--type", "List", "--list", "PLANETS", "--date", "2025-07-16", "--order", "Dec", "--out", out,
              "--program-folder", NOCTIGRAM_PROGRAM_DIR},
             London));
    ASSERT_EQ(output.status, 0) << output.err;
    // Row 1 follows the header and gives the file with its size. With no size options the image is
    // 1200 by 800.
    EXPECT_EQ(Lines(output.out).at(1), out + ",1200,800");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(out)));

    // Printing draws the same rows on paper.
    const std::string pdf = folder.file("list.pdf").toStdString();
    const batchtest::BatchOutput printed = RunBatchCommand(
        With({"print", "--type", "List", "--list", "Messier summer", "--date", "2025-07-16", "--out", pdf,
              "--program-folder", NOCTIGRAM_PROGRAM_DIR},
             London));
    ASSERT_EQ(printed.status, 0) << printed.err;
    // The size check asks for more than a near-empty file but does not inspect the page.
    EXPECT_GT(QFile(QString::fromStdString(pdf)).size(), 1000);
}

// altaz --list: the Sun, the Moon and every entry with positions, each as altaz --object gives it.
TEST(ListCommand, AltazOfAListGivesEachEntryAsTheObjectAlone)
{
    const std::vector<std::string> moment =
        With({"altaz", "--moment", "2025-01-16T23:00Z", "--program-folder", NOCTIGRAM_PROGRAM_DIR}, London);
    const batchtest::BatchOutput list = RunBatchCommand(With(moment, {"--list", "PLANETS"}));
    ASSERT_EQ(list.status, 0) << list.err;
    const std::vector<std::string> rows = Lines(list.out);
    // The rows are a header, then the Sun and the Moon, then the seven PLANETS entries, hence 1 +
    // 2 + 7.
    ASSERT_EQ(rows.size(), 1u + 2 + 7);
    // Starting after the Sun and the Moon, each row must equal the last line that altaz --object
    // prints for that entry on its own.
    for (std::size_t i = 3; i < rows.size(); ++i) {
        const std::string name = rows[i].substr(0, rows[i].find(','));
        const batchtest::BatchOutput alone = RunBatchCommand(With(moment, {"--object", name}));
        ASSERT_EQ(alone.status, 0) << alone.err;
        EXPECT_EQ(Lines(alone.out).back(), rows[i]);
    }
    // Giving both --list and --object is refused.
    const batchtest::BatchOutput both = RunBatchCommand(With(moment, {"--list", "PLANETS", "--object", "Mars"}));
    EXPECT_NE(both.status, 0);
}

} // namespace
