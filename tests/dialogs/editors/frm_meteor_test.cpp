// The meteor-stream editor end to end: values shown in the editor's patterns, a stream added and
// changed, the thirteen checks, and METEOR.DAT never compacted.
#include "data/meteor_streams_file.h"
#include "dialogs/editors/frm_meteor.h"
#include "support/editor_answers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Every field is filled so that a read-back can be compared field by field; the editor opens on
// this stream because METEORSTREAM names it and it is record 1.
astro::MeteorStream Perseids()
{
    astro::MeteorStream s;
    s.name = "Perseids";
    s.solarLongitude = 140.0f;
    s.radiantRa = 3.2f;
    s.radiantDec = 58.0f;
    s.dailyRa = 1.35f;
    s.dailyDec = 0.12f;
    s.zhr = 100;
    s.daysBefore = 25;
    s.daysAfter = 8;
    s.mainSlope = 0.35f;
    s.backgroundZhr = 10;
    s.slopeBefore = 0.05f;
    s.slopeAfter = 0.2f;
    return s;
}

class MeteorEditorTest : public testsupport::EditorTest {
protected:
    // Perseids is written as record 1 and a Geminids copy with another longitude as record 2, so
    // the list holds two entries in file order; dialog starts as a copy of working, and the chosen
    // stream comes back through it as CurrentMeteor.
    MeteorEditorTest()
    {
        working.METEORSTREAM = QStringLiteral("Perseids");
        astro::MeteorStream geminids = Perseids();
        geminids.name = "Geminids";
        geminids.solarLongitude = 262.2f;
        data::WriteMeteorStream(folder.path(), Perseids(), 1);
        data::WriteMeteorStream(folder.path(), geminids, 2);
        dialog = working;
    }

    std::unique_ptr<frmMeteor> Open()
    {
        // Each call builds a fresh editor over the same folder, so a test can reopen after a
        // change and each case in a loop starts clean.
        auto editor = std::make_unique<frmMeteor>(folder.path(), working, dialog);
        Show(*editor);
        return editor;
    }

    // Reads METEOR.DAT itself rather than the editor, so a check here shows what was or was not
    // written.
    astro::MeteorStream Stored(int record) const { return data::ReadMeteorStream(folder.path(), record).value(); }

    data::Preferences working;
    data::Preferences dialog;
};

TEST_F(MeteorEditorTest, ShowsTheStreamInTheEditorsPatternsInFileOrder)
{
    auto editor = Open();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Meteor streams"));
    EXPECT_EQ(Entries(editor->lbxNames), (QStringList{"Perseids", "Geminids"}));
    // The expected text keeps the editor's patterns, with a leading space for longitude,
    // declination and the daily motions.
    EXPECT_EQ(editor->txtSolarLongitude->text(), QStringLiteral(" 140.0"));
    // radiantRa is split into hours and minutes: 3.2 gives 3 hours and 0.2 × 60 = 12 minutes.
    EXPECT_EQ(editor->txtRaHours->text(), QStringLiteral("3"));
    EXPECT_EQ(editor->txtRaMinutes->text(), QStringLiteral("12"));
    EXPECT_EQ(editor->txtDeclination->text(), QStringLiteral(" 58.0"));
    EXPECT_EQ(editor->txtDailyRa->text(), QStringLiteral(" 1.35"));
    EXPECT_EQ(editor->txtDailyDec->text(), QStringLiteral(" 0.12"));
    EXPECT_EQ(editor->txtZhr->text(), QStringLiteral("100"));
    EXPECT_EQ(editor->txtDaysBefore->text(), QStringLiteral("25"));
    EXPECT_EQ(editor->txtMainSlope->text(), QStringLiteral("0.35"));
    EXPECT_EQ(editor->txtSlopeBefore->text(), QStringLiteral("0.05"));
}

TEST_F(MeteorEditorTest, AddsAStreamAndChangesOne)
{
    auto editor = Open();
    // Changing ZHR leaves Perseids with an unsaved change that New has to deal with before the new
    // stream is shown.
    Type(editor->txtZhr, QStringLiteral("110"));
    // Queues the name that the stream made by New takes, as the name box shows below.
    names.push_back(QStringLiteral("Quadrantids"));
    // "New Stream" writes the change first.
    Click(editor->cmdNew);
    EXPECT_EQ(Stored(1).zhr, 110);
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Quadrantids"));
    EXPECT_EQ(QApplication::focusWidget(), editor->txtSolarLongitude);
    // Member pointers let one table name each box once; the background ZHR box is left out, which
    // is why it reads back as 0.
    const std::pair<QLineEdit* frmMeteor::*, const char*> values[] = {
        {&frmMeteor::txtSolarLongitude, "283.15"}, {&frmMeteor::txtZhr, "110"},
        {&frmMeteor::txtRaHours, "15"},           {&frmMeteor::txtRaMinutes, "18"},
        {&frmMeteor::txtDeclination, "49"},       {&frmMeteor::txtDailyRa, "0.8"},
        {&frmMeteor::txtDailyDec, "-0.2"},        {&frmMeteor::txtDaysBefore, "4"},
        {&frmMeteor::txtDaysAfter, "4"},          {&frmMeteor::txtMainSlope, "2.5"},
        {&frmMeteor::txtSlopeBefore, "0"},        {&frmMeteor::txtSlopeAfter, "0"},
    };
    for (const auto& [box, text] : values)
        Type((*editor).*box, QLatin1String(text));
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{});
    const astro::MeteorStream added = Stored(3);
    EXPECT_EQ(added.name, "Quadrantids");
    EXPECT_FLOAT_EQ(added.solarLongitude, 283.15f);
    // Hours and minutes are joined back into one value: 15 + 18 / 60 = 15.3.
    EXPECT_FLOAT_EQ(added.radiantRa, 15.3f);
    EXPECT_FLOAT_EQ(added.dailyDec, -0.2f);
    // An empty background rate counts as 0.
    EXPECT_EQ(added.backgroundZhr, 0);
    // OK hands the new stream back through dialog, not working.
    EXPECT_EQ(dialog.CurrentMeteor, QStringLiteral("Quadrantids"));
    EXPECT_TRUE(editor->ObjectChosen());
}

TEST_F(MeteorEditorTest, ARefusedBoxKeepsTheFocusAndOkStopsAtTheFirstRefusal)
{
    auto editor = Open();
    // A daily RA of 12 is refused as soon as the box loses focus, not only at OK, and the focus is
    // put back on it.
    Type(editor->txtDailyRa, QStringLiteral("12"));
    Focus(editor->txtDailyDec);
    EXPECT_EQ(TakeMessages(), QStringList{"Large RA motion is unlikely "});
    EXPECT_EQ(QApplication::focusWidget(), editor->txtDailyRa);
    // Corrected so that the OK below is refused only for the longitude.
    Type(editor->txtDailyRa, QStringLiteral("1.4"));

    Type(editor->txtSolarLongitude, QStringLiteral("361"));
    Click(editor->cmdOK);
    EXPECT_EQ(TakeMessages(), QStringList{"Longitude range 0 to 360 exceeded "});
    EXPECT_EQ(QApplication::focusWidget(), editor->txtSolarLongitude);
    EXPECT_TRUE(editor->isVisible());
    // Record 1 still holds the old daily RA, so a refused OK wrote nothing, not even the boxes
    // that passed.
    EXPECT_FLOAT_EQ(Stored(1).dailyRa, 1.35f);

    // Another stream replaces the unsaved change only when the user agrees.
    Type(editor->txtSolarLongitude, QStringLiteral("140.5"));
    // Cancel is the answer to the abandon question, so the editor stays on Perseids.
    messages.AnswerNext(ui::MessageAnswer::Cancel);
    ClickEntry(editor->lbxNames, QStringLiteral("Geminids"));
    EXPECT_EQ(TakeMessages(), QStringList{"Abandon changes to current stream ??"});
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Perseids"));
}

// Each box's check, run at OK through the stream editor; the stream stays as it was.
TEST_F(MeteorEditorTest, EachCheckShowsItsMessageAtOk)
{
    // Boxes are held as member pointers because each case opens its own editor and finds the box
    // in it.
    struct Case {
        QLineEdit* frmMeteor::*box;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {&frmMeteor::txtSolarLongitude, "x", "  Longitude must be a number "},
        {&frmMeteor::txtZhr, "1e7", "ZHR range 0 to 999999 exceeded "},
        {&frmMeteor::txtRaHours, "25", "Hours range 0 to 24 exceeded "},
        {&frmMeteor::txtRaMinutes, "m", "  RA minutes must be a number "},
        {&frmMeteor::txtDeclination, "-91", "Declination range -90 to +90 exceeded "},
        {&frmMeteor::txtDailyDec, "11", "Large declination motion is unlikely "},
        {&frmMeteor::txtDaysBefore, "31", "Stream limit before, range 0 to 30 exceeded "},
        {&frmMeteor::txtDaysAfter, "d", "  Stream limit after, must be a number of days"},
        {&frmMeteor::txtMainSlope, "100", "Main slope, range 0 to 99 exceeded "},
        {&frmMeteor::txtBackgroundZhr, "z", "  ZHR must be a number "},
        {&frmMeteor::txtSlopeBefore, "-1", "Before slope, range 0 to 99 exceeded "},
        {&frmMeteor::txtSlopeAfter, "s", "  After slope must be a number"},
    };
    // A byte snapshot of METEOR.DAT; the final comparison shows that none of the twelve refusals
    // wrote anything.
    const QByteArray before = folder.read(QStringLiteral("METEOR.DAT"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto editor = Open();
        QLineEdit* box = (*editor).*c.box;
        Type(box, QLatin1String(c.typed));
        Click(editor->cmdOK);
        EXPECT_EQ(TakeMessages(), QStringList{QLatin1String(c.message)});
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(editor->isVisible());
    }
    EXPECT_EQ(folder.read(QStringLiteral("METEOR.DAT")), before);
}

// Deleted streams stay in METEOR.DAT as blank records, however many there are.
TEST_F(MeteorEditorTest, DeletedStreamsStayInTheFile)
{
    // Twelve blank records, numbered 3 to 14, follow the two streams; the editor counts them as
    // deletions instead of dropping them.
    for (int i = 0; i < 12; ++i)
        data::WriteMeteorStream(folder.path(), {}, 3 + i);
    const QByteArray before = folder.read(QStringLiteral("METEOR.DAT"));
    auto editor = Open();
    EXPECT_EQ(editor->DeletionCount(), 12);
    // Deletes Perseids, the stream shown, so only Geminids stays listed and the boxes are left
    // empty.
    Click(editor->cmdDelete);
    EXPECT_EQ(Entries(editor->lbxNames), QStringList{"Geminids"});
    EXPECT_TRUE(editor->txtName->text().isEmpty());
    Click(editor->cmdCancel);
    // The file keeps its size and all 14 record slots, blank ones included.
    EXPECT_EQ(folder.read(QStringLiteral("METEOR.DAT")).size(), before.size());
    EXPECT_EQ(data::MeteorStreamCount(folder.path()), 14);
}

} // namespace
