#pragma once
// The Sun, the Moon with its phase and the moment's objects on the zenith chart, and their labels.
#include <QColor>
#include <QString>

namespace ui {
class Surface;
}

namespace sky {

struct ZenithChart;

// The Sun's and the Moon's symbols, as both sky views draw them: radius, label offset and the reach
// of a pointer that names them in symbol sizes, the corners of the Moon's disc, the Sun's colour.
inline constexpr double SunMoonRadius = 4;
inline constexpr double SunMoonLabelOffset = 3;
inline constexpr double SunMoonReach = 3;
inline constexpr int MoonVertices = 40;
inline const QColor SunColour(255, 128, 0);

// A circle of radius r filled with the colour, outlined black on a daylight sky, else white.
void PlotDisc(ui::Surface& surface, const ZenithChart& chart, double x, double y, double r, const QColor& colour);
// Ten rays: odd ones from 1.5c to 5c, even ones from 0.75c to 2c. `yScale` stretches the rays'
// y, for a picture whose units of y and x differ on the device.
void PlotRadiant(ui::Surface& surface, double x, double y, double c, const QColor& colour, double yScale = 1);

// An orange disc when the Sun is above the horizon.
void PlotSun(ui::Surface& surface, const ZenithChart& chart);
// The Moon's phase as the sky shows it, whatever its altitude (the ground covers it when down).
void PlotMoon(ui::Surface& surface, const ZenithChart& chart);
// Each object above the horizon: meteor radiants faded by their activity, others as discs.
void PlotObjects(ui::Surface& surface, const ZenithChart& chart);

// A label beside a symbol: right of it unless it would pass the right edge, then left of it;
// centred on y within the top and bottom edges. Only for points in the plot area. In the outline
// colour (black by day, white otherwise) unless a colour is given.
void LabelSymbol(ui::Surface& surface, const ZenithChart& chart, double x, double y, double offset, const QString& text,
                 const QColor& colour = QColor());
// The names of the objects, the Sun and the Moon above the horizon.
void LabelObjects(ui::Surface& surface, const ZenithChart& chart);

} // namespace sky
