/*
 * Prints one graph page. Timetable-style graphs redraw the picture through the screen code, then
 * add the caption, timetable text, legend, rules and boxes. The lunar calendar is drawn at its own
 * pixels by rescaling the page, followed by its text, caption, rule and box. Every coordinate
 * given in graph pixels is multiplied by the print pixel factor f before drawing. LunarFrameBands
 * supplies the lunar calendar's frame in the same TextBands form the graph uses.
 */
#include "graph/print/print_graph.h"

#include "calendar/lunar/draw_lunar_calendar.h"
#include "calendar/lunar/lunar_calendar_text.h"
#include "graph/layout/graph_setup.h"
#include "graph/layout/graph_site.h"
#include "graph/run/paint_graph.h"
#include "graph/text/graph_legend.h"
#include "graph/text/noctigram_caption.h"
#include "graph/text/timetable_text.h"
#include "ui/surface.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

namespace graph {

namespace {

// NoctigramCaption in its printing form: as wide as the frame less two blanks, written a blank in
// from the frame's left edge, a fifth of the status gap below its top.
void PrintCaption(ui::Surface& page, const PaintContext& paint, const TextBands& text, int f, double down)
{
    const double blank = page.TextWidth(QStringLiteral(" "));
    // The frame's width is in printer units, and NoctigramCaption measures each candidate with the
    // page's own font to fit it.
    const double width = double(text.FrameRightPixel - text.FrameLeftPixel) * f - 2 * blank;
    const QString caption = NoctigramCaption(CaptionSubjectOf(paint.state, paint.preferences), width,
                                             [&page](const QString& t) { return page.TextWidth(t); });
    // The down argument is -1 in landscape, where y grows up the page, so the caption sits below
    // the top in either orientation.
    const double y = (text.TextTopPixel + down * 0.2 * text.StatusGapPixels) * f;
    page.DrawText(double(text.FrameLeftPixel + 2) * f + blank, y, caption, Qt::black);
}

void Rule(ui::Surface& page, const TextBands& text, int f, double y)
{
    page.Line(double(text.FrameLeftPixel) * f, y * f, double(text.FrameRightPixel) * f, y * f, Qt::black);
}

void FrameBox(ui::Surface& page, const TextBands& text, int f)
{
    // The frame's box is twice as wide as the rules, which use f.
    page.SetDrawWidth(2 * f);
    page.Box(double(text.FrameLeftPixel) * f, double(text.TextTopPixel) * f, double(text.FrameRightPixel) * f,
             double(text.TextBottomPixel) * f, Qt::black);
}

// The rules under the caption and the legend and above the band legend, the box around the picture
// and the one around the frame. In a landscape graph y grows up the page.
void RulesAndBoxes(ui::Surface& page, const GraphGeometry& g, int f)
{
    const TextBands& text = g.Text;
    // This sign turns each "below the top" offset upward in landscape, where y grows up the page.
    const double down = g.Landscape ? -1 : 1;
    page.SetDrawWidth(f);
    Rule(page, text, f, text.TextTopPixel + down * text.StatusGapPixels);
    // The legend's rule is drawn only when the legend band has height, and the status rule only
    // when the status band has height.
    if (text.LegendPixels > 0)
        Rule(page, text, f, text.TextTopPixel + down * (text.StatusGapPixels + text.LegendPixels));
    if (text.StatusPixels > 0)
        Rule(page, text, f, text.TextBottomPixel - down * text.StatusPixels);
    const double right = g.PictureWidth - 1;
    const double top = g.Landscape ? g.PictureHeight - 1 : 0;
    const double bottom = g.Landscape ? 0 : g.PictureHeight - 1;
    // The picture's box lies just outside its pixels. In landscape it spans 0..PictureWidth across
    // and PictureHeight - 1 down to -1. In portrait it spans -1..PictureWidth - 1 and
    // 0..PictureHeight.
    if (g.Landscape)
        page.Box(0, top * f, (right + 1) * f, (bottom - 1) * f, Qt::black);
    else
        page.Box(-1.0 * f, top * f, right * f, (bottom + 1) * f, Qt::black);
    FrameBox(page, text, f);
}

void PrintTimetablePage(PaintContext& paint)
{
    ui::Surface& page = paint.pictures.graph;
    const GraphGeometry& g = paint.state.Geometry;
    const int f = paint.state.PrintPixelFactor;
    // The picture is drawn first and the rules and boxes last, so the lines stay on top of the
    // text and legend.
    DrawTimetable(paint);
    PrintCaption(page, paint, g.Text, f, g.Landscape ? -1 : 1);
    TimetableText(paint);
    ShowLegend(paint);
    RulesAndBoxes(page, g, f);
}

// The lunar calendar keeps its screen pixels; the page's scale makes each of them f printer pixels.
void PrintLunarPage(PaintContext& paint, const PageLayoutState& layout, const TextBands& text)
{
    ui::Surface& page = paint.pictures.graph;
    const calendar::LunarCalendar& lunar = paint.state.Lunar;
    const int f = paint.state.PrintPixelFactor;
    const calendar::LunarDrawing drawing =
        calendar::LunarDrawingFor(paint.preferences, LunarSiteOf(paint.state.Site), true);
    // The sky fill is drawn only with PRINTLUNARCOLOURS. It covers pixels -1 to one less than the
    // calendar's size, in printer units.
    if (data::IsOn(paint.preferences.PRINTLUNARCOLOURS))
        page.FillBox(-1.0 * f, -1.0 * f, double(lunar.widthPixels - 1) * f, double(lunar.heightPixels - 1) * f,
                     ui::ColourFromWindowsRgb(paint.preferences.PRINTLUNARSKY));
    {
        ui::SurfaceStateGuard keep(page);
        // Dividing the page window by f makes one calendar pixel span f printer pixels; for
        // example, a PageLeft of 300 with f = 3 becomes 100.
        page.SetScale(double(layout.PageLeft) / f, double(layout.PageTop) / f, double(layout.PageRight) / f,
                      double(layout.PageBottom) / f);
        page.SetBackColour(drawing.background);
        calendar::DrawLunarCalendar(page, lunar, paint.state.Run.table, drawing);
        // The frame's text is placed in picFrame's pixels, whose origin lies up and left of the picture.
        page.SetScale(double(layout.PageLeft) / f + lunar.pictureLeft, double(layout.PageTop) / f + lunar.pictureTop,
                      double(layout.PageRight) / f + lunar.pictureLeft, double(layout.PageBottom) / f + lunar.pictureTop);
        // The bottom is given in picFrame pixels by adding pictureTop, to match the shifted scale.
        calendar::LunarCalendarText(page, lunar, text.TextBottomPixel + lunar.pictureTop);
        // The printer scale is restored before the rules and box, which multiply by f themselves.
        page.SetScale(layout.PageLeft, layout.PageTop, layout.PageRight, layout.PageBottom);
    }
    page.SetDrawWidth(f);
    Rule(page, text, f, text.TextTopPixel + text.StatusGapPixels);
    PrintCaption(page, paint, text, f, 1);
    page.SetDrawWidth(f);
    // This box spans -1 to the calendar's width and height, one pixel outside its picture on every
    // side.
    page.Box(-1.0 * f, -1.0 * f, double(lunar.widthPixels) * f, double(lunar.heightPixels) * f, Qt::black);
    FrameBox(page, text, f);
}

} // namespace

TextBands LunarFrameBands(const calendar::LunarCalendar& lunar, int frameWidth, int frameHeight, int statusGapPixels)
{
    TextBands text;
    // The frame's pixels are measured from the picture's origin. For example, with pictureLeft =
    // 10 and a width of 400, the frame runs from -10 to 390, and its text top sits statusGapPixels
    // above the frame.
    text.FrameLeftPixel = -lunar.pictureLeft;
    text.FrameRightPixel = frameWidth - lunar.pictureLeft;
    text.StatusGapPixels = statusGapPixels;
    text.TextTopPixel = -lunar.pictureTop - statusGapPixels;
    text.TextBottomPixel = frameHeight - lunar.pictureTop;
    return text;
}

void PrintGraph(PaintContext& paint, const PageLayoutState& layout, const TextBands& frame)
{
    GraphState& state = paint.state;
    // The frame's geometry is set from the graph type and preferences before either page is drawn.
    SetFrameLand(state.Geometry, state.Type, paint.preferences);
    ui::SurfaceStateGuard keep(paint.pictures.graph);
    if (state.Type == GraphType::LunarCalendar)
        PrintLunarPage(paint, layout, frame);
    else if ((IsObjectTimetable(state.Type) || state.Type == GraphType::AllPlanets || state.Type == GraphType::List) &&
             state.Geometry.Drawable())
        PrintTimetablePage(paint);
}

} // namespace graph
