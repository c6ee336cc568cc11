/*
 * Runs batch::RunBatch with string streams in place of the console and returns the status and both
 * texts as a BatchOutput, which Lines then splits.
 */
#pragma once
// Runs noctigram-batch in the test process and splits what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "batch/drawing/drawing_commands.h"

namespace batchtest {

struct BatchOutput {
    int status;
    std::string out;
    std::string err;
};

inline BatchOutput RunBatchCommand(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = batch::RunBatch(args, ".", out, err);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline drops each newline, so text ending in a newline yields no empty last element, and
    // empty text yields no lines.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace batchtest
