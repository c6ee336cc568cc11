#include "data/typed_number.h"

#include <QLocale>
#include <cmath>

namespace data {

namespace {

// The locale of a number conversion, grouped numbers refused. Made once, and as a copy by name of
// the system's locale: the system locale itself asks the system again for its decimal point and
// digits at every conversion, which costs more than the conversion, and they do not change while
// the program runs.
QLocale NumberLocale(QLocale locale)
{
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

std::optional<double> ParseIn(const QLocale& locale, const QString& text)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> ParseTypedNumber(const QString& text)
{
    static const QLocale system = NumberLocale(QLocale(QLocale::system().name()));
    static const QLocale c = NumberLocale(QLocale::c());
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const auto value = ParseIn(system, trimmed))
        return value;
    return ParseIn(c, trimmed);
}

} // namespace data
