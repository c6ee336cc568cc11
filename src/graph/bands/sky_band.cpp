#include "graph/bands/sky_band.h"

#include "graph/layout/graph_geometry.h"
#include "graph/rounding.h"

namespace graph {

namespace {

// The rows of the band along the day axis and the length of the line along the time axis.
struct BandExtent {
    int firstRow;
    int lastRow;
    int lineEnd;
};

template <int Capacity>
void FillPieces(DayLineCanvas& canvas, DayLineSpan line, const LinePieces<Capacity>& pieces, int hourPixels,
                const BandExtent& band, const QColor& colour)
{
    for (const LinePiece& piece : pieces)
        canvas.Fill(TimePixel(line, piece.start, hourPixels), band.firstRow, TimePixel(line, piece.end, hourPixels),
                    band.lastRow, colour);
}

} // namespace

void DrawSkyBand(DayLineCanvas& canvas, DayLineSpan line, int lineNumber, bool full, const DrawPixels& pixels,
                 const DayLineStyle& style, const SkyBandPieces& pieces)
{
    const int lineStart = LineFirstRow(lineNumber, pixels.day);
    // Lines of one or two pixels start a pen width in, so that they do not cover their neighbours.
    BandExtent band{pixels.day < 3 ? lineStart + pixels.pen : lineStart, lineStart + pixels.day,
                    RoundInt(pixels.hour * (line.LastHour - line.FirstHour))};
    auto fillWhole = [&](const QColor& colour) { canvas.Fill(0, band.firstRow, band.lineEnd, band.lastRow, colour); };

    if (!style.skyColours) {
        if (!style.printing)
            fillWhole(style.background);
        return;
    }
    if (style.gaps) {
        if (!style.printing)
            fillWhole(style.background);
        band.firstRow += pixels.pen;
    }
    if (!full) {
        fillWhole(style.day);
        return;
    }
    // Later colours cover earlier ones, so dusk shows over twilight.
    FillPieces(canvas, line, pieces.day, pixels.hour, band, style.day);
    FillPieces(canvas, line, pieces.night, pixels.hour, band, style.night);
    FillPieces(canvas, line, pieces.twilight, pixels.hour, band, style.twilight);
    if (style.duskShown)
        FillPieces(canvas, line, pieces.dusk, pixels.hour, band, style.dusk);
}

} // namespace graph
