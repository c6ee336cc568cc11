/*
 * Builds LIST.DAT from a source in which "[NAME]" lines open lists and "KIND: NAME" lines add
 * entries to the list opened last. ReadListsSource records an error for each bad line and keeps
 * reading, so one run reports them all. MakeLists turns each list into a line with ListLine,
 * encodes the lines together, and MakeFile writes nothing if any error was recorded.
 */
#include "make_lists.h"

#include "astro/planet_tables.h"
#include "data/lists_file.h"
#include "source_table.h"

#include <QSet>

namespace {

// The checks run in order: the kind letter, the name's width and encoding, then
// data::ListNameProblem (only the first line of its message is kept), and for kind P a name that
// astro::PlanetFromName recognises.
QString EntryProblem(const QString& kind, const QString& name)
{
    if (!QStringList{"P", "F", "M", "T"}.contains(kind))
        return QStringLiteral("the kind must be P, F, M or T: %1").arg(kind);
    if (QString problem = NameProblem(name, data::ListNameWidth); !problem.isEmpty())
        return problem;
    if (QString problem = data::ListNameProblem(name); !problem.isEmpty())
        return problem.section(u'\n', 0, 0);
    if (kind == QLatin1String("P") && !astro::PlanetFromName(name.toStdString()))
        return QStringLiteral("not a planet: %1").arg(name);
    return {};
}

} // namespace

ListsSource ReadListsSource(const QString& text)
{
    ListsSource source;
    QSet<QString> names;
    auto fail = [&](const SourceLine& line, const QString& problem) {
        source.errors.append(QStringLiteral("line %1: %2").arg(line.number).arg(problem));
    };
    for (const SourceLine& line : SourceLines(text)) {
        // Headers and entries carry no commas, so any extra field from SourceLines marks the line
        // as malformed.
        if (!line.fields.isEmpty()) {
            fail(line, QStringLiteral("names hold no comma"));
            continue;
        }
        if (line.name.startsWith(u'[') && line.name.endsWith(u']')) {
            const QString name = line.name.mid(1, line.name.size() - 2).trimmed();
            QString problem = NameProblem(name, data::ListNameWidth);
            // A rejected header opens no list, so the entries that follow are added to the
            // previous list, or reported if there is none.
            if (problem.isEmpty() && names.contains(name))
                problem = QStringLiteral("a second list named \"%1\"").arg(name);
            if (problem.isEmpty())
                problem = data::ListNameProblem(name).section(u'\n', 0, 0);
            if (!problem.isEmpty()) {
                fail(line, problem);
                continue;
            }
            names.insert(name);
            source.lists.push_back({name, {}});
            continue;
        }
        const QString kind = line.name.section(u':', 0, 0).trimmed();
        const QString name = line.name.section(u':', 1).trimmed();
        if (source.lists.empty()) {
            fail(line, QStringLiteral("an entry before the first \"[NAME]\" line"));
        } else if (const QString problem = EntryProblem(kind, name); !problem.isEmpty()) {
            fail(line, problem);
        } else if (!data::ListEntryLimitProblem(static_cast<int>(source.lists.back().entries.size())).isEmpty()) {
            fail(line, data::ListEntryLimitProblem(data::MaximumListEntries));
        } else {
            source.lists.back().entries.push_back({kind, name});
        }
    }
    return source;
}

int MakeLists(const QString& sourcePath, const QString& targetPath)
{
    return MakeFile(sourcePath, targetPath, [](const QString& text, QStringList& errors) {
        const ListsSource source = ReadListsSource(text);
        errors = source.errors;
        QStringList lines;
        for (const data::ObjectList& list : source.lists)
            lines.append(data::ListLine(list));
        return data::EncodeListLines(lines);
    });
}
