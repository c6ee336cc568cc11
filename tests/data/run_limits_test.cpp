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
    };
    for (const Case& c : cases) {
        const data::LimitCheck result = c.check(c.text);
        EXPECT_EQ(result.ok, c.ok) << c.text;
        EXPECT_EQ(result.message.toStdString(), c.message) << c.text;
    }
}
