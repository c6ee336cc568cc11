#pragma once
// Reading the parts of imported fields: templates that picture a field position by position, and
// numbers written with a period or a comma as decimal mark.
#include <QChar>
#include <QString>
#include <optional>

namespace data {

// ExtractByTemplate: the characters of the trimmed value at the positions where the trimmed
// template holds the letter, from the letter's first position up to the first position that holds
// another letter or lies beyond the value. A "+" or "-" just before the first position is put in
// front. A letter the template lacks gives an empty text. Templates are case-sensitive.
QString ExtractByTemplate(const QString& pattern, const QString& value, QChar letter);

// NormaliseDecimal: a text with both a period and a comma, or with neither, is left alone (a
// grouped number such as "1,234.5" is then refused as not numeric). A lone comma becomes a period
// only where the locale's decimal point is a comma, so that "12,5" is 12.5 there and never 125
// anywhere; elsewhere it stays and the number is refused.
QString NormaliseDecimal(const QString& text, QChar localeDecimalPoint);

// A numeric field of an imported file: the trimmed text after NormaliseDecimal with the system
// locale's decimal point, read the same way in every locale. Nothing for a blank, non-numeric,
// grouped or non-finite text.
std::optional<double> ParseImportNumber(const QString& text);

} // namespace data
