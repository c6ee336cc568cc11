#include "batch/commands.h"

#include "batch/arguments.h"
#include "batch/events_command.h"
#include "batch/meteor_activity_command.h"
#include "batch/positions_command.h"
#include "batch/render_command.h"
#include "batch/world_commands.h"

namespace batch {

namespace {

constexpr const char* Usage =
    "usage: noctigram-batch events|positions|phases|render|meteor-activity|world-status [options]; see README.md";

} // namespace

int RunBatch(const std::vector<std::string>& args, const std::string& executableFolder, std::ostream& out,
             std::ostream& err)
{
    try {
        if (args.empty())
            throw UsageError(Usage);
        const std::string command = args.front();
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (command == "events")
            EventsCommand(rest, executableFolder, out);
        else if (command == "positions")
            PositionsCommand(rest, out);
        else if (command == "phases")
            PhasesCommand(rest, executableFolder, out);
        else if (command == "meteor-activity")
            MeteorActivityCommand(rest, out);
        else if (command == "render")
            RenderCommand(rest, executableFolder, out);
        else if (command == "world-status")
            WorldStatusCommand(rest, executableFolder, out);
        else
            throw UsageError("unknown command: " + command + " (" + Usage + ")");
        return 0;
    } catch (const UsageError& error) {
        err << "noctigram-batch: " << error.what() << '\n';
        return 2;
    }
}

} // namespace batch
