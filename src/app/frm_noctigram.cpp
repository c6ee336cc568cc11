/*
 * Builds and starts the main window and serves as its graph::GraphHost. The constructor creates
 * the controls, menus and window size, then loads the preferences and the altitude mask. Start-up
 * problems go into startupReport_ instead of message boxes. showEvent defers FinishStartup until
 * the window is first on the screen; FinishStartup lays out, draws the first graph and shows the
 * report once. graph::DrawGraph calls back the host methods to load the object, place the frame,
 * apply the computed layout to the picture areas, run work under a progress window and set the
 * caption. Repaints are coalesced through zero-interval single-shot timers.
 */
#include "app/frm_noctigram.h"

#include "app/current_object.h"
#include "app/date_box.h"
#include "app/frm_gen_stat.h"
#include "app/frm_plan_stat.h"
#include "data/graph_dates.h"
#include "app/input_bar.h"
#include "app/startup_report.h"
#include "app/toolbar.h"
#include "app/type_controls.h"
#include "data/altitude_masks_file.h"
#include "data/date_order.h"
#include "data/product_text.h"
#include "data/settings_file.h"
#include "graph/layout/frame_metrics.h"
#include "graph/layout/graph_setup.h"
#include "graph/run/draw_graph.h"
#include "graph/text/noctigram_caption.h"
#include "ui/clock.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"
#include "ui/picture_area.h"
#include "ui/program_folder.h"
#include "world/world_caption.h"
#include "world/world_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <optional>

namespace {

// Every picture starts hidden. Only picFrame is shown in BuildControls; ApplyLayout and the other
// callers show the rest once they are placed.
ui::PictureArea* Picture(QWidget* parent, const char* name)
{
    auto* picture = new ui::PictureArea(parent);
    picture->setObjectName(QLatin1String(name));
    picture->hide();
    return picture;
}

// The smallest window: 5700 twips wide, and high enough for the input bar down a side.
constexpr double MinimumWidthTwips = 5700;
constexpr double MinimumHeightTwips = 4600;
// SizeWindow adds this to the input bar's column height, and the larger of that sum and
// MinimumHeightTwips becomes the least height.
constexpr double WindowFrameTwips = 700;
// The first size: the input bar's design row with its gaps, and 4000 twips more than the least height.
constexpr int DesignRowGaps = 13;
constexpr double ExtraHeightTwips = 4000;
// The caption leaves room for the title bar's icon and buttons.
constexpr double CaptionMarginTwips = 2000;

} // namespace

frmNoctigram::frmNoctigram(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmNoctigram"));
    // Loading stays true until FinishStartup clears it.
    state_.Loading = true;
    state_.DialogOpen = false;
    // Escape (and the hidden E&xit button's Alt+X) close the window.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_X)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);

    // A short-date order that is not recognised falls back to day, month, year: the window always starts.
    dateOrder_ = data::DetectDateOrder();
    // A plain title until SetCaption writes the full caption.
    setWindowTitle(QLatin1String(data::ProductText));

    // This order is needed because SizeWindow reads the input bar's design and the menu bar's
    // height, so both must exist first.
    BuildControls();
    BuildMenus();
    SizeWindow();

    programFolder_ = ui::ProgramFolder();
    // No failure here stops the window. Each one becomes a line of the report, together with the
    // fallback in use, and FinishStartup shows the report.
    if (const QString problem = app::ProgramFolderProblem(programFolder_); !problem.isEmpty())
        startupReport_.Add(problem, QStringLiteral("Changes to the settings and data files cannot be saved"));
    preferences_ = data::LoadPreferenceSet(programFolder_);
    // This check comes after the load, so the defaults are already in place when the problem is
    // reported.
    if (const QString problem = data::SettingsFileProblem(programFolder_); !problem.isEmpty())
        startupReport_.Add(problem, QStringLiteral("The default settings are used"));
    // Both pickers are limited from 1 January of the earliest data year to 31 December of the
    // latest.
    for (QDateEdit* picker : {inputBar_->dtpStart, inputBar_->dtpFinish}) {
        picker->setMinimumDate(QDate(data::EarliestYearText().toInt(), 1, 1));
        picker->setMaximumDate(QDate(data::LatestYearText().toInt(), 12, 31));
    }
    // A saved GRAPHMAX flag opens the window maximised.
    if (data::IsOn(Working().GRAPHMAX))
        setWindowState(windowState() | Qt::WindowMaximized);

    // The site name and the fixed object start blank before SetupNewObject and SetupSite fill them
    // below.
    state_.Site.SiteName.clear();
    state_.Fixed = {};
    // Without a settings file no site is current yet: start at the preferred one (SITE), not at
    // the blank site's equator.
    if (Working().CurrentSite.trimmed().isEmpty())
        Working().CurrentSite = Working().SITE;
    // An offset beyond data::MaximumLines in either direction falls back to 0.
    if (std::abs(Working().STARTOFFSET) > data::MaximumLines)
        Working().STARTOFFSET = 0;

    // The back colours are set before the frame is cleared, so Cls paints in them.
    SetPictureBackColours();
    picFrame_->DrawingSurface().Cls();
    ApplyNightVision();

    // The chosen altitude mask, or the haze pseudo-mask when none is chosen or it is missing.
    // The masks file is read once here: the mask found is both the one in use and the report's test.
    const QString& chosenMask = Working().CurrentMask;
    const bool hazeChosen = data::IsHazeMaskName(chosenMask);
    const std::optional<data::AltitudeMask> chosen =
        hazeChosen ? std::nullopt : data::FindAltitudeMask(programFolder_, chosenMask);
    state_.Mask = chosen.value_or(data::HazeMask(Working()));
    // Nothing is reported when the haze mask was chosen. A report is added only when a named mask
    // could not be found.
    if (!hazeChosen && !chosen)
        startupReport_.Add(QStringLiteral("Altitude mask %1: %2")
                               .arg(chosenMask.trimmed(), data::WhyAltitudeMaskNotFound(programFolder_, chosenMask)),
                           QStringLiteral("The \"Haze\" mask is used instead"));
    // The object is set up before the site. The world view is reset and then takes its settings
    // from the preferences.
    SetupNewObject();
    SetupSite();
    world::ResetWorldMapView(worldView_);
    world::CopyWorldSettings(worldView_, Working());
}

frmNoctigram::~frmNoctigram() = default;

void frmNoctigram::BuildControls()
{
    // The input bar, the toolbar and picFrame sit on the central widget. The other five pictures
    // are children of picFrame, so their geometries are in the frame's coordinates.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    setCentralWidget(central);
    inputBar_ = new app::InputBar(central);
    toolbar_ = new app::Toolbar(central);
    picFrame_ = Picture(central, "picFrame");
    picLegend_ = Picture(picFrame_, "picLegend");
    picStatus_ = Picture(picFrame_, "picStatus");
    picGraph_ = Picture(picFrame_, "picGraph");
    picGraphHScroll_ = Picture(picFrame_, "picGraphHScroll");
    picGraphVScroll_ = Picture(picFrame_, "picGraphVScroll");
    picFrame_->show();

    app::InputBar* bar = inputBar_;
    using ActivatedSignal = void (QComboBox::*)(int);
    // The cast selects the int overload of activated. This signal fires only on a choice by the
    // user, not when the code sets the index.
    connect(bar->cboWhere, static_cast<ActivatedSignal>(&QComboBox::activated), this, &frmNoctigram::SiteChosen);
    connect(bar->cboType, static_cast<ActivatedSignal>(&QComboBox::activated), this, &frmNoctigram::TypeChosen);
    connect(bar->cboWhat, static_cast<ActivatedSignal>(&QComboBox::activated), this, &frmNoctigram::ObjectChosen);
    connect(bar->dtpStart, &QDateEdit::dateChanged, this, &frmNoctigram::StartPicked);
    connect(bar->dtpFinish, &QDateEdit::dateChanged, this, &frmNoctigram::FinishPicked);
    // The flag tells JulianDateEdited whether the start box or the finish box was edited.
    connect(bar->txtStart, &QLineEdit::editingFinished, this, [this] { JulianDateEdited(true); });
    connect(bar->txtFinish, &QLineEdit::editingFinished, this, [this] { JulianDateEdited(false); });
    connect(bar->chkSummer, &QCheckBox::toggled, this, &frmNoctigram::SummerToggled);
    connect(bar->cmdDrawGraph, &QPushButton::clicked, this, &frmNoctigram::DrawGraphPressed);
    connect(bar, &app::InputBar::EnterPressed, this, &frmNoctigram::BoxEntered);
    for (app::DateBox* box : {bar->dtpStart, bar->dtpFinish}) {
        // The rules are passed as a callable, so each box reads the current rules every time it
        // checks.
        box->SetRules([this] { return DateRules(); });
        connect(box, &app::DateBox::EnterPressed, this, [this, box] { MoveOnFrom(box); });
    }
    // The graph takes the focus from Tab or a click, for its paging keys; the wheel scrolls it
    // wherever the pointer is over it or its bar.
    picGraph_->setFocusPolicy(Qt::StrongFocus);
    // The event filter handles the graph's paging keys and the wheel over the graph and both of
    // its bars.
    for (ui::PictureArea* picture : {picGraph_, picGraphHScroll_, picGraphVScroll_})
        picture->installEventFilter(this);
    connect(bar->cmdChooseMask, &QPushButton::clicked, this, [this] { EditMasks(true); });
    connect(toolbar_, &app::Toolbar::Pressed, this, &frmNoctigram::ToolButtonPressed);
    ConnectScrollBar(picGraphHScroll_, app::ScrollOrientation::Horizontal);
    ConnectScrollBar(picGraphVScroll_, app::ScrollOrientation::Vertical);
    // picGraph's MouseMoved has several receivers: this one, ShowWorldStatus below, and those
    // added by ConnectPointer. They run in the order they were connected.
    connect(picGraph_, &ui::PictureArea::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { LunarPointerMoved(x, y); });
    ConnectPointer();

    // A zero-interval single-shot timer that is started again while pending runs only once, after
    // control returns to the event loop. Many requests therefore give one repaint or one layout.
    repaintTimer_.setSingleShot(true);
    repaintTimer_.setInterval(0);
    connect(&repaintTimer_, &QTimer::timeout, this, &frmNoctigram::RepaintGraph);
    layoutTimer_.setSingleShot(true);
    layoutTimer_.setInterval(0);
    connect(&layoutTimer_, &QTimer::timeout, this, &frmNoctigram::ResizeWindow);
    connect(picGraph_, &ui::PictureArea::MouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { ShowWorldStatus(true, x, y); });
    connect(picGraph_, &ui::PictureArea::PointerLeft, this, [this] { ShowWorldStatus(); });
    // No interval is set here; the world code starts the timer when needed.
    tmrWorld_.setParent(this);
    tmrWorld_.setObjectName(QStringLiteral("tmrWorld"));
    connect(&tmrWorld_, &QTimer::timeout, this, &frmNoctigram::WorldTimerTick);
    connect(bar->dtpWorldTime, &QDateTimeEdit::dateTimeChanged, this, [this] {
        StopWorldTimer();
        // Editing the world time stops the timer. The world time is drawn again only when an
        // ephemeris is already current.
        if (state_.EphemerisCurrent)
            DateEdited(app::SelectionChange::StartDate);
    });
}

void frmNoctigram::SizeWindow()
{
    // The whole window is measured in twips and converted to pixels by dividing by twips per
    // pixel. For example, 5700 twips at 15 twips per pixel is 380 pixels.
    design_ = inputBar_->Design(TwipsPerPixelX(), TwipsPerPixelY());
    const double menuHeight = menuBar()->sizeHint().height() * TwipsPerPixelY();
    // For example, a column height of 5000 twips plus the 700 frame gives 5700. That is more than
    // 4600, so 5700 is the least height before the menu is added.
    const double minimumHeight = std::max(MinimumHeightTwips, app::DesignColumnHeight(design_) + WindowFrameTwips);
    setMinimumSize(int(MinimumWidthTwips / TwipsPerPixelX()), int((minimumHeight + menuHeight) / TwipsPerPixelY()));
    const double width = app::DesignRowWidth(design_) + DesignRowGaps * app::InputGap;
    resize(int(width / TwipsPerPixelX()), int((minimumHeight + menuHeight + ExtraHeightTwips) / TwipsPerPixelY()));
    // The window is centred on the primary screen's free area. Without a screen it stays where it
    // is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = frameGeometry();
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
}

void frmNoctigram::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Later shows, such as after a minimise, do nothing more.
    if (firstShown_)
        return;
    firstShown_ = true;
    // The first graph is drawn once the window is on the screen, without waiting for an
    // activation that the platform may never send.
    QTimer::singleShot(0, this, &frmNoctigram::FinishStartup);
}

void frmNoctigram::FinishStartup()
{
    // startup_ is cleared before this first draw. A load failure during the draw is therefore
    // shown by LoadCurrentObject directly instead of going into the report.
    state_.Loading = false;
    startup_ = false;
    ResizeWindow();
    DrawGraph();
    if (!startupReport_.IsEmpty())
        ui::ShowMessage(startupReport_.Text());
    // The report is emptied once shown, so it appears only once.
    startupReport_ = {};
}

void frmNoctigram::DrawGraph()
{
    // The world map type is drawn by its own code and never reaches graph::DrawGraph.
    if (WorldShown()) {
        DrawWorldMap();
        return;
    }
    graph::DrawGraph(state_, Working(), *this);
    // A new layout of a current table is drawn by the next repaint, as the window system would.
    RequestRepaint();
}

const app::PictureScrollBar& frmNoctigram::ScrollBar(app::ScrollOrientation orientation) const
{
    return orientation == app::ScrollOrientation::Horizontal ? horizontalBar_ : verticalBar_;
}

// ---- graph::GraphHost ---------------------------------------------------------------------------

graph::GraphPictures frmNoctigram::Pictures()
{
    // The surfaces are listed in the order of GraphPictures' fields: graph, frame, status, legend.
    return {picGraph_->DrawingSurface(), picFrame_->DrawingSurface(), picStatus_->DrawingSurface(),
            picLegend_->DrawingSurface()};
}

bool frmNoctigram::LoadCurrentObject()
{
    const app::ObjectLoad load = app::LoadCurrentObject(state_, Working(), Folder());
    // During start-up a failed load is reported as "message: reason" with the Moon as the
    // fallback. Afterwards, any message is shown, even one from a load that succeeded.
    if (startup_ && !load.loaded)
        startupReport_.Add(load.reason.isEmpty() ? load.message : QStringLiteral("%1: %2").arg(load.message, load.reason),
                           QStringLiteral("The graph shows the Moon instead"));
    else if (!startup_ && !load.message.isEmpty())
        ui::ShowMessage(load.message);
    if (!load.loaded)
        return false;
    const graph::GraphType type = graph::GraphTypeFromName(Working().CurrentType);
    // The band levels are worked out from DAYPIXELS for every type except the lunar calendar.
    if (type != graph::GraphType::LunarCalendar)
        state_.Bands = graph::SetBandLevels(Working().DAYPIXELS, type);
    return true;
}

graph::FrameArea frmNoctigram::PlaceFrame()
{
    PositionInputBar();
    PositionToolbar();
    graph::FrameArea area;
    // The pixel size times twips per pixel gives the frame's area in twips.
    area.width = picFrame_->width() * TwipsPerPixelX();
    area.height = picFrame_->height() * TwipsPerPixelY();
    area.metrics = graph::MeasureFrameMetrics(picFrame_->DrawingSurface());
    return area;
}

void frmNoctigram::ApplyLayout(const graph::FrameLayout& layout)
{
    frameLayout_ = layout;
    // The legend is shown and moved only when the layout is placed and has a legend.
    picLegend_->setVisible(layout.placed && layout.legendShown);
    if (layout.placed && layout.legendShown)
        picLegend_->setGeometry(PixelRect(layout.legend));
    picStatus_->setVisible(layout.placed);
    if (layout.placed)
        picStatus_->setGeometry(PixelRect(layout.status));

    const bool graphShown = layout.placed && layout.graphShown;
    // Only the top-left corner comes from the layout. The size is the full picture size from
    // state_.Geometry, which can be larger than the space the layout allots.
    if (graphShown)
        picGraph_->setGeometry(QRect(PixelRect(layout.graph).topLeft(),
                                     QSize(state_.Geometry.PictureWidth, state_.Geometry.PictureHeight)));
    picGraph_->setVisible(graphShown);
    // The scroll bars are set up on every layout, including one that was not placed.
    InitScrollBar(layout);
}

void frmNoctigram::ClearFrame()
{
    // picGraph is not cleared here; ClearGraph hides it instead.
    for (ui::PictureArea* picture : {picFrame_, picStatus_, picLegend_, picGraphHScroll_, picGraphVScroll_})
        picture->DrawingSurface().Cls();
}

void frmNoctigram::ShowGraphStale()
{
    ClearGraph();
    ClearFrame();
    // The old axis text goes with the graph, and the status line says what to do.
    if (!picStatus_->isVisible())
        return;
    ui::ImageSurface& status = picStatus_->DrawingSurface();
    status.SetPixelScale();
    const QString hint = QStringLiteral("Press Draw Graph");
    // The hint is centred, and a text taller than the line starts at the top. For example, a
    // 400-wide line and a 100-wide hint give x = 150.
    status.DrawText((status.ScaleWidth() - status.TextWidth(hint)) / 2,
                    std::max(0.0, status.ScaleHeight() - status.TextHeight()) / 2, hint, Qt::black);
}

void frmNoctigram::ClearGraph()
{
    for (ui::PictureArea* picture : {picGraph_, picGraphHScroll_, picGraphVScroll_})
        picture->hide();
    // Only the status picture is cleared; the other pictures are just hidden.
    picStatus_->DrawingSurface().Cls();
}

void frmNoctigram::RunWithProgress(const std::function<void(const astro::RunProgress&)>& run)
{
    // The progress window lives on the stack only for the length of the modal call.
    frmGenStat progress(this, run);
    ui::ExecModal(progress);
}

void frmNoctigram::RunPlanetsWithProgress(const std::function<void(const astro::RunProgress&)>& run)
{
    // The planets' progress window also receives the working preferences.
    frmPlanStat progress(this, Working(), run);
    ui::ExecModal(progress);
}

void frmNoctigram::SetBusy(bool busy)
{
    // Runs and paints nest; the pointer shows the hourglass until the outermost ends.
    if (busy && busyDepth_++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy && busyDepth_ > 0 && --busyDepth_ == 0)
        QApplication::restoreOverrideCursor();
}

void frmNoctigram::SetCaption()
{
    const QFontMetrics metrics = fontMetrics();
    // Widths are given in twips to match the room passed below. For example, an 800-pixel window
    // at 15 twips per pixel leaves 12000 − 2000 = 10000 twips.
    const auto textWidth = [&](const QString& text) { return metrics.horizontalAdvance(text) * TwipsPerPixelX(); };
    graph::CaptionSubject subject = graph::CaptionSubjectOf(state_, Working());
    // The world map's own caption texts are used only while its ephemeris is current.
    if (WorldShown() && state_.EphemerisCurrent) {
        subject.worldMapText = world::MainWindowWorldCaption(worldView_);
        subject.worldMapShortText = world::MainWindowShortWorldCaption(worldView_);
    }
    setWindowTitle(graph::NoctigramCaption(subject,
                                           width() * TwipsPerPixelX() - CaptionMarginTwips, textWidth));
}

void frmNoctigram::FocusDrawButton()
{
    inputBar_->cmdDrawGraph->setFocus();
}

void frmNoctigram::ShowMainControls()
{
    toolbar_->Show(app::VisibleToolButtons(state_.Type, Working()));
    ShowToggleStates();
    const ui::ClockReading now = ui::Clock::Now();
    // The time of day adds its fraction of 86,400,000 ms to the day's Julian number, so 18:00 UTC
    // adds 0.75.
    const double nowJulian = data::JulianOfDate(now.utc.date()) + now.utc.time().msecsSinceStartOfDay() / 86400000.0;
    toolbar_->Button(app::ToolButton::Now)
        ->setEnabled(app::NowEnabled(state_.Type, state_.EphemerisCurrent, nowJulian, state_.StartDate,
                                     state_.FinishDate));
}

void frmNoctigram::RequestRepaint()
{
    // Restarting the pending timer folds many requests into one RepaintGraph.
    repaintTimer_.start();
}
