// frmWorld: the world map window of a clicked moment, its buttons, caption and status strip.
#include "dialogs/frm_world.h"

#include "astro/calendar.h"
#include "astro/constants.h"
#include "data/preferences.h"
#include "support/temp_folder.h"
#include "ui/picture_area.h"
#include "ui/windows_colour.h"
#include "world/map/projection.h"
#include "world/prepare_world_map.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// 2024-03-20 00:00 UT at London, with Vega as the object.
world::WorldMapView ClickedView(const world::WorldObject* object)
{
    // The preferences are reset to their defaults, so colours the tests compare against, such as
    // the sea colour, come from the default settings.
    data::Preferences preferences;
    data::ResetPreferences(preferences);
    world::WorldMapView view;
    // DateToJulian of the bare date gives midnight of that day, which the caption in the first
    // test shows as 00:00 UT.
    const double moment = astro::DateToJulian({2024, 3, 20});
    world::ClickWorld(view, preferences, {QStringLiteral("London"), 0.1, 51.5, 0}, false, moment, 0.8, object);
    return view;
}

// Several passes of the event loop let the work queued by show(), such as layout and painting,
// finish before a test reads the window.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

TEST(frmWorldTest, ShowsTheMomentInUtAndTheSitesStatus)
{
    const world::WorldObject vega{QStringLiteral("Fixed"), QStringLiteral("Vega"), 279.23 * astro::DegToRad,
                                  38.78 * astro::DegToRad};
    // No opener is given, and the test expects the Horizon button to be disabled although the
    // window came from no neighbour.
    frmWorld window(ClickedView(&vega), WorldNeighbour::None, nullptr, 0xFFFFFF, false);
    window.show();
    Settle();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wednesday   2024-Mar-20  00:00  UT"));
    EXPECT_TRUE(window.ButtonOf(frmWorld::Object)->isEnabled());
    EXPECT_FALSE(window.ButtonOf(frmWorld::Horizon)->isEnabled());
    // Clicking the Object button adds the object's name in brackets to the caption.
    window.ButtonOf(frmWorld::Object)->click();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wednesday   2024-Mar-20  00:00  UT     [ Vega ]"));

    // The map keeps two to one; the site's red marker stands in its middle.
    const QImage& map = window.picWorld->Image();
    ASSERT_FALSE(map.isNull());
    // The two-pixel tolerance allows for rounding when the map's size is odd.
    EXPECT_NEAR(map.width(), 2 * map.height(), 2);
    // ProjectPoint turns the site's position into map pixels, and the pixel there must be exactly
    // red.
    const QPointF site = world::ProjectPoint(window.View(), 51.5, -0.1);
    EXPECT_EQ(QColor(map.pixel(int(site.x()), int(site.y()))), QColor(Qt::red));
}

TEST(frmWorldTest, MapOnlyClearsMoonAndObjectAndDisablesDusk)
{
    // With no object the Object button starts disabled.
    frmWorld window(ClickedView(nullptr), WorldNeighbour::None, nullptr, 0xFFFFFF, false);
    window.show();
    Settle();
    EXPECT_FALSE(window.ButtonOf(frmWorld::Object)->isEnabled());
    window.ButtonOf(frmWorld::Moon)->click();
    EXPECT_TRUE(window.View().MoonOn);
    // Map only turns the Moon off again and disables Dusk, as the next checks show.
    window.ButtonOf(frmWorld::MapOnly)->click();
    EXPECT_TRUE(window.View().MapOnly);
    EXPECT_FALSE(window.View().MoonOn);
    EXPECT_FALSE(window.ButtonOf(frmWorld::Dusk)->isEnabled());
    // Without shading the night side shows the plain sea colour.
    const QImage& map = window.picWorld->Image();
    // With shading off, a point at -40, -10 must show exactly the sea colour converted from its
    // Windows RGB value.
    const QPointF atlantic = world::ProjectPoint(window.View(), -40, -10);
    EXPECT_EQ(QColor(map.pixel(int(atlantic.x()), int(atlantic.y()))),
              ui::ColourFromWindowsRgb(window.View().SeaColour));
    // Night mode clears DayMode and makes Dusk usable again.
    window.ButtonOf(frmWorld::NightMode)->click();
    EXPECT_FALSE(window.View().DayMode);
    EXPECT_TRUE(window.ButtonOf(frmWorld::Dusk)->isEnabled());
}

TEST(frmWorldTest, NeighboursOpenThroughTheOpenerButNotTheOneItCameFrom)
{
    std::vector<WorldNeighbour> opened;
    // The window is opened from Zenith, so its own Zenith button is disabled; the callback records
    // which neighbour each button asks for, in click order.
    frmWorld window(ClickedView(nullptr), WorldNeighbour::Zenith, [&](WorldNeighbour n) { opened.push_back(n); },
                    0xFFFFFF, false);
    EXPECT_FALSE(window.ButtonOf(frmWorld::Zenith)->isEnabled());
    window.ButtonOf(frmWorld::Horizon)->click();
    window.ButtonOf(frmWorld::Coordinates)->click();
    EXPECT_EQ(opened, (std::vector<WorldNeighbour>{WorldNeighbour::Horizon, WorldNeighbour::Coordinates}));
}

} // namespace
