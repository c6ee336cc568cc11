#pragma once
// The `AltitudeMask` record of ALTMASK.DAT (144 bytes): Name Text(20) at 0; Levels 10 x Integer
// at 20 (whole degrees, 1 to 90, -1 unset); ScreenColours 10 x Long at 40; Active 10 x Integer at
// 80 (1 shown, 0 not shown, 2 unset); FullWidth Integer at 100; Spare Integer at 102 (carried
// along); PrintColours 10 x Long at 104. Beside the masks of the file stands the built-in "Haze"
// pseudo-mask, whose one level is the haze level of the settings.
#include "data/preferences.h"
#include "data/typed_record_file.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace data {

inline constexpr int MaskLevelCount = 10;
inline constexpr int AltitudeMaskRecordLength = 144;

inline constexpr std::int16_t UnsetLevel = -1;
inline constexpr std::int16_t HighestLevel = 90;
// The system's inactive-border colour, which marks the colours of an unset level.
inline constexpr std::int32_t UnsetLevelColour = static_cast<std::int32_t>(0x8000000BU);
inline constexpr std::int16_t LevelHidden = 0;
inline constexpr std::int16_t LevelShown = 1;
inline constexpr std::int16_t LevelUnset = 2;

inline constexpr char HazeMaskName[] = "Haze";

struct AltitudeMask {
    QString name; // as stored, without the trailing padding
    std::array<std::int16_t, MaskLevelCount> levels{};
    std::array<std::int32_t, MaskLevelCount> screenColours{};
    std::array<std::int16_t, MaskLevelCount> active{};
    std::int16_t fullWidth = 0; // 1: the levels span the whole width of the object band
    std::int16_t spare = 0;
    std::array<std::int32_t, MaskLevelCount> printColours{};
    friend bool operator==(const AltitudeMask&, const AltitudeMask&) = default;
};

const RecordLayout<AltitudeMask>& AltitudeMaskLayout();

AltitudeMask DecodeAltitudeMask(const QByteArray& record);
QByteArray EncodeAltitudeMask(const AltitudeMask& mask);

// A level below 1 is unset.
constexpr bool IsSetLevel(std::int16_t level) { return level >= 1; }

// A new mask of that name: every level unset, grey and in the unset state.
AltitudeMask ClearedMask(const QString& name);

// The "Haze" pseudo-mask of the settings: level 1 at `CurrentHaze` with OBJECTHAZECOLOUR and
// PRINTOBJECTHAZECOLOUR, shown, full width; the other levels unset.
AltitudeMask HazeMask(const Preferences& preferences);

// Whether a mask name means the "Haze" pseudo-mask: blank or "Haze".
bool IsHazeMaskName(const QString& name);

// Whether the levels read from the file can be used: none above 90, the set ones rising strictly,
// as the graph draws each level above the one before it, and at least one set (CheckMaskLevels).
bool AltitudeMaskUsable(const AltitudeMask& mask);

} // namespace data
