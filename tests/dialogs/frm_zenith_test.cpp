// frmZenith: the zenith chart window of a moment, its toggles, pads and neighbours.
#include "dialogs/frm_zenith.h"

#include "astro/calendar.h"
#include "data/preferences.h"
#include "sky/zenith/button_pad.h"
#include "ui/picture_area.h"
#include "ui/windows_colour.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A moment at London with the Sun at the given altitude; the Moon far below the horizon.
sky::SkyMoment MomentWithSun(double sunAltitude)
{
    sky::SkyMoment m;
    // Adding 23/24 of a day puts the moment at 23:00, in step with the local time text set below.
    m.moment = astro::DateToJulian({2024, 6, 21}) + 23.0 / 24;
    m.siteName = QStringLiteral("London");
    // The latitude is stored in radians, while the Sun and Moon altitudes are passed on as the
    // plain numbers given.
    m.latitude = 51.48 * 3.14159265358979 / 180;
    m.objectName = QStringLiteral("Moon");
    m.sun.altitude = sunAltitude;
    m.sun.azimuth = 0;
    m.moon.altitude = -40;
    m.moon.azimuth = 180;
    m.texts.weekday = QStringLiteral("Friday");
    m.texts.localDate = QStringLiteral("2024-Jun-21");
    m.texts.localTime = QStringLiteral("23:00");
    return m;
}

data::Preferences Settings()
{
    data::Preferences preferences;
    // Starting from the default settings lets the tests rely on defaults such as stars being on
    // and the night and ground colours.
    data::ResetPreferences(preferences);
    return preferences;
}

ZenithOpening Opening(sky::SkyViewOptions* options = nullptr)
{
    ZenithOpening opening;
    const data::Preferences p = Settings();
    opening.skyColours = {ui::ColourFromWindowsRgb(p.DAYCOLOUR), ui::ColourFromWindowsRgb(p.DUSKCOLOUR),
                          ui::ColourFromWindowsRgb(p.TWILIGHTCOLOUR), ui::ColourFromWindowsRgb(p.NIGHTCOLOUR),
                          -18, -12, true};
    // A null options pointer gives the window no shared working copy, so it takes its toggles from
    // the settings.
    opening.options = options;
    return opening;
}

TEST(frmZenithTest, StarsAndBackgroundTogglesFollowTheSun)
{
    // Each row pairs a Sun altitude with the expected state: at 20 both buttons are disabled, at 0
    // only Stars is enabled, and at -10 and -20 both are enabled.
    const struct {
        double sun;
        bool stars, background;
    } cases[] = {{20, false, false}, {0, true, false}, {-10, true, true}, {-20, true, true}};
    for (const auto& c : cases) {
        const sky::SkyMoment moment = MomentWithSun(c.sun);
        // A fresh window is built for each case, so no state carries over from one Sun altitude to
        // the next.
        frmZenith window(&moment, Settings(), Opening());
        EXPECT_EQ(window.ButtonOf(frmZenith::Stars)->isEnabled(), c.stars) << c.sun;
        EXPECT_EQ(window.ButtonOf(frmZenith::BackGround)->isEnabled(), c.background) << c.sun;
    }
}

TEST(frmZenithTest, CaptionAndToggleCaptions)
{
    const sky::SkyMoment moment = MomentWithSun(-20);
    frmZenith window(&moment, Settings(), Opening());
    // The caption is matched exactly, spacing included.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("London     Friday   2024-Jun-21   23:00 Local time         (Moon)"));
    QPushButton* stars = window.ButtonOf(frmZenith::Stars);
    // The caption names what a click will do, so while stars are on it reads "Stars off".
    EXPECT_EQ(stars->text(), QStringLiteral("&Stars off")) << "stars are on by default";
    stars->click();
    EXPECT_EQ(stars->text(), QStringLiteral("&Stars on"));
    EXPECT_FALSE(window.Chart().options.HORIZONSTARSON);
    // Hide and Coords are disabled here: this horizon cannot be hidden, and no coordinates opener
    // was given.
    EXPECT_FALSE(window.ButtonOf(frmZenith::Hide)->isEnabled()) << "a flat custom horizon cannot be hidden";
    EXPECT_FALSE(window.ButtonOf(frmZenith::Coords)->isEnabled()) << "no neighbour to open";
}

TEST(frmZenithTest, ZoomPanAndOrientation)
{
    const sky::SkyMoment moment = MomentWithSun(-20);
    frmZenith window(&moment, Settings(), Opening());
    // Up does not pan at zoom 1, so panY stays 0.
    window.PressNavigate(int(sky::NavigateButton::Up));
    EXPECT_EQ(window.Chart().view.panY, 0) << "no pan at zoom 1";
    // Twelve presses of zoom 0 end at exactly 2, which the text box shows to one decimal place.
    for (int i = 0; i < 12; ++i)
        window.PressZoom(0);
    EXPECT_EQ(window.Chart().view.zoom, 2);
    EXPECT_EQ(window.txtZoom->text(), QStringLiteral("2.0"));
    // Centre moves the view so that the zenith point lies halfway between the plot's top and
    // bottom.
    window.PressNavigate(int(sky::NavigateButton::Centre));
    const sky::ZenithView& v = window.Chart().view;
    EXPECT_NEAR(v.ZenithPoint().y(), (v.top + v.bottom) / 2, 1e-9) << "the zenith in the middle";
    // One press of zoom 1 steps down by 0.1, from 2 to 1.9.
    window.PressZoom(1);
    EXPECT_DOUBLE_EQ(window.Chart().view.zoom, 1.9);
    EXPECT_EQ(window.txtZoom->text(), QStringLiteral("1.9"));

    // 35 presses of compass 0 reach 350, so each press adds 10 degrees; the 36th gives 360 rather
    // than 0, and the 37th wraps round to 10.
    for (int i = 0; i < 35; ++i)
        window.PressCompass(0);
    EXPECT_EQ(window.Chart().view.orientation, 350);
    window.PressCompass(0);
    EXPECT_EQ(window.Chart().view.orientation, 360);
    window.PressCompass(0);
    EXPECT_EQ(window.Chart().view.orientation, 10);
    EXPECT_EQ(window.txtCompass->text(), QStringLiteral("10"));
}

TEST(frmZenithTest, OptionsKeptOnlyWhenOpenedFromTheHorizonView)
{
    // The shared copy has stars off, unlike the defaults, so the test can tell whose toggles a
    // window uses.
    sky::SkyViewOptions shared;
    shared.HORIZONSTARSON = false;
    shared.SHOWSTARS = true;
    const sky::SkyMoment moment = MomentWithSun(-20);
    ZenithOpening fromHorizon = Opening(&shared);
    fromHorizon.openedFrom = ZenithNeighbour::Horizon;
    {
        // Opened from the horizon view, the window takes its toggles from the shared copy, so
        // stars are off.
        frmZenith window(&moment, Settings(), fromHorizon);
        EXPECT_FALSE(window.Chart().options.HORIZONSTARSON) << "the horizon view's toggles";
    }
    {
        // Opened any other way, the window takes its toggles from the settings, yet its Stars
        // click still writes into the shared copy checked after the block.
        frmZenith window(&moment, Settings(), Opening(&shared));
        EXPECT_TRUE(window.Chart().options.HORIZONSTARSON) << "from the graph: the settings";
        window.ButtonOf(frmZenith::Stars)->click();
    }
    EXPECT_FALSE(shared.HORIZONSTARSON) << "the toggles change the shared working copy";
}

TEST(frmZenithTest, NeighbourButtonsOpenTheirWindows)
{
    const sky::SkyMoment moment = MomentWithSun(-20);
    ZenithOpening opening = Opening();
    int coordinates = 0;
    // The counter records each call of openCoordinates; openWorld is given, but its button stays
    // disabled because the window was opened from the world map.
    opening.openCoordinates = [&] { ++coordinates; };
    opening.openWorld = [] {};
    opening.openedFrom = ZenithNeighbour::World;
    frmZenith window(&moment, Settings(), opening);
    window.ButtonOf(frmZenith::Coords)->click();
    EXPECT_EQ(coordinates, 1);
    EXPECT_FALSE(window.ButtonOf(frmZenith::World)->isEnabled()) << "opened from the world map";
    // No horizon opener was set, so the Horizon button has nothing to open.
    EXPECT_FALSE(window.ButtonOf(frmZenith::Horizon)->isEnabled()) << "no horizon view to open";
}

TEST(frmZenithTest, TheChartIsPaintedIntoItsPicture)
{
    const sky::SkyMoment moment = MomentWithSun(-20);
    frmZenith window(&moment, Settings(), Opening());
    // The picture is painted only once the window is shown and the event loop has run.
    window.show();
    QApplication::processEvents();
    const QImage& image = window.picSky->Image();
    const QColor night = ui::ColourFromWindowsRgb(Settings().NIGHTCOLOUR);
    const QColor ground = ui::ColourFromWindowsRgb(Settings().GROUNDCOLOUR);
    // With the Sun at -20 the test expects the plain night colour just above the centre of the
    // disc, and the ground colour in the corner outside the horizon circle.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2 - 5), night) << "the disc near the zenith";
    EXPECT_EQ(image.pixelColor(1, 1), ground) << "the corner outside the horizon";
}

// At zoom 1 the picture stays square, also after the user widens the form, so that the whole
// horizon circle shows with its east and west points.
TEST(frmZenithTest, AtZoomOneThePictureIsSquare)
{
    const sky::SkyMoment moment = MomentWithSun(-20);
    frmZenith window(&moment, Settings(), Opening());
    window.show();
    QApplication::processEvents();
    // The first pass checks the size as shown; the second widens the window by 150 pixels and
    // checks that the picture is still square.
    for (const int wider : {0, 150}) {
        window.resize(window.width() + wider, window.height());
        // Several event passes let the resize and the new layout settle before the sizes are read.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(window.picSky->width(), window.picSky->height()) << "widened by " << wider;
        const sky::ZenithView& v = window.Chart().view;
        for (const double azimuth : {90.0, 270.0}) {
            // TransformFlatSky places azimuths 90 and 270 at altitude 0, the east and west horizon
            // points, and both must fall inside the plot area.
            const QPointF p = sky::TransformFlatSky(v, azimuth, 0);
            EXPECT_TRUE(sky::InPlotArea(v, p.x(), p.y())) << "azimuth " << azimuth << ", widened by " << wider;
        }
    }
}

} // namespace
