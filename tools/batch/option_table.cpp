/*
 * Builds noctigram-batch's usage texts and its argument checking from two static tables.
 * BatchOptions gives each option's name, value placeholder and help line. BatchCommands lists each
 * command's options with a required mark, whether it draws, and a switch that sends it to the
 * drawing program. FindOption and FindCommand look rows up by name with linear scans. Synopsis and
 * OptionLines format rows into usage lines, UsageText and CommandHelpText assemble those lines,
 * and ParseCommandArguments sorts a command's options into valued options and switches before
 * handing them to Arguments.
 */
#include "batch/option_table.h"

#include <algorithm>
#include <stdexcept>

namespace batch {

namespace {

// None of these is marked required here; ReadSite is what demands either --site or both --lat and
// --west-longitude.
const std::vector<OptionUse> SiteOptions = {
    {"site"}, {"lat"}, {"west-longitude"}, {"hours-from-ut"}, {"program-folder"}};

// Takes the first list by value, so the caller's list is left unchanged; the added options follow
// it in order, and that is the order --help shows. Names are not de-duplicated.
std::vector<OptionUse> With(std::vector<OptionUse> options, const std::vector<OptionUse>& more)
{
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

// Returns a reference into the function-local static table, so it stays valid for the whole run. A
// command row naming an option absent from BatchOptions is a table error, not bad user input, so
// it raises std::logic_error, which ParseCommandArguments does not catch.
const OptionSpec& FindOption(const std::string& name)
{
    for (const OptionSpec& option : BatchOptions())
        if (option.name == name)
            return option;
    throw std::logic_error("option missing from the table: --" + name);
}

std::string OptionWithValue(const OptionSpec& option)
{
    // For example "--from DATE" for from, but just "--grid" for the switch grid, whose value text
    // is empty.
    return "--" + option.name + (option.value.empty() ? "" : " " + option.value);
}

// Required options are spelled out in table order, and all optional ones collapse into one
// "[options]" suffix. For example, positions gives "noctigram-batch positions --object NAME --from
// DATE --days N [options]".
std::string Synopsis(const CommandSpec& command)
{
    std::string text = "noctigram-batch " + command.name;
    bool optional = false;
    for (const OptionUse& use : command.options) {
        if (use.required)
            text += " " + OptionWithValue(FindOption(use.name));
        else
            optional = true;
    }
    return optional ? text + " [options]" : text;
}

// Uses two passes: the first finds the widest "--name VALUE", and the second pads each line so
// every help text starts two spaces past it. For example, with "--program-folder DIR" (20
// characters) as the widest, "--lat DEG" (9) gets 20 - 9 + 2 = 13 spaces.
std::string OptionLines(const std::vector<OptionUse>& uses)
{
    std::size_t width = 0;
    for (const OptionUse& use : uses)
        width = std::max(width, OptionWithValue(FindOption(use.name)).size());
    std::string text;
    for (const OptionUse& use : uses) {
        const OptionSpec& option = FindOption(use.name);
        const std::string left = OptionWithValue(option);
        // width is the maximum over the same lines, so width - left.size() cannot go below zero.
        text += "  " + left + std::string(width - left.size() + 2, ' ') + (use.required ? "(required) " : "") +
                option.help + "\n";
    }
    return text;
}

} // namespace

const std::vector<OptionSpec>& BatchOptions()
{
    // Built once, on the first call. This order is not the order of the option list that --help
    // prints, which follows the commands' first use of each option (see UsageText).
    static const std::vector<OptionSpec> options = {
        {"help", "", "print the usage and the options, then exit"},
        {"version", "", "print the product name and version, then exit"},
        {"object", "NAME",
         "a name of POSITION.DAT, ELEMENTS.DAT or METEOR.DAT of the program folder; also Sun, Moon, "
         "Mercury .. Neptune, fixed:RA_DEG,DEC_DEG[,EQUINOX], elements:FILE, meteor:FILE (not for render)"},
        {"from", "DATE", "first date, YYYY-MM-DD, from 1311-04-18 to 2680-03-31"},
        {"to", "DATE", "last date, YYYY-MM-DD"},
        {"days", "N", "number of days, 1 to 5000"},
        {"step", "DAYS", "days from one row to the next (default 1)"},
        {"twilight", "NAME", "Astronomical (default), Intermediate or Nautical"},
        {"day-mode", "", "day lines from midnight to midnight instead of noon to noon"},
        {"site", "NAME", "the site of that name in SITES.DAT of the program folder"},
        {"lat", "DEG", "the site's latitude, north positive (with --west-longitude, instead of --site)"},
        {"west-longitude", "DEG", "the site's longitude, west positive, as SITES.DAT stores it"},
        {"hours-from-ut", "H", "the site's time zone, hours east of UT (default 0)"},
        {"program-folder", "DIR", "the folder of NOCTIG.DAT and the data files (default: the program's folder)"},
        {"type", "NAME",
         "Sun, Moon, Planet, Fixed, Moving, \"Meteor stream\", \"All Planets\", List, \"Lunar Calendar\" or \"World map\""},
        {"rows", "NAME", "the rows of --type \"Lunar Calendar\": Week (default), Fortnight or Month"},
        {"out", "FILE", "the file to write: a picture (.png or .pdf), or the exchange file of export (.ncx)"},
        {"width", "PX", "picture width; without it a landscape graph grows until every day fits"},
        {"height", "PX", "picture height; without it a portrait graph grows until every day fits"},
        {"day-pixels", "N", "pixels per day line (default: DAYPIXELS of NOCTIG.DAT)"},
        {"planet", "NAME", "the planet of --type Planet (default: PLANET of NOCTIG.DAT)"},
        {"ra", "HOURS", "right ascension of --type Fixed without --object"},
        {"dec", "DEG", "declination of --type Fixed without --object"},
        {"equinox", "YEAR", "equinox of --ra and --dec (default 2000)"},
        {"name", "TEXT", "the name shown for --ra and --dec (default \"Fixed object\")"},
        {"mask", "NAME", "altitude mask of ALTMASK.DAT, or Haze"},
        {"table", "", "the lunar phase dates table, as its window shows it (needs a site)"},
        {"time", "NAME", "the times of --table: UT, Local (default) or Summer"},
        {"moment", "YYYY-MM-DDTHH:MMZ", "the moment, UT (the zenith chart and altaz also take YYYY-MM-DDTHH:MM:SSZ)"},
        {"view", "NAME", "zenith or horizon: the zenith chart or the horizon view of --moment, instead of --type"},
        {"size", "PX", "width and height of the zenith chart (default 800)"},
        {"orientation", "DEG", "the azimuth at the horizon view's left edge, 0 to 359 (default: PRIMEDIRECTION)"},
        {"mode", "NAME", "the world map's shading: Day (default), Night or Map"},
        {"moon", "", "the world map shows the Moon's light"},
        {"markers", "", "the world map shows its markers"},
        {"political", "", "the world map shows the political map"},
        {"dusk", "", "show the dusk band"},
        {"grid", "", "draw the grid lines"},
        {"night-vision", "", "the picture in the dim reds of the windows' night vision"},
        {"scale", "F", "printer pixels per graph pixel (default: PRINTPIXFACTOR), lowered to what the page holds"},
        {"left", "MM", "the timetable's offset from the page's left edge, not centred (default: PRINTMARGIN)"},
        {"top", "MM", "the timetable's offset from the page's top edge, not centred (default: PRINTHEADER)"},
        {"grey", "", "print in grey levels (as PRINTGREY does)"},
        {"format", "NAME", "an import format of FORMATS.DAT in the program folder (not for an exchange file, *.ncx)"},
        {"file", "FILE", "the text file to import"},
        {"lines", "A-B", "import only the records on lines A to B of the file (default: all it lists)"},
        {"sites", "NAMES", "sites of SITES.DAT to export, separated by commas"},
        {"objects", "NAMES", "fixed and moving objects of POSITION.DAT and ELEMENTS.DAT to export, separated by commas"},
        {"lists", "NAMES", "object lists of LIST.DAT to export, separated by commas"},
        {"list", "NAME", "an object list of LIST.DAT (default: LISTNAME of NOCTIG.DAT)"},
        {"order", "NAME", "the rows' order of a list: List, Name, Rise, Set, Transit, RA or Dec (default: LISTORDER)"},
        {"date", "DATE", "the list's date, YYYY-MM-DD: the night that begins on it, or the day with --day-mode"},
    };
    return options;
}

const std::vector<CommandSpec>& BatchCommands()
{
    // Each row gives the name, summary, options, draws and drawingSwitch. render, print,
    // world-status, altaz and list set draws. phases moves to the drawing program only with
    // --table. Every option named here must exist in BatchOptions, or FindOption throws.
    static const std::vector<CommandSpec> commands = {
        {"events", "rise, transit and set of each day line; for the Sun also the twilight limits",
         With({{"object", true}, {"from", true}, {"days", true}, {"twilight"}, {"day-mode"}}, SiteOptions)},
        {"positions", "J2000.0 right ascension, declination and distance at 0h UT",
         {{"object", true}, {"from", true}, {"days", true}, {"step"}, {"program-folder"}}},
        {"phases", "the Moon's principal phases in time order, or the lunar phase dates table",
         With({{"from", true}, {"to", true}, {"table"}, {"time"}}, SiteOptions), false, "table"},
        {"meteor-activity", "a meteor stream's activity and radiant at 0h UT of each day",
         {{"object", true}, {"from", true}, {"days", true}, {"program-folder"}}},
        {"render", "the darkness graph (or the world map, the zenith chart or the horizon view) as the windows draw it, to a PNG or PDF file",
         With({{"type"}, {"view"}, {"out", true}, {"from"}, {"to"}, {"width"}, {"height"}, {"day-pixels"},
               {"object"}, {"planet"}, {"ra"}, {"dec"}, {"equinox"}, {"name"}, {"mask"}, {"dusk"}, {"grid"},
               {"rows"}, {"moment"}, {"mode"}, {"moon"}, {"markers"}, {"political"}, {"size"}, {"list"}, {"order"},
               {"date"}, {"day-mode"}, {"orientation"}, {"night-vision"}},
              SiteOptions),
         true},
        {"print", "the graph (or the lunar calendar, or the list) printed to a PDF file as the main window prints it",
         With({{"type", true}, {"out", true}, {"from"}, {"to"}, {"width"}, {"height"}, {"day-pixels"}, {"object"},
               {"planet"}, {"ra"}, {"dec"}, {"equinox"}, {"name"}, {"mask"}, {"dusk"}, {"grid"}, {"rows"},
               {"list"}, {"order"}, {"date"}, {"day-mode"}, {"scale"}, {"left"}, {"top"}, {"grey"}},
              SiteOptions),
         true},
        {"world-status", "a point's daylight class and the Sun's and Moon's texts and altitudes at a moment",
         With({{"moment", true}}, SiteOptions), true},
        {"altaz", "the altitude and azimuth window's rows of the Sun, the Moon and the object at a moment",
         With({{"moment", true}, {"object"}, {"list"}}, SiteOptions), true},
        {"list", "the single-night object list's rows in their sorted order with each object's rise, transit and set",
         With({{"list"}, {"date", true}, {"order"}, {"day-mode"}}, SiteOptions), true},
        {"import", "reads a text file by an import format into the program folder's files, as the import dialog does",
         {{"file", true}, {"format"}, {"lines"}, {"program-folder"}}},
        {"export", "writes an exchange file of sites, objects and lists, as the export dialog does",
         {{"out", true}, {"sites"}, {"objects"}, {"lists"}, {"program-folder"}}},
    };
    return commands;
}

// The pointer points into the static vector, which is never changed after it is built, so it stays
// valid.
const CommandSpec* FindCommand(const std::string& name)
{
    for (const CommandSpec& command : BatchCommands())
        if (command.name == name)
            return &command;
    return nullptr;
}

bool RunsInDrawingProgram(const std::vector<std::string>& args)
{
    // The first argument is the command name. An empty line or an unknown name returns false,
    // leaving it to this program.
    const CommandSpec* command = args.empty() ? nullptr : FindCommand(args.front());
    if (!command)
        return false;
    // For example, "phases --from ... --table" returns true because "--table" matches phases'
    // drawingSwitch, while plain "phases ..." returns false. Commands with an empty drawingSwitch
    // depend on draws alone.
    return command->draws || (!command->drawingSwitch.empty() &&
                              std::find(args.begin(), args.end(), "--" + command->drawingSwitch) != args.end());
}

std::string UsageText()
{
    std::string text = "usage: noctigram-batch COMMAND [options]\n"
                       "       noctigram-batch COMMAND --help | --help | --version\n"
                       "Prints what Noctigram computes, as CSV with a header line; bad arguments print one line\n"
                       "on stderr and exit with status 2.\n\ncommands:\n";
    // The command names are padded to the longest one, so that all summaries start in one column.
    std::size_t width = 0;
    for (const CommandSpec& command : BatchCommands())
        width = std::max(width, command.name.size());
    // Starts with help and version, then adds each option the first time any command uses it,
    // always marked not required. The list therefore has no duplicates and no "(required)" marks,
    // since the same option can be required by one command and optional in another.
    std::vector<OptionUse> every{{"help"}, {"version"}};
    for (const CommandSpec& command : BatchCommands()) {
        text += "  " + command.name + std::string(width - command.name.size() + 2, ' ') + command.summary + "\n";
        for (const OptionUse& use : command.options)
            if (std::none_of(every.begin(), every.end(), [&](const OptionUse& seen) { return seen.name == use.name; }))
                every.push_back({use.name, false});
    }
    text += "\n";
    // One synopsis per command, in table order, between the summaries and the shared option list.
    for (const CommandSpec& command : BatchCommands())
        text += Synopsis(command) + "\n";
    text += "\noptions:\n" + OptionLines(every);
    return text;
}

std::string CommandHelpText(const CommandSpec& command)
{
    // --help is appended after the command's own options, so it always appears as the last line of
    // the listing.
    return "usage: " + Synopsis(command) + "\n" + command.summary + "\n\noptions:\n" +
           OptionLines(With(command.options, {{"help"}}));
}

Arguments ParseCommandArguments(const CommandSpec& command, const std::vector<std::string>& args)
{
    // An option whose spec has an empty value text is a switch, and any other option takes a
    // value. Arguments receives the two sets apart so that it can tell "--grid" from "--from
    // DATE".
    std::set<std::string> valueOptions;
    std::set<std::string> flags;
    for (const OptionUse& use : command.options)
        (FindOption(use.name).value.empty() ? flags : valueOptions).insert(use.name);
    const std::string hint = " (noctigram-batch " + command.name + " --help lists the options)";
    // Any UsageError, whether from Arguments' constructor or from the required check below, is
    // rethrown with the hint appended. For example, "--from DATE is required (noctigram-batch
    // positions --help lists the options)".
    try {
        Arguments arguments(args, valueOptions, flags);
        for (const OptionUse& use : command.options)
            if (use.required && !arguments.Has(use.name))
                throw UsageError(OptionWithValue(FindOption(use.name)) + " is required");
        return arguments;
    } catch (const UsageError& error) {
        throw UsageError(error.what() + hint);
    }
}

} // namespace batch
