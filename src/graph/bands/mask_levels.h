#pragma once
// The levels of the altitude mask in use as the object bands draw them, and the rows of a day line
// that the levels cover.
#include "data/altitude_mask_record.h"
#include "data/preferences.h"

#include <array>
#include <cstdint>

namespace graph {

struct MaskLevel {
    int level = data::UnsetLevel; // MaskLevels: whole degrees as stored, -1 unset
    float altitude = -1;          // MaskAltitudes: true altitude in degrees at which the level is seen
    std::int32_t screenColour = 0; // Windows RGB
    std::int32_t printColour = 0;
    bool active = false;          // MaskActive: the level is drawn
};

struct MaskLevels {
    std::array<MaskLevel, data::MaskLevelCount> levels{};
    bool fullWidth = false;       // MaskFullWidth: the levels cover the object band's full width
};

// AltMaskInit: the levels of the mask in use, the "Haze" pseudo-mask of the preferences when the
// mask's name is blank or "Haze". A set level's altitude is the level less the refraction there
// (levels above 80 degrees are taken as they stand), since the level is what the observer sees; an
// unset level keeps the altitude -1, which the drawing passes over.
MaskLevels AltMaskInit(const data::AltitudeMask& maskInUse, const data::Preferences& preferences);

// Rows along the day axis, both included.
struct BandRows {
    int first = 0;
    int last = 0;
};

// SetLevelPix: the rows of the levels within a band: the whole band with a full-width mask or a
// band of one row; otherwise one pen in from the band's first row and, on bands of more than 7
// rows, one pen in from its last.
BandRows SetLevelPix(BandRows band, int pen, bool fullWidth);

} // namespace graph
