/*
 * Renders filled isophotes into a Qt image for a visual check. Each polygon is shifted by whole
 * turns so that its first point falls in [xMin, xMax), then mapped to pixels with one scale for
 * both axes. Polygons are painted in list order, so later (inner) ones cover earlier ones. Red
 * grid lines are drawn over the fills.
 */
#include "makesky/debug_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace makesky {

QImage DebugPicture(const std::vector<Isophote>& filled, double xMin, double xMax, int width)
{
    // Both axes use the same pixels per degree, so the height covers the 180 degrees of latitude;
    // for example, 1440 pixels over -180..180 give 4 per degree and a height of 720.
    const double scale = width / (xMax - xMin);
    const int height = int(std::lround(180 * scale));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto toPixel = [&](const makeworld::LonLat& p, double shift) {
        return QPointF((p.lon + shift - xMin) * scale, (90 - p.lat) * scale);
    };
    for (const Isophote& isophote : filled) {
        // Place the polygon's first point within the span; the rest follow it continuously.
        double shift = 0;
        while (isophote.points[0].lon + shift < xMin)
            shift += 360;
        while (isophote.points[0].lon + shift >= xMax)
            shift -= 360;
        QPolygonF polygon;
        for (const makeworld::LonLat& p : isophote.points)
            polygon << toPixel(p, shift);
        // Level 'A' gets grey 40 and each level above adds 22, so 'J' reaches 238 and any level
        // from 'K' on is capped at 255.
        const int grey = std::min(255, 40 + 22 * (isophote.level - 'A'));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(grey, grey, grey));
        painter.drawPolygon(polygon);
    }
    painter.setPen(QPen(QColor(200, 60, 60), 1));
    // The first meridian is the smallest multiple of 30 not below xMin.
    for (double x = std::ceil(xMin / 30) * 30; x <= xMax; x += 30)
        painter.drawLine(QPointF((x - xMin) * scale, 0), QPointF((x - xMin) * scale, height));
    // Only latitudes -60..60 get lines; the equator lies at y = 90 * scale, the middle row of the
    // image.
    for (double y = -60; y <= 60; y += 30)
        painter.drawLine(QPointF(0, (90 - y) * scale), QPointF(width, (90 - y) * scale));
    return image;
}

} // namespace makesky
