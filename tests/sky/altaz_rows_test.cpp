// The texts of the altitude and azimuth window: visibility words, coordinates and the rows.
#include "astro/constants.h"
#include "sky/altaz/altaz_rows.h"

#include <gtest/gtest.h>

namespace {

using sky::VisibilityContext;

// Only the latitude is set, 51.48 degrees converted to radians. The other context fields keep
// their defaults.
VisibilityContext London()
{
    VisibilityContext context;
    context.latitude = 51.48 * astro::DegToRad;
    return context;
}

TEST(VisibilityText, WordsByAltitudeTrendHorizonAndHaze)
{
    VisibilityContext context = London();
    // The skyline is indexed by whole degrees of azimuth. Every entry is zero except 90 (10
    // degrees) and 0 (12 degrees).
    context.horizon.fill(0);
    context.horizon[90] = 10;
    context.horizon[0] = 12;
    context.hazeDegrees = 20.7;
    struct Case {
        double altitude, azimuth, declinationDeg, rising;
        int trend;
        const char* expected;
    };
    // Altitudes and azimuths are in degrees, and "rising" is the altitude limit passed for the
    // object. With -0.8333, an altitude of -0.7 lies in the band where the trend decides: a
    // positive trend gives "Rising", and zero or negative gives "Setting". Below the limit (-0.9)
    // it reads "Set".
    const Case cases[] = {
        {-0.7, 60, 10, -0.8333, 1, "Rising"},
        {-0.7, 300, 10, -0.8333, -1, "Setting"},
        {-0.7, 300, 10, -0.8333, 0, "Setting"},
        {-0.9, 300, 10, -0.8333, -1, "Set"},
        {-0.9, 180, -60, -0.8333, 1, "Never rises"}, // 60 degrees south never rises at 51.5 N
        {-0.6, 180, 10, -0.5667, 1, "Set"},       // an object has no rising band: its limits coincide
        {5, 90, 10, -0.5667, 1, "Obscured"},      // behind a 10-degree skyline
        {10, 90, 10, -0.5667, 1, "Obscured"},     // on it
        {15, 90, 10, -0.5667, 1, "In haze"},      // above it, below the haze (whole part: 20)
        {20, 90, 10, -0.5667, 1, "In haze"},
        {20.5, 90, 10, -0.5667, 1, "Visible"},
        {11, 359.6, 40, -0.5667, 1, "Obscured"},  // 359.6 rounds to 360, read at azimuth 0 (12)
        {11, 359.4, 40, -0.5667, 1, "In haze"},   // 359 has no skyline
        {5, -1, 10, -0.5667, 1, ""},              // off the circle
        {5, 361, 10, -0.5667, 1, ""},
    };
    // Only the declination is converted to radians; the altitude, azimuth and rising limit go in
    // as degrees.
    for (const Case& c : cases)
        EXPECT_EQ(sky::VisibilityText(c.altitude, c.azimuth, c.declinationDeg * astro::DegToRad, c.rising, c.trend,
                                      context)
                      .toStdString(),
                  c.expected)
            << "altitude " << c.altitude << " azimuth " << c.azimuth;
}

TEST(VisibilityText, MeteorRadiantWords)
{
    const VisibilityContext context = London();
    // An altitude of -100 means the stream has no radiant. The -0.5667 row shows that this
    // altitude itself already counts as "Radiant up".
    EXPECT_EQ(sky::MeteorVisibility(-100, 0, context), QStringLiteral("No stream"));
    EXPECT_EQ(sky::MeteorVisibility(-0.5667, 0, context), QStringLiteral("Radiant up"));
    EXPECT_EQ(sky::MeteorVisibility(30, 0, context), QStringLiteral("Radiant up"));
    EXPECT_EQ(sky::MeteorVisibility(-5, 0, context), QStringLiteral("Radiant set"));
    // At a declination of -70 the radiant never rises at 51.5 N, so this test expects "Never
    // rises" instead of "Radiant set" for this altitude.
    EXPECT_EQ(sky::MeteorVisibility(-50, -70 * astro::DegToRad, context), QStringLiteral("Never rises"));
}

TEST(AltazFormat, RightAscensionMinutesCarryAndDeclinationTenths)
{
    // One hour of right ascension is pi/12 radians.
    const double hour = astro::Pi / 12;
    struct Case {
        double hours, decDeg;
        const char* ra;
        const char* dec;
    };
    // 23h 59.7m rounds to 24h 00m and wraps to 0h. 10h 59.5m rounds up into the next hour.
    // Declinations are shown in tenths with a trailing blank, so -89.96 becomes "-90.0 ".
    const Case cases[] = {
        {23 + 59.7 / 60, -5.44, "0h 00m ", "-5.4 "},
        {5 + 7.2 / 60, 12.35, "5h 07m ", "12.4 "},
        {10 + 59.5 / 60, 0, "11h 00m ", "0.0 "},
        {0, -89.96, "0h 00m ", "-90.0 "},
    };
    for (const Case& c : cases) {
        const sky::RADecTexts texts = sky::FormatRADec(c.hours * hour, c.decDeg * astro::DegToRad);
        EXPECT_EQ(texts.rightAscension.toStdString(), c.ra) << c.hours;
        EXPECT_EQ(texts.declination.toStdString(), c.dec) << c.decDeg;
    }
    // Unlike right ascension, an azimuth of 359.96 is not wrapped and shows "360.0 ".
    const sky::AltAzTexts altAz = sky::FormatAltAz(-15.08, 359.96);
    EXPECT_EQ(altAz.altitude, QStringLiteral("-15.1 "));
    EXPECT_EQ(altAz.azimuth, QStringLiteral("360.0 "));
}

// In the shown cases the place fields run: altitude, azimuth, right ascension and declination in
// radians, magnitude, trend. NoMomentValue marks a value that is missing, and the trailing blanks
// in the nebula's name are trimmed in its row.
sky::SkyMoment MomentWithObjects(sky::MomentSubject subject)
{
    sky::SkyMoment moment;
    moment.subject = subject;
    moment.sun = {-15.08, 0.2, 1.6, 0.41, sky::NoMomentValue, -1};
    moment.moon = {20.04, 150, 4.0, -0.3, sky::NoMomentValue, 1};
    sky::MomentObject star;
    star.Name = QStringLiteral("Orion nebula                  ");
    star.Kind = 'F';
    star.place = {30, 180, 1.46, -0.09, 4, 1};
    sky::MomentObject stream;
    stream.Name = QStringLiteral("Perseids");
    stream.Kind = 'T';
    stream.place = {sky::NoMomentValue, sky::NoMomentValue, 0, 0, sky::NoMomentValue, 0};
    sky::MomentObject upStream = stream;
    // The visible stream shows 64.4 in the magnitude cell as "64 ", while the same stream with
    // 1.24 shows "1.2 ".
    upStream.place = {40, 30, 0.8, 1.0, 64.4, 1};
    sky::MomentObject lowStream = upStream;
    lowStream.place.magnitude = 1.24;
    moment.objects = {star, stream, upStream, lowStream};
    return moment;
}

TEST(AltazRows, RowsBySubjectWithTheirCells)
{
    const VisibilityContext context = London();
    // A Sun subject gives only the Sun row and a Moon subject adds the Moon. A fixed subject adds
    // all four objects, so it gives 6 rows.
    EXPECT_EQ(sky::AltazRows(MomentWithObjects(sky::MomentSubject::Sun), context).size(), 1u);
    EXPECT_EQ(sky::AltazRows(MomentWithObjects(sky::MomentSubject::Moon), context).size(), 2u);
    const std::vector<sky::AltazRow> rows = sky::AltazRows(MomentWithObjects(sky::MomentSubject::Fixed), context);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Sun "));
    EXPECT_EQ(rows[0].altitude, QStringLiteral("-15.1 "));
    EXPECT_EQ(rows[0].magnitude, QStringLiteral(" "));
    EXPECT_EQ(rows[0].visibility, QStringLiteral("Set"));
    EXPECT_EQ(rows[1].name, QStringLiteral("Moon "));
    EXPECT_EQ(rows[1].visibility, QStringLiteral("Visible"));
    EXPECT_EQ(rows[2].name, QStringLiteral("Orion nebula "));
    EXPECT_EQ(rows[2].magnitude, QStringLiteral("4.0 "));
    // 1.46 radians divided by pi/12 is 5.577 hours, which is 5h 34.6m. That rounds to "5h 35m ".
    EXPECT_EQ(rows[2].rightAscension, QStringLiteral("5h 35m "));
    // A stream without a radiant: "No stream" and blank cells.
    EXPECT_EQ(rows[3].visibility, QStringLiteral("No stream"));
    for (const QString& cell : {rows[3].altitude, rows[3].azimuth, rows[3].magnitude, rows[3].rightAscension,
                                rows[3].declination})
        EXPECT_EQ(cell, QStringLiteral(" "));
    EXPECT_EQ(rows[4].visibility, QStringLiteral("Radiant up"));
    EXPECT_EQ(rows[4].magnitude, QStringLiteral("64 "));
    EXPECT_EQ(rows[5].magnitude, QStringLiteral("1.2 "));
}

TEST(AltazRows, ColumnOrderByClickCoords)
{
    // Joins the column headers with '|' so the whole order can be compared in one string.
    const auto headers = [](const QString& coords, sky::MomentSubject subject) {
        QStringList list;
        for (const sky::AltazColumnLayout& column : sky::AltazColumns(coords, subject))
            list << column.header;
        return list.join(QLatin1Char('|')).toStdString();
    };
    EXPECT_EQ(headers(QStringLiteral("AltAz"), sky::MomentSubject::Fixed),
              "Object name|Altitude|Azimuth|Mag.|Visibility|RA|Dec");
    // With RADec the RA and Dec columns come first and altitude and azimuth move to the end. A
    // meteor stream shows "OHR" where other subjects show "Mag.".
    EXPECT_EQ(headers(QStringLiteral("RADec"), sky::MomentSubject::MeteorStream),
              "Object name|RA|Dec|OHR|Visibility|Altitude|Azimuth");
}

} // namespace
