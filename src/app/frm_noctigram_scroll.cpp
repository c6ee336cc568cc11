// The scroll bars of the graph's day axis: the bar follows the pointer, the graph moves when the
// button is released.
#include "app/frm_noctigram.h"
#include "graph/layout/graph_section.h"
#include "graph/layout/graph_setup.h"
#include "ui/picture_area.h"

using app::ScrollOrientation;

app::PictureScrollBar& frmNoctigram::Bar(ScrollOrientation orientation)
{
    // Any value other than Horizontal selects the vertical bar.
    return orientation == ScrollOrientation::Horizontal ? horizontalBar_ : verticalBar_;
}

ui::PictureArea* frmNoctigram::ScrollPicture(ScrollOrientation orientation) const
{
    return orientation == ScrollOrientation::Horizontal ? picGraphHScroll_ : picGraphVScroll_;
}

// Press and move only update the bar's own position. The release also calls ScrollReleased, which
// moves the graph. All three are ignored while the ephemeris is not current.
void frmNoctigram::ConnectScrollBar(ui::PictureArea* picture, ScrollOrientation orientation)
{
    // Positions along the bar: x for the horizontal bar, y for the vertical one.
    const auto along = [orientation](double x, double y) { return orientation == ScrollOrientation::Horizontal ? x : y; };
    connect(picture, &ui::PictureArea::MousePressed, this,
            [this, picture, orientation, along](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
                if (state_.EphemerisCurrent)
                    app::ScrollMouseDown(picture->DrawingSurface(), Bar(orientation), along(x, y));
            });
    connect(picture, &ui::PictureArea::MouseMoved, this,
            [this, picture, orientation, along](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
                if (state_.EphemerisCurrent)
                    app::ScrollMouseMove(picture->DrawingSurface(), Bar(orientation), along(x, y));
            });
    connect(picture, &ui::PictureArea::MouseReleased, this,
            [this, picture, orientation, along](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
                if (!state_.EphemerisCurrent)
                    return;
                app::ScrollMouseUp(picture->DrawingSurface(), Bar(orientation), along(x, y));
                // ScrollReleased runs after ScrollMouseUp, so the bar's Changed flag and Value
                // already hold the released position.
                ScrollReleased(orientation);
            });
}

void frmNoctigram::InitScrollBar(const graph::FrameLayout& layout)
{
    // At most one bar is visible. For example, horizontalScroll true shows the horizontal bar and
    // hides the vertical one, and an unplaced layout hides both.
    const ScrollOrientation shown = layout.horizontalScroll ? ScrollOrientation::Horizontal : ScrollOrientation::Vertical;
    for (ScrollOrientation orientation : {ScrollOrientation::Horizontal, ScrollOrientation::Vertical})
        ScrollPicture(orientation)->setVisible(layout.placed && orientation == shown);
    if (!layout.placed)
        return;
    ui::PictureArea* picture = ScrollPicture(shown);
    picture->setGeometry(PixelRect(layout.scrollBar));
    const graph::ScrollSetting& scroll = layout.scroll;
    // The bar is set up from the layout's minimum, maximum, page and value, then painted at once.
    app::ScrollInit(picture->DrawingSurface(), Bar(shown), shown, scroll.minimum, scroll.maximum, scroll.page,
                    scroll.value);
    app::ScrollPaint(picture->DrawingSurface(), Bar(shown));
}

void frmNoctigram::ScrollReleased(ScrollOrientation orientation)
{
    app::PictureScrollBar& bar = Bar(orientation);
    // A release without a change of value does nothing. The flag is cleared first, so a second
    // release does not move the graph again.
    if (!bar.Changed)
        return;
    bar.Changed = false;
    if (WorldShown()) {
        WorldScrolled();
        return;
    }
    // The lunar calendar moves its row window, and every other graph moves its section of days in
    // day or night mode.
    if (state_.Type == graph::GraphType::LunarCalendar)
        calendar::LunarRowWindow(state_.Lunar, bar.Value);
    else
        graph::MoveSection(state_.Geometry, state_.Type, graph::IsDayMode(Working()), bar.Value);
    // The picture is cleared and both frame flags are set before RepaintGraph, so the frame is
    // redrawn along with the graph.
    picGraph_->DrawingSurface().Cls();
    state_.FrameClearPending = true;
    state_.FrameRepaintPending = true;
    RepaintGraph();
}
