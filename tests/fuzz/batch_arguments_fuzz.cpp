// Any command line of noctigram-batch (one argument a line, the command first): the parser and the
// readers of dates, numbers, sites and objects either refuse with a UsageError or give values in
// range. Object files are left to batch_object_files_fuzz, so no path from the input is opened.
#include "astro/calendar.h"
#include "astro/constants.h"
#include "batch/commands.h"
#include "batch/object_option.h"
#include "batch/option_table.h"
#include "batch/site_options.h"
#include "fuzz_support.h"

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    return lines;
}

bool OpensAFile(const std::string& object)
{
    return object.rfind("elements:", 0) == 0 || object.rfind("meteor:", 0) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir emptyFolder;
    std::vector<std::string> args = Lines(data, size);
    const batch::CommandSpec* command = batch::FindCommand(args.front());
    if (!command)
        return 0;
    args.erase(args.begin());
    try {
        const batch::Arguments parsed = batch::ParseCommandArguments(*command, args);
        for (const char* name : {"from", "to"})
            if (parsed.Has(name)) {
                const double julian = astro::DateToJulian(parsed.Date(name));
                if (julian + 1 <= astro::EarliestJulian || julian > astro::LatestJulian)
                    std::abort();
            }
        if (parsed.Has("days"))
            parsed.WholeNumber("days", 1, 5000);
        // Without --program-folder the readers look in an empty folder, never in the current one.
        const std::string folder = batch::ProgramFolderOf(parsed, emptyFolder.path().toStdString());
        if (parsed.Has("site") || parsed.Has("lat")) {
            const batch::BatchSite site = batch::ReadSite(parsed, emptyFolder.path().toStdString());
            if (!(std::fabs(site.latitudeDeg) <= 90) || !(std::fabs(site.westLongitudeDeg) <= 360))
                std::abort();
        }
        if (const auto object = parsed.OptionalText("object"); object && !OpensAFile(*object))
            batch::ParseObjectOption(*object, folder);
    } catch (const batch::UsageError&) {
    }
    return 0;
}
