// The lunar calendar's buttons ("Week", "Fortnight", "Month", "&Dates") and its status line.
#include "app/frm_noctigram.h"
#include "calendar/lunar/lunar_drawing.h"
#include "dialogs/frm_lunar_dates.h"
#include "graph/layout/graph_site.h"
#include "ui/modal_window.h"
#include "ui/picture_area.h"

// The row choice is saved in the preferences even when no lunar calendar is on show, so a calendar
// drawn later starts with it; only a calendar already drawn has its layout and bar changed here.
void frmNoctigram::LunarRowsChosen(calendar::LunarLayout rows)
{
    Working().LUNARDISPLAYTYPE = calendar::LunarLayoutName(rows);
    if (state_.Type != graph::GraphType::LunarCalendar || !state_.EphemerisCurrent)
        return;
    state_.Lunar.layout = rows;
    // The row window is set for the new layout, from 1, before the scroll setting is read from it,
    // since the bar's range, page and value come from that window.
    calendar::LunarRowWindow(state_.Lunar, 1);
    const calendar::LunarScroll scroll = calendar::LunarScrollSetting(state_.Lunar);
    ui::Surface& bar = picGraphVScroll_->DrawingSurface();
    app::ScrollInit(bar, verticalBar_, app::ScrollOrientation::Vertical, 0, scroll.maximum, scroll.page, scroll.value);
    app::ScrollPaint(bar, verticalBar_);
    // Forgetting the last cell makes the next pointer move write the status again, even over the
    // cell that was shown before.
    lunarStatusCell_ = {};
    picGraph_->DrawingSurface().Cls();
    state_.FrameClearPending = true;
    // With both flags set, RepaintGraph lets the frame paint draw the graph as well, so the graph
    // is drawn only once.
    state_.FrameRepaintPending = true;
    RepaintGraph();
}

void frmNoctigram::ShowLunarDates()
{
    LunarDatesRequest request;
    // The dates of the graph on show are offered when there is one; otherwise the dates typed for
    // the next graph are used.
    request.graphStart = state_.EphemerisCurrent ? state_.GraphStart : state_.StartDate;
    request.graphFinish = state_.EphemerisCurrent ? state_.GraphFinish : state_.FinishDate;
    request.siteName = state_.Site.SiteName;
    request.hoursFromUt = state_.Site.hoursFromUt;
    request.summerTime = data::IsOn(Working().USESUMMERTIME);
    frmLunarDates dates(request, this);
    ui::ExecModal(dates);
}

void frmNoctigram::LunarPointerMoved(double x, double y)
{
    if (state_.Type != graph::GraphType::LunarCalendar || !state_.EphemerisCurrent)
        return;
    const calendar::LunarCellPlace cell = calendar::LunarCellAt(state_.Lunar, x, y);
    // The status is written only when the pointer reaches another cell, not at every move within
    // one.
    if (cell == lunarStatusCell_)
        return;
    lunarStatusCell_ = cell;
    const calendar::LunarSite site = graph::LunarSiteOf(state_.Site);
    ui::Surface& status = picStatus_->DrawingSurface();
    // The same width choice goes both to the text and to its drawing, so the status is made and
    // laid out for the same space.
    const bool wide = calendar::WideLunarStatus(status, picFrame_->width());
    calendar::ShowLunarStatus(status,
                              calendar::LunarStatusFor(state_.Lunar, state_.Run.table,
                                                       calendar::LocalDayOffset(Working(), site), cell, wide),
                              wide);
}
