#pragma once
// Running a noctigram-batch command line: --help, --version, COMMAND --help, and the command's
// handler with its checked arguments. Each handler writes CSV with a header line to `out` and
// throws UsageError for bad arguments.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "batch/arguments.h"

namespace batch {

struct CommandContext {
    std::string executableFolder; // the default program folder
    std::ostream& out;
    std::ostream& err;            // notes that do not stop the command (e.g. days left out)
};

// --program-folder DIR, or else the executable's folder. An empty DIR, or one that is not an
// existing folder, raises UsageError: the data files are never looked for where the user did not say.
std::string ProgramFolderOf(const Arguments& args, const std::string& executableFolder);
std::string ProgramFolderOf(const Arguments& args, const CommandContext& context);

using CommandHandler = void (*)(const Arguments& args, const CommandContext& context);
using CommandHandlers = std::map<std::string, CommandHandler>;

// The handlers of the commands that draw nothing (and so load no GUI library).
const CommandHandlers& ComputingHandlers();

// True when the command line asks for help or the version rather than for a command's work.
bool AsksForHelp(const std::vector<std::string>& args);

// Runs a whole command line (without the program name) with the given handlers. Returns the
// exit status: 0, or 2 after writing a one-line message to `err` for bad arguments.
int RunCommandLine(const std::vector<std::string>& args, const CommandContext& context,
                   const CommandHandlers& handlers);

} // namespace batch
