/*
 * Dispatches a noctigram-batch command line. The first word picks --help, --version or a command
 * spec. A --help or -h anywhere after the command prints that command's help instead of running
 * it. Otherwise the spec's checked arguments go to the handler that the caller's map holds for the
 * spec's name, so one set of specs serves any handler map the caller passes. Each UsageError
 * thrown while dispatching, parsing or running a handler becomes one line on err and exit status
 * 2.
 */
#include "batch/commands.h"

#include <QFileInfo>
#include <algorithm>

#include "batch/events_command.h"
#include "batch/export_command.h"
#include "batch/import_command.h"
#include "batch/meteor_activity_command.h"
#include "batch/option_table.h"
#include "batch/positions_command.h"
#include "data/product_text.h"

namespace batch {

namespace {

constexpr const char* UsageHint = "usage: noctigram-batch COMMAND [options]; noctigram-batch --help lists them";

bool IsHelpOption(const std::string& arg)
{
    return arg == "--help" || arg == "-h";
}

} // namespace

std::string ProgramFolderOf(const Arguments& args, const std::string& executableFolder)
{
    // An absent option falls back to the executable's folder, but a given one is checked, so
    // --program-folder with an empty value raises rather than meaning the current folder.
    const std::optional<std::string> folder = args.OptionalText("program-folder");
    if (!folder)
        return executableFolder;
    if (folder->empty())
        throw UsageError("--program-folder: no folder given");
    const QFileInfo info(QString::fromStdString(*folder));
    if (!info.exists())
        throw UsageError("--program-folder: no such folder: " + *folder);
    if (!info.isDir())
        throw UsageError("--program-folder: not a folder: " + *folder);
    return *folder;
}

std::string ProgramFolderOf(const Arguments& args, const CommandContext& context)
{
    return ProgramFolderOf(args, context.executableFolder);
}

const CommandHandlers& ComputingHandlers()
{
    // A function-local static, built once on the first call. The keys must match the command
    // specs' names, since RunCommandLine looks handlers up by command->name.
    static const CommandHandlers handlers = {
        {"events", EventsCommand},
        {"positions", PositionsCommand},
        {"phases", PhasesCommand},
        {"meteor-activity", MeteorActivityCommand},
        {"import", ImportCommand},
        {"export", ExportCommand},
    };
    return handlers;
}

bool AsksForHelp(const std::vector<std::string>& args)
{
    // Any --help or -h anywhere counts, but --version only as the first word, the same places
    // RunCommandLine looks for them.
    return std::any_of(args.begin(), args.end(), IsHelpOption) || (!args.empty() && args.front() == "--version");
}

int RunCommandLine(const std::vector<std::string>& args, const CommandContext& context,
                   const CommandHandlers& handlers)
{
    try {
        if (args.empty())
            throw UsageError(UsageHint);
        if (IsHelpOption(args.front())) {
            context.out << UsageText();
            return 0;
        }
        if (args.front() == "--version") {
            context.out << data::ProductText << '\n';
            return 0;
        }
        const CommandSpec* command = FindCommand(args.front());
        if (!command)
            throw UsageError("unknown command: " + args.front() + " (" + UsageHint + ")");
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // Help takes precedence over every other option, so "events --from x --help" prints help
        // without ever checking --from.
        if (std::any_of(rest.begin(), rest.end(), IsHelpOption)) {
            context.out << CommandHelpText(*command);
            return 0;
        }
        const auto handler = handlers.find(command->name);
        // The command has a spec but no handler in this map, so it is reported as missing from
        // this program rather than as unknown.
        if (handler == handlers.end())
            throw UsageError(command->name + " runs in noctigram-batch-draw, which is missing beside this program");
        handler->second(ParseCommandArguments(*command, rest), context);
        return 0;
    } catch (const UsageError& error) {
        context.err << "noctigram-batch: " << error.what() << '\n';
        return 2;
    }
}

} // namespace batch
