#pragma once
// Almanac-style comparison: reports input, expected, got and the difference in a natural unit.
#include <cmath>
#include <string>
#include <gtest/gtest.h>

namespace testsupport {

constexpr double Arcsecond = 3.14159265358979323846 / 648000.0;
constexpr double SecondOfDay = 1.0 / 86400.0;

// Checks |value - expected| <= tolerance; `unit` scales the printed difference (e.g. Arcsecond)
// and `unitName` names it.
inline void ExpectNear(double value, double expected, double tolerance, const std::string& what,
                       double unit = 1.0, const std::string& unitName = "")
{
    const double difference = value - expected;
    EXPECT_TRUE(std::isfinite(value) && std::fabs(difference) <= tolerance)
        << what << ": expected " << expected << ", got " << value << ", difference "
        << difference / unit << unitName << " (tolerance " << tolerance / unit << unitName << ")";
}

} // namespace testsupport
