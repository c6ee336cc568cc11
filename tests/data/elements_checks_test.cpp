/*
 * Checks orbital elements typed for a comet (style C) or a minor planet (style M): each field's
 * value check and message, the date captions, an entry check that keeps every refusal, the
 * elements an accepted entry yields, far-orbit warnings, and reading a date from three calendar
 * boxes or one Julian box. Halley and Ceres give a valid entry of each style, and the tests change
 * one field at a time. JulianDates and CalendarDates supply the date rules with 2024 as the
 * present year. Messages begin with the field's caption, which depends on the style, then a line
 * break.
 */
#include "data/elements_checks.h"
#include "support/expect_near.h"

#include <gtest/gtest.h>

namespace {

using data::ElementsField;

// The style codes are chars, and an accepted entry's elements carry them in style.
constexpr char Comet = 'C';
constexpr char MinorPlanet = 'M';

// With Julian entry the Date check reads julianDate: 2100000 there is refused.
data::DateEntryRules JulianDates()
{
    return {true, data::DateOrder::DayMonthYear, 2024};
}

data::DateEntryRules CalendarDates(data::DateOrder order)
{
    return {false, order, 2024};
}

// A comet entry with no mean anomaly. Its Julian text and calendar boxes name the same moment:
// 1986 February 8 begins at 2446469.5, and adding 0.1983 gives 2446469.6983.
data::ElementsEntry Halley()
{
    data::ElementsEntry entry;
    entry.style = Comet;
    entry.name = "1P/Halley";
    entry.julianDate = "2446469.6983";
    entry.date = {"1986", "2", "8.1983"};
    entry.argumentOfPerihelion = "112.2128";
    entry.ascendingNode = "59.0720";
    entry.inclination = "162.1951";
    entry.eccentricity = "0.96792";
    entry.distance = "0.57516";
    entry.absoluteMagnitude = "5.5";
    entry.magnitudeConstant = "8";
    return entry;
}

// A minor planet entry whose calendar boxes, 2025-11-21, give the same epoch 2461000.5 as its
// Julian text. Its magnitudes are left blank.
data::ElementsEntry Ceres()
{
    data::ElementsEntry entry;
    entry.style = MinorPlanet;
    entry.name = "(1) Ceres";
    entry.julianDate = "2461000.5";
    entry.date = {"2025", "11", "21"};
    entry.meanAnomaly = "231.53975";
    entry.argumentOfPerihelion = "73.29974";
    entry.ascendingNode = "80.24963";
    entry.inclination = "10.58789";
    entry.eccentricity = "0.0795763";
    entry.distance = "2.7656157";
    entry.absoluteMagnitude = "";
    entry.magnitudeConstant = "";
    return entry;
}

// Keeps the refused fields in the order the check reports them, so a test compares the order as
// well as the set.
std::vector<ElementsField> RefusedFields(const data::ElementsEntryCheck& check)
{
    std::vector<ElementsField> fields;
    for (const auto& refusal : check.refusals)
        fields.push_back(refusal.field);
    return fields;
}

TEST(ElementsChecks, ValueMessagesBeginWithTheCaptionAndALineBreak)
{
    const struct {
        ElementsField field;
        char style;
        const char* typed;
        const char* message; // "" when accepted
    } cases[] = {
        {ElementsField::ArgumentOfPerihelion, Comet, "360", ""},
        {ElementsField::ArgumentOfPerihelion, Comet, "360.5", "Argument of Perihelion\nmust lie between 0 and 360 degrees"},
        {ElementsField::AscendingNode, Comet, "-0.1", "Ascending Node\nmust lie between 0 and 360 degrees"},
        {ElementsField::MeanAnomaly, MinorPlanet, "x", "Mean Anomaly\nmust be a number"},
        {ElementsField::Inclination, Comet, "-180", ""},
        {ElementsField::Inclination, Comet, "200", "Inclination\nmust lie between -180 and +180 degrees"},
        {ElementsField::Distance, Comet, "0", "Perihelion Distance\nmust be positive"},
        {ElementsField::Distance, Comet, "600", ""}, // only a warning
        {ElementsField::Distance, MinorPlanet, "-1", "Semi-major Axis\nmust be positive"},
        {ElementsField::Distance, MinorPlanet, "10000000", ""},
        {ElementsField::Distance, Comet, "0.0001", ""},
        {ElementsField::Distance, Comet, "0.00005", "Perihelion Distance\n must be at least 0.0001 "},
        {ElementsField::Distance, MinorPlanet, "1e8", "Semi-major Axis\n must not exceed 10000000 "},
        {ElementsField::Distance, MinorPlanet, "", "Semi-major Axis\nmust be a number"},
        {ElementsField::Eccentricity, Comet, "1.1", ""},
        {ElementsField::Eccentricity, Comet, "-0.01", "Eccentricity\nmust be positive"},
        {ElementsField::Eccentricity, Comet, "1.2", "Eccentricity\n must be less than 1.1 "},
        {ElementsField::Eccentricity, MinorPlanet, "0.99", ""},
        {ElementsField::Eccentricity, MinorPlanet, "1", "Eccentricity\n must be less than 1 "},
        {ElementsField::Eccentricity, MinorPlanet, "-0.1", "Eccentricity\nmust be positive"},
        {ElementsField::AbsoluteMagnitude, Comet, "", ""},
        {ElementsField::AbsoluteMagnitude, Comet, "29.9", ""},
        {ElementsField::AbsoluteMagnitude, Comet, "30", "Absolute Magnitude\nmust lie between -20 and 30"},
        {ElementsField::AbsoluteMagnitude, MinorPlanet, "-20", "Absolute Magnitude\nmust lie between -20 and 30"},
        {ElementsField::MagnitudeConstant, Comet, "50", ""},
        {ElementsField::MagnitudeConstant, Comet, "-1", "Magnitude Constant\nmust lie between 0 and 50"},
        {ElementsField::MagnitudeConstant, MinorPlanet, "-1", ""},
        {ElementsField::MagnitudeConstant, MinorPlanet, "1.01", "Magnitude Constant\nmust lie between -1 and 1"},
        {ElementsField::MagnitudeConstant, MinorPlanet, "G", "Magnitude Constant\nmust be a number"},
    };
    // Accepted bounds include the edge values 360, -180, 1.1 for a comet's eccentricity and 50 for
    // its constant. Some messages keep spaces around the limit, as in " must be at least 0.0001 ",
    // and are compared exactly. A comet distance of 600 passes here, since only the entry check
    // warns about it.
    for (const auto& c : cases) {
        EXPECT_EQ(data::CheckElementsValue(c.field, c.style, c.typed), QString::fromLatin1(c.message))
            << static_cast<int>(c.field) << ' ' << c.style << " \"" << c.typed << '"';
    }
}

TEST(ElementsChecks, DateCaptionsFollowTheStyleAndTheEntry)
{
    // The calendar caption is compared with its inner spacing exactly.
    EXPECT_EQ(data::ElementsFieldCaption(ElementsField::Date, Comet, false), "Perihelion Date    UT date ");
    EXPECT_EQ(data::ElementsFieldCaption(ElementsField::Date, Comet, true), "Perihelion Date in Julian Days");
    EXPECT_EQ(data::ElementsFieldCaption(ElementsField::Date, MinorPlanet, true), "Epoch of the Elements");
}

TEST(ElementsChecks, EveryCheckOfTheStyleRunsAndEachRefusalIsKept)
{
    data::ElementsEntry comet = Halley();
    comet.julianDate = "2100000";
    comet.inclination = "200";
    comet.distance = "0";
    comet.magnitudeConstant = "60";
    comet.meanAnomaly = "not checked for a comet";
    // Every check for the style runs, so one entry collects four refusals, while a comet's
    // meanAnomaly text is not checked at all.
    const auto check = data::CheckElementsEntry(comet, JulianDates());
    EXPECT_EQ(RefusedFields(check), (std::vector{ElementsField::Date, ElementsField::Inclination, ElementsField::Distance,
                                                 ElementsField::MagnitudeConstant}));
    EXPECT_EQ(check.refusals[0].message, "Perihelion Date in Julian Days\nmust lie between 2200000 and 2700000");

    data::ElementsEntry minorPlanet = Ceres();
    minorPlanet.julianDate = "epoch";
    minorPlanet.meanAnomaly = "400";
    minorPlanet.argumentOfPerihelion = "-1";
    minorPlanet.eccentricity = "1.5";
    const auto minorCheck = data::CheckElementsEntry(minorPlanet, JulianDates());
    // Refusals follow the order of the checks, not of the fields: for a minor planet the argument
    // of perihelion comes before the date.
    EXPECT_EQ(RefusedFields(minorCheck), (std::vector{ElementsField::ArgumentOfPerihelion, ElementsField::Date,
                                                      ElementsField::MeanAnomaly, ElementsField::Eccentricity}));
    EXPECT_EQ(minorCheck.refusals[1].message, "Epoch of the Elements\nmust be a number");
}

TEST(ElementsChecks, AnAcceptedCometKeepsOnlyItsOwnFields)
{
    data::ElementsEntry entry = Halley();
    entry.meanAnomaly = "123";
    const auto check = data::CheckElementsEntry(entry, JulianDates());
    ASSERT_TRUE(check.accepted());
    EXPECT_TRUE(check.warnings.isEmpty());
    // Fields of the other style are zeroed, so the mean anomaly typed for a comet is not kept.
    const astro::OrbitalElements& e = check.elements;
    EXPECT_EQ(e.style, 'C');
    EXPECT_EQ(e.name, "1P/Halley");
    EXPECT_EQ(e.perihelionDate, 2446469.6983); // the fraction of the Julian date is kept
    EXPECT_EQ(e.perihelionDistance, 0.57516);
    EXPECT_EQ(e.eccentricity, 0.96792);
    EXPECT_EQ(e.meanAnomaly, 0);
    EXPECT_EQ(e.semiMajorAxis, 0);
    EXPECT_EQ(e.epoch, 0);
    EXPECT_EQ(e.absoluteMagnitude, 5.5f);
    EXPECT_EQ(e.magnitudeConstant, 8.0f);
    // The built elements also pass the astro-level check.
    EXPECT_EQ(astro::CheckOrbitalElements(e), astro::ElementsFault::None);
}

TEST(ElementsChecks, AnAcceptedMinorPlanetWithBlankMagnitudes)
{
    const auto check = data::CheckElementsEntry(Ceres(), CalendarDates(data::DateOrder::DayMonthYear));
    ASSERT_TRUE(check.accepted()) << check.refusals[0].message.toStdString();
    const astro::OrbitalElements& e = check.elements;
    EXPECT_EQ(e.style, 'M');
    EXPECT_EQ(e.epoch, 2461000.5);
    EXPECT_EQ(e.semiMajorAxis, 2.7656157);
    EXPECT_EQ(e.meanAnomaly, 231.53975);
    EXPECT_EQ(e.perihelionDate, 0);
    EXPECT_EQ(e.perihelionDistance, 0);
    // Blank magnitudes become -100 for the absolute magnitude and -1 for the constant.
    EXPECT_EQ(e.absoluteMagnitude, -100.0f);
    EXPECT_EQ(e.magnitudeConstant, -1.0f);
}

TEST(ElementsChecks, FarOrbitsWarnButAreAccepted)
{
    data::ElementsEntry comet = Halley();
    comet.distance = "500.5";
    // 500.5 passes every value check but draws a comet warning, so the entry is accepted with that
    // one message.
    const auto cometCheck = data::CheckElementsEntry(comet, JulianDates());
    EXPECT_TRUE(cometCheck.accepted());
    EXPECT_EQ(cometCheck.warnings, QStringList{"Perihelion outside Solar system ?"});

    data::ElementsEntry minorPlanet = Ceres();
    minorPlanet.distance = "100001";
    // 100001 for a minor planet likewise draws a warning and is still accepted.
    const auto minorCheck = data::CheckElementsEntry(minorPlanet, JulianDates());
    EXPECT_TRUE(minorCheck.accepted());
    EXPECT_EQ(minorCheck.warnings, QStringList{"Orbit as far as nearset stars ?"});
}

TEST(ElementDateEntry, ThreeBoxesInTheSystemsOrder)
{
    const struct {
        data::DateOrder order;
        data::ElementDateBoxes boxes;
        double julian;
    } cases[] = {
        {data::DateOrder::DayMonthYear, {"1986", "2", "9.45894"}, 2446470.5 + 0.45894},
        {data::DateOrder::MonthDayYear, {"1986", "2", "9.45894"}, 2446470.5 + 0.45894},
        {data::DateOrder::YearMonthDay, {"1986", "2", "9.45894"}, 2446470.5 + 0.45894},
        {data::DateOrder::DayMonthYear, {"2024", "09", "27.74013"}, 2460580.5 + 0.74013},
        // A day a hair below a whole number belongs to that day, with a fraction just below 0.
        {data::DateOrder::DayMonthYear, {"2024", "9", "27.9995"}, 2460581.5 - 0.0005},
        {data::DateOrder::DayMonthYear, {"2000", "2", "29"}, 2451603.5},
    };
    for (const auto& c : cases) {
        // The boxes are named year, month and day, and each order gives the same result. A
        // fraction on the day is added to its midnight: 1986-2-9.45894 is 2446470.5 plus 0.45894.
        // 27.9995 is taken as day 28 less 0.0005, the same Julian number as day 27 plus 0.9995.
        const auto result = data::ReadElementCalendarDate(c.boxes, c.order, 2024);
        ASSERT_TRUE(result.accepted()) << c.boxes.day.toStdString() << ": " << result.message.toStdString();
        // Compared within 1e-9, since the fraction is added to the midnight value in floating
        // point.
        testsupport::ExpectNear(result.julian, c.julian, 1e-9, c.boxes.day.toStdString());
    }
}

TEST(ElementDateEntry, RefusedCalendarDates)
{
    const QString invalid = " Not a valid date - Please re-enter ";
    const struct {
        data::ElementDateBoxes boxes;
        QString message;
    } cases[] = {
        {{"yyyy", "2", "9"}, "       Years \nmust be a number"},
        {{"1986", "", "9"}, "      Months \nmust be a number"},
        {{"1986", "2", "nine"}, "       Days \nmust be a number"},
        {{"1986", "2", "30"}, invalid},
        {{"1986", "13", "1"}, invalid},
        {{"1986", "-2", "9"}, invalid},
        {{"1986.5", "2", "9"}, invalid},
        {{"1986", "2", "0.5"}, invalid},
        {{"1200", "1", "1"}, "        Date range exceeded \n must lie between 1311 AD and 2680 AD "},
        {{"2680", "12", "31"}, "        Date range exceeded \n must lie between 1311 AD and 2680 AD "},
    };
    // Non-numeric boxes get a message naming the box, values that make no date get the re-enter
    // message, and dates outside the range get the range message. 2680-12-31 is refused although
    // its year is 2680.
    for (const auto& c : cases) {
        const auto result = data::ReadElementCalendarDate(c.boxes, data::DateOrder::DayMonthYear, 2024);
        EXPECT_EQ(result.message, c.message) << c.boxes.year.toStdString() << '-' << c.boxes.month.toStdString() << '-'
                                             << c.boxes.day.toStdString();
    }
}

TEST(ElementDateEntry, TheJulianBoxAndTheBoxesLeft)
{
    // The Julian box keeps the typed fraction and accepts 2700000 itself, and the caption passed
    // in heads its message.
    EXPECT_EQ(data::ReadElementJulianDate("2454567.998", "Epoch").julian, 2454567.998);
    EXPECT_EQ(data::ReadElementJulianDate("2700000", "Epoch").julian, 2700000);
    EXPECT_EQ(data::ReadElementJulianDate("2700000.01", "Epoch").message, "Epoch\nmust lie between 2200000 and 2700000");
    EXPECT_EQ(data::ReadElementJulianDate("", "Epoch").message, "Epoch\nmust be a number");

    // Single-box messages are padded with eight spaces and say Month, while
    // ReadElementCalendarDate uses seven and Months; each is matched exactly.
    EXPECT_EQ(data::CheckElementDateBox(data::ElementDateBox::Year, "19x6"), "        Years \nmust be a number");
    EXPECT_EQ(data::CheckElementDateBox(data::ElementDateBox::Month, ""), "        Month \nmust be a number");
    EXPECT_EQ(data::CheckElementDateBox(data::ElementDateBox::Month, "12"), "");
}

} // namespace
