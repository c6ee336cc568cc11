#pragma once
// MomentTexts: the moment's date and time texts, in UT and on the site's clock.
#include "sky/moment/sky_moment.h"

namespace sky {

struct MomentClock {
    double moment = 0;          // Julian day, UT
    double timeOfDay = 0;       // days from 0h UT of the table record to the moment
    double hoursFromUt = 0;     // the site's clock, east positive
    bool summerTime = false;    // one hour more
    bool narrow = false;        // the main window is narrow: the weekday abbreviated
    double sunLongitude = 0;    // radians
    double localSiderealTime = 0; // radians, not reduced
};

MomentTexts MakeMomentTexts(const MomentClock& clock);

// "yyyy-mmm-dd" of the date containing the Julian day.
QString MomentDateText(double julianDay);

} // namespace sky
