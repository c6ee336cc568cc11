#pragma once
// The `MeteorStream` record of METEOR.DAT (76 bytes): Name Text(26) at 0; Singles SolarLongitude
// at 26, RadiantRA at 30 (hours), RadiantDec at 34, DailyRA at 38, DailyDec at 42; ZHR Long at
// 46; Singles DaysBefore at 50, DaysAfter at 54, MainSlope at 58; BackgroundZHR Long at 62;
// Singles SlopeBefore at 66, SlopeAfter at 70; Spare Text(2) at 74, written as two spaces. The
// decoded form is the engine's own record.
#include "astro/meteor_stream.h"
#include "data/typed_record_file.h"

#include <QByteArray>

namespace data {

inline constexpr int MeteorStreamRecordLength = 76;

const RecordLayout<astro::MeteorStream>& MeteorStreamLayout();

astro::MeteorStream DecodeMeteorStream(const QByteArray& record);
QByteArray EncodeMeteorStream(const astro::MeteorStream& stream);

// Whether the values read from the file can be used: finite and within the ranges of the stream
// editor (solar longitude 0 to 360; radiant 0 to 25 hours, as 24 hours 60 minutes may be typed,
// and -90 to 90 degrees; daily motions -10 to 10; rates 0 to 999999; stream limits 0 to 30 days;
// slopes 0 to 99).
bool MeteorStreamUsable(const astro::MeteorStream& stream);

} // namespace data
