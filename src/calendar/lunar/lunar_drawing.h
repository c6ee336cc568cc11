#pragma once
// What the lunar calendar's drawing takes from the settings and the site: the colours of screen or
// paper, the turn of the images and the local midnight of a date.
#include "calendar/lunar/moon_image.h"
#include "data/preferences.h"

#include <QColor>

namespace calendar {

// The site as the lunar calendar reads it.
struct LunarSite {
    bool named = false;      // an empty site name means UT midnights
    double latitudeDeg = 0;
    double hoursFromUt = 0;
};

struct LunarDrawing {
    double xOffset = 0; // pixels added to every position
    double yOffset = 0;
    double localDayOffset = 0; // LocalDayOffset: days from 0h UT to the site's midnight
    bool southUp = false;
    MoonImageColours colours;
    QColor background;
};

// LocalDayOffset: (hours from UT, plus one with USESUMMERTIME) / 24; 0 for a site without a name.
double LocalDayOffset(const data::Preferences& preferences, const LunarSite& site);

// South up when LUNARORIENTATION is -1, or when it is neither 1 nor -1 and the site lies south of
// the equator.
bool LunarSouthUp(const data::Preferences& preferences, const LunarSite& site);

// The screen's colours (LIGHTSIDE, DARKSIDE, LUNARSKY when LUNARCOLOURS is on, else white on dark
// grey with an outline on white) or, when printing, those of the PRINT settings.
LunarDrawing LunarDrawingFor(const data::Preferences& preferences, const LunarSite& site, bool printing);

} // namespace calendar
