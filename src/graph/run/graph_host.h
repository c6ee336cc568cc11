#pragma once
// What the graph asks of the window that shows it: the pictures, the object's record, the places of
// the input bar, toolbar and frame, the modal progress window of a run, the pointer and the caption.
// The main window implements it; OffscreenGraph implements it for images and tests.
#include "astro/daily_run.h"
#include "graph/layout/frame_layout.h"
#include "graph/run/graph_pictures.h"

#include <functional>

namespace graph {

// picFrame's size (twips) and the metrics of its font.
struct FrameArea {
    double width = 0;
    double height = 0;
    FrameMetrics metrics;
};

class GraphHost {
public:
    virtual ~GraphHost() = default;

    virtual GraphPictures Pictures() = 0;
    // LoadCurrentObject: loads the current object's record and sets the band levels (SetBandLevels).
    // On failure it has shown its own message.
    virtual bool LoadCurrentObject() = 0;
    // PositionInputBar and PositionToolbar, then SizeFrame: picFrame's size and font metrics.
    virtual FrameArea PlaceFrame() = 0;
    // Puts the legend, status line, scroll bar and picGraph where the layout says, gives picGraph's
    // image the layout's pixel size, and shows them.
    virtual void ApplyLayout(const FrameLayout& layout) = 0;
    // ClearFrame: clears picFrame, picStatus, picLegend and the scroll pictures.
    virtual void ClearFrame() = 0;
    // ClearGraph: hides picGraph and the scroll pictures and clears picStatus.
    virtual void ClearGraph() = 0;
    // Runs `run` inside the modal progress window ("Generating ephemerides"), which shows the
    // percentage that `run` reports through the callback it is given.
    virtual void RunWithProgress(const std::function<void(const astro::RunProgress&)>& run) = 0;
    // The same for the "All Planets" run, whose window (frmPlanStat, "Generating Planet Ephemerides")
    // may differ; the progress window above by default.
    virtual void RunPlanetsWithProgress(const std::function<void(const astro::RunProgress&)>& run)
    {
        RunWithProgress(run);
    }

    virtual void SetBusy(bool /*busy*/) {}    // the hourglass pointer
    virtual void SetCaption() {}              // the window caption (NoctigramCaption)
    virtual void FocusDrawButton() {}         // "&Draw Graph" takes the focus
    virtual void ShowMainControls() {}        // the toolbar buttons of the type
    virtual void RequestRepaint() {}          // a run cleared picGraph: repaint frame and graph
};

// Shows the hourglass pointer for its lifetime.
class BusyPointer {
public:
    explicit BusyPointer(GraphHost& host) : host_(host) { host_.SetBusy(true); }
    ~BusyPointer() { host_.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    GraphHost& host_;
};

} // namespace graph
