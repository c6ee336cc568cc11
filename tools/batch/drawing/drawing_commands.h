#pragma once
// The commands that draw, beside those that only compute: the handlers of noctigram-batch-draw.
#include "batch/commands.h"

namespace batch {

// ComputingHandlers and the drawing commands (render).
const CommandHandlers& AllHandlers();

// RunCommandLine with every command, the drawing ones included (noctigram-batch-draw, tests).
int RunBatch(const std::vector<std::string>& args, const std::string& executableFolder, std::ostream& out,
             std::ostream& err);

} // namespace batch
