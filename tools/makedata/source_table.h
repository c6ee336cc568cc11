#pragma once
// The text sources of noctigram-makedata: one record per line, comma-separated fields with the
// record's name first, comments after "#", blank lines ignored. Every generator reads its source
// with ReadSourceRecords and writes its file with MakeRecordFile.
#include "data/safe_file_write.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

template <typename Record>
struct SourceRecords {
    std::vector<Record> records;
    QStringList errors; // "line N: what is wrong"; the file is written only when there are none
};

// What is wrong with a record name: empty, not Windows-1252 text, or longer than the record's
// field (a generated name must be stored unchanged); empty when the name is fine.
QString NameProblem(const QString& name, int width);

// The lines that hold records: comments and surrounding spaces removed, empty lines dropped.
struct SourceLine {
    int number = 0;     // from 1, for messages
    QString name;       // the first field, trimmed
    QStringList fields; // the other fields, trimmed
};
std::vector<SourceLine> SourceLines(const QString& text);

// Reads every record line with `read`, which fills the record from the line's fields or returns
// what is wrong with them. Every name must pass NameProblem and be used only once.
template <typename Record, typename Read>
SourceRecords<Record> ReadSourceRecords(const QString& text, int nameWidth, Read read)
{
    SourceRecords<Record> source;
    QSet<QString> names;
    for (const SourceLine& line : SourceLines(text)) {
        QString problem = NameProblem(line.name, nameWidth);
        if (problem.isEmpty() && names.contains(line.name))
            problem = QStringLiteral("a second record named \"%1\"").arg(line.name);
        Record record{};
        if (problem.isEmpty())
            problem = read(line, record);
        if (!problem.isEmpty()) {
            source.errors.append(QStringLiteral("line %1: %2").arg(line.number).arg(problem));
            continue;
        }
        names.insert(line.name);
        source.records.push_back(record);
    }
    return source;
}

// Reads `sourcePath` (UTF-8), reports its errors on the standard error stream, and otherwise
// writes the encoded records to `targetPath` through a .TMP file beside it. Returns the process
// exit code.
int MakeFile(const QString& sourcePath, const QString& targetPath,
             const std::function<QByteArray(const QString& text, QStringList& errors)>& build);

template <typename Record>
int MakeRecordFile(const QString& sourcePath, const QString& targetPath,
                   SourceRecords<Record> (*readSource)(const QString& text), QByteArray (*encode)(const Record&))
{
    return MakeFile(sourcePath, targetPath, [&](const QString& text, QStringList& errors) {
        const SourceRecords<Record> source = readSource(text);
        errors = source.errors;
        QByteArray contents;
        for (const Record& record : source.records)
            contents.append(encode(record));
        return contents;
    });
}
