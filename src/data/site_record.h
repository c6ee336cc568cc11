#pragma once
// The `Site` record of SITES.DAT (30 bytes): Name Text(18) at 0, WestLongitude Single at 18,
// Latitude Single at 22, HoursFromUT Single at 26.
#include "data/record_file.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace data {

struct Site {
    QString name;            // as stored, without the trailing padding
    float westLongitude = 0; // degrees, positive west of Greenwich; -360 to 360
    float latitude = 0;      // degrees, positive north; -90 to 90
    float hoursFromUt = 0;   // standard time minus UT, hours, east positive; -24 to 24
};

inline constexpr int SiteRecordLength = 30;

const RecordFormat& SitesFormat();

Site DecodeSite(const QByteArray& record);
QByteArray EncodeSite(const Site& site);

// Whether the values read from a file can be used: finite and inside the ranges above. A damaged
// record must never reach the engine.
bool SiteValuesUsable(const Site& site);

// Every whole record held in the bytes of a SITES.DAT, deleted ones included, in file order.
std::vector<Site> ParseSitesBytes(const QByteArray& fileBytes);

} // namespace data
