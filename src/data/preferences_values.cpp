#include "data/preferences_values.h"
#include "data/settings_file_syntax.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace data {

namespace {

// Round half to even, as every conversion of a real number to an integer in the program does
// (nearbyint rounds that way in the default floating-point environment).
double RoundHalfEven(double value) { return std::nearbyint(value); }

// Whole degrees of azimuth 0 to 360: v - 360 floor(v / 360), which can round up to 360.
double ReduceToFullCircle(double degrees)
{
    double reduced = degrees - 360.0 * std::floor(degrees / 360.0);
    while (reduced < 0.0)
        reduced += 360.0;
    while (reduced > 360.0)
        reduced -= 360.0;
    return reduced;
}

// The number brought to the key's field by its rule; nullopt when the key refuses it.
std::optional<double> AcceptedNumber(const PreferenceKey& key, double number, bool whole)
{
    double value = number;
    switch (key.rule) {
    case NumberRule::Range:
        break;
    case NumberRule::Clamp:
        value = std::clamp(value, key.minimum, key.maximum);
        break;
    case NumberRule::Azimuth:
        // The reduction needs a number the field could have held; 1e135 degrees is no direction.
        if (value < key.minimum || value > key.maximum)
            return std::nullopt;
        value = ReduceToFullCircle(value);
        break;
    case NumberRule::GridSpacing:
        if (value != 7.0 && value != 10.0)
            return std::nullopt;
        break;
    }
    if (whole)
        value = RoundHalfEven(value);
    if (value < key.minimum || value > key.maximum)
        return std::nullopt;
    return value;
}

template <typename Number>
bool StoreNumber(Number& target, const PreferenceKey& key, QStringView text)
{
    const std::optional<double> number = ParseSettingsNumber(text);
    if (!number)
        return false;
    const std::optional<double> accepted = AcceptedNumber(key, *number, std::is_integral_v<Number>);
    if (!accepted)
        return false;
    target = static_cast<Number>(*accepted);
    return true;
}

WeekFlags WeekFlagsFromText(QStringView text)
{
    WeekFlags days{};
    for (size_t day = 0; day < days.size(); ++day)
        days[day] = FlagOf(static_cast<qsizetype>(day) < text.size() && text[day] == u'Y');
    return days;
}

QString WeekFlagsText(const WeekFlags& days)
{
    QString text;
    for (std::int16_t day : days)
        text += IsOn(day) ? u'Y' : u'N';
    return text;
}

// Helper for std::visit over the field alternatives.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang 14, used for fuzzing).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

std::optional<double> ParseSettingsNumber(QStringView text)
{
    const QByteArray digits = text.trimmed().toLatin1();
    // from_chars takes no '+' but would take "inf" and "nan": after one optional sign a number
    // must start with a digit or a point.
    const qsizetype start = digits.startsWith('+') ? 1 : 0;
    const qsizetype body = start + (digits.startsWith('-') ? 1 : 0);
    if (body >= digits.size() ||
        !(std::isdigit(static_cast<unsigned char>(digits[body])) || digits[body] == '.'))
        return std::nullopt;
    double value = 0.0;
    const char* end = digits.constData() + digits.size();
    const auto [stop, error] = std::from_chars(digits.constData() + start, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatSettingsSingle(float value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, end - buffer);
}

QString FitSettingsText(QStringView text, int width)
{
    return CleanSettingsText(text).left(width).trimmed();
}

bool StorePreferenceValue(Preferences& record, const PreferenceKey& key, QStringView value)
{
    return std::visit(
        Overloaded{
            [](std::monostate) { return false; },
            [&](QString Preferences::*field) {
                record.*field = FitSettingsText(value, key.width);
                return true;
            },
            [&](WeekFlags Preferences::*field) {
                record.*field = WeekFlagsFromText(value);
                return true;
            },
            [&](auto Preferences::*field) { return StoreNumber(record.*field, key, value); },
        },
        key.field);
}

void StorePreferenceDefault(Preferences& record, const PreferenceKey& key)
{
    StorePreferenceValue(record, key, QString::fromLatin1(key.defaultValue));
}

QString PreferenceValueText(const Preferences& record, const PreferenceKey& key)
{
    return std::visit(
        Overloaded{
            [&](std::monostate) { return QString::fromLatin1(key.defaultValue); },
            [&](QString Preferences::*field) { return FitSettingsText(record.*field, key.width); },
            [&](WeekFlags Preferences::*field) { return WeekFlagsText(record.*field); },
            [&](float Preferences::*field) { return FormatSettingsSingle(record.*field); },
            [&](auto Preferences::*field) { return QString::number(record.*field); },
        },
        key.field);
}

bool IsQuotedPreference(const PreferenceKey& key)
{
    return !std::holds_alternative<std::int16_t Preferences::*>(key.field) &&
           !std::holds_alternative<std::int32_t Preferences::*>(key.field) &&
           !std::holds_alternative<float Preferences::*>(key.field);
}

} // namespace data
