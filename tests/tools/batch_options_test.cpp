// One table of commands and options drives parsing, --help, COMMAND --help and the README.
#include "batch_test_support.h"

#include "batch/option_table.h"
#include "data/product_text.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

using namespace batchtest;

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(BatchOptions, HelpListsEveryCommandAndOptionAndVersionTheProduct)
{
    // Both spellings of the option must give the full help.
    for (const char* help : {"--help", "-h"}) {
        const BatchOutput result = RunBatchCommand({help});
        ASSERT_EQ(result.status, 0) << result.err;
        for (const batch::CommandSpec& command : batch::BatchCommands())
            EXPECT_TRUE(Contains(result.out, "  " + command.name + " ")) << command.name;
        for (const batch::OptionSpec& option : batch::BatchOptions())
            EXPECT_TRUE(Contains(result.out, "--" + option.name + " ")) << option.name;
    }
    const BatchOutput version = RunBatchCommand({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(data::ProductText) + "\n");
    // A name that is not a command exits with 2 and points to the general help.
    const BatchOutput unknown = RunBatchCommand({"eclipses"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(Contains(unknown.err, "noctigram-batch --help")) << unknown.err;
}

// Each command's help shows exactly the options it parses: one it lists is accepted, one it does
// not list is refused with a pointer to that help.
TEST(BatchOptions, EachCommandParsesTheOptionsItsHelpLists)
{
    for (const batch::CommandSpec& command : batch::BatchCommands()) {
        SCOPED_TRACE(command.name);
        const BatchOutput help = RunBatchCommand({command.name, "--help"});
        ASSERT_EQ(help.status, 0) << help.err;
        EXPECT_TRUE(Contains(help.out, "usage: noctigram-batch " + command.name)) << help.out;
        for (const batch::OptionSpec& option : batch::BatchOptions()) {
            // These two are handled before a command parses its arguments, so they are outside
            // this check.
            if (option.name == "help" || option.name == "version")
                continue; // answered before any command's parsing
            const bool listed = std::any_of(command.options.begin(), command.options.end(),
                                            [&](const batch::OptionUse& use) { return use.name == option.name; });
            EXPECT_EQ(Contains(help.out, "--" + option.name + " "), listed) << option.name;
            // An option that takes a value gets the placeholder "x". Only an "unknown option"
            // error counts as a refusal, so a bad value or a missing required option still counts
            // as accepted.
            std::vector<std::string> args{"--" + option.name};
            if (!option.value.empty())
                args.push_back("x");
            // Called at once, so that a parse which throws gives a bool, and only UsageError is
            // caught.
            const bool refused = [&] {
                try {
                    batch::ParseCommandArguments(command, args);
                    return false;
                } catch (const batch::UsageError& error) {
                    return Contains(error.what(), "unknown option");
                }
            }();
            EXPECT_EQ(refused, !listed) << option.name;
        }
    }
    // Without --from the error names the option and points to the command's own help.
    const BatchOutput missing = RunBatchCommand({"positions", "--object", "Sun", "--days", "3"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(Contains(missing.err, "--from DATE is required (noctigram-batch positions --help lists the options)"))
        << missing.err;
}

// The README shows the output of noctigram-batch --help as it stands.
TEST(BatchOptions, TheReadmeShowsTheHelpText)
{
    // The file is read in binary, so the comparison is byte for byte and CR characters are kept.
    std::ifstream readme(NOCTIGRAM_SOURCE_DIR "/README.md", std::ios::binary);
    ASSERT_TRUE(readme);
    std::ostringstream text;
    text << readme.rdbuf();
    std::string indented;
    std::istringstream help(batch::UsageText());
    // Each help line is indented by four spaces as a Markdown code block. Blank lines stay empty
    // instead of carrying four spaces.
    for (std::string line; std::getline(help, line);)
        indented += line.empty() ? "\n" : "    " + line + "\n";
    EXPECT_TRUE(Contains(text.str(), indented)) << "README.md should show, indented by four spaces:\n" << indented;
}

TEST(BatchOptions, MessagesNameTheOptionsToGive)
{
    const BatchOutput noSite = RunBatchCommand({"events", "--object", "Sun", "--from", "2025-01-01", "--days", "3"});
    EXPECT_EQ(noSite.status, 2);
    EXPECT_TRUE(Contains(noSite.err, "--site NAME or --lat DEG --west-longitude DEG is required")) << noSite.err;
}

// The accepted range's first instant falls at noon of its first day: both end days are dates.
TEST(BatchOptions, BothEndDaysOfTheAcceptedRangeAreAccepted)
{
    // The day before the first accepted date, the first, the last and the day after the last.
    const struct {
        const char* from;
        bool accepted;
    } cases[] = {{"1311-04-17", false}, {"1311-04-18", true}, {"2680-03-31", true}, {"2680-04-01", false}};
    for (const auto& c : cases) {
        const BatchOutput result = RunBatchCommand(
            {"events", "--object", "Sun", "--from", c.from, "--days", "1", "--lat", "51.5", "--west-longitude", "0"});
        EXPECT_EQ(result.status, c.accepted ? 0 : 2) << c.from << ": " << result.err;
        if (!c.accepted)
            EXPECT_TRUE(Contains(result.err, "outside the accepted range 1311-04-18 to 2680-03-31")) << result.err;
    }
}

// --object NAME finds the objects of the program folder's POSITION.DAT, ELEMENTS.DAT and METEOR.DAT.
TEST(BatchOptions, ObjectsByNameFromTheProgramFolder)
{
    // The program folder that holds the data files, given at build time.
    const std::string folder = NOCTIGRAM_PROGRAM_DIR;
    const BatchOutput nebula = RunBatchCommand(
        {"positions", "--object", "Orion nebula", "--from", "2025-01-01", "--days", "1", "--program-folder", folder});
    ASSERT_EQ(nebula.status, 0) << nebula.err;
    const auto lines = Lines(nebula.out);
    ASSERT_EQ(lines.size(), 2u);
    // The right ascension cell of the Orion nebula starts with 83.8.
    EXPECT_TRUE(Contains(lines[1], ",83.8")) << lines[1];

    const BatchOutput vesta = RunBatchCommand({"events", "--object", "(4) Vesta", "--from", "2025-01-01", "--days",
                                               "3", "--lat", "51.5", "--west-longitude", "0", "--program-folder",
                                               folder});
    ASSERT_EQ(vesta.status, 0) << vesta.err;
    EXPECT_EQ(Lines(vesta.out).size(), 4u);

    const BatchOutput perseids = RunBatchCommand(
        {"meteor-activity", "--object", "Perseids", "--from", "2025-08-12", "--days", "1", "--program-folder", folder});
    ASSERT_EQ(perseids.status, 0) << perseids.err;
    // The Perseids are active on 2025-08-12, so the active cell reads 1.
    EXPECT_TRUE(Contains(Lines(perseids.out).at(1), "2025-08-12,1,")) << perseids.out;

    const BatchOutput unknown = RunBatchCommand(
        {"positions", "--object", "No such thing", "--from", "2025-01-01", "--days", "1", "--program-folder", folder});
    EXPECT_EQ(unknown.status, 2);
    // An unknown name is refused with status 2, and the message names the three files that were
    // searched.
    EXPECT_TRUE(Contains(unknown.err, "a name of POSITION.DAT, ELEMENTS.DAT or METEOR.DAT")) << unknown.err;
}

} // namespace
