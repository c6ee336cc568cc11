/*
 * Turns settings-file bytes into key/value records and records back into bytes, and checks text
 * before it is stored. Reading decodes the bytes, turns every line end into LF, splits each line
 * with SplitFields and pairs the fields. Writing passes each key and value through
 * CleanSettingsText and encodes with ToAnsi. Reading, cleaning and checking share IsControl, so
 * all three agree on what a control character is.
 */
#include "data/settings_file_syntax.h"
#include "data/ansi_text.h"

#include <QList>

namespace data {

namespace {

struct Field {
    QString text;
    bool quoted = false;
};

constexpr QChar Quote = u'"';
constexpr QChar Comma = u',';

bool IsControl(QChar c) { return c.category() == QChar::Other_Control; }

QString WithoutControls(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (!IsControl(c))
            kept.append(c);
    return kept;
}

// An editor that saves the file as UTF-8 marks it so; everything else is the ANSI code page.
QString DecodeSettingsBytes(const QByteArray& bytes)
{
    // The UTF-8 byte-order mark is sliced off before decoding, so it never becomes part of the
    // first key.
    static const QByteArray utf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Mark))
        return QString::fromUtf8(bytes.sliced(utf8Mark.size()));
    return FromAnsi(bytes);
}

qsizetype NextComma(QStringView line, qsizetype from)
{
    const qsizetype comma = line.indexOf(Comma, from);
    // Returning the line's size when there is no later comma lets callers treat the last field
    // like any other.
    return comma < 0 ? line.size() : comma;
}

std::vector<Field> SplitFields(QStringView line)
{
    std::vector<Field> fields;
    // A blank or all-space line gives no fields rather than one empty field, so it adds no record.
    if (line.trimmed().isEmpty())
        return fields;
    qsizetype pos = 0;
    while (true) {
        while (pos < line.size() && line[pos].isSpace())
            ++pos;
        Field field;
        if (pos < line.size() && line[pos] == Quote) {
            const qsizetype close = line.indexOf(Quote, pos + 1);
            // An unclosed quote runs the field to the end of the line: a line reading "KEY,5 gives
            // the single field KEY,5.
            const qsizetype end = close < 0 ? line.size() : close;
            field = {WithoutControls(line.sliced(pos + 1, end - pos - 1)), true};
            // Anything between the closing quote and the next comma is not part of the field.
            pos = NextComma(line, end);
        } else {
            const qsizetype end = NextComma(line, pos);
            // Unquoted fields are trimmed; quoted ones keep their inner spaces.
            field = {WithoutControls(line.sliced(pos, end - pos)).trimmed(), false};
            pos = end;
        }
        fields.push_back(std::move(field));
        // A trailing comma still yields one more, empty field: "A", splits into A and an empty
        // value.
        if (pos >= line.size())
            return fields;
        ++pos; // past the comma
    }
}

} // namespace

std::vector<SettingsRecord> ParseSettingsRecords(const QByteArray& bytes)
{
    QString text = DecodeSettingsBytes(bytes);
    // CR LF is replaced first so that it counts as one line end, not two; a lone CR then becomes
    // LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    std::vector<SettingsRecord> records;
    for (QStringView line : QStringView(text).split(u'\n')) {
        const std::vector<Field> fields = SplitFields(line);
        // For example, the fields KEY, 5, X give one record KEY=5 and X is dropped, so an odd
        // field never pairs with the next line.
        for (size_t i = 0; i + 1 < fields.size(); i += 2)
            records.push_back({fields[i].text.trimmed(), fields[i + 1].text, fields[i + 1].quoted});
    }
    return records;
}

QByteArray FormatSettingsRecords(const std::vector<SettingsRecord>& records)
{
    QString text;
    for (const SettingsRecord& record : records) {
        // Cleaning removes quotes and control characters, so a value can neither close its quotes
        // early nor start a new line.
        const QString value = CleanSettingsText(record.value);
        text += Quote + CleanSettingsText(record.key) + Quote + Comma;
        text += record.quoted ? Quote + value + Quote : value;
        text += QStringLiteral("\r\n");
    }
    return ToAnsi(text);
}

QString CleanSettingsText(QStringView text)
{
    QString kept = WithoutControls(text);
    kept.remove(Quote);
    return kept.trimmed();
}

QString CheckSettingsText(const QString& text)
{
    if (text.contains(Quote))
        return QStringLiteral("The text cannot contain a double quote (\").");
    for (QChar c : text)
        if (IsControl(c))
            return QStringLiteral("The text cannot contain tabs, line breaks or other control characters.");
    // Text that changes on the round trip through the ANSI code page holds characters the file
    // cannot store.
    if (FromAnsi(ToAnsi(text)) != text)
        return QStringLiteral("The text contains characters that cannot be stored: only the characters "
                              "of the Western European (Windows-1252) character set can.");
    return {};
}

} // namespace data
