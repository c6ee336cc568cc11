/*
 * Tests the meteor stream record and the entry form that fills it. The record is a fixed 76-byte
 * layout, and the tests check it byte for byte and after a round trip. They also check which
 * damaged values make a stream unusable, both in memory and when looked up in METEOR.DAT. Deleted
 * records are kept as blanks in the file. The form checks each text box with its own message and
 * stops at the first refusal. Radiant RA hours are split into whole hours and minutes. Helpers
 * build a reference Perseids record and the four-byte little-endian encodings used to write
 * expected bytes by hand.
 */
#include "data/meteor_stream_checks.h"
#include "data/meteor_streams_file.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QtEndian>
#include <bit>
#include <limits>
#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// Quiet NaN and infinity feed the damaged-value cases. Neither lies inside any finite range, so
// each must be refused.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Reference stream with every value in range, so MeteorStreamUsable accepts it. Each test copies
// it and changes only what it needs. zhr and backgroundZhr are the two fields encoded as Long; the
// others are encoded as Single.
astro::MeteorStream Perseids()
{
    astro::MeteorStream s;
    s.name = "Perseids";
    s.solarLongitude = 140.0f;
    s.radiantRa = 3.2f;
    s.radiantDec = 58;
    s.dailyRa = 1.3f;
    s.dailyDec = 0.2f;
    s.zhr = 77;
    s.daysBefore = 26;
    s.daysAfter = 12;
    s.mainSlope = 0.35f;
    s.backgroundZhr = 23;
    s.slopeBefore = 0.05f;
    s.slopeAfter = 0.092f;
    return s;
}

// bit_cast keeps the float's IEEE bits unchanged instead of converting the value. Writing them
// little-endian gives the same four bytes on any host.
QByteArray Single(float value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(std::bit_cast<quint32>(value), bytes.data());
    return bytes;
}

// A signed 32-bit integer in little-endian order, as used for the two ZHR fields.
QByteArray Long(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

TEST(MeteorStreamRecord, LayoutEndsWithTwoSpaces)
{
    // The name is space-padded to 26 bytes ("Perseids" plus 18 spaces). Twelve four-byte values
    // follow, then two spaces: 26 + 48 + 2 = 76.
    const QByteArray expected = QByteArray("Perseids                  ") + Single(140) + Single(3.2f) + Single(58)
        + Single(1.3f) + Single(0.2f) + Long(77) + Single(26) + Single(12) + Single(0.35f) + Long(23)
        + Single(0.05f) + Single(0.092f) + "  ";
    // Guards the hand-built expectation itself, so a miscounted pad fails here rather than in the
    // comparison below.
    ASSERT_EQ(expected.size(), 76);
    // Comparing spaced hex strings makes a failure show exactly which byte differs.
    EXPECT_EQ(data::EncodeMeteorStream(Perseids()).toHex(' '), expected.toHex(' '));

    const astro::MeteorStream decoded = data::DecodeMeteorStream(expected);
    EXPECT_EQ(decoded.name, "Perseids");
    EXPECT_EQ(decoded.radiantRa, 3.2f);
    EXPECT_EQ(decoded.zhr, 77);
    EXPECT_EQ(decoded.backgroundZhr, 23);
    EXPECT_EQ(decoded.slopeAfter, 0.092f);
    // Re-encoding the decoded stream must reproduce the name padding and the two trailing spaces
    // exactly.
    EXPECT_EQ(data::EncodeMeteorStream(decoded), expected);
}

TEST(MeteorStreamRecord, DamagedValuesMakeTheStreamUnusable)
{
    ASSERT_TRUE(data::MeteorStreamUsable(Perseids()));
    // Each spoiler changes one field to NaN, an infinity, or a value just past a limit (longitude
    // 361, Dec 91, days 31, slope 100, ZHR 1000000 or negative).
    const struct {
        const char* what;
        void (*spoil)(astro::MeteorStream&);
    } cases[] = {
        {"longitude NaN", [](astro::MeteorStream& s) { s.solarLongitude = NaN; }},
        {"longitude 361", [](astro::MeteorStream& s) { s.solarLongitude = 361; }},
        {"RA inf", [](astro::MeteorStream& s) { s.radiantRa = Inf; }},
        {"RA -1", [](astro::MeteorStream& s) { s.radiantRa = -1; }},
        {"Dec 91", [](astro::MeteorStream& s) { s.radiantDec = 91; }},
        {"daily RA 11", [](astro::MeteorStream& s) { s.dailyRa = 11; }},
        {"daily Dec NaN", [](astro::MeteorStream& s) { s.dailyDec = NaN; }},
        {"ZHR -1", [](astro::MeteorStream& s) { s.zhr = -1; }},
        {"ZHR 1000000", [](astro::MeteorStream& s) { s.zhr = 1000000; }},
        {"background ZHR -5", [](astro::MeteorStream& s) { s.backgroundZhr = -5; }},
        {"days before 31", [](astro::MeteorStream& s) { s.daysBefore = 31; }},
        {"days after -inf", [](astro::MeteorStream& s) { s.daysAfter = -Inf; }},
        {"main slope 100", [](astro::MeteorStream& s) { s.mainSlope = 100; }},
        {"slope before NaN", [](astro::MeteorStream& s) { s.slopeBefore = NaN; }},
        {"slope after -1", [](astro::MeteorStream& s) { s.slopeAfter = -1; }},
    };
    for (const auto& c : cases) {
        // A fresh copy per case, so exactly one field is damaged.
        astro::MeteorStream stream = Perseids();
        c.spoil(stream);
        EXPECT_FALSE(data::MeteorStreamUsable(stream)) << c.what;
        // A new folder per case means METEOR.DAT holds only the spoiled record. The name matches,
        // so the empty result shows the look-up skips unusable streams.
        TempFolder folder;
        folder.write("METEOR.DAT", data::EncodeMeteorStream(stream));
        EXPECT_FALSE(data::FindMeteorStream(folder.path(), "Perseids")) << c.what;
    }
}

TEST(MeteorStreamsFile, DeletedStreamsStayAsBlankRecords)
{
    TempFolder folder;
    const QString path = folder.path();
    astro::MeteorStream geminids = Perseids();
    geminids.name = "Geminids";
    // Record numbers start at 1. Each write places its stream at the given slot.
    ASSERT_TRUE(data::WriteMeteorStream(path, Perseids(), 1).ok);
    ASSERT_TRUE(data::WriteMeteorStream(path, geminids, 2).ok);
    // The leading space in the searched name is ignored.
    EXPECT_EQ(data::FindMeteorStream(path, " Geminids")->name, "Geminids");
    EXPECT_EQ(data::ReadMeteorStream(path, 1)->name, "Perseids");

    ASSERT_TRUE(data::DeleteMeteorStream(path, 1).ok);
    // Deleting does not shrink the file: record 1 stays as a blank, so the count is still 2.
    EXPECT_EQ(data::MeteorStreamCount(path), 2);
    EXPECT_FALSE(data::FindMeteorStream(path, "Perseids"));
    // The list skips blank records but counts them in blankRecords. Entries keep their file record
    // numbers (Geminids stays 2). selected is the index of the named stream within entries, here
    // 0.
    const auto list = data::FillMeteorList(path, "Geminids");
    EXPECT_EQ(list.entries, (std::vector<data::NamedRecord>{{"Geminids", 2}}));
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(list.blankRecords, 1);
}

data::MeteorStreamEntry PerseidsEntry()
{
    // Form text for the Perseids. RA is typed as hours "3" and minutes "12", which is 3 + 12/60 =
    // 3.2 hours, matching the record's radiantRa.
    return {"Perseids", "140.0", "3", "12", "58", "1.3", "0.2", "77", "26", "12", "0.35", "23", "0.05", "0.092"};
}

TEST(MeteorStreamChecks, EachBoxHasItsOwnMessages)
{
    using data::MeteorField;
    // Messages are compared exactly, spaces included. Not-a-number messages start with two spaces.
    // Range messages mostly end with one. The last case shows that 99 is still inside the slope
    // range and gives an empty message.
    const struct {
        MeteorField field;
        const char* typed;
        const char* message;
    } cases[] = {
        {MeteorField::SolarLongitude, "x", "  Longitude must be a number "},
        {MeteorField::SolarLongitude, "360.1", "Longitude range 0 to 360 exceeded "},
        {MeteorField::Zhr, "", "  ZHR must be a number "},
        {MeteorField::BackgroundZhr, "1000000", "ZHR range 0 to 999999 exceeded "},
        {MeteorField::RaHours, "h", "  RA hours must be a number "},
        {MeteorField::RaHours, "25", "Hours range 0 to 24 exceeded "},
        {MeteorField::RaMinutes, "m", "  RA minutes must be a number "},
        {MeteorField::RaMinutes, "61", "Minutes range 0 to 60 exceeded "},
        {MeteorField::Declination, "d", "  Declination degrees must be a number "},
        {MeteorField::Declination, "-91", "Declination range -90 to +90 exceeded "},
        {MeteorField::DailyRa, "?", "  Daily RA motion must be a number "},
        {MeteorField::DailyRa, "10.5", "Large RA motion is unlikely "},
        {MeteorField::DailyDec, "?", "  Daily declination motion must be a number "},
        {MeteorField::DailyDec, "-11", "Large declination motion is unlikely "},
        {MeteorField::DaysBefore, "a", "  Stream limit before, must be a number of days"},
        {MeteorField::DaysBefore, "31", "Stream limit before, range 0 to 30 exceeded "},
        {MeteorField::DaysAfter, "a", "  Stream limit after, must be a number of days"},
        {MeteorField::DaysAfter, "-1", "Stream limit after, range 0 to 30 exceeded "},
        {MeteorField::MainSlope, "s", "  Main slope must be a number"},
        {MeteorField::MainSlope, "100", "Main slope, range 0 to 99 exceeded "},
        {MeteorField::SlopeBefore, "s", "  Before slope must be a number"},
        {MeteorField::SlopeBefore, "99.5", "Before slope, range 0 to 99 exceeded "},
        {MeteorField::SlopeAfter, "s", "  After slope must be a number"},
        {MeteorField::SlopeAfter, "-0.1", "After slope, range 0 to 99 exceeded "},
        {MeteorField::SlopeAfter, "99", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::CheckMeteorField(c.field, c.typed), QString::fromLatin1(c.message)) << c.message;
}

TEST(MeteorStreamChecks, TheEntryStopsAtTheFirstRefusalInTheOrderOfTheRecord)
{
    // Three boxes are bad: ZHR, RA minutes and the after slope. RA minutes is refused first
    // although ZHR is also bad, so checking follows record order, not box order. Once minutes is
    // fixed, ZHR is reported, and the slope is never reached.
    data::MeteorStreamEntry entry = PerseidsEntry();
    entry.zhr = "-1";
    entry.raMinutes = "99";
    entry.slopeAfter = "x";
    const auto check = data::CheckMeteorStreamEntry(entry);
    EXPECT_EQ(check.refused, data::MeteorField::RaMinutes);
    EXPECT_EQ(check.message, "Minutes range 0 to 60 exceeded ");

    entry.raMinutes = "12";
    EXPECT_EQ(data::CheckMeteorStreamEntry(entry).refused, data::MeteorField::Zhr);
}

TEST(MeteorStreamChecks, AnAcceptedEntryGivesTheRecord)
{
    data::MeteorStreamEntry entry = PerseidsEntry();
    // Blank or space-only number boxes are accepted as 0, as the longitude and background ZHR
    // checks below show.
    entry.solarLongitude = "";
    entry.zhr = "76.5"; // halves go to the even neighbour
    entry.backgroundZhr = " ";
    const auto check = data::CheckMeteorStreamEntry(entry);
    ASSERT_TRUE(check.accepted()) << check.message.toStdString();
    const astro::MeteorStream& s = check.stream;
    EXPECT_EQ(s.name, "Perseids");
    EXPECT_EQ(s.solarLongitude, 0.0f);
    EXPECT_EQ(s.radiantRa, 3.2f);
    // 76.5 becomes 76, not 77: ties round to even.
    EXPECT_EQ(s.zhr, 76);
    EXPECT_EQ(s.backgroundZhr, 0);
    EXPECT_EQ(s.slopeAfter, 0.092f);
    EXPECT_TRUE(data::MeteorStreamUsable(s));
}

TEST(MeteorStreamChecks, TheRadiantIsShownInWholeMinutesWithTheCarry)
{
    const struct {
        double hours;
        int h, m;
    } cases[] = {{3.2, 3, 12}, {5.9999, 6, 0}, {0, 0, 0}, {23.995, 24, 0}, {12.5 / 60, 0, 12}, {-1, 0, 0}};
    for (const auto& c : cases) {
        const auto parts = data::RadiantRaParts(c.hours);
        EXPECT_EQ(parts.hours, c.h) << c.hours;
        EXPECT_EQ(parts.minutes, c.m) << c.hours;
    }
}

} // namespace
