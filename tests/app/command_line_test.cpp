/*
 * Checks what the command line answers. "--version" gives the product text with a newline, and
 * "--help" or "-h" gives a text naming "--version" and NOCTIG.DAT. Any other command line gets no
 * answer, so the program starts.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "data/product_text.h"

namespace {

TEST(CommandLine, HelpAndVersionAreAnsweredAndAnythingElseStartsTheProgram)
{
    // The first element stands for the program's name, as in argv.
    const std::optional<QString> version = app::CommandLineAnswer({"noctigram", "--version"});
    ASSERT_TRUE(version);
    EXPECT_EQ(*version, QString::fromLatin1(data::ProductText) + "\n");

    for (const char* option : {"--help", "-h"}) {
        const std::optional<QString> help = app::CommandLineAnswer({"noctigram", option});
        ASSERT_TRUE(help) << option;
        EXPECT_TRUE(help->contains("--version")) << help->toStdString();
        EXPECT_TRUE(help->contains("NOCTIG.DAT")) << help->toStdString();
    }

    // Qt's own options belong to the application, which must still start.
    EXPECT_FALSE(app::CommandLineAnswer({"noctigram"}));
    // An unknown option followed by its value still gets no answer.
    EXPECT_FALSE(app::CommandLineAnswer({"noctigram", "-platform", "offscreen"}));
}

} // namespace
