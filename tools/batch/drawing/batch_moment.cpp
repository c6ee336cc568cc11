/*
 * Turns the --moment, site and object options into the sky at one instant, as a click on the graph
 * does. For a single object it runs a daily table from three days before the moment's UT date to
 * three days after it. It then points a MomentSource at that table and asks MomentAt for the
 * record that the day-mode geometry gives for the moment. With --list it runs the list table for
 * the moment's date and takes the first entry that yields positions. Bad text, a failed
 * convergence and a moment without positions all raise UsageError.
 */
#include "batch/drawing/batch_moment.h"

#include "astro/calendar.h"
#include "astro/constants.h"
#include "astro/daily_run.h"
#include "batch/drawing/list_options.h"
#include "batch/drawing/rendered_graph.h"
#include "batch/object_option.h"
#include "batch/site_options.h"
#include "calendar/list/list_run.h"
#include "graph/layout/pointer_moment.h"
#include "sky/moment/list_moment_source.h"
#include "sky/moment/moment_source.h"

#include <cmath>
#include <cstdio>

namespace batch {

namespace {

// Days of table on either side of the moment's day: the moment needs its record's neighbours.
constexpr int DaysAround = 3;

double ParseMoment(const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char zulu = 0;
    int consumed = 0;
    // Tries the form with seconds first. %n records how many characters were read, so text after
    // the Z, or a missing Z, fails the check below.
    const bool withSeconds = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &year, &month, &day, &hour,
                                         &minute, &second, &zulu, &consumed) == 7;
    // The minutes field stops at a non-colon, so "21:30Z" matches only five fields here; the
    // fields are reset and the shorter form is tried.
    if (!withSeconds) {
        second = 0;
        consumed = 0;
        zulu = 0;
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%c%n", &year, &month, &day, &hour, &minute, &zulu, &consumed);
    }
    if (zulu != 'Z' || consumed != static_cast<int>(text.size()) || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        throw UsageError("--moment: expected YYYY-MM-DDTHH:MM[:SS]Z: " + text);
    const astro::CalendarDate date{year, month, day};
    // The date must name a day of the calendar, as the date options' checks require.
    if (month < 1 || month > 12 || day < 1 || day > astro::DaysInMonth(astro::DateToJulian({year, month, 1})))
        throw UsageError("--moment: no such date: " + text);
    const double julian = astro::DateToJulian(date);
    if (!astro::DayInAcceptedRange(julian))
        throw UsageError("--moment: outside the accepted range of dates: " + text);
    // Seconds fold into minutes and minutes into hours: 21:30:36 adds (21 + (30 + 0.6)/60)/24 =
    // 21.51/24 of a day to the date's 0h UT.
    return julian + (hour + (minute + second / 60.0) / 60.0) / 24.0;
}

sky::MomentSubject SubjectOf(ObjectKind kind)
{
    // Maps the batch object kind to the moment subject, with Orbit becoming Moving and Meteor
    // becoming MeteorStream. The return after the switch runs only for a value outside the listed
    // kinds.
    switch (kind) {
    case ObjectKind::Sun: return sky::MomentSubject::Sun;
    case ObjectKind::Moon: return sky::MomentSubject::Moon;
    case ObjectKind::Planet: return sky::MomentSubject::Planet;
    case ObjectKind::Fixed: return sky::MomentSubject::Fixed;
    case ObjectKind::Orbit: return sky::MomentSubject::Moving;
    case ObjectKind::Meteor: return sky::MomentSubject::MeteorStream;
    }
    return sky::MomentSubject::Moon;
}

// The source of the moment for the batch object, as the main window makes it for its graph.
void ChooseObject(sky::MomentSource& source, const BatchObject& object, const std::string& text)
{
    source.subject = SubjectOf(object.kind);
    // The --object text names the Sun and the Moon as given; the other kinds overwrite it below.
    source.objectName = QString::fromStdString(text);
    switch (object.kind) {
    case ObjectKind::Planet:
        source.planet = object.planet;
        source.objectName = QString::fromLatin1(astro::PlanetName(object.planet).data());
        break;
    case ObjectKind::Fixed:
        source.objectName = QStringLiteral("Fixed object");
        break;
    case ObjectKind::Orbit:
        source.objectName = QString::fromStdString(object.elements.name);
        source.movingStyle = object.elements.style;
        source.absoluteMagnitude = object.elements.absoluteMagnitude;
        source.magnitudeConstant = object.elements.magnitudeConstant;
        break;
    case ObjectKind::Meteor:
        source.objectName = QString::fromStdString(object.stream.name);
        source.stream = object.stream;
        break;
    default:
        break;
    }
}

// A moment source at the site of the options, its name that of --site.
sky::MomentSource SiteSource(const Arguments& args, const BatchSite& site)
{
    sky::MomentSource source;
    source.siteName = QString::fromStdString(args.OptionalText("site").value_or(""));
    source.latitudeDeg = site.latitudeDeg;
    source.westLongitudeDeg = site.westLongitudeDeg;
    source.hoursFromUt = site.hoursFromUt;
    return source;
}

// --list NAME: every entry of the list at the moment, from the list run of the moment's UT date.
sky::SkyMoment ListMoment(const Arguments& args, const CommandContext& context, double moment, const BatchSite& site)
{
    if (args.Has("object"))
        throw UsageError("--object and --list exclude each other");
    const QString folder = QString::fromStdString(ProgramFolderOf(args, context));
    calendar::ListTable table;
    LoadListOption(args, folder, ReadSettings(folder.toStdString()), table, context.err);
    // 0h UT of the moment's date: a moment of 2460380.2 gives floor(2460379.7) + 0.5 = 2460379.5.
    const double listDate = std::floor(moment - 0.5) + 0.5;
    calendar::RunListTable(table, listDate);

    sky::MomentSource source = SiteSource(args, site);
    sky::ChooseListSource(source, table, listDate);
    // The moment as a click on the first entry with positions makes it; every entry is listed.
    for (int entry = 0; entry < table.Count(); ++entry)
        if (const std::optional<sky::SkyMoment> sky = sky::MomentAt(source, moment, 3 * entry + 1))
            return *sky;
    // Reached when MomentAt came back empty for every entry, and also when the list has no
    // entries.
    throw UsageError("no positions for the moment: no entry of the list was found in its file");
}

} // namespace

sky::SkyMoment BatchSkyMoment(const Arguments& args, const CommandContext& context)
{
    const std::string& executableFolder = context.executableFolder;
    const double moment = ParseMoment(args.Text("moment"));
    const BatchSite site = ReadSite(args, executableFolder);
    if (args.Has("list"))
        return ListMoment(args, context, moment, site);
    // Without --object the Moon is the subject, and the text "Moon" names it in ChooseObject.
    const std::string objectText = args.OptionalText("object").value_or("Moon");
    const BatchObject object = ParseObjectOption(objectText, ProgramFolderOf(args, context));

    // A moment on 10 March at 0h UT gives a run from 7 March to 13 March.
    const double from = std::floor(moment - 0.5) + 0.5 - DaysAround;
    const double to = from + 2 * DaysAround;
    const std::unique_ptr<astro::RunObject> runObject = MakeRunObject(object, from, to);
    const astro::DailyRunResult run = astro::DailyRun(from, to, *runObject);
    // A run that stopped converging cannot serve the moment; the message names the day after the
    // last good one.
    if (run.convergenceFailure)
        throw UsageError(ConvergenceFailureText(run.lastGoodDay + 1));

    sky::MomentSource source = SiteSource(args, site);
    source.daily = &run.table;
    // (from + to) / 2 is 0h UT of the moment's own date, since the range is symmetric around it.
    source.rangeMiddle = (from + to) / 2;
    ChooseObject(source, object, objectText);

    graph::GraphGeometry dayMode;
    // FirstDay is the run's first day floored to a whole Julian day number, so MomentRecordOf can
    // count the moment's record from the start of the table.
    dayMode.FirstDay = std::floor(from);
    const std::optional<sky::SkyMoment> sky = sky::MomentAt(source, moment, graph::MomentRecordOf(dayMode, moment));
    if (!sky)
        throw UsageError("no positions for the moment");
    return *sky;
}

} // namespace batch
