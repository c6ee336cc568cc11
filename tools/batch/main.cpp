// noctigram-batch: the engine's results as CSV, for scripts and for checks against other ephemerides.
// This program links no GUI library, so that the commands that only compute start quickly; a
// command that draws is handed, with the same arguments, to noctigram-batch-draw beside it.
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "batch/commands.h"
#include "batch/option_table.h"

namespace {

std::string ExecutableFolder()
{
    std::error_code error;
    const auto executable = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::string(".") : executable.parent_path().string();
}

// Replaces this process by the drawing program; returns only when that fails.
int RunDrawingProgram(const std::string& folder, char** argv)
{
    const std::string program = folder + "/noctigram-batch-draw";
    argv[0] = const_cast<char*>(program.c_str());
    execv(program.c_str(), argv);
    std::cerr << "noctigram-batch: cannot start " << program << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string folder = ExecutableFolder();
    if (batch::RunsInDrawingProgram(args) && !batch::AsksForHelp(args))
        return RunDrawingProgram(folder, argv);
    return batch::RunCommandLine(args, {folder, std::cout, std::cerr}, batch::ComputingHandlers());
}
