/*
 * Builds the moments and drawn charts that the zenith tests share. MomentAt makes a short daily
 * run around a date and asks the moment source for the sky at a UT hour, the way a click on a Moon
 * graph would. StarSection writes stars as the hex text of an "RZ" section. DrawChart loads
 * preferences from a folder, then prepares, sizes and paints a chart into an image surface;
 * DrawnChart maps azimuth and altitude to device pixels and reads them back. The chart points at
 * the DrawnChart's own tables and at the caller's moment, so that moment must outlive the returned
 * chart.
 */
#include "zenith_fixture.h"

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/daily_run.h"
#include "data/preferences_set.h"
#include "sky/moment/moment_source.h"
#include "sky/zenith/paint_sky.h"
#include "sky/zenith/zenith_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zenithtest {

sky::SkyMoment MomentAt(int year, int month, int day, double utHours, double latitudeDeg, double westLongitudeDeg,
                        double hoursFromUt)
{
    const double date = astro::DateToJulian({year, month, day});
    // The run starts three days before the date and spans six days, so a moment at any hour of the
    // date lies inside its table.
    const double from = date - 3;
    astro::NoRunObject none;
    const astro::DailyRunResult run = astro::DailyRun(from, from + 6, none);
    sky::MomentSource source;
    source.subject = sky::MomentSubject::Moon;
    source.daily = &run.table;
    source.siteName = QStringLiteral("Test site");
    source.latitudeDeg = latitudeDeg;
    source.westLongitudeDeg = westLongitudeDeg;
    source.hoursFromUt = hoursFromUt;
    source.objectName = QStringLiteral("Moon");
    const double moment = date + utHours / 24;
    // The record counts whole days from the floored start of the run to the moment, then adds two.
    const int record = int(std::floor(moment - std::floor(from))) + 2;
    const std::optional<sky::SkyMoment> sky = sky::MomentAt(source, moment, record);
    EXPECT_TRUE(sky.has_value());
    // On failure the EXPECT marks the test failed, and a default SkyMoment lets the caller carry
    // on without crashing.
    return sky.value_or(sky::SkyMoment{});
}

QByteArray StarSection(const std::vector<CatalogueEntry>& stars)
{
    // The header is "RZ" and the star count in four upper-case hex digits, so three stars give
    // "RZ0003".
    QByteArray text = "RZ" + QByteArray::number(qulonglong(stars.size()), 16).rightJustified(4, '0').toUpper();
    for (const CatalogueEntry& s : stars) {
        auto hex = [](double value, int digits) {
            return QByteArray::number(qulonglong(std::lround(value)), 16).rightJustified(digits, '0').toUpper();
        };
        // Each star takes ten hex digits: right ascension in tenths of a degree, declination plus
        // 90 in tenths, magnitude plus 10 in tenths, and the class's character code. Vega gives
        // AE8, 508, 64, 41 (2792, 1288, 100 and 'A' = 65).
        text += hex(s.raDeg * 10, 3) + hex((s.decDeg + 90) * 10, 3) + hex((s.magnitude + 10) * 10, 2) +
                hex(s.spectralClass, 2);
    }
    return text + "ZR";
}

QPoint DrawnChart::PixelOf(double azimuthDeg, double altitudeDeg) const
{
    const QPointF p = sky::TransformFlatSky(chart.view, azimuthDeg, altitudeDeg);
    const QPointF device = surface->ToDevice(p.x(), p.y());
    // Flooring, rather than rounding, picks the pixel that contains the point, so tests land on
    // the pixel the painter filled.
    return {int(std::floor(device.x())), int(std::floor(device.y()))};
}

QPointF DrawnChart::HorizontalOfJ2000(double raDeg, double decDeg) const
{
    // The J2000.0 place is precessed to the moment's date before it is turned through the chart's
    // frame, as the almanac places in the tests are.
    const astro::EquatorialPosition ofDate =
        astro::Precess(astro::J2000, chart.moment->moment, raDeg * astro::DegToRad, decDeg * astro::DegToRad);
    const sky::HorizontalPlace h = sky::HorizontalOf(chart.frame, ofDate.rightAscension, ofDate.declination);
    return {h.azimuthDeg, h.altitudeDeg};
}

int DrawnChart::BrightestNear(QPoint pixel, int radius) const
{
    int brightest = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = pixel + QPoint(dx, dy);
            // Pixels off the image are skipped, so a radius that reaches past an edge is harmless;
            // if no pixel is inside, the result is 0.
            if (!surface->Image().rect().contains(p))
                continue;
            const QColor c = surface->Image().pixelColor(p);
            brightest = std::max(brightest, c.red() + c.green() + c.blue());
        }
    return brightest;
}

std::unique_ptr<DrawnChart> DrawChart(const sky::SkyMoment& moment, const QString& folder, int size, bool duskShown)
{
    auto drawn = std::make_unique<DrawnChart>();
    const data::Preferences preferences = data::LoadPreferenceSet(folder).WorkingPreferences;
    sky::ZenithChart& chart = drawn->chart;
    // The chart keeps only the address of the moment, and the tables live inside the heap-held
    // DrawnChart, so both addresses stay valid after the return.
    chart.moment = &moment;
    chart.tables = &drawn->tables;
    chart.skyDataFolder = folder;
    sky::LoadZenithSettings(chart, preferences, false);
    chart.skyColours = sky::SkyColoursFrom(preferences, duskShown);
    drawn->surface = std::make_unique<ui::ImageSurface>(QSize(size, size));
    // Order matters: settings and colours first, then prepare, then size from the surface's
    // vertical DPI, and only then paint.
    sky::PrepareZenithChart(chart);
    sky::SizeZenithChart(chart, size, size, drawn->surface->DpiY());
    sky::PaintSky(*drawn->surface, chart);
    return drawn;
}

} // namespace zenithtest
