/*
 * Shows a 360-degree horizon panorama of a moment's sky and lets the user drag, save and delete
 * the site's custom skyline. The constructor loads the settings and the skyline, shares them back,
 * builds and sizes the controls, then places and paints the form, in that order. KeepOptions
 * writes the orientation into PRIMEDIRECTION and copies the options to the caller's pointer, and
 * ShareHorizon copies the skyline the same way, so neighbour windows see unsaved changes. Pointer
 * events go to skyline dragging while editMode_ is set, and otherwise to pointer labels and
 * turning the panorama. Most buttons end edit mode before acting.
 */
#include "dialogs/frm_horizon.h"

#include "dialogs/frm_show_grid.h"
#include "sky/horizon/horizon_bodies.h"
#include "sky/horizon/horizon_captions.h"
#include "sky/horizon/horizon_projection.h"
#include "sky/horizon/paint_horizon.h"
#include "sky/zenith/zenith_caption.h"
#include "sky/zenith/zenith_setup.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"
#include "ui/picture_area.h"
#include "ui/program_folder.h"
#include "ui/typed_number.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include <cmath>

namespace {

// Twips convert to pixels through the logical DPI; at 96 dpi one pixel is 15 twips.
constexpr double TwipsPerInch = 1440;
constexpr double SmallestFormTwips = 10000;
constexpr double NarrowScreenTwips = 11900;
// Used as the form's width, in pixels, when the screen is narrower than NarrowScreenTwips, before
// the minimum width is applied.
constexpr int NarrowFormPixels = 630;
// The design of the form, twips: the picture, the labels around it and one row of controls.
constexpr double PictureMarginTwips = 420; // left and right of the picture, for the altitude labels
constexpr double PictureTopTwips = 120;
constexpr double PictureDesignHeightTwips = 3600;
constexpr double AzimuthRowTwips = 300;
constexpr double RowHeightTwips = 720; // the frames
constexpr double BottomMarginTwips = 120;
constexpr double LabelTwips = 240;
constexpr double ControlHeightTwips = 330;
constexpr double InnerTopTwips = 330; // the controls' top inside a frame and along the row
constexpr double FrameInsetTwips = 60;
constexpr double CompassLeftTwips = 120, CompassWidthTwips = 1500;
constexpr double FrameLeftTwips = 1680, FrameWidthTwips = 4080, FrameButtonStepTwips = 990, FrameButtonTwips = 960;
constexpr double RowLeftTwips = 5820, RowButtonStepTwips = 680, RowButtonTwips = 660;
// A caption fits a button when the button less this is wider than its text.
constexpr double CaptionRoomTwips = 60;

// Indexed by the Button enum, so the names must stay in the enum's order, one per button.
const char* const ButtonNames[frmHorizon::ButtonCount] = {
    "cmdHideHorizon", "cmdEdit", "cmdDelete", "cmdSave", "cmdCancel", "cmdLabels", "cmdHaze",
    "cmdGrid", "cmdStars", "cmdSelectGrid", "cmdWorld", "cmdZenith", "cmdCoordinates"};

// The buttons of the row below the picture, in their order.
constexpr frmHorizon::Button RowButtons[] = {frmHorizon::Cancel,     frmHorizon::Labels, frmHorizon::Haze,
                                             frmHorizon::Grid,       frmHorizon::Stars,  frmHorizon::SelectGrid,
                                             frmHorizon::World,      frmHorizon::Zenith, frmHorizon::Coordinates};
// These four buttons are moved into fraHorizon, and PositionControls places exactly four of them
// by index.
constexpr frmHorizon::Button FrameButtons[] = {frmHorizon::HideHorizon, frmHorizon::Edit, frmHorizon::Delete,
                                               frmHorizon::Save};

// Any button not listed, HideHorizon included, maps to HORIZONON, so HideHorizon toggles whether
// the horizon is drawn.
bool& ToggleOption(sky::SkyViewOptions& o, frmHorizon::Button button)
{
    switch (button) {
    case frmHorizon::Labels: return o.HORIZONLABELSON;
    case frmHorizon::Haze: return o.HORIZONHAZEON;
    case frmHorizon::Grid: return o.HORIZONGRIDSON;
    case frmHorizon::Stars: return o.HORIZONSTARSON;
    default: return o.HORIZONON;
    }
}

} // namespace

frmHorizon::frmHorizon(const sky::SkyMoment* moment, const data::Preferences& preferences, HorizonOpening opening,
                       QWidget* parent)
    : QDialog(parent), opening_(std::move(opening))
{
    setObjectName(QStringLiteral("frmHorizon"));
    sky::ZenithChart& chart = view_.sky;
    chart.moment = moment;
    // The caller's options are taken only when the view comes from the zenith chart and a pointer
    // is given; LoadZenithSettings is told to keep them.
    const bool keepOptions = opening_.openedFrom == HorizonNeighbour::Zenith && opening_.options;
    if (keepOptions)
        chart.options = *opening_.options;
    sky::LoadZenithSettings(chart, preferences, keepOptions);
    chart.skyColours = opening_.skyColours;
    chart.planetsDrawnAsObjects = opening_.planetsDrawnAsObjects;
    // The panorama turns through 0..359 only.
    view_.orientation = ((chart.options.PRIMEDIRECTION % 360) + 360) % 360;

    savedCaption_ = sky::HorizonViewCaption(moment, opening_.siteName, opening_.listName);
    editCaption_ = QStringLiteral("Drag cursor to edit horizon outline for ") + opening_.siteName.trimmed();
    setWindowTitle(savedCaption_);
    // The shared skyline is used first; a skyline read from the file replaces it, and if reading
    // fails the shared one stays.
    if (opening_.horizon)
        chart.customHorizon = *opening_.horizon;
    if (const auto loaded = data::LoadHorizon(Folder(), opening_.siteName))
        chart.customHorizon = *loaded;
    // Pushes the skyline just loaded back to the shared copy, so windows opened next start from
    // it.
    ShareHorizon();
    sky::PrepareHorizonView(view_);
    // Writes the normalised orientation back into PRIMEDIRECTION and the shared options.
    KeepOptions();
    BuildControls();

    // At 96 dpi this is 15, so the minimum width is 10000 / 15 = 666 pixels.
    const double twipsPerPixel = TwipsPerInch / logicalDpiX();
    setMinimumWidth(int(SmallestFormTwips / twipsPerPixel));
    int width = int(sky::HorizonDesignFormTwips / twipsPerPixel);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1024 by 768 area is assumed.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // E.g. at 96 dpi a 640-pixel screen is 9600 twips, under 11900, so the width becomes 630; the
    // max with the minimum then makes it 666.
    if (available.width() * twipsPerPixel < NarrowScreenTwips)
        width = NarrowFormPixels;
    if (data::IsOn(preferences.HORIZONMAX))
        width = available.width();
    // The height is provisional here; PositionControls fixes it from the width.
    resize(std::max(width, minimumWidth()), height());
    PositionControls();
    SetControlLabels();

    if (opening_.ownerFrame.isEmpty()) {
        move(available.center() - rect().center());
    } else {
        const QRect owner = opening_.ownerFrame;
        const int left = std::max(available.left(), owner.center().x() - frameGeometry().width() / 2);
        // A click in the lower half centres the view on the owner's upper quarter, and otherwise
        // on its lower quarter. E.g. owner top 100, height 800: 300 or 700.
        const int quarter = opening_.clickLowerHalf ? owner.top() + owner.height() / 4
                                                    : owner.top() + 3 * owner.height() / 4;
        int top = quarter - frameGeometry().height() / 2;
        // With top 100, quarter 300 and a form 500 high, top is 50 and is raised to 100 so the
        // view does not rise above the owner.
        if (opening_.clickLowerHalf)
            top = std::max(top, owner.top());
        move(left, std::max(top, available.top()));
    }
    PaintHorizonView();
    buttons_[Cancel]->setFocus();
}

QString frmHorizon::Folder() const
{
    // An empty folder means the program folder.
    return opening_.folder.isEmpty() ? ui::ProgramFolder() : opening_.folder;
}

void frmHorizon::BuildControls()
{
    // The empty captions belong to buttons whose text SetControlLabels fills in from the view's
    // state.
    const char* captions[ButtonCount] = {"", "&Edit ", "&Delete", "Sa&ve ", "&Close", "", "", "", "", "&Options",
                                         "&World map", "Ze&nith", "&Coordinates"};
    fraCompass = new QGroupBox(this);
    fraCompass->setObjectName(QStringLiteral("fraCompass"));
    fraHorizon = new QGroupBox(this);
    fraHorizon->setObjectName(QStringLiteral("fraHorizon"));
    for (int b = 0; b < ButtonCount; ++b) {
        buttons_[b] = new QPushButton(QString::fromLatin1(captions[b]), this);
        buttons_[b]->setObjectName(QLatin1String(ButtonNames[b]));
        buttons_[b]->setAutoDefault(false);
    }
    // The frame buttons are created on the form first and then moved into the horizon frame, so
    // their geometry is relative to it.
    for (const Button b : FrameButtons)
        buttons_[b]->setParent(fraHorizon);
    lblHorizon = new QLabel(QStringLiteral("Horizon"), fraHorizon);
    lblHorizon->setObjectName(QStringLiteral("lblHorizon"));
    lblOrient = new QLabel(fraCompass);
    lblOrient->setObjectName(QStringLiteral("lblOrient"));
    txtCompass = new QLineEdit(fraCompass);
    txtCompass->setObjectName(QStringLiteral("txtCompass"));
    updCompass = new QSpinBox(fraCompass);
    updCompass->setObjectName(QStringLiteral("updCompass"));
    // Same range as the normalised orientation; wrapping lets 359 step on to 0.
    updCompass->setRange(0, 359);
    updCompass->setWrapping(true);
    lblOrient->setBuddy(txtCompass);

    picHorizon = new ui::PictureArea(this);
    picHorizon->setObjectName(QStringLiteral("picHorizon"));
    for (std::size_t i = 0; i < lblAzimuth.size(); ++i) {
        lblAzimuth[i] = new QLabel(this);
        lblAzimuth[i]->setObjectName(QStringLiteral("lblAzimuth(%1)").arg(i));
        lblAzimuth[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // Four altitude labels, 0, 30, 60 and 90, on each side of the picture.
    for (int i = 0; i < 4; ++i) {
        const QString text = QString::number(30 * i);
        lblLeftAlt[i] = new QLabel(text, this);
        lblLeftAlt[i]->setObjectName(QStringLiteral("lblLeftAlt(%1)").arg(i));
        lblLeftAlt[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblRightAlt[i] = new QLabel(text, this);
        lblRightAlt[i]->setObjectName(QStringLiteral("lblRightAlt(%1)").arg(i));
        lblRightAlt[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    for (const Button toggle : {HideHorizon, Labels, Haze, Grid, Stars})
        connect(buttons_[toggle], &QPushButton::clicked, this, [this, toggle] { PressToggle(toggle); });
    connect(buttons_[Edit], &QPushButton::clicked, this, &frmHorizon::StartEdit);
    connect(buttons_[Save], &QPushButton::clicked, this, &frmHorizon::SaveSkyline);
    connect(buttons_[Delete], &QPushButton::clicked, this, &frmHorizon::DeleteSkyline);
    connect(buttons_[Cancel], &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons_[SelectGrid], &QPushButton::clicked, this, &frmHorizon::OpenOptions);
    // The open functions are copied here and again into each lambda, so replacing them in opening_
    // later leaves these buttons unchanged.
    const std::tuple<Button, HorizonNeighbour, std::function<void()>> neighbours[] = {
        {Coordinates, HorizonNeighbour::Coordinates, opening_.openCoordinates},
        {Zenith, HorizonNeighbour::Zenith, opening_.openZenith},
        {World, HorizonNeighbour::World, opening_.openWorld}};
    for (const auto& [button, neighbour, open] : neighbours)
        connect(buttons_[button], &QPushButton::clicked, this, [this, button = button, open = open] {
            // Opening the world map keeps edit mode; the other two end it first.
            if (button != World)
                EndEdit();
            OpenNeighbour(open);
        });

    connect(picHorizon, &ui::PictureArea::Resized, this, &frmHorizon::PaintHorizonView);
    connect(picHorizon, &ui::PictureArea::MousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { PicturePressed(x, y); });
    connect(picHorizon, &ui::PictureArea::MouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y) { PictureMoved(buttons, x, y); });
    connect(picHorizon, &ui::PictureArea::MouseReleased, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { PictureReleased(x, y); });
    connect(picHorizon, &ui::PictureArea::DoubleClicked, this,
            [this](Qt::MouseButton, double, double) { PictureDoubleClicked(); });
    connect(txtCompass, &QLineEdit::editingFinished, this, &frmHorizon::CompassTyped);
    // SetControlLabels sets this value too, which emits valueChanged; the comparison stops that
    // from repainting again.
    connect(updCompass, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
        if (value != view_.orientation)
            SetOrientation(value);
    });
}

void frmHorizon::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PositionControls();
}

// PositionControls: the picture as wide as the form less its margins and a times its design height
// high; the form's height follows it; the controls keep their design places and widths times a in
// their row below.
void frmHorizon::PositionControls()
{
    // positionedFor_ skips work when the size has not changed since the last layout.
    if (isMinimized() || !picHorizon || size() == positionedFor_)
        return;
    const double px = logicalDpiX() / TwipsPerInch; // pixels per twip
    // The horizontal scale against the design form: a form exactly the design width gives a = 1,
    // and the picture is then PictureDesignHeightTwips high.
    const double a = width() / (sky::HorizonDesignFormTwips * px);
    const int margin = int(PictureMarginTwips * px);
    const int pictureTop = int(PictureTopTwips * px);
    const int pictureWidth = std::max(1, width() - 2 * margin);
    const int pictureHeight = std::max(1, int(a * PictureDesignHeightTwips * px));
    const int rowTop = pictureTop + pictureHeight + int(AzimuthRowTwips * px);
    const int formHeight = rowTop + int((RowHeightTwips + BottomMarginTwips) * px);
    // setFixedHeight resizes the form, and for a visible form its resize event runs this method
    // again with the new size, which may already have done the layout.
    if (height() != formHeight)
        setFixedHeight(formHeight);
    // A visible form has been placed by the resize event of its new height meanwhile.
    if (size() == positionedFor_)
        return;
    positionedFor_ = size();
    picHorizon->setGeometry(margin, pictureTop, pictureWidth, pictureHeight);

    const int labelHeight = int(LabelTwips * px);
    for (int i = 0; i < 4; ++i) {
        // Label i sits i thirds of the picture above its bottom, centred on that line. E.g. a
        // 300-pixel picture puts label 1 100 pixels above the bottom.
        const int y = pictureTop + pictureHeight - int(std::lround(pictureHeight * i / 3.0)) - labelHeight / 2;
        lblLeftAlt[i]->setGeometry(0, y, margin - 4, labelHeight);
        lblRightAlt[i]->setGeometry(margin + pictureWidth + 4, y, margin - 4, labelHeight);
    }
    auto place = [&](QWidget* widget, double left, double top, double w, double h) {
        // Only left and width scale with a; tops and heights keep their design twips, so the row
        // of controls stays one fixed height.
        widget->setGeometry(int(left * a * px), int(top * px), std::max(1, int(w * a * px)), int(h * px));
    };
    // rowTop is turned back into twips because place multiplies tops by px.
    const double rowTopTwips = rowTop / px;
    place(fraCompass, CompassLeftTwips, rowTopTwips, CompassWidthTwips, RowHeightTwips);
    place(lblOrient, FrameInsetTwips, FrameInsetTwips, CompassWidthTwips - 2 * FrameInsetTwips, LabelTwips);
    const double half = (CompassWidthTwips - 3 * FrameInsetTwips) / 2;
    place(txtCompass, FrameInsetTwips, InnerTopTwips, half, ControlHeightTwips);
    place(updCompass, 2 * FrameInsetTwips + half, InnerTopTwips, half, ControlHeightTwips);
    place(fraHorizon, FrameLeftTwips, rowTopTwips, FrameWidthTwips, RowHeightTwips);
    place(lblHorizon, FrameInsetTwips, FrameInsetTwips, FrameWidthTwips - 2 * FrameInsetTwips, LabelTwips);
    for (int i = 0; i < 4; ++i)
        place(buttons_[FrameButtons[i]], FrameInsetTwips + i * FrameButtonStepTwips, InnerTopTwips, FrameButtonTwips,
              ControlHeightTwips);
    for (int i = 0; i < int(std::size(RowButtons)); ++i)
        place(buttons_[RowButtons[i]], RowLeftTwips + i * RowButtonStepTwips, rowTopTwips + InnerTopTwips,
              RowButtonTwips, ControlHeightTwips);

    // The view learns the new picture size before the azimuth labels and captions are derived from
    // it.
    sky::SizeHorizonView(view_, pictureWidth, pictureHeight, width() / px, picHorizon->logicalDpiX());
    PlaceAzimuthLabels();
    SetControlLabels();
}

void frmHorizon::PlaceAzimuthLabels()
{
    // Labels beyond the thirteen labels are not shown; unused labels are hidden.
    const std::vector<sky::AzimuthLabel> labels = sky::AzimuthLabels(view_.orientation);
    const QRect picture = picHorizon->geometry();
    // Each label is as wide as "0000", centred on its azimuth.
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    for (std::size_t i = 0; i < lblAzimuth.size(); ++i) {
        if (i >= labels.size()) {
            lblAzimuth[i]->hide();
            continue;
        }
        // x is in panorama degrees across the picture. E.g. x = 90 on a 720-pixel picture lies 180
        // pixels from its left edge.
        const int x = picture.left() + int(std::lround(labels[i].x / 360 * picture.width()));
        lblAzimuth[i]->setText(QString::number(labels[i].azimuth));
        lblAzimuth[i]->setGeometry(x - labelWidth / 2, picture.bottom() + 2, labelWidth, fontMetrics().height());
        lblAzimuth[i]->show();
    }
}

void frmHorizon::SetControlLabels()
{
    const auto captions = sky::HorizonCaptions(view_);
    const QFontMetrics metrics = fontMetrics();
    // The room left beside a caption, e.g. 60 twips is 4 pixels at 96 dpi.
    const double room = CaptionRoomTwips * logicalDpiX() / TwipsPerInch;
    auto fit = [&](QWidget* widget, const sky::HorizonCaption& caption) {
        // FittingCaption picks, from the caption's forms, one whose measured width fits the button
        // less that room.
        return sky::FittingCaption(caption.forms, widget->width() - room,
                                   [&](const QString& text) { return metrics.horizontalAdvance(text); });
    };
    using C = sky::HorizonControl;
    const std::pair<Button, C> toggles[] = {{Labels, C::Labels}, {HideHorizon, C::HideHorizon}, {Haze, C::Haze},
                                            {Grid, C::Grid},     {Stars, C::Stars},             {SelectGrid, C::SelectGrid},
                                            {World, C::World},   {Coordinates, C::Coordinates}, {Delete, C::Delete}};
    for (const auto& [button, control] : toggles) {
        buttons_[button]->setText(fit(buttons_[button], captions[int(control)]));
        buttons_[button]->setEnabled(captions[int(control)].enabled);
    }
    lblOrient->setText(fit(lblOrient, captions[int(C::Orient)]));
    const std::pair<Button, std::pair<HorizonNeighbour, const std::function<void()>*>> neighbours[] = {
        {Coordinates, {HorizonNeighbour::Coordinates, &opening_.openCoordinates}},
        {Zenith, {HorizonNeighbour::Zenith, &opening_.openZenith}},
        {World, {HorizonNeighbour::World, &opening_.openWorld}}};
    // Runs after the toggles loop, so a neighbour button is disabled, whatever its caption said,
    // when it has no function, when the view was opened from that window or when there is no
    // moment.
    for (const auto& [button, neighbour] : neighbours)
        if (!*neighbour.second || opening_.openedFrom == neighbour.first || !view_.WithMoment())
            buttons_[button]->setEnabled(false);
    // Setting the spin box emits valueChanged, which the lambda in BuildControls ignores because
    // the value equals the orientation.
    txtCompass->setText(QString::number(view_.orientation));
    updCompass->setValue(view_.orientation);
}

void frmHorizon::PaintHorizonView()
{
    // The wait cursor covers the whole repaint of the panorama.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sky::PaintHorizonView(picHorizon->DrawingSurface(), view_);
    QApplication::restoreOverrideCursor();
}

void frmHorizon::KeepOptions()
{
    // The orientation lives in view_ and is copied into the options here, before they are shared.
    view_.sky.options.PRIMEDIRECTION = view_.orientation;
    if (opening_.options)
        *opening_.options = view_.sky.options;
}

void frmHorizon::ShareHorizon()
{
    if (opening_.horizon)
        *opening_.horizon = view_.sky.customHorizon;
}

// The view turns first, so the labels, captions and painting that follow all use the new
// orientation.
void frmHorizon::SetOrientation(int orientation)
{
    sky::SetOrientation(view_, orientation);
    KeepOptions();
    PlaceAzimuthLabels();
    SetControlLabels();
    PaintHorizonView();
}

void frmHorizon::CompassTyped()
{
    // Values outside the spin box's 0..359 range give no number, and the turn is skipped.
    const std::optional<double> typed = ui::TypedNumberWithin(*txtCompass, updCompass->minimum(), updCompass->maximum());
    // The typed value is truncated, e.g. 45.9 turns the view to 45.
    if (typed && int(std::trunc(*typed)) != view_.orientation)
        SetOrientation(int(std::trunc(*typed)));
}

void frmHorizon::PressToggle(Button button)
{
    // Haze and Stars keep edit mode; the other toggles end it.
    if (button != Haze && button != Stars)
        EndEdit();
    bool& option = ToggleOption(view_.sky.options, button);
    option = !option;
    KeepOptions();
    SetControlLabels();
    PaintHorizonView();
}

void frmHorizon::OpenOptions()
{
    frmShowGrid options(view_.sky.options, view_.sky.colours, true, view_.sky.SunAltitude(), this);
    // The options change only when the dialog is accepted; the captions are refreshed either way.
    if (ui::ExecModal(options) == QDialog::Accepted) {
        sky::ApplySkyOptions(view_.sky.options, options.Edited());
        KeepOptions();
        PaintHorizonView();
    }
    SetControlLabels();
}

void frmHorizon::OpenNeighbour(const std::function<void()>& open)
{
    if (!open)
        return;
    // The options and skyline are pushed to the shared copies first, so the window opened sees the
    // current state.
    KeepOptions();
    ShareHorizon();
    open();
    // The other window may have changed the shared options.
    if (opening_.options) {
        view_.sky.options = *opening_.options;
        // The view turns to the direction the other window left in the shared options.
        sky::SetOrientation(view_, view_.sky.options.PRIMEDIRECTION);
    }
    PlaceAzimuthLabels();
    SetControlLabels();
    PaintHorizonView();
}

void frmHorizon::mousePressEvent(QMouseEvent* event)
{
    // A press on the form outside its child widgets ends edit mode.
    EndEdit();
    QDialog::mousePressEvent(event);
}

void frmHorizon::StartEdit()
{
    // Editing turns the horizon on if it was hidden, so the skyline being dragged is visible.
    if (!view_.sky.options.HORIZONON) {
        view_.sky.options.HORIZONON = true;
        KeepOptions();
        SetControlLabels();
        // Set after SetControlLabels, so this text replaces the fitted caption.
        buttons_[HideHorizon]->setText(QStringLiteral("Hide &horizon"));
        PaintHorizonView();
    }
    setWindowTitle(editCaption_);
    editMode_ = true;
}

void frmHorizon::EndEdit()
{
    if (!editMode_)
        return;
    editMode_ = false;
    // Any drag in progress is dropped, so a later move does not change the skyline.
    drag_.active = false;
    picHorizon->unsetCursor();
    setWindowTitle(savedCaption_);
}

void frmHorizon::SaveSkyline()
{
    EndEdit();
    // Without a site name nothing is saved, and horizonChanged_ stays as it was.
    if (opening_.siteName.trimmed().isEmpty())
        return;
    const data::WriteResult written = data::SaveHorizon(Folder(), opening_.siteName, view_.sky.customHorizon);
    if (!written.ok) {
        // The file keeps its old skyline and the view the new one, so that the user can save again.
        ui::ShowMessage(QStringLiteral("The custom horizon could not be saved.\n") + written.error);
        return;
    }
    // Set only after a successful write; the zenith chart reads it through HorizonChanged.
    horizonChanged_ = true;
}

void frmHorizon::DeleteSkyline()
{
    EndEdit();
    if (opening_.siteName.trimmed().isEmpty())
        return;
    const data::WriteResult written = data::DeleteHorizon(Folder(), opening_.siteName);
    if (!written.ok) {
        ui::ShowMessage(QStringLiteral("The custom horizon could not be deleted.\n") + written.error);
        return;
    }
    // The skyline is cleared in memory only after the file deletion succeeded; a failure leaves
    // both unchanged.
    view_.sky.customHorizon.fill(0);
    view_.horizonPolygon.clear();
    ShareHorizon();
    horizonChanged_ = true;
    SetControlLabels();
    PaintHorizonView();
}

void frmHorizon::PicturePressed(double x, double y)
{
    if (editMode_) {
        // The polygon is cleared only when a drag starts, so it is rebuilt from the edited skyline
        // at the next full paint.
        if (sky::StartSkylineDrag(drag_, x, y)) {
            view_.horizonPolygon.clear();
            picHorizon->setCursor(Qt::SizeAllCursor);
        }
        return;
    }
    pressOnPicture_ = true;
    // The press position is kept for turning the view on release and for centring on a double
    // click.
    pressX_ = x;
    const std::vector<sky::PointerLabel> labels = sky::HorizonPointerLabels(view_, x, y);
    if (labels.empty())
        return;
    sky::DrawHorizonPointerLabels(picHorizon->DrawingSurface(), view_, labels);
    // Drawing pointer labels also turns the labels option on and shares it.
    view_.sky.options.HORIZONLABELSON = true;
    KeepOptions();
    SetControlLabels();
}

void frmHorizon::PictureMoved(Qt::MouseButtons buttons, double x, double y)
{
    // Moves with no button held do nothing.
    if (buttons == Qt::NoButton)
        return;
    if (!editMode_) {
        if (pressOnPicture_)
            picHorizon->setCursor(Qt::SizeHorCursor);
        return;
    }
    // The skyline before the drag step lets PaintSkylineColumns redraw only the changed columns.
    const data::HorizonAltitudes before = view_.sky.customHorizon;
    const std::vector<int> changed = sky::DragSkyline(drag_, view_.sky.customHorizon, view_.orientation, x, y);
    if (changed.empty())
        return;
    ShareHorizon();
    sky::PaintSkylineColumns(picHorizon->DrawingSurface(), view_, changed, before);
}

void frmHorizon::PictureReleased(double x, double)
{
    picHorizon->unsetCursor();
    if (editMode_) {
        // A finished drag clears the polygon and repaints the whole view from the new skyline.
        if (drag_.active) {
            drag_.active = false;
            view_.horizonPolygon.clear();
            SetControlLabels();
            PaintHorizonView();
        }
        return;
    }
    if (!pressOnPicture_)
        return;
    pressOnPicture_ = false;
    // A press and release at the same x does not turn the view.
    if (x != pressX_)
        SetOrientation(sky::OrientationAfterDrag(view_.orientation, pressX_, x));
}

void frmHorizon::PictureDoubleClicked()
{
    if (editMode_)
        return;
    // Centres on the position of the last press, which a double click always follows.
    SetOrientation(sky::OrientationCentredOn(view_.orientation, pressX_));
}

void OpenSkylineEditor(const QString& siteName, const data::Preferences& preferences, QWidget* parent)
{
    // No moment, no shared options or skyline and no neighbour functions, so the neighbour buttons
    // are disabled and the folder is the program folder.
    HorizonOpening opening;
    opening.siteName = siteName;
    opening.skyColours = sky::SkyColoursFrom(preferences, false);
    frmHorizon view(nullptr, preferences, opening, parent);
    ui::ExecModal(view);
}
