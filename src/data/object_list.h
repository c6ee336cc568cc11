#pragma once
// An object list of LIST.DAT: a named, ordered set of planets, fixed objects, moving objects and
// meteor streams, and the parsing of its line.
#include <QString>
#include <QStringList>
#include <vector>

namespace data {

inline constexpr int ListNameWidth = 30;       // a list's name and an entry's name
inline constexpr int MaximumListEntries = 999; // entries a line yields, and a list may hold

struct ObjectListEntry {
    QString Kind; // "P" planet, "F" fixed object, "M" moving object, "T" meteor stream
    QString Name; // at most 30 characters, trimmed
    friend bool operator==(const ObjectListEntry&, const ObjectListEntry&) = default;
};

struct ObjectList {
    QString name; // trimmed, at most 30 characters
    std::vector<ObjectListEntry> entries;
    friend bool operator==(const ObjectList&, const ObjectList&) = default;
};

// A parsed line, with what the parse passed over so that the reader can say so.
struct ParsedListLine {
    ObjectList list;
    QStringList passedOver; // the fields, after the name, that are not entries, as they stand
    int unreadFields = 0;   // non-empty fields left after the field limit
};

// ParseListLine: fields at each comma; within a field every double quote is dropped and so are the
// spaces before its first other character. An empty field ends the parse, and so does the field
// limit (the name counts as a field). Fields beginning "P:", "F:", "M:" or "T:" become entries; any
// other field is passed over and still counts towards the limit. With a limit of 1 only the name
// is taken.
ParsedListLine ParseListLine(const QString& line, int fieldLimit = MaximumListEntries + 1);

// The line SaveObjectList writes for the list, without the enclosing quotes: the trimmed name,
// then a comma, the kind letter, a colon and the trimmed name of every entry.
QString ListLine(const ObjectList& list);

// Names typed for a list or an entry must not hold a comma or a double quote, which the line
// would take for a field break or drop. Empty when the name is fine, else the message to show.
QString ListNameProblem(const QString& name);

// The message for adding an entry to a list that already holds `count`; empty while there is room.
QString ListEntryLimitProblem(int count);

} // namespace data
