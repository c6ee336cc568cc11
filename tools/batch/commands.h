#pragma once
// The subcommands of noctigram-batch. Each writes CSV with a header line to `out` and throws
// UsageError for bad arguments.
#include <ostream>
#include <string>
#include <vector>

namespace batch {

// Runs a whole command line (without the program name). Returns the exit status: 0, or 2 after
// writing a one-line message to `err` for bad arguments.
int RunBatch(const std::vector<std::string>& args, const std::string& executableFolder, std::ostream& out,
             std::ostream& err);

} // namespace batch
