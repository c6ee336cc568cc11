/*
 * Marks new and full Moons with discs near both ends of the day line on which each one falls.
 * PhaseMarks sets the pen and fill style once under a state guard, then walks the lunations that
 * cover the visible section. PhaseLinePosition turns each phase instant into a line position, and
 * DrawDiscs places the pair of discs on that line.
 */
#include "graph/overlays/phase_marks.h"

#include "astro/moon_phases.h"
#include "graph/day/day_line_canvas.h"
#include "graph/layout/graph_geometry.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/rounding.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"

namespace graph {

namespace {

constexpr QRgb NewMoonFill = 0x404040;

struct DiscPlacement {
    DayLineCanvas& canvas;
    double radius;
    int firstEnd; // the disc centres along the time axis
    int lastEnd;
    int dayPixels;
};

// Both discs go on the same row. The fill colour is set here, while the solid fill style and the
// pen come from PhaseMarks.
void DrawDiscs(const DiscPlacement& at, double linePosition, const QColor& fill)
{
    ui::Surface& surface = at.canvas.Surface();
    surface.SetFillColour(fill);
    const int row = FloorInt(linePosition * at.dayPixels);
    for (const int time : {at.firstEnd, at.lastEnd}) {
        const QPointF centre = at.canvas.Point(time, row);
        surface.Circle(centre.x(), centre.y(), at.radius, Qt::black);
    }
}

} // namespace

double PhaseLinePosition(double julianDay, double sectionStart, bool dayMode, double zoneHours)
{
    // A night line's day starts at the noon before the midnight of its date's 0h.
    const double lineDayStart = sectionStart - (dayMode ? 0 : 0.5);
    return julianDay + zoneHours / 24 - lineDayStart;
}

void PhaseMarks(const PaintContext& paint)
{
    const GraphState& state = paint.state;
    const GraphGeometry& g = state.Geometry;
    const DrawPixels pixels = SetDrawPix(state);
    const bool dayMode = IsDayMode(paint.preferences);
    const double zoneHours = SetStandardTime(state.Site).zoneHours;

    const double radius = 4.5 * pixels.pen;
    const double hourShare = g.Landscape ? 6.0 : 7.0;
    // The inset keeps each disc clear of the line's ends and of the hour labels. In landscape the
    // first end moves in by one more pen.
    const double inset = radius + pixels.hour / hourShare + 2 * pixels.pen;
    const double firstInset = inset + (g.Landscape ? pixels.pen : 0);
    const double lineLength = (g.LastHour - g.FirstHour) * pixels.hour;
    DayLineCanvas canvas(paint.pictures.graph, g.Landscape);
    const DiscPlacement at{canvas, radius, RoundInt(firstInset), RoundInt(lineLength - inset), pixels.day};

    ui::Surface& surface = canvas.Surface();
    // The guard restores the surface's width, line style and fill style after drawing.
    ui::SurfaceStateGuard restore(surface);
    surface.SetDrawWidth(pixels.pen);
    surface.SetLineStyle(ui::LineStyle::Solid);
    surface.SetFillStyle(ui::FillStyle::Solid);

    const double lines = g.VisibleDays;
    // The phases of the lunation before the first line's fall more than a week before it; a phase on the
    // last line falls less than a day after the section's end (UT).
    const int lastLunation = astro::LunationOf(g.SectionStart + lines + 1);
    for (int lunation = astro::LunationOf(g.SectionStart); lunation <= lastLunation; ++lunation) {
        for (const astro::LunarPhase phase : {astro::LunarPhase::NewMoon, astro::LunarPhase::FullMoon}) {
            const double position =
                PhaseLinePosition(astro::PhaseJulian(lunation, phase), g.SectionStart, dayMode, zoneHours);
            // Phases that fall before the first line or after the last visible one are dropped.
            if (position >= 0 && position < lines)
                DrawDiscs(at, position, phase == astro::LunarPhase::NewMoon ? QColor(NewMoonFill) : QColor(Qt::white));
        }
    }
}

void DrawPhaseMarks(const PaintContext& paint)
{
    // The list's rows are objects, not dates, so no phase mark applies to them.
    if (data::IsOn(paint.preferences.SHOWPHASES) && paint.state.Type != GraphType::List)
        PhaseMarks(paint);
}

} // namespace graph
