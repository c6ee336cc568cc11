/*
 * Maps latitude and longitude to pixels of a plate carree picture and back. SetupWorldMap fixes
 * the scale and the shift for a picture size, and ProjectPoint, WrappedX and PixelToLatLon all
 * rely on those two numbers. WorldPixels fills the view's pixel copy of the map data;
 * SetupWorldMap marks that copy stale, so it is rebuilt whenever the scale or shift changes.
 */
#include "world/map/projection.h"

#include <cmath>

namespace world {

double WrapDegrees(double degrees)
{
    // Repeated whole turns are used here rather than fmod. For example, 540 gives 180 and -190
    // gives 170.
    while (degrees > 180)
        degrees -= 360;
    while (degrees < -180)
        degrees += 360;
    return degrees;
}

double CentredShift(double siteWestLongitude, double visibleDegrees)
{
    const double west = siteWestLongitude == NoSiteWestLongitude ? 0 : siteWestLongitude;
    // For a site at 0, a 2:1 picture shows 360 degrees and gets shift 0, while a 1:1 picture shows
    // 180 degrees and gets shift -90.
    return west - (360 - visibleDegrees) / 2;
}

void SetupWorldMap(WorldMapView& view, int widthPixels, int heightPixels)
{
    if (widthPixels <= 0 || heightPixels <= 0)
        return;
    view.PictureWidth = widthPixels;
    view.PictureHeight = heightPixels;
    // The height spans 180 degrees, so a picture 360 pixels high gets 2 pixels per degree. Right
    // spans a full 360 degrees and can be wider than the picture.
    view.Scale = heightPixels / 180.0;
    view.Left = 0;
    view.Right = 360 * view.Scale;
    view.Top = 0;
    view.Bottom = 180 * view.Scale;
    view.Shift = CentredShift(view.SiteWestLongitude, 180.0 * widthPixels / heightPixels);
    view.GeometrySet = true;
    view.PixelsValid = false;
}

QPointF ProjectPoint(const WorldMapView& view, double latitude, double longitude)
{
    // With shift 0 and scale 2, latitude 0 and longitude 0 map to (360, 180). There is no
    // wrapping, so x runs from Shift*Scale to (360+Shift)*Scale.
    return {(longitude + view.Shift + 180) * view.Scale, (90 - latitude) * view.Scale};
}

double WrappedX(const WorldMapView& view, double longitude)
{
    return (WrapDegrees(longitude + view.Shift) + 180) * view.Scale;
}

LatLon PixelToLatLon(const WorldMapView& view, double x, double y)
{
    if (view.Scale <= 0)
        return {};
    return {90 - y / view.Scale, WrapDegrees(x / view.Scale - view.Shift - 180)};
}

void WorldPixels(WorldMapView& view)
{
    const std::vector<WorldPoint>& points = view.Data.Points;
    const std::vector<WorldLine>& lines = view.Data.Lines;
    const int pointCount = int(points.size());
    // With a positive shift the projected x overflows on the right, so the second copy moves one
    // turn left; otherwise it moves one turn right.
    const double turn = (view.Shift > 0 ? -360 : 360) * view.Scale;
    view.Pixels.resize(2 * points.size());
    for (int i = 0; i < pointCount; ++i) {
        const QPointF p = ProjectPoint(view, points[i].Latitude, points[i].Longitude);
        view.Pixels[i] = {std::round(p.x()), std::round(p.y())};
        view.Pixels[i + pointCount] = {std::round(p.x() + turn), std::round(p.y())};
    }
    view.PixelLines = lines;
    for (const WorldLine& line : lines)
        view.PixelLines.push_back({line.Code, line.Flag, line.FirstPoint + pointCount, line.LastPoint + pointCount});
    view.PixelsValid = true;
}

} // namespace world
