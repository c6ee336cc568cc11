#pragma once
// The legend of the altitude mask in use: its name and a bar of ten cells, one per level, each shown
// level in its colour and labelled with its altitude at the cell's end.
#include "graph/bands/mask_levels.h"
#include "graph/text/text_strip.h"

#include <QColor>
#include <QString>

#include <functional>

namespace graph {

// Where the name and the bar go along the strip, from its left edge.
struct MaskLegendFit {
    QString name;          // the mask's name as written
    double barLeft = 0;    // from the strip's left edge
    double barLength = 0;  // ten cells
};

// The widest of three forms that fits the strip's width: the name, the width of "      00" and ten
// cells of "00000"; the name, "00" and ten cells of "0000"; else the name's first four characters,
// "0" and ten cells of "000".
MaskLegendFit FitMaskLegend(const QString& maskName, double stripWidth,
                            const std::function<double(const QString&)>& textWidth);

// AltMaskLegend: clears the strip (on the screen) and draws the legend in it; the bar is barColour
// where a level is not shown. printing: the levels' print colours.
void AltMaskLegend(const TextStrip& strip, const QString& maskName, const MaskLevels& levels,
                   const QColor& barColour, bool printing);

} // namespace graph
