/*
 * Runs the selection dialog that asks what to draw, where and when before accepting. The
 * constructor builds three SteadyFrame columns and measures them through every graph type, so the
 * window keeps one size, then fills them from preferences_. Choosing a type goes through
 * TypeClicked, ShowType, ShowTypeControls and ShowDates. Date boxes are parsed when left, and
 * startValid_, finishValid_ and datesValid_ track them; edits clear these flags and DrawClicked
 * reads them. refreshing_ keeps the type options from reacting to their own setting, and
 * messageShown_ keeps the span message from repeating. The object, mask and site editors are
 * optional callbacks; when one is absent, its button is disabled or does nothing.
 */
#include "dialogs/selection/frm_input_objects.h"

#include "data/elements_file.h"
#include "data/graph_dates.h"
#include "data/lists_file.h"
#include "data/meteor_streams_file.h"
#include "data/planet_names.h"
#include "data/positions_file.h"
#include "data/run_limits.h"
#include "data/settings_file.h"
#include "data/sites_file.h"
#include "data/typed_number.h"
#include "dialogs/selection/site_texts.h"
#include "ui/clock.h"
#include "ui/message_box.h"
#include "ui/named_control.h"
#include "world/time/map_time.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using graph::GraphType;

// Top of the haze bar and of typed values. A stored haze above it, up to 89, is kept but shows as
// 60 on the bar.
constexpr int HighestHaze = 60;
constexpr int StandardHaze = 5;
// ShowHaze replaces a stored haze of 90 or more, or below 0, with StandardHaze; e.g. 95 becomes 5
// and 75 stays 75.
constexpr int NoHazeAbove = 90;

using ui::Named;

// Named gets an empty name by default; it is used for fixed captions that are never found by name
// here.
QLabel* Label(QWidget* parent, const char* caption, const char* name = "")
{
    return Named(new QLabel(QString::fromLatin1(caption), parent), name);
}

// A frame at least as large as the largest of the states it was measured in, and larger when its
// content needs it (a long name). A state smaller than the frame keeps its controls at the top.
class SteadyFrame : public QGroupBox {
public:
    SteadyFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}
    // Must be called after the frame has a layout, which it dereferences. Invalidating first makes
    // the hint follow the controls shown right now, and the largest hint so far is kept. Top
    // alignment holds the controls at the top when a later, smaller state gets the larger size.
    void Measure()
    {
        layout()->setAlignment(Qt::AlignTop);
        layout()->invalidate();
        least_ = least_.expandedTo(QGroupBox::sizeHint());
    }
    // Before any Measure, least_ is the invalid size (-1, -1), so expandedTo leaves the plain hint
    // unchanged.
    QSize sizeHint() const override { return QGroupBox::sizeHint().expandedTo(least_); }
    QSize minimumSizeHint() const override { return QGroupBox::minimumSizeHint().expandedTo(least_); }

private:
    QSize least_;
};

// The controls a type shows besides the name: its detail button (none: hidden), the planet list,
// "Mas&k" and the draw button's caption.
struct TypeControls {
    // The defaults serve Moon and Sun: no detail button, no planet list, Mask shown and the
    // timetable caption. ControlsOf overrides only the leading members it lists.
    const char* details = nullptr;
    bool planets = false;
    bool mask = true;
    const char* draw = "&Draw Graphic Timetable";
};

// Partial braces set members in order. {"..."} sets only details, {nullptr, true} shows the planet
// list, and the last case hides Mask but keeps the timetable caption for AllPlanets and any other
// type.
TypeControls ControlsOf(GraphType type)
{
    switch (type) {
    case GraphType::Moving:
        return {"Moving &object details "};
    case GraphType::Fixed:
        return {" Fixed &object details "};
    case GraphType::List:
        return {" &Object list "};
    case GraphType::MeteorStream:
        return {"Meteor &stream details "};
    case GraphType::Moon:
    case GraphType::Sun:
        return {};
    case GraphType::Planet:
        return {nullptr, true};
    case GraphType::LunarCalendar:
        return {nullptr, false, false, "&Draw Lunar Calendar"};
    case GraphType::WorldMap:
        return {nullptr, false, false, "&Draw World map"};
    default:
        return {nullptr, false, false};
    }
}

} // namespace

// Order matters here. The three frames must exist before they are collected into the row, and
// cmdDraw before SteadyFrames and ShowType set its caption. SteadyFrames must run before ShowType,
// because measuring leaves the controls in the last type's state and ShowType then puts back the
// current one.
frmInputObjects::frmInputObjects(const SelectionRequest& request, SelectionEditors editors, QWidget* parent)
    : QDialog(parent), preferences_(request.working), folder_(request.programFolder), rules_(request.rules),
      editors_(std::move(editors)), start_(request.startDate), finish_(request.finishDate)
{
    setObjectName(QStringLiteral("frmInputObjects"));
    setWindowTitle(QStringLiteral("Noctigram selection"));
    auto* column = new QVBoxLayout(this);
    auto* frames = new QHBoxLayout;
    column->addLayout(frames);
    BuildWhat();
    BuildWhere();
    BuildWhen();
    // Only the three top-level frames are direct children; fraObjectType and fraHaze sit inside
    // them and are skipped.
    for (QGroupBox* frame : findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly))
        frames->addWidget(frame, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    cmdDraw = Named(new QPushButton(QStringLiteral("&Draw Graphic Timetable"), this), "cmdDraw");
    cmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    cmdDraw->setEnabled(false);
    buttons->addStretch();
    buttons->addWidget(cmdDraw);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    connect(cmdDraw, &QPushButton::clicked, this, &frmInputObjects::DrawClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    SteadyFrames();
    ShowType();
    ShowSite();
    ShowHaze();
    ShowDates();
    cmdDraw->setEnabled(true);
}

void frmInputObjects::BuildWhat()
{
    auto* frame = Named(new SteadyFrame(QStringLiteral(" WHAT "), this), "fraWhat");
    // Kept so that ShowTypeControls can move cmdMask within this grid.
    auto* grid = whatGrid_ = new QGridLayout(frame);
    lblObjectName = Label(frame, "Nothing Selected", "lblObjectName");
    cmdObjectDetails = Named(new QPushButton(QStringLiteral("&Object Details"), frame), "cmdObjectDetails");
    cboPlanet = Named(new QComboBox(frame), "cboPlanet");
    cboPlanet->addItems(data::PlanetNames());
    cmdMask = Named(new QPushButton(QStringLiteral("Mas&k"), frame), "cmdMask");
    grid->addWidget(lblObjectName, 0, 0, 1, 2);
    // The detail button and the planet list share cell (1, 0); ControlsOf never shows both at
    // once.
    grid->addWidget(cmdObjectDetails, 1, 0);
    grid->addWidget(cboPlanet, 1, 0);
    grid->addWidget(cmdMask, 1, 1);
    fraObjectType = Named(new QGroupBox(QStringLiteral(" Object Type "), frame), "fraObjectType");
    auto* types = new QGridLayout(fraObjectType);
    const struct {
        QRadioButton*& button;
        const char* caption;
        const char* name;
        GraphType type;
    } options[] = {{optMoving, " &Moving", "optMoving", GraphType::Moving},
                   {optFixed, " &Fixed", "optFixed", GraphType::Fixed},
                   {optPlanet, " &Planet", "optPlanet", GraphType::Planet},
                   {optList, " &List", "optList", GraphType::List},
                   {optAllPlanets, " &All Planets ", "optAllPlanets", GraphType::AllPlanets},
                   {optMoon, " Moo&n", "optMoon", GraphType::Moon},
                   {optSun, " &Sun", "optSun", GraphType::Sun},
                   {optLunar, " L&unar Calendar", "optLunar", GraphType::LunarCalendar},
                   {optWorld, "&World map", "optWorld", GraphType::WorldMap},
                   {optMeteor, "Me&teor stream", "optMeteor", GraphType::MeteorStream}};
    int row = 0;
    for (const auto& option : options) {
        option.button = Named(new QRadioButton(QString::fromLatin1(option.caption), fraObjectType), option.name);
        // Columns of five: the sixth option, Moon, goes to row 0, column 1.
        types->addWidget(option.button, row % 5, row / 5);
        ++row;
        const GraphType type = option.type;
        // toggled also fires for the button being cleared, hence the on test. refreshing_ makes
        // the handler ignore the toggles that ShowType causes.
        connect(option.button, &QRadioButton::toggled, this, [this, type](bool on) {
            if (on && !refreshing_)
                TypeClicked(type);
        });
    }
    grid->addWidget(fraObjectType, 2, 0, 1, 2);
    // activated comes only from the user, so ShowType setting the index does not write
    // CurrentPlanet.
    connect(cboPlanet, &QComboBox::activated, this,
            [this](int) { preferences_.CurrentPlanet = cboPlanet->currentText(); });
    connect(cmdObjectDetails, &QPushButton::clicked, this, &frmInputObjects::ObjectDetails);
    connect(cmdMask, &QPushButton::clicked, this, [this] {
        if (editors_.mask)
            editors_.mask(preferences_);
    });
}

void frmInputObjects::BuildWhere()
{
    auto* frame = Named(new SteadyFrame(QStringLiteral(" WHERE "), this), "fraWhere");
    auto* grid = new QGridLayout(frame);
    cmdSiteDetails = Named(new QPushButton(QStringLiteral("&Site Details"), frame), "cmdSiteDetails");
    lblSiteName = Label(frame, "Nothing Selected", "lblSiteName");
    lblLatitude = Label(frame, "", "lblLatitude");
    lblLongitude = Label(frame, "", "lblLongitude");
    lblUniversalTime = Label(frame, "", "lblUniversalTime");
    grid->addWidget(cmdSiteDetails, 0, 0, 1, 2);
    grid->addWidget(lblSiteName, 1, 0, 1, 2);
    grid->addWidget(Label(frame, "Latitude"), 2, 0);
    grid->addWidget(lblLatitude, 2, 1);
    grid->addWidget(Label(frame, "Longitude"), 3, 0);
    grid->addWidget(lblLongitude, 3, 1);
    grid->addWidget(Label(frame, "Universal Time"), 4, 0);
    grid->addWidget(lblUniversalTime, 4, 1);
    fraHaze = Named(new QGroupBox(QStringLiteral(" Haze"), frame), "fraHaze");
    auto* haze = new QGridLayout(fraHaze);
    txtHaze = Named(new QLineEdit(fraHaze), "txtHaze");
    txtHaze->setMaximumWidth(50);
    // 60 at the top, 0 at the bottom.
    vsbHaze = Named(new QScrollBar(Qt::Vertical, fraHaze), "vsbHaze");
    vsbHaze->setRange(0, HighestHaze);
    vsbHaze->setPageStep(5);
    vsbHaze->setInvertedAppearance(true);
    // Inverted controls make the keys and the wheel raise the value in the same direction as the
    // bar's appearance.
    vsbHaze->setInvertedControls(true);
    vsbHaze->setFixedHeight(60);
    haze->addWidget(Label(fraHaze, "Level in degrees"), 0, 0);
    haze->addWidget(txtHaze, 1, 0);
    haze->addWidget(vsbHaze, 0, 1, 2, 1);
    grid->addWidget(fraHaze, 5, 0, 1, 2);
    // Disabled when no site editor was given; SiteDetails still refreshes the site labels.
    cmdSiteDetails->setEnabled(bool(editors_.site));
    connect(cmdSiteDetails, &QPushButton::clicked, this, &frmInputObjects::SiteDetails);
    // The bar only rewrites the text. setText does not emit textEdited, so HazeTyped stays quiet;
    // the preference is taken from the text when the box is left or on Draw.
    connect(vsbHaze, &QScrollBar::valueChanged, this, [this](int value) { txtHaze->setText(QString::number(value)); });
    // While typing only warnings are shown; the value is clamped and stored when editing finishes.
    connect(txtHaze, &QLineEdit::textEdited, this, &frmInputObjects::HazeTyped);
    connect(txtHaze, &QLineEdit::editingFinished, this, &frmInputObjects::HazeLeft);
}

void frmInputObjects::BuildWhen()
{
    auto* frame = Named(new SteadyFrame(QStringLiteral(" WHEN "), this), "fraWhen");
    auto* grid = new QGridLayout(frame);
    const auto box = [frame](const char* name) { return Named(new QLineEdit(frame), name); };
    txtStart = box("txtStart");
    txtFinish = box("txtFinish");
    txtListDate = box("txtListDate");
    txtWorldDate = box("txtWorldDate");
    txtHour = box("txtHour");
    txtMinute = box("txtMinute");
    txtHour->setMaximumWidth(30);
    txtMinute->setMaximumWidth(30);
    chkSummer = Named(new QCheckBox(QStringLiteral("Summer time"), frame), "chkSummer");
    lblDateStyle = Label(frame, "Local calendar date", "lblDateStyle");
    grid->addWidget(Label(frame, "Start Date", "lblStart"), 0, 0);
    grid->addWidget(txtStart, 0, 1, 1, 3);
    grid->addWidget(Label(frame, "Finish Date", "lblFinish"), 1, 0);
    grid->addWidget(txtFinish, 1, 1, 1, 3);
    grid->addWidget(Label(frame, "List date", "lblListDate"), 2, 0);
    grid->addWidget(txtListDate, 2, 1, 1, 3);
    grid->addWidget(Label(frame, "Date", "lblWorldDate"), 3, 0);
    grid->addWidget(txtWorldDate, 3, 1, 1, 3);
    grid->addWidget(Label(frame, "Local time  hh : mm", "lblWorldTime"), 4, 0);
    grid->addWidget(txtHour, 4, 1);
    grid->addWidget(txtMinute, 4, 2);
    grid->addWidget(chkSummer, 5, 1, 1, 3);
    grid->addWidget(lblDateStyle, 6, 0, 1, 4);

    for (QLineEdit* date : {txtStart, txtFinish, txtListDate, txtWorldDate, txtHour, txtMinute})
        connect(date, &QLineEdit::textEdited, this, [this, date] {
            datesValid_ = false;
            if (date == txtStart || date == txtListDate)
                startValid_ = false;
            if (date == txtFinish)
                finishValid_ = false;
        });
    // The filter lets a start or list date box select its text on focus.
    for (QLineEdit* date : {txtStart, txtListDate})
        date->installEventFilter(this);
    // The list date goes through the same parse as the start, flagged so that its message and its
    // validity rule differ.
    connect(txtStart, &QLineEdit::editingFinished, this, [this] { StartLeft(false); });
    connect(txtListDate, &QLineEdit::editingFinished, this, [this] { StartLeft(true); });
    connect(txtFinish, &QLineEdit::editingFinished, this, &frmInputObjects::FinishLeft);
    // Enter moves on: from the start to the finish, from the finish or the list date to drawing.
    connect(txtStart, &QLineEdit::returnPressed, this, [this] { txtFinish->setFocus(); });
    for (QLineEdit* last : {txtFinish, txtListDate})
        connect(last, &QLineEdit::returnPressed, this, [this] { cmdDraw->setFocus(); });
}

bool frmInputObjects::eventFilter(QObject* watched, QEvent* event)
{
    // A start box taking the focus selects its text and may show the finish message again.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            messageShown_ = false;
            // Queued, so the selection is made after the focus event has been handled rather than
            // inside it.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    // The event is always passed on; the filter only adds to its handling.
    return QDialog::eventFilter(watched, event);
}

GraphType frmInputObjects::Type() const
{
    return graph::GraphTypeFromName(preferences_.CurrentType);
}

// Brings the type's option, object name and date boxes in line with preferences_. DisplayMoon is
// set on for Moving, Fixed, List, Moon, Planet and MeteorStream, off for Sun, and left alone for
// the lunar calendar, the world map and other types.
void frmInputObjects::ShowType()
{
    refreshing_ = true;
    const GraphType type = Type();
    ShowTypeControls(type);
    const auto found = [this](bool inFile, const QString& name) {
        // An object not found in its file shows Nothing Selected even when a name is stored.
        lblObjectName->setText(inFile ? name.trimmed() : QStringLiteral("Nothing Selected"));
    };
    bool moon = true;
    bool moonChanged = true;
    switch (type) {
    case GraphType::Moving:
        found(data::FindOrbitalElements(folder_, preferences_.CurrentMoving).has_value(), preferences_.CurrentMoving);
        optMoving->setChecked(true);
        break;
    case GraphType::Fixed:
        found(data::FindFixedObject(folder_, preferences_.CurrentFixed).has_value(), preferences_.CurrentFixed);
        optFixed->setChecked(true);
        break;
    case GraphType::List:
        found(data::LoadObjectList(folder_, preferences_.CurrentList).has_value(), preferences_.CurrentList);
        optList->setChecked(true);
        break;
    case GraphType::Moon:
        lblObjectName->setText(QStringLiteral("Moon Only"));
        optMoon->setChecked(true);
        break;
    case GraphType::Sun:
        lblObjectName->setText(QStringLiteral("Sun only"));
        moon = false;
        optSun->setChecked(true);
        break;
    case GraphType::Planet:
        lblObjectName->setText(QStringLiteral("Planet"));
        // findText gives -1 for an unknown name, which becomes index 0, the first planet.
        cboPlanet->setCurrentIndex(std::max(0, cboPlanet->findText(preferences_.CurrentPlanet.trimmed())));
        optPlanet->setChecked(true);
        break;
    case GraphType::LunarCalendar:
        lblObjectName->setText(QStringLiteral("Lunar calendar"));
        moonChanged = false;
        optLunar->setChecked(true);
        break;
    case GraphType::WorldMap:
        lblObjectName->setText(QStringLiteral("World map"));
        moonChanged = false;
        // Zero marks the start as unset, so ShowDates works out the present moment for the map.
        start_ = 0;
        optWorld->setChecked(true);
        break;
    case GraphType::MeteorStream:
        found(data::FindMeteorStream(folder_, preferences_.CurrentMeteor).has_value(), preferences_.CurrentMeteor);
        optMeteor->setChecked(true);
        break;
    default:
        lblObjectName->setText(QStringLiteral("All planets"));
        moonChanged = false;
        // Checked only for AllPlanets; for Unknown no option is newly checked.
        optAllPlanets->setChecked(type == GraphType::AllPlanets);
        break;
    }
    if (moonChanged)
        preferences_.DisplayMoon = data::FlagOf(moon);
    refreshing_ = false;
    // Runs after refreshing_ is cleared and after any reset of start_ above.
    ShowDates();
}

void frmInputObjects::ShowTypeControls(GraphType type)
{
    const TypeControls controls = ControlsOf(type);
    cmdObjectDetails->setVisible(controls.details != nullptr);
    // Enabled only when the type has a detail button and an object editor was given.
    cmdObjectDetails->setEnabled(controls.details && editors_.object);
    if (controls.details)
        cmdObjectDetails->setText(QString::fromLatin1(controls.details));
    cboPlanet->setVisible(controls.planets);
    cmdMask->setVisible(controls.mask);
    cmdMask->setEnabled(bool(editors_.mask));
    // Beside the detail button or the planet list, centred under the name when neither shows.
    whatGrid_->removeWidget(cmdMask);
    if (!controls.details && !controls.planets)
        whatGrid_->addWidget(cmdMask, 1, 0, 1, 2, Qt::AlignHCenter);
    else
        whatGrid_->addWidget(cmdMask, 1, 1);
    cmdDraw->setText(QString::fromLatin1(controls.draw));

    const bool list = type == GraphType::List;
    const bool worldMap = type == GraphType::WorldMap;
    // These labels are found by the names BuildWhen gave them. List shows only the list date, the
    // world map only the date, time and summer boxes, and every other type the start and finish.
    for (const char* name : {"lblStart", "lblFinish"})
        findChild<QLabel*>(QLatin1String(name))->setVisible(!list && !worldMap);
    txtStart->setVisible(!list && !worldMap);
    txtFinish->setVisible(!list && !worldMap);
    findChild<QLabel*>(QStringLiteral("lblListDate"))->setVisible(list);
    txtListDate->setVisible(list);
    for (QWidget* world : std::initializer_list<QWidget*>{findChild<QLabel*>(QStringLiteral("lblWorldDate")), txtWorldDate,
                                                          findChild<QLabel*>(QStringLiteral("lblWorldTime")), txtHour,
                                                          txtMinute, chkSummer})
        world->setVisible(worldMap);
    // The date style note is hidden in Julian style and for the world map.
    lblDateStyle->setVisible(!rules_.julianStyle && !worldMap);
}

// Each frame, and the draw button, as large as the largest of its states, so that neither the
// window nor its columns move as the user clicks through the types.
void frmInputObjects::SteadyFrames()
{
    ensurePolished(); // the style's fonts and margins, as shown
    std::vector<SteadyFrame*> frames;
    for (QGroupBox* frame : findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly))
        frames.push_back(dynamic_cast<SteadyFrame*>(frame));
    QSize draw;
    // Relies on the real types taking the values 0 up to, but not including, Unknown. Each pass
    // changes only the type controls and the button captions, so a longer object name shown later
    // can still widen a frame.
    for (int type = 0; type < int(GraphType::Unknown); ++type) {
        ShowTypeControls(GraphType(type));
        for (SteadyFrame* frame : frames)
            frame->Measure();
        draw = draw.expandedTo(cmdDraw->sizeHint());
    }
    // Tells the layouts that the frames' hints have changed.
    for (SteadyFrame* frame : frames)
        frame->updateGeometry();
    // The draw button keeps the width of its widest caption.
    cmdDraw->setMinimumWidth(draw.width());
    // The object type options stay where they are when the type has neither detail button, planet
    // list nor "Mas&k".
    QSizePolicy keepRow = cmdMask->sizePolicy();
    keepRow.setRetainSizeWhenHidden(true);
    cmdMask->setSizePolicy(keepRow);
}

void frmInputObjects::ShowSite()
{
    // A blank CurrentSite shows Nothing Selected even if FindSite returns a site for it.
    const std::optional<data::Site> site = data::FindSite(folder_, preferences_.CurrentSite);
    if (!site || preferences_.CurrentSite.trimmed().isEmpty()) {
        lblSiteName->setText(QStringLiteral("Nothing Selected"));
        for (QLabel* label : {lblLatitude, lblLongitude, lblUniversalTime})
            label->clear();
        return;
    }
    lblSiteName->setText(site->name.trimmed());
    lblLatitude->setText(dialogs::LatitudeText(site->latitude));
    lblLongitude->setText(dialogs::WestLongitudeText(site->westLongitude));
    lblUniversalTime->setText(dialogs::HoursFromUtText(site->hoursFromUt));
}

void frmInputObjects::ShowHaze()
{
    const GraphType type = Type();
    // Haze plays no part for the lunar calendar and the world map, so its frame is disabled for
    // them.
    fraHaze->setEnabled(type != GraphType::LunarCalendar && type != GraphType::WorldMap);
    if (preferences_.CurrentHaze >= NoHazeAbove || preferences_.CurrentHaze < 0)
        preferences_.CurrentHaze = StandardHaze;
    // Setting the bar rewrites the text through valueChanged, so the text is set afterwards: a
    // stored 75 shows 60 on the bar and 75 in the box.
    vsbHaze->setValue(std::min<int>(preferences_.CurrentHaze, HighestHaze));
    txtHaze->setText(QString::number(preferences_.CurrentHaze));
}

// The site's zone in minutes from UT; 0 without a site.
int frmInputObjects::SiteMinutes() const
{
    const std::optional<data::Site> site = data::FindSite(folder_, preferences_.CurrentSite);
    // Rounded to whole minutes: -5.5 hours gives -330 and 5.75 gives 345.
    return site ? int(std::lround(site->hoursFromUt * 60)) : 0;
}

QString frmInputObjects::DateText(double julian) const
{
    // Julian style shows the Julian day number; otherwise the calendar date is shown.
    return rules_.julianStyle ? data::JulianBoxText(julian) : data::PickerDateText(data::DateOfJulian(julian));
}

void frmInputObjects::ShowDates()
{
    const GraphType type = Type();
    const double today = data::JulianOfDate(ui::Clock::LocalNow().date());
    // A start of zero or less means unset. The world map then takes the present at the site, and
    // other types take today plus STARTOFFSET.
    if (start_ <= 0) {
        if (type == GraphType::WorldMap) {
            // The present as the site's clock shows it, not the computer's.
            world::SetMapTimeNow(worldView_, SiteMinutes(), data::IsOn(preferences_.USESUMMERTIME));
            start_ = worldView_.Moment;
        } else {
            start_ = today + preferences_.STARTOFFSET;
        }
    }
    if (finish_ <= 0)
        finish_ = today + preferences_.STARTOFFSET + preferences_.STARTDAYS;
    if (type == GraphType::List) {
        txtListDate->setText(DateText(start_));
    } else if (type == GraphType::WorldMap) {
        if (rules_.julianStyle) {
            // Julian style puts the day number, with three decimals, in the date box and leaves
            // the hour and minute boxes as they are.
            txtWorldDate->setText(QString::number(worldView_.Moment, 'f', 3));
        } else {
            const QDateTime local = world::LocalOfJulian(worldView_.Moment, worldView_.MinutesFromUt);
            txtWorldDate->setText(data::PickerDateText(local.date()));
            txtHour->setText(local.toString(QStringLiteral("hh")));
            txtMinute->setText(local.toString(QStringLiteral("mm")));
        }
        chkSummer->setChecked(worldView_.Summer);
    } else {
        txtStart->setText(DateText(start_));
        txtFinish->setText(DateText(finish_));
    }
    // Every box now holds a value written from start_ and finish_, so all three flags are set
    // true.
    startValid_ = finishValid_ = datesValid_ = true;
}

void frmInputObjects::TypeClicked(GraphType type)
{
    // The list date lives in start_ alone, so leaving List clears both dates and the new type gets
    // its default span.
    if (Type() == GraphType::List)
        start_ = finish_ = 0;
    preferences_.CurrentType = graph::GraphTypeName(type);
    ShowType();
    // The new type may enable or disable the haze frame.
    ShowHaze();
}

void frmInputObjects::StartLeft(bool listDate)
{
    QLineEdit* box = listDate ? txtListDate : txtStart;
    const data::DateEntryResult parsed = data::ParseDateEntry(box->text(), rules_);
    if (!parsed.accepted()) {
        startValid_ = false;
        // The message names the box that failed; start_ keeps its earlier value.
        ui::ShowMessage((listDate ? QStringLiteral(" List date ") : QStringLiteral(" Start date ")) + parsed.message);
        return;
    }
    start_ = parsed.julian;
    // In Julian style the box is rewritten in the standard form.
    if (rules_.julianStyle)
        box->setText(data::JulianBoxText(start_));
    startValid_ = true;
    // A list date needs no finish, so it alone makes the dates valid; a start needs a valid finish
    // too. The span is checked when the finish is left or on Draw.
    datesValid_ = listDate || finishValid_;
}

// The finish not after the start, or a span of more than 5000 lines, refused with a message.
bool frmInputObjects::SpanRefused(bool showMessage)
{
    // An empty string means the span is allowed; the third argument tells the check whether the
    // type is the lunar calendar.
    const QString message = data::DateSpanRefusal(start_, finish_, Type() == GraphType::LunarCalendar);
    if (!message.isEmpty() && showMessage)
        ui::ShowMessage(message);
    return !message.isEmpty();
}

void frmInputObjects::FinishLeft()
{
    // While the start is refused, the finish is not checked, so only one message shows at a time.
    if (!startValid_)
        return;
    const data::DateEntryResult parsed = data::ParseDateEntry(txtFinish->text(), rules_);
    if (!parsed.accepted()) {
        finishValid_ = false;
        ui::ShowMessage(QStringLiteral(" Finish date ") + parsed.message);
        return;
    }
    finish_ = parsed.julian;
    if (rules_.julianStyle)
        txtFinish->setText(data::JulianBoxText(finish_));
    finishValid_ = true;
    // The span message shows once and comes back only after a start box takes the focus again. On
    // refusal, datesValid_ is left as the edit set it.
    if (SpanRefused(!messageShown_)) {
        messageShown_ = true;
        return;
    }
    datesValid_ = startValid_ && finishValid_;
}

void frmInputObjects::HazeTyped()
{
    // Only warns while typing; nothing is stored or corrected here.
    const std::optional<double> level = data::ParseTypedNumber(txtHaze->text());
    if (level && *level > HighestHaze)
        ui::ShowMessage(QStringLiteral(" Maximum haze level 60 degrees"));
    else if (level && *level < 0)
        ui::ShowMessage(QStringLiteral("Minimum haze level 0 "));
}

void frmInputObjects::HazeLeft()
{
    const std::optional<double> typed = data::ParseTypedNumber(txtHaze->text());
    if (!typed) {
        // Focus returns to the box, but the level below still falls back to 0 and is stored.
        ui::ShowMessage(QStringLiteral(" Haze level must be a number "));
        txtHaze->setFocus();
    }
    // Clamped to 0 to 60 and rounded: 12.6 gives 13, -3 gives 0 and 75 gives 60. lrint rounds
    // halves to even in the default mode, so 2.5 gives 2.
    const int level = int(std::lrint(std::clamp(typed.value_or(0), 0.0, double(HighestHaze))));
    // Blocked so that the bar does not overwrite the box; a text that is not a number stays as
    // typed.
    const QSignalBlocker quiet(vsbHaze);
    vsbHaze->setValue(level);
    if (typed)
        txtHaze->setText(QString::number(level));
    preferences_.CurrentHaze = std::int16_t(level);
}

void frmInputObjects::ObjectDetails()
{
    if (!editors_.object)
        return;
    const GraphType type = Type();
    // The editor works on preferences_ and may change the current object's name.
    editors_.object(preferences_, type);
    // These editors can import records, and their import window keeps the recent files in the
    // settings file itself: the group is rewritten from the file's own list, so a file named there
    // stays on it.
    if (type == GraphType::Moving || type == GraphType::Fixed || type == GraphType::MeteorStream)
        data::WritePreferenceGroup(folder_, data::PreferenceGroup::LastImport, preferences_,
                                   data::ReadLastImports(folder_));
    // A meteor stream's name is not shown again.
    if (type != GraphType::MeteorStream)
        ShowType();
}

void frmInputObjects::SiteDetails()
{
    if (editors_.site)
        editors_.site(preferences_);
    // Runs even without an editor, so the labels always follow CurrentSite.
    ShowSite();
}

// The moment of the world map from the date and time boxes, in the site's zone.
bool frmInputObjects::WorldMoment()
{
    const bool summer = chkSummer->isChecked();
    // Summer time adds 60 minutes to the site's zone; e.g. 60 + (-300) gives -240.
    const int minutes = (summer ? 60 : 0) + SiteMinutes();
    if (rules_.julianStyle) {
        const std::optional<double> julian = data::ParseTypedNumber(txtWorldDate->text());
        if (!julian) {
            Refuse(QStringLiteral(" Date  must be numeric"), txtWorldDate);
            return false;
        }
        // In Julian style only world_ is set; start_ and worldView_ keep their earlier values.
        world_ = {world::LocalOfJulian(*julian, minutes), summer};
        return true;
    }
    const data::DateEntryResult date = data::ParseDateEntry(txtWorldDate->text(), rules_);
    if (!date.accepted()) {
        Refuse(QStringLiteral(" Date ") + date.message, txtWorldDate);
        return false;
    }
    const std::optional<double> hour = data::ParseTypedNumber(txtHour->text());
    const std::optional<double> minute = data::ParseTypedNumber(txtMinute->text());
    // A missing hour or minute becomes -1, which makes the time invalid, so the dereferences after
    // the validity test run only when both numbers exist. Hour 24 or minute 60 is invalid too.
    const QTime time(hour ? int(*hour) : -1, minute ? int(*minute) : -1);
    // Fractions are refused: 9.5 would make a valid 09:00 time but differs from its floor.
    if (!time.isValid() || *hour != std::floor(*hour) || *minute != std::floor(*minute)) {
        Refuse(QStringLiteral("Please check the time "), txtHour);
        return false;
    }
    // The local clock reading is held in a QDateTime tagged UTC; SetMapTime applies the zone
    // through minutes.
    world_ = {QDateTime(data::DateOfJulian(date.julian), time, Qt::UTC), summer};
    world::SetMapTime(worldView_, world_.local, minutes);
    start_ = worldView_.Moment;
    return true;
}

void frmInputObjects::Refuse(const QString& message, QWidget* focus)
{
    ui::ShowMessage(message);
    // focus must not be null.
    focus->setFocus();
}

void frmInputObjects::DrawClicked()
{
    const GraphType type = Type();
    switch (type) {
    case GraphType::List:
        // If the list date was accepted when it was left, start_ already holds it; otherwise it is
        // parsed now.
        if (!datesValid_) {
            const data::DateEntryResult parsed = data::ParseDateEntry(txtListDate->text(), rules_);
            if (!parsed.accepted()) {
                Refuse(QStringLiteral("List date ") + parsed.message, txtListDate);
                return;
            }
            start_ = parsed.julian;
        }
        break;
    case GraphType::WorldMap:
        // The world map moment is always taken afresh from its boxes.
        if (!WorldMoment())
            return;
        break;
    case GraphType::Unknown:
        ui::ShowMessage(QStringLiteral("Please select an object "));
        return;
    default:
        // Other types need both dates accepted and an allowed span. The span message is always
        // shown here, whatever messageShown_ says.
        if (!datesValid_) {
            Refuse(QStringLiteral("Please check the dates "), txtStart);
            return;
        }
        if (SpanRefused(true)) {
            txtFinish->setFocus();
            return;
        }
        break;
    }
    // The site is checked after the type's own checks, so a date problem is reported first.
    if (preferences_.CurrentSite.trimmed().isEmpty()) {
        Refuse(QStringLiteral("Please select a site "), cmdSiteDetails);
        return;
    }
    // The haze box is read once more, so a typed level that was never left still counts; text that
    // is not a number leaves CurrentHaze unchanged.
    if (const std::optional<double> level = data::ParseTypedNumber(txtHaze->text()))
        preferences_.CurrentHaze = std::int16_t(std::lrint(std::clamp(*level, 0.0, double(HighestHaze))));
    accept();
}
