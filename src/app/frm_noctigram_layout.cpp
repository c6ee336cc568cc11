// The main window's layout: the input bar, the toolbar above the graph's frame, the frame's
// pictures, and the repaints that draw the graph from its table.
#include "app/frm_noctigram.h"
#include "app/input_bar.h"
#include "app/toolbar.h"
#include "app/toolbar_plan.h"
#include "app/type_controls.h"
#include "graph/layout/frame_layout.h"
#include "graph/layout/frame_metrics.h"
#include "graph/rounding.h"
#include "graph/run/paint_graph.h"
#include "ui/picture_area.h"

#include <QPushButton>

#include <algorithm>

namespace {

constexpr double TwipsPerInch = 1440;
// The toolbar is 300 twips high, or higher when its font needs it.
constexpr double ToolbarHeightTwips = 300;
constexpr int ToolbarTextMargin = 6;
// Between the input bar across the top and the toolbar, and between the toolbar and the frame.
constexpr double ToolbarGapAbove = 20;
constexpr double ToolbarGapBelow = 30;

} // namespace

double frmNoctigram::TwipsPerPixelX() const
{
    return TwipsPerInch / std::max(1, logicalDpiX());
}

double frmNoctigram::TwipsPerPixelY() const
{
    return TwipsPerInch / std::max(1, logicalDpiY());
}

QRect frmNoctigram::PixelRect(const graph::TwipsRect& rect) const
{
    using graph::RoundInt;
    return QRect(RoundInt(rect.left / TwipsPerPixelX()), RoundInt(rect.top / TwipsPerPixelY()),
                 RoundInt(rect.width / TwipsPerPixelX()), RoundInt(rect.height / TwipsPerPixelY()));
}

void frmNoctigram::RefreshInputbar()
{
    PositionInputBar();
    PositionToolbar();
}

void frmNoctigram::PositionInputBar()
{
    const QWidget* inner = centralWidget();
    const app::InputBarContent content =
        app::InputBarContentFor(graph::GraphTypeFromName(Working().CurrentType), JulianEntry());
    inputLayout_ = app::PositionInputBar(
        app::InputBarPlaceOf(Working().INPUTBAR), inner->width() * TwipsPerPixelX(), inner->height() * TwipsPerPixelY(),
        design_, content, [this](const QString& text) { return inputBar_->SummerTextWidth(text, TwipsPerPixelX()); });
    inputBar_->Apply(inputLayout_, JulianEntry(), TwipsPerPixelX(), TwipsPerPixelY());
}

void frmNoctigram::PositionToolbar()
{
    const QWidget* inner = centralWidget();
    const graph::GraphType type = graph::GraphTypeFromName(Working().CurrentType);
    const bool barOnTop = app::InputBarPlaceOf(Working().INPUTBAR) == app::InputBarPlace::Top;
    const double rowTop = barOnTop ? inputLayout_.frame.top + inputLayout_.frame.height + ToolbarGapAbove : 0;
    const app::ToolbarPlan plan = app::PlanToolbar(type, app::SelectButtonShown(Working()));
    const int textHeight = toolbar_->Button(app::ToolButton::Grid)->fontMetrics().height() + ToolbarTextMargin;
    const double rowHeight = plan.slotCount > 0 ? std::max(ToolbarHeightTwips, textHeight * TwipsPerPixelY()) : 0;

    graph::InputBarPlacement placement;
    placement.inputBar = inputLayout_.shown ? Working().INPUTBAR : 0;
    placement.frame = inputLayout_.frame;
    placement.innerWidth = inner->width() * TwipsPerPixelX();
    placement.innerHeight = inner->height() * TwipsPerPixelY();
    const graph::TwipsRect frame = graph::SizeFrame(rowTop + rowHeight + ToolbarGapBelow, placement);
    picFrame_->setGeometry(PixelRect(frame));

    const QRect row = PixelRect({frame.left, rowTop, frame.width, rowHeight});
    toolbar_->Place(plan, row, type, app::MaskCaptionIsHaze(Working()));
    // Without the input bar, "&Select" is the only way to choose: it shows before any graph does.
    toolbar_->Button(app::ToolButton::Select)->setVisible(app::SelectButtonShown(Working()) && plan.slotCount > 0);
}

void frmNoctigram::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutTimer_.start();
}

void frmNoctigram::ResizeWindow()
{
    if (state_.Loading)
        return;
    PositionInputBar();
    PositionToolbar();
    if (WorldShown() && state_.EphemerisCurrent) {
        PlaceWorldPictures();
        RequestRepaint();
        return;
    }
    // A graph on show is laid out again for the new size, keeping the last line in view, and
    // repainted from the same table.
    if (!state_.EphemerisCurrent || !state_.LayoutCurrent)
        return;
    const graph::FrameMetrics metrics = graph::MeasureFrameMetrics(picFrame_->DrawingSurface());
    ApplyLayout(graph::PositionFrameControls(state_, Working(), picFrame_->width() * TwipsPerPixelX(),
                                             picFrame_->height() * TwipsPerPixelY(), metrics));
    picGraph_->DrawingSurface().Cls();
    state_.FrameClearPending = true;
    state_.FrameRepaintPending = true;
    RequestRepaint();
}

void frmNoctigram::RepaintGraph()
{
    if (WorldShown()) {
        PaintWorldMap();
        return;
    }
    // A frame paint after a new layout paints the graph itself.
    const bool graphPaintedWithFrame = state_.FrameRepaintPending;
    graph::PaintFrame(state_, Working(), *this);
    if (!graphPaintedWithFrame)
        graph::PaintGraph(state_, Working(), *this);
    if (state_.EphemerisCurrent && picGraph_->isVisible())
        emit GraphPainted();
}

void frmNoctigram::RedrawGraph()
{
    picGraph_->DrawingSurface().Cls();
    graph::PaintGraph(state_, Working(), *this);
}

void frmNoctigram::HideTypeButtons()
{
    app::ToolButtonSet kept{};
    kept[app::ToolButtonIndex(app::ToolButton::Select)] = app::SelectButtonShown(Working());
    toolbar_->Show(kept);
    toolbar_->Button(app::ToolButton::Now)->setEnabled(false);
    picLegend_->hide();
}
