#pragma once
// The window program's command line: --help and --version are answered on the terminal, without a
// window and so without a display; anything else (Qt's own options) is left to the application.
#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// The text to print for --help (-h) or --version (-v), or nothing when the program should start.
//   arguments: the whole command line, the program's name first.
std::optional<QString> CommandLineAnswer(const QStringList& arguments);

} // namespace app
