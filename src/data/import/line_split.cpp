/*
 * Cuts one line of an imported file into a given number of fields. CutLine uses SplitFields when
 * the format's separator name maps to a character, and SplitColumns for "none" and any unknown
 * name. Both return exactly `count` fields and pad with empty ones.
 */
#include "data/import/line_split.h"

namespace data {

std::optional<QChar> SeparatorCharacter(const QString& separatorName)
{
    if (separatorName == QLatin1String("comma"))
        return QLatin1Char(',');
    if (separatorName == QLatin1String("blank"))
        return QLatin1Char(' ');
    if (separatorName == QLatin1String("tab"))
        return QLatin1Char('\t');
    if (separatorName == QLatin1String("colon"))
        return QLatin1Char(':');
    if (separatorName == QLatin1String("semicolon"))
        return QLatin1Char(';');
    return std::nullopt;
}

QStringList SplitFields(const QString& line, QChar separator, int count)
{
    QStringList fields;
    const qsizetype length = line.size();
    qsizetype position = 0;
    const QChar space = QLatin1Char(' ');
    for (int field = 0; field < count; ++field) {
        QString text;
        bool started = false;
        while (position < length) {
            const QChar character = line.at(position);
            if (character == QLatin1Char('"')) {
                ++position;
                continue;
            }
            // With the blank separator, this skip merges a run of spaces: a field ends at its
            // first space, and the spaces that follow are dropped as the next field's leading
            // ones.
            if (!started && character == space) {
                ++position;
                continue;
            }
            if (character == separator) {
                ++position;
                break;
            }
            started = true;
            text.append(character);
            ++position;
        }
        fields.append(text);
    }
    return fields;
}

QStringList SplitColumns(const QString& line, const std::array<int, FormatColumns>& startBytes, int count)
{
    QStringList fields;
    for (int field = 0; field < count; ++field) {
        const auto index = static_cast<std::size_t>(field);
        // Field i ends where column i + 1 starts: start bytes 1, 8 and 20 give fields of 7 and 12
        // characters. The 20th column has no end and is always empty.
        const int start = field < FormatColumns ? startBytes[index] : 0;
        const int next = field + 1 < FormatColumns ? startBytes[index + 1] : 0;
        const int width = next - start;
        if (start < 1 || width <= 0)
            fields.append(QString());
        else
            fields.append(line.mid(start - 1, width));
    }
    return fields;
}

QStringList CutLine(const ImportFormat& format, const QString& line, int count)
{
    if (const auto separator = SeparatorCharacter(format.separator))
        return SplitFields(line, *separator, count);
    return SplitColumns(line, format.startBytes, count);
}

} // namespace data
