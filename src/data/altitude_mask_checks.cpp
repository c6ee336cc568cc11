/*
 * Checks typed levels and whole masks for the mask editor, and saves a mask. SaveAltitudeMask runs
 * CheckMaskLevels first. It then sends the "Haze" pseudo-mask to the haze group of the settings
 * and any other mask to its record in the mask file.
 */
#include "data/altitude_mask_checks.h"

#include "data/altitude_masks_file.h"
#include "data/run_limits.h"
#include "data/settings_file.h"
#include "data/typed_number.h"

namespace data {

QString CheckTypedLevel(const QString& typed)
{
    const auto level = ParseTypedNumber(typed);
    if (!level)
        return QStringLiteral("Altitude must be a number 1 - 90");
    if (*level < 0 || *level > HighestLevel)
        return QStringLiteral("Altitude must be in range 1 to 90");
    return {};
}

QString CheckMaskLevels(const AltitudeMask& mask)
{
    // Starts at 0, so any set level, which is at least 1, passes as the first.
    std::int16_t highestSoFar = 0;
    for (int i = 0; i < MaskLevelCount; ++i) {
        const std::int16_t level = mask.levels[i];
        // Checked for every level, set or not, before unset levels are skipped.
        if (level > HighestLevel)
            return QStringLiteral("Altitudes must be less than 90 degrees");
        if (!IsSetLevel(level))
            continue;
        // Levels must rise strictly: 10 then 10 is refused, and the message counts levels from 1.
        if (level <= highestSoFar)
            return QStringLiteral("Altitude for level %1 out of sequence").arg(i + 1);
        highestSoFar = level;
    }
    // highestSoFar stays 0 only when no level was set.
    if (highestSoFar == 0)
        return QStringLiteral("No levels set");
    return {};
}

MaskSaveResult SaveAltitudeMask(const QString& folder, const AltitudeMask& mask, int recordNumber,
                                Preferences& working)
{
    MaskSaveResult result;
    result.refusal = CheckMaskLevels(mask);
    if (!result.refusal.isEmpty())
        return result;
    if (IsHazeMaskName(mask.name)) {
        // The settings keep a haze level of at most 60 degrees; a higher one would be dropped
        // when the settings are next read.
        const LimitCheck haze = ValidateHazeLevel(QString::number(mask.levels[0]));
        if (!haze.ok) {
            result.refusal = haze.message;
            return result;
        }
        // working is changed here, before the settings group is written.
        working.CurrentHaze = mask.levels[0];
        working.OBJECTHAZECOLOUR = mask.screenColours[0];
        working.PRINTOBJECTHAZECOLOUR = mask.printColours[0];
        result.written = WritePreferenceGroup(folder, PreferenceGroup::Haze, working, LastImportList{});
        return result;
    }
    result.written = WriteAltitudeMask(folder, mask, recordNumber);
    return result;
}

} // namespace data
