// The zenith chart of real moments: the sky's colour by the Sun, the stars drawn (or not) where
// their published places project, and SKY.DAT files that are missing or damaged.
#include "data/preferences_set.h"
#include "sky/zenith/zenith_toggles.h"
#include "ui/windows_colour.h"
#include "zenith_fixture.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <cmath>

namespace {

using namespace zenithtest;

QColor Setting(int rgb)
{
    return ui::ColourFromWindowsRgb(rgb);
}

data::Preferences Defaults()
{
    return data::LoadPreferenceSet(QString()).DefaultPreferences;
}

// A folder whose SKY.DAT holds the three bright stars.
class BrightStars : public ::testing::Test {
protected:
    void SetUp() override { folder.write("SKY.DAT", StarSection({Vega, Betelgeuse, Rigel}) + "\r\n"); }
    testsupport::TempFolder folder;
};

// Pixels within one degree of sky around a point, at least one.
int OneDegreeInPixels(const DrawnChart& drawn, double azimuth, double altitude)
{
    const QLineF degree(drawn.PixelOf(azimuth, altitude), drawn.PixelOf(azimuth, altitude + 1));
    return std::max(1, int(std::ceil(degree.length())));
}

int Brightness(const QColor& c)
{
    return c.red() + c.green() + c.blue();
}

TEST_F(BrightStars, SummerMidnightInLondonIsDuskWithStars)
{
    // Local (summer) midnight; the Sun 14 degrees down, between the night and the dusk limit.
    const sky::SkyMoment moment = MomentAt(2024, 6, 21, 23);
    ASSERT_NEAR(moment.sun.altitude, -13.9, 0.3);
    const auto drawn = DrawChart(moment, folder.path());
    const QColor dusk = Setting(Defaults().DUSKCOLOUR);
    // Away from the stars and the Moon (low in the south).
    EXPECT_EQ(drawn->ColourAt(drawn->PixelOf(0, 60)), dusk);
    EXPECT_EQ(drawn->ColourAt(drawn->PixelOf(270, 30)), dusk);
    EXPECT_GT(drawn->BrightestNear(drawn->PixelOf(118.03, 69.12), 4), Brightness(dusk) + 300) << "Vega drawn";
    EXPECT_TRUE(sky::ToggleLabels(drawn->chart)[int(sky::SkyToggle::Stars)].enabled);
}

TEST_F(BrightStars, NoonInLondonIsDayWithoutStars)
{
    const sky::SkyMoment moment = MomentAt(2024, 6, 21, 11);
    const auto drawn = DrawChart(moment, folder.path());
    const QColor day = Setting(Defaults().DAYCOLOUR);
    EXPECT_EQ(drawn->ColourAt(drawn->PixelOf(0, 60)), day);
    // Vega, circumpolar from London, stands low in the north at noon: not drawn by day.
    const QPoint vega = drawn->PixelOf(341.3, 2.75);
    EXPECT_EQ(drawn->BrightestNear(vega, 4), Brightness(day));
    const auto toggles = sky::ToggleLabels(drawn->chart);
    EXPECT_FALSE(toggles[int(sky::SkyToggle::Stars)].enabled);
    EXPECT_FALSE(toggles[int(sky::SkyToggle::BackGround)].enabled);
}

// Almanac azimuth and altitude (degrees, true altitude) of the published J2000.0 places precessed
// to the moment, from London.
TEST_F(BrightStars, StarsStandWhereTheirPublishedPlacesProject)
{
    struct Case {
        const char* star;
        int year, month, day;
        double utHours, azimuth, altitude;
    };
    const Case cases[] = {
        {"Vega, summer midnight", 2024, 6, 21, 23, 118.03, 69.12},
        {"Betelgeuse, winter evening", 2024, 12, 21, 21, 125.55, 33.44},
        {"Rigel, winter evening", 2024, 12, 21, 21, 143.84, 23.93},
    };
    for (const Case& c : cases) {
        const sky::SkyMoment moment = MomentAt(c.year, c.month, c.day, c.utHours);
        const auto drawn = DrawChart(moment, folder.path());
        const QColor sky = drawn->chart.skyColour;
        const QPoint expected = drawn->PixelOf(c.azimuth, c.altitude);
        const int degree = OneDegreeInPixels(*drawn, c.azimuth, c.altitude);
        EXPECT_GT(drawn->BrightestNear(expected, degree), Brightness(sky) + 300)
            << c.star << ": no bright star within a degree (" << degree << " px) of its place";
        // Nothing but sky two degrees away on either side in azimuth.
        for (const double off : {-4.0, 4.0}) {
            const QPoint beside = drawn->PixelOf(c.azimuth + off / std::cos(c.altitude * 3.14159265 / 180), c.altitude);
            EXPECT_EQ(drawn->ColourAt(beside), sky) << c.star << " beside at " << off;
        }
    }
}

// The Milky Way and the zodiacal light are built only as they are drawn: on a dark night the filled
// Milky Way but not its lines, and not the zodiacal light, which the settings leave off; by day
// neither.
TEST(ZenithChartSkyData, LayersBuildOnlyTheStagesTheyDraw)
{
    const QString shipped = QStringLiteral(NOCTIGRAM_SOURCE_DIR "/programfolder");
    const auto night = DrawChart(MomentAt(2024, 9, 1, 22), shipped);
    ASSERT_FALSE(night->tables.MilkyFilled.Catalogue.Points.empty());
    EXPECT_TRUE(night->chart.milkyWayDrawn);
    EXPECT_FALSE(night->tables.MilkyFilled.Horizon.Points.empty());
    EXPECT_TRUE(night->tables.MilkyLines.Horizon.Points.empty());
    EXPECT_TRUE(night->tables.ZodiacFilled.DatePoints.empty());
    EXPECT_TRUE(night->tables.ZodiacLines.DatePoints.empty());
    EXPECT_FALSE(night->tables.Stars.Horizon.empty());

    const auto day = DrawChart(MomentAt(2024, 9, 1, 12), shipped);
    EXPECT_TRUE(day->tables.MilkyFilled.DatePoints.empty());
    EXPECT_TRUE(day->tables.MilkyLines.DatePoints.empty());
    EXPECT_FALSE(day->tables.StarNames.Horizon.empty()) << "names serve the labels of a mouse press";
}

TEST(ZenithChartSkyData, MissingOrDamagedSkyDataDrawsTheChartWithoutThoseLayers)
{
    struct Case {
        const char* what;
        QByteArray contents; // empty: no file
    };
    const Case cases[] = {
        {"no file", QByteArray()},
        {"star count FFFF", "RZFFFF" + QByteArray(40, '0') + "ZR\r\n"},
        {"Milky Way line pointing past its points",
         "MZ0008" "00010002" "A1" "0001" "0009" "000000" "001001" "ZM\r\n"},
        {"first point after the last", "LZ0008" "00010002" "A1" "0002" "0001" "000000" "001001" "ZL\r\n"},
        {"non-hex digits", "RZ00G1" "0A00A00A41" "ZR\r\n"},
    };
    const sky::SkyMoment moment = MomentAt(2024, 12, 21, 21);
    for (const Case& c : cases) {
        testsupport::TempFolder folder;
        if (!c.contents.isEmpty())
            folder.write("SKY.DAT", c.contents);
        const auto drawn = DrawChart(moment, folder.path());
        EXPECT_EQ(drawn->ColourAt(drawn->PixelOf(0, 60)), drawn->chart.skyColour) << c.what;
        EXPECT_TRUE(drawn->tables.Stars.Horizon.empty()) << c.what;
    }
}

} // namespace
