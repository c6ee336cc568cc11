/*
 * Imports a file into the program folder's data files, either as an exchange file, recognised by
 * its name, or through a named import format from FORMATS.DAT. Both paths first list the file's
 * records and keep those whose record or line number falls in the --lines range. They hand that
 * choice to the importer, print each refusal as it comes and print the summary at the end. Without
 * --lines, LineRange takes every listed record.
 */
#include "batch/import_command.h"

#include "data/exchange/exchange_file.h"
#include "data/import/format_import.h"
#include "data/import/formats_file.h"

#include <QString>
#include <climits>

namespace batch {

namespace {

struct LineRange {
    int first = 1;
    // INT_MAX as the last line makes the default range take every line from 1 on.
    int last = INT_MAX;
};

// "A-B" or a single line "A", lines counted from 1.
LineRange ParseLineRange(const std::string& text)
{
    const QString range = QString::fromStdString(text).trimmed();
    const QStringList parts = range.split(QLatin1Char('-'));
    // A lone number has no second part to parse, so lastOk starts true then; with two parts toInt
    // sets it. Examples: "5" gives 5 to 5 and "3-7" gives 3 to 7, while "7-3", "0-4", "-3" (an
    // empty first part) and "1-2-3" are refused.
    bool firstOk = false, lastOk = parts.size() == 1;
    LineRange lines;
    lines.first = parts.value(0).toInt(&firstOk);
    lines.last = parts.size() == 2 ? parts.value(1).toInt(&lastOk) : lines.first;
    if (parts.size() > 2 || !firstOk || !lastOk || lines.first < 1 || lines.last < lines.first)
        throw UsageError("--lines: expected A-B with 1 <= A <= B, got " + text);
    return lines;
}

bool Within(const LineRange& lines, int lineNumber)
{
    return lineNumber >= lines.first && lineNumber <= lines.last;
}

// An exchange file: the records and lists it lists (on the chosen lines) are chosen by name.
void ImportExchangeFile(const QString& folder, const QString& path, const LineRange& lines,
                        const CommandContext& context)
{
    const data::ExchangeListing listing = data::ListExchangeFile(path);
    if (!listing.failure.isEmpty())
        throw UsageError(listing.failure.toStdString() + ": " + path.toStdString());
    // Records are chosen by name, so two records of one name inside the range count once.
    std::set<QString> chosen;
    for (const data::NamedRecord& record : listing.records) {
        if (Within(lines, record.recordNumber))
            chosen.insert(record.name);
    }
    const data::ExchangeImport outcome = data::ReadExchangeFile(folder, chosen, path, [&](const QString& refusal) {
        context.out << refusal.toStdString() << '\n';
        return true;
    });
    if (!outcome.failure.isEmpty())
        throw UsageError(outcome.failure.toStdString() + ": " + path.toStdString());
    data::RemoveImportedDuplicates(folder, outcome);
    context.out << outcome.summary.toStdString() << '\n';
}

} // namespace

void ImportCommand(const Arguments& args, const CommandContext& context)
{
    const QString folder = QString::fromStdString(ProgramFolderOf(args, context));
    const QString path = QString::fromStdString(args.Text("file"));
    const LineRange lines = args.Has("lines") ? ParseLineRange(args.Text("lines")) : LineRange{};
    // An exchange file needs no --format, so this test comes before the format is demanded.
    if (data::IsExchangeFileName(path)) {
        ImportExchangeFile(folder, path, lines, context);
        return;
    }
    if (!args.Has("format"))
        throw UsageError("--format: needed for a file that is not an exchange file (*.ncx)");
    const QString formatName = QString::fromStdString(args.Text("format"));
    const auto format = data::LoadImportFormat(folder, data::FindImportFormat(folder, formatName));
    if (!format)
        throw UsageError("--format: no import format " + formatName.toStdString() + " in FORMATS.DAT of " +
                         folder.toStdString());
    const data::FileListing listing = data::ListFormatFile(path, *format);
    if (!listing.failure.isEmpty())
        throw UsageError(listing.failure.toStdString() + ": " + path.toStdString());
    std::set<int> chosen;
    for (const data::ListedRecord& record : listing.records) {
        if (Within(lines, record.lineNumber))
            chosen.insert(record.lineNumber);
    }
    const data::ImportOutcome outcome = data::ImportFormatFile(
        folder, path, *format, chosen, [&](const QString& refusal) { context.out << refusal.toStdString() << '\n'; });
    // The summary is printed before any failure is raised, so a run that fails still shows its
    // summary when it has one.
    if (!outcome.summary.isEmpty())
        context.out << outcome.summary.toStdString() << '\n';
    if (!outcome.failure.isEmpty())
        throw UsageError(outcome.failure.toStdString() + ": " + path.toStdString());
}

} // namespace batch
