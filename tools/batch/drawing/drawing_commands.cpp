/*
 * Builds the handler map of noctigram-batch-draw, the computing handlers plus the drawing ones,
 * and runs a command line with it.
 */
#include "batch/drawing/drawing_commands.h"

#include "batch/drawing/altaz_command.h"
#include "batch/drawing/list_command.h"
#include "batch/drawing/phase_table_command.h"
#include "batch/drawing/print_command.h"
#include "batch/drawing/render_command.h"
#include "batch/drawing/world_commands.h"

namespace batch {

const CommandHandlers& AllHandlers()
{
    static const CommandHandlers handlers = [] {
        CommandHandlers all = ComputingHandlers();
        all.emplace("render", RenderCommand);
        all.emplace("print", PrintCommand);
        // emplace would leave the existing phases entry in place, so it is replaced by assignment.
        // PhasesOrTableCommand still runs PhasesCommand itself when --table is absent.
        all["phases"] = PhasesOrTableCommand;
        all.emplace("world-status", WorldStatusCommand);
        all.emplace("altaz", AltazCommand);
        all.emplace("list", ListCommand);
        return all;
    }();
    return handlers;
}

int RunBatch(const std::vector<std::string>& args, const std::string& executableFolder, std::ostream& out,
             std::ostream& err)
{
    return RunCommandLine(args, {executableFolder, out, err}, AllHandlers());
}

} // namespace batch
