#include "data/date_order.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using data::DateOrder;

TEST(DateOrder, ReadFromTheShortDatePattern)
{
    const struct {
        const char* pattern;
        std::optional<DateOrder> order;
    } cases[] = {
        {"d MMM yyyy", DateOrder::DayMonthYear}, // the C locale
        {"dd/MM/yyyy", DateOrder::DayMonthYear},
        {"dd.MM.yy", DateOrder::DayMonthYear},
        {"d.MM.yy 'г'.", DateOrder::DayMonthYear},
        {"M/d/yy", DateOrder::MonthDayYear},
        {"ddd M/d/yy", DateOrder::MonthDayYear},     // a weekday name is not the day
        {"'day' M/d/yy", DateOrder::MonthDayYear},   // nor is quoted text
        {"'it''s' M/d/yy", DateOrder::MonthDayYear}, // a doubled quote stays inside the quotes
        {"yyyy-MM-dd", DateOrder::YearMonthDay},
        {"yyyy. MM. dd.", DateOrder::YearMonthDay},
        {"yy. M. d.", DateOrder::YearMonthDay},
        {"", std::nullopt},
        {"HH:mm", std::nullopt},
        {"MM/yyyy", std::nullopt},
        {"yyyy/dd/MM", std::nullopt},
        {"'d' M yyyy", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::DateOrderFromPattern(QString::fromUtf8(c.pattern)), c.order) << c.pattern;
}

TEST(DateOrder, DetectedOrderNeverFails)
{
    // The tests run in the POSIX "C" locale, whose pattern is day first.
    if (QLocale::system().language() != QLocale::C)
        GTEST_SKIP() << "run with LC_ALL=C";
    EXPECT_EQ(data::DetectDateOrder(), DateOrder::DayMonthYear);
}

TEST(DateOrder, Codes)
{
    EXPECT_EQ(data::DateOrderCode(DateOrder::DayMonthYear), "DMY");
    EXPECT_EQ(data::DateOrderCode(DateOrder::MonthDayYear), "MDY");
    EXPECT_EQ(data::DateOrderCode(DateOrder::YearMonthDay), "YMD");
}

} // namespace
