#pragma once
// Zenith charts of real moments for the tests: the moment of a click from a short run, a SKY.DAT of
// a few stars at their published places, and the chart drawn into an image.
#include "sky/data/sky_tables.h"
#include "sky/moment/sky_moment.h"
#include "sky/zenith/zenith_chart.h"
#include "support/temp_folder.h"
#include "ui/image_surface.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace zenithtest {

inline constexpr double LondonLatitude = 51.48;
inline constexpr double LondonWestLongitude = 0.0;

// The moment at `utHours` of a date at a site, as a click on a Moon graph of that week makes it.
sky::SkyMoment MomentAt(int year, int month, int day, double utHours, double latitudeDeg = LondonLatitude,
                        double westLongitudeDeg = LondonWestLongitude, double hoursFromUt = 0);

struct CatalogueEntry {
    double raDeg, decDeg, magnitude;
    char spectralClass;
};

// Published J2000.0 places (Hipparcos, rounded to 0.1 degree as SKY.DAT stores them) and V magnitudes.
inline const CatalogueEntry Vega{279.2, 38.8, 0.0, 'A'};
inline const CatalogueEntry Betelgeuse{88.8, 7.4, 0.5, 'M'};
inline const CatalogueEntry Rigel{78.6, -8.2, 0.1, 'B'};

// An "RZ" section of the stars.
QByteArray StarSection(const std::vector<CatalogueEntry>& stars);

// A chart of the moment with the built-in settings, its own sky tables and SKY.DAT in `folder`.
struct DrawnChart {
    sky::SkyTables tables;
    sky::ZenithChart chart;
    std::unique_ptr<ui::ImageSurface> surface;

    // The device pixel of an azimuth and altitude (degrees).
    QPoint PixelOf(double azimuthDeg, double altitudeDeg) const;
    // Where the chart projects a J2000.0 place at the moment (as azimuth and altitude, degrees).
    QPointF HorizontalOfJ2000(double raDeg, double decDeg) const;
    QColor ColourAt(QPoint pixel) const { return surface->Image().pixelColor(pixel); }
    // The brightest pixel (sum of channels) within `radius` pixels of a point.
    int BrightestNear(QPoint pixel, int radius) const;
};

std::unique_ptr<DrawnChart> DrawChart(const sky::SkyMoment& moment, const QString& folder, int size = 800,
                                      bool duskShown = true);

} // namespace zenithtest
