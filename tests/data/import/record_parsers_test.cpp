// The three record parsers: what they accept and each refusal with its exact message.
#include "data/import/import_vocabulary.h"
#include "data/import/line_split.h"
#include "data/import/record_parsers.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// The codes fill the leading columns in order; later columns keep DefaultImportFormat's codes.
data::ImportFormat CommaFormat(const QString& type, std::initializer_list<int> codes)
{
    data::ImportFormat format = data::DefaultImportFormat(type, QStringLiteral("test"));
    format.separator = QStringLiteral("comma");
    int column = 0;
    for (int code : codes)
        format.columnCodes[static_cast<std::size_t>(column++)] = code;
    return format;
}

// Mirrors the import path: the line is cut into CountFields fields, then each field is paired with
// its code by MapColumns.
data::ImportFields Fields(const data::ImportFormat& format, const char* line)
{
    return data::MakeImportFields(data::CutLine(format, QString::fromLatin1(line), data::CountFields(format)),
                                  data::MapColumns(format));
}

TEST(ParseFixedRecord, ReadsOneFieldByTemplate)
{
    data::ImportFormat format = CommaFormat("F", {data::NameField, data::RightAscensionField, data::DeclinationField});
    struct Case {
        const char* raTemplate;
        const char* decTemplate;
        const char* line;
        const char* ra[3];
        const char* dec[3];
    };
    // "05 34.5" gives 34 minutes and 0.5 × 60 = 30 seconds. "34.995" minutes leaves 59.7 seconds,
    // which rounds to 60 and carries to 35 minutes and 00. The Dec -05 59.999 carries the same
    // way, to -06 00 00.
    const Case cases[] = {
        {"hh mm.0", "-dd mm ss", "A, 05 34.5, -05 23 12", {"05", "34", "30"}, {"-05", "23", "12"}},
        {"hh mm.0", "-dd mm ss", "A, 05 34.5, +05 23 12", {"05", "34", "30"}, {"+05", "23", "12"}},
        // Seconds that round to 60 carry into the minutes, and minutes into the hours.
        {"hh mm.000", "-dd mm.000", "A, 05 34.995, -05 59.999", {"05", "35", "00"}, {"-06", "00", "00"}},
        {"hh.000", "dd.0", "A, 05.999, 12.5", {"06", "00", "0"}, {"12", "30", "0"}},
        {"hhmmss.0", "ddmmss.0", "A, 123456.7, 451230.0", {"12", "34", "56"}, {"45", "12", "30"}},
    };
    for (const Case& c : cases) {
        format.raTemplate = QString::fromLatin1(c.raTemplate);
        format.decTemplate = QString::fromLatin1(c.decTemplate);
        const auto parsed = data::ParseFixedRecord(Fields(format, c.line), format);
        ASSERT_TRUE(parsed.record) << c.line << ": " << parsed.refusal.toStdString();
        const data::FixedObject& o = *parsed.record;
        EXPECT_EQ(QStringList({o.raHours, o.raMinutes, o.raSeconds}), QStringList({c.ra[0], c.ra[1], c.ra[2]})) << c.line;
        EXPECT_EQ(QStringList({o.decDegrees, o.decMinutes, o.decSeconds}), QStringList({c.dec[0], c.dec[1], c.dec[2]}))
            << c.line;
    }
}

TEST(ParseFixedRecord, RefusesWithThePartsMessages)
{
    // Ten comma-separated columns, with RA and Dec each in three parts.
    data::ImportFormat format = CommaFormat(
        "F", {data::DesignationField, data::NameField, data::RaHoursField, data::RaMinutesField, data::RaSecondsField,
              data::DecDegreesField, data::DecMinutesField, data::DecSecondsField, data::ApparentMagnitudeField,
              data::EquinoxField});
    format.raFields = 3;
    format.decFields = 3;
    struct Case {
        const char* line;
        const char* refusal;
    };
    // Messages end with the designation, a space and the name. That gives "30M 31 Andromeda",
    // while an empty designation gives " Vega". A name is missing only when the designation and
    // the name are both blank.
    const Case cases[] = {
        {" , , 1,2,3,4,5,6", "Object has no name"},
        {"M 31,Andromeda,0,42,44,41,16,9,31,2000", "Apparent magnitude must lie between -20 and 30M 31 Andromeda"},
        {",Vega,18,36,56,38,47,1,0.03,999", "Equinox must lie between 1000 and 3000 Vega"},
        {",Vega,x,36,56,38,47,1", "Right ascension hours not numeric Vega"},
        {",Vega,18,,y,38,47,1", "Right ascension seconds not numeric Vega"},
        {",Vega,18,36,56,--,47,1", "Declination degrees not numeric Vega"},
        {",Vega,25,36,56,38,47,1", "Right ascension hours outside accepted range Vega"},
        {",Vega,18,60,56,38,47,1", "Right ascension minutes outside accepted range Vega"},
        {",Vega,18,36,56,-91,47,1", "Declination degrees outside accepted range Vega"},
        {",Vega,18,36,56,38,47,60", "Declination seconds outside accepted range Vega"},
        {",Vega,18,36,56,90,30,0", "Could not convert Vega"}, // beyond the pole as a whole
        {",Vega,18,36,56,38,47,1,12,5", "Equinox must lie between 1000 and 3000 Vega"}, // "12,5" is cut in two
    };
    for (const Case& c : cases) {
        const auto parsed = data::ParseFixedRecord(Fields(format, c.line), format);
        EXPECT_FALSE(parsed.record) << c.line;
        EXPECT_EQ(parsed.refusal.toStdString(), c.refusal) << c.line;
    }
    // 56.3 seconds is kept as "56", and "+38" keeps its sign as text.
    const auto vega = data::ParseFixedRecord(Fields(format, ",Vega,18,36,56.3,+38,47,1.2,0.03,1950"), format);
    ASSERT_TRUE(vega.record) << vega.refusal.toStdString();
    EXPECT_EQ(vega.record->name, QStringLiteral("Vega"));
    EXPECT_EQ(vega.record->raSeconds, QStringLiteral("56"));
    EXPECT_EQ(vega.record->decDegrees, QStringLiteral("+38"));
    EXPECT_EQ(vega.record->magnitude, 0.03f);
    EXPECT_EQ(vega.record->equinox, 1950);
}

TEST(ParseElementsRecord, RefusesWithTheElementsMessages)
{
    const data::ImportFormat comet = CommaFormat(
        "C", {data::NameField, data::PerihelionDateField, data::ArgumentOfPerihelionField, data::AscendingNodeField,
              data::InclinationField, data::EccentricityField, data::PerihelionDistanceField,
              data::AbsoluteMagnitudeField, data::MagnitudeConstantField});
    struct Case {
        const char* line;
        const char* refusal;
    };
    // Each line breaks one comet limit. Month 13 fails in date conversion, the year 1300 is
    // refused as out of range, and "ten" fails the conversion of the whole record.
    const Case cases[] = {
        {"X,20070410.25,361,10,10,0.5,1,5,4", "Argument of perihelion must lie between 0 and 360 degrees"},
        {"X,20070410.25,10,-1,10,0.5,1,5,4", "Longitude of ascending node must lie between 0 and 360 degrees"},
        {"X,20070410.25,10,10,181,0.5,1,5,4", "Inclination must lie between -180 and 180 degrees"},
        {"X,20070410.25,10,10,10,1.2,1,5,4", "Eccentricity must lie between 0 and 1.1"},
        {"X,20070410.25,10,10,10,0.5,1,31,4", "Absolute magnitude must lie between -20 and 30"},
        {"X,20070410.25,10,10,10,0.5,1,5,51", "Magnitude constant must lie between 0 and 50"},
        {"X,20070410.25,10,10,10,0.5,0,5,4", "Perihelion distance must be positive"},
        {"X,20070410.25,10,10,10,0.5,-1,5,4", "Perihelion distance must be positive"},
        {"X,20071310.25,10,10,10,0.5,1,5,4", "Could not convert date X"},
        {"X,13000101.,10,10,10,0.5,1,5,4", "Date outside accepted range"},
        {"X,20070410.25,ten,10,10,0.5,1,5,4", "Could not convert record X"},
    };
    for (const Case& c : cases) {
        const auto parsed = data::ParseElementsRecord(Fields(comet, c.line), comet, astro::CometStyle);
        EXPECT_FALSE(parsed.record) << c.line;
        EXPECT_EQ(parsed.refusal.toStdString(), c.refusal) << c.line;
    }
    // The perihelion date 20070410.25 becomes Julian day 2454200.75. The blank absolute magnitude
    // becomes -100 and the blank magnitude constant -1. Eccentricity 1 passes the comet limit of
    // 1.1.
    const auto accepted = data::ParseElementsRecord(Fields(comet, "X,20070410.25,10,20,30,1,0.5,,"), comet, astro::CometStyle);
    ASSERT_TRUE(accepted.record) << accepted.refusal.toStdString();
    EXPECT_EQ(accepted.record->perihelionDate, 2454200.75);
    EXPECT_EQ(accepted.record->absoluteMagnitude, -100) << "a blank magnitude is unknown";
    EXPECT_EQ(accepted.record->magnitudeConstant, -1);

    const data::ImportFormat minor = CommaFormat(
        "M", {data::NameField, data::EpochField, data::MeanAnomalyField, data::ArgumentOfPerihelionField,
              data::AscendingNodeField, data::InclinationField, data::EccentricityField, data::SemiMajorAxisField,
              data::MagnitudeConstantField});
    // Minor planets have tighter limits: a semi-major axis above 0, an eccentricity below 1, and a
    // magnitude constant between -1 and 1.
    const Case minorCases[] = {
        {"Y,4567.5,10,10,10,10,0.1,0,0.15", "Semi major axis must be positive"},
        {"Y,4567.5,10,10,10,10,1.0,2,0.15", "Eccentricity must be less than 1"},
        {"Y,4567.5,10,10,10,10,0.1,2,1.5", "Magnitude constant must lie between -1 and 1"},
    };
    for (const Case& c : minorCases) {
        const auto parsed = data::ParseElementsRecord(Fields(minor, c.line), minor, astro::MinorPlanetStyle);
        EXPECT_EQ(parsed.refusal.toStdString(), c.refusal) << c.line;
    }
}

TEST(ParseElementsRecord, ReadsDatesAsTheFormatSays)
{
    data::ImportFormat format = CommaFormat(
        "M", {data::NameField, data::EpochField, data::MeanAnomalyField, data::ArgumentOfPerihelionField,
              data::AscendingNodeField, data::InclinationField, data::EccentricityField, data::SemiMajorAxisField});
    struct Case {
        const char* dateTemplate;
        const char* date;
        double julian;
    };
    // With template "0.0", the shortened numbers 4567.5, 54567.5 and 454567.5 all give 2454567.5,
    // as the full 2454567.5 does. "MPC" reads the packed date K07A1, and a date with an empty
    // fraction is taken at .5.
    const Case cases[] = {
        {"0.0", "4567.5", 2454567.5},   {"0.0", "54567.5", 2454567.5}, {"0.0", "454567.5", 2454567.5},
        {"0.0", "2454567.5", 2454567.5}, {"MPC", "K07A1", 2454374.5},   {"yyyymmdd.0000", "20070410.", 2454200.5},
        {"ddmmyyyy", "10042007", 2454200.5},
    };
    for (const Case& c : cases) {
        format.dateTemplate = QString::fromLatin1(c.dateTemplate);
        const QString line = QStringLiteral("Z,%1,10,10,10,10,0.1,2").arg(QString::fromLatin1(c.date));
        const auto parsed = data::ParseElementsRecord(
            data::MakeImportFields(data::CutLine(format, line, data::CountFields(format)), data::MapColumns(format)),
            format, astro::MinorPlanetStyle);
        ASSERT_TRUE(parsed.record) << c.date << ": " << parsed.refusal.toStdString();
        EXPECT_EQ(parsed.record->epoch, c.julian) << c.date;
    }
    // The template "yyyy" has no '0' positions, and this plain day number is refused with the date
    // message.
    format.dateTemplate = QStringLiteral("yyyy");
    const auto noZero = data::ParseElementsRecord(Fields(format, "Z,2454567.5,10,10,10,10,0.1,2"), format,
                                                  astro::MinorPlanetStyle);
    EXPECT_EQ(noZero.refusal, QStringLiteral("Could not convert date Z"));
}

TEST(ParseSiteRecord, RefusesWithTheSiteMessages)
{
    const data::ImportFormat format =
        CommaFormat("S", {data::NameField, data::WestLongitudeField, data::LatitudeField, data::HoursGmtField});
    struct Case {
        const char* line;
        const char* refusal;
    };
    // The texts must match exactly, including the double space in "Hours from UT  field invalid".
    const Case cases[] = {
        {" ,1,2,3", "Missing name"},
        {"A,x,2,3", "Longitude field invalid"},
        {"A,361,2,3", "Longitude out of range"},
        {"A,1,,3", "Latitude field invalid"},
        {"A,1,-91,3", "Latitude out of range"},
        {"A,1,2,h", "Hours from UT  field invalid"},
        {"A,1,2,25", "Hours from UT out of range"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data::ParseSiteRecord(Fields(format, c.line)).refusal.toStdString(), c.refusal) << c.line;
    // Names are cut to 18 characters: "A name longer than". A west longitude of -13.5 is accepted.
    const auto site = data::ParseSiteRecord(Fields(format, "A name longer than eighteen,-13.5,52.5,1"));
    ASSERT_TRUE(site.record);
    EXPECT_EQ(site.record->name, QStringLiteral("A name longer than"));
    EXPECT_EQ(site.record->westLongitude, -13.5f);
}

} // namespace
