// noctigram-batch: the engine's results as CSV, for scripts and for checks against other ephemerides.
#include <filesystem>
#include <iostream>

#include "batch/commands.h"

int main(int argc, char** argv)
{
    std::error_code error;
    const auto executable = std::filesystem::canonical("/proc/self/exe", error);
    const std::string folder = error ? std::string(".") : executable.parent_path().string();
    return batch::RunBatch(std::vector<std::string>(argv + 1, argv + argc), folder, std::cout, std::cerr);
}
