// The site editor end to end: what it shows, adds, changes and deletes in SITES.DAT, its checks
// and messages, when a change is written, and the compaction when it closes.
#include "data/sites_file.h"
#include "dialogs/editors/frm_site.h"
#include "support/editor_answers.h"
#include "support/site_at.h"
#include "ui/program_folder.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using testsupport::SiteAt;

class SiteEditorTest : public testsupport::EditorTest {
protected:
    SiteEditorTest()
    {
        working.SITE = QStringLiteral("London");
        int record = 1;
        for (const data::Site& site : {SiteAt("London", 51.5f, 0.13f, 0), SiteAt("Oslo", 59.9f, -10.75f, 1),
                                       SiteAt("Sydney", -33.9f, -151.2f, 10)})
            data::WriteSite(folder.path(), site, record++);
        dialog = working;
    }

    std::unique_ptr<frmSite> Open(const QString& loaded = {})
    {
        auto editor = std::make_unique<frmSite>(folder.path(), working, dialog, loaded);
        Show(*editor);
        return editor;
    }

    data::Site Stored(int record) const { return data::ReadSite(folder.path(), record).value(); }

    data::Preferences working;
    data::Preferences dialog;
};

TEST_F(SiteEditorTest, OpensOnTheLoadedSiteOrThePreferredOne)
{
    auto editor = Open(QStringLiteral("Sydney"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Site Details"));
    EXPECT_EQ(Entries(editor->lbxNames), (QStringList{"London", "Oslo", "Sydney"}));
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Sydney"));
    EXPECT_EQ(editor->txtLatitude->text(), QStringLiteral("-33.9"));
    EXPECT_EQ(editor->txtWestLongitude->text(), QStringLiteral("-151.2"));
    EXPECT_EQ(editor->txtHoursFromUT->text(), QStringLiteral("10"));
    EXPECT_TRUE(editor->cmdDelete->isEnabled());
    EXPECT_TRUE(editor->cmdHorizon->isEnabled());

    EXPECT_EQ(Open()->txtName->text(), QStringLiteral("London"));

    working.SITE = QStringLiteral("Nowhere");
    auto empty = Open();
    EXPECT_TRUE(empty->txtName->text().isEmpty());
    EXPECT_FALSE(empty->cmdHorizon->isEnabled());
    // A box entered while nothing is chosen sends the user to "&Add New Site".
    Focus(empty->txtLatitude);
    EXPECT_EQ(TakeMessages(), QStringList{" Please select a site from the list \n    or choose Add Site first "});
    EXPECT_EQ(QApplication::focusWidget(), empty->cmdNew);
}

// A new site's hours are estimated from its longitude and it is written only once the user has
// typed them; it is appended even when an existing site has its name.
TEST_F(SiteEditorTest, AddsANewSiteAfterItsHoursAreTyped)
{
    auto editor = Open();
    names.push_back(QStringLiteral("Oslo"));
    Click(editor->cmdNew);
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Oslo"));
    EXPECT_TRUE(editor->txtLatitude->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), editor->txtWestLongitude);
    Type(editor->txtWestLongitude, QStringLiteral("111.6"));
    Type(editor->txtLatitude, QStringLiteral("31.96"));
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{"Hours from GMT estimated as -7"});
    EXPECT_EQ(editor->txtHoursFromUT->text(), QStringLiteral("-7"));
    EXPECT_EQ(data::SiteCount(folder.path()), 3);
    EXPECT_TRUE(editor->isVisible());

    Type(editor->txtHoursFromUT, QStringLiteral("-7.2"));
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{});
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    ASSERT_EQ(data::SiteCount(folder.path()), 4);
    const data::Site added = Stored(4);
    EXPECT_EQ(added.name, QStringLiteral("Oslo"));
    EXPECT_FLOAT_EQ(added.westLongitude, 111.6f);
    EXPECT_FLOAT_EQ(added.latitude, 31.96f);
    EXPECT_FLOAT_EQ(added.hoursFromUt, -7.0f);
    EXPECT_EQ(Stored(2).name, QStringLiteral("Oslo"));
    EXPECT_EQ(dialog.CurrentSite, QStringLiteral("Oslo"));
}

// Picking another site writes the edited one first; Cancel drops an edit but keeps what was written.
TEST_F(SiteEditorTest, PickingAnotherSiteWritesTheEditAndCancelDropsOne)
{
    auto editor = Open();
    Type(editor->txtHoursFromUT, QStringLiteral("0.3"));
    ClickEntry(editor->lbxNames, QStringLiteral("Sydney"));
    EXPECT_EQ(TakeMessages(), QStringList{});
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Sydney"));
    EXPECT_FLOAT_EQ(Stored(1).hoursFromUt, 0.5f);

    Type(editor->txtLatitude, QStringLiteral("-34"));
    Click(editor->cmdCancel);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_FLOAT_EQ(Stored(3).latitude, -33.9f);
    EXPECT_FLOAT_EQ(Stored(1).hoursFromUt, 0.5f);
    EXPECT_EQ(dialog.CurrentSite, working.CurrentSite);
}

TEST_F(SiteEditorTest, EachValueCheckShowsItsMessageAndKeepsTheSite)
{
    struct Case {
        const char* longitude;
        const char* latitude;
        const char* hours;
        const char* message;
    };
    const Case cases[] = {
        {"x", "51.5", "0", "  Site Longitude must be a number "},
        {"-361", "51.5", "0", "Longitude range exceeded"},
        {"0", "north", "0", "  Site Latitude must be a number "},
        {"0", "90.5", "0", "Latitude range exceeded"},
        {"0", "51.5", "", "  Hours from UT must be a number "},
        {"0", "51.5", "25", "Timezone range exceeded"},
        {"0", "50", "5", "Please check Hours from UT "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto editor = Open();
        Type(editor->txtWestLongitude, QLatin1String(c.longitude));
        Type(editor->txtLatitude, QLatin1String(c.latitude));
        Type(editor->txtHoursFromUT, QLatin1String(c.hours));
        TakeMessages();
        Click(editor->cmdOK);
        EXPECT_EQ(TakeMessages(), QStringList{QLatin1String(c.message)});
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FLOAT_EQ(Stored(1).latitude, 51.5f);
        EXPECT_FLOAT_EQ(Stored(1).westLongitude, 0.13f);
        EXPECT_FLOAT_EQ(Stored(1).hoursFromUt, 0.0f);
    }
    // Beyond 66 degrees the zone may lie six hours from the estimate.
    auto editor = Open();
    Type(editor->txtLatitude, QStringLiteral("70"));
    Type(editor->txtWestLongitude, QStringLiteral("0"));
    Type(editor->txtHoursFromUT, QStringLiteral("5"));
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{});
    EXPECT_FLOAT_EQ(Stored(1).hoursFromUt, 5.0f);
}

// A box refused on leaving marks the site not valid: another site cannot be picked until it is
// corrected, and the list sends the user back to the boxes.
TEST_F(SiteEditorTest, ARefusedBoxHoldsTheSiteUntilCorrected)
{
    auto editor = Open();
    Type(editor->txtLatitude, QStringLiteral("95"));
    Focus(editor->txtHoursFromUT);
    EXPECT_EQ(TakeMessages(), QStringList{"Latitude range exceeded"});
    EXPECT_EQ(QApplication::focusWidget(), editor->txtLatitude);

    ClickEntry(editor->lbxNames, QStringLiteral("Oslo"));
    EXPECT_EQ(TakeMessages(), QStringList{" There is a problem with the current site. \n"
                                          "      Please correct it or delete the site.  "});
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("London"));
    EXPECT_EQ(editor->lbxNames->currentItem()->text(), QStringLiteral("London"));
    EXPECT_EQ(QApplication::focusWidget(), editor->txtWestLongitude);

    Type(editor->txtLatitude, QStringLiteral("52"));
    ClickEntry(editor->lbxNames, QStringLiteral("Oslo"));
    EXPECT_EQ(TakeMessages(), QStringList{});
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Oslo"));
    EXPECT_FLOAT_EQ(Stored(1).latitude, 52.0f);
}

TEST_F(SiteEditorTest, DeletingBlanksTheRecordAndShowsThePreferredSite)
{
    auto editor = Open(QStringLiteral("Oslo"));
    Click(editor->cmdDelete);
    EXPECT_TRUE(Stored(2).name.trimmed().isEmpty());
    EXPECT_FLOAT_EQ(Stored(2).latitude, 59.9f);
    EXPECT_EQ(Entries(editor->lbxNames), (QStringList{"London", "Sydney"}));
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("London"));
    EXPECT_EQ(editor->DeletionCount(), 1);

    // Deleting the preferred site leaves nothing chosen.
    Click(editor->cmdDelete);
    EXPECT_TRUE(editor->txtName->text().isEmpty());
    EXPECT_EQ(Entries(editor->lbxNames), QStringList{"Sydney"});
    Click(editor->cmdDelete);
    EXPECT_EQ(TakeMessages(), QStringList{"Nothing Selected"});
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{"Nothing Selected"});
    EXPECT_TRUE(editor->isVisible());
}

// More than ten deleted records met or made while the window was open compact SITES.DAT when it closes.
TEST_F(SiteEditorTest, TwelveDeletedRecordsAreDroppedWhenTheWindowCloses)
{
    for (int i = 0; i < 12; ++i)
        data::WriteSite(folder.path(), SiteAt("Gone", 10, 10, -1), 4 + i);
    for (int i = 0; i < 12; ++i)
        data::DeleteSite(folder.path(), 4 + i);
    ASSERT_EQ(data::SiteCount(folder.path()), 15);
    auto editor = Open();
    EXPECT_EQ(editor->DeletionCount(), 12);
    Click(editor->cmdCancel);
    EXPECT_EQ(folder.read(QStringLiteral("SITES.DAT")).size(), 3 * data::SiteRecordLength);
    EXPECT_EQ(Stored(3).name, QStringLiteral("Sydney"));

    // Ten are left in place.
    for (int i = 0; i < 10; ++i)
        data::WriteSite(folder.path(), SiteAt("", 10, 10, -1), 4 + i);
    Open()->reject();
    EXPECT_EQ(data::SiteCount(folder.path()), 13);
}

// "Custom &Horizon" opens the horizon view of the site named in the window, to edit its skyline.
TEST_F(SiteEditorTest, CustomHorizonOpensTheSkylineOfTheSiteShown)
{
    ui::ProgramFolderOverride programFolder(folder.path());
    auto editor = Open(QStringLiteral("Oslo"));
    Click(editor->cmdHorizon);
    ASSERT_EQ(modals.Dialogs().size(), 1u);
    EXPECT_EQ(modals.Dialogs()[0].objectName, QStringLiteral("frmHorizon"));
    EXPECT_TRUE(modals.Dialogs()[0].title.contains(QStringLiteral("Oslo")));
}

// A write that fails is reported and the edit stays in the window for another try.
TEST_F(SiteEditorTest, AFailedWriteIsReportedAndTheEditKept)
{
    auto editor = Open();
    Type(editor->txtLatitude, QStringLiteral("52"));
    // The staging file cannot be created where a folder of its name stands.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("SITES.TMP")));
    Click(editor->cmdOK);
    const QStringList shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("The change could not be saved: "))) << shown[0].toStdString();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->txtLatitude->text(), QStringLiteral("52"));
    EXPECT_FLOAT_EQ(Stored(1).latitude, 51.5f);

    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("SITES.TMP")));
    Click(editor->cmdOK);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(Stored(1).latitude, 52.0f);
}

} // namespace
