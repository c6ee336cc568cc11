#pragma once
// How the selection window shows a site: its latitude, west longitude and hours from UT.
#include <QString>

namespace dialogs {

// "51.5 N", "33.9 S", " 0 N".
QString LatitudeText(double latitude);
// "0.1 W", "-151.2 W", " 0 W".
QString WestLongitudeText(double westLongitude);
// "UT +10 hours", "UT +5.5 hours", "UT -1 hour", "UT -3.5 hours".
QString HoursFromUtText(double hours);

} // namespace dialogs
