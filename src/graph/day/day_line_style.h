#pragma once
// The pixel sizes, colours and switches with which the day lines are drawn, chosen once per paint
// for the screen or for paper.
#include "data/preferences.h"
#include "graph/layout/graph_state.h"

#include <QColor>

namespace graph {

// SetDrawPix: the pixels of a day line and of an hour and the pen width; on paper each multiplied by
// PrintPixelFactor.
struct DrawPixels {
    int day = 1;
    int hour = 1;
    int pen = 1;
};

DrawPixels SetDrawPix(const GraphState& state);

struct DayLineStyle {
    bool printing = false;
    bool skyColours = true;     // USESKYCOLOUR, on paper USEPRINTSKYCOLOUR
    bool gaps = false;          // SHOWGAPS on lines of more than 3 pixels: a gap between lines
    bool duskShown = false;
    bool maskShown = false;
    bool showSunTransit = false;
    int linePixels = 6;         // LinePixels, not multiplied for paper
    int dayPixelsSetting = 6;   // DAYPIXELS as set
    BandLevels bands;
    QColor background;          // the graph's background (white paper when printing)
    QColor day;
    QColor night;
    QColor twilight;
    QColor dusk;
    QColor hazeBreak;           // the breaks in haze segments
};

// background: the graph picture's back colour on screen.
DayLineStyle DayLineStyleFor(const GraphState& state, const data::Preferences& preferences, const QColor& background);

} // namespace graph
