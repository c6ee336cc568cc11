// The start-up report: each data file the window could not use at start is named, with what was
// done instead, in one message after the window appears; the files themselves stay untouched.
#include "astro/orbital_elements.h"
#include "data/altitude_masks_file.h"
#include "data/elements_file.h"
#include "main_window_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <map>

namespace apptest {
namespace {

// Adds to the main-window fixture three things its tests share: a byte snapshot of the program
// folder, a start that demands exactly one message and an untouched folder, and readers of the
// Where and Type boxes.
class StartupReportTest : public MainWindowTest {
protected:
    // Every file of the program folder with its bytes, to show that nothing was rewritten.
    std::map<QString, QByteArray> FolderBytes() const
    {
        // Keyed by the path the iterator gives and kept in order, so comparing two maps catches a
        // file added, a file removed or a file whose bytes changed; subfolders are neither listed
        // nor entered.
        std::map<QString, QByteArray> files;
        for (QDirIterator it(folder.path(), QDir::Files); it.hasNext();) {
            QFile file(it.next());
            // A file that cannot be opened is stored under a marker instead of its bytes, so it
            // still takes part in the comparison.
            files[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        }
        return files;
    }

    // Starts the window and returns the one message it showed; fails when it showed none or more.
    QString StartupMessage()
    {
        // The snapshot is taken before Start, so anything start-up writes into the folder makes
        // the two maps differ.
        const auto before = FolderBytes();
        Start();
        EXPECT_EQ(FolderBytes(), before) << "a file was rewritten";
        // This counts every message recorded so far, not only the new ones, so the helper suits a
        // test whose only start is this one; EXPECT rather than ASSERT lets the last text still be
        // returned for the checks that follow.
        EXPECT_EQ(messages.Messages().size(), 1u);
        return messages.LastText();
    }

    // The boxes are found by object name; an empty current text means no entry is chosen.
    QString WhereText() const { return Child<QComboBox>("cboWhere")->currentText(); }
    QString TypeText() const { return Child<QComboBox>("cboType")->currentText(); }
};

TEST_F(StartupReportTest, AllIsWellSaysNothing)
{
    // The fixture's own SITES.DAT is expected to list Oslo, so nothing needs reporting; if a
    // message does appear, its text is printed with the failure.
    WriteSettings({{"SITE", "Oslo"}});
    Start();
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
    EXPECT_EQ(WhereText(), QStringLiteral("Oslo"));
}

// The Where box must agree with the graph: a site that cannot be used leaves it empty, and the
// graph is drawn for the blank site's equator.
TEST_F(StartupReportTest, ASiteThatCannotBeUsedIsNamedAndTheWhereBoxIsEmpty)
{
    // Each case has a label, a step that damages a folder already set up for Oslo, and the reason
    // the message must quote.
    const struct {
        const char* what;
        std::function<void(const testsupport::TempFolder&)> damage;
        const char* reason;
    } cases[] = {
        {"no SITES.DAT", [](const testsupport::TempFolder& f) { QFile::remove(f.file("SITES.DAT")); },
         "SITES.DAT is missing"},
        {"an empty SITES.DAT", [](const testsupport::TempFolder& f) { f.write("SITES.DAT", {}); },
         "Oslo is not in SITES.DAT"},
        {"a folder in its place",
         [](const testsupport::TempFolder& f) {
             // Removing the file before making the folder leaves the name in place but pointing at
             // a directory.
             QFile::remove(f.file("SITES.DAT"));
             QDir(f.path()).mkdir("SITES.DAT");
         },
         "SITES.DAT is not a file"},
        {"Oslo's record damaged",
         [](const testsupport::TempFolder& f) {
             // Overwrites record 2, Oslo's, with a NaN latitude: the record is still there but
             // must be rejected as damaged, not as missing.
             data::WriteSite(f.path(), SiteAt("Oslo", std::numeric_limits<float>::quiet_NaN(), -10.75f, 1), 2);
         },
         "record 2 of SITES.DAT (Oslo) is damaged"},
    };
    // The folder and its override are declared inside the loop, so every case starts from a fresh
    // folder of its own.
    for (const auto& c : cases) {
        const testsupport::TempFolder own;
        const ui::ProgramFolderOverride ownFolder(own.path());
        // London is record 1 and Oslo record 2, and the settings choose Oslo; the damage comes
        // after so it can remove or overwrite these.
        data::WriteSite(own.path(), SiteAt("London", 51.5f, 0.13f, 0), 1);
        data::WriteSite(own.path(), SiteAt("Oslo", 59.9f, -10.75f, 1), 2);
        own.write("NOCTIG.DAT", data::FormatSettingsRecords({{QStringLiteral("SITE"), QStringLiteral("Oslo"), true}}));
        c.damage(own);
        // Start runs once per case within one test, so the message count and the run count are
        // taken before each start and checked against that.
        const std::size_t before = messages.Messages().size();
        const int runsBefore = runs;
        Start();
        // ASSERT stops the case here, because without a new message LastText would still hold the
        // previous case's text.
        ASSERT_EQ(messages.Messages().size(), before + 1) << c.what;
        const QString text = messages.LastText();
        EXPECT_TRUE(text.contains(QStringLiteral("Site Oslo: "))) << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("equator"))) << text.toStdString();
        EXPECT_EQ(WhereText(), QString()) << c.what;
        EXPECT_EQ(State().Site.SiteName, QStringLiteral("Equator")) << c.what;
        EXPECT_EQ(runs, runsBefore + 1) << c.what << ": the graph is drawn all the same";
    }
}

TEST_F(StartupReportTest, ASiteThatSitesDatLacks)
{
    // SITES.DAT exists and can be read, but the name the settings ask for is not in it.
    WriteSettings({{"SITE", "Atlantis"}});
    const QString text = StartupMessage();
    EXPECT_TRUE(text.contains(QStringLiteral("Site Atlantis: Atlantis is not in SITES.DAT"))) << text.toStdString();
    EXPECT_EQ(WhereText(), QString());
    // Choosing a site mends it.
    Choose("cboWhere", QStringLiteral("London"));
    // Trimmed before comparing, so padding in the stored name does not matter; the count staying
    // at 1 shows the repair adds no message.
    EXPECT_EQ(State().Site.SiteName.trimmed(), QStringLiteral("London"));
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(StartupReportTest, AnObjectFileThatCannotBeUsedShowsTheMoonAndSaysWhy)
{
    astro::OrbitalElements broken;
    broken.style = astro::CometStyle;
    broken.name = "Broken comet";
    // An eccentricity no orbit can have, so writing this record gives ELEMENTS.DAT a record that
    // reads as damaged.
    broken.eccentricity = -3; // no orbit has it
    const struct {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> settings;
        std::function<void(const testsupport::TempFolder&)> damage;
        const char* message;
    } cases[] = {
        {"no POSITION.DAT", {{"PREFEROBJECT", "Fixed"}, {"FIXED", "Orion nebula"}},
         [](const testsupport::TempFolder&) {}, "Fixed object not found: "},
        {"a damaged comet", {{"PREFEROBJECT", "Moving"}, {"MOVING", "Broken comet"}},
         [&](const testsupport::TempFolder& f) { data::WriteOrbitalElements(f.path(), broken, 1); },
         "Moving object not found: record 1 of ELEMENTS.DAT (Broken comet) is damaged"},
        {"a folder as METEOR.DAT", {{"PREFEROBJECT", "Meteor stream"}, {"METEORSTREAM", "Perseids"}},
         [](const testsupport::TempFolder& f) { QDir(f.path()).mkdir("METEOR.DAT"); },
         "Meteor stream not found: "},
        {"a planet that is none", {{"PREFEROBJECT", "Planet"}, {"PLANET", "Vulcan"}},
         [](const testsupport::TempFolder&) {}, "Planet not found: Vulcan is not a planet"},
        {"a folder as LIST.DAT", {{"PREFEROBJECT", "List"}, {"LISTNAME", "Doubles"}},
         [](const testsupport::TempFolder& f) { QDir(f.path()).mkdir("LIST.DAT"); }, "List not found: "},
    };
    for (const auto& c : cases) {
        const testsupport::TempFolder own;
        const ui::ProgramFolderOverride ownFolder(own.path());
        data::WriteSite(own.path(), SiteAt("London", 51.5f, 0.13f, 0), 1);
        // The folder then holds only SITES.DAT, whatever the damage adds and NOCTIG.DAT; the cases
        // that leave the folder as it is rely on POSITION.DAT being absent.
        c.damage(own);
        std::vector<data::SettingsRecord> lines;
        for (const auto& [key, value] : c.settings)
            lines.push_back({QLatin1String(key), QLatin1String(value), true});
        own.write("NOCTIG.DAT", data::FormatSettingsRecords(lines));
        const std::size_t before = messages.Messages().size();
        Start();
        ASSERT_EQ(messages.Messages().size(), before + 1) << c.what;
        const QString text = messages.LastText();
        EXPECT_TRUE(text.contains(QLatin1String(c.message))) << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("The graph shows the Moon instead"))) << text.toStdString();
        EXPECT_EQ(TypeText(), QStringLiteral("Moon")) << c.what;
        // Falling back to the Moon leaves the site alone; no SITE is set, so the default London
        // stays.
        EXPECT_EQ(WhereText(), QStringLiteral("London")) << c.what;
    }
    // Each of the five cases adds exactly one message (asserted above), so message 0 belongs to
    // the first case, 2 to the METEOR.DAT case and 4 to the LIST.DAT case; these indexes assume no
    // message came before the loop.
    EXPECT_TRUE(messages.Messages()[0].text.contains(QStringLiteral("POSITION.DAT is missing")));
    EXPECT_TRUE(messages.Messages()[2].text.contains(QStringLiteral("METEOR.DAT is not a file")));
    EXPECT_TRUE(messages.Messages()[4].text.contains(QStringLiteral("LIST.DAT is not a file")));
}

TEST_F(StartupReportTest, AMaskThatCannotBeUsedFallsBackToHaze)
{
    data::AltitudeMask noLevels = data::ClearedMask(QStringLiteral("Empty"));
    // The file must be written before the start can read it, so a failed write stops the test
    // here.
    ASSERT_TRUE(data::WriteAltitudeMask(folder.path(), noLevels, 1).ok);
    WriteSettings({{"ALTITUDEMASK", "Empty"}});
    const QString text = StartupMessage();
    // A mask without levels is reported as a damaged record, not as a missing mask.
    EXPECT_TRUE(text.contains(QStringLiteral("Altitude mask Empty: record 1 of ALTMASK.DAT (Empty) is damaged")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Haze\" mask is used instead"))) << text.toStdString();
    EXPECT_EQ(State().Mask.name, QStringLiteral("Haze"));
}

TEST_F(StartupReportTest, AnUnreadableSettingsFileGivesTheDefaults)
{
    // A directory named NOCTIG.DAT makes the settings unreadable while leaving the folder snapshot
    // unchanged, since the snapshot skips folders.
    QDir(folder.path()).mkdir("NOCTIG.DAT");
    const QString text = StartupMessage();
    EXPECT_TRUE(text.contains(QStringLiteral("NOCTIG.DAT is not a file"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("The default settings are used"))) << text.toStdString();
    EXPECT_EQ(WhereText(), QStringLiteral("London")) << "the default SITE";
}

TEST_F(StartupReportTest, EveryProblemInOneMessage)
{
    // Three separate faults at once: an unknown site, a fixed object that is not found, and a mask
    // called Hills; StartupMessage requires that all three arrive as a single message.
    WriteSettings({{"SITE", "Atlantis"}, {"PREFEROBJECT", "Fixed"}, {"FIXED", "Orion nebula"},
                   {"ALTITUDEMASK", "Hills"}});
    const QString text = StartupMessage();
    for (const char* part : {"Site Atlantis: ", "Fixed object not found: ", "Altitude mask Hills: "})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << " in " << text.toStdString();
}

} // namespace
} // namespace apptest
