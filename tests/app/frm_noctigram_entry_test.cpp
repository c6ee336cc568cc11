// The main window as a new user drives it: dates that stay what the boxes show, objects chosen
// before the user chooses, typed dates read and refused with their messages, Enter through the
// boxes, the graph's paging keys and wheel, the toolbar by Tab, and the status line's hint.
#include "app/picture_scroll_bar.h"
#include "astro/calendar.h"
#include "graph/text/band_legend.h"
#include "main_window_fixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace apptest {
namespace {

// Converts a QDate to the Julian day that the window state holds, so state dates can be compared
// exactly with EXPECT_EQ.
double JulianOf(const QDate& date)
{
    return astro::DateToJulian({date.year(), date.month(), date.day()});
}

// Adds keyboard helpers that drive the date pickers and the focus as a user does, so the window's
// own key and editing handlers run rather than plain setters.
class MainWindowEntryTest : public MainWindowTest {
protected:
    // Steps the year of a picker with the Up key, as a user does.
    void StepYears(const char* picker, int years)
    {
        auto* box = Child<QDateEdit>(picker);
        box->setFocus();
        // Selecting the year section makes each Up press add one year rather than one day.
        box->setCurrentSection(QDateTimeEdit::YearSection);
        for (int i = 0; i < years; ++i)
            QTest::keyClick(box, Qt::Key_Up);
        Settle();
    }

    // Replaces a picker's text by typing, then presses Enter.
    void TypeDate(const char* picker, const QString& text)
    {
        auto* box = Child<QDateEdit>(picker);
        box->setFocus();
        // selectAll first so the typed text replaces the whole date rather than being inserted
        // into it.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        Settle();
    }

    void Activate()
    {
        // The focus checks and key clicks below need this window to be the active one; Settle lets
        // the activation be processed before they run.
        QApplication::setActiveWindow(window.get());
        Settle();
    }

    QDate Finish() const { return Child<QDateEdit>("dtpFinish")->date(); }
};

// The finish date the window starts with, 100 days after today.
const QDate DefaultFinish = Today.addDays(100);

TEST_F(MainWindowEntryTest, ATypeChangeKeepsEveryStepOfThePickers)
{
    Start();
    // Three Up presses move the finish from today plus 100 days to the same day three years on;
    // the type change after it must not reset that.
    StepYears("dtpFinish", 3);
    ASSERT_EQ(Finish(), DefaultFinish.addYears(3));
    Choose("cboType", QStringLiteral("Sun"));
    EXPECT_EQ(Finish(), DefaultFinish.addYears(3));
    EXPECT_EQ(State().FinishDate, JulianOf(DefaultFinish.addYears(3)));
    Child<QPushButton>("cmdDrawGraph")->click();
    Settle();
    // The drawn graph ends on the stepped date too, not only the picker and the state.
    EXPECT_EQ(State().GraphFinish, JulianOf(DefaultFinish.addYears(3)));
    // No message means the stepped span was accepted as drawn.
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
}

TEST_F(MainWindowEntryTest, ASiteChangeDrawsTheDatesThatTheBoxesShow)
{
    Start();
    StepYears("dtpFinish", 2);
    Choose("cboWhere", QStringLiteral("Oslo"));
    EXPECT_EQ(State().Site.SiteName, QStringLiteral("Oslo"));
    EXPECT_TRUE(State().EphemerisCurrent);
    EXPECT_EQ(runs, 2) << "new dates need a new table";
    EXPECT_EQ(State().GraphFinish, JulianOf(DefaultFinish.addYears(2)));
    // The picker keeps its stepped date after the site change and the new run.
    EXPECT_EQ(Finish(), DefaultFinish.addYears(2));
}

TEST_F(MainWindowEntryTest, ARefusedSpanKeepsTheBoxesDatesThroughATypeChange)
{
    Start();
    // Fifteen years past the default finish makes the span long enough to be refused by the
    // timetable's line limit.
    StepYears("dtpFinish", 15);
    Child<QPushButton>("cmdDrawGraph")->click();
    EXPECT_TRUE(messages.LastText().startsWith(QStringLiteral("Timetable will be more than 5000 lines")));
    StepYears("dtpStart", 1);
    Choose("cboType", QStringLiteral("Sun"));
    const QDate start = Child<QDateEdit>("dtpStart")->date();
    // Start was today; one Up on its year gives today plus a year, still before the finish, so the
    // pair stays in order after the type change.
    EXPECT_EQ(start, Today.addYears(1));
    EXPECT_EQ(Finish(), DefaultFinish.addYears(15));
    EXPECT_LT(start, Finish());
    EXPECT_EQ(State().StartDate, JulianOf(start));
}

TEST_F(MainWindowEntryTest, AChosenTypeStartsWithThePreferredOrFirstObject)
{
    // Each case builds its own folder with London and the Pleiades, adds the Orion nebula only
    // when orionShipped is set, and names the object the chosen type must start with.
    struct Case {
        const char* type;
        bool orionShipped;
        const char* expected;
    };
    for (const Case& c : {Case{"Fixed", true, "Orion nebula"}, Case{"Fixed", false, "Pleiades"},
                          Case{"Planet", true, "Venus"}}) {
        SCOPED_TRACE(std::string(c.type) + " " + c.expected);
        testsupport::TempFolder own;
        // The override points the program at this case's folder, so the cases do not share files.
        ui::ProgramFolderOverride ownFolder(own.path());
        data::WriteSite(own.path(), SiteAt("London", 51.5f, 0.13f, 0), 1);
        data::WriteFixedObject(own.path(), {"Pleiades", "3", "47", "0", "24", "7", "0", 2000, 1.6f}, 1);
        if (c.orionShipped)
            data::WriteFixedObject(own.path(), {"Orion nebula", "5", "35", "17", "-5", "23", "28", 2000, 4}, 2);
        // runs keeps counting across the cases of this one test, so each case takes its own base;
        // start-up and the drawn request give the two new runs.
        const int runsBefore = runs;
        Start();
        // The Orion nebula is written as record 2 yet is chosen when present, while without it the
        // first record, the Pleiades, is chosen.
        Choose("cboType", QLatin1String(c.type));
        EXPECT_EQ(Child<QComboBox>("cboWhat")->currentText(), QLatin1String(c.expected));
        Child<QPushButton>("cmdDrawGraph")->click();
        Settle();
        EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
        EXPECT_EQ(runs, runsBefore + 2);
        EXPECT_TRUE(State().EphemerisCurrent);
    }
}

TEST_F(MainWindowEntryTest, TypedDatesAreReadOrRefusedWithTheirMessage)
{
    Start();
    Activate();
    struct Case {
        const char* typed;
        const char* message;
    };
    // An impossible day and a year outside the accepted range each give one message and leave the
    // picker, the state and the focus as they were.
    for (const Case& c : {Case{"31-Feb-2026", " Start date  not a valid date"},
                          Case{"1/1/1200", " Start date  outside date range"}}) {
        SCOPED_TRACE(c.typed);
        const size_t shown = messages.Messages().size();
        TypeDate("dtpStart", QLatin1String(c.typed));
        // ASSERT on exactly one new message, since LastText below would otherwise read an older
        // message.
        ASSERT_EQ(messages.Messages().size(), shown + 1);
        EXPECT_EQ(messages.LastText(), QLatin1String(c.message));
        EXPECT_EQ(Child<QDateEdit>("dtpStart")->date(), Today);
        EXPECT_EQ(State().StartDate, JulianOf(Today));
        EXPECT_EQ(QApplication::focusWidget(), Child<QDateEdit>("dtpStart")) << "the focus stays";
    }

    // A good date moves on to the finish; Enter there draws.
    TypeDate("dtpStart", QStringLiteral("01-Jun-2026"));
    EXPECT_EQ(Child<QDateEdit>("dtpStart")->date(), QDate(2026, 6, 1));
    // A good start date passes the focus on to the finish picker.
    EXPECT_EQ(QApplication::focusWidget(), Child<QDateEdit>("dtpFinish"));
    TypeDate("dtpFinish", QStringLiteral("15-Aug-2026"));
    // Enter on the finish draws: one run beyond start-up.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(State().EphemerisCurrent);
    EXPECT_EQ(State().GraphStart, JulianOf(QDate(2026, 6, 1)));
    EXPECT_EQ(State().GraphFinish, JulianOf(QDate(2026, 8, 15)));
    // The two messages are the two refusals above; the good dates add none.
    EXPECT_EQ(messages.Messages().size(), 2u);
}

TEST_F(MainWindowEntryTest, EnterMovesThroughTheJulianBoxesAndDrawsFromTheLast)
{
    WriteSettings({{"DATETYPE", "Julian"}});
    Start();
    Activate();
    auto* start = Child<QLineEdit>("txtStart");
    auto* finish = Child<QLineEdit>("txtFinish");
    start->setFocus();
    start->selectAll();
    // A word in the Julian box is refused at Enter with one message, and the focus stays there so
    // it can be corrected.
    QTest::keyClicks(start, QStringLiteral("soon"));
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(messages.LastText(), QStringLiteral(" Start date  must be numeric"));
    EXPECT_EQ(QApplication::focusWidget(), start);
    ASSERT_EQ(messages.Messages().size(), 1u) << "one message for one Enter";

    start->selectAll();
    // The same box is retyped after the refusal; this time Enter moves on to the finish.
    QTest::keyClicks(start, QStringLiteral("2461200"));
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), finish);
    finish->selectAll();
    QTest::keyClicks(finish, QStringLiteral("2461300"));
    QTest::keyClick(finish, Qt::Key_Return);
    Settle();
    EXPECT_EQ(runs, 2);
    // The typed whole day 2461200 is held as 2461200.5, half a day on, and the finish 2461300
    // likewise as 2461300.5.
    EXPECT_EQ(State().GraphStart, 2461200.5);
    EXPECT_EQ(State().GraphFinish, 2461300.5);
    EXPECT_EQ(messages.Messages().size(), 1u);
}

TEST_F(MainWindowEntryTest, TheKeyboardAloneChoosesAndDraws)
{
    WriteFixedObjects();
    Start();
    Activate();
    auto* type = Child<QComboBox>("cboType");
    type->setFocus();
    // Down from "Moon" to "Planet"; Enter moves to the object box, its Enter to the start.
    QTest::keyClick(type, Qt::Key_Down);
    ASSERT_EQ(type->currentText(), QStringLiteral("Planet"));
    QTest::keyClick(type, Qt::Key_Return);
    auto* what = Child<QComboBox>("cboWhat");
    EXPECT_EQ(QApplication::focusWidget(), what);
    // Venus is what Planet starts with here, so Enter on the object box moves on without changing
    // it.
    EXPECT_EQ(what->currentText(), QStringLiteral("Venus"));
    QTest::keyClick(what, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Child<QDateEdit>("dtpStart"));
    // The first Enter leaves the start picker for the finish, and the second draws from the
    // finish.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(State().Type, graph::GraphType::Planet);
    EXPECT_TRUE(State().EphemerisCurrent);
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
}

TEST_F(MainWindowEntryTest, PagingKeysAndTheWheelScrollTheGraph)
{
    // STARTDAYS 1000 gives more days than the graph shows at once, which the paging below needs.
    WriteSettings({{"STARTDAYS", "1000"}});
    Start();
    Activate();
    // g is a reference into the state, so it reads each new SectionStart after every key.
    const graph::GraphGeometry& g = State().Geometry;
    ASSERT_LT(g.VisibleDays, g.DayCount);
    const double first = g.SectionStart;
    auto* picture = Child<ui::PictureArea>("picGraph");
    picture->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), picture);

    QTest::keyClick(picture, Qt::Key_PageDown);
    // PageDown moves the section on by exactly one screenful of days, and PageUp brings it back.
    EXPECT_EQ(g.SectionStart, first + g.VisibleDays);
    QTest::keyClick(picture, Qt::Key_PageUp);
    EXPECT_EQ(g.SectionStart, first);
    QTest::keyClick(picture, Qt::Key_End);
    const app::PictureScrollBar& bar = window->ScrollBar(app::ScrollOrientation::Horizontal);
    EXPECT_EQ(bar.Value, bar.Max);
    // End puts the bar at its maximum, so the section starts within the last two screenfuls of
    // days.
    EXPECT_GT(g.SectionStart, first + g.DayCount - 2 * g.VisibleDays);
    QTest::keyClick(picture, Qt::Key_Home);
    EXPECT_EQ(g.SectionStart, first);

    // A wheel step is the larger of WheelLines and a tenth of the visible days; two notches
    // towards the user, a negative angle, move the section on by two steps.
    const int step = std::max(app::WheelLines, g.VisibleDays / 10);
    const QPointF inside(picture->width() / 2.0, picture->height() / 2.0);
    QWheelEvent towardsTheUser(inside, picture->mapToGlobal(inside), {}, QPoint(0, -2 * app::WheelNotch),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture, &towardsTheUser);
    EXPECT_EQ(g.SectionStart, first + 2 * step);
    // Neither keys nor the wheel start a new run; the section moves over the table already
    // computed.
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowEntryTest, TabReachesTheToolbar)
{
    Start();
    Activate();
    Child<QPushButton>("cmdDrawGraph")->setFocus();
    QStringList reached;
    // Twelve Tabs from the draw button must pass the toolbar; the widgets reached are printed if
    // either toggle is missing.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    EXPECT_TRUE(reached.contains(QStringLiteral("cmdDusk"))) << reached.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(reached.contains(QStringLiteral("cmdGrid"))) << reached.join(QLatin1Char(' ')).toStdString();
    // Space on a focused toggle works it.
    auto* dusk = Child<QPushButton>("cmdDusk");
    dusk->setFocus();
    QTest::keyClick(dusk, Qt::Key_Space);
    EXPECT_TRUE(State().DuskShown);
    EXPECT_TRUE(dusk->isChecked());
}

TEST_F(MainWindowEntryTest, EveryFormOfTheStatusLineWritesTheNightLimitRoundedToTheNearestDegree)
{
    Start();
    // The astronomical night limit comes back from its radians as -17.99998 degrees.
    const graph::BandLegendSubject subject =
        graph::BandLegendSubjectOf(State(), window->Preferences().WorkingPreferences);
    // Each of the legend's stages 1 to 5 must round the night limit to -18.
    for (int stage = 1; stage <= 5; ++stage)
        EXPECT_TRUE(graph::BandLegendStage(stage, subject).night.contains(QStringLiteral("-18"))) << stage;
    // Three widths make the status line fit the legend differently, and each fitted form must
    // still carry -18.
    for (const int width : {1200, 600, 380}) {
        window->resize(width, window->height());
        Settle();
        auto* status = Child<ui::PictureArea>("picStatus");
        const graph::BandLegendTexts texts = graph::FitBandLegend(
            subject, status->width(), [&](const QString& text) { return status->DrawingSurface().TextWidth(text); });
        EXPECT_TRUE(texts.night.contains(QStringLiteral("-18"))) << width << ": " << texts.night.toStdString();
    }
}

TEST_F(MainWindowEntryTest, AStaleGraphLeavesAHintInTheStatusLine)
{
    Start();
    auto* status = Child<ui::PictureArea>("picStatus");
    Choose("cboType", QStringLiteral("Sun"));
    // A type change hides the stale graph but keeps the status line visible for the hint.
    EXPECT_FALSE(Child<ui::PictureArea>("picGraph")->isVisible());
    ASSERT_TRUE(status->isVisible());
    const QImage& image = status->Image();
    const int row = image.height() / 2;
    int dark = 0;
    // Counts pixels darker than grey 100 along the middle third of the middle row, where the hint
    // is written.
    for (int x = image.width() / 3; x < 2 * image.width() / 3; ++x)
        dark += qGray(image.pixel(x, row)) < 100;
    EXPECT_GT(dark, 3) << "the hint is written across the middle";
    const QImage& frame = Child<ui::PictureArea>("picFrame")->Image();
    int marked = 0;
    // Any pixel unlike the top-left corner's means something is still drawn in the frame.
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            marked += frame.pixel(x, y) != frame.pixel(0, 0);
    EXPECT_EQ(marked, 0) << "the old axis text went with the graph";
}

} // namespace
} // namespace apptest
