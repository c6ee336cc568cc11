/*
 * A METEOR.DAT record is turned into an astro::MeteorStream and back at fixed byte offsets.
 * MeteorStreamLayout bundles that format with the decode, encode and usability functions for the
 * typed record file. Decode and encode visit the fields in the same order with the same offset
 * constants, so a field moved in one must be moved in the other.
 */
#include "data/meteor_stream_record.h"

#include "data/record_codec.h"

#include <cmath>

namespace data {

namespace {

// The name takes 26 bytes and each of the twelve numbers takes four, so the numbers end at 74. The
// two spare bytes then make up the 76 of MeteorStreamRecordLength.
constexpr int NameOffset = 0;
constexpr int NameWidth = 26;
constexpr int SolarLongitudeOffset = 26;
constexpr int RadiantRaOffset = 30;
constexpr int RadiantDecOffset = 34;
constexpr int DailyRaOffset = 38;
constexpr int DailyDecOffset = 42;
constexpr int ZhrOffset = 46;
constexpr int DaysBeforeOffset = 50;
constexpr int DaysAfterOffset = 54;
constexpr int MainSlopeOffset = 58;
constexpr int BackgroundZhrOffset = 62;
constexpr int SlopeBeforeOffset = 66;
constexpr int SlopeAfterOffset = 70;
constexpr int SpareOffset = 74;
constexpr int SpareWidth = 2;

} // namespace

const RecordLayout<astro::MeteorStream>& MeteorStreamLayout()
{
    // These statics are built once on the first call and shared by every later one, so each
    // TypedRecordFile made from the layout refers to the same object.
    static const RecordFormat format{QStringLiteral("METEOR.DAT"), MeteorStreamRecordLength, NameOffset, NameWidth};
    static const RecordLayout<astro::MeteorStream> layout{format, DecodeMeteorStream, EncodeMeteorStream,
                                                          MeteorStreamUsable};
    return layout;
}

astro::MeteorStream DecodeMeteorStream(const QByteArray& record)
{
    const RecordReader reader(record);
    astro::MeteorStream stream;
    stream.name = reader.Text(NameOffset, NameWidth).toStdString();
    stream.solarLongitude = reader.Single(SolarLongitudeOffset);
    stream.radiantRa = reader.Single(RadiantRaOffset);
    stream.radiantDec = reader.Single(RadiantDecOffset);
    stream.dailyRa = reader.Single(DailyRaOffset);
    stream.dailyDec = reader.Single(DailyDecOffset);
    // The two rates are Longs, and every other number is a Single.
    stream.zhr = reader.Long(ZhrOffset);
    stream.daysBefore = reader.Single(DaysBeforeOffset);
    stream.daysAfter = reader.Single(DaysAfterOffset);
    stream.mainSlope = reader.Single(MainSlopeOffset);
    stream.backgroundZhr = reader.Long(BackgroundZhrOffset);
    stream.slopeBefore = reader.Single(SlopeBeforeOffset);
    stream.slopeAfter = reader.Single(SlopeAfterOffset);
    return stream;
}

QByteArray EncodeMeteorStream(const astro::MeteorStream& stream)
{
    RecordWriter writer(MeteorStreamRecordLength);
    writer.Text(NameOffset, NameWidth, QString::fromStdString(stream.name));
    writer.Single(SolarLongitudeOffset, stream.solarLongitude);
    writer.Single(RadiantRaOffset, stream.radiantRa);
    writer.Single(RadiantDecOffset, stream.radiantDec);
    writer.Single(DailyRaOffset, stream.dailyRa);
    writer.Single(DailyDecOffset, stream.dailyDec);
    writer.Long(ZhrOffset, stream.zhr);
    writer.Single(DaysBeforeOffset, stream.daysBefore);
    writer.Single(DaysAfterOffset, stream.daysAfter);
    writer.Single(MainSlopeOffset, stream.mainSlope);
    writer.Long(BackgroundZhrOffset, stream.backgroundZhr);
    writer.Single(SlopeBeforeOffset, stream.slopeBefore);
    writer.Single(SlopeAfterOffset, stream.slopeAfter);
    writer.Text(SpareOffset, SpareWidth, QString());
    return writer.bytes();
}

bool MeteorStreamUsable(const astro::MeteorStream& stream)
{
    constexpr double LargestRate = 999999;
    // The radiant may reach 25 hours because the editor accepts 24 hours plus 60 minutes. The
    // integer rates are compared as doubles against 999999.
    return FiniteWithin(stream.solarLongitude, 0, 360) && FiniteWithin(stream.radiantRa, 0, 25)
        && FiniteWithin(stream.radiantDec, -90, 90) && FiniteWithin(stream.dailyRa, -10, 10) && FiniteWithin(stream.dailyDec, -10, 10)
        && FiniteWithin(stream.zhr, 0, LargestRate) && FiniteWithin(stream.backgroundZhr, 0, LargestRate)
        && FiniteWithin(stream.daysBefore, 0, 30) && FiniteWithin(stream.daysAfter, 0, 30) && FiniteWithin(stream.mainSlope, 0, 99)
        && FiniteWithin(stream.slopeBefore, 0, 99) && FiniteWithin(stream.slopeAfter, 0, 99);
}

} // namespace data
