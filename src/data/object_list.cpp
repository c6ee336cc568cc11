/*
 * LIST.DAT lines are split into a named list of kind-tagged entries and built back into lines, and
 * typed names are checked before a save.
 */
#include "data/object_list.h"

#include "data/record_codec.h"

namespace data {

namespace {

bool IsEntryField(const QString& field)
{
    static const QString kinds = QStringLiteral("PFMT");
    // Case matters: "p:Mars" is not an entry and is passed over.
    return field.size() >= 2 && kinds.contains(field[0]) && field[1] == u':';
}

QString CleanField(QStringView field)
{
    QString cleaned = field.toString();
    cleaned.remove(u'"');
    // Only leading spaces are removed here; trailing spaces stay until TrimSpaces cuts the name
    // parts.
    qsizetype start = 0;
    while (start < cleaned.size() && cleaned[start] == u' ')
        ++start;
    return cleaned.mid(start);
}

} // namespace

ParsedListLine ParseListLine(const QString& line, int fieldLimit)
{
    ParsedListLine parsed;
    int fieldCount = 0;
    for (QStringView rawField : QStringView(line).split(u',')) {
        const QString field = CleanField(rawField);
        if (field.isEmpty())
            break;
        // Past the limit, fields are only counted, and the loop goes on until an empty field or
        // the end of the line.
        if (fieldCount == fieldLimit) {
            ++parsed.unreadFields;
            continue;
        }
        ++fieldCount;
        if (fieldCount == 1)
            parsed.list.name = TrimSpaces(field.left(ListNameWidth)); // no blank left where the cut fell
        else if (IsEntryField(field))
            parsed.list.entries.push_back({field.left(1), TrimSpaces(field.mid(2).left(ListNameWidth))});
        else
            parsed.passedOver.append(field);
    }
    // A limit of 1 asks for the name alone: the rest is not a loss.
    if (fieldLimit <= 1)
        parsed.unreadFields = 0;
    return parsed;
}

QString ListLine(const ObjectList& list)
{
    QString line = TrimSpaces(list.name);
    for (const ObjectListEntry& entry : list.entries)
        line += u',' + entry.Kind + u':' + TrimSpaces(entry.Name);
    return line;
}

QString ListNameProblem(const QString& name)
{
    if (name.contains(u',') || name.contains(u'"'))
        return QStringLiteral("A name in a list may not contain a comma or a double quote:\n") + name;
    return {};
}

QString ListEntryLimitProblem(int count)
{
    // The message appears once the list is full: a count of 998 gives nothing, and 999 gives the
    // message.
    if (count >= MaximumListEntries)
        return QStringLiteral("A list holds at most %1 objects").arg(MaximumListEntries);
    return {};
}

} // namespace data
