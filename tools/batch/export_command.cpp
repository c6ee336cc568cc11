/*
 * Builds an exchange-file selection from the comma-separated names given with --sites, --objects
 * and --lists, and writes it to --out. Each name is checked against the program folder's data
 * files, which are each read once before their names are looked up. The first unknown name stops
 * the command with a UsageError before anything is written. Names does the splitting and Choose
 * does the lookup.
 */
#include "batch/export_command.h"

#include "data/elements_file.h"
#include "data/exchange/exchange_file.h"
#include "data/lists_file.h"
#include "data/positions_file.h"
#include "data/sites_file.h"

#include <QStringList>

namespace batch {

namespace {

// Splits on commas and trims each name, dropping empty pieces: " Vega, ,Deneb," gives Vega and
// Deneb, and an absent option gives no names.
QStringList Names(const Arguments& args, const char* option)
{
    QStringList names;
    if (const auto text = args.OptionalText(option)) {
        for (const QString& name : QString::fromStdString(*text).split(QLatin1Char(',')))
            if (!name.trimmed().isEmpty())
                names << name.trimmed();
    }
    return names;
}

// The first entry of that name in a file's list, appended to `chosen`; false when there is none.
bool Choose(const data::RecordList& list, const QString& name, std::vector<data::NamedRecord>& chosen)
{
    for (const data::NamedRecord& entry : list.entries) {
        if (entry.name == name) {
            chosen.push_back(entry);
            return true;
        }
    }
    return false;
}

} // namespace

void ExportCommand(const Arguments& args, const CommandContext& context)
{
    const QString folder = QString::fromStdString(ProgramFolderOf(args, context));
    const QString path = QString::fromStdString(args.Text("out"));
    data::ExchangeSelection selection;
    const data::RecordList sites = data::FillSiteList(folder, {});
    for (const QString& name : Names(args, "sites")) {
        if (!Choose(sites, name, selection.sites))
            throw UsageError("--sites: no site " + name.toStdString() + " in SITES.DAT");
    }
    const data::RecordList fixed = data::FillFixedList(folder, {});
    const data::RecordList moving = data::FillMovingList(folder, {});
    for (const QString& name : Names(args, "objects")) {
        // Both lookups run every time, so a name present in both files is exported as a fixed and
        // as a moving object; the error comes only when neither file has it.
        const bool found = Choose(fixed, name, selection.fixedObjects);
        if (!Choose(moving, name, selection.movingObjects) && !found)
            throw UsageError("--objects: no object " + name.toStdString() + " in POSITION.DAT or ELEMENTS.DAT");
    }
    const data::RecordList lists = data::FillListNames(folder, {});
    for (const QString& name : Names(args, "lists")) {
        // Only the check matters here, since the list is selected by its name and not by its
        // record.
        std::vector<data::NamedRecord> unused;
        if (!Choose(lists, name, unused))
            throw UsageError("--lists: no list " + name.toStdString() + " in LIST.DAT");
        selection.lists << name;
    }
    const data::WriteResult written = data::WriteExchangeFile(folder, selection, path, {});
    if (!written.ok)
        throw UsageError(written.error.toStdString() + ": " + path.toStdString());
    context.out << "File exported \n\n" << path.toStdString() << '\n';
}

} // namespace batch
