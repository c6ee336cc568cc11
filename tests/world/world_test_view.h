#pragma once
// World map views for tests: a picture of a given size at a site and a UT moment.
#include "data/preferences.h"
#include "world/map/projection.h"
#include "world/prepare_world_map.h"

#include <QDateTime>

namespace worldtest {

inline QDateTime Ut(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

// The view of `ut` at a site on zone UT, settings at their defaults, geometry set for the picture.
inline world::WorldMapView ViewAt(const QDateTime& ut, double westLongitude, double latitude, int width = 720,
                                  int height = 360)
{
    data::Preferences preferences;
    data::ResetPreferences(preferences);
    world::WorldMapView view;
    world::PrepareWorldMap(view, preferences, {QStringLiteral("Site"), westLongitude, latitude, 0}, false, ut);
    world::SetupWorldMap(view, width, height);
    return view;
}

} // namespace worldtest
