// The 21 symbol shapes drawn on a small image and read back as sets of pixels around the centre.
#include "graph/overlays/draw_symbol.h"
#include "ui/image_surface.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace graph {
namespace {

constexpr int Side = 41;
constexpr int Centre = 20;
constexpr int HalfSize = 8;

// The pixels a symbol sets, relative to the centre on the device (x rightwards, y downwards).
using Shape = std::set<std::pair<int, int>>;

Shape Draw(int symbol, int orientation, int size = HalfSize, int pen = 1, bool yUp = false)
{
    ui::ImageSurface surface(QSize(Side, Side), Qt::white);
    if (yUp)
        surface.SetScale(0, Side - 1, Side, -1); // the graph's landscape scale
    const QPointF centre = surface.FromDevice(Centre, Centre);
    DrawSymbol(surface, symbol, Qt::black, size, orientation, pen, centre.x(), centre.y());
    Shape shape;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (surface.Image().pixel(x, y) != QColor(Qt::white).rgb())
                shape.insert({x - Centre, y - Centre});
    return shape;
}

// A quarter turn counter-clockwise on the device, and the mirror image across the vertical axis.
Shape TurnedLeft(const Shape& shape)
{
    Shape turned;
    for (const auto& [x, y] : shape)
        turned.insert({y, -x});
    return turned;
}

Shape Mirrored(const Shape& shape)
{
    Shape mirrored;
    for (const auto& [x, y] : shape)
        mirrored.insert({-x, y});
    return mirrored;
}

// The share of a's pixels that have one of b's at most a pixel away. Lines leave out their end pixel on
// one side and slant their steps by where they start, so a shape turned afterwards may lie a pixel off
// the same shape drawn turned.
double NearShare(const Shape& a, const Shape& b)
{
    if (a.empty())
        return 1;
    int near = 0;
    for (const auto& [x, y] : a) {
        bool found = false;
        for (int dx = -1; dx <= 1 && !found; ++dx)
            for (int dy = -1; dy <= 1 && !found; ++dy)
                found = b.count({x + dx, y + dy}) > 0;
        near += found ? 1 : 0;
    }
    return static_cast<double>(near) / static_cast<double>(a.size());
}

bool LooksAlike(const Shape& a, const Shape& b)
{
    return NearShare(a, b) >= 0.95 && NearShare(b, a) >= 0.95;
}

// Pixels that only one of the two sets.
std::size_t Difference(const Shape& a, const Shape& b)
{
    Shape either;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(either, either.begin()));
    return either.size();
}

constexpr int Oriented[] = {1, 4, 7, 8, 9, 10, 11, 12, 14};
constexpr int Symmetric[] = {2, 3, 5, 6, 13, 15};

TEST(DrawSymbol, EveryShapeStaysInItsBoxAndDiffersFromTheOthers)
{
    std::vector<Shape> shapes;
    for (int symbol = 1; symbol <= SymbolCount; ++symbol) {
        const Shape shape = Draw(symbol, PointsRight);
        EXPECT_GE(shape.size(), 8u) << "symbol " << symbol;
        for (const auto& [x, y] : shape)
            EXPECT_TRUE(std::abs(x) <= HalfSize && std::abs(y) <= HalfSize)
                << "symbol " << symbol << " at (" << x << ", " << y << ")";
        shapes.push_back(shape);
    }
    for (int a = 0; a < SymbolCount; ++a)
        for (int b = a + 1; b < SymbolCount; ++b)
            EXPECT_GE(Difference(shapes[a], shapes[b]), 8u) << "symbols " << a + 1 << " and " << b + 1;
}

TEST(DrawSymbol, FilledShapesCoverTheirInside)
{
    for (const int symbol : {3, 6, 9, 15}) {
        const Shape shape = Draw(symbol, PointsRight);
        EXPECT_TRUE(shape.count({-1, 0}) && shape.count({0, 0}) && shape.count({0, 1})) << "symbol " << symbol;
    }
    for (const int symbol : {2, 5, 7, 8}) // their outlines leave the centre open
        EXPECT_FALSE(Draw(symbol, PointsRight).count({0, 0})) << "symbol " << symbol;
}

// Rising and setting marks differ by orientation: 3 is 1 mirrored, 2 and 4 are 1 turned a quarter
// left and right.
TEST(DrawSymbol, OrientationsTurnAndMirrorTheAsymmetricShapes)
{
    for (const int symbol : Oriented) {
        SCOPED_TRACE("symbol " + std::to_string(symbol));
        const Shape right = Draw(symbol, PointsRight);
        const Shape up = Draw(symbol, PointsUp);
        const Shape left = Draw(symbol, PointsLeft);
        const Shape down = Draw(symbol, PointsDown);
        EXPECT_TRUE(LooksAlike(left, Mirrored(right)));
        EXPECT_TRUE(LooksAlike(up, TurnedLeft(right)));
        EXPECT_TRUE(LooksAlike(down, TurnedLeft(TurnedLeft(TurnedLeft(right)))));
        EXPECT_FALSE(LooksAlike(left, right)) << "a setting mark must not look like a rising one";
        EXPECT_FALSE(LooksAlike(down, up));
        EXPECT_EQ(Draw(symbol, PointsRight + 4), right) << "orientations repeat every four";
    }
    for (const int symbol : Symmetric) {
        const Shape right = Draw(symbol, PointsRight);
        for (const int orientation : {PointsUp, PointsLeft, PointsDown})
            EXPECT_EQ(Draw(symbol, orientation), right) << "symbol " << symbol << ", orientation " << orientation;
    }
}

// 16 to 21 are 1, 4, 10, 7, 8 and 9 turned round; 18 turns a quarter clockwise.
TEST(DrawSymbol, TurnedFormsDrawTheirBaseShapeTurned)
{
    const struct {
        int symbol, base;
        int turned[4]; // the base's orientation for orientations 1 to 4
    } cases[] = {
        {16, 1, {3, 4, 1, 2}}, {17, 4, {3, 4, 1, 2}}, {18, 10, {4, 1, 2, 3}},
        {19, 7, {3, 4, 1, 2}}, {20, 8, {3, 4, 1, 2}}, {21, 9, {3, 4, 1, 2}},
    };
    for (const auto& c : cases)
        for (int orientation = 1; orientation <= 4; ++orientation)
            EXPECT_EQ(Draw(c.symbol, orientation), Draw(c.base, c.turned[orientation - 1]))
                << "symbol " << c.symbol << ", orientation " << orientation;
}

// On a picture whose y grows upwards (the landscape graph) a symbol looks as on any other.
TEST(DrawSymbol, ShapesFollowTheDeviceNotTheScale)
{
    for (int symbol = 1; symbol <= SymbolCount; ++symbol)
        for (const int orientation : {PointsRight, PointsUp})
            EXPECT_EQ(Draw(symbol, orientation, HalfSize, 1, true), Draw(symbol, orientation))
                << "symbol " << symbol << ", orientation " << orientation;
}

TEST(DrawSymbol, SizeIsRaisedAbovePenAndOutOfRangeNumbersDrawNothing)
{
    // A half-size not above the pen becomes pen + 1: a square of 2 x 2 + 1 pixels a side.
    const Shape tiny = Draw(2, PointsRight, 0, 1);
    EXPECT_TRUE(tiny.count({-2, -2}) && tiny.count({2, 2})) << "size 0 with pen 1 draws at half-size 2";
    const Shape paper = Draw(2, PointsRight, 3, 3);
    EXPECT_TRUE(paper.count({-4, -4}) && paper.count({4, 4})) << "size 3 with pen 3 draws at half-size 4";
    EXPECT_FALSE(paper.count({-5, -5}));
    EXPECT_TRUE(Draw(0, PointsRight).empty());
    EXPECT_TRUE(Draw(SymbolCount + 1, PointsRight).empty());
}

TEST(DrawSymbol, GivesTheSurfaceStateBack)
{
    ui::ImageSurface surface(QSize(Side, Side), Qt::white);
    surface.SetDrawWidth(3);
    surface.SetFillStyle(ui::FillStyle::Cross);
    surface.SetFillColour(Qt::red);
    surface.SetLineStyle(ui::LineStyle::Dot);
    const ui::SurfaceState before = surface.State();
    for (int symbol = 1; symbol <= SymbolCount; ++symbol)
        DrawSymbol(surface, symbol, Qt::blue, HalfSize, PointsLeft, 2, Centre, Centre);
    EXPECT_EQ(surface.State(), before);
}

} // namespace
} // namespace graph
