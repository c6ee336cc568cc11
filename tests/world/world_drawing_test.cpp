// The map as drawn: land, lakes and borders of a small WORLD.DAT, the shading over them, through an
// image on a device that cannot combine pixels.
#include "world/paint_world_map.h"
#include "world/map/projection.h"
#include "world_test_view.h"

#include "support/temp_folder.h"
#include "ui/image_surface.h"
#include "ui/painter_surface.h"
#include "ui/raster_op.h"
#include "ui/windows_colour.h"

#include <gtest/gtest.h>

namespace {

using worldtest::Ut;
using worldtest::ViewAt;

// Land from 0 to 40 E and 0 to 60 N with a lake from 10 to 20 E and N; a border along 30 E.
QByteArray SmallWorld()
{
    world::WorldData data;
    data.Points = {{0, 0}, {0, 40}, {60, 40}, {60, 0}, {10, 10}, {10, 20}, {20, 20}, {20, 10}, {0, 30}, {60, 30}};
    data.Lines = {{world::LandCode, false, 1, 4}, {world::WaterCode, false, 5, 8}, {world::PoliticalCode, false, 9, 10}};
    return world::EncodeWorldData(data);
}

class WorldDrawingTest : public ::testing::Test {
protected:
    // The map of 2024-03-20 00:00 UT (night over Europe and Africa) at a site at 0 W 51.5 N.
    world::WorldMapView View()
    {
        folder.write(QStringLiteral("WORLD.DAT"), SmallWorld());
        world::WorldMapView view = ViewAt(Ut(2024, 3, 20, 0, 0), 0, 51.5);
        world::LoadViewData(view, folder.path());
        view.PoliticalOn = true;
        return view;
    }

    QRgb At(const QImage& image, const world::WorldMapView& view, double latitude, double longitude)
    {
        const QPointF p = world::ProjectPoint(view, latitude, longitude);
        return image.pixel(int(p.x()), int(p.y())) & 0xFFFFFF;
    }

    static QRgb Rgb(int windowsColour) { return ui::ColourFromWindowsRgb(windowsColour).rgb() & 0xFFFFFF; }

    testsupport::TempFolder folder;
};

TEST_F(WorldDrawingTest, MapOnlyShowsLandLakeBorderAndSea)
{
    world::WorldMapView view = View();
    view.MapOnly = true;
    ui::ImageSurface surface(QSize(720, 360));
    world::PaintWorldMap(surface, view, world::WorldPaintOrder::MainWindow);
    const QImage& image = surface.Image();
    EXPECT_EQ(At(image, view, 40, 5), Rgb(view.LandColour));
    EXPECT_EQ(At(image, view, 15, 15), Rgb(view.SeaColour));
    EXPECT_EQ(At(image, view, 40, 30), Rgb(view.PoliticalColour));
    EXPECT_EQ(At(image, view, -40, 100), Rgb(view.SeaColour));
    // The second copy of the land, a whole turn to the right (the shift is not positive).
    const QPointF copy = world::ProjectPoint(view, 40, 5 + 360);
    EXPECT_GE(copy.x(), 720);
}

TEST_F(WorldDrawingTest, DayModeMasksTheNightColourOverTheMap)
{
    world::WorldMapView view = View();
    ui::ImageSurface surface(QSize(720, 360));
    world::PaintWorldMap(surface, view, world::WorldPaintOrder::MainWindow);
    const QImage& image = surface.Image();
    const QRgb night = Rgb(view.DayNightColour);
    // Land at 40 N 5 E and sea at 40 S 5 W lie in the night at 00 UT: AND of the three Sun
    // polygons' colours with the map's.
    const QRgb nightMask = Rgb(view.DayTwilightColour) & Rgb(view.DayDuskColour) & night;
    EXPECT_EQ(At(image, view, 40, 5), Rgb(view.LandColour) & nightMask);
    EXPECT_EQ(At(image, view, -40, -5), Rgb(view.SeaColour) & nightMask);
    // Over the Pacific it is day: the map shows unchanged.
    EXPECT_EQ(At(image, view, -40, 170), Rgb(view.SeaColour));
}

TEST_F(WorldDrawingTest, NightModeCombinesByNotXor)
{
    world::WorldMapView view = View();
    view.DayMode = false;
    view.DuskOn = false;
    ui::ImageSurface surface(QSize(720, 360));
    world::PaintWorldMap(surface, view, world::WorldPaintOrder::MainWindow);
    QRgb expected = Rgb(view.LandColour);
    for (const int colour : {view.NightTwilightColour, view.NightNightColour})
        expected = ui::CombinePixel(expected, Rgb(colour), ui::DrawMode::NotXor);
    EXPECT_EQ(At(surface.Image(), view, 40, 5), expected);
}

// A painter on an image cannot read its pixels back, like a printer: the map comes through an
// image and shows what the screen shows.
TEST_F(WorldDrawingTest, ADeviceThatCannotCombineGetsTheScreensPicture)
{
    world::WorldMapView screenView = View();
    ui::ImageSurface screen(QSize(720, 360));
    world::PaintWorldMap(screen, screenView, world::WorldPaintOrder::MainWindow);

    world::WorldMapView paperView = View();
    QImage paper(720, 360, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        ui::PainterSurface surface(paper);
        world::PaintWorldMap(surface, paperView, world::WorldPaintOrder::MainWindow);
    }
    for (const auto& [latitude, longitude] : {std::pair{40.0, 5.0}, std::pair{-40.0, -5.0}, std::pair{-40.0, 170.0}})
        EXPECT_EQ(At(paper, paperView, latitude, longitude), At(screen.Image(), screenView, latitude, longitude))
            << latitude << " " << longitude;
}

TEST_F(WorldDrawingTest, AMissingFileDrawsSeaAndShading)
{
    world::WorldMapView view = ViewAt(Ut(2024, 3, 20, 0, 0), 0, 51.5);
    world::LoadViewData(view, folder.path());
    ui::ImageSurface surface(QSize(720, 360));
    world::PaintWorldMap(surface, view, world::WorldPaintOrder::MainWindow);
    EXPECT_EQ(At(surface.Image(), view, -40, 170), Rgb(view.SeaColour));
    EXPECT_NE(At(surface.Image(), view, -40, -5), Rgb(view.SeaColour));
}

} // namespace
