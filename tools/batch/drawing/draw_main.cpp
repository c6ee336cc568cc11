// noctigram-batch-draw: the noctigram-batch commands that draw, with the GUI libraries they need.
// noctigram-batch hands them over; run directly it takes every command alike.
#include <filesystem>
#include <iostream>

#include "batch/drawing/drawing_commands.h"

int main(int argc, char** argv)
{
    std::error_code error;
    const auto executable = std::filesystem::canonical("/proc/self/exe", error);
    const std::string folder = error ? std::string(".") : executable.parent_path().string();
    return batch::RunBatch(std::vector<std::string>(argv + 1, argv + argc), folder, std::cout, std::cerr);
}
