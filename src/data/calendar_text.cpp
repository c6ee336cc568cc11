/*
 * Reads a typed date in four steps. The text is split into runs of digits and runs of letters, and
 * AssignFields decides which of the three runs is day, month and year from the date order and from
 * how long each number is. A month written as a word becomes 1 to 12 by its English or
 * system-locale name, and FullYear widens a short year around the present year. A date that passes
 * the range check must also survive a round trip through a Julian day, which rejects days beyond
 * the end of their month.
 */
#include "data/calendar_text.h"

#include <QLocale>
#include <array>
#include <cstdlib>
#include <vector>

namespace data {

namespace {

// One run of the text; `numeric` is false for a run of letters.
struct Field {
    QString text;
    bool numeric = false;
    int value() const { return text.toInt(); }
};

constexpr int MaxDayOrMonthDigits = 2;
constexpr int MaxYearDigits = 4;
constexpr int ShortYearDigits = 2;
constexpr int CenturyWindowStart = 30; // a short year below it is of the 2000s
// How far from the present year a widened two-digit year may lie before it is moved by a century.
constexpr int YearsFromPresent = 50;

// Runs of digits and runs of letters; everything else separates them.
std::vector<Field> SplitFields(const QString& text)
{
    std::vector<Field> fields;
    Field current;
    const auto finishField = [&] {
        if (!current.text.isEmpty())
            fields.push_back(current);
        current = {};
    };
    for (const QChar c : text) {
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && !c.isLetter()) {
            finishField();
            continue;
        }
        // A switch between digits and letters ends a field even with no separator, so "13May2007"
        // gives "13", "May" and "2007".
        if (!current.text.isEmpty() && current.numeric != digit)
            finishField();
        current.text.append(c);
        current.numeric = digit;
    }
    finishField();
    return fields;
}

QString LettersOnly(const QString& text)
{
    QString letters;
    for (const QChar c : text) {
        if (c.isLetter())
            letters.append(c);
    }
    return letters;
}

// 1 to 12 for a month name, 0 otherwise.
int MonthNumber(const QString& name)
{
    // Locale names are compared after their non-letters are removed, so a short name with a dot,
    // such as "janv.", also matches a typed "janv".
    static constexpr std::array<const char*, 12> English = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    const QLocale system = QLocale::system();
    for (int month = 1; month <= 12; ++month) {
        const QString english = QString::fromLatin1(English[month - 1]);
        const QStringList names = {english,
                                   english.left(3),
                                   LettersOnly(system.monthName(month, QLocale::LongFormat)),
                                   LettersOnly(system.monthName(month, QLocale::ShortFormat)),
                                   LettersOnly(system.standaloneMonthName(month, QLocale::LongFormat)),
                                   LettersOnly(system.standaloneMonthName(month, QLocale::ShortFormat))};
        for (const QString& candidate : names) {
            // An empty locale name is skipped, so that an empty month field could never match it.
            if (!candidate.isEmpty() && QString::compare(name, candidate, Qt::CaseInsensitive) == 0)
                return month;
        }
    }
    return 0;
}

struct TypedDate {
    Field day;
    Field month;
    Field year;
};

std::optional<TypedDate> AssignFields(const std::vector<Field>& fields, DateOrder order)
{
    // With exactly three fields and at most one of them a word, `numbers` holds two entries when a
    // month name is present and three otherwise.
    if (fields.size() != 3)
        return std::nullopt;
    std::vector<Field> numbers;
    std::optional<Field> named;
    for (const Field& field : fields) {
        if (field.numeric)
            numbers.push_back(field);
        else if (named)
            return std::nullopt;
        else
            named = field;
    }
    if (named) {
        // "2007 May 13" gives year 2007 and day 13, because its first number has four digits.
        // "13-May-07" in day-first order gives day 13 and year 07. In year-first order, "07 May
        // 13" takes 07 as the year and 13 as the day.
        const bool yearFirst = numbers[0].text.size() > ShortYearDigits ||
                               (order == DateOrder::YearMonthDay && numbers[1].text.size() <= ShortYearDigits);
        return yearFirst ? TypedDate{numbers[1], *named, numbers[0]} : TypedDate{numbers[0], *named, numbers[1]};
    }
    // A long first number overrides `order`: "2007-05-13" is read year first even when the order
    // is day-first.
    if (numbers[0].text.size() > ShortYearDigits || order == DateOrder::YearMonthDay)
        return TypedDate{numbers[2], numbers[1], numbers[0]};
    if (order == DateOrder::MonthDayYear)
        return TypedDate{numbers[1], numbers[0], numbers[2]};
    return TypedDate{numbers[0], numbers[1], numbers[2]};
}

int FullYear(const TypedDate& typed, int month, int presentYear)
{
    const int year = typed.year.value();
    if (typed.year.text.size() > ShortYearDigits)
        return year;
    // 29 February of year 00 only exists in 2000, whatever the window or the present year.
    if (year == 0 && month == 2 && typed.day.value() == 29)
        return 2000;
    // Example: "45" with present year 2100 first gives 1945. That lies 155 years back, so it
    // becomes 2045. "07" with present year 2024 gives 2007, which is only 17 years away and stays
    // as it is.
    int full = year < CenturyWindowStart ? 2000 + year : 1900 + year;
    if (full - presentYear > YearsFromPresent)
        full -= 100;
    else if (presentYear - full > YearsFromPresent)
        full += 100;
    return full;
}

} // namespace

std::optional<astro::CalendarDate> ReadCalendarText(const QString& text, DateOrder order, int presentYear)
{
    const auto typed = AssignFields(SplitFields(text), order);
    // A day of more than two digits, or a year of more than four, is refused before any value is
    // read.
    if (!typed || typed->day.text.size() > MaxDayOrMonthDigits || typed->year.text.size() > MaxYearDigits)
        return std::nullopt;
    // A numeric month of three or more digits becomes 0, so the range check below refuses it.
    const int month = typed->month.numeric
                          ? (typed->month.text.size() <= MaxDayOrMonthDigits ? typed->month.value() : 0)
                          : MonthNumber(typed->month.text);
    const astro::CalendarDate date{FullYear(*typed, month, presentYear), month, typed->day.value()};
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        return std::nullopt;
    // A day beyond the month's end (31 February) comes back as another date.
    if (astro::JulianToDate(astro::DateToJulian(date)) != date)
        return std::nullopt;
    return date;
}

} // namespace data
