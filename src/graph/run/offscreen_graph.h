#pragma once
// The darkness graph without a window: picFrame, picGraph, picStatus and picLegend as images, laid
// out, computed and painted by the same code as the main window's pictures, and put together as the
// window shows them. The batch tool renders through it; tests read its pixels.
#include "data/preferences.h"
#include "data/site_record.h"
#include "graph/layout/graph_request.h"
#include "graph/layout/graph_state.h"
#include "graph/run/graph_host.h"
#include "ui/image_surface.h"

#include <QImage>
#include <QSize>

#include <optional>

namespace graph {

class OffscreenGraph final : public GraphHost {
public:
    // frameSize: picFrame in pixels. metrics: fixed measures; by default those of the frame's font.
    OffscreenGraph(const data::Preferences& preferences, QSize frameSize,
                   std::optional<FrameMetrics> metrics = std::nullopt);

    GraphState& State() { return state_; }
    data::Preferences& Preferences() { return preferences_; }
    const FrameLayout& Layout() const { return layout_; }

    // SetupSite: the site that an empty site box keeps.
    void SetSite(const data::Site& site);

    // RequestGraph, then the repaint the window system makes of the pictures it cleared.
    bool Request(const GraphRequest& request);
    // A repaint of both pictures, as after the window was uncovered.
    void Repaint();
    // A new size of picFrame, as when the window is resized: laid out again from the first line and
    // repainted from the same table.
    void ResizeFrame(QSize frameSize);

    const QImage& GraphImage() const { return graph_.Image(); }
    const ui::ImageSurface& GraphSurface() const { return graph_; }
    // picFrame with picLegend, picStatus and picGraph where the layout put them. The graph is drawn
    // inside the frame's picture and the legend and status are pasted into it, so that the largest
    // picture exists once.
    QImage FrameImage();

    // GraphHost
    GraphPictures Pictures() override { return {graph_, frame_, status_, legend_}; }
    bool LoadCurrentObject() override;
    FrameArea PlaceFrame() override;
    void ApplyLayout(const FrameLayout& layout) override;
    void ClearFrame() override;
    void ClearGraph() override;
    void RunWithProgress(const std::function<void(const astro::RunProgress&)>& run) override { run({}); }

private:
    QRect PixelRect(const TwipsRect& rect) const;

    data::Preferences preferences_;
    GraphState state_;
    FrameMetrics metrics_;
    ui::ImageSurface frame_;
    ui::ImageSurface graph_;
    ui::ImageSurface status_;
    ui::ImageSurface legend_;
    FrameLayout layout_;
    bool graphShown_ = false;
};

} // namespace graph
