#pragma once
// HORIZON.DAT in the program folder: the custom horizon of each site that has one. A record (738
// bytes) is Name Text(18) at 0, the SITES.DAT name of the site, and 360 x Integer at 18, the
// altitude of the skyline in whole degrees at azimuth 0, 1, ..., 359 degrees.
#include "data/safe_file_write.h"
#include "data/record_file.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace data {

inline constexpr int HorizonAzimuths = 360;
inline constexpr int HorizonRecordLength = 738;

using HorizonAltitudes = std::array<std::int16_t, HorizonAzimuths>;

struct HorizonRecord {
    QString siteName; // as stored, without the trailing padding
    HorizonAltitudes altitudes{};
};

const RecordFormat& HorizonFormat();

// Decoding keeps the altitudes as stored; LoadHorizon brings them into 0 to 90.
HorizonRecord DecodeHorizon(const QByteArray& record);
QByteArray EncodeHorizon(const HorizonRecord& horizon);

// The horizon of the site: the altitudes of the first record of that name, each held to 0 to 90
// degrees (a damaged value must not draw a skyline below the ground or past the zenith), or all 0
// when the site has no record or the file is missing. Nothing when the name is blank or the file
// cannot be read: the caller keeps the horizon it has.
std::optional<HorizonAltitudes> LoadHorizon(const QString& folder, const QString& siteName);

// Overwrites the first record of that name, or appends one when there is none, each altitude held
// to 0 to 90 degrees. A blank name is refused (it would be a deleted record).
WriteResult SaveHorizon(const QString& folder, const QString& siteName, const HorizonAltitudes& altitudes);

// Rewrites HORIZON.DAT through HORIZON.TMP without any record of that name; the caller then sets
// its horizon to all 0. A blank name, or a file that exists and cannot be read, is refused and
// leaves the file as it is.
WriteResult DeleteHorizon(const QString& folder, const QString& siteName);

} // namespace data
