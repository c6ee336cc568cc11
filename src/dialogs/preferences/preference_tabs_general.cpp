// The tabs of startup defaults, general settings and the database defaults.
#include "data/altitude_masks_file.h"
#include "data/elements_file.h"
#include "data/import/formats_file.h"
#include "data/lists_file.h"
#include "data/meteor_streams_file.h"
#include "data/planet_names.h"
#include "data/positions_file.h"
#include "data/preferences_keys.h"
#include "data/run_limits.h"
#include "data/sites_file.h"
#include "dialogs/preferences/preference_layout.h"
#include "ui/picture_area.h"
#include "graph/layout/graph_type.h"
#include "ui/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace dialogs {

namespace {

// The order here, not the enum's order, is the order of the list. The same list is offered by the
// object-type box and checked by its acceptor, so a type left out of it can't be chosen.
QStringList GraphTypeNames()
{
    using graph::GraphType;
    QStringList names;
    for (GraphType type : {GraphType::Moving, GraphType::Fixed, GraphType::Planet, GraphType::List,
                           GraphType::AllPlanets, GraphType::Moon, GraphType::Sun, GraphType::LunarCalendar,
                           GraphType::WorldMap, GraphType::MeteorStream})
        names << graph::GraphTypeName(type);
    return names;
}

// The orders offered and accepted by the list-order box; a typed order must match one of these
// exactly after trimming, including letter case.
const QStringList ListOrders{"Name", "List", "Rise", "Transit", "Set", "Right Ascension", "Declination"};

// The width of a preferred name's field, as the settings file keeps it.
int FieldWidth(const char* key)
{
    // The key is found by its name and the result is used without a check, so the key must exist
    // among the preference keys.
    return data::FindPreferenceKey(QString::fromLatin1(key))->width;
}

// A box of names from a data file whose text becomes the preferred name and its current twin.
void PreferredName(PreferenceBinder& binder, QGridLayout* grid, int row, const char* caption, const char* name,
                   const char* key, QString P::*preferred, QString P::*current, std::function<QStringList()> names)
{
    Label(grid, row, 0, caption);
    // The width is looked up once, when the tab is built, and is captured by the acceptor.
    const int width = FieldWidth(key);
    data::Preferences& copy = binder.Copy();
    grid->addWidget(binder.NameBox(
                        grid->parentWidget(), name, std::move(names), [&copy, current] { return copy.*current; },
                        [&copy, preferred, current, width](const QString& text) {
                            // The preferred name and its current twin both get the trimmed text
                            // cut to the field width: with width 4, " Andromeda " stores "Andr".
                            // No text is refused, even one that isn't in the list.
                            copy.*preferred = copy.*current = text.trimmed().left(width);
                            return QString();
                        }),
                    row, 1);
}

// A typed number checked by `check`: a refusal with a message shows it; one without says it is
// not a number. An accepted number, rounded, goes to `store`.
Acceptor CheckedNumber(data::LimitCheck (*check)(const QString&), const char* what,
                       std::function<void(std::int16_t)> store)
{
    return [check, what, store](const QString& text) {
        const data::LimitCheck result = check(text);
        if (!result.ok) {
            // A failed check without a message is taken as text that isn't a number; the hint then
            // reads, for example, "Haze level must be a number", and no message box appears.
            if (result.message.isEmpty())
                return QString::fromLatin1(what) + QStringLiteral(" must be a number");
            // A failed check with a message shows it in a message box, and also in the hint line
            // with runs of whitespace, line breaks included, folded to single spaces.
            ui::ShowMessage(result.message);
            return result.message.simplified();
        }
        // The text is read again in the system locale and rounded to the nearest whole number, so
        // "2.6" stores 3. The check has to have refused text the locale can't read, because such
        // text would give 0.
        store(std::int16_t(std::lrint(QLocale::system().toDouble(text.trimmed()))));
        return QString();
    };
}

// A box of names that takes only the names of `allowed`.
Acceptor OneOf(std::function<QStringList()> allowed, const char* why, std::function<void(const QString&)> store)
{
    // `allowed` is called again at every leave, so the list is rebuilt each time. The trimmed text
    // is what gets compared and stored.
    return [allowed, why, store](const QString& text) {
        if (!allowed().contains(text.trimmed()))
            return QString::fromLatin1(why);
        store(text.trimmed());
        return QString();
    };
}

} // namespace

QWidget* StartupTab(PreferenceBinder& binder, const QString& folder)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);
    data::Preferences& copy = binder.Copy();

    // This frame spans three rows of the outer grid, so the where, when and start-maximised frames
    // in rows 0 to 2 of column 1 stand beside it.
    QGridLayout* what = Frame(grid, 0, 0, "What defaults", 3);
    Label(what, 0, 0, "Object type");
    // The box shows CurrentType, but an accepted type writes both PREFEROBJECT and CurrentType.
    what->addWidget(binder.NameBox(page, "cboObjectType", GraphTypeNames, [&copy] { return copy.CurrentType; },
                                   OneOf(GraphTypeNames, "Object type must be one of the types in its list",
                                         [&copy](const QString& type) { copy.PREFEROBJECT = copy.CurrentType = type; })),
                    0, 1);
    Label(what, 1, 0, "List order");
    // Kept as one callable so the same source feeds both the box's list and the acceptor's allowed
    // names.
    const auto orders = [] { return ListOrders; };
    what->addWidget(binder.NameBox(page, "cboListOrder", orders, [&copy] { return copy.LISTORDER; },
                                   OneOf(orders, "List order must be one of the orders in its list",
                                         [&copy](const QString& order) { copy.LISTORDER = order; })),
                    1, 1);
    // Each of these lists reads its data file under `folder` whenever the list opens; the lambdas
    // capture `folder` by value, so they don't rely on the caller's string staying alive.
    PreferredName(binder, what, 2, "Mask", "cboMask", "ALTITUDEMASK", &P::ALTITUDEMASK, &P::CurrentMask,
                  [folder] { return data::NamesOf(data::FillMaskList(folder, {})); });
    PreferredName(binder, what, 3, "Moving name", "cboMoving", "MOVING", &P::MOVING, &P::CurrentMoving,
                  [folder] { return data::NamesOf(data::FillMovingList(folder, {})); });
    PreferredName(binder, what, 4, "Fixed name", "cboFixed", "FIXED", &P::FIXED, &P::CurrentFixed,
                  [folder] { return data::NamesOf(data::FillFixedList(folder, {})); });
    PreferredName(binder, what, 5, "List name", "cboListName", "LISTNAME", &P::LISTNAME, &P::CurrentList,
                  [folder] { return data::NamesOf(data::FillListNames(folder, {})); });
    // Planet names come from a function rather than a file, so no folder is captured.
    PreferredName(binder, what, 6, "Planet name", "cboPlanet", "PLANET", &P::PLANET, &P::CurrentPlanet, data::PlanetNames);
    PreferredName(binder, what, 7, "Meteor stream", "cboMeteor", "METEORSTREAM", &P::METEORSTREAM, &P::CurrentMeteor,
                  [folder] { return data::NamesOf(data::FillMeteorList(folder, {})); });

    QGridLayout* where = Frame(grid, 0, 1, "Where defaults");
    PreferredName(binder, where, 0, "Site name", "cboSite", "SITE", &P::SITE, &P::CurrentSite,
                  [folder] { return data::NamesOf(data::FillSiteList(folder, {})); });
    Label(where, 1, 0, "Haze level");
    where->addWidget(binder.CheckedBox(page, "txtHaze", [&copy] { return QString::number(copy.CurrentHaze); },
                                       CheckedNumber(data::ValidateHazeLevel, "Haze level", [&copy](std::int16_t level) {
                                           // An accepted level goes to both HAZE and CurrentHaze;
                                           // the box is filled from CurrentHaze.
                                           copy.HAZE = copy.CurrentHaze = level;
                                       })),
                     1, 1);

    QGridLayout* when = Frame(grid, 1, 1, "When defaults");
    Label(when, 0, 0, "Start date offset");
    // The start offset and the number of days shown have no current twin; the box shows and writes
    // the preference alone.
    when->addWidget(binder.CheckedBox(page, "txtStartOffset", [&copy] { return QString::number(copy.STARTOFFSET); },
                                      CheckedNumber(data::ValidateStartOffset, "Start date offset",
                                                    [&copy](std::int16_t days) { copy.STARTOFFSET = days; })),
                    0, 1);
    Label(when, 1, 0, "Number of days shown");
    when->addWidget(binder.CheckedBox(page, "txtStartDays", [&copy] { return QString::number(copy.STARTDAYS); },
                                      CheckedNumber(data::ValidateGraphSpan, "Number of days shown",
                                                    [&copy](std::int16_t span) { copy.STARTDAYS = span; })),
                    1, 1);

    QGridLayout* maximised = Frame(grid, 2, 1, "Start maximised");
    // With `inverted` left false, each tick writes -1 into its field and each clear writes 0.
    maximised->addWidget(binder.Check(page, "Main graph", "chkGraphMax", &P::GRAPHMAX), 0, 0);
    maximised->addWidget(binder.Check(page, "Zenith view", "chkZenithMax", &P::ZENITHMAX), 1, 0);
    maximised->addWidget(binder.Check(page, "Horizon view", "chkHorizonMax", &P::HORIZONMAX), 0, 1);
    maximised->addWidget(binder.Check(page, "World view", "chkWorldMax", &P::WORLDMAX), 1, 1);
    return page;
}

QWidget* GeneralTab(PreferenceBinder& binder)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);

    QGridLayout* dates = Frame(grid, 0, 0, "Date input type");
    // DATETYPE stores the text "Calendar" or "Julian". Fallback 0 means any other stored text
    // selects Calendar dates and is replaced by "Calendar".
    binder.TextOptions(dates, 0, 0, {{"Calendar dates", "optCalendar", "Calendar"}, {"Julian day number", "optJulian", "Julian"}},
                       &P::DATETYPE, 0);

    QGridLayout* printing = Frame(grid, 1, 0, "Printing");
    QGridLayout* orientation = Frame(printing, 0, 0, "Orientation");
    // The fallback is index 2, the "Use printer default" button whose value is 0, not the value 2:
    // a stored 7 shows that button and becomes 0.
    binder.NumberOptions(orientation, 0, 0,
                         {{"Portrait", "optPrintPortrait", 1}, {"Landscape", "optPrintLandscape", 2},
                          {"Use printer default", "optPrintDefault", 0}},
                         &P::PRINTERORIENTATION, 2);

    QGridLayout* inputBar = Frame(grid, 0, 1, "Input bar", 2);
    QGridLayout* position = Frame(inputBar, 0, 0, "Position");
    // The buttons run top, left, right, bottom, none, while their values run 1, 3, 4, 2, 0.
    // Fallback 4 is the "None" button, so an unknown stored value becomes 0.
    binder.NumberOptions(position, 0, 0,
                         {{"Top", "optBarTop", 1}, {"Left", "optBarLeft", 3}, {"Right", "optBarRight", 4},
                          {"Bottom", "optBarBottom", 2}, {"None", "optBarNone", 0}},
                         &P::INPUTBAR, 4);
    QGridLayout* selection = Frame(inputBar, 1, 0, "Selection");
    selection->addWidget(binder.Check(page, "Show button", "chkSelectionButton", &P::SELECTIONBUTTON), 0, 0);

    QGridLayout* display = Frame(grid, 2, 0, "Display");
    display->addWidget(binder.Check(page, "Night vision (dim reds on black)", "chkNightVision", &P::NIGHTVISION), 0, 0);
    // Stretch on the empty row 3 takes the spare height, so the frames keep to the top.
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* DatabaseTab(PreferenceBinder& binder, const QString& folder)
{
    QWidget* page = nullptr;
    QGridLayout* grid = NewPage(binder, page);
    data::Preferences& copy = binder.Copy();

    QGridLayout* import = Frame(grid, 0, 0, "Import defaults");
    Label(import, 0, 0, "File");
    import->addWidget(binder.TextBox(page, "txtImportFile", &P::IMPORTFILE, FieldWidth("IMPORTFILE")), 0, 1);
    Label(import, 1, 0, "Format");
    // Unlike PreferredName, this box writes only IMPORTFORMAT, with no current twin. Any typed
    // text is taken, trimmed and cut to the field width.
    const int formatWidth = FieldWidth("IMPORTFORMAT");
    import->addWidget(binder.NameBox(
                          page, "cboImportFormat", [folder] { return data::NamesOf(data::FillFormatList(folder, {}, {})); },
                          [&copy] { return copy.IMPORTFORMAT; },
                          [&copy, formatWidth](const QString& text) {
                              copy.IMPORTFORMAT = text.trimmed().left(formatWidth);
                              return QString();
                          }),
                      1, 1);

    QGridLayout* moving = Frame(grid, 1, 0, "Moving edit defaults");
    // Fallback 1 selects the minor-planet button, so a stored value other than FlagOn or FlagOff
    // is shown as, and replaced by, FlagOff.
    binder.NumberOptions(moving, 0, 0,
                         {{"Comet style elements", "optComet", data::FlagOn},
                          {"Minor planet style elements", "optMinorPlanet", data::FlagOff}},
                         &P::PREFERCOMET, 1);

    QGridLayout* exportDefaults = Frame(grid, 2, 0, "Export defaults");
    Label(exportDefaults, 0, 0, "Folder");
    exportDefaults->addWidget(binder.TextBox(page, "txtExportFolder", &P::EXPORTFOLDER, FieldWidth("EXPORTFOLDER")), 0, 1);
    Label(exportDefaults, 1, 0, "File");
    exportDefaults->addWidget(binder.TextBox(page, "txtExportFile", &P::EXPORTFILE, FieldWidth("EXPORTFILE")), 1, 1);
    // As on the general tab, the empty row 3 takes the spare height.
    grid->setRowStretch(3, 1);
    return page;
}

} // namespace dialogs
