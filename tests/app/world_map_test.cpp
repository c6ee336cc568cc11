// The main window's "World map": drawn for the time box, and "Now" following the clock every minute.
#include "main_window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace apptest {
namespace {

class WorldMapTest : public MainWindowTest {
protected:
    void StartWorldMap(const char* site)
    {
        Start();
        Choose("cboWhere", QLatin1String(site));
        Choose("cboType", QStringLiteral("World map"));
        Child<QPushButton>("cmdDrawGraph")->click();
        Settle();
    }

    QString Caption() const { return window->windowTitle(); }
    QTimer* Timer() const { return Child<QTimer>("tmrWorld"); }

    // Lets the minute timer fire once, without waiting a minute.
    void TickTimer()
    {
        QTimer* timer = Timer();
        const int interval = timer->interval();
        timer->setInterval(0);
        Settle();
        timer->setInterval(interval);
    }
};

TEST_F(WorldMapTest, DrawsTheMapForTheTimeBoxAtTheSite)
{
    StartWorldMap("London");
    ASSERT_EQ(State().Type, graph::GraphType::WorldMap);
    const QImage& image = GraphImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), std::min(image.width(), 2 * image.height()));
    EXPECT_TRUE(Caption().contains(QStringLiteral("2026-Mar-15  12:00  Local     ( 2026-Mar-15  12:00 UT )")))
        << Caption().toStdString();
    EXPECT_FALSE(Caption().endsWith(QStringLiteral("Now")));
}

TEST_F(WorldMapTest, NowStartsTheMinuteUpdatesAndASecondPressStopsThem)
{
    StartWorldMap("Sydney");
    QPushButton* now = Child<QPushButton>("cmdNow");
    ASSERT_TRUE(now->isEnabled());
    now->click();
    Settle();
    EXPECT_TRUE(Timer()->isActive());
    EXPECT_EQ(Timer()->interval(), 60000);
    // Sydney keeps UT + 10 whatever zone the computer keeps: the caption shows the site's date and time.
    EXPECT_TRUE(Caption().contains(QStringLiteral("2026-Mar-15  22:00  Local     ( 2026-Mar-15  12:00 UT ) Now")))
        << Caption().toStdString();

    clock.AdvanceSeconds(60);
    TickTimer();
    EXPECT_TRUE(Caption().contains(QStringLiteral("22:01  Local     ( 2026-Mar-15  12:01 UT ) Now")))
        << Caption().toStdString();

    clock.AdvanceSeconds(120 * 60);
    now->click();
    Settle();
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_TRUE(Caption().contains(QStringLiteral("2026-Mar-16  00:01  Local     ( 2026-Mar-15  14:01 UT ) ")))
        << Caption().toStdString();
    EXPECT_FALSE(Caption().endsWith(QStringLiteral("Now")));
}

TEST_F(WorldMapTest, MapOnlyStopsTheTimer)
{
    StartWorldMap("London");
    Child<QPushButton>("cmdNow")->click();
    Settle();
    ASSERT_TRUE(Timer()->isActive());
    Child<QPushButton>("cmdWorldMap")->click();
    Settle();
    EXPECT_FALSE(Timer()->isActive());
    EXPECT_FALSE(Child<QPushButton>("cmdDusk")->isEnabled());
}

// With Julian-day entry the start box holds the map's moment, and drawing reads it back.
TEST_F(WorldMapTest, JulianEntryShowsAndReadsTheMomentInTheStartBox)
{
    WriteSettings({{"DATETYPE", "Julian"}});
    StartWorldMap("London");
    EXPECT_EQ(Child<QLineEdit>("txtStart")->text(), QStringLiteral("2461115.000"));
    EXPECT_TRUE(Caption().contains(QStringLiteral("2026-Mar-15  12:00  Local     ( 2026-Mar-15  12:00 UT )")))
        << Caption().toStdString();
}

// A window narrower than two to one shows part of the turn, centred on the site, and a bar that moves
// the map along it.
TEST_F(WorldMapTest, ANarrowWindowScrollsTheMapAlongTheTurn)
{
    StartWorldMap("London");
    window->resize(window->minimumSize());
    Settle();
    ui::PictureArea* bar = Child<ui::PictureArea>("picGraphHScroll");
    ASSERT_TRUE(bar->isVisible());
    const QImage& map = GraphImage();
    ASSERT_LT(map.width(), 2 * map.height() - 1);
    // London's red marker in the middle.
    EXPECT_EQ(QColor(map.pixel(map.width() / 2, int((90 - 51.5) * map.height() / 180.0))), QColor(Qt::red));
    const QImage before = map.copy();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));
    Settle();
    EXPECT_NE(GraphImage(), before);
}

} // namespace
} // namespace apptest
