#pragma once
// The layers every darkness graph draws over its day lines, in the order the graph needs them.
// Each drawing lives in its own file; this class only puts them in order.
#include "graph/run/graph_layers.h"

namespace graph {

class StandardGraphLayers final : public GraphLayers {
public:
    void DrawColourBands(const PaintContext& paint, const DayLine& line) override;
    void DrawFrameText(const PaintContext& paint) override;
    void ShowLegend(const PaintContext& paint) override;
    void DrawOverDayLines(const PaintContext& paint) override;
    void ShowStatus(const PaintContext& paint) override;
};

} // namespace graph
