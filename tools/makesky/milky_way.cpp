/*
 * Samples the panorama image. It provides per-pixel luminance and a bilinear sample at any
 * equatorial position, using the panorama's column and row mapping. It checks that mapping with
 * two landmark centroids. It builds the galactic grid by converting every grid node to equatorial
 * with the sky reader's own transform and sampling there. MilkyWayThresholds reads that grid's
 * values, so it follows GalacticGrid.
 */
#include "makesky/milky_way.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/constants.h"
#include "sky/data/sky_stages.h"

namespace makesky {
namespace {

double Luminance(QRgb rgb)
{
    // Weighted sum of the channels with the Rec. 601 luma weights, scaled to 0..1.
    return (0.299 * qRed(rgb) + 0.587 * qGreen(rgb) + 0.114 * qBlue(rgb)) / 255.0;
}

// Bilinear sample at equatorial J2000.0 degrees.
double Sample(const QImage& image, double raDegrees, double decDegrees)
{
    const int w = image.width();
    const int h = image.height();
    // Inverse of the column mapping: solving ra = 90 - (x + 0.5) * 360 / w gives this x. For
    // example, ra 90 gives x = -0.5, halfway between the last and first columns, which the wrap
    // below blends.
    const double x = (90 - raDegrees) / 360 * w - 0.5;
    const double y = (90 - decDegrees) / 180 * h - 0.5;
    const int x0 = int(std::floor(x));
    // The row is clamped so that y0 + 1 is a valid row. Near the poles, fy is clamped to 0..1, so
    // the sample holds the edge row's value instead of extrapolating. x is not clamped because
    // columns wrap.
    const int y0 = std::clamp(int(std::floor(y)), 0, h - 2);
    const double fx = x - x0;
    const double fy = std::clamp(y - y0, 0.0, 1.0);
    // (xi % w + w) % w brings negative and overflowing columns into 0..w-1; for example, -1
    // becomes w - 1.
    const auto at = [&](int xi, int yi) { return Luminance(image.pixel((xi % w + w) % w, yi)); };
    return (1 - fy) * ((1 - fx) * at(x0, y0) + fx * at(x0 + 1, y0)) +
           fy * ((1 - fx) * at(x0, y0 + 1) + fx * at(x0 + 1, y0 + 1));
}

double Percentile(std::vector<double> values, double fraction)
{
    // Takes the element at the lower index of the fraction's position, with no interpolation: 11
    // values and 0.5 give index 5, the median. The vector is taken by value so that nth_element
    // can reorder it.
    const std::size_t k = std::size_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(k), values.end());
    return values[k];
}

} // namespace

double PanoramaRightAscension(double x, int width)
{
    // Column 0 of a 3600-wide image gives ra 89.95; columns past the first quarter come out
    // negative and are shifted by 360.
    const double ra = 90 - (x + 0.5) * 360 / width;
    return ra < 0 ? ra + 360 : ra;
}

double PanoramaDeclination(double y, int height)
{
    return 90 - (y + 0.5) * 180 / height;
}

std::vector<Landmark> PanoramaLandmarks(const QImage& panorama)
{
    // SIMBAD J2000.0 positions: LMC 05h 23m 34.6s -69 45' 22"; SMC 00h 52m 38.0s -72 48' 01".
    std::vector<Landmark> landmarks = {{"Large Magellanic Cloud", 80.894, -69.756, 6, 0, 0},
                                       {"Small Magellanic Cloud", 13.158, -72.800, 3, 0, 0}};
    // For each landmark, every pixel within radiusDegrees of the published position is collected,
    // by comparing the cosine of the angular separation with the cosine of the radius.
    for (Landmark& landmark : landmarks) {
        // Brightness above the window's median, weighted on unit vectors.
        std::vector<double> values;
        std::vector<std::array<double, 3>> directions;
        for (int y = 0; y < panorama.height(); ++y)
            for (int x = 0; x < panorama.width(); ++x) {
                const double ra = PanoramaRightAscension(x, panorama.width()) * astro::DegToRad;
                const double dec = PanoramaDeclination(y, panorama.height()) * astro::DegToRad;
                const double cosSeparation =
                    std::sin(dec) * std::sin(landmark.decDegrees * astro::DegToRad) +
                    std::cos(dec) * std::cos(landmark.decDegrees * astro::DegToRad) *
                        std::cos(ra - landmark.raDegrees * astro::DegToRad);
                if (cosSeparation < std::cos(landmark.radiusDegrees * astro::DegToRad))
                    continue;
                values.push_back(Luminance(panorama.pixel(x, y)));
                directions.push_back({std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)});
            }
        // The window's median serves as background; only brighter pixels carry weight, so the
        // centroid follows the cloud rather than the window's centre.
        const double background = Percentile(values, 0.5);
        double sum[3] = {0, 0, 0};
        for (std::size_t k = 0; k < values.size(); ++k) {
            const double weight = std::max(0.0, values[k] - background);
            for (int c = 0; c < 3; ++c)
                sum[c] += weight * directions[k][c];
        }
        // The centroid is the direction of the weighted sum of unit vectors, which avoids
        // averaging right ascensions across the 0/360 wrap.
        landmark.foundRa = std::atan2(sum[1], sum[0]) * astro::RadToDeg;
        if (landmark.foundRa < 0)
            landmark.foundRa += 360;
        landmark.foundDec = std::atan2(sum[2], std::hypot(sum[0], sum[1])) * astro::RadToDeg;
    }
    return landmarks;
}

Grid GalacticGrid(const QImage& panorama, double stepDegrees, double sigmaDegrees)
{
    Grid grid;
    grid.width = int(std::lround(360 / stepDegrees));
    // Latitude includes both poles: 361 rows at 0.5 degrees. Longitude leaves out +180, which
    // repeats -180 through the wrap: 720 columns.
    grid.height = int(std::lround(180 / stepDegrees)) + 1;
    grid.x0 = -180;
    grid.y0 = -90;
    grid.step = stepDegrees;
    grid.wrapsInX = true;

    // The reader's own conversion, so that the file's points land where they were sampled.
    sky::SkyTables tables;
    // Nodes are loaded in radians in row-by-row order and converted in one call for J2000. Values
    // are then pushed in the order the converted points come back, which must match the node order
    // for grid.at to hold.
    for (int j = 0; j < grid.height; ++j)
        for (int i = 0; i < grid.width; ++i)
            tables.MilkyFilled.Catalogue.Points.push_back(
                {float((grid.x0 + i * stepDegrees) * astro::DegToRad), float((grid.y0 + j * stepDegrees) * astro::DegToRad)});
    sky::MilkyToEquatorial(tables, astro::J2000, false);
    for (const sky::SkyPoint& p : tables.MilkyFilled.DatePoints)
        grid.values.push_back(Sample(panorama, p.X * astro::RadToDeg, p.Y * astro::RadToDeg));
    // Sigma is passed in grid steps.
    Smooth(grid, sigmaDegrees / stepDegrees);
    return grid;
}

std::vector<double> MilkyWayThresholds(const Grid& grid, int levels)
{
    std::vector<double> band;
    // The band is every column of the rows whose latitude is strictly within 20 degrees of the
    // galactic equator.
    for (int j = 0; j < grid.height; ++j)
        if (std::fabs(grid.y0 + j * grid.step) < 20)
            for (int i = 0; i < grid.width; ++i)
                band.push_back(grid.at(i, j));
    const double low = Percentile(band, 0.15);
    const double high = Percentile(grid.values, 0.999);
    std::vector<double> thresholds;
    for (int k = 0; k < levels; ++k)
        thresholds.push_back(low * std::pow(high / low, double(k) / levels));
    return thresholds;
}

} // namespace makesky
