#pragma once
// The checks of the mask editor and the saving of a mask, the "Haze" pseudo-mask included.
#include "data/altitude_mask_record.h"
#include "data/preferences.h"
#include "data/safe_file_write.h"

#include <QString>

namespace data {

// A level as typed: "Altitude must be a number 1 - 90" when it is not a number, "Altitude must be
// in range 1 to 90" outside 0 to 90 (the editor then empties the box); empty when accepted.
QString CheckTypedLevel(const QString& typed);

// The levels in order 1 to 10, stopping at the first fault: 91 or more gives "Altitudes must be
// less than 90 degrees"; a level below 1 is unset and skipped; a set level not above every set
// level before it gives "Altitude for level N out of sequence"; no set level gives "No levels
// set". Empty when the levels can be saved.
QString CheckMaskLevels(const AltitudeMask& mask);

struct MaskSaveResult {
    QString refusal;    // the levels' message when they were refused; nothing was saved
    WriteResult written; // the outcome of the write when they were accepted
    bool saved() const { return refusal.isEmpty() && written.ok; }
};

// Saves a mask from the editor after CheckMaskLevels. The "Haze" pseudo-mask (also a blank name)
// is never written to ALTMASK.DAT: its level 1 becomes `CurrentHaze`, its colours
// OBJECTHAZECOLOUR and PRINTOBJECTHAZECOLOUR of `working`, and the settings group HAZE is
// rewritten; a level above the 60 degrees that the settings keep is refused with the haze level
// message of the preferences. Any other mask is written at its record number (one past the last
// appends).
MaskSaveResult SaveAltitudeMask(const QString& folder, const AltitudeMask& mask, int recordNumber,
                                Preferences& working);

} // namespace data
