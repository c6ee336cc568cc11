// Hour labels of the time axis: how many hours apart they stand, and what they read in local and
// universal time for whole- and half-hour zones and in summer time.
#include "graph/text/hour_labels.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

TEST(HourLabels, StepIsTheFewestHoursThatLetTheLabelsFit)
{
    struct Case {
        const char* what;
        double maxSize;
        double textSize;
        bool fullDay;
        int step;
    };
    // The step is the smallest of 1, 2, 3, 4 and 6 for which the label count times textSize fits
    // in maxSize. A full day counts 24, 12, 8 and 6 labels for the first four steps. A 20-hour
    // line counts 20, 10, 7 and 5, where 7 is 20 / 3 rounded up. When none of these fit, or there
    // is no room at all, the step falls back to 6.
    const Case cases[] = {
        {"600 px portrait, 14 px characters: 24 x 30.8 > 600, 12 x 30.8 fits", 600, 2.2 * 14, true, 2},
        {"24 labels just fit", 24 * 30.0, 30.0, true, 1},
        {"a pixel short of 24 labels", 24 * 30.0 - 1, 30.0, true, 2},
        {"8 labels fit, 12 do not", 8 * 30.0, 30.0, true, 3},
        {"6 labels fit, 8 do not", 6 * 30.0, 30.0, true, 4},
        {"not even 6 fit", 6 * 30.0 - 1, 30.0, true, 6},
        {"a 20-hour line: 20 labels fit", 20 * 16.0, 16.0, false, 1},
        {"a 20-hour line: 10 fit, 20 do not", 10 * 16.0, 16.0, false, 2},
        {"a 20-hour line: 7 fit", 7 * 16.0, 16.0, false, 3},
        {"a 20-hour line: 5 fit", 5 * 16.0, 16.0, false, 4},
        {"a 20-hour line: nothing fits", 4 * 16.0, 16.0, false, 6},
        {"no room at all", 0, 16.0, true, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimetableHourMod(c.maxSize, c.textSize, c.fullDay), c.step) << c.what;
}

TEST(HourLabels, LabelsReadZoneTimeAndUniversalTimeWithinADay)
{
    // Hours -12 to 12 every 6 give five labels, both ends included. Local labels read the hour on
    // a 24-hour clock; universal labels take off the zone's hour, so -12 gives -13 + 24 = 11.
    const std::vector<HourLabel> labels = HourLabels({-12, 12}, 6, {1, 0}, false);
    ASSERT_EQ(labels.size(), 5u);
    const char* local[] = {"12", "18", "0", "6", "12"};
    const char* universal[] = {"11", "17", "23", "5", "11"};
    for (std::size_t k = 0; k < labels.size(); ++k) {
        EXPECT_EQ(labels[k].hour, -12 + 6 * int(k));
        EXPECT_EQ(labels[k].local, local[k]) << "hour " << labels[k].hour;
        EXPECT_EQ(labels[k].universal, universal[k]) << "hour " << labels[k].hour;
    }
}

TEST(HourLabels, HalfHourZoneGivesUniversalLabelsWithAHalf)
{
    // India: the zone is 5.5 hours east, the site's clock on it.
    const std::vector<HourLabel> labels = HourLabels({-10, 10}, 2, {5.5, 0}, false);
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels.front().local, "14");
    EXPECT_EQ(labels.front().universal, "8.5"); // -10 - 5.5 + 24
    EXPECT_EQ(labels[5].local, "0");
    EXPECT_EQ(labels[5].universal, "18.5");
    EXPECT_EQ(labels.back().universal, "4.5");
}

TEST(HourLabels, SummerTimeShiftsOnlyTheLocalLabels)
{
    // Hours 0 to 24 every 4 give seven labels. Summer time adds one hour to the local labels only.
    const std::vector<HourLabel> winter = HourLabels({0, 24}, 4, {1, 0}, false);
    const std::vector<HourLabel> summer = HourLabels({0, 24}, 4, {1, 0}, true);
    ASSERT_EQ(winter.size(), summer.size());
    EXPECT_EQ(winter.front().local, "0");
    EXPECT_EQ(summer.front().local, "1");
    EXPECT_EQ(summer.back().local, "1"); // 25 o'clock is 1 in the morning
    for (std::size_t k = 0; k < winter.size(); ++k)
        EXPECT_EQ(summer[k].universal, winter[k].universal);
}

TEST(HourLabels, TextsArePlainNumbersFromZeroToTwentyFour)
{
    const struct {
        double hours;
        const char* text;
    } cases[] = {{0, "0"}, {24, "24"}, {-1, "23"}, {25, "1"}, {-12.5, "11.5"}, {36.25, "12.25"},
                 {-0.0, "0"}, {5.5000000001, "5.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(HourLabelText(c.hours), c.text) << c.hours;
}

TEST(HourLabels, OnlyMultiplesOfTheStepAreLabelled)
{
    // Only multiples of the step within 2 to 22 are labelled, so the ends 2 and 22 get no label.
    // On -10 to 10 with a step of 3, the first multiple is -9.
    const std::vector<HourLabel> labels = HourLabels({2, 22}, 4, {0, 0}, false);
    std::vector<int> hours;
    for (const HourLabel& label : labels)
        hours.push_back(label.hour);
    EXPECT_EQ(hours, (std::vector<int>{4, 8, 12, 16, 20}));
    EXPECT_EQ(HourLabels({-10, 10}, 3, {0, 0}, false).front().hour, -9);
}

} // namespace
} // namespace graph
