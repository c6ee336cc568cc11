/*
 * Edits a private copy of the printer preferences against a live preview of the sheet, and applies
 * every change at once to the page-layout state it shares with its caller. Each handler stores its
 * value in layoutPreferences_, then calls Apply, which lays the page out, clamps the values to the
 * limits the layout gives, lays it out again and shows the values, and then DrawPreview redraws
 * the sheet. The loading_ flag keeps handlers from acting while the code itself sets the controls.
 * "&OK" copies the edited preferences back to the caller's copy. "&Save" copies them into the
 * working preferences and writes the Printer group to the settings file. "&Cancel" only rejects,
 * so the layout state keeps the values applied last.
 */
#include "dialogs/frm_print_scale.h"

#include "data/settings_file.h"
#include "ui/message_box.h"
#include "ui/named_control.h"
#include "ui/picture_area.h"
#include "ui/surface_state_guard.h"
#include "ui/windows_colour.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int PreviewPixels = 260;
// Share of the frame's width and height trimmed from each side of the inner box: a frame 100 units
// wide gets a box 12 units in on each side, 76 wide.
constexpr double OutlineInset = 0.12;
const QColor OffsetBandColour(192, 192, 192);
const QColor OutlineColour(255, 255, 224); // light yellow

using ui::Named;

// MaxText(25) gives "Max  25", with the two spaces kept.
QString MaxText(int maximum)
{
    return QStringLiteral("Max  ") + QString::number(maximum);
}

QSpinBox* NumberBox(QWidget* parent, const char* name)
{
    auto* box = Named(new QSpinBox(parent), name);
    // With keyboard tracking off, valueChanged fires on the arrows or when typing ends, not on
    // each keystroke, so Apply never runs on a half-typed number such as the 1 of 12.
    box->setKeyboardTracking(false);
    return box;
}

// A row of a frame: the value's caption, its box with up-down arrows and its "Max" label.
void AddValueRow(QGroupBox* frame, int row, const char* caption, QSpinBox*& box, const char* boxName, QLabel*& maximum,
                 const char* maximumName)
{
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    // The first row of a frame creates its grid, and later rows reuse it, so both rows share one
    // grid.
    if (!grid)
        grid = new QGridLayout(frame);
    box = NumberBox(frame, boxName);
    maximum = Named(new QLabel(frame), maximumName);
    grid->addWidget(new QLabel(QLatin1String(caption), frame), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(maximum, row, 2);
}

} // namespace

// The trailing spaces and the double space before the object's name are part of the captions; any
// type not listed gets the plain "Page layout".
QString PageLayoutCaption(graph::GraphType type, const QString& objectName)
{
    using graph::GraphType;
    switch (type) {
    case GraphType::LunarCalendar: return QStringLiteral("Page layout for Lunar calendar ");
    case GraphType::List: return QStringLiteral("Page layout for List ") + objectName.trimmed();
    case GraphType::AllPlanets: return QStringLiteral("Page layout for the planets ");
    case GraphType::Moon: return QStringLiteral("Page layout for the Moon ");
    case GraphType::Sun: return QStringLiteral("Page layout for the Sun ");
    case GraphType::Fixed:
    case GraphType::Moving:
    case GraphType::Planet:
    case GraphType::MeteorStream: return QStringLiteral("Page layout for  ") + objectName.trimmed();
    default: return QStringLiteral("Page layout");
    }
}

// layoutPreferences_ starts as a copy of dialogPreferences, so edits stay in the dialog until
// "&OK" or "&Save".
frmPrintScale::frmPrintScale(const PrintScaleRequest& request, graph::PageLayoutState& layout,
                             data::Preferences& dialogPreferences, data::Preferences& working, QWidget* parent)
    : QDialog(parent), request_(request), layout_(layout), dialogPreferences_(dialogPreferences), working_(working),
      layoutPreferences_(dialogPreferences)
{
    setObjectName(QStringLiteral("frmPrintScale"));
    setWindowTitle(PageLayoutCaption(request_.type, request_.objectName));
    BuildControls();
    // The page is set for the stored orientation before the first Apply, so the first layout and
    // limits are worked out on that page; OrientationClicked repeats the same pair for a new
    // orientation.
    graph::SetPrintPage(layout_, request_.printer, layoutPreferences_.PRINTERORIENTATION);
    Apply();
    // Until here every handler returns at once, so building and filling the controls changes
    // nothing.
    loading_ = false;
    DrawPreview();
    adjustSize();
    // Centres the dialog over its parent, after adjustSize has given it its final size.
    if (parent)
        move(parent->geometry().center() - rect().center());
}

void frmPrintScale::BuildControls()
{
    fraOrientation = Named(new QGroupBox(QStringLiteral("Printer orientation"), this), "fraOrientation");
    optPortrait = Named(new QRadioButton(QStringLiteral("Portrait"), fraOrientation), "optPortrait");
    optLandscape = Named(new QRadioButton(QStringLiteral("Landscape"), fraOrientation), "optLandscape");
    auto* orientation = new QVBoxLayout(fraOrientation);
    orientation->addWidget(optPortrait);
    orientation->addWidget(optLandscape);
    chkCentre = Named(new QCheckBox(QStringLiteral(" Centre Timetable"), this), "chkCentre");
    chkPrintGrey = Named(new QCheckBox(QStringLiteral("Print Grey"), this), "chkPrintGrey");
    updPixFactor = NumberBox(this, "updPixFactor");
    lblMaxPix = Named(new QLabel(this), "lblMaxPix");

    fraMargin = Named(new QGroupBox(QStringLiteral("Timetable offset"), this), "fraMargin");
    AddValueRow(fraMargin, 0, "Left (mm)", updMargin, "updMargin", lblMaxMargin, "lblMaxMargin");
    AddValueRow(fraMargin, 1, "Top (mm)", updHeader, "updHeader", lblMaxHeader, "lblMaxHeader");
    fraOffset = Named(new QGroupBox(QStringLiteral("Printer offset (mm)"), this), "fraOffset");
    AddValueRow(fraOffset, 0, "Horizontal", updLeft, "updLeft", lblMaxLeft, "lblMaxLeft");
    AddValueRow(fraOffset, 1, "Vertical", updTop, "updTop", lblMaxTop, "lblMaxTop");

    picPreview = Named(new ui::PictureArea(this), "picPreview");
    picPreview->setFixedSize(PreviewPixels, PreviewPixels);
    cmdOK = Named(new QPushButton(QStringLiteral("&OK"), this), "cmdOK");
    cmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    cmdSave = Named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    // "&Save" writes the file at once; "&Cancel" afterwards undoes nothing in the file, only in the
    // running program, which the tooltip says rather than leaving the two to disagree unseen.
    cmdSave->setToolTip(QStringLiteral("Saves the page layout in the settings file now. Cancel afterwards leaves the "
                                       "file saved but keeps the layout in use as it was before this dialog."));
    cmdOK->setDefault(true);

    connect(optPortrait, &QRadioButton::clicked, this, &frmPrintScale::OrientationClicked);
    connect(optLandscape, &QRadioButton::clicked, this, &frmPrintScale::OrientationClicked);
    connect(chkCentre, &QCheckBox::clicked, this, &frmPrintScale::CentreClicked);
    // Grey printing only changes the stored flag: neither the layout nor the preview reads it, so
    // there is no Apply and no redraw.
    connect(chkPrintGrey, &QCheckBox::clicked, this,
            [this](bool on) { layoutPreferences_.PRINTGREY = data::FlagOf(on); });
    // All five boxes share one handler, which reads every box again.
    for (QSpinBox* box : {updPixFactor, updMargin, updHeader, updLeft, updTop})
        connect(box, &QSpinBox::valueChanged, this, &frmPrintScale::ValueChanged);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrintScale::OkClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdSave, &QPushButton::clicked, this, &frmPrintScale::SaveClicked);

    auto* factor = new QHBoxLayout;
    factor->addWidget(new QLabel(QStringLiteral("Printer Scaling (Pixel factor )"), this));
    factor->addWidget(updPixFactor);
    factor->addWidget(lblMaxPix);
    auto* controls = new QVBoxLayout;
    controls->addWidget(fraOrientation);
    controls->addWidget(chkCentre);
    controls->addWidget(chkPrintGrey);
    controls->addLayout(factor);
    controls->addWidget(fraMargin);
    controls->addWidget(fraOffset);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdSave);
    auto* top = new QHBoxLayout;
    top->addLayout(controls);
    top->addWidget(picPreview, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

bool frmPrintScale::GraphLandscape() const
{
    using graph::GraphType;
    // The lunar calendar and the list keep their portrait layout even on a landscape display; the
    // result steers both PrintLayout and the direction of the preview's hatching.
    return request_.displayLandscape && request_.type != GraphType::LunarCalendar && request_.type != GraphType::List;
}

// Puts the values and limits into the controls without their handlers running.
void frmPrintScale::ShowValues()
{
    // The earlier flag is saved and restored, not simply cleared, so a call made while the
    // constructor is still loading leaves loading_ set.
    const bool wasLoading = loading_;
    loading_ = true;
    const data::Preferences& p = layoutPreferences_;
    (layout_.PrintLandscape ? optLandscape : optPortrait)->setChecked(true);
    chkCentre->setChecked(data::IsOn(p.CENTREPRINT));
    // The box becomes three-state only while object colours are used for printing; its partial
    // state then shows that setting, which outranks PRINTGREY.
    chkPrintGrey->setTristate(data::IsOn(p.USEPRINTOBJECTCOLOUR));
    chkPrintGrey->setCheckState(data::IsOn(p.USEPRINTOBJECTCOLOUR) ? Qt::PartiallyChecked
                                : data::IsOn(p.PRINTGREY)          ? Qt::Checked
                                                                   : Qt::Unchecked);
    const auto show = [](QSpinBox* box, QLabel* label, int minimum, int maximum, int value) {
        // The range is set before the value so the old range cannot clamp it. The upper bound is
        // at least the minimum, so a limit below the minimum, such as a pixel-factor maximum of 0,
        // still gives a valid range, while the label shows the raw limit.
        box->setRange(minimum, std::max(minimum, maximum));
        box->setValue(value);
        label->setText(MaxText(maximum));
    };
    show(updPixFactor, lblMaxPix, 1, layout_.MaxPixelFactor, p.PRINTPIXFACTOR);
    show(updMargin, lblMaxMargin, 0, layout_.MaxMargin, p.PRINTMARGIN);
    show(updHeader, lblMaxHeader, 0, layout_.MaxHeader, p.PRINTHEADER);
    show(updLeft, lblMaxLeft, 0, layout_.MaxPrinterLeft, p.PRINTLEFT);
    show(updTop, lblMaxTop, 0, layout_.MaxPrinterTop, p.PRINTTOP);
    // Centring decides the position, so the timetable offsets are greyed out while it is on.
    fraMargin->setEnabled(!data::IsOn(p.CENTREPRINT));
    loading_ = wasLoading;
}

// RefreshPosition: the dialog's values become the page layout's, and the page window follows.
void frmPrintScale::RefreshPosition()
{
    const data::Preferences& p = layoutPreferences_;
    layout_.LayoutCentre = data::IsOn(p.CENTREPRINT);
    layout_.LayoutMargin = p.PRINTMARGIN;
    layout_.LayoutHeader = p.PRINTHEADER;
    layout_.PrintPixelFactor = p.PRINTPIXFACTOR;
    graph::SetPrinterOffsets(layout_, p.PRINTLEFT, p.PRINTTOP);
    graph::PrintLayout(layout_, request_.frame, GraphLandscape(), p.PRINTPIXFACTOR);
}

// The values applied, brought within the limits they give, applied again and shown.
void frmPrintScale::Apply()
{
    // The first pass works out the limits for the current values, the clamp brings the values
    // inside them, and the second pass lays the page out with the clamped values. For example, a
    // margin of 40 against a limit of 25 becomes 25, and the page is laid out again at 25.
    RefreshPosition();
    ApplyLimits();
    RefreshPosition();
    ShowValues();
}

void frmPrintScale::ApplyLimits()
{
    data::Preferences& p = layoutPreferences_;
    const auto clampTo = [](std::int16_t& value, int maximum) {
        // The lower bound is applied last, so a negative limit gives 0.
        value = static_cast<std::int16_t>(std::max(0, std::min<int>(value, maximum)));
    };
    clampTo(p.PRINTMARGIN, layout_.MaxMargin);
    clampTo(p.PRINTHEADER, layout_.MaxHeader);
    clampTo(p.PRINTLEFT, layout_.MaxPrinterLeft);
    clampTo(p.PRINTTOP, layout_.MaxPrinterTop);
    // An out-of-range pixel factor goes to the maximum, never to 1, even when it is too small:
    // with a maximum of 4, both 6 and 0 become 4, while 3 stays.
    if (p.PRINTPIXFACTOR <= 0 || p.PRINTPIXFACTOR >= layout_.MaxPixelFactor)
        p.PRINTPIXFACTOR = static_cast<std::int16_t>(layout_.MaxPixelFactor);
}

void frmPrintScale::OrientationClicked()
{
    // Uses the same codes as the stored orientation, 1 for portrait and 2 for landscape. Clicking
    // the button that is already checked also fires clicked, and the check on the stored value
    // makes that click do nothing.
    const int orientation = optLandscape->isChecked() ? 2 : 1;
    if (loading_ || orientation == layoutPreferences_.PRINTERORIENTATION)
        return;
    layoutPreferences_.PRINTERORIENTATION = static_cast<std::int16_t>(orientation);
    // The page is reset before Apply, because the limits Apply clamps to are worked out on the new
    // page.
    graph::SetPrintPage(layout_, request_.printer, orientation);
    Apply();
    DrawPreview();
}

void frmPrintScale::CentreClicked()
{
    if (loading_)
        return;
    // The margin frame's enabled state follows in ShowValues, called from Apply.
    layoutPreferences_.CENTREPRINT = data::FlagOf(chkCentre->isChecked());
    Apply();
    DrawPreview();
}

void frmPrintScale::ValueChanged()
{
    if (loading_)
        return;
    data::Preferences& p = layoutPreferences_;
    // Reading all five boxes, not only the one that changed, lets one handler serve every box.
    p.PRINTPIXFACTOR = static_cast<std::int16_t>(updPixFactor->value());
    p.PRINTMARGIN = static_cast<std::int16_t>(updMargin->value());
    p.PRINTHEADER = static_cast<std::int16_t>(updHeader->value());
    p.PRINTLEFT = static_cast<std::int16_t>(updLeft->value());
    p.PRINTTOP = static_cast<std::int16_t>(updTop->value());
    Apply();
    DrawPreview();
}

// The sheet in the preview, in the printer's page window; the frame where it prints, the printer's
// offsets and, on a portrait sheet, the unused lower half in grey.
void frmPrintScale::DrawPreview()
{
    ui::Surface& preview = picPreview->DrawingSurface();
    ui::SurfaceStateGuard keep(preview);
    preview.SetPixelScale();
    preview.SetBackColour(palette().window().color());
    preview.Cls();
    const double h = preview.PixelHeight();
    const bool landscapePage = layout_.PrintLandscape;
    // The sheet in preview pixels, with its long side 0.9 of the height: for h = 260, a portrait
    // sheet runs from x 52 to 208 and from y 13 to 247.
    const QRectF sheet = landscapePage ? QRectF(0.05 * h, 0.2 * h, 0.9 * h, 0.6 * h)
                                       : QRectF(0.2 * h, 0.05 * h, 0.6 * h, 0.9 * h);
    const graph::PageLayoutState& l = layout_;
    // Page units per preview pixel. The origin is then shifted so the page's left and top edges
    // fall on the sheet's left and top pixel. For example, a page 12000 units wide on a sheet 156
    // pixels wide gives about 76.92 units per pixel, and left = 0 − 52 × 76.92 ≈ −4000.
    const double unitsX = (l.PageRight - l.PageLeft) / sheet.width();
    const double unitsY = (l.PageBottom - l.PageTop) / sheet.height();
    const double left = l.PageLeft - sheet.left() * unitsX;
    const double top = l.PageTop - sheet.top() * unitsY;
    // If the surface refuses the scale, nothing more is drawn.
    if (!preview.SetScale(left, top, left + preview.PixelWidth() * unitsX, top + preview.PixelHeight() * unitsY))
        return;
    preview.FillBox(l.PageLeft, l.PageTop, l.PageRight, l.PageBottom, Qt::white);

    const double mmX = graph::TwipsPerMillimetre / l.PageTwipsX;
    // mmY takes the sign of unitsY, so the top-offset band always grows from usedBottom toward the
    // top of the sheet, whichever way the page's y axis runs.
    const double mmY = graph::TwipsPerMillimetre / l.PageTwipsY * (unitsY < 0 ? -1 : 1);
    // A portrait sheet uses only its upper half, so the lower half is greyed out and the offset
    // bands end at the middle.
    const double usedBottom = landscapePage ? l.PageBottom : l.PageTop + (l.PageBottom - l.PageTop) / 2.0;
    if (!landscapePage)
        preview.FillBox(l.PageLeft, usedBottom, l.PageRight, l.PageBottom, OffsetBandColour);
    // The horizontal offset is shown as a band of PRINTLEFT millimetres along the right edge, and
    // the vertical offset as a band of PRINTTOP millimetres above usedBottom.
    if (layoutPreferences_.PRINTLEFT > 0)
        preview.FillBox(l.PageRight - layoutPreferences_.PRINTLEFT * mmX, l.PageTop, l.PageRight, usedBottom,
                        OffsetBandColour);
    if (layoutPreferences_.PRINTTOP > 0)
        preview.FillBox(l.PageLeft, usedBottom - layoutPreferences_.PRINTTOP * mmY, l.PageRight, usedBottom,
                        OffsetBandColour);

    const int f = l.PrintPixelFactor;
    const graph::TextBands& frame = request_.frame;
    // The frame's graph pixels times the pixel factor give its place on the page: with a factor of
    // 3, a left pixel of 20 draws at 60.
    const double x1 = double(frame.FrameLeftPixel) * f;
    const double x2 = double(frame.FrameRightPixel) * f;
    const double y1 = double(frame.TextTopPixel) * f;
    const double y2 = double(frame.TextBottomPixel) * f;
    preview.FillBox(x1, y1, x2, y2, OutlineColour);
    const bool lunar = request_.type == graph::GraphType::LunarCalendar;
    // The hatching is cross for the lunar calendar, vertical lines for a landscape graph and
    // horizontal lines otherwise, filled with the lunar sky colour or the day colour.
    preview.SetFillStyle(lunar ? ui::FillStyle::Cross
                               : GraphLandscape() ? ui::FillStyle::VerticalLine : ui::FillStyle::HorizontalLine);
    preview.SetFillColour(ui::ColourFromWindowsRgb(lunar ? layoutPreferences_.LUNARSKY : layoutPreferences_.DAYCOLOUR));
    preview.SetLineStyle(ui::LineStyle::Invisible);
    const double insetX = (x2 - x1) * OutlineInset;
    const double insetY = (y2 - y1) * OutlineInset;
    // The inner box is filled with no outline; the outline of the whole frame is drawn next as a
    // transparent box.
    preview.Box(x1 + insetX, y1 + insetY, x2 - insetX, y2 - insetY, Qt::black);
    preview.SetFillStyle(ui::FillStyle::Transparent);
    preview.SetLineStyle(ui::LineStyle::Solid);
    preview.Box(x1, y1, x2, y2, Qt::black);
    picPreview->update();
}

void frmPrintScale::OkClicked()
{
    // Only this copies the edits back; "&Cancel" leaves dialogPreferences as they were, though the
    // layout state keeps the values applied last.
    dialogPreferences_ = layoutPreferences_;
    accept();
}

void frmPrintScale::SaveClicked()
{
    // Saving does not close the dialog or touch dialogPreferences. working_ has already taken the
    // edits before the write, so it holds them even when the write fails and only a message is
    // shown.
    working_ = layoutPreferences_;
    const data::WriteResult written = data::WritePreferenceGroup(request_.programFolder, data::PreferenceGroup::Printer,
                                                                 working_, data::ReadLastImports(request_.programFolder));
    if (!written.ok)
        ui::ShowMessage(written.error);
}
