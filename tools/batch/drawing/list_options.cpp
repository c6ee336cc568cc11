/*
 * Turns --list into a loaded list table and --order into a LISTORDER value, reporting bad values
 * as UsageError.
 */
#include "batch/drawing/list_options.h"

#include "calendar/list/list_objects.h"
#include "calendar/list/sort_object_list.h"

#include <ostream>

namespace batch {

QString LoadListOption(const Arguments& args, const QString& folder, const data::Preferences& preferences,
                       calendar::ListTable& table, std::ostream& err)
{
    // --list overrides LISTNAME; a blank name from either source raises UsageError before any file
    // is read.
    const QString name = args.Has("list") ? QString::fromStdString(args.Text("list")) : preferences.LISTNAME.trimmed();
    if (name.trimmed().isEmpty())
        throw UsageError("--list NAME is required: NOCTIG.DAT names no list");
    const calendar::ListLoad load = calendar::LoadCurrentList(table, folder, name);
    if (!load.loaded) {
        // The reason is added only when present, as "message: reason", and simplified() collapses
        // runs of whitespace into single spaces.
        const QString why = load.reason.isEmpty() ? load.message : load.message + QStringLiteral(": ") + load.reason;
        throw UsageError(why.simplified().toStdString());
    }
    // A list that loaded may still carry a message; it is a note written to err, not an error.
    if (!load.message.isEmpty())
        err << "noctigram-batch: " << load.message.simplified().toStdString() << '\n';
    return table.List.name;
}

QString ListOrderOption(const Arguments& args, const QString& current)
{
    if (!args.Has("order"))
        return current;
    const QString order = QString::fromStdString(args.Text("order"));
    // RA and Dec stand for the stored names. Any other value must match one of ListOrders exactly,
    // letter case included.
    if (order == QLatin1String("RA"))
        return QStringLiteral("Right Ascension");
    if (order == QLatin1String("Dec"))
        return QStringLiteral("Declination");
    if (!calendar::ListOrders().contains(order))
        throw UsageError("--order must be List, Name, Rise, Set, Transit, RA or Dec: " + order.toStdString());
    return order;
}

} // namespace batch
