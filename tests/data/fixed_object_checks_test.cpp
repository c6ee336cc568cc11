/*
 * Tests the entry checks for fixed objects. CheckFixedObjectField judges the text of one box and
 * returns an empty message when it accepts it. CheckFixedObjectEntry checks the boxes of an entry
 * in order, stops at the first refusal, and on acceptance yields the FixedObject as it will be
 * stored. Expected messages are compared exactly, including their leading and trailing spaces.
 */
#include "data/fixed_object_checks.h"

#include <gtest/gtest.h>

namespace {

using data::FixedObjectField;

// The eight values are RA hours, minutes and seconds, declination degrees, minutes and seconds,
// equinox and magnitude. The name is fixed as "Object".
data::FixedObjectEntry Entry(QStringList values)
{
    return {"Object", values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
}

TEST(FixedObjectChecks, EachBoxHasItsOwnMessages)
{
    const struct {
        FixedObjectField field;
        const char* typed;
        const char* message; // "" when accepted
    } cases[] = {
        {FixedObjectField::RaHours, "24", ""},
        {FixedObjectField::RaHours, "5.5", ""},
        {FixedObjectField::RaHours, "24.1", "Hour range 0 to 24 exceeded "},
        {FixedObjectField::RaHours, "-1", "Hour range 0 to 24 exceeded "},
        {FixedObjectField::RaHours, "", "  RA hours must be a number "},
        {FixedObjectField::RaMinutes, "60", ""},
        {FixedObjectField::RaMinutes, "61", "Minutes range 0 to 60 exceeded "},
        {FixedObjectField::RaMinutes, "1e1", "  RA minutes must be a number "}, // stored as "1e"
        {FixedObjectField::RaSeconds, "59.9", ""},                              // stored as "59"
        {FixedObjectField::RaSeconds, "x", "  RA seconds must be a number "},
        {FixedObjectField::RaSeconds, "60.5", "Seconds range 0 to 60 exceeded "},
        {FixedObjectField::DecDegrees, "-90", ""},
        {FixedObjectField::DecDegrees, "+90.5", "Declination range -90 to + 90 exceeded "},
        {FixedObjectField::DecDegrees, "nan", "  Declination degrees must be a number "},
        {FixedObjectField::DecMinutes, "-1", "Minutes range 0 to 60 exceeded "},
        {FixedObjectField::DecMinutes, "a", "  Declination minutes must be a number "},
        {FixedObjectField::DecSeconds, "60", ""},
        {FixedObjectField::DecSeconds, "61", "Seconds range 0 to 60 exceeded "},
        {FixedObjectField::DecSeconds, "", "  Declination seconds must be a number "},
        {FixedObjectField::Equinox, "1950", ""},
        {FixedObjectField::Equinox, "999", "Equinox must be between 1000 and 3000 "},
        {FixedObjectField::Equinox, "J2000", "  Equinox must be a number "},
        {FixedObjectField::Magnitude, "", ""},
        {FixedObjectField::Magnitude, "-20", ""},
        {FixedObjectField::Magnitude, "30.1", "Magnitude must be between -20 and 30"},
        {FixedObjectField::Magnitude, "bright", "  Magnitude must be a number "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::CheckFixedObjectField(c.field, c.typed), QString::fromLatin1(c.message))
            << static_cast<int>(c.field) << " \"" << c.typed << '"';
    }
}

TEST(FixedObjectChecks, AnEntryStopsAtTheFirstRefusal)
{
    // Four boxes are wrong, but only the first in box order, the RA hours, is reported.
    const auto check = data::CheckFixedObjectEntry(Entry({"25", "61", "x", "99", "", "", "", ""}));
    ASSERT_FALSE(check.accepted());
    EXPECT_EQ(check.refused, FixedObjectField::RaHours);
    EXPECT_EQ(check.message, "Hour range 0 to 24 exceeded ");

    // Blank minutes and seconds pass within an entry even though blank boxes fail the single-box
    // check. The refusal therefore falls on the equinox of 1, which is below 1000.
    const auto equinox = data::CheckFixedObjectEntry(Entry({"5", "", "", "0", "", "", "1", ""}));
    EXPECT_EQ(equinox.refused, FixedObjectField::Equinox);
}

TEST(FixedObjectChecks, AnAcceptedEntryGivesTheRecordAsStored)
{
    // Spaces are trimmed and blank boxes become "0". The seconds "12.5" keep only their whole
    // part, and "-00" keeps its sign. A blank equinox becomes 2000 and a blank magnitude becomes
    // -100.
    const auto check = data::CheckFixedObjectEntry(Entry({" 5 ", "", "12.5", "-00", "30", "", "", ""}));
    ASSERT_TRUE(check.accepted()) << check.message.toStdString();
    const data::FixedObject& object = check.object;
    EXPECT_EQ(object.name, "Object");
    EXPECT_EQ(object.raHours, "5");
    EXPECT_EQ(object.raMinutes, "0");
    EXPECT_EQ(object.raSeconds, "12");
    EXPECT_EQ(object.decDegrees, "-00");
    EXPECT_EQ(object.decMinutes, "30");
    EXPECT_EQ(object.decSeconds, "0");
    EXPECT_EQ(object.equinox, 2000.0f);
    EXPECT_EQ(object.magnitude, -100.0f);
    EXPECT_TRUE(data::FixedObjectUsable(object));
}

TEST(FixedObjectChecks, ADeclinationBeyondThePoleIsRefusedOnTheDegrees)
{
    // Every part lies in its range, the whole does not.
    const auto check = data::CheckFixedObjectEntry(Entry({"5", "0", "0", "90", "30", "0", "2000", "5"}));
    // The refusal for 90° 30′ is placed on the degrees box. Exactly -90° 0′ 0″, at the pole
    // itself, is accepted.
    EXPECT_EQ(check.refused, FixedObjectField::DecDegrees);
    EXPECT_EQ(check.message, "Declination range -90 to + 90 exceeded ");
    EXPECT_TRUE(data::CheckFixedObjectEntry(Entry({"5", "0", "0", "-90", "0", "0", "2000", "5"})).accepted());
}

} // namespace
