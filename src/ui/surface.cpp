/*
 * Implements the drawing calls in terms of a few hooks: each call maps its scale coordinates
 * through the ScaleMapping into device pixels, drops the shape if any point is not a number,
 * builds a pen and brush from the present SurfaceState and hands a bounding rectangle and a paint
 * function to Render. RenderShape widens the bounds for the pen and sets the painter up for
 * aliased drawing with a fixed brush origin. Font and text metrics come from the state and from
 * MetricsDevice when there is one, else from the application and the primary screen.
 */
#include "ui/surface.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// Far beyond any device, yet small enough for the painter's fixed-point arithmetic.
constexpr double DeviceLimit = 1 << 20;

int ClampedPixel(double deviceCoordinate)
{
    // Rounds to the nearest pixel, then clamps so that an infinity cannot overflow the int: 3.5
    // gives 4, -3.5 gives -3, and 1e300 gives 1048576.
    return static_cast<int>(std::clamp(std::floor(deviceCoordinate + 0.5), -DeviceLimit, DeviceLimit));
}

// Device rectangle from one corner pixel to the other, both included.
QRect InclusiveRect(QPoint a, QPoint b)
{
    // A QRect made from two points includes both, so (5, 2) and (1, 7) give x 1 to 5 and y 2 to 7,
    // a width of 5 and a height of 6.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

Qt::BrushStyle BrushStyleOf(FillStyle style)
{
    switch (style) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::HorizontalLine: return Qt::HorPattern;
    case FillStyle::VerticalLine: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

// Pixels on, pixels off, ... for a one-pixel pen; empty for a solid line.
QList<qreal> DashPatternOf(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash: return {6, 2};
    case LineStyle::Dot: return {1, 1};
    case LineStyle::DashDot: return {6, 2, 1, 2};
    case LineStyle::DashDotDot: return {6, 2, 1, 2, 1, 2};
    case LineStyle::Solid:
    case LineStyle::Invisible: break;
    }
    return {};
}

// The painter's angle unit: a sixteenth of a degree.
int ArcUnits(double radians)
{
    // π/2 is 90 degrees, which is 1440 units.
    return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

QFontMetricsF MetricsFor(const QFont& font, const QPaintDevice* device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

} // namespace

double Surface::DpiX() const
{
    const QPaintDevice* device = MetricsDevice();
    // Without a metrics device the primary screen's density is used.
    return device ? device->logicalDpiX() : QGuiApplication::primaryScreen()->logicalDotsPerInchX();
}

double Surface::DpiY() const
{
    const QPaintDevice* device = MetricsDevice();
    return device ? device->logicalDpiY() : QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

bool Surface::SetScale(double left, double top, double right, double bottom)
{
    return mapping_.SetScale(left, top, right, bottom);
}

void Surface::SetPixelScale()
{
    mapping_.SetPixelScale();
}

QPointF Surface::ToDevice(double x, double y) const
{
    return {mapping_.DeviceX(x), mapping_.DeviceY(y)};
}

QPointF Surface::FromDevice(double deviceX, double deviceY) const
{
    return {mapping_.ScaleX(deviceX), mapping_.ScaleY(deviceY)};
}

void Surface::SetState(const SurfaceState& state)
{
    state_ = state;
    // Goes through SetDrawWidth so that a width below one in the given state still becomes one.
    SetDrawWidth(state.drawWidth);
}

void Surface::SetDrawWidth(int pixels)
{
    state_.drawWidth = std::max(pixels, 1);
}

std::optional<QPoint> Surface::DevicePoint(double x, double y) const
{
    const double deviceX = mapping_.DeviceX(x);
    const double deviceY = mapping_.DeviceY(y);
    // Only NaN is refused here; an infinity is clamped by ClampedPixel instead.
    if (std::isnan(deviceX) || std::isnan(deviceY))
        return std::nullopt;
    return QPoint(ClampedPixel(deviceX), ClampedPixel(deviceY));
}

std::optional<QPolygon> Surface::DevicePolygon(const std::vector<QPointF>& points) const
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const QPointF& point : points) {
        const auto devicePoint = DevicePoint(point.x(), point.y());
        // One unusable point drops the whole shape rather than drawing a different one.
        if (!devicePoint)
            return std::nullopt;
        polygon.append(*devicePoint);
    }
    return polygon;
}

std::optional<QRect> Surface::EllipseBox(double x, double y, double radius, double aspect) const
{
    const auto centre = DevicePoint(x, y);
    // The radius is measured in x units for both axes, so a circle stays round in device pixels
    // even when the y scale differs or grows upwards.
    const double pixels = std::fabs(radius / mapping_.UnitsPerPixelX());
    if (!centre || std::isnan(pixels) || !std::isfinite(aspect) || aspect <= 0)
        return std::nullopt;
    // aspect is height over width: 40 pixels with aspect 2 give radiusX 20 and radiusY 40, with
    // aspect 0.5 radiusX 40 and radiusY 20.
    const int radiusX = ClampedPixel(aspect < 1 ? pixels : pixels / aspect);
    const int radiusY = ClampedPixel(aspect < 1 ? pixels * aspect : pixels);
    return QRect(centre->x() - radiusX, centre->y() - radiusY, 2 * radiusX, 2 * radiusY);
}

void Surface::RenderShape(const QRect& shapeBounds, const PaintFunction& paint)
{
    // The margin leaves room around the bounds for a pen of drawWidth and for rounding, so the
    // area given to Render holds every pixel the stroke can reach.
    const int margin = state_.drawWidth + 2;
    Render(shapeBounds.adjusted(-margin, -margin, margin, margin), [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Patterned brushes and dashes then leave their gaps untouched instead of filling them
        // with the background colour.
        painter.setBackgroundMode(Qt::TransparentMode);
        // A fixed origin keeps hatch patterns lined up from one shape to the next.
        painter.setBrushOrigin(0, 0);
        paint(painter);
    });
}

QPen Surface::StrokePen(const QColor& colour) const
{
    if (state_.lineStyle == LineStyle::Invisible)
        return QPen(Qt::NoPen);
    QPen pen(DeviceColour(colour));
    // A wider pen ends in round caps, like the wide dot that SetPixel draws, and takes no dash
    // pattern: it draws solid whatever the line style.
    if (state_.drawWidth > 1) {
        pen.setWidth(state_.drawWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    // A cosmetic pen with flat ends: exactly one device pixel wide, the end pixel left out.
    pen.setWidth(0);
    pen.setCapStyle(Qt::FlatCap);
    const QList<qreal> pattern = DashPatternOf(state_.lineStyle);
    if (!pattern.isEmpty())
        pen.setDashPattern(pattern);
    return pen;
}

QBrush Surface::FillBrush() const
{
    const Qt::BrushStyle style = BrushStyleOf(state_.fillStyle);
    if (style == Qt::NoBrush)
        return QBrush(Qt::NoBrush);
    return QBrush(DeviceColour(state_.fillColour), style);
}

void Surface::Line(double x1, double y1, double x2, double y2, const QColor& colour)
{
    const auto from = DevicePoint(x1, y1);
    const auto to = DevicePoint(x2, y2);
    if (!from || !to)
        return;
    const QPen pen = StrokePen(colour);
    RenderShape(InclusiveRect(*from, *to), [&](QPainter& painter) {
        painter.setPen(pen);
        painter.drawLine(*from, *to);
    });
}

void Surface::FillBox(double x1, double y1, double x2, double y2, const QColor& colour)
{
    const auto corner1 = DevicePoint(x1, y1);
    const auto corner2 = DevicePoint(x2, y2);
    if (!corner1 || !corner2)
        return;
    const QRect box = InclusiveRect(*corner1, *corner2);
    const QColor deviceColour = DeviceColour(colour);
    RenderShape(box, [&](QPainter& painter) { painter.fillRect(box, deviceColour); });
}

void Surface::Box(double x1, double y1, double x2, double y2, const QColor& colour)
{
    const auto corner1 = DevicePoint(x1, y1);
    const auto corner2 = DevicePoint(x2, y2);
    if (!corner1 || !corner2)
        return;
    const QRect box = InclusiveRect(*corner1, *corner2);
    const QPen pen = StrokePen(colour);
    const QBrush brush = FillBrush();
    RenderShape(box, [&](QPainter& painter) {
        // The fill goes first so that the outline is drawn over its edge.
        if (brush.style() != Qt::NoBrush)
            painter.fillRect(box, brush);
        if (pen.style() == Qt::NoPen)
            return;
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen outlines a rectangle one pixel wider and higher than its size; the
        // painter draws no outline for a rectangle of no size at all.
        if (box.size() == QSize(1, 1))
            painter.drawPoint(box.topLeft());
        else
            painter.drawRect(QRect(box.topLeft(), box.size() - QSize(1, 1)));
    });
}

void Surface::Circle(double x, double y, double radius, const QColor& colour)
{
    Ellipse(x, y, radius, 1.0, colour);
}

void Surface::Ellipse(double x, double y, double radius, double aspect, const QColor& colour)
{
    const auto box = EllipseBox(x, y, radius, aspect);
    if (!box)
        return;
    const QPen pen = StrokePen(colour);
    const QBrush brush = FillBrush();
    RenderShape(*box, [&](QPainter& painter) {
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawEllipse(*box);
    });
}

void Surface::Arc(double x, double y, double radius, double start, double end, const QColor& colour)
{
    RenderArc(x, y, radius, start, end, colour, false);
}

void Surface::Pie(double x, double y, double radius, double start, double end, const QColor& colour)
{
    RenderArc(x, y, radius, start, end, colour, true);
}

void Surface::RenderArc(double x, double y, double radius, double start, double end,
                        const QColor& colour, bool pie)
{
    const auto box = EllipseBox(x, y, radius, 1.0);
    if (!box || !std::isfinite(start) || !std::isfinite(end))
        return;
    constexpr double fullTurn = 2 * std::numbers::pi;
    // fmod keeps the sign of its first argument, so an end before the start wraps: start 3π/2 and
    // end π/2 give -π, plus 2π is π; equal angles give a full circle.
    double span = std::fmod(end - start, fullTurn);
    if (span <= 0)
        span += fullTurn;
    // The painter counts angles anticlockwise from three o'clock on the device, whichever way the
    // scale's y axis grows.
    const int startUnits = ArcUnits(std::fmod(start, fullTurn));
    const int spanUnits = ArcUnits(span);
    const QPen pen = StrokePen(colour);
    const QBrush brush = FillBrush();
    RenderShape(*box, [&](QPainter& painter) {
        painter.setPen(pen);
        if (pie) {
            painter.setBrush(brush);
            painter.drawPie(*box, startUnits, spanUnits);
        } else {
            painter.drawArc(*box, startUnits, spanUnits);
        }
    });
}

void Surface::Polygon(const std::vector<QPointF>& points, const QColor& colour)
{
    RenderPolygon(points, StrokePen(colour));
}

void Surface::FillPolygon(const std::vector<QPointF>& points)
{
    // With no pen only the state's fill brush draws; a transparent fill style draws nothing.
    RenderPolygon(points, QPen(Qt::NoPen));
}

void Surface::RenderPolygon(const std::vector<QPointF>& points, const QPen& pen)
{
    const auto polygon = DevicePolygon(points);
    // An empty point list draws nothing.
    if (!polygon || polygon->isEmpty())
        return;
    const QBrush brush = FillBrush();
    const Qt::FillRule rule = state_.fillRule == FillRule::Winding ? Qt::WindingFill : Qt::OddEvenFill;
    RenderShape(polygon->boundingRect(), [&](QPainter& painter) {
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawPolygon(*polygon, rule);
    });
}

void Surface::Polyline(const std::vector<QPointF>& points, const QColor& colour)
{
    const auto polyline = DevicePolygon(points);
    // A polyline needs at least two points to have a segment.
    if (!polyline || polyline->size() < 2)
        return;
    const QPen pen = StrokePen(colour);
    RenderShape(polyline->boundingRect(), [&](QPainter& painter) {
        painter.setPen(pen);
        painter.drawPolyline(*polyline);
    });
}

double Surface::DrawText(double x, double y, const QString& text, const QColor& colour)
{
    const auto topLeft = DevicePoint(x, y);
    // An unusable position draws nothing and returns x, so text drawn next starts where this text
    // would have.
    if (!topLeft)
        return x;
    const QFont font = CurrentFont();
    const QFontMetricsF metrics = MetricsFor(font, MetricsDevice());
    const double width = metrics.horizontalAdvance(text);
    // y is the top of the text; the baseline lies one ascent below it.
    const QPointF baseline(topLeft->x(), topLeft->y() + metrics.ascent());
    const QRectF advanceBox(QPointF(*topLeft), QSizeF(width, metrics.height()));
    // The ink box is united with the advance box, since glyphs that overhang can reach beyond
    // their advance.
    const QRect bounds = advanceBox.united(metrics.boundingRect(text).translated(baseline)).toAlignedRect();
    const QColor deviceColour = DeviceColour(colour);
    RenderShape(bounds, [&](QPainter& painter) {
        painter.setFont(font);
        painter.setPen(deviceColour);
        painter.drawText(baseline, text);
    });
    // Returns the scale x just after the text, where a following piece on the same line starts.
    return mapping_.ScaleX(topLeft->x() + width);
}

void Surface::DrawImage(double x, double y, const QImage& image)
{
    const auto point = DevicePoint(x, y);
    if (!point || image.isNull())
        return;
    const DrawMode mode = state_.drawMode;
    // An image is drawn as it is: the state's draw mode is set to Copy for this one Render and
    // restored after it.
    state_.drawMode = DrawMode::Copy;
    Render(QRect(*point, image.size()), [&](QPainter& painter) { painter.drawImage(*point, image); });
    state_.drawMode = mode;
}

void Surface::SetPixel(double x, double y, const QColor& colour)
{
    const auto point = DevicePoint(x, y);
    if (!point)
        return;
    const QColor deviceColour = DeviceColour(colour);
    const int width = state_.drawWidth;
    // PutPixel is tried only for a one-pixel Copy; when it returns false, the painter path below
    // draws the pixel.
    if (width <= 1 && state_.drawMode == DrawMode::Copy && PutPixel(*point, deviceColour))
        return;
    RenderShape(QRect(*point, QSize(1, 1)), [&](QPainter& painter) {
        if (width <= 1) {
            painter.fillRect(QRect(*point, QSize(1, 1)), deviceColour);
            return;
        }
        // A wide point is a round dot whose diameter is the draw width.
        painter.setPen(QPen(deviceColour, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(*point);
    });
}

double Surface::TextWidth(const QString& text) const
{
    const double pixels = MetricsFor(CurrentFont(), MetricsDevice()).horizontalAdvance(text);
    // fabs because units per pixel are negative on a reversed axis while a width is not: 80 pixels
    // at -0.5 units per pixel give 40 units.
    return pixels * std::fabs(mapping_.UnitsPerPixelX());
}

double Surface::TextHeight() const
{
    const double pixels = MetricsFor(CurrentFont(), MetricsDevice()).height();
    return pixels * std::fabs(mapping_.UnitsPerPixelY());
}

QFont Surface::CurrentFont() const
{
    // Starts from the application font, so any property the state leaves unset keeps the
    // application's value.
    QFont font = QGuiApplication::font();
    if (!state_.fontName.isEmpty())
        font.setFamilies({state_.fontName});
    // Where the Windows font is missing, a fixed-pitch stand-in keeps columns of text aligned.
    if (state_.fontName.contains(QStringLiteral("Courier"), Qt::CaseInsensitive))
        font.setStyleHint(QFont::TypeWriter);
    // A size of zero or less keeps the application font's size.
    if (state_.fontSize > 0)
        font.setPointSizeF(state_.fontSize);
    font.setBold(state_.fontBold);
    // Pixel arithmetic needs every pixel of a glyph either drawn or not.
    if (state_.drawMode != DrawMode::Copy)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace ui
