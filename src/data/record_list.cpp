/*
 * Turns a RecordList into plain names and finds a text among list entries by trimmed,
 * case-sensitive equality, giving the first match or -1.
 */
#include "data/record_list.h"

#include "data/record_codec.h"

namespace data {

QStringList NamesOf(const RecordList& list)
{
    QStringList names;
    names.reserve(qsizetype(list.entries.size()));
    for (const NamedRecord& entry : list.entries)
        names << entry.name;
    return names;
}

int FindListIndex(const QStringList& entries, const QString& text)
{
    const QString wanted = TrimSpaces(text);
    if (wanted.isEmpty())
        return -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Entries are trimmed too, so a control's padded text still matches.
        if (TrimSpaces(entries[i]) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace data
