// The zenith chart's layers drawn into small images: the stars' pixels and colours, text that stays
// upright in the chart's y-up units, labels placed by their side of the chart, the custom horizon
// and the ground.
#include "sky/zenith/grid_lines.h"
#include "sky/zenith/isophote_colours.h"
#include "sky/zenith/plot_star.h"
#include "sky/zenith/sky_background.h"
#include "sky/zenith/zenith_caption.h"
#include "sky/zenith/zenith_chart.h"
#include "ui/image_surface.h"

#include <gtest/gtest.h>

#include <QFont>

namespace {

// The limit steps with the Sun: 7 at -18 and below, 6 at -17.5, down to -1 through 0. Just above 0
// it is -1.5, at 50 it is -3 and at 51 it is -3.5, so 0 and 50 still belong to the lower band.
TEST(LimitingMagnitude, BySunAltitude)
{
    const struct {
        double sun, magnitude;
    } cases[] = {{-30, 7}, {-18, 7}, {-17.5, 6}, {-12, 4.7}, {-0.5, -1.0}, {0, -1.0}, {0.1, -1.5}, {50, -3.0}, {51, -3.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(sky::LimitingMagnitude(c.sun), c.magnitude) << c.sun;
}

// Points of a star drawn at the middle of a pixel-scale image.
std::vector<QPoint> StarPixels(double m, std::int16_t spectralClass, QColor* centre = nullptr)
{
    ui::ImageSurface surface(QSize(9, 9), Qt::black);
    surface.Cls();
    // The star sits at the middle pixel (4, 4) of a 9 by 9 black image, with step 25. Every pixel
    // that is not black counts as lit.
    sky::PlotStar(surface, 4, 4, m, 25, spectralClass, 1, 1);
    std::vector<QPoint> lit;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (surface.Image().pixelColor(x, y) != Qt::black)
                lit.emplace_back(x, y);
    if (centre)
        *centre = surface.Image().pixelColor(4, 4);
    return lit;
}

TEST(PlotStar, BrighterStarsSpreadOverMorePixels)
{
    const struct {
        double m;
        std::size_t pixels;
    } cases[] = {{5, 1}, {3.4, 5}, {-0.5, 9}, {-4.5, 13}};
    // Fainter stars light one pixel; each brighter band lights more: 5, then 9, then 13 pixels.
    for (const auto& c : cases)
        EXPECT_EQ(StarPixels(c.m, 'A').size(), c.pixels) << c.m;
}

TEST(PlotStar, CentreColourTintedByClass)
{
    // m = 1, step 25: v = round(255 - 1.5 x 25) = round(217.5) = 218 (half to even); then the class's
    // boost (M: 261.6 -> 255; B: 224.54 -> 225) and channels (M: 255 x 0.7 = 178.5 -> 178; B: x 0.91 = 204.75).
    QColor centre;
    // A class with no tint, here 'X', leaves the centre grey at the untinted value 218 in every
    // channel.
    StarPixels(1, 'X', &centre);
    EXPECT_EQ(centre, QColor(218, 218, 218));
    StarPixels(1, 'M', &centre);
    EXPECT_EQ(centre, QColor(255, 178, 178));
    StarPixels(1, 'B', &centre);
    EXPECT_EQ(centre, QColor(205, 225, 225));
}

TEST(IsophoteColours, LightenTheSkyByLevel)
{
    // The blue channel is already 250, so adding the lift clips it at 255 while red and green rise
    // in full (10 + 37 = 47).
    const QColor sky(10, 20, 250);
    // k = 3: e = round(5 + 2 + 30) = 37.
    EXPECT_EQ(sky::MilkyColour('C', 'A', 2, sky), QColor(47, 57, 255));
    // k = 1: e = round(2 + 1 + 2) = 5.
    EXPECT_EQ(sky::ZodiacColour('A', 'A', 2, sky), QColor(15, 25, 255));
}

// A chart in sky units over a small image, y growing upwards.
struct SmallChart {
    sky::ZenithChart chart;
    ui::ImageSurface surface{QSize(300, 300), Qt::black};
    SmallChart()
    {
        // The view is sized as the view tests size it, so the extents run from -131 to 131 across
        // and from 262 down to 0. SetScale with top above bottom makes y grow upward on the image.
        sky::SizeZenithView(chart.view, 300, 300, 8000, 7480);
        chart.skyColour = Qt::black;
        chart.colours.ground = QColor(127, 127, 127);
        chart.colours.horizon = QColor(24, 58, 27);
        surface.SetScale(chart.view.left, chart.view.top, chart.view.right, chart.view.bottom);
        surface.SetFontSize(12);
        surface.Cls();
    }
    // Device rows and columns that hold non-black pixels.
    QRect Inked() const
    {
        QRect box;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                if (surface.Image().pixelColor(x, y) != Qt::black)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

TEST(ZenithText, StaysUprightInTheChartsUpwardUnits)
{
    // "T" has its bar at the top: upright text has more ink in its first rows than in its last.
    SmallChart small;
    small.surface.DrawText(0, 131, QStringLiteral("T"), Qt::white);
    const QRect box = small.Inked();
    ASSERT_FALSE(box.isEmpty());
    auto inkInRow = [&](int y) {
        int n = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            n += small.surface.Image().pixelColor(x, y) != Qt::black;
        return n;
    };
    EXPECT_GT(inkInRow(box.top()), inkInRow(box.bottom())) << "the bar of the T is at the top";
    // The text hangs below its point on the device (its top-left corner is the point).
    EXPECT_GE(box.top(), int(small.surface.ToDevice(0, 131).y()) - 1);
}

TEST(ZenithText, CrossingLabelsSetBesideTheirPointBySide)
{
    const struct {
        double x;
        const char* where;
    } cases[] = {{-40, "ends at"}, {5, "centred on"}, {40, "starts at"}};
    for (const auto& c : cases) {
        SmallChart small;
        // At the zenith's height: centred vertically.
        const QPointF point(c.x, sky::PlotRadius);
        sky::DrawCrossingText(small.surface, small.chart, point, QStringLiteral("MMM"), Qt::white);
        const QRect box = small.Inked();
        const QPointF device = small.surface.ToDevice(point.x(), point.y());
        const std::string where = c.where;
        if (where == "ends at")
            EXPECT_LE(box.right(), device.x() + 1);
        else if (where == "starts at")
            EXPECT_GE(box.left(), device.x() - 1);
        else {
            EXPECT_LT(box.left(), device.x());
            EXPECT_GT(box.right(), device.x());
        }
        EXPECT_LT(box.top(), device.y()) << where;
        EXPECT_GT(box.bottom(), device.y()) << where;
    }
}

TEST(ZenithHorizon, FlatHorizonDrawsNothingAndARaisedOneItsProfile)
{
    SmallChart flat;
    sky::DrawHorizon(flat.surface, flat.chart);
    // With no custom horizon set, nothing is inked, so the black image shows the sky painter's
    // colour unchanged.
    EXPECT_TRUE(flat.Inked().isEmpty());

    SmallChart hills;
    // Hills 20 degrees high from azimuth 150 to 210 must fill the horizon colour below them, at
    // altitude 10 in the south, and leave the sky clear above them and in the north.
    for (int azimuth = 150; azimuth <= 210; ++azimuth)
        hills.chart.customHorizon[azimuth] = 20;
    sky::DrawHorizon(hills.surface, hills.chart);
    auto at = [&](double azimuth, double altitude) {
        const QPointF p = sky::TransformFlatSky(hills.chart.view, azimuth, altitude);
        const QPointF d = hills.surface.ToDevice(p.x(), p.y());
        return hills.surface.Image().pixelColor(int(d.x()), int(d.y()));
    };
    EXPECT_EQ(at(180, 10), QColor(24, 58, 27)) << "under the hills in the south";
    EXPECT_EQ(at(0, 10), Qt::black) << "open sky in the north";
    EXPECT_EQ(at(180, 30), Qt::black) << "sky above the hills";
}

TEST(ZenithHorizon, GroundCoversOnlyWhatLiesOutsideTheHorizon)
{
    SmallChart small;
    sky::DrawGround(small.surface, small.chart);
    const QImage& image = small.surface.Image();
    // The corner and the right edge lie outside the horizon circle and take the ground colour,
    // while the zenith and points just inside the rim stay black.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(127, 127, 127));
    EXPECT_EQ(image.pixelColor(297, 150), QColor(127, 127, 127));
    EXPECT_EQ(image.pixelColor(150, 150), Qt::black) << "the zenith";
    const QPointF nearRim = small.surface.ToDevice(0, sky::PlotRadius - 120);
    EXPECT_EQ(image.pixelColor(int(nearRim.x()), int(nearRim.y())), Qt::black) << "six units inside the rim";
}

TEST(ZenithCaption, NamesTheSiteTheMomentAndTheObject)
{
    sky::SkyMoment m;
    m.siteName = QStringLiteral("London");
    m.texts.weekday = QStringLiteral("Friday");
    m.texts.localDate = QStringLiteral("2024-Jun-21");
    m.texts.localTime = QStringLiteral("23:00");
    m.objectName = QStringLiteral("Moon");
    m.subject = sky::MomentSubject::Moon;
    m.moon.altitude = 12;
    // A Moon above the horizon is named plainly, and one below it (altitude -1) is put in
    // parentheses. The time label follows summerTime.
    EXPECT_EQ(sky::ZenithCaption(&m, m.siteName),
              QStringLiteral("London     Friday   2024-Jun-21   23:00 Local time         Moon"));
    m.moon.altitude = -1;
    m.summerTime = true;
    EXPECT_EQ(sky::ZenithCaption(&m, m.siteName),
              QStringLiteral("London     Friday   2024-Jun-21   23:00 Summer time         (Moon)"));
    m.subject = sky::MomentSubject::Fixed;
    m.objectName = QStringLiteral("M 42");
    m.objects.resize(1);
    m.objects[0].place.altitude = -0.5;
    EXPECT_TRUE(sky::ZenithCaption(&m, m.siteName).endsWith(QStringLiteral(" M 42")))
        << "above its rising altitude of -0.5667 degrees";
    // With no moment, the caption is "Horizon for" and the site, and the trailing space of the
    // site name does not appear in it.
    EXPECT_EQ(sky::ZenithCaption(nullptr, QStringLiteral("Home ")), QStringLiteral("Horizon for Home"));
}

} // namespace
