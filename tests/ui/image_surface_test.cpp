/*
 * Checks ImageSurface, a drawing surface backed by a QImage, by drawing on it and reading the
 * pixels back through the image_probe helpers IsInk, InkCount and InkBounds. Most tests start from
 * a fixture surface of 100 by 80 pixels in the default pixel scale, one unit per pixel with y
 * downwards, and switch to a user scale with SetScale where the geometry matters. Fill, line, pen
 * and font settings are set before the drawing call they shape. Other tests cover change
 * callbacks, one surface shown inside another, bad coordinates, resizing and saving a PNG.
 */
#include "ui/image_surface.h"

#include "image_probe.h"
#include "support/temp_folder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

using uitest::InkBounds;
using uitest::InkCount;
using uitest::IsInk;

constexpr double Pi = std::numbers::pi;

// Each test gets a fresh 100 by 80 surface, and image() exposes its pixels to the probes.
class ImageSurfaceTest : public ::testing::Test {
protected:
    ui::ImageSurface surface{QSize(100, 80)};
    const QImage& image() const { return surface.Image(); }
};

TEST_F(ImageSurfaceTest, FillBoxIncludesBothCornerPixels)
{
    // Both corners are inclusive: columns 10 to 14 and rows 20 to 23 make 5 by 4, so 20 pixels,
    // and nothing lands in column 15 or row 24.
    surface.FillBox(10, 20, 14, 23, Qt::black);
    EXPECT_TRUE(IsInk(image(), 10, 20));
    EXPECT_TRUE(IsInk(image(), 14, 23));
    EXPECT_FALSE(IsInk(image(), 15, 23));
    EXPECT_FALSE(IsInk(image(), 14, 24));
    EXPECT_EQ(InkBounds(image()), QRect(QPoint(10, 20), QPoint(14, 23)));
    EXPECT_EQ(InkCount(image(), image().rect()), 5 * 4);
}

TEST_F(ImageSurfaceTest, BoxCornersMayComeInAnyOrderAndMayCoincide)
{
    // Corners given right to left and bottom to top must be sorted into the same rectangle as
    // before.
    surface.FillBox(14, 23, 10, 20, Qt::black);
    EXPECT_EQ(InkBounds(image()), QRect(QPoint(10, 20), QPoint(14, 23)));
    surface.Cls();
    // Equal corners still make one pixel, for the filled box and for the outlined one alike, not
    // an empty shape.
    surface.FillBox(40, 40, 40, 40, Qt::black);
    EXPECT_EQ(InkCount(image(), image().rect()), 1);
    surface.Cls();
    surface.Box(50, 50, 50, 50, Qt::black);
    EXPECT_EQ(InkCount(image(), image().rect()), 1);
}

TEST_F(ImageSurfaceTest, BoxOutlinesThroughBothCornersAndFillsByFillStyle)
{
    // Outline of columns 10 to 20 and rows 10 to 16: two full rows of 11 pixels, plus the 5 inner
    // rows of each side column, 32 pixels in all.
    surface.Box(10, 10, 20, 16, Qt::black);
    EXPECT_EQ(InkBounds(image()), QRect(QPoint(10, 10), QPoint(20, 16)));
    EXPECT_EQ(InkCount(image(), image().rect()), 2 * 11 + 2 * 5) << "outline only while transparent";

    surface.Cls();
    // With a solid fill style the interior takes the fill colour, while the outline keeps the line
    // colour down to the far corner (20, 16).
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillColour(Qt::red);
    surface.Box(10, 10, 20, 16, Qt::black);
    EXPECT_EQ(image().pixel(15, 13), QColor(Qt::red).rgb());
    EXPECT_EQ(image().pixel(10, 13), QColor(Qt::black).rgb());
    EXPECT_EQ(image().pixel(20, 16), QColor(Qt::black).rgb());
}

TEST_F(ImageSurfaceTest, LineStopsOnePixelShortOfItsFarEnd)
{
    // From x = 10 to x = 20 only columns 10 to 19 get ink, 10 pixels.
    surface.Line(10, 5, 20, 5, Qt::black);
    EXPECT_TRUE(IsInk(image(), 10, 5));
    EXPECT_TRUE(IsInk(image(), 19, 5));
    EXPECT_FALSE(IsInk(image(), 20, 5));
    EXPECT_EQ(InkCount(image(), image().rect()), 10);

    const QImage forwards = image();
    surface.Cls();
    surface.Line(20, 5, 10, 5, Qt::black);
    EXPECT_EQ(image(), forwards) << "drawn backwards, the same pixels";

    // Consecutive lines of a tick ladder meet without overlap.
    surface.Line(30, 10, 30, 20, Qt::black);
    // The first line fills rows 10 to 19 and this one rows 20 to 29, so the shared point (30, 20)
    // is inked once and column 30 holds exactly 20 pixels.
    surface.Line(30, 20, 30, 30, Qt::black);
    EXPECT_EQ(InkCount(image(), QRect(30, 0, 1, 80)), 20);

    surface.Line(50, 50, 50, 50, Qt::black);
    EXPECT_TRUE(IsInk(image(), 50, 50)) << "a line of no length sets its pixel";
}

TEST_F(ImageSurfaceTest, LineStylesOfOnePixelPens)
{
    // A dotted one-pixel line inks every even column from 0 to 38 and leaves every odd column
    // blank.
    surface.SetLineStyle(ui::LineStyle::Dot);
    surface.Line(0, 2, 40, 2, Qt::black);
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(IsInk(image(), x, 2), x % 2 == 0) << "dotted line at x = " << x;

    surface.SetLineStyle(ui::LineStyle::Dash);
    surface.Line(0, 6, 40, 6, Qt::black);
    // A dashed line must ink more than half of its 40 pixels but not all of them, and it must
    // begin with at least two inked pixels in a row.
    const int dashInk = InkCount(image(), QRect(0, 6, 40, 1));
    EXPECT_GT(dashInk, 20);
    EXPECT_LT(dashInk, 40);
    EXPECT_TRUE(IsInk(image(), 0, 6) && IsInk(image(), 1, 6)) << "a dash is longer than a dot";

    // The Invisible style draws no pixel at all, even though a colour is given.
    surface.SetLineStyle(ui::LineStyle::Invisible);
    surface.Line(0, 10, 40, 10, Qt::black);
    EXPECT_EQ(InkCount(image(), QRect(0, 10, 40, 1)), 0);
}

TEST_F(ImageSurfaceTest, WidePensDrawSolidWhateverTheLineStyle)
{
    // Width 3 overrides the dotted style: every column from 12 to 57, two in from each end, holds
    // exactly 3 inked pixels within rows 30 to 49, a solid band.
    surface.SetDrawWidth(3);
    surface.SetLineStyle(ui::LineStyle::Dot);
    surface.Line(10, 40, 60, 40, Qt::black);
    for (int x = 12; x < 58; ++x)
        EXPECT_EQ(InkCount(image(), QRect(x, 30, 1, 20)), 3) << "column " << x;
}

TEST_F(ImageSurfaceTest, PensStayDevicePixelsUnderAZoomedScale)
{
    // Ten pixels per unit.
    ASSERT_TRUE(surface.SetScale(0, 0, 10, 8));
    // SetScale(0, 0, 10, 8) on 100 by 80 pixels maps y = 4 to row 40 and x from 1 to 9 onto
    // columns 10 to 90. The pen stays one device pixel thick, so column 50 has a single inked
    // pixel, at row 40.
    surface.Line(1, 4, 9, 4, Qt::black);
    EXPECT_EQ(InkCount(image(), QRect(50, 0, 1, 80)), 1) << "one-pixel pen";
    EXPECT_TRUE(IsInk(image(), 50, 40));

    // A width of 2 means two device pixels, not two units. The vertical line at x = 5 runs near
    // column 50 from row 10 to row 70, and row 25 crosses only that line, so it holds 2 pixels;
    // the earlier line on row 40 adds none.
    surface.SetDrawWidth(2);
    surface.Line(5, 1, 5, 7, Qt::black);
    EXPECT_EQ(InkCount(image(), QRect(0, 25, 100, 1)), 2 + 0) << "two-pixel pen across row 25";
}

TEST_F(ImageSurfaceTest, YUpScalePutsPointsWhereTheGeometrySays)
{
    // Like the landscape graph: x = 1 at the left edge, y = 1 at the bottom edge.
    ASSERT_TRUE(surface.SetScale(1, 81, 101, 1));
    // With x = 1 at the left and y = 81 at the top, at one unit per pixel, the device point is (x
    // - 1, 81 - y). So (11, 71) lands on (10, 10), and Pixel reads it back through the same
    // mapping.
    surface.SetPixel(11, 71, Qt::black);
    EXPECT_EQ(InkBounds(image()), QRect(10, 10, 1, 1));
    EXPECT_EQ(surface.Pixel(11, 71), QColor(Qt::black));

    surface.Cls();
    surface.FillBox(1, 1, 10.6, 10.6, Qt::black); // bottom-left corner, rounded to whole pixels
    // The corners map to (0, 80) and (9.6, 70.4), which round to (10, 70). Row 80 lies below the
    // 80-row image, so the ink stops at row 79.
    EXPECT_EQ(InkBounds(image()), QRect(QPoint(0, 70), QPoint(10, 80)).intersected(image().rect()));
}

// A pixel set in the copy mode is reported as changed (a picture area repaints it); one off the
// image changes nothing.
TEST_F(ImageSurfaceTest, SetPixelReportsTheChangedPixel)
{
    // Gathers every area the surface reports as changed.
    std::vector<QRect> changed;
    surface.SetChangedCallback([&changed](const QRect& area) { changed.push_back(area); });
    surface.SetPixel(30, 20, Qt::red);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(changed[0].contains(QPoint(30, 20)));
    EXPECT_EQ(image().pixelColor(30, 20), QColor(Qt::red));
    // Points off the image, at x = 130 or at (-1, -1), neither draw nor call back, so the count
    // stays at one.
    surface.SetPixel(130, 20, Qt::red);
    surface.SetPixel(-1, -1, Qt::red);
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(InkCount(image(), image().rect()), 1);
}

// A pixel set on a surface shown inside a host lands in the host's picture at the guest's place,
// and the host's own pixels leave the guest's rectangle alone, as its other drawing does.
TEST(ImageSurfaceHosting, SetPixelDrawsIntoTheHostAndLeavesTheGuestAlone)
{
    ui::ImageSurface host(QSize(40, 30));
    ui::ImageSurface guest(QSize(1, 1));
    // The guest covers the host from (10, 5) to (29, 14), so guest point (2, 3) lands on host
    // pixel (12, 8).
    guest.ShowInside(host, QPoint(10, 5), QSize(20, 10));
    guest.SetPixel(2, 3, Qt::red);
    EXPECT_EQ(host.Image().pixelColor(12, 8), QColor(Qt::red));
    EXPECT_EQ(guest.Image().pixelColor(2, 3), QColor(Qt::red));
    // Host pixel (15, 8) falls inside that rectangle, so the host leaves it white; (1, 1) lies
    // outside and takes the blue.
    host.SetPixel(15, 8, Qt::blue);
    EXPECT_EQ(host.Image().pixelColor(15, 8), QColor(Qt::white)) << "inside the guest";
    host.SetPixel(1, 1, Qt::blue);
    EXPECT_EQ(host.Image().pixelColor(1, 1), QColor(Qt::blue));
}

TEST_F(ImageSurfaceTest, TextStaysUprightUnderAYUpScale)
{
    surface.SetFontSize(20);
    surface.SetFontBold(true);
    // A second surface with the same bold 20-point font draws the reference "T" at pixel (10, 10)
    // in the default scale.
    ui::ImageSurface plain(QSize(100, 80));
    plain.SetFontSize(20);
    plain.SetFontBold(true);
    plain.DrawText(10, 10, QStringLiteral("T"), Qt::black);

    ASSERT_TRUE(surface.SetScale(0, 8, 10, 0)); // 10 pixels per unit, y upwards
    // Point (1, 7) maps to (10, 10) under this scale, so the text must come out identical to the
    // reference, not flipped by the upward y.
    surface.DrawText(1, 7, QStringLiteral("T"), Qt::black);
    EXPECT_EQ(image(), plain.Image()) << "the same pixels as without a scale";

    // The bar of the T is its widest row, and it lies at the top of the ink.
    const QRect ink = InkBounds(image());
    ASSERT_FALSE(ink.isEmpty());
    // The top and bottom rows of the ink are compared: an upright T has its bar on top, more than
    // twice as wide as the foot of its stem.
    const int topRow = InkCount(image(), QRect(ink.left(), ink.top(), ink.width(), 1));
    const int bottomRow = InkCount(image(), QRect(ink.left(), ink.bottom(), ink.width(), 1));
    EXPECT_GT(topRow, 2 * bottomRow);
    EXPECT_GE(ink.top(), 10) << "text hangs below its point";
}

TEST_F(ImageSurfaceTest, TextMeasuresInScaleUnits)
{
    surface.SetFontSize(12);
    // Measured first in the pixel scale, where one unit is one pixel.
    const double pixelWidth = surface.TextWidth(QStringLiteral("Noctigram"));
    const double pixelHeight = surface.TextHeight();
    ASSERT_GT(pixelWidth, 10);
    ASSERT_GT(pixelHeight, 5);
    ASSERT_TRUE(surface.SetScale(0, 0, 50, -40)); // two pixels per unit, y upwards
    // Both measures are divided by the 2 pixels per unit, so a width of 60 pixels would read as 30
    // units.
    EXPECT_DOUBLE_EQ(surface.TextWidth(QStringLiteral("Noctigram")), pixelWidth / 2);
    EXPECT_DOUBLE_EQ(surface.TextHeight(), pixelHeight / 2);
    // DrawText gives back the x where the text ends, in scale units: the start 5 plus the halved
    // width, to within half a unit.
    const double end = surface.DrawText(5, -5, QStringLiteral("Noctigram"), Qt::black);
    EXPECT_NEAR(end, 5 + pixelWidth / 2, 0.5) << "DrawText returns where the text ends";
}

TEST_F(ImageSurfaceTest, BoldTextIsWider)
{
    surface.SetFontSize(14);
    const double normal = surface.TextWidth(QStringLiteral("WWWWWWWW"));
    surface.SetFontBold(true);
    EXPECT_GT(surface.TextWidth(QStringLiteral("WWWWWWWW")), normal);
}

TEST_F(ImageSurfaceTest, CourierNewIsFixedPitchForColumnsOfText)
{
    surface.SetFontName(QStringLiteral("Courier New"));
    surface.SetFontSize(10);
    // In a fixed-pitch font, four narrow letters measure exactly as wide as four wide ones.
    EXPECT_DOUBLE_EQ(surface.TextWidth(QStringLiteral("iiii")), surface.TextWidth(QStringLiteral("WWWW")));
}

TEST_F(ImageSurfaceTest, CirclesTakeTheirRadiusInXUnitsAndStayRound)
{
    // 2 pixels per x unit but 4 per y unit: the circle is still round on the device.
    ASSERT_TRUE(surface.SetScale(0, 0, 50, 20));
    surface.Circle(25, 10, 10, Qt::black); // centre (50, 40), radius 20 pixels
    // A radius of 10 in x units is 20 pixels; in y units it would be 40. Inclusive bounds of 30 to
    // 70 and 20 to 60 show the same 20-pixel radius in both directions.
    EXPECT_EQ(InkBounds(image()), QRect(QPoint(30, 20), QPoint(70, 60)));
    EXPECT_FALSE(IsInk(image(), 50, 40)) << "transparent inside";

    surface.Cls();
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillColour(Qt::blue);
    surface.Circle(25, 10, 10, Qt::black);
    // With a solid fill, the centre (50, 40) takes the blue fill colour rather than the black
    // outline colour.
    EXPECT_EQ(image().pixel(50, 40), QColor(Qt::blue).rgb());
}

TEST_F(ImageSurfaceTest, EllipseAspectSetsHeightOverWidth)
{
    // Radius 30 with aspect 0.5 gives 30 pixels across and 15 up and down, so the bounds run 20 to
    // 80 by 25 to 55.
    surface.Ellipse(50, 40, 30, 0.5, Qt::black);
    EXPECT_EQ(InkBounds(image()), QRect(QPoint(20, 25), QPoint(80, 55)));
    surface.Cls();
    // With aspect 2 the radius becomes the vertical one: 30 up and down and 15 across, so the
    // bounds run 35 to 65 by 10 to 70.
    surface.Ellipse(50, 40, 30, 2.0, Qt::black);
    EXPECT_EQ(InkBounds(image()), QRect(QPoint(35, 10), QPoint(65, 70)));
    surface.Cls();
    // An aspect of zero draws nothing.
    surface.Ellipse(50, 40, 30, 0.0, Qt::black);
    EXPECT_TRUE(InkBounds(image()).isEmpty());
}

TEST_F(ImageSurfaceTest, ArcAnglesRunCounterClockwiseFromEastOnTheDevice)
{
    // Whatever the direction of y, a quarter arc from 0 to pi/2 joins east and north on the screen.
    for (const bool yUp : {false, true}) {
        surface.Cls();
        if (yUp)
            ASSERT_TRUE(surface.SetScale(0, 80, 100, 0));
        else
            surface.SetPixelScale();
        // Centre (50, 40) and radius 20 put east at column 70 and north at row 20. The north end
        // must reach row 20 exactly, while the limits 69, 48 and 42 leave a pixel or two of slack.
        surface.Arc(50, 40, 20, 0, Pi / 2, Qt::black);
        const QRect ink = InkBounds(image());
        EXPECT_GE(ink.right(), 69) << "reaches east, y up " << yUp;
        EXPECT_EQ(ink.top(), 20) << "reaches north, y up " << yUp;
        EXPECT_GE(ink.left(), 48) << "stays out of the west, y up " << yUp;
        EXPECT_LE(ink.bottom(), 42) << "stays out of the south, y up " << yUp;
    }
}

TEST_F(ImageSurfaceTest, PieFillsItsSectorAndWrapsThroughZero)
{
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillColour(Qt::black);
    surface.Pie(50, 40, 20, 3 * Pi / 2, Pi / 2, Qt::black); // the eastern half, through angle 0
    // From 3π/2 to π/2 the sector passes through angle 0. It covers x = 60 east of the centre,
    // leaves x = 40 bare, and its leftmost ink is the radius line through column 50.
    EXPECT_TRUE(IsInk(image(), 60, 40));
    EXPECT_FALSE(IsInk(image(), 40, 40));
    EXPECT_EQ(InkBounds(image()).left(), 50);
}

TEST_F(ImageSurfaceTest, AlternateAndWindingFillDifferAtTheCentreOfAStar)
{
    std::vector<QPointF> star;
    // Five points 4π/5 apart, starting straight up, lie on radius 35 about (50, 40). The minus
    // before the sine turns mathematical y into screen rows, so the first point is (50, 5).
    for (int i = 0; i < 5; ++i) {
        const double angle = Pi / 2 + i * 4 * Pi / 5; // every second point of a pentagon
        star.emplace_back(50 + 35 * std::cos(angle), 40 - 35 * std::sin(angle));
    }
    surface.SetFillStyle(ui::FillStyle::Solid);
    surface.SetFillColour(Qt::black);
    surface.SetLineStyle(ui::LineStyle::Invisible);

    // Polygon fills with the fill style under the default alternate rule. The central pentagon is
    // crossed twice and stays open, while (50, 12) inside the top spike fills.
    surface.Polygon(star, Qt::black);
    EXPECT_FALSE(IsInk(image(), 50, 42)) << "alternate leaves the centre open";
    EXPECT_TRUE(IsInk(image(), 50, 12)) << "a point of the star is filled";

    surface.Cls();
    surface.SetFillRule(ui::FillRule::Winding);
    // FillPolygon follows the winding rule just set, and the centre, with winding number 2, fills.
    surface.FillPolygon(star);
    EXPECT_TRUE(IsInk(image(), 50, 42)) << "winding fills the centre";
}

TEST_F(ImageSurfaceTest, PolygonOutlineAndPolyline)
{
    const std::vector<QPointF> triangle{{10, 10}, {40, 10}, {10, 40}};
    // The outline reaches all three corners, and the transparent default leaves the inside point
    // (15, 15) blank.
    surface.Polygon(triangle, Qt::black);
    EXPECT_TRUE(IsInk(image(), 10, 10) && IsInk(image(), 40, 10) && IsInk(image(), 10, 40));
    EXPECT_FALSE(IsInk(image(), 15, 15)) << "transparent inside";

    surface.Cls();
    // Although a single line stops short of its far end, the joint at (40, 10) is still inked.
    // (25, 25) lies on the side from (40, 10) to (10, 40), since 25 + 25 = 40 + 10, and (10, 20)
    // on the unclosed side stays blank.
    surface.Polyline(triangle, Qt::black);
    EXPECT_TRUE(IsInk(image(), 39, 10));
    EXPECT_TRUE(IsInk(image(), 40, 10)) << "unbroken at the joint";
    EXPECT_TRUE(IsInk(image(), 25, 25));
    EXPECT_EQ(InkCount(image(), QRect(10, 20, 1, 1)), 0) << "an open polyline is not closed";
}

TEST_F(ImageSurfaceTest, HatchedFillsDrawTheirLinesAndLeaveGaps)
{
    surface.SetFillColour(Qt::black);
    surface.SetLineStyle(ui::LineStyle::Invisible);
    // With the outline invisible, only hatch lines can be inked inside the 32 by 32 box.
    surface.SetFillStyle(ui::FillStyle::UpwardDiagonal);
    surface.Box(0, 0, 31, 31, Qt::black);
    // Counts the inked pixels whose neighbour one column right and one row up is also inked.
    int rising = 0;
    for (int x = 1; x < 30; ++x)
        for (int y = 1; y < 30; ++y)
            if (IsInk(image(), x, y))
                rising += IsInk(image(), x + 1, y - 1) ? 1 : 0;
    const int ink = InkCount(image(), QRect(0, 0, 32, 32));
    // The ink must lie between 1/16 and 1/2 of the 1024 pixels, that is between 64 and 512, so the
    // hatch is neither empty nor solid.
    EXPECT_GT(ink, 32 * 32 / 16);
    EXPECT_LT(ink, 32 * 32 / 2);
    EXPECT_GT(rising, ink / 2) << "lines rise to the right";

    surface.Cls();
    surface.SetFillStyle(ui::FillStyle::HorizontalLine);
    surface.Box(0, 0, 31, 31, Qt::black);
    // Each row of a horizontal hatch is either untouched or inked across all 32 columns.
    for (int y = 0; y < 32; ++y) {
        const int rowInk = InkCount(image(), QRect(0, y, 32, 1));
        EXPECT_TRUE(rowInk == 0 || rowInk == 32) << "row " << y << " has " << rowInk;
    }
}

TEST_F(ImageSurfaceTest, BadCoordinatesDrawNothingOrTheVisiblePart)
{
    // A NaN in any coordinate makes the call draw nothing; INFINITY * 0.0 is NaN too.
    surface.Line(std::nan(""), 5, 20, 5, Qt::black);
    surface.FillBox(0, 0, INFINITY * 0.0, 10, Qt::black);
    surface.Circle(50, 40, std::nan(""), Qt::black);
    surface.Polygon({{0, 0}, {std::nan(""), 3}, {20, 20}}, Qt::black);
    surface.DrawText(std::nan(""), 10, QStringLiteral("x"), Qt::black);
    EXPECT_EQ(InkCount(image(), image().rect()), 0);

    // Huge but finite coordinates are clipped to the image: the line fills all 100 pixels of row
    // 50, and the box fills rows 60 and 61, 200 pixels.
    surface.Line(-1e12, 50, 1e12, 50, Qt::black);
    EXPECT_EQ(InkCount(image(), QRect(0, 50, 100, 1)), 100);
    surface.FillBox(-1e300, 60, 1e300, 61, Qt::black);
    EXPECT_EQ(InkCount(image(), QRect(0, 60, 100, 2)), 200);
}

TEST_F(ImageSurfaceTest, ClsClearsToTheBackColourAndPixelReadsBack)
{
    surface.FillBox(0, 0, 99, 79, Qt::black);
    surface.SetBackColour(QColor(10, 20, 30));
    surface.Cls();
    // The last pixel (99, 79) is in range and shows the new back colour. One column past the edge,
    // or at x = -1, Pixel returns an invalid colour.
    EXPECT_EQ(surface.Pixel(99, 79), QColor(10, 20, 30));
    EXPECT_FALSE(surface.Pixel(100, 5).isValid()) << "outside the device";
    EXPECT_FALSE(surface.Pixel(-1, 5).isValid());
}

TEST(ImageSurfaceSize, AnEmptySurfaceDrawsNothingAndGrowsOnResize)
{
    // A zero-sized surface accepts drawing and clearing calls without effect, and its font metrics
    // still give a positive height.
    ui::ImageSurface surface(QSize(0, 0));
    surface.FillBox(0, 0, 10, 10, Qt::black);
    surface.DrawText(0, 0, QStringLiteral("x"), Qt::black);
    surface.Cls();
    EXPECT_GT(surface.TextHeight(), 0);
    EXPECT_FALSE(surface.Pixel(0, 0).isValid());

    // Resizing keeps what was drawn in place and fills the new area, here with white, the default
    // back colour.
    surface.Resize(QSize(20, 10));
    EXPECT_EQ(surface.PixelWidth(), 20);
    surface.FillBox(0, 0, 4, 4, Qt::black);
    surface.Resize(QSize(30, 30));
    EXPECT_EQ(surface.Pixel(4, 4), QColor(Qt::black)) << "kept";
    EXPECT_EQ(surface.Pixel(25, 25), QColor(Qt::white)) << "new area in the back colour";
}

TEST(ImageSurfaceSize, SavesAPng)
{
    const testsupport::TempFolder folder;
    ui::ImageSurface surface(QSize(16, 8));
    // The box from (0, 0) to (3, 3) is inclusive, so the reloaded pixel (3, 3) must be red.
    surface.FillBox(0, 0, 3, 3, Qt::red);
    const QString path = folder.file(QStringLiteral("picture.png"));
    ASSERT_TRUE(surface.SavePng(path));
    const QImage loaded(path);
    EXPECT_EQ(loaded.size(), QSize(16, 8));
    EXPECT_EQ(loaded.pixel(3, 3), QColor(Qt::red).rgb());
}

} // namespace
