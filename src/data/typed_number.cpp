#include "data/typed_number.h"

#include <QLocale>
#include <cmath>

namespace data {

namespace {

std::optional<double> ParseIn(QLocale locale, const QString& text)
{
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> ParseTypedNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const auto value = ParseIn(QLocale::system(), trimmed))
        return value;
    return ParseIn(QLocale::c(), trimmed);
}

} // namespace data
