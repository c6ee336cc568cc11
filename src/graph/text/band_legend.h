#pragma once
// The band legend of the status line: the Sun altitudes of night (centre) and dusk (right) and the
// haze level or mask (left), in the longest wording that fits.
#include "data/preferences.h"
#include "graph/run/paint_context.h"

#include <QString>

#include <functional>

namespace graph {

struct BandLegendSubject {
    double nightDegrees = -18; // the Sun's altitude below which it is night
    double duskDegrees = -12;  // and below which it is dusk
    bool hazeForm = true;      // the haze level rather than a mask: no object colours, or the "Haze" mask
    int haze = 0;              // CurrentHaze, degrees
    QString maskName;
    bool maskShown = false;    // the left text is written: MaskShown, and not "All Planets"
    bool duskShown = false;    // the right text is written: DuskShown
};

BandLegendSubject BandLegendSubjectOf(const GraphState& state, const data::Preferences& preferences);

struct BandLegendTexts {
    QString night; // NightLegend
    QString mask;  // MaskLegend
    QString dusk;  // DuskLegend
};

// The wording of stage 1 (the longest) to 5 (the shortest).
BandLegendTexts BandLegendStage(int stage, const BandLegendSubject& subject);

// The first stage in which half the centre text and the wider side text that is written fit into half
// the status line less nine blanks; the last stage when none does.
BandLegendTexts FitBandLegend(const BandLegendSubject& subject, double statusWidth,
                              const std::function<double(const QString&)>& textWidth);

// BandLegend: the texts written into the status line (on paper, the status row at the frame's foot):
// the night centred, the mask at the left edge, the dusk at the right edge less two blanks.
void BandLegend(const PaintContext& paint);

} // namespace graph
