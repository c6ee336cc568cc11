#pragma once
// The one table of noctigram-batch's commands and options. Parsing, --help, COMMAND --help and the
// README's list are all made from it, so that they cannot drift apart. A new command adds its row
// to BatchCommands (and any new option to BatchOptions) and its handler to a CommandHandlers map.
#include <string>
#include <vector>

#include "batch/arguments.h"

namespace batch {

struct OptionSpec {
    std::string name;  // without the leading "--"
    std::string value; // what the value is, as usage shows it ("DATE"); empty for a switch
    std::string help;  // one line
};

struct OptionUse {
    std::string name;
    bool required = false;
};

struct CommandSpec {
    std::string name;
    std::string summary;            // one line
    std::vector<OptionUse> options; // in the order --help shows them
    bool draws = false;             // needs the drawing libraries: runs in noctigram-batch-draw
    std::string drawingSwitch;      // a switch that makes it run there all the same ("table")
};

const std::vector<OptionSpec>& BatchOptions();
const std::vector<CommandSpec>& BatchCommands();

// nullptr when no command has that name.
const CommandSpec* FindCommand(const std::string& name);

// True when the command line (command name first) is one for noctigram-batch-draw.
bool RunsInDrawingProgram(const std::vector<std::string>& args);

// noctigram-batch --help: the usage, every command with its summary, every option with a line.
std::string UsageText();

// noctigram-batch COMMAND --help: the command's usage and each of its options with a line.
std::string CommandHelpText(const CommandSpec& command);

// The arguments after the command name, checked against the command's options: an option it
// does not take raises UsageError naming the command's --help.
Arguments ParseCommandArguments(const CommandSpec& command, const std::vector<std::string>& args);

} // namespace batch
