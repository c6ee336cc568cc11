/*
 * Works out, for one point of the Earth at the view's moment, the apparent altitudes of the Sun,
 * the Moon and the object, their up or down texts and a daylight class, and formats these into a
 * status line. StatusAtPixel and SiteStatus both end in StatusAt, the first after inverting the
 * projection. The view's Sun and Moon positions, sidereal time and thresholds T1 to T3 must be set
 * beforehand.
 */
#include "world/status/point_status.h"

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "world/map/projection.h"
#include "world/time/map_time.h"

#include <cmath>

namespace world {
namespace {

// Altitude in degrees of a body at (ra, dec) seen from the point, with refraction.
double ApparentAltitude(const WorldMapView& view, double ra, double dec, double latitude, double longitude)
{
    // This is the local hour angle: Greenwich sidereal time plus east longitude minus right
    // ascension, all in radians.
    const double hourAngle = MomentSiderealTime(view) + longitude * astro::DegToRad - ra;
    const double altitude = astro::AltitudeOf(hourAngle, dec, latitude * astro::DegToRad);
    // Refraction is computed in float from the radian altitude and added before the result is
    // converted to degrees.
    return (altitude + astro::Refraction(float(altitude))) * astro::RadToDeg;
}

QString DaylightClass(const WorldMapView& view, double sunAltitudeDegrees)
{
    const double a = sunAltitudeDegrees * astro::DegToRad;
    // The altitude is converted to radians and tested against the thresholds from darkest up; the
    // first threshold it falls below gives the class.
    if (a < view.T3)
        return QStringLiteral("Night");
    if (a < view.T2)
        return QStringLiteral("Deep twilight");
    if (a < view.T1)
        return QStringLiteral("Twilight");
    return QStringLiteral("Daylight");
}

QString Fixed(double value, int width, int decimals)
{
    // The value is zero-padded to the given width with the given decimals, so 12.5 with width 5
    // and 1 decimal gives "012.5".
    return QStringLiteral("%1").arg(value, width, 'f', decimals, QChar('0'));
}

QString Unpadded(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

PointStatus StatusAt(const WorldMapView& view, double latitude, double longitude)
{
    PointStatus status;
    status.latitude = latitude;
    status.longitude = longitude;
    const QPointF pixel = ProjectPoint(view, latitude, longitude);
    status.x = pixel.x();
    status.y = pixel.y();
    status.sunAltitude = ApparentAltitude(view, view.SunRa, view.SunDec, latitude, longitude);
    // A body counts as up from -0.25 degrees apparent altitude, so a Sun at -0.2 is reported as
    // up.
    status.sunText = status.sunAltitude + 0.25 >= 0 ? QStringLiteral("Sun up") : QStringLiteral("Sun down");
    status.daylightClass = DaylightClass(view, status.sunAltitude);
    status.moonAltitude = ApparentAltitude(view, view.MoonRa, view.MoonDec, latitude, longitude);
    status.moonText = status.moonAltitude + 0.25 >= 0 ? QStringLiteral("Moon up") : QStringLiteral("Moon down");
    // Only the first 25 characters of the name are used, then trimmed. With no name or no
    // declination, objectAltitude stays NoObject and objectText stays empty.
    const QString objectName = view.ObjectName.left(25).trimmed();
    if (!objectName.isEmpty() && view.ObjectDec > NoObject) {
        status.objectAltitude = ApparentAltitude(view, view.ObjectRa, view.ObjectDec, latitude, longitude);
        // The object gets no -0.25 allowance; it counts as up only from altitude 0.
        status.objectText = objectName + (status.objectAltitude >= 0 ? QStringLiteral(" up") : QStringLiteral(" down"));
    }
    return status;
}

PointStatus StatusAtPixel(const WorldMapView& view, double x, double y)
{
    const LatLon point = PixelToLatLon(view, x, y);
    // x and y are set back to the given pixel, because projecting the wrapped longitude again
    // could land on a different x.
    PointStatus status = StatusAt(view, point.latitude, point.longitude);
    status.x = x;
    status.y = y;
    return status;
}

PointStatus SiteStatus(const WorldMapView& view)
{
    // The site longitude is stored west positive, while StatusAt takes east positive.
    return StatusAt(view, view.SiteLatitude, -view.SiteWestLongitude);
}

QString WorldStatusText(const WorldMapView& view, const PointStatus& status, bool overMap, bool withObject)
{
    // Zero longitude is shown as W and zero latitude as N.
    const QString eastWest = status.longitude > 0 ? QStringLiteral(" E   ") : QStringLiteral(" W   ");
    const QString northSouth = status.latitude >= 0 ? QStringLiteral(" N ") : QStringLiteral(" S ");
    QString text;
    if (overMap)
        text = Fixed(std::fabs(status.longitude), 5, 1) + eastWest + Fixed(std::fabs(status.latitude), 4, 1) + northSouth;
    else
        text = view.SiteName.trimmed() + QStringLiteral(" : ") + Unpadded(std::fabs(status.longitude)) + eastWest +
               Unpadded(std::fabs(status.latitude)) + northSouth;
    text += QStringLiteral("   ") + status.daylightClass + QStringLiteral("       ") + status.sunText +
            QStringLiteral("  ") + Unpadded(status.sunAltitude);
    if (view.MoonOn)
        text += QStringLiteral("        ") + status.moonText + QStringLiteral("  ") + Unpadded(status.moonAltitude);
    // The object part needs the caller's flag, the view's object switch and a text from StatusAt,
    // all three.
    if (withObject && view.ObjectOn && !status.objectText.isEmpty())
        text += QStringLiteral("        ") + status.objectText + QStringLiteral("  ") + Unpadded(status.objectAltitude);
    return text;
}

} // namespace world
