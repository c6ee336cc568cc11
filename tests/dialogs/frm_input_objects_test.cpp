// The selection window: the type, the site and the haze shown, the date checks and their messages,
// the world map's moment in the site's time, and the selection handed back for every graph type.
#include "dialogs/selection/frm_input_objects.h"
#include "dialogs/selection/site_texts.h"

#include "data/graph_dates.h"
#include "data/settings_file.h"
#include "data/sites_file.h"
#include "support/site_at.h"
#include "support/temp_folder.h"
#include "ui/clock.h"
#include "ui/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using graph::GraphType;

// The fixed "today" of the FixedClock, so every default date in these tests is 15-Mar-2026.
const QDate Today(2026, 3, 15);

TEST(SelectionSiteTexts, LatitudeLongitudeAndZone)
{
    // Southern latitudes lose their sign and read S. Western longitudes keep their sign and always
    // read W.
    EXPECT_EQ(dialogs::LatitudeText(-33.9f), QStringLiteral("33.9 S"));
    EXPECT_EQ(dialogs::LatitudeText(51.5), QStringLiteral("51.5 N"));
    // Zero is shown as " 0" with a leading space, and as north.
    EXPECT_EQ(dialogs::LatitudeText(0), QStringLiteral(" 0 N"));
    EXPECT_EQ(dialogs::WestLongitudeText(-151.2f), QStringLiteral("-151.2 W"));
    EXPECT_EQ(dialogs::WestLongitudeText(0), QStringLiteral(" 0 W"));
    EXPECT_EQ(dialogs::HoursFromUtText(10), QStringLiteral("UT +10 hours"));
    EXPECT_EQ(dialogs::HoursFromUtText(5.5), QStringLiteral("UT +5.5 hours"));
    // The sign is always written, and "hour" is singular only for ±1. Zero reads "+0 hours".
    EXPECT_EQ(dialogs::HoursFromUtText(-1), QStringLiteral("UT -1 hour"));
    EXPECT_EQ(dialogs::HoursFromUtText(1), QStringLiteral("UT +1 hour"));
    EXPECT_EQ(dialogs::HoursFromUtText(-3.5), QStringLiteral("UT -3.5 hours"));
    EXPECT_EQ(dialogs::HoursFromUtText(0), QStringLiteral("UT +0 hours"));
}

// SITES.DAT holds London as record 1 and Sydney as record 2. The request starts on the Moon at
// London, with calendar dates (julianStyle false) in day-month-year order.
class SelectionWindowTest : public testing::Test {
protected:
    SelectionWindowTest()
    {
        data::WriteSite(folder.path(), testsupport::SiteAt("London", 51.5f, 0.13f, 0), 1);
        data::WriteSite(folder.path(), testsupport::SiteAt("Sydney", -33.9f, -151.2f, 10), 2);
        request.programFolder = folder.path();
        request.working.CurrentType = QStringLiteral("Moon");
        request.working.CurrentSite = QStringLiteral("London");
        request.rules = {false, data::DateOrder::DayMonthYear, 2026};
    }

    // Replaces any window from earlier in the test. The empty SelectionEditors means no object
    // editor callback is set.
    frmInputObjects& Open()
    {
        window = std::make_unique<frmInputObjects>(request, SelectionEditors{});
        return *window;
    }

    // Acts as if the user typed into the box and left it. The edit and finish signals are emitted
    // in that order, without moving the focus.
    static void Type(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        emit box->textEdited(text);
        emit box->editingFinished();
    }

    // Draws and tells whether the window accepted.
    bool Draw()
    {
        // The result is reset first, so an acceptance left by an earlier Draw is not counted
        // again.
        window->setResult(QDialog::Rejected);
        window->cmdDraw->click();
        return window->result() == QDialog::Accepted;
    }

    testsupport::TempFolder folder;
    // Noon at the computer, 12:00 UT: Sydney's clocks read 22:00.
    ui::FixedClock clock{QDateTime(Today, QTime(12, 0)), QDateTime(Today, QTime(12, 0), Qt::UTC)};
    // Records every message box shown during the test, in order.
    ui::MessageRecorder messages;
    SelectionRequest request;
    std::unique_ptr<frmInputObjects> window;
};

TEST_F(SelectionWindowTest, OpensOnTheSelectionWithTodaysDates)
{
    Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Noctigram selection"));
    EXPECT_TRUE(window->optMoon->isChecked());
    EXPECT_EQ(window->lblObjectName->text(), QStringLiteral("Moon Only"));
    EXPECT_EQ(window->lblSiteName->text(), QStringLiteral("London"));
    EXPECT_EQ(window->txtStart->text(), QStringLiteral("15-Mar-2026"));
    // The finish date defaults to 100 days after today: 16 days to the end of March, plus 30, 31
    // and 23 days, reaches 23 June.
    EXPECT_EQ(window->txtFinish->text(), QStringLiteral("23-Jun-2026"));
    EXPECT_TRUE(window->cmdDraw->isEnabled());
    EXPECT_EQ(window->vsbHaze->value(), 5);
    ASSERT_TRUE(Draw());
    // Start and Finish hand back Julian dates: today, and today + 100.
    EXPECT_EQ(window->Start(), data::JulianOfDate(Today));
    EXPECT_EQ(window->Finish(), data::JulianOfDate(Today) + 100);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(SelectionWindowTest, EveryTypeIsDrawnWithItsOwnDates)
{
    // Each case names a type option, the type name stored in the preferences, the draw button's
    // caption, and whether the haze frame is enabled. Only the lunar calendar and the world map
    // disable haze.
    struct Case {
        QRadioButton* frmInputObjects::*option;
        const char* type;
        const char* caption;
        bool hazeEnabled;
    } cases[] = {{&frmInputObjects::optMoving, "Moving", "&Draw Graphic Timetable", true},
                 {&frmInputObjects::optFixed, "Fixed", "&Draw Graphic Timetable", true},
                 {&frmInputObjects::optPlanet, "Planet", "&Draw Graphic Timetable", true},
                 {&frmInputObjects::optList, "List", "&Draw Graphic Timetable", true},
                 {&frmInputObjects::optAllPlanets, "All Planets", "&Draw Graphic Timetable", true},
                 {&frmInputObjects::optSun, "Sun", "&Draw Graphic Timetable", true},
                 {&frmInputObjects::optLunar, "Lunar Calendar", "&Draw Lunar Calendar", false},
                 {&frmInputObjects::optWorld, "World map", "&Draw World map", false},
                 {&frmInputObjects::optMeteor, "Meteor stream", "&Draw Graphic Timetable", true},
                 {&frmInputObjects::optMoon, "Moon", "&Draw Graphic Timetable", true}};
    for (const Case& c : cases) {
        // A fresh window for each type, so no choice carries over from the one before.
        Open();
        (window.get()->*c.option)->click();
        EXPECT_EQ(window->cmdDraw->text(), QLatin1String(c.caption)) << c.type;
        EXPECT_EQ(window->fraHaze->isEnabled(), c.hazeEnabled) << c.type;
        ASSERT_TRUE(Draw()) << c.type << ": " << messages.LastText().toStdString();
        EXPECT_EQ(window->DialogPreferences().CurrentType, QLatin1String(c.type));
        EXPECT_GE(window->Start(), data::JulianOfDate(Today)) << c.type;
    }
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
    // The Sun's graph has no Moon; the Moon's has.
    Open();
    window->optSun->click();
    // The Sun type sets DisplayMoon to 0, and choosing the Moon sets it to -1.
    EXPECT_EQ(window->DialogPreferences().DisplayMoon, 0);
    window->optMoon->click();
    EXPECT_EQ(window->DialogPreferences().DisplayMoon, -1);
}

// "Mask" stands beside the detail button or the planet list, and centred when the type has neither.
TEST_F(SelectionWindowTest, TheMaskButtonStandsBesideTheDetailsOrCentred)
{
    Open();
    window->show();
    const struct {
        QRadioButton* frmInputObjects::*option;
        bool centred;
    } cases[] = {{&frmInputObjects::optMoon, true},
                 {&frmInputObjects::optFixed, false},
                 {&frmInputObjects::optSun, true},
                 {&frmInputObjects::optPlanet, false},
                 {&frmInputObjects::optMeteor, false}};
    for (const auto& c : cases) {
        (window.get()->*c.option)->click();
        // Both layouts are activated so the geometries are settled before they are measured.
        window->layout()->activate();
        window->cmdMask->parentWidget()->layout()->activate();
        const int middle = window->cmdMask->parentWidget()->width() / 2;
        const int centre = window->cmdMask->geometry().center().x();
        const std::string type = (window.get()->*c.option)->text().toStdString();
        // "Centred" allows 2 pixels of error. Otherwise the button must sit more than 10 pixels
        // right of the middle.
        if (c.centred)
            EXPECT_LE(std::abs(centre - middle), 2) << type;
        else
            EXPECT_GT(centre, middle + 10) << type;
    }
}

// Clicking through the types neither resizes the window nor moves its frames, the object type
// options or the draw button; each type still shows its own controls, and none is cut short.
TEST_F(SelectionWindowTest, TheWindowStandsStillAsTheTypeChanges)
{
    Open();
    window->show();
    // The frames lay their controls out, then the window lays the frames out, as an event loop would.
    const auto Settle = [this] {
        // Posted layout requests are delivered first so the frames lay out their controls, then
        // the window's layout is activated.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window->layout()->activate();
    };
    // The window's size, then where the draw button, the object type options and each frame stand.
    const auto geometries = [this] {
        std::vector<QRect> placed{window->rect(), window->cmdDraw->geometry(),
                                  QRect(window->fraObjectType->mapTo(window.get(), QPoint()), window->fraObjectType->size())};
        // Only the frames placed directly in the window are listed.
        for (const QGroupBox* frame : window->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly))
            placed.push_back(frame->geometry());
        std::string text;
        // The rectangles are joined into one string, so a failing comparison shows every position
        // at once.
        for (const QRect& r : placed)
            text += std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                    std::to_string(r.height()) + "; ";
        return text;
    };
    Settle();
    // The layout before any type is clicked, against which each type is compared.
    const std::string first = geometries();
    const struct {
        QRadioButton* frmInputObjects::*option;
        // Each row gives which controls the type shows: the detail button, planet list, mask,
        // start and finish boxes, list date, and the world map's date, hour, minute and summer
        // box.
        bool details, planets, mask, startFinish, listDate, worldMoment;
    } cases[] = {{&frmInputObjects::optMoving, true, false, true, true, false, false},
                 {&frmInputObjects::optFixed, true, false, true, true, false, false},
                 {&frmInputObjects::optPlanet, false, true, true, true, false, false},
                 {&frmInputObjects::optList, true, false, true, false, true, false},
                 {&frmInputObjects::optAllPlanets, false, false, false, true, false, false},
                 {&frmInputObjects::optSun, false, false, true, true, false, false},
                 {&frmInputObjects::optLunar, false, false, false, true, false, false},
                 {&frmInputObjects::optWorld, false, false, false, false, false, true},
                 {&frmInputObjects::optMeteor, true, false, true, true, false, false},
                 {&frmInputObjects::optMoon, false, false, true, true, false, false}};
    for (const auto& c : cases) {
        (window.get()->*c.option)->click();
        Settle();
        const std::string type = (window.get()->*c.option)->text().toStdString();
        EXPECT_EQ(geometries(), first) << type;
        EXPECT_EQ(window->cmdObjectDetails->isVisible(), c.details) << type;
        EXPECT_EQ(window->cboPlanet->isVisible(), c.planets) << type;
        EXPECT_EQ(window->cmdMask->isVisible(), c.mask) << type;
        EXPECT_EQ(window->txtStart->isVisible(), c.startFinish) << type;
        EXPECT_EQ(window->txtFinish->isVisible(), c.startFinish) << type;
        EXPECT_EQ(window->txtListDate->isVisible(), c.listDate) << type;
        for (QWidget* world : std::initializer_list<QWidget*>{window->txtWorldDate, window->txtHour, window->txtMinute,
                                                              window->chkSummer})
            EXPECT_EQ(world->isVisible(), c.worldMoment) << type;
        // Every visible label or line edit must be as wide as its size hint. A widget capped below
        // its hint is held only to its maximum width.
        for (const QWidget* shown : window->findChildren<QWidget*>()) {
            if (!shown->isVisible() || !(qobject_cast<const QLabel*>(shown) || qobject_cast<const QLineEdit*>(shown)))
                continue;
            EXPECT_GE(shown->width(), std::min(shown->sizeHint().width(), shown->maximumWidth()))
                << type << ": " << shown->objectName().toStdString();
        }
    }
}

TEST_F(SelectionWindowTest, LeavingTheListTakesTodaysDatesAgain)
{
    request.working.CurrentType = QStringLiteral("List");
    request.startDate = data::JulianOfDate(QDate(2026, 8, 1));
    Open();
    // isVisibleTo is used because the window has not been shown.
    EXPECT_TRUE(window->txtListDate->isVisibleTo(window.get()));
    EXPECT_FALSE(window->txtFinish->isVisibleTo(window.get()));
    // The list type opens on the request's start date rather than today.
    EXPECT_EQ(window->txtListDate->text(), QStringLiteral("01-Aug-2026"));
    window->optFixed->click();
    // Switching to another type resets the dates to today and today + 100.
    EXPECT_EQ(window->txtStart->text(), QStringLiteral("15-Mar-2026"));
    EXPECT_EQ(window->txtFinish->text(), QStringLiteral("23-Jun-2026"));
}

TEST_F(SelectionWindowTest, DatesAreCheckedAsTheyAreLeftAndOnDrawing)
{
    Open();
    window->optSun->click();
    Type(window->txtStart, QStringLiteral("31-Feb-2026"));
    // A date that does not exist is reported as soon as the start box is left.
    EXPECT_EQ(messages.LastText(), QStringLiteral(" Start date  not a valid date"));
    EXPECT_FALSE(Draw());
    // Draw is then refused with its own message.
    EXPECT_EQ(messages.LastText(), QStringLiteral("Please check the dates "));

    Type(window->txtStart, QStringLiteral("1-Jan-2026"));
    Type(window->txtFinish, QStringLiteral("1-Jan-2043")); // about 6200 days on
    // About 6200 daily lines exceed the 5000-line limit.
    EXPECT_EQ(messages.LastText(),
              QStringLiteral("Timetable will be more than 5000 lines\n           Please enter new dates "));
    const std::size_t shown = messages.Messages().size();
    Type(window->txtFinish, QStringLiteral("1-Jan-2025"));
    // A finish before the start is refused on Draw, but no second message appears as the box is
    // left.
    EXPECT_EQ(messages.Messages().size(), shown) << "the finish message shows once until a start box has the focus";
    EXPECT_FALSE(Draw());
    EXPECT_EQ(messages.LastText(), QStringLiteral("Please check the dates "));

    Type(window->txtFinish, QStringLiteral("1-Apr-2026"));
    ASSERT_TRUE(Draw());
    EXPECT_EQ(window->Start(), data::JulianOfDate(QDate(2026, 1, 1)));
    EXPECT_EQ(window->Finish(), data::JulianOfDate(QDate(2026, 4, 1)));

    // A lunar calendar counts days.
    Open();
    window->optLunar->click();
    Type(window->txtStart, QStringLiteral("1-Jan-2026"));
    Type(window->txtFinish, QStringLiteral("1-Jan-2043"));
    // The lunar calendar's limit is worded in days instead of lines.
    EXPECT_EQ(messages.LastText(), QStringLiteral("Calendar will be more than 5000 days\n           Please enter new dates "));
}

TEST_F(SelectionWindowTest, JulianDatesAreRewrittenAsWholeDays)
{
    request.rules.julianStyle = true;
    Open();
    // The date-order label is hidden when Julian dates are typed.
    EXPECT_FALSE(window->lblDateStyle->isVisibleTo(window.get()));
    // The box shows the Julian date of today less 0.5, as a whole number.
    EXPECT_EQ(window->txtStart->text(), QString::number(data::JulianOfDate(Today) - 0.5, 'f', 0));
    Type(window->txtStart, QStringLiteral("2461100.7"));
    // A typed fraction is dropped, not rounded: .7 does not become the next day.
    EXPECT_EQ(window->txtStart->text(), QStringLiteral("2461100"));
    Type(window->txtFinish, QStringLiteral("2461200"));
    ASSERT_TRUE(Draw());
    // The typed whole number comes back with 0.5 added.
    EXPECT_EQ(window->Start(), 2461100.5);
    EXPECT_EQ(window->Finish(), 2461200.5);
}

TEST_F(SelectionWindowTest, HazeIsKeptBetweenNoneAndSixtyDegrees)
{
    // A stored haze of 95, beyond the 60-degree limit, opens as 5.
    request.working.CurrentHaze = 95;
    Open();
    EXPECT_EQ(window->txtHaze->text(), QStringLiteral("5"));
    Type(window->txtHaze, QStringLiteral("75"));
    // The first message of this test comes from typing 75. The text and the scroll bar are both
    // set back to the limit.
    EXPECT_EQ(messages.Messages().front().text, QStringLiteral(" Maximum haze level 60 degrees"));
    EXPECT_EQ(window->txtHaze->text(), QStringLiteral("60"));
    EXPECT_EQ(window->vsbHaze->value(), 60);
    Type(window->txtHaze, QStringLiteral("-3"));
    EXPECT_EQ(messages.LastText(), QStringLiteral("Minimum haze level 0 "));
    EXPECT_EQ(window->txtHaze->text(), QStringLiteral("0"));
    Type(window->txtHaze, QStringLiteral("thick"));
    EXPECT_EQ(messages.LastText(), QStringLiteral(" Haze level must be a number "));
    // Moving the scroll bar writes its value into the text box, and that value is what Draw
    // stores.
    window->vsbHaze->setValue(20);
    EXPECT_EQ(window->txtHaze->text(), QStringLiteral("20"));
    ASSERT_TRUE(Draw());
    EXPECT_EQ(window->DialogPreferences().CurrentHaze, 20);
}

// The moving, fixed and meteor editors can import, and their import window keeps the recent files
// in the settings file: on their return the LASTIMPORT group is rewritten (moved to the file's end)
// with what the file holds then, so a file recorded inside the editor is kept. The list editor
// cannot import and leaves the file alone.
TEST_F(SelectionWindowTest, ObjectEditorsThatImportRewriteTheRecentFiles)
{
    const QString settings = QString::fromLatin1(data::SettingsFileName);
    // Two LASTIMPORT records lie among other records. The expected result keeps the other records
    // in their order, then the record the editor appended, then the whole group at the end with
    // the newest file first.
    const QByteArray before = "\"LASTIMPORT\",\"C:\\old.txt\"\r\n\"DAYPIXELS\",6\r\n"
                              "\"LASTIMPORT\",\"C:\\older.txt\"\r\n\"SITE\",\"London\"\r\n";
    const QByteArray rewritten = "\"DAYPIXELS\",6\r\n\"SITE\",\"London\"\r\n\"SHOWGAPS\",0\r\n"
                                 "\"LASTIMPORT\",\"C:\\new.txt\"\r\n"
                                 "\"LASTIMPORT\",\"C:\\old.txt\"\r\n\"LASTIMPORT\",\"C:\\older.txt\"\r\n";
    const struct {
        QRadioButton* frmInputObjects::*option;
        GraphType type;
        bool rewrites;
    } cases[] = {{&frmInputObjects::optMoving, GraphType::Moving, true},
                 {&frmInputObjects::optFixed, GraphType::Fixed, true},
                 {&frmInputObjects::optMeteor, GraphType::MeteorStream, true},
                 {&frmInputObjects::optList, GraphType::List, false}};
    for (const auto& c : cases) {
        folder.write(settings, before);
        std::vector<GraphType> opened;
        SelectionEditors editors;
        // Records which type's editor was opened. For the importing types, it also does what their
        // import window does on closing.
        editors.object = [&](data::Preferences&, GraphType type) {
            opened.push_back(type);
            if (!c.rewrites)
                return;
            // What the editor's import window does when it closes: the new file first, the group
            // written at once. A record written after it leaves the group short of the file's end.
            data::LastImportList recent = data::ReadLastImports(folder.path());
            data::RememberImportFile(recent, QStringLiteral("C:\\new.txt"));
            data::WritePreferenceGroup(folder.path(), data::PreferenceGroup::LastImport, request.working, recent);
            // Appends a record after the group, so the group no longer ends the file until the
            // selection window rewrites it.
            folder.write(settings, folder.read(settings) + "\"SHOWGAPS\",0\r\n");
        };
        // The window is built with this case's editors. The detail button then opens the object
        // editor for the chosen type.
        window = std::make_unique<frmInputObjects>(request, std::move(editors));
        (window.get()->*c.option)->click();
        window->cmdObjectDetails->click();
        // The editor must be opened exactly once, with the graph type that matches the option.
        ASSERT_EQ(opened, std::vector<GraphType>{c.type});
        // The list editor leaves the settings file byte for byte as it was.
        EXPECT_EQ(folder.read(settings), c.rewrites ? rewritten : before)
            << graph::GraphTypeName(c.type).toStdString();
    }
}

TEST_F(SelectionWindowTest, SiteIsShownAndRequired)
{
    request.working.CurrentSite = QStringLiteral("Sydney");
    Open();
    // Sydney's stored values pass through the same text functions tested above.
    EXPECT_EQ(window->lblLatitude->text(), QStringLiteral("33.9 S"));
    EXPECT_EQ(window->lblLongitude->text(), QStringLiteral("-151.2 W"));
    EXPECT_EQ(window->lblUniversalTime->text(), QStringLiteral("UT +10 hours"));

    request.working.CurrentSite.clear();
    Open();
    // With no site chosen, the name reads "Nothing Selected", the coordinates are blank and Draw
    // is refused.
    EXPECT_EQ(window->lblSiteName->text(), QStringLiteral("Nothing Selected"));
    EXPECT_TRUE(window->lblLatitude->text().isEmpty());
    EXPECT_FALSE(Draw());
    EXPECT_EQ(messages.LastText(), QStringLiteral("Please select a site "));
}

TEST_F(SelectionWindowTest, TheWorldMapsMomentIsTheSitesTime)
{
    request.working.CurrentSite = QStringLiteral("Sydney");
    request.working.CurrentType = QStringLiteral("World map");
    Open();
    EXPECT_EQ(window->txtWorldDate->text(), QStringLiteral("15-Mar-2026"));
    // 12:00 UT at UT + 10 gives 22. Minutes are written with two digits.
    EXPECT_EQ(window->txtHour->text(), QStringLiteral("22"));
    EXPECT_EQ(window->txtMinute->text(), QStringLiteral("00"));
    EXPECT_FALSE(window->lblDateStyle->isVisibleTo(window.get()));
    Type(window->txtHour, QStringLiteral("23"));
    Type(window->txtMinute, QStringLiteral("30"));
    // Summer time adds an hour to the site's zone, making it UT + 11.
    window->chkSummer->setChecked(true);
    ASSERT_TRUE(Draw());
    // The typed wall-clock time is kept as it stands, in a QDateTime marked UTC, without
    // conversion.
    EXPECT_EQ(window->World().local, QDateTime(Today, QTime(23, 30), Qt::UTC));
    EXPECT_TRUE(window->World().summer);
    // 23:30 at UT + 11 hours is 12:30 UT.
    EXPECT_NEAR(window->Start(), data::JulianOfDate(Today) + 12.5 / 24, 1e-6);

    Open();
    // Hour 24 is outside 0–23, so Draw is refused.
    Type(window->txtHour, QStringLiteral("24"));
    EXPECT_FALSE(Draw());
    EXPECT_EQ(messages.LastText(), QStringLiteral("Please check the time "));
}

} // namespace
