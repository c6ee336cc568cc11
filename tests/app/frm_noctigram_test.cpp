// The main window driven end to end: start-up, the request, the graph it draws, and what each
// change of the selection makes stale.
#include "astro/calendar.h"
#include "data/altitude_masks_file.h"
#include "main_window_fixture.h"
#include "ui/windows_colour.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>
#include <string>

namespace apptest {
namespace {

// Converts a QDate to the Julian day that the state holds, so state dates can be compared exactly.
double JulianOf(const QDate& date)
{
    return astro::DateToJulian({date.year(), date.month(), date.day()});
}

// How many pixels of the graph have a colour: for colours that must be absent everywhere.
int CountColour(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

// Preference colours are stored in the Windows RGB layout; turning them into QColor lets a pixel
// be compared by name.
QColor Colour(std::int32_t windowsRgb)
{
    return ui::ColourFromWindowsRgb(windowsRgb);
}

TEST_F(MainWindowTest, StartsWithoutSettingsOnTheMoonAtLondonAndDrawsAtOnce)
{
    frmNoctigram& w = Start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Noctigram 2.05  London  -  Moon"));
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
    EXPECT_EQ(Child<QComboBox>("cboType")->currentText(), QStringLiteral("Moon"));
    EXPECT_EQ(Child<QComboBox>("cboWhere")->currentText(), QStringLiteral("London"));
    EXPECT_EQ(State().Site.SiteName, QStringLiteral("London"));
    EXPECT_FALSE(Child<QComboBox>("cboWhat")->isEnabled());

    // The first graph is computed inside the progress window and drawn without a request.
    ASSERT_EQ(runs, 1);
    // The first recorded modal is the progress window the first run takes place in.
    EXPECT_EQ(modals.Dialogs().front().title, QStringLiteral("Generating ephemerides"));
    EXPECT_TRUE(State().EphemerisCurrent);
    EXPECT_TRUE(State().LayoutCurrent);
    EXPECT_EQ(State().StartDate, JulianOf(Today));
    // The finish starts 100 days after the start.
    EXPECT_EQ(State().FinishDate, JulianOf(Today) + 100);
    EXPECT_EQ(Child<QDateEdit>("dtpStart")->date(), Today);
    EXPECT_TRUE(Child<ui::PictureArea>("picGraph")->isVisible());
    // The night of 15 March: the waning crescent rises near 05:00, so late evening is plain night;
    // the Sun sets at London about 18:10.
    const data::Preferences& p = w.Preferences().WorkingPreferences;
    EXPECT_EQ(GraphPixel(0, -1.5).name(), Colour(p.NIGHTCOLOUR).name());
    EXPECT_EQ(GraphPixel(0, -7.5).name(), Colour(p.DAYCOLOUR).name());
    // The toolbar of "Moon" appeared with the graph.
    EXPECT_TRUE(Child<QPushButton>("cmdDusk")->isVisible());
    EXPECT_FALSE(Child<QPushButton>("cmdMoon")->isVisible());
    EXPECT_TRUE(Child<QPushButton>("cmdNow")->isEnabled());
}

TEST_F(MainWindowTest, AnObjectThatNoLongerExistsFallsBackToTheMoon)
{
    // Vulcan is reported as not found at start-up, once, and the Moon is taken in its place while
    // the site Sydney is kept.
    WriteSettings({{"PREFEROBJECT", "Planet"}, {"PLANET", "Vulcan"}, {"SITE", "Sydney"}});
    Start();
    ASSERT_EQ(messages.Messages().size(), 1u) << "the start-up report";
    EXPECT_TRUE(messages.LastText().contains(QStringLiteral("Planet not found"))) << messages.LastText().toStdString();
    EXPECT_EQ(Child<QComboBox>("cboType")->currentText(), QStringLiteral("Moon"));
    EXPECT_EQ(window->Preferences().WorkingPreferences.CurrentType, QStringLiteral("Moon"));
    EXPECT_EQ(Child<QComboBox>("cboWhere")->currentText(), QStringLiteral("Sydney"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(State().EphemerisCurrent);
}

TEST_F(MainWindowTest, DrawsTheChosenSiteAndDates)
{
    Start();
    const data::Preferences& p = window->Preferences().WorkingPreferences;
    // Around the June solstice, Sydney has a long night on every line; Longyearbyen has none.
    Choose("cboWhere", QStringLiteral("Sydney"));
    Child<QDateEdit>("dtpStart")->setDate(QDate(2026, 6, 1));
    Child<QDateEdit>("dtpFinish")->setDate(QDate(2026, 7, 15));
    Child<QPushButton>("cmdDrawGraph")->click();
    Settle();
    // Two runs: start-up and this request for new dates.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(State().Site.SiteName, QStringLiteral("Sydney"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Sydney  -  Moon")))
        << window->windowTitle().toStdString();
    EXPECT_EQ(State().StartDate, JulianOf(QDate(2026, 6, 1)));
    EXPECT_EQ(State().FinishDate, JulianOf(QDate(2026, 7, 15)));
    // 5 June at Sydney: dark from about 18:25; the Moon, full on 31 May, rises near 21:00.
    EXPECT_EQ(GraphPixel(4, -4.5).name(), Colour(p.NIGHTCOLOUR).name());
    EXPECT_EQ(GraphPixel(4, -8.5).name(), Colour(p.DAYCOLOUR).name()) << "the Sun sets about 16:55";

    Choose("cboWhere", QStringLiteral("Longyearbyen"));
    EXPECT_EQ(State().Site.SiteName, QStringLiteral("Longyearbyen"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Longyearbyen  -  Moon")))
        << window->windowTitle().toStdString();
    EXPECT_EQ(runs, 2) << "a new site redraws from the same table";
    EXPECT_EQ(CountColour(GraphImage(), Colour(p.NIGHTCOLOUR)), 0);
    for (const double hours : {-9.5, -0.5, 9.5})
        EXPECT_EQ(GraphPixel(2, hours).name(), Colour(p.DAYCOLOUR).name()) << "the midnight Sun, at hour " << hours;
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
}

// The Sun's graph for London on the night of 19 to 20 March 2026 (GMT), read where the published
// times put each band: sunset 18:12, the Sun at -12 degrees 19:21 and at -18 degrees 20:01; in the
// morning -18 degrees 04:15, -12 degrees 04:55, sunrise 06:05. Each hour read lies at least 15 minutes
// from the nearest of them, and off the whole hours where grid lines may be drawn.
TEST_F(MainWindowTest, EachSkyBandLiesAtItsPublishedHoursInEitherOrientation)
{
    // A member pointer names which preference colour each hour must show, so the colours are read
    // from the preferences of each start rather than fixed.
    struct Reading {
        double hours;
        std::int32_t data::Preferences::*colour;
    };
    const Reading readings[] = {
        {-6.5, &data::Preferences::DAYCOLOUR},        {-5.25, &data::Preferences::TWILIGHTCOLOUR},
        {-4.33, &data::Preferences::DUSKCOLOUR},      {-0.5, &data::Preferences::NIGHTCOLOUR},
        {4.58, &data::Preferences::DUSKCOLOUR},       {5.5, &data::Preferences::TWILIGHTCOLOUR},
        {6.5, &data::Preferences::DAYCOLOUR},
    };
    // Each orientation starts from fresh settings; GraphPixel takes a line and an hour, so the
    // same readings hold whichever way the axes lie.
    for (const char* display : {"Landscape", "Portrait"}) {
        SCOPED_TRACE(display);
        WriteSettings({{"PREFEROBJECT", "Sun"}, {"DISPLAY", display}});
        Start();
        const data::Preferences& p = window->Preferences().WorkingPreferences;
        ASSERT_EQ(State().Geometry.Landscape, std::string(display) == "Landscape");
        // Dusk is switched on so its band is drawn and the two dusk readings can be checked.
        Child<QPushButton>("cmdDusk")->click();
        Settle();
        ASSERT_TRUE(State().DuskShown);
        const int line = 4; // the night that begins on 19 March
        ASSERT_EQ(State().StartDate + line, JulianOf(QDate(2026, 3, 19)));
        for (const Reading& r : readings) {
            // Each hour must come before the graph's last hour, or the pixel read would lie
            // outside the drawn night.
            ASSERT_LT(r.hours, State().Geometry.LastHour);
            // Worked example: hour -5.25 is 18:45, 33 minutes after the 18:12 sunset and 36 before
            // 19:21, so it must show the twilight colour.
            EXPECT_EQ(GraphPixel(line, r.hours).name(), Colour(p.*r.colour).name()) << "at hour " << r.hours;
        }
    }
}

TEST_F(MainWindowTest, ChoosingTheSameSiteAgainDoesNothing)
{
    Start();
    // Were the site looked up again, it would not be found now.
    QFile::remove(folder.file(QStringLiteral("SITES.DAT")));
    Choose("cboWhere", QStringLiteral("London"));
    // No message means the file was not read again for the same name.
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
    EXPECT_EQ(State().Site.SiteName, QStringLiteral("London"));
}

TEST_F(MainWindowTest, RefusedRequestsSayWhyAndKeepTheGraph)
{
    Start();
    const double start = State().StartDate;
    // A finish three days before today makes the span run backwards; the refusal keeps the start
    // date as it was.
    Child<QDateEdit>("dtpFinish")->setDate(Today.addDays(-3));
    Child<QPushButton>("cmdDrawGraph")->click();
    EXPECT_EQ(messages.LastText(), QStringLiteral("Finish Date must be later than start date"));
    EXPECT_EQ(State().StartDate, start);

    Child<QDateEdit>("dtpFinish")->setDate(Today.addDays(30));
    // An edited site name that is not in the file is refused at the request; the state's site is
    // left empty, and no new run starts.
    Child<QComboBox>("cboWhere")->setEditText(QStringLiteral("Atlantis"));
    Child<QPushButton>("cmdDrawGraph")->click();
    EXPECT_EQ(messages.LastText(), QStringLiteral("Site not found"));
    EXPECT_TRUE(State().Site.SiteName.isEmpty());
    EXPECT_EQ(runs, 1);
}

// Each change of the selection clears exactly the state it makes stale; the next request redraws,
// computing again only when the table went stale.
TEST_F(MainWindowTest, EachChangeClearsWhatItMakesStale)
{
    struct Case {
        const char* change;
        std::function<void()> act;
        bool ephemerisCurrent;
        bool layoutCurrent;
    };
    const std::vector<Case> cases{
        {"start date", [&] { Child<QDateEdit>("dtpStart")->setDate(Today.addDays(5)); }, false, true},
        {"finish date", [&] { Child<QDateEdit>("dtpFinish")->setDate(Today.addDays(50)); }, false, true},
        {"summer", [&] { Child<QCheckBox>("chkSummer")->toggle(); }, false, true},
        {"object", [&] { Choose("cboWhat", QStringLiteral("Pleiades")); }, false, true},
        // A new site is drawn at once from the same table.
        {"site", [&] { Choose("cboWhere", QStringLiteral("Oslo")); }, true, true},
        {"type", [&] { Choose("cboType", QStringLiteral("Sun")); }, false, true},
    };
    WriteFixedObjects();
    WriteSettings({{"PREFEROBJECT", "Fixed"}, {"FIXED", "Orion nebula"}, {"SITE", "London"}});
    Start();
    ASSERT_EQ(State().Type, graph::GraphType::Fixed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Child<QPushButton>("cmdDrawGraph")->click();
        Settle();
        // ASSERT, because the flags checked after the change mean nothing unless both were set
        // before it.
        ASSERT_TRUE(State().EphemerisCurrent && State().LayoutCurrent);
        const int runsBefore = runs;
        c.act();
        EXPECT_EQ(State().EphemerisCurrent, c.ephemerisCurrent);
        EXPECT_EQ(State().LayoutCurrent, c.layoutCurrent);
        // The change alone never starts a run; only the next request may.
        EXPECT_EQ(runs, runsBefore);
        Child<QPushButton>("cmdDrawGraph")->click();
        Settle();
        // Worked: for the site case ephemerisCurrent is true, so runs stays at runsBefore; for
        // each other case it rises by one.
        EXPECT_EQ(runs, runsBefore + (c.ephemerisCurrent ? 0 : 1));
        EXPECT_TRUE(State().EphemerisCurrent && State().LayoutCurrent);
    }
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
}

TEST_F(MainWindowTest, TheObjectBoxListsTheFileAndLoadsTheChosenObject)
{
    WriteFixedObjects();
    WriteSettings({{"PREFEROBJECT", "Fixed"}, {"FIXED", "Orion nebula"}});
    Start();
    auto* what = Child<QComboBox>("cboWhat");
    EXPECT_TRUE(what->isEnabled());
    // The box lists both objects in the file and starts on the one named in the settings.
    EXPECT_EQ(what->count(), 2);
    EXPECT_EQ(what->currentText(), QStringLiteral("Orion nebula"));
    EXPECT_EQ(State().Fixed.name, QStringLiteral("Orion nebula"));
    // Declination comes back in radians; -5 degrees 23 minutes 28 seconds is about -5.3911
    // degrees.
    EXPECT_NEAR(State().Fixed.declination * 180 / 3.14159265358979, -(5 + 23 / 60.0 + 28 / 3600.0), 1e-6);

    Choose("cboWhat", QStringLiteral("Pleiades"));
    EXPECT_EQ(State().Fixed.name, QStringLiteral("Pleiades"));
    // Right ascension in radians times 12 over pi gives hours: 3 hours 47 minutes is about 3.7833
    // hours.
    EXPECT_NEAR(State().Fixed.rightAscension * 12 / 3.14159265358979, 3 + 47 / 60.0, 1e-6);
    EXPECT_EQ(window->Preferences().WorkingPreferences.CurrentFixed, QStringLiteral("Pleiades"));

    // An object deleted behind the window's back is refused and the previous one kept.
    data::DeleteFixedObject(folder.path(), 1);
    Choose("cboWhat", QStringLiteral("Orion nebula"));
    EXPECT_EQ(messages.LastText(), QStringLiteral("Fixed object not found"));
    // The refused choice puts the box back on the Pleiades and leaves the preference unchanged.
    EXPECT_EQ(what->currentText(), QStringLiteral("Pleiades"));
    EXPECT_EQ(window->Preferences().WorkingPreferences.CurrentFixed, QStringLiteral("Pleiades"));
}

// Calls Invalidate directly on a state with both flags set; GraphType, Object, the dates and
// Summer clear only the ephemeris, NewObject clears both, and Site, Mask and DisplaySettings clear
// only the layout.
TEST(SelectionChange, SiteMaskAndDisplayClearOnlyTheLayout)
{
    using app::SelectionChange;
    struct Case {
        SelectionChange change;
        bool ephemeris, layout;
    };
    for (const Case& c : {Case{SelectionChange::GraphType, true, false}, Case{SelectionChange::Object, true, false},
                          Case{SelectionChange::StartDate, true, false}, Case{SelectionChange::FinishDate, true, false},
                          Case{SelectionChange::Summer, true, false}, Case{SelectionChange::NewObject, true, true},
                          Case{SelectionChange::Site, false, true}, Case{SelectionChange::Mask, false, true},
                          Case{SelectionChange::DisplaySettings, false, true}}) {
        graph::GraphState state;
        state.EphemerisCurrent = state.LayoutCurrent = true;
        app::Invalidate(state, c.change);
        // Each expected value is negated because a cleared flag reads false afterwards.
        EXPECT_EQ(state.EphemerisCurrent, !c.ephemeris) << int(c.change);
        EXPECT_EQ(state.LayoutCurrent, !c.layout) << int(c.change);
    }
}

TEST_F(MainWindowTest, LeavingTheListChoosesNewDates)
{
    Start();
    Child<QDateEdit>("dtpStart")->setDate(QDate(2026, 9, 1));
    Child<QDateEdit>("dtpFinish")->setDate(QDate(2026, 10, 1));
    Child<QPushButton>("cmdDrawGraph")->click();
    Settle();
    ASSERT_EQ(State().StartDate, JulianOf(QDate(2026, 9, 1)));
    // Choosing List keeps the start and hides the finish picker.
    Choose("cboType", QStringLiteral("List"));
    EXPECT_EQ(State().StartDate, JulianOf(QDate(2026, 9, 1)));
    EXPECT_FALSE(Child<QDateEdit>("dtpFinish")->isVisible());
    Choose("cboType", QStringLiteral("Moon"));
    // Leaving List for Moon resets the dates to today and today plus 100, in the state and in the
    // picker.
    EXPECT_EQ(State().StartDate, JulianOf(Today));
    EXPECT_EQ(State().FinishDate, JulianOf(Today) + 100);
    EXPECT_EQ(Child<QDateEdit>("dtpFinish")->date(), Today.addDays(100));
    EXPECT_TRUE(Child<QDateEdit>("dtpFinish")->isVisible());
}

TEST_F(MainWindowTest, JulianDatesAreTypedCheckedAndRewritten)
{
    WriteSettings({{"DATETYPE", "Julian"}});
    Start();
    auto* start = Child<QLineEdit>("txtStart");
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(Child<QDateEdit>("dtpStart")->isVisible());
    // The box shows a whole day: the Julian day of today, which the state holds at .5, less half a
    // day.
    EXPECT_EQ(start->text(), QString::number(JulianOf(Today) - 0.5, 'f', 0));

    start->setText(QStringLiteral("soon"));
    // setModified marks the text as changed before editingFinished is emitted, as typing would.
    start->setModified(true);
    emit start->editingFinished();
    EXPECT_EQ(messages.LastText(), QStringLiteral(" Start date  must be numeric"));
    // The refused text leaves the table current.
    EXPECT_TRUE(State().EphemerisCurrent);

    start->setText(QStringLiteral("2461200.7"));
    start->setModified(true);
    emit start->editingFinished();
    // Worked: 2461200.7 is cut down to 2461200 in the box, not rounded up, and held as 2461200.5
    // in the state, which makes the table stale.
    EXPECT_EQ(start->text(), QStringLiteral("2461200"));
    EXPECT_EQ(State().StartDate, 2461200.5);
    EXPECT_FALSE(State().EphemerisCurrent);
    Child<QPushButton>("cmdDrawGraph")->click();
    Settle();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(State().GraphStart, 2461200.5);
}

// The graph scrolls along its day axis when its days do not fit, and moves only on release: under
// the graph in landscape, beside it in portrait.
struct ScrollCase {
    const char* display;
    const char* picture;
    app::ScrollOrientation orientation;
};

// Runs the scrolling test once for each orientation given below.
class GraphScrolling : public MainWindowTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(GraphScrolling, MovesTheSectionOnReleaseWithoutANewRun)
{
    const ScrollCase& c = GetParam();
    WriteSettings({{"STARTDAYS", "1000"}, {"DISPLAY", c.display}});
    Start();
    ASSERT_LT(State().Geometry.VisibleDays, State().Geometry.DayCount);
    auto* bar = Child<ui::PictureArea>(c.picture);
    ASSERT_TRUE(bar->isVisible());
    const app::PictureScrollBar& scroll = window->ScrollBar(c.orientation);
    EXPECT_TRUE(scroll.Enabled);
    const double firstLine = State().Geometry.SectionStart;
    // A point 10 pixels past the thumb's far end lies on the trough after it.
    const int along = int(scroll.ThumbPos + scroll.ThumbLength) + 10;
    const QPoint besideTheThumb = c.orientation == app::ScrollOrientation::Horizontal
                                      ? QPoint(along, bar->height() / 2)
                                      : QPoint(bar->width() / 2, along);

    QMouseEvent press(QEvent::MouseButtonPress, besideTheThumb, bar->mapToGlobal(besideTheThumb), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    // The press already moves the bar's value, to twice the visible days, while the section stays
    // where it was until the release.
    EXPECT_EQ(scroll.Value, 2 * State().Geometry.VisibleDays);
    EXPECT_EQ(State().Geometry.SectionStart, firstLine);
    QMouseEvent release(QEvent::MouseButtonRelease, besideTheThumb, bar->mapToGlobal(besideTheThumb), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    Settle();
    // The release moves the section on by one screenful of days, over the same table, with no new
    // run.
    EXPECT_EQ(State().Geometry.SectionStart, firstLine + State().Geometry.VisibleDays);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(State().EphemerisCurrent);
}

// Landscape is checked on the bar under the graph and Portrait on the bar beside it.
INSTANTIATE_TEST_SUITE_P(Orientations, GraphScrolling,
                         testing::Values(ScrollCase{"Landscape", "picGraphHScroll", app::ScrollOrientation::Horizontal},
                                         ScrollCase{"Portrait", "picGraphVScroll", app::ScrollOrientation::Vertical}));

TEST_F(MainWindowTest, StartsWithTheChosenAltitudeMaskOrTheHazePseudoMask)
{
    data::AltitudeMask tenDegrees;
    tenDegrees.name = QStringLiteral("Ten degrees");
    // Only the first level is given a value and marked active; the others stay at -1 as filled.
    tenDegrees.levels.fill(-1);
    tenDegrees.levels[0] = 10;
    tenDegrees.active[0] = -1;
    // ASSERT on ok, since a mask that was not written would make the first check fail for the
    // wrong reason.
    ASSERT_TRUE(data::WriteAltitudeMask(folder.path(), tenDegrees, 1).ok);

    WriteSettings({{"ALTITUDEMASK", "Ten degrees"}});
    Start();
    EXPECT_EQ(State().Mask.name, QStringLiteral("Ten degrees"));

    // The settings are rewritten and the window started again, now with a mask name that is not in
    // the file; Haze is taken in its place.
    WriteSettings({{"ALTITUDEMASK", "Deleted mask"}});
    Start();
    EXPECT_EQ(State().Mask.name, QStringLiteral("Haze"));
}

} // namespace
} // namespace apptest
