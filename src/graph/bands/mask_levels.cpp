/*
 * Copies the chosen mask's levels, colours and shown flags into the form the bands draw from,
 * working out each set level's true altitude on the way. SetLevelPix then narrows a band's rows to
 * those the levels fill.
 */
#include "graph/bands/mask_levels.h"

#include "astro/constants.h"
#include "astro/coordinates.h"

namespace graph {

namespace {

// Above this the refraction (under a minute of arc) is not worth taking off.
constexpr int HighestRefractedLevel = 80;

float LevelAltitude(int level)
{
    if (!data::IsSetLevel(static_cast<std::int16_t>(level)))
        return -1;
    if (level > HighestRefractedLevel)
        return static_cast<float>(level);
    // Refraction is given the level in radians, and its result is turned back to degrees before it
    // is taken off the level.
    const float refraction = astro::Refraction(static_cast<float>(level * astro::DegToRad));
    return static_cast<float>(level - refraction * astro::RadToDeg);
}

} // namespace

MaskLevels AltMaskInit(const data::AltitudeMask& maskInUse, const data::Preferences& preferences)
{
    const data::AltitudeMask mask = data::IsHazeMaskName(maskInUse.name) ? data::HazeMask(preferences) : maskInUse;
    MaskLevels result;
    for (int i = 0; i < data::MaskLevelCount; ++i) {
        MaskLevel& level = result.levels[static_cast<std::size_t>(i)];
        level.level = mask.levels[static_cast<std::size_t>(i)];
        level.altitude = LevelAltitude(level.level);
        level.screenColour = mask.screenColours[static_cast<std::size_t>(i)];
        level.printColour = mask.printColours[static_cast<std::size_t>(i)];
        level.active = mask.active[static_cast<std::size_t>(i)] == data::LevelShown;
    }
    result.fullWidth = mask.fullWidth == 1;
    return result;
}

BandRows SetLevelPix(BandRows band, int pen, bool fullWidth)
{
    if (fullWidth || band.first == band.last)
        return band;
    // Example: band rows 10 to 20 with a pen of 2 give 12 to 18; rows 10 to 15 give 12 to 15.
    return {band.first + pen, band.last - band.first > 7 ? band.last - pen : band.last};
}

} // namespace graph
