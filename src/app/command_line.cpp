/*
 * Runs Qt's command-line parser only for help and version, returning the text to print, or nothing
 * so that the window program starts as usual.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

#include "data/product_text.h"

namespace app {

std::optional<QString> CommandLineAnswer(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("%1: the darkness graph and its companions for one observing site.\n"
                       "Every setting lives in NOCTIG.DAT of the program folder.")
            .arg(QLatin1String(data::ProductText)));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Options the parser does not know (say -platform) are the application's: no error here.
    parser.parse(arguments);
    // Help is answered first when both options are given.
    if (parser.isSet(help))
        return parser.helpText();
    if (parser.isSet(version))
        return QLatin1String(data::ProductText) + QLatin1Char('\n');
    return std::nullopt;
}

} // namespace app
