/*
 * Converts ALTMASK.DAT records to and from AltitudeMask, and supplies the file's record layout and
 * the cleared and haze masks. AltitudeMaskLayout ties the decoder, the encoder and the usability
 * check to the record format. A record passes AltitudeMaskUsable only under the same
 * CheckMaskLevels rules the editor applies when saving.
 */
#include "data/altitude_mask_record.h"

#include "data/altitude_mask_checks.h"
#include "data/record_codec.h"

namespace data {

namespace {

constexpr int NameOffset = 0;
constexpr int NameWidth = 20;
// Levels take 20 to 39 (10 x 2 bytes), screen colours 40 to 79, the active states 80 to 99,
// FullWidth 100, Spare 102, and print colours 104 to 143, which ends at the record length 144.
constexpr int LevelsOffset = 20;
constexpr int ScreenColoursOffset = 40;
constexpr int ActiveOffset = 80;
constexpr int FullWidthOffset = 100;
constexpr int SpareOffset = 102;
constexpr int PrintColoursOffset = 104;

constexpr int IntegerSize = 2;
constexpr int LongSize = 4;

} // namespace

const RecordLayout<AltitudeMask>& AltitudeMaskLayout()
{
    // Function-local statics are built once, on the first call, and shared by reference
    // afterwards.
    static const RecordFormat format{QStringLiteral("ALTMASK.DAT"), AltitudeMaskRecordLength, NameOffset, NameWidth};
    static const RecordLayout<AltitudeMask> layout{format, DecodeAltitudeMask, EncodeAltitudeMask, AltitudeMaskUsable};
    return layout;
}

AltitudeMask DecodeAltitudeMask(const QByteArray& record)
{
    const RecordReader reader(record);
    AltitudeMask mask;
    mask.name = reader.Text(NameOffset, NameWidth);
    for (int i = 0; i < MaskLevelCount; ++i) {
        // Element i of each array sits at its base offset plus i times its size: level 3 (i = 2)
        // is at 24 and its screen colour at 48.
        mask.levels[i] = reader.Integer(LevelsOffset + i * IntegerSize);
        mask.screenColours[i] = reader.Long(ScreenColoursOffset + i * LongSize);
        mask.active[i] = reader.Integer(ActiveOffset + i * IntegerSize);
        mask.printColours[i] = reader.Long(PrintColoursOffset + i * LongSize);
    }
    mask.fullWidth = reader.Integer(FullWidthOffset);
    mask.spare = reader.Integer(SpareOffset);
    return mask;
}

QByteArray EncodeAltitudeMask(const AltitudeMask& mask)
{
    // Sized to the whole record, so every field offset above falls inside it.
    RecordWriter writer(AltitudeMaskRecordLength);
    writer.Text(NameOffset, NameWidth, mask.name);
    for (int i = 0; i < MaskLevelCount; ++i) {
        writer.Integer(LevelsOffset + i * IntegerSize, mask.levels[i]);
        writer.Long(ScreenColoursOffset + i * LongSize, mask.screenColours[i]);
        writer.Integer(ActiveOffset + i * IntegerSize, mask.active[i]);
        writer.Long(PrintColoursOffset + i * LongSize, mask.printColours[i]);
    }
    writer.Integer(FullWidthOffset, mask.fullWidth);
    writer.Integer(SpareOffset, mask.spare);
    return writer.bytes();
}

AltitudeMask ClearedMask(const QString& name)
{
    AltitudeMask mask;
    mask.name = name;
    mask.levels.fill(UnsetLevel);
    mask.screenColours.fill(UnsetLevelColour);
    mask.active.fill(LevelUnset);
    mask.printColours.fill(UnsetLevelColour);
    return mask;
}

AltitudeMask HazeMask(const Preferences& preferences)
{
    // Only level 1 of the haze mask is filled, from the settings; the other levels stay cleared.
    AltitudeMask mask = ClearedMask(QString::fromLatin1(HazeMaskName));
    mask.levels[0] = preferences.CurrentHaze;
    mask.screenColours[0] = preferences.OBJECTHAZECOLOUR;
    mask.printColours[0] = preferences.PRINTOBJECTHAZECOLOUR;
    mask.active[0] = LevelShown;
    mask.fullWidth = 1;
    return mask;
}

bool IsHazeMaskName(const QString& name)
{
    // A blank name counts as "Haze"; the comparison with "Haze" is exact after spaces are trimmed.
    const QString trimmed = TrimSpaces(name);
    return trimmed.isEmpty() || trimmed == QLatin1String(HazeMaskName);
}

bool AltitudeMaskUsable(const AltitudeMask& mask)
{
    // The reader takes what the mask editor would save: levels rising, none above 90, at least one set.
    return CheckMaskLevels(mask).isEmpty();
}

} // namespace data
