/*
 * Runs one complete paint. It brings the geometry and the pixel copy up to date, then draws the
 * layers in a fixed order, from the base map through the shading to the grid and markers, with the
 * site marker placed according to the window. PaintWorldMap draws directly when the surface
 * returns a valid pixel; otherwise it paints into an image carrying the same state and then draws
 * that image onto the surface. LoadViewData reads the map data only once per view.
 */
#include "world/paint_world_map.h"

#include "ui/image_surface.h"
#include "world/daylight/altitude_curves.h"
#include "world/daylight/shading.h"
#include "world/map/base_map.h"
#include "world/map/projection.h"
#include "world/map/world_grid.h"
#include "world/map/world_markers.h"

namespace world {
namespace {

void Paint(ui::Surface& surface, WorldMapView& view, WorldPaintOrder order)
{
    surface.SetPixelScale();
    PrepareWorldGeometry(view, surface.PixelWidth(), surface.PixelHeight());
    // The site's status is taken before drawing, and its Sun text later sets the colour of the
    // site's name.
    const PointStatus site = SiteStatus(view);
    DrawBaseMap(surface, view);
    // The curves and their polygons are rebuilt on every paint, after the geometry is current,
    // because DrawShading reads the view's Polygons.
    AltitudeCurves(view);
    CurvePolygons(view);
    DrawShading(surface, view);
    if (order == WorldPaintOrder::MainWindow)
        DrawSiteMarker(surface, view, site);
    DrawWorldGrid(surface, view);
    DrawWorldMarkers(surface, view);
    if (order == WorldPaintOrder::WorldWindow)
        DrawSiteMarker(surface, view, site);
}

} // namespace

void LoadViewData(WorldMapView& view, const QString& programFolder)
{
    // Later calls keep the data already loaded. Clearing PixelsValid makes the next
    // PrepareWorldGeometry rebuild the pixel copy.
    if (view.DataLoaded)
        return;
    view.Data = LoadWorldData(programFolder + QStringLiteral("/WORLD.DAT"));
    view.DataLoaded = true;
    view.PixelsValid = false;
}

void PrepareWorldGeometry(WorldMapView& view, int widthPixels, int heightPixels)
{
    // Geometry is redone when the size changes or after SetWorldSite cleared GeometrySet.
    // SetupWorldMap also clears PixelsValid, so the pixel copy follows.
    if (!view.GeometrySet || widthPixels != view.PictureWidth || heightPixels != view.PictureHeight)
        SetupWorldMap(view, widthPixels, heightPixels);
    if (!view.PixelsValid)
        WorldPixels(view);
}

void PaintWorldMap(ui::Surface& surface, WorldMapView& view, WorldPaintOrder order)
{
    surface.SetPixelScale();
    // A valid colour at (0, 0) leads to painting directly on the surface; otherwise painting goes
    // through an image.
    if (surface.Pixel(0, 0).isValid()) {
        Paint(surface, view, order);
        return;
    }
    ui::ImageSurface image(QSize(surface.PixelWidth(), surface.PixelHeight()));
    // The image receives the surface's state before painting, and the result is drawn at the
    // origin.
    image.SetState(surface.State());
    Paint(image, view, order);
    surface.DrawImage(0, 0, image.Image());
}

} // namespace world
