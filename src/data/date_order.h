#pragma once
// The order in which the system writes day, month and year in its short dates. Typed dates, the
// dates of imported files and the element editor's date boxes follow it.
#include <QString>
#include <optional>

namespace data {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// "DMY", "MDY" or "YMD".
QString DateOrderCode(DateOrder order);

// The order of a Qt date pattern such as "dd/MM/yyyy", "M/d/yy" or "yyyy-MM-dd". Quoted literal
// text and weekday names ("ddd", "dddd") are passed over. Nothing when the pattern lacks a day, a
// month or a year, or puts them in another order.
std::optional<DateOrder> DateOrderFromPattern(const QString& pattern);

// The order of the system locale's short date pattern. An unrecognised pattern gives day, month,
// year: a strange locale must never stop the program from starting.
DateOrder DetectDateOrder();

} // namespace data
