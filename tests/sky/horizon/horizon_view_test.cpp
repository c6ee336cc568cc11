// The horizon view's panorama drawn into an image: where the cardinal points, the skyline, the Sun
// and the stars land, what a skyline edit repaints, and the buttons' captions.
#include "sky/horizon/horizon_captions.h"
#include "sky/horizon/horizon_projection.h"
#include "sky/horizon/horizon_view.h"
#include "sky/horizon/paint_horizon.h"
#include "data/preferences.h"
#include "sky/zenith/zenith_setup.h"
#include "support/temp_folder.h"
#include "ui/image_surface.h"
#include "../zenith/zenith_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Four pixels a degree across the 360 degrees of azimuth; the tests give x in degrees and the
// surface turns it into pixels.
constexpr int Width = 1440; // four pixels a degree
constexpr int Height = 360;

// Keeps tables, view and image together; Panorama allocates it on the heap, so the pointer the
// chart keeps to `tables` stays valid after it is returned.
struct DrawnPanorama {
    sky::SkyTables tables;
    sky::HorizonView view;
    std::unique_ptr<ui::ImageSurface> surface = std::make_unique<ui::ImageSurface>(QSize(Width, Height));

    QColor At(double x, double altitude) const { return surface->Pixel(x, altitude); }
    void Paint() { sky::PaintHorizonView(*surface, view); }
};

// A panorama with the built-in settings, drawing nothing but what a test switches on; the sky
// tables of its own, read from `folder` (nothing there: no stars).
std::unique_ptr<DrawnPanorama> Panorama(const sky::SkyMoment* moment, const QString& folder, int orientation = 0)
{
    auto p = std::make_unique<DrawnPanorama>();
    data::Preferences preferences;
    data::ResetPreferences(preferences);
    sky::ZenithChart& chart = p->view.sky;
    // The chart points at this panorama's own tables, so each panorama loads its stars from its
    // own `folder`.
    chart.tables = &p->tables;
    chart.skyDataFolder = folder;
    chart.moment = moment;
    sky::LoadZenithSettings(chart, preferences, false);
    chart.skyColours = sky::SkyColoursFrom(preferences, false);
    sky::SkyViewOptions& o = chart.options;
    o.HORIZONGRIDSON = o.HORIZONLABELSON = o.HORIZONHAZEON = o.SHOWCARDINAL = false;
    sky::SetOrientation(p->view, orientation);
    sky::PrepareHorizonView(p->view);
    sky::SizeHorizonView(p->view, Width, Height, sky::HorizonDesignFormTwips, 96);
    return p;
}

// Which pixels of a 24 x 24 pixel box centred on the bottom edge at panorama x show the colour.
std::vector<bool> Mask(const DrawnPanorama& p, double x, const QColor& colour)
{
    std::vector<bool> mask;
    // The device point of x at altitude 0, the bottom edge, around which the box is taken.
    const QPointF device = p.surface->ToDevice(x, 0);
    // Rows Height − 24 to Height − 1 and columns from 12 left of x to 11 right of it, 576 entries
    // in all. Pixels outside the image count as not matching, so a box may straddle either edge.
    for (int dy = -24; dy < 0; ++dy)
        for (int dx = -12; dx < 12; ++dx)
            mask.push_back(p.surface->Image().valid(int(device.x()) + dx, Height + dy) &&
                           p.surface->Image().pixelColor(int(device.x()) + dx, Height + dy) == colour);
    return mask;
}

TEST(HorizonView, AtOrientationNinetyNorthStandsAtTwoHundredSeventy)
{
    testsupport::TempFolder folder;
    // At 90 "N" stands at 270; at 180 it stands at 180 and "E" at 270.
    auto east = Panorama(nullptr, folder.path(), 90);
    // With orientation 180 the N stands at x 180 and the E at 270, which gives a known N to
    // compare with the letter drawn at 270 under orientation 90.
    auto south = Panorama(nullptr, folder.path(), 180);
    for (auto* p : {east.get(), south.get()}) {
        p->view.sky.options.SHOWCARDINAL = true;
        p->Paint();
    }
    const QColor red = east->view.sky.colours.cardinal;
    const std::vector<bool> northAt270 = Mask(*east, 270, red);
    EXPECT_GT(std::count(northAt270.begin(), northAt270.end(), true), 10) << "a letter stands at 270";
    EXPECT_EQ(northAt270, Mask(*south, 180, red)) << "the letter at 270 is the N";
    EXPECT_NE(northAt270, Mask(*south, 270, red)) << "and no other letter";
    // "E" at the left edge of the first continues at its right edge.
    const std::vector<bool> left = Mask(*east, 1.5, red);
    const std::vector<bool> right = Mask(*east, 358.5, red);
    EXPECT_GT(std::count(left.begin(), left.end(), true), 3);
    EXPECT_GT(std::count(right.begin(), right.end(), true), 3);
}

TEST(HorizonView, SkylineCoversTheSkyBelowItAndAFlatOneNothing)
{
    testsupport::TempFolder folder;
    auto p = Panorama(nullptr, folder.path(), 300);
    p->view.sky.options.HORIZONON = true;
    p->view.sky.customHorizon.fill(0);
    p->Paint();
    const QColor sky = p->view.sky.skyColour;
    const QColor ground = p->view.sky.colours.horizon;
    EXPECT_EQ(p->At(100, 0.2), sky) << "a flat horizon draws nothing";

    p->view.sky.customHorizon.fill(20);
    p->view.sky.customHorizon[10] = 60;
    p->view.sky.customHorizon[299] = 45; // at the right edge for orientation 300
    // The view keeps its skyline polygon; it is emptied here before repainting with the new
    // altitudes.
    p->view.horizonPolygon.clear();
    p->Paint();
    const double x10 = sky::HorizonX(10, 300); // 70
    EXPECT_EQ(p->At(x10, 50), ground) << "azimuth 10 rises to 60";
    EXPECT_EQ(p->At(x10, 65), sky);
    EXPECT_EQ(p->At(x10 + 20, 15), ground);
    EXPECT_EQ(p->At(x10 + 20, 25), sky);
    // Azimuth 299 − 300 = −1 wraps to x 359, the last column, so its altitude of 45 must reach the
    // right edge.
    EXPECT_EQ(p->At(359, 40), ground) << "azimuth 299 ends the panorama at the right edge";
    EXPECT_EQ(p->At(359, 50), sky);
}

TEST(HorizonView, TheSunAtTheSeamShowsAtBothEdges)
{
    testsupport::TempFolder folder;
    sky::SkyMoment moment = zenithtest::MomentAt(2024, 6, 21, 12);
    moment.sun.altitude = 30;
    moment.sun.azimuth = 179.9; // x 359.9 at orientation 180
    auto p = Panorama(&moment, folder.path(), 180);
    p->Paint();
    // Azimuth 179.9 at orientation 180 lands at x 359.9, so the disc straddles the seam, while x
    // 180 is azimuth 0, far from the Sun.
    const QColor orange(255, 128, 0);
    EXPECT_EQ(p->At(359.5, 30), orange);
    EXPECT_EQ(p->At(0.5, 30), orange) << "the disc continues across the seam";
    EXPECT_EQ(p->At(180, 30), p->view.sky.skyColour);
}

TEST(HorizonView, AStarAtTheLimitIsNotDrawn)
{
    testsupport::TempFolder folder;
    folder.write("SKY.DAT", zenithtest::StarSection({zenithtest::Vega, zenithtest::Betelgeuse}) + "\r\n");
    // Vega (magnitude 0.0) high in the sky of a winter's night at London.
    const sky::SkyMoment moment = zenithtest::MomentAt(2024, 1, 15, 21);
    // Vega's magnitude is exactly 0.0, so with limit 0.0 its centre must stay sky-coloured and
    // with 0.1 it must be drawn; only stars whose magnitude is below the limit are drawn.
    for (const double limit : {0.0, 0.1}) {
        auto p = Panorama(&moment, folder.path());
        p->view.sky.options.STARMAGLIMIT = limit;
        p->Paint();
        ASSERT_EQ(p->tables.Stars.Horizon.size(), 2u);
        const sky::CatalogueStar& vega = p->tables.Stars.Horizon[0];
        ASSERT_EQ(vega.Magnitude, 0.0f);
        ASSERT_TRUE(vega.AboveHorizon);
        // The horizon table's RA and Dec are read here as azimuth and altitude in radians, then
        // turned into degrees for the panorama at orientation 0.
        const double x = sky::HorizonX(vega.RA * 180 / 3.14159265358979, 0);
        const QColor centre = p->At(x, vega.Dec * 180 / 3.14159265358979);
        EXPECT_EQ(centre == p->view.sky.skyColour, limit == 0.0) << "limit " << limit;
    }
}

TEST(HorizonView, LoweringTheSkylineUncoversHazeThenSky)
{
    testsupport::TempFolder folder;
    const sky::SkyMoment moment = zenithtest::MomentAt(2024, 6, 21, 12);
    auto p = Panorama(&moment, folder.path());
    sky::ZenithChart& chart = p->view.sky;
    chart.options.HORIZONON = chart.options.HORIZONHAZEON = true;
    chart.options.hazeAltitude = 10.5 * 3.14159265358979 / 180; // shown up to 10 degrees
    chart.customHorizon.fill(0);
    // Three adjacent azimuths are raised to 30, so x 40.5, the middle of column 40, is ground at
    // altitude 25 before the edit.
    for (const int azimuth : {39, 40, 41})
        chart.customHorizon[azimuth] = 30;
    p->Paint();
    ASSERT_EQ(p->At(40.5, 25), chart.colours.horizon);
    const data::HorizonAltitudes before = chart.customHorizon;
    chart.customHorizon[40] = 5;
    // Repaints only column 40, given the altitudes from before the edit. The strip from 5 to 30
    // must then show haze up to 10 degrees and sky above it.
    sky::PaintSkylineColumns(*p->surface, p->view, {40}, before);
    EXPECT_EQ(p->At(40.5, 3), chart.colours.horizon);
    EXPECT_EQ(p->At(40.5, 8), chart.colours.haze);
    EXPECT_EQ(p->At(40.5, 25), chart.skyColour);
}

TEST(HorizonCaptions, TogglesNameWhatTheyDoAndShrinkToTheirButtons)
{
    sky::HorizonView view;
    // Each toggle names the action it would take: grids are on, so the caption reads Off; stars
    // are off, so it reads On. The forms run from longest to shortest.
    view.sky.options.HORIZONGRIDSON = true;
    view.sky.options.HORIZONSTARSON = false;
    view.sky.options.SHOWALTAZGRID = false;
    auto captions = sky::HorizonCaptions(view);
    using C = sky::HorizonControl;
    EXPECT_EQ(captions[int(C::Grid)].forms, QStringList({"&Grids Off", "&Grd Off", "&G Off"}));
    EXPECT_FALSE(captions[int(C::Grid)].enabled) << "no grid option set";
    EXPECT_EQ(captions[int(C::Stars)].forms.front(), QStringLiteral("&Stars On"));
    EXPECT_FALSE(captions[int(C::Labels)].enabled) << "no moment";
    EXPECT_FALSE(captions[int(C::HideHorizon)].enabled);
    view.sky.customHorizon[359] = 1;
    const sky::SkyMoment moment;
    view.sky.moment = &moment;
    captions = sky::HorizonCaptions(view);
    EXPECT_TRUE(captions[int(C::HideHorizon)].enabled) << "one raised azimuth is a skyline";

    // Ten units a character: "Coordinates" needs 110, "Coords" 60, "Coo" 30.
    const auto width = [](const QString& text) { return 10.0 * text.size(); };
    const QStringList forms = captions[int(C::Coordinates)].forms;
    // A form fits only when its width is strictly below the room. 110 fits 111 but not 110, where
    // "Coords" at 60 is chosen; at 40 only "Coo" at 30 fits.
    EXPECT_EQ(sky::FittingCaption(forms, 111, width), QStringLiteral("&Coordinates"));
    EXPECT_EQ(sky::FittingCaption(forms, 110, width), QStringLiteral("&Coords"));
    EXPECT_EQ(sky::FittingCaption(forms, 40, width), QStringLiteral("&Coo"));
    EXPECT_EQ(sky::FittingCaption(forms, 5, width), QStringLiteral("&Coo")) << "the last form when none fits";
}

} // namespace
