/*
 * Writes the pointer's status line into its own picture, measured in pixels. The four fixed texts
 * go at stops counted in widths of "a", and a list entry's name is then placed on the right.
 * PointerStatusNarrow is the test that decides which stops and which zone words the caller asks
 * for through narrow.
 */
#include "graph/text/pointer_status.h"

#include "ui/surface.h"
#include "ui/surface_state_guard.h"

namespace graph {

namespace {

constexpr double NarrowWidths = 45;
constexpr double ListNarrowWidths = 70;

// Left edges, in widths of "a", of the weekday, the date, the time and the zone word.
constexpr double NarrowStops[] = {1, 6, 18, 23};
constexpr double WideStops[] = {1, 13, 28, 34};

} // namespace

// With an "a" 7 pixels wide, the line is narrow below 315 pixels, or below 490 for the list.
bool PointerStatusNarrow(double frameWidthPixels, double widthOfA, bool list)
{
    return frameWidthPixels < (list ? ListNarrowWidths : NarrowWidths) * widthOfA;
}

void PointerStatus(ui::Surface& status, const PointerStatusTexts& texts, bool narrow)
{
    ui::SurfaceStateGuard guard(status);
    status.SetPixelScale();
    status.SetDrawMode(ui::DrawMode::Copy);
    status.Cls();
    const double a = status.TextWidth(QStringLiteral("a"));
    // Because each stop is multiplied by the width of "a", the layout scales with the picture's
    // font.
    const double* stops = narrow ? NarrowStops : WideStops;
    QString zone = texts.summerTime ? QStringLiteral("Summer time") : QStringLiteral("Local time");
    if (narrow)
        zone = texts.summerTime ? QStringLiteral("Summer ") : QStringLiteral("Local ");
    const QString row[] = {texts.weekday, texts.localDate, texts.localTime, zone};
    for (int i = 0; i < 4; ++i)
        status.DrawText(stops[i] * a, 0, row[i], Qt::black);
    const QString name = texts.objectName.trimmed();
    // A blank name ends the line after the four texts.
    if (name.isEmpty())
        return;
    const double zoneEnd = stops[3] * a + status.TextWidth(zone);
    const double left = status.PixelWidth() - 4 * a - status.TextWidth(name);
    // When a right-aligned name would start before the zone word ends, it starts one "X" width
    // after that word instead, and then it may run past the right edge.
    status.DrawText(left < zoneEnd ? zoneEnd + status.TextWidth(QStringLiteral("X")) : left, 0, name, Qt::black);
}

} // namespace graph
