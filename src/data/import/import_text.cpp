/*
 * Reads the parts of imported fields. ExtractByTemplate cuts one part out of a field at the
 * positions its letter holds in a template. ParseImportNumber turns a part or a whole field into a
 * number, after NormaliseDecimal has accepted a lone comma as the decimal mark where the system
 * locale uses one.
 */
#include "data/import/import_text.h"

#include "data/typed_number.h"

#include <QLocale>

namespace data {

namespace {

// The characters that mark a part's positions in a template; any other character is a picture of
// the text that stands there.
bool IsMarker(QChar character) { return character.isLetter() || character == QLatin1Char('0'); }

} // namespace

QString ExtractByTemplate(const QString& pattern, const QString& value, QChar letter)
{
    const QString trimmedPattern = pattern.trimmed();
    const QString trimmedValue = value.trimmed();
    const qsizetype first = trimmedPattern.indexOf(letter);
    if (first < 0)
        return {};
    QString part;
    // For pattern "yyyymmdd.0000" and value "20200531.5", letter 'm' starts at 4 and takes "05",
    // stopping at the first 'd'. For '0' the loop stops when the value runs out, which gives "5".
    for (qsizetype position = first; position < trimmedPattern.size() && position < trimmedValue.size(); ++position) {
        const QChar marker = trimmedPattern.at(position);
        if (marker != letter && IsMarker(marker))
            break;
        if (marker == letter)
            part.append(trimmedValue.at(position));
    }
    if (first > 0 && first <= trimmedValue.size()) {
        const QChar before = trimmedValue.at(first - 1);
        if (before == QLatin1Char('+') || before == QLatin1Char('-'))
            part.prepend(before);
    }
    return part;
}

QString NormaliseDecimal(const QString& text, QChar localeDecimalPoint)
{
    const bool period = text.contains(QLatin1Char('.'));
    const bool comma = text.contains(QLatin1Char(','));
    if (period == comma || localeDecimalPoint != QLatin1Char(','))
        return text;
    QString normalised = text;
    normalised.replace(QLatin1Char(','), QLatin1Char('.'));
    return normalised;
}

std::optional<double> ParseImportNumber(const QString& text)
{
    // DecimalPointAccepted: the system's decimal point, asked once.
    static const QChar decimalPoint = QLocale::system().decimalPoint().at(0);
    const QString normalised = NormaliseDecimal(text.trimmed(), decimalPoint);
    // A comma still here belongs to a grouped number, or is a lone comma outside a comma locale;
    // it is refused before ParseTypedNumber sees it.
    if (normalised.contains(QLatin1Char(',')))
        return std::nullopt;
    return ParseTypedNumber(normalised);
}

} // namespace data
