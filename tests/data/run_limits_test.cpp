/*
 * Checks the limit functions for typed entries. The text validators return an ok flag with a
 * ready-made message. SpinnerEntry turns typed text into a whole count of steps, and
 * DateSpanRefusal gives the message that refuses a date span, or an empty string.
 */
#include "data/run_limits.h"

#include <gtest/gtest.h>

TEST(RunLimits, GraphSpanAndHazeLevel)
{
    struct Case {
        data::LimitCheck (*check)(const QString&);
        const char* text;
        bool ok;
        const char* message;
    };
    // Both ends of each range are accepted. Text that is not a number, including "nan" and an
    // empty entry, is refused with an empty message, unlike an out-of-range value, whose message
    // names the limit.
    const Case cases[] = {
        {data::ValidateGraphSpan, "30", true, ""},
        {data::ValidateGraphSpan, "5000", true, ""},
        {data::ValidateGraphSpan, "5001", false, "            Graph days \n\nMaximum days for graph is  5000"},
        {data::ValidateGraphSpan, "29.5", false, "            Graph days \n\nMinimum days for graph is  30"},
        {data::ValidateGraphSpan, "many", false, ""},
        {data::ValidateGraphSpan, "nan", false, ""},
        {data::ValidateHazeLevel, "0", true, ""},
        {data::ValidateHazeLevel, "60", true, ""},
        {data::ValidateHazeLevel, "61", false, "            Haze Level \n\nMaximum haze level is  60"},
        {data::ValidateHazeLevel, "-1", false, "            Haze Level\n\nMinimum haze level is  0"},
        {data::ValidateHazeLevel, "", false, ""},
        {data::ValidateStartOffset, "-5000", true, ""},
        {data::ValidateStartOffset, "5001", false, "            Graph days \n\nMaximum days for offset is  5000"},
        {data::ValidateStartOffset, "-5000.5", false, "            Graph days \n\nMaximum days for offset is  5000"},
        {data::ValidateStartOffset, "soon", false, ""},
    };
    for (const Case& c : cases) {
        const data::LimitCheck result = c.check(c.text);
        EXPECT_EQ(result.ok, c.ok) << c.text;
        EXPECT_EQ(result.message.toStdString(), c.message) << c.text;
    }
}

TEST(RunLimits, SpinnerEntriesAreCutToWholeStepsWithinTheirRange)
{
    struct Case {
        const char* text;
        double minimum, maximum;
        int units;
        std::optional<int> expected;
    };
    // The value is checked against its range, then multiplied by units and cut toward zero. So
    // 4.25 in tenths gives 42.5, cut to 42; 12.9 in whole units gives 12; and 6.5 at the maximum
    // gives 65. 4.3 must give 43 even though it has no exact binary form.
    const Case cases[] = {
        {"4.25", 0, 6.5, 10, 42}, {"4.3", 0, 6.5, 10, 43}, {"6.5", 0, 6.5, 10, 65}, {"7", 0, 6.5, 10, std::nullopt},
        {"-0.1", 0, 2.5, 10, std::nullopt}, {"12.9", 1, 50, 1, 12}, {"0.5", 1, 50, 1, std::nullopt},
        {"359.99", 0, 360, 1, 359}, {"north", 0, 360, 1, std::nullopt}, {"", 0, 360, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data::SpinnerEntry(c.text, c.minimum, c.maximum, c.units), c.expected) << c.text;
}

TEST(RunLimits, DateSpanIsRefusedWhenNotForwardOrLongerThanTheLimit)
{
    const QString later = QStringLiteral("Finish Date must be later than start date");
    // A span of zero is refused as well as a backward one. A span of exactly MaximumLines is
    // allowed and half a day more is refused. The third argument switches the wording from
    // timetable lines to calendar days.
    EXPECT_EQ(data::DateSpanRefusal(2460000, 2460000), later);
    EXPECT_EQ(data::DateSpanRefusal(2460000, 2459999.5, true), later);
    EXPECT_EQ(data::DateSpanRefusal(2460000, 2460000 + data::MaximumLines), QString());
    EXPECT_EQ(data::DateSpanRefusal(2460000, 2460000.5 + data::MaximumLines),
              QStringLiteral("Timetable will be more than 5000 lines\n           Please enter new dates "));
    EXPECT_EQ(data::DateSpanRefusal(2460000, 2460001 + data::MaximumLines, true),
              QStringLiteral("Calendar will be more than 5000 days\n           Please enter new dates "));
}
