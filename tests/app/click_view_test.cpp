// The pointer over the graph, clicks and "Now", end to end in the main window: the status line's
// moment, the window each CLICKONGRAPH value opens and what it shows.
#include "app/frm_altaz.h"
#include "astro/calendar.h"
#include "dialogs/frm_horizon.h"
#include "dialogs/frm_world.h"
#include "dialogs/frm_zenith.h"
#include "graph/layout/graph_geometry.h"
#include "graph/layout/graph_site.h"
#include "sky/horizon/horizon_projection.h"
#include "main_window_fixture.h"

#include <QDateEdit>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

using apptest::MainWindowTest;

double JulianOf(const QDate& date)
{
    return astro::DateToJulian({date.year(), date.month(), date.day()});
}

class ClickViewTest : public MainWindowTest {
protected:
    ClickViewTest()
    {
        OnOtherDialogs([this](QDialog& dialog) {
            opened.push_back(dialog.objectName());
            // The world map window's "Coordinates" shows the same moment's table.
            if (auto* world = dynamic_cast<frmWorld*>(&dialog); world && openCoordinatesFromWorld)
                world->ButtonOf(frmWorld::Coordinates)->click();
            // So do the zenith chart's and the horizon view's.
            if (auto* zenith = dynamic_cast<frmZenith*>(&dialog); zenith && openCoordinatesFromWorld)
                zenith->ButtonOf(frmZenith::Coords)->click();
            if (auto* horizon = dynamic_cast<frmHorizon*>(&dialog); horizon && openCoordinatesFromWorld) {
                if (drawSkyline)
                    drawSkyline(*horizon);
                horizon->ButtonOf(frmHorizon::Coordinates)->click();
            }
            if (auto* altaz = qobject_cast<frmAltaz*>(&dialog)) {
                // Its "Horizon" opens the view; the grid is filled again when it closes.
                if (std::exchange(openHorizonFromTable, false))
                    altaz->findChild<QPushButton*>(QStringLiteral("cmdHorizon"))->click();
                rows.clear();
                for (int r = 0; r < altaz->RowCount(); ++r)
                    rows.push_back(altaz->RowTexts(r));
                caption = altaz->windowTitle();
            }
            return int(QDialog::Rejected);
        });
    }

    // Draws the type at the site for the dates.
    void Draw(const QString& type, const QString& site, QDate from, QDate to)
    {
        Choose("cboType", type);
        Choose("cboWhere", site);
        Child<QDateEdit>("dtpStart")->setDate(from);
        Child<QDateEdit>("dtpFinish")->setDate(to);
        Child<QPushButton>("cmdDrawGraph")->click();
        Settle();
        ASSERT_TRUE(State().EphemerisCurrent);
    }

    // The fixed-object graph of the Orion nebula from London, January and February 2026.
    void DrawOrionNebula()
    {
        Choose("cboType", QStringLiteral("Fixed"));
        Choose("cboWhat", QStringLiteral("Orion nebula"));
        Draw(QStringLiteral("Fixed"), QStringLiteral("London"), QDate(2026, 1, 1), QDate(2026, 2, 28));
    }

    // In the horizon view's editor, a skyline up to `top` degrees across `halfWidth` degrees each
    // side of the azimuth.
    static void RaiseSkyline(frmHorizon& view, double azimuth, double top, double halfWidth)
    {
        view.ButtonOf(frmHorizon::Edit)->click();
        const double x = sky::HorizonX(azimuth, view.View().orientation);
        view.PicturePressed(x - halfWidth, top);
        view.PictureMoved(Qt::LeftButton, x + halfWidth, top);
        view.PictureReleased(x + halfWidth, top);
    }

    // The picture's coordinates of a Julian day (UT) on the graph: its line and hour.
    QPointF PointOf(double moment) const
    {
        const graph::GraphGeometry& g = State().Geometry;
        const double zone = graph::SetStandardTime(State().Site).zoneHours;
        double line = std::floor(moment - g.SectionStart);
        double hour = (moment - g.SectionStart - line) * 24 + zone;
        // The line whose hours reach the moment: night lines run past midnight.
        while (hour < g.FirstHour) {
            hour += 24;
            line -= 1;
        }
        while (hour > g.LastHour) {
            hour -= 24;
            line += 1;
        }
        const double day = line * g.LinePixels + g.LinePixels / 2.0;
        const double time = (hour - g.FirstHour) * g.HourPixels;
        return g.Landscape ? QPointF(day, time) : QPointF(time, day);
    }

    // The pointer's event as the picture reports it, in the graph's coordinates.
    void Pointer(QPointF point, bool release)
    {
        ui::PictureArea* picture = Child<ui::PictureArea>("picGraph");
        graph::SetGraphScale(picture->DrawingSurface(), State().Geometry);
        if (release)
            emit picture->MouseReleased(Qt::LeftButton, {}, point.x(), point.y());
        else
            emit picture->MouseMoved(Qt::NoButton, {}, point.x(), point.y());
        Settle();
    }

    bool openCoordinatesFromWorld = true;
    std::function<void(frmHorizon&)> drawSkyline; // what the user does in the horizon view first
    bool openHorizonFromTable = false;
    std::vector<QString> opened;
    std::vector<QStringList> rows;
    QString caption;
};

TEST_F(ClickViewTest, StatusLineNamesTheLocalMomentUnderThePointer)
{
    WriteSettings({{"USESUMMERTIME", "0"}});
    Start();
    Draw(QStringLiteral("Sun"), QStringLiteral("Oslo"), QDate(2026, 3, 1), QDate(2026, 4, 30));
    // 21:30 UT on 10 March is 22:30 on Oslo's clock, a Tuesday.
    const double moment = JulianOf(QDate(2026, 3, 10)) + 21.5 / 24;
    Pointer(PointOf(moment), false);
    const std::optional<graph::PointerStatusTexts> shown = window->PointerStatusShown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->localDate, QStringLiteral("2026-Mar-10"));
    EXPECT_EQ(shown->localTime.left(3), QStringLiteral("22:"));
    EXPECT_TRUE(shown->weekday.startsWith(QStringLiteral("Tue"))) << shown->weekday.toStdString();
    EXPECT_FALSE(shown->summerTime);
    // Off the graph the status line explains the bands again.
    emit Child<ui::PictureArea>("picFrame")->MouseMoved(Qt::NoButton, {}, 1, 1);
    EXPECT_FALSE(window->PointerStatusShown());
}

TEST_F(ClickViewTest, SummerTimeMovesTheLocalClockByAnHour)
{
    WriteSettings({{"USESUMMERTIME", "-1"}});
    Start();
    Draw(QStringLiteral("Moon"), QStringLiteral("Oslo"), QDate(2026, 6, 1), QDate(2026, 7, 31));
    Pointer(PointOf(JulianOf(QDate(2026, 6, 20)) + 21.5 / 24), false);
    const std::optional<graph::PointerStatusTexts> shown = window->PointerStatusShown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->localTime.left(3), QStringLiteral("23:"));
    EXPECT_TRUE(shown->summerTime);
}

TEST_F(ClickViewTest, EveryClickSettingOpensTheWindowOfThatMoment)
{
    // London at midnight UT of the June solstice: the Sun 15.1 degrees below the north point.
    for (const char* setting : {"AltAz", "Horizon", "Zenith", "World", "Anything"}) {
        WriteSettings({{"CLICKONGRAPH", setting}, {"CLICKCOORDS", "AltAz"}});
        Start();
        Draw(QStringLiteral("Sun"), QStringLiteral("London"), QDate(2024, 6, 1), QDate(2024, 7, 15));
        opened.clear();
        rows.clear();
        Pointer(PointOf(JulianOf(QDate(2024, 6, 21))), true);
        // The world map window, the zenith chart and the horizon view open the table through
        // "Coordinates".
        const bool world = QLatin1String(setting) == QLatin1String("World");
        const bool zenith = QLatin1String(setting) == QLatin1String("Zenith");
        const bool horizon = QLatin1String(setting) == QLatin1String("Horizon");
        ASSERT_EQ(opened.size(), world || zenith || horizon ? 2u : 1u) << setting;
        EXPECT_EQ(opened[0], world     ? QStringLiteral("frmWorld")
                             : zenith  ? QStringLiteral("frmZenith")
                             : horizon ? QStringLiteral("frmHorizon")
                                       : QStringLiteral("frmAltaz"))
            << setting;
        EXPECT_EQ(opened.back(), QStringLiteral("frmAltaz")) << setting;
        ASSERT_EQ(rows.size(), 1u) << "a Sun graph lists the Sun alone";
        EXPECT_EQ(rows[0][0], QStringLiteral("Sun "));
        const double altitude = rows[0][1].toDouble();
        EXPECT_NEAR(altitude, -15.1, 0.3) << setting;
        const double azimuth = rows[0][2].toDouble();
        EXPECT_LT(std::min(azimuth, 360 - azimuth), 5.0) << setting;
        EXPECT_EQ(rows[0][4], QStringLiteral("Set"));
        EXPECT_TRUE(caption.startsWith(QStringLiteral("London  Friday  2024-Jun-21  Sun"))) << caption.toStdString();
    }
}

TEST_F(ClickViewTest, ClickOnAFixedObjectGraphListsTheSunTheMoonAndTheObject)
{
    WriteFixedObjects();
    WriteSettings({{"CLICKCOORDS", "RADec"}});
    Start();
    DrawOrionNebula();
    Pointer(PointOf(JulianOf(QDate(2026, 1, 20)) + 22.0 / 24), true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][0], QStringLiteral("Orion nebula "));
    EXPECT_EQ(rows[2][1], QStringLiteral("5h 35m ")) << "right ascension first with RADec";
    EXPECT_EQ(rows[2][3], QStringLiteral("4.0 "));
}

TEST_F(ClickViewTest, ASkylineDrawnInTheHorizonViewObscuresTheObjectInTheTable)
{
    WriteFixedObjects();
    WriteSettings({{"CLICKONGRAPH", "Horizon"}, {"CLICKCOORDS", "AltAz"}});
    Start();
    DrawOrionNebula();
    const QPointF click = PointOf(JulianOf(QDate(2026, 1, 20)) + 22.0 / 24);
    Pointer(click, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][4], QStringLiteral("Visible")) << "the nebula stands some 33 degrees high in the south";
    const double altitude = rows[2][1].toDouble();
    const double azimuth = rows[2][2].toDouble();

    // A house ten degrees higher than the nebula, drawn across its azimuth.
    drawSkyline = [&](frmHorizon& view) {
        RaiseSkyline(view, azimuth, altitude + 10, 5);
    };
    Pointer(click, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][4], QStringLiteral("Obscured"));
    EXPECT_EQ(opened.back(), QStringLiteral("frmAltaz"));
}

TEST_F(ClickViewTest, TheTableReadsTheSkylineAgainAfterTheHorizonView)
{
    WriteFixedObjects();
    WriteSettings({{"CLICKONGRAPH", "AltAz"}, {"CLICKCOORDS", "AltAz"}});
    Start();
    DrawOrionNebula();
    const QPointF click = PointOf(JulianOf(QDate(2026, 1, 20)) + 22.0 / 24);
    Pointer(click, true);
    ASSERT_EQ(rows.size(), 3u);
    const double altitude = rows[2][1].toDouble();
    const double azimuth = rows[2][2].toDouble();
    drawSkyline = [&](frmHorizon& view) {
        EXPECT_FALSE(view.ButtonOf(frmHorizon::Coordinates)->isEnabled()) << "opened from the table";
        RaiseSkyline(view, azimuth, altitude + 5, 3);
    };
    openHorizonFromTable = true;
    Pointer(click, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][4], QStringLiteral("Obscured")) << "an unsaved skyline counts until it is loaded again";
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("frmAltaz"), QStringLiteral("frmAltaz"),
                                            QStringLiteral("frmHorizon")}));
}

TEST_F(ClickViewTest, NowOpensThePresentAndNeverReadsBeyondTheTable)
{
    Start();
    Draw(QStringLiteral("Moon"), QStringLiteral("London"), apptest::Today.addDays(-20), apptest::Today.addDays(20));
    QPushButton* now = Child<QPushButton>("cmdNow");
    ASSERT_TRUE(now->isEnabled());
    now->click();
    Settle();
    // The default click setting opens the zenith chart, whose "Coordinates" shows the table.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QStringLiteral("frmZenith"));
    EXPECT_EQ(opened[1], QStringLiteral("frmAltaz"));
    EXPECT_EQ(rows.size(), 2u);

    // A window left open until long after the finish: the button was enabled when last drawn.
    clock.Set(QDateTime(apptest::Today.addDays(60), QTime(12, 0)),
              QDateTime(apptest::Today.addDays(60), QTime(12, 0), Qt::UTC));
    now->click();
    Settle();
    EXPECT_EQ(opened.size(), 2u) << "no window for a moment beyond the table";
}

TEST_F(ClickViewTest, NowMovesTheSectionSoThatThePresentAndTheComingNightsShow)
{
    Start();
    Draw(QStringLiteral("Moon"), QStringLiteral("London"), apptest::Today.addDays(-1500), apptest::Today.addDays(400));
    const graph::GraphGeometry before = State().Geometry;
    ASSERT_LT(before.VisibleDays, before.DayCount);
    const double today = JulianOf(apptest::Today) + 0.5;
    ASSERT_TRUE(today < before.SectionStart || today > before.SectionEnd);
    Child<QPushButton>("cmdNow")->click();
    Settle();
    ASSERT_EQ(opened.size(), 2u) << "the zenith chart and its table";
    const graph::GraphGeometry& after = State().Geometry;
    EXPECT_GE(today, after.SectionStart);
    EXPECT_LE(today, after.SectionEnd);
    // The present stands ten lines after the section's start.
    EXPECT_NEAR(today - after.SectionStart, 10, 1.5);
}

} // namespace

namespace {

// A list row under the pointer names its object on the status line; a click lists every entry with
// positions, and on the row of an object missing from its file says so instead.
TEST_F(ClickViewTest, ListRowsNameTheirObjectAndAMissingObjectHasNoCoordinates)
{
    WriteFixedObjects();
    folder.write(QStringLiteral("LIST.DAT"), QByteArray("\"Winter,F:Orion nebula,F:Lost star,F:Pleiades,P:Mars\"\r\n"));
    WriteSettings({{"CLICKONGRAPH", "AltAz"}, {"CLICKCOORDS", "AltAz"}, {"LISTORDER", "List"}});
    Start();
    Choose("cboType", QStringLiteral("List"));
    Choose("cboWhat", QStringLiteral("Winter"));
    Choose("cboWhere", QStringLiteral("London"));
    Child<QDateEdit>("dtpStart")->setDate(QDate(2026, 1, 20));
    Child<QPushButton>("cmdDrawGraph")->click();
    Settle();
    ASSERT_TRUE(State().EphemerisCurrent) << messages.LastText().toStdString();
    const graph::GraphGeometry& g = State().Geometry;
    ASSERT_EQ(g.DayCount, 4);
    // Row r's middle at 22h, two hours before the night line's midnight (UT is London's clock).
    auto rowAt = [&](int row) {
        return QPointF((-2 - g.FirstHour) * g.HourPixels, (row - 1) * g.LinePixels + g.LinePixels / 2.0);
    };

    Pointer(rowAt(3), false);
    const std::optional<graph::PointerStatusTexts> status = window->PointerStatusShown();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->objectName, QStringLiteral("Pleiades"));
    EXPECT_EQ(status->localDate, QStringLiteral("2026-Jan-20"));
    EXPECT_EQ(status->localTime, QStringLiteral("22:00"));

    Pointer(rowAt(3), true);
    ASSERT_EQ(opened, std::vector<QString>{QStringLiteral("frmAltaz")});
    ASSERT_EQ(rows.size(), 5u) << "the Sun, the Moon and the three entries with positions";
    EXPECT_EQ(rows[2][0], QStringLiteral("Orion nebula "));
    EXPECT_EQ(rows[3][0], QStringLiteral("Pleiades "));
    EXPECT_EQ(rows[4][0], QStringLiteral("Mars "));
    EXPECT_GT(rows[3][1].toDouble(), 40) << "the Pleiades stand high at 22h in January";

    opened.clear();
    const std::size_t shown = messages.Messages().size();
    Pointer(rowAt(2), true);
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(messages.Messages().size(), shown + 1);
    EXPECT_EQ(messages.LastText(), QStringLiteral("Lost star coordinates not available"));

    // A sort button orders the rows without a new run.
    const int runsBefore = runs;
    Child<QPushButton>("cmdSortName")->click();
    Settle();
    EXPECT_EQ(runs, runsBefore);
    QStringList names;
    for (int row = 1; row <= 4; ++row)
        names << calendar::EntryName(State().List, State().List.EntryOfRow(row));
    EXPECT_EQ(names, (QStringList{"Lost star", "Mars", "Orion nebula", "Pleiades"}));
}

} // namespace
