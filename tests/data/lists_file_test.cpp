/*
 * These tests cover LIST.DAT, where each line holds one list: a name followed by comma-separated
 * Kind:Name entries, optionally wrapped in quotes and ended by CRLF. ParseListLine reads one line,
 * and loading, name listing, saving and deleting all work through it by matching trimmed names
 * case-sensitively. The first line of a name is the one that is loaded and rewritten in place,
 * while deletion removes every line of that name. Saving quotes every line, and any refused save
 * leaves the file byte for byte as it was.
 */
#include "data/lists_file.h"
#include "support/temp_folder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <functional>

using testsupport::TempFolder;

namespace {

// Builds an ObjectList so that expected lists can be written inline and compared as whole values.
data::ObjectList List(const QString& name, std::vector<data::ObjectListEntry> entries)
{
    return {name, std::move(entries)};
}

TEST(ParseListLine, FieldsAsTheFileWritesAndAsHandsTypeThem)
{
    struct Case {
        const char* line;
        const char* name;
        std::vector<data::ObjectListEntry> entries;
        QStringList passedOver;
    };
    const Case cases[] = {
        {"\"PLANETS,P:Mercury,P:Venus\"", "PLANETS", {{"P", "Mercury"}, {"P", "Venus"}}, {}},
        // Quotes anywhere and spaces before a field's text are dropped; spaces after it are kept
        // until the name is trimmed.
        {"   \"Winter \",  F:Sirius  ,M:\"(1) Ceres\"", "Winter", {{"F", "Sirius"}, {"M", "(1) Ceres"}}, {}},
        // A field of any other beginning is passed over; the others still count.
        {"Mixed,X:Nothing,T:Perseids,f:lower", "Mixed", {{"T", "Perseids"}}, {"X:Nothing", "f:lower"}},
        // An empty field ends the line.
        {"Cut,F:Vega,,F:Deneb", "Cut", {{"F", "Vega"}}, {}},
        {"Blank quotes,F:Vega,\"\",F:Deneb", "Blank quotes", {{"F", "Vega"}}, {}},
        // Names hold 30 characters.
        {"A name that is far longer than thirty,F:An entry name far longer than thirty characters", 
         "A name that is far longer than", {{"F", "An entry name far longer than"}}, {}},
        {"", "", {}, {}},
    };
    for (const Case& c : cases) {
        const data::ParsedListLine parsed = data::ParseListLine(QString::fromLatin1(c.line));
        EXPECT_EQ(parsed.list.name, c.name) << c.line;
        EXPECT_EQ(parsed.list.entries, c.entries) << c.line;
        EXPECT_EQ(parsed.passedOver, c.passedOver) << c.line;
        // None of these lines reaches the field limit, so no field is counted as unread.
        EXPECT_EQ(parsed.unreadFields, 0) << c.line;
    }
}

TEST(ParseListLine, TakesTheNameAloneOrStopsAfterTheFieldLimitAndCountsWhatItLeft)
{
    // A limit of 1 reads only the name. The entries left behind are not counted as unread fields.
    EXPECT_TRUE(data::ParseListLine("Name,F:Vega,F:Deneb", 1).list.entries.empty());
    EXPECT_EQ(data::ParseListLine("Name,F:Vega,F:Deneb", 1).unreadFields, 0);

    QString line = QStringLiteral("Big");
    // The name plus 1002 entries.
    for (int i = 1; i <= 1002; ++i)
        line += QStringLiteral(",F:Star %1").arg(i);
    const data::ParsedListLine parsed = data::ParseListLine(line);
    // Only 999 entries are read, the name being the thousandth field. The remaining 1002 - 999 = 3
    // are counted as unread.
    ASSERT_EQ(parsed.list.entries.size(), 999u);
    EXPECT_EQ(parsed.list.entries.back().Name, "Star 999");
    EXPECT_EQ(parsed.unreadFields, 3);
}

TEST(ListsFile, LoadsTheFirstLineOfTheNameAndSaysWhatItPassedOver)
{
    TempFolder folder;
    folder.write("LIST.DAT", "\"PLANETS,P:Mercury,P:Venus\"\r\n"
                             "\"Doubles,F:Albireo,Q:Bad entry,F:Mizar\"\r\n"
                             "Doubles,F:Second namesake\r\n");
    // The name given is trimmed before matching. Both the quoted first "Doubles" line and the
    // unquoted later one match, and only the first is loaded, so "Second namesake" never appears.
    const auto doubles = data::LoadObjectList(folder.path(), "  Doubles ");
    ASSERT_TRUE(doubles);
    EXPECT_EQ(doubles->list, List("Doubles", {{"F", "Albireo"}, {"F", "Mizar"}}));
    EXPECT_EQ(data::PassedOverMessage(*doubles), "List Doubles: entry \"Q:Bad entry\" passed over");
    EXPECT_TRUE(data::PassedOverMessage(*data::LoadObjectList(folder.path(), "PLANETS")).isEmpty());

    EXPECT_FALSE(data::LoadObjectList(folder.path(), "   "));
    // Name matching is case-sensitive: "planets" does not find "PLANETS".
    EXPECT_FALSE(data::LoadObjectList(folder.path(), "planets"));
    // A fresh empty folder has no LIST.DAT at all.
    EXPECT_FALSE(data::LoadObjectList(TempFolder().path(), "PLANETS"));
}

TEST(ListsFile, SaysWhyAListIsNotFound)
{
    const struct {
        const char* name;
        std::function<void(const TempFolder&)> prepare;
        const char* reason;
    } cases[] = {
        {"PLANETS", [](const TempFolder&) {}, "LIST.DAT is missing"},
        {"PLANETS", [](const TempFolder& f) { QDir(f.path()).mkdir("LIST.DAT"); }, "LIST.DAT is not a file"},
        {"Doubles", [](const TempFolder& f) { f.write("LIST.DAT", "\"PLANETS,P:Mars\"\r\n"); },
         "Doubles is not in LIST.DAT"},
        {"  ", [](const TempFolder& f) { f.write("LIST.DAT", "\"PLANETS,P:Mars\"\r\n"); }, "no name was given"},
    };
    for (const auto& c : cases) {
        // Each case gets a new folder, so what one case prepares cannot leak into the next.
        const TempFolder folder;
        c.prepare(folder);
        // Only the end of the reason is checked, so any text before it does not matter to the
        // test.
        EXPECT_TRUE(data::WhyListNotFound(folder.path(), c.name).endsWith(QLatin1String(c.reason)))
            << c.reason << ": " << data::WhyListNotFound(folder.path(), c.name).toStdString();
    }
}

// Found by the fuzz target: a name cut at 30 characters just after a blank kept the blank, so the
// name the picker showed found no list.
TEST(ListsFile, ANameCutAfterABlankLoadsByThePickersName)
{
    TempFolder folder;
    // Cutting at 30 characters leaves "Twenty-nine characters long x " with a blank as the 30th
    // character. Both the name listing and the loader must drop that blank in the same way.
    folder.write("LIST.DAT", "\"Twenty-nine characters long x and more,F:Vega\"\r\n");
    const data::RecordList names = data::FillListNames(folder.path(), {});
    ASSERT_EQ(names.entries.size(), 1u);
    EXPECT_EQ(names.entries[0].name, "Twenty-nine characters long x");
    const auto loaded = data::LoadObjectList(folder.path(), names.entries[0].name);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->list.name, names.entries[0].name);
}

TEST(ListsFile, FillsNamesInFileOrderSkippingLinesWithoutOne)
{
    TempFolder folder;
    // The first line gives PLANETS. The quoted empty second line and the fourth line, whose name
    // is blank, give no name. The fifth line has no CRLF after it and is still read.
    folder.write("LIST.DAT", "\"PLANETS,P:Mars\"\r\n\"\"\r\n\"Winter\"\r\n , F:x\r\n\"Summer\"");
    const data::RecordList names = data::FillListNames(folder.path(), "Winter");
    ASSERT_EQ(names.entries.size(), 3u);
    // The number stored with each name is its 1-based line in the file, not its position in the
    // list of names.
    EXPECT_EQ(names.entries[0], (data::NamedRecord{"PLANETS", 1}));
    EXPECT_EQ(names.entries[1], (data::NamedRecord{"Winter", 3}));
    EXPECT_EQ(names.entries[2], (data::NamedRecord{"Summer", 5}));
    EXPECT_EQ(names.selected, 1);
    EXPECT_TRUE(data::FillListNames(TempFolder().path(), "PLANETS").entries.empty());
}

TEST(ListsFile, SaveRewritesExactlyTheListEditedInItsPlaceAndNewListsGoLast)
{
    TempFolder folder;
    folder.write("LIST.DAT", "\"One,F:Vega\"\r\n"
                             "Two,F:Deneb\r\n"
                             "\"Three,F:Altair\"\r\n"
                             "\"Two,F:Namesake\"\r\n");
    // The name " Two " and the entry " Albireo " are trimmed. The first "Two" line, unquoted in
    // the file, is replaced by the quoted new line.
    ASSERT_TRUE(data::SaveObjectList(folder.path(), List(" Two ", {{"F", " Albireo "}, {"T", "Perseids"}})).ok);
    // The kept lines are written in quotes; the namesake further down keeps its entries.
    EXPECT_EQ(folder.read("LIST.DAT"), "\"One,F:Vega\"\r\n"
                                       "\"Two,F:Albireo,T:Perseids\"\r\n"
                                       "\"Three,F:Altair\"\r\n"
                                       "\"Two,F:Namesake\"\r\n");
    ASSERT_TRUE(data::SaveObjectList(folder.path(), List("Four", {})).ok);
    // A name not yet in the file is appended as a new last line. A list with no entries is written
    // as its quoted name alone.
    EXPECT_TRUE(folder.read("LIST.DAT").endsWith("\"Two,F:Namesake\"\r\n\"Four\"\r\n"));
    // A successful save leaves no LIST.TMP behind in the folder.
    EXPECT_FALSE(QFile::exists(folder.file("LIST.TMP")));
}

TEST(ListsFile, DeleteRemovesEveryLineOfTheName)
{
    TempFolder folder;
    folder.write("LIST.DAT", "\"Two,F:Deneb\"\r\n\"One,F:Vega\"\r\n\"Two,F:Namesake\"\r\n");
    // Both "Two" lines go, and the list between them is kept.
    ASSERT_TRUE(data::DeleteObjectList(folder.path(), "Two").ok);
    EXPECT_EQ(folder.read("LIST.DAT"), "\"One,F:Vega\"\r\n");
}

TEST(ListsFile, LoadAndSaveRoundTripByteForByte)
{
    TempFolder folder;
    QByteArray file = "\"PLANETS,P:Mercury,P:Venus,P:Mars,P:Jupiter,P:Saturn,P:Uranus,P:Neptune\"\r\n"
                      "\"Caf\xe9 list,F:\x80 star,M:C/2023 A3 (T-ATLAS),T:eta Aquariids\"\r\n";
    QByteArray big = "\"Big";
    for (int i = 1; i <= 999; ++i)
        big += ",F:M" + QByteArray::number(i);
    file += big + "\"\r\n";
    folder.write("LIST.DAT", file);
    for (const char* name : {"PLANETS", "Caf\xe9 list", "Big"}) {
        // The name is built from the same bytes by fromLatin1, so it matches the name as the
        // loader read it.
        const auto loaded = data::LoadObjectList(folder.path(), QString::fromLatin1(name));
        ASSERT_TRUE(loaded) << name;
        ASSERT_TRUE(data::SaveObjectList(folder.path(), loaded->list).ok) << name;
        EXPECT_EQ(folder.read("LIST.DAT"), file) << name;
    }
}

TEST(ListsFile, RefusesNamesThatWouldBreakTheLineAndAThousandthEntryLeavingTheFileAlone)
{
    TempFolder folder;
    const QByteArray before = "\"One,F:Vega\"\r\n";
    folder.write("LIST.DAT", before);
    // One entry more than a list may hold.
    std::vector<data::ObjectListEntry> tooMany(1000, {"F", "Vega"});
    struct Case {
        data::ObjectList list;
        const char* message;
    };
    const Case cases[] = {
        {List("Comma, list", {}), "A name in a list may not contain a comma or a double quote:\nComma, list"},
        {List("Quote \"list\"", {}), "A name in a list may not contain a comma or a double quote:\nQuote \"list\""},
        {List("Fine", {{"F", "Star, with comma"}}),
         "A name in a list may not contain a comma or a double quote:\nStar, with comma"},
        {List("   ", {}), "A list needs a name"},
        {List("Full", tooMany), "A list holds at most 999 objects"},
    };
    for (const Case& c : cases) {
        const data::WriteResult result = data::SaveObjectList(folder.path(), c.list);
        EXPECT_FALSE(result.ok) << c.message;
        // Each refusal comes with its exact message, and the offending name is set after a
        // newline.
        EXPECT_EQ(result.error, c.message);
    }
    // None of the refused saves has touched the file.
    EXPECT_EQ(folder.read("LIST.DAT"), before);
    EXPECT_TRUE(data::ListEntryLimitProblem(998).isEmpty());
    // The check reports a problem once the count reaches 999, which means no room is left for
    // another entry. At 998 it reports nothing.
    EXPECT_EQ(data::ListEntryLimitProblem(999), "A list holds at most 999 objects");
}

} // namespace
