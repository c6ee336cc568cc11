/*
 * Hit-tests a press point against the Sun, the Moon, the moment's objects, the named stars and the
 * planets, and collects a label for each match in that order. Only the first matching moment
 * object, star and planet give a label. The planets are checked only when AllPlanets is false.
 * DrawPointerLabels passes each label to LabelSymbol unchanged.
 */
#include "sky/zenith/pointer_labels.h"

#include "astro/constants.h"
#include "sky/zenith/star_layers.h"
#include "sky/zenith/sun_moon_objects.h"
#include "sky/zenith/zenith_chart.h"
#include "ui/surface.h"

#include <cmath>

namespace sky {

namespace {

bool Within(QPointF a, double x, double y, double reach)
{
    // A square test: with reach 5 a point offset by (3, -4) matches, and one offset by (6, 0) does
    // not.
    return std::abs(a.x() - x) <= reach && std::abs(a.y() - y) <= reach;
}

// The first of the objects above the horizon and bright enough within one symbol size.
void FirstNamed(const ZenithChart& chart, const std::vector<NamedSkyObject>& objects, double x, double y,
                const QColor& colour, std::vector<PointerLabel>& labels)
{
    const double limit = StarLimit(chart);
    const double symbol = chart.view.symbolSize;
    for (const NamedSkyObject& object : objects) {
        // Objects below the horizon or fainter than the chart's star limit are skipped.
        if (!object.AboveHorizon || object.Magnitude > limit)
            continue;
        // The object's RA and Dec fields are converted from radians to the degrees that
        // TransformFlatSky takes.
        const QPointF p = TransformFlatSky(chart.view, object.RA * astro::RadToDeg, object.Dec * astro::RadToDeg);
        if (Within(p, x, y, symbol)) {
            // One symbol size doubles as the hit reach and the label's offset.
            labels.push_back({p, symbol, QString::fromLatin1(object.Name.c_str()).trimmed(), colour});
            return;
        }
    }
}

} // namespace

std::vector<PointerLabel> PointerLabels(const ZenithChart& chart, double x, double y)
{
    std::vector<PointerLabel> labels;
    // Without a moment nothing is tested, and the chart's tables are not read.
    if (!chart.moment)
        return labels;
    const SkyMoment& m = *chart.moment;
    const double symbol = chart.view.symbolSize;
    const QPointF sun = TransformFlatSky(chart.view, m.sun.azimuth, m.sun.altitude);
    // The Sun and Moon have a larger reach, SunMoonReach times the symbol size, which is also
    // their label's offset.
    if (Within(sun, x, y, SunMoonReach * symbol))
        labels.push_back({sun, SunMoonReach * symbol, QStringLiteral("Sun"), QColor()});
    const QPointF moon = TransformFlatSky(chart.view, m.moon.azimuth, m.moon.altitude);
    if (Within(moon, x, y, SunMoonReach * symbol))
        labels.push_back({moon, SunMoonReach * symbol, QStringLiteral("Moon"), QColor()});
    for (const MomentObject& object : m.objects) {
        const QPointF p = TransformFlatSky(chart.view, object.place.azimuth, object.place.altitude);
        // Each object's reach scales with its own Size.
        if (Within(p, x, y, object.Size * symbol)) {
            labels.push_back({p, object.Size * symbol, object.Name.trimmed(), QColor()});
            break;
        }
    }
    FirstNamed(chart, chart.tables->StarNames.Horizon, x, y, chart.colours.starName, labels);
    // The planet list is searched only when AllPlanets is false.
    if (!chart.AllPlanets())
        FirstNamed(chart, chart.tables->Planets.Horizon, x, y, chart.colours.planetName, labels);
    return labels;
}

void DrawPointerLabels(ui::Surface& surface, const ZenithChart& chart, const std::vector<PointerLabel>& labels)
{
    for (const PointerLabel& label : labels)
        LabelSymbol(surface, chart, label.point.x(), label.point.y(), label.offset, label.text, label.colour);
}

} // namespace sky
