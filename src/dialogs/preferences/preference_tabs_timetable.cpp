// The tabs of the timetable: its display, its objects, its colours and its lines.
#include "data/run_limits.h"
#include "dialogs/preferences/preference_layout.h"
#include "ui/picture_area.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace dialogs {

namespace {

// Builds four timetable preference pages: display, objects, colours and lines. As on the other
// pages, each control is asked of the binder and tied to one field of P. Three local helpers add
// what the binder's controls don't: a check box that writes one of two texts into a text field, a
// disabled check box that always shows ticked, and the day width group. In that group, five radio
// buttons and a Pixels box both write DAYPIXELS and keep each other in step through the binder's
// fill hook. LargestDayPixels bounds typed widths and StandardDayPixels replaces an out-of-range
// one.
constexpr int LargestDayPixels = 10;
constexpr std::int16_t StandardDayPixels = 6;

// A check box for a text key with two values.
QCheckBox* TextCheck(PreferenceBinder& binder, QWidget* parent, const char* caption, const char* name,
                     QString P::*field, const char* ticked, const char* cleared)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QLatin1String(name));
    data::Preferences& copy = binder.Copy();
    // The lambda keeps the caption pointers, not copies; the callers pass string literals, which
    // last for the whole run.
    QObject::connect(box, &QCheckBox::toggled, box, [&copy, field, ticked, cleared](bool on) {
        copy.*field = QString::fromLatin1(on ? ticked : cleared);
    });
    // Run by the binder when it fills the page. The reference to copy means the binder's copy has
    // to outlive the box.
    binder.OnFill([&copy, box, field, ticked] { box->setChecked(copy.*field == QLatin1String(ticked)); });
    return box;
}

// A check box that always stands ticked: the Sun and the Moon always show their rising and setting.
QCheckBox* AlwaysTicked(QWidget* parent, const char* caption)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setChecked(true);
    box->setEnabled(false);
    return box;
}

// The day width buttons: 2, 4, 6, 8 or 10 pixels; the "Pixels" box takes any width from 1 to 10.
// A width outside 1 to 10 becomes the standard one.
void DayWidth(PreferenceBinder& binder, QGridLayout* frame, QWidget* page)
{
    static const Choice<int> widths[] = {{"Very thin", "optVeryThin", 2}, {"Thin", "optThin", 4},
                                         {"Standard", "optStandard", 6}, {"Thick", "optThick", 8},
                                         {"Very thick", "optVeryThick", 10}};
    data::Preferences& copy = binder.Copy();
    // Shared so that the lambdas, which outlive this function, can reach the buttons. It is filled
    // only in the loop below, after showButton has been made.
    auto buttons = std::make_shared<std::vector<QRadioButton*>>();
    // Maps a width to its button by (w - 1) / 2: 1 and 2 select Very thin, 5 and 6 Standard, and 9
    // and 10 Very thick, so an odd width shows the next even one. at() needs the width in 1 to 10
    // and all five buttons in place.
    const auto showButton = [&copy, buttons] { buttons->at((copy.DAYPIXELS - 1) / 2)->setChecked(true); };
    QLineEdit* pixels = binder.CheckedBox(page, "txtDayPixels", [&copy] { return QString::number(copy.DAYPIXELS); },
                                          [&copy, showButton](const QString& text) {
                                              // SpinnerEntry gives the width in 1 to 10 or
                                              // nothing. The second test refuses text whose plain
                                              // value differs from that whole number, such as 4.5,
                                              // whatever SpinnerEntry did with it.
                                              const std::optional<int> width = data::SpinnerEntry(text, 1, LargestDayPixels);
                                              if (!width || *width != text.trimmed().toDouble())
                                                  return QStringLiteral("Pixels must be a whole number from 1 to 10");
                                              copy.DAYPIXELS = std::int16_t(*width);
                                              // After a typed width is stored, the matching button
                                              // is selected; e.g. 7 selects Thick.
                                              showButton();
                                              return QString();
                                          });
    pixels->setMaximumWidth(40);
    // The group, owned by the page, makes the five buttons exclusive.
    auto* group = new QButtonGroup(page);
    for (const Choice<int>& width : widths) {
        auto* button = new QRadioButton(QString::fromLatin1(width.caption), page);
        button->setObjectName(QLatin1String(width.name));
        group->addButton(button);
        // The row is the number of buttons placed so far, so the buttons take rows 0 to 4.
        frame->addWidget(button, int(buttons->size()), 0);
        buttons->push_back(button);
        // A click writes its width straight into DAYPIXELS and shows it in the Pixels box.
        QObject::connect(button, &QRadioButton::clicked, button, [&copy, pixels, value = width.value] {
            copy.DAYPIXELS = std::int16_t(value);
            pixels->setText(QString::number(value));
        });
    }
    // Row 5, under the buttons; the caller puts the gaps check in row 6.
    Label(frame, 5, 0, "Pixels");
    frame->addWidget(pixels, 5, 1);
    // A stored width below 1 or above 10, e.g. 0 or 12, is changed to 6 in the copy before a
    // button is selected, so showButton never gets an index outside 0 to 4.
    binder.OnFill([&copy, showButton] {
        if (copy.DAYPIXELS < 1 || copy.DAYPIXELS > LargestDayPixels)
            copy.DAYPIXELS = StandardDayPixels;
        showButton();
    });
}

} // namespace

// Builds the layout, times, day width, twilight and click-on-graph options, most of them stored as
// texts.
QWidget* TimetableDisplayTab(PreferenceBinder& binder)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);

    QGridLayout* layout = Frame(grid, 0, 0, "Layout");
    binder.TextOptions(layout, 0, 0,
                       {{"Vertical day lines", "optLandscape", "Landscape"}, {"Horizontal day lines", "optPortrait", "Portrait"}},
                       &P::DISPLAY, 0);

    QGridLayout* times = Frame(grid, 1, 0, "Times");
    // FRAMETYPE holds FullFrame or Reduced rather than a flag, which is why TextCheck is used.
    times->addWidget(TextCheck(binder, page, "Full 24 hour frame", "chkFullFrame", &P::FRAMETYPE, "FullFrame", "Reduced"), 0, 0);
    times->addWidget(binder.Check(page, "Day mode", "chkDayMode", &P::DAYMODE), 1, 0);
    times->addWidget(binder.Check(page, "Summer time on", "chkSummerTime", &P::USESUMMERTIME), 2, 0);

    QGridLayout* width = Frame(grid, 0, 1, "Day width", 2);
    // DayWidth fills rows 0 to 5 of this frame.
    DayWidth(binder, width, page);
    width->addWidget(binder.Check(page, "Gaps between days", "chkShowGaps", &P::SHOWGAPS), 6, 0, 1, 2);

    QGridLayout* twilight = Frame(grid, 2, 0, "Twilight");
    // Twilight is stored as its name; the Sun depths appear only in the captions.
    binder.TextOptions(twilight, 0, 0,
                       {{"Astronomical     (Sun -18 )", "optAstronomical", "Astronomical"},
                        {"Intermediate     ( Sun -15 )", "optIntermediate", "Intermediate"},
                        {"Nautical           ( Sun -12 )", "optNautical", "Nautical"}},
                       &P::TWILIGHT, 0);

    QGridLayout* click = Frame(grid, 2, 1, "Click on graph", 2);
    Label(click, 0, 0, "Clicked colour");
    click->addWidget(binder.ColourBox(page, "picClickColour", &P::CLICKCOLOUR, true), 0, 1);
    // The Show and Coordinate list frames sit inside the click frame, under its colour box.
    QGridLayout* show = Frame(click, 1, 0, "Show", 1, 2);
    binder.TextOptions(show, 0, 0,
                       {{"Coordinate list", "optClickCoordinates", "Coordinates"}, {"Horizon view", "optClickHorizon", "Horizon"},
                        {"Zenith view", "optClickZenith", "Zenith"}, {"World map", "optClickWorld", "World"}},
                       &P::CLICKONGRAPH, 1);
    QGridLayout* coordinates = Frame(click, 2, 0, "Coordinate list", 1, 2);
    binder.TextOptions(coordinates, 0, 0,
                       {{"Altitude + Azimuth first", "optAltAzFirst", "AltAz"}, {"RA + Dec first", "optRADecFirst", "RADec"}},
                       &P::CLICKCOORDS, 1);
    return page;
}

// Screen and printer object colours go on the left, and the show checks for the object, Moon and
// Sun on the right.
QWidget* TimetableObjectsTab(PreferenceBinder& binder)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);

    QGridLayout* colours = Frame(grid, 0, 0, "Object colours");
    const int row = ColourTable(binder, colours, 0,
                                {{"Object colour", "picObjectColour", &P::OBJECTCOLOUR, "picPrintObjectColour", &P::PRINTOBJECTCOLOUR},
                                 {"Object transit", "picObjectTransitColour", &P::OBJECTTRANSITCOLOUR,
                                  "picPrintObjectTransitColour", &P::PRINTOBJECTTRANSITCOLOUR},
                                 {"Moon colour", "picMoonColour", &P::MOONCOLOUR, "picPrintMoonColour", &P::PRINTMOONCOLOUR}});
    // The screen use-colours check goes in column 1 and the printer one in column 2, at the row
    // after the colour entries.
    colours->addWidget(binder.Check(page, "Use colours", "chkUseObjectColour", &P::USEOBJECTCOLOUR), row, 1);
    colours->addWidget(binder.Check(page, "Use colours", "chkUsePrintObjectColour", &P::USEPRINTOBJECTCOLOUR), row, 2);

    QGridLayout* show = Frame(grid, 0, 1, "Show");
    QGridLayout* object = Frame(show, 0, 0, "Object");
    object->addWidget(binder.Check(page, "by day", "chkObjectByDay", &P::OBJECTBYDAY), 0, 0);
    object->addWidget(binder.Check(page, "by night", "chkObjectByNight", &P::OBJECTBYNIGHT), 1, 0);
    object->addWidget(binder.Check(page, "Transits", "chkObjectTransit", &P::SHOWOBJECTTRANSIT), 2, 0);
    object->addWidget(binder.Check(page, "Rise-set", "chkObjectRiseSet", &P::SHOWOBJECTRISESET), 3, 0);
    QGridLayout* moon = Frame(show, 1, 0, "Moon");
    moon->addWidget(binder.Check(page, " by day", "chkMoonByDay", &P::MOONBYDAY), 0, 0);
    moon->addWidget(binder.Check(page, " by night", "chkMoonByNight", &P::MOONBYNIGHT), 1, 0);
    moon->addWidget(binder.Check(page, "Transits", "chkMoonTransit", &P::SHOWMOONTRANSIT), 2, 0);
    // Rise-set for the Moon and the Sun is a fixed, disabled tick with no field behind it.
    moon->addWidget(AlwaysTicked(page, "Rise-set"), 3, 0);
    QGridLayout* sun = Frame(show, 2, 0, "Sun");
    sun->addWidget(binder.Check(page, "Transits", "chkSunTransit", &P::SHOWSUNTRANSIT), 0, 0);
    sun->addWidget(AlwaysTicked(page, "Rise-set"), 1, 0);
    grid->setRowStretch(1, 1);
    return page;
}

// Builds sky colours with screen and printer pairs, and background colours with screen only. The
// reset button receives data::ResetTimetableColours and the refill callback.
QWidget* TimetableColoursTab(PreferenceBinder& binder, const std::function<void()>& refill)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);

    QGridLayout* sky = Frame(grid, 0, 0, "Sky colours");
    const int row = ColourTable(binder, sky, 0,
                                {{"Daytime sky", "picDayColour", &P::DAYCOLOUR, "picPrintDayColour", &P::PRINTDAYCOLOUR},
                                 {"Twilight sky", "picTwilightColour", &P::TWILIGHTCOLOUR, "picPrintTwilightColour",
                                  &P::PRINTTWILIGHTCOLOUR},
                                 {"Dusk sky", "picDuskColour", &P::DUSKCOLOUR, "picPrintDuskColour", &P::PRINTDUSKCOLOUR},
                                 {"Night sky", "picNightColour", &P::NIGHTCOLOUR, "picPrintNightColour", &P::PRINTNIGHTCOLOUR}});
    sky->addWidget(binder.Check(page, "Use colours", "chkUseSkyColour", &P::USESKYCOLOUR), row, 1);
    sky->addWidget(binder.Check(page, " Use colours", "chkUsePrintSkyColour", &P::USEPRINTSKYCOLOUR), row, 2);

    QGridLayout* back = Frame(grid, 0, 1, "Background colours");
    ColourTable(binder, back, 0,
                {{"Empty graph", "picBackColour", &P::BACKCOLOUR}, {"Text frame", "picFrameBackColour", &P::FRAMEBACKCOLOUR},
                 {"Status bar", "picStatusBackColour", &P::STATUSBACKCOLOUR}});
    grid->addWidget(StandardColours(binder, page, "Standard colours", "cmdStandardColours", data::ResetTimetableColours, refill),
                    1, 1);
    // In outer row 2, under the frames; row 3 takes the spare height.
    Label(grid, 2, 0, "Double click box to change colour");
    grid->setRowStretch(3, 1);
    return page;
}

// Builds the grid line styles, the day grid spacing, the marked days of the week and the Moon
// phase check.
QWidget* TimetableLinesTab(PreferenceBinder& binder)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);

    QGridLayout* style = Frame(grid, 0, 0, "Grid style", 2);
    style->addWidget(binder.Check(page, "Use opaque grid", "chkSolidGrid", &P::SOLIDGRID), 0, 0, 1, 2);
    const struct {
        const char* caption;
        const char* name;
        std::int16_t P::*field;
    } samples[] = {{"Day grid", "picDayGridStyle", &P::DAYGRIDSTYLE},
                   {"Hour grid", "picHourGridStyle", &P::HOURGRIDSTYLE},
                   {"6 AM or 6 PM grid", "picDawnGridStyle", &P::DAWNGRIDSTYLE},
                   {"Midnight or midday", "picMidnightGridStyle", &P::MIDNIGHTGRIDSTYLE}};
    // Row 0 holds the opaque grid check, so the four samples take rows 1 to 4 and the hint lands
    // in row 5.
    int row = 1;
    for (const auto& sample : samples) {
        Label(style, row, 0, sample.caption);
        // The row++ in the call moves to the next row only after this sample's label and line
        // sample have shared the row.
        style->addWidget(binder.LineSample(page, sample.name, sample.field), row++, 1);
    }
    Label(style, row, 0, "( Double click to change )");

    QGridLayout* spacing = Frame(grid, 0, 1, "Day grid spacing");
    // Spacing is stored as a day count, 10 or 7.
    binder.NumberOptions(spacing, 0, 0, {{"Ten days", "optTenDays", 10}, {"Seven days", "optSevenDays", 7}},
                         &P::DAYGRIDSPACE, 0);

    QGridLayout* mark = Frame(grid, 1, 1, "Mark days");
    // The check spans eight columns: column 0 for the row captions and columns 1 to 7 for the
    // days. Each colour box spans three.
    mark->addWidget(binder.Check(page, "Show marked days", "chkShowWeekend", &P::SHOWWEEKEND), 0, 0, 1, 8);
    Label(mark, 1, 0, "Screen");
    mark->addWidget(binder.ColourBox(page, "picWeekendColour", &P::WEEKENDCOLOUR), 1, 1, 1, 3);
    Label(mark, 1, 4, "Printer");
    mark->addWidget(binder.ColourBox(page, "picPrintWeekendColour", &P::PRINTWEEKENDCOLOUR), 1, 5, 1, 3);
    // Monday comes first: day 0 is Monday and day 6 is Sunday.
    static const char* const letters[] = {"M", "T", "W", "T", "F", "S", "S"};
    for (int day = 0; day < 7; ++day) {
        Label(mark, 2, day + 1, letters[day]);
        // Each box gets the day index 0 to 6 with MARKDAYMORN or MARKDAYEVEN, and a name such as
        // picMorning0. The qPrintable pointer lasts only until the end of the statement.
        mark->addWidget(binder.DayBox(page, qPrintable(QStringLiteral("picMorning%1").arg(day)), &P::MARKDAYMORN, day), 3, day + 1);
        mark->addWidget(binder.DayBox(page, qPrintable(QStringLiteral("picEvening%1").arg(day)), &P::MARKDAYEVEN, day), 4, day + 1);
    }
    Label(mark, 3, 0, "Morning");
    Label(mark, 4, 0, "Evening");

    QGridLayout* phases = Frame(grid, 2, 0, "Moon phases");
    phases->addWidget(binder.Check(page, "Show on timetable edge", "chkShowPhases", &P::SHOWPHASES), 0, 0);
    grid->setRowStretch(3, 1);
    return page;
}

} // namespace dialogs
