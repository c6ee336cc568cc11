#pragma once
// The captions that name a world map's moment.
#include "world/world_map_view.h"

#include <QString>

namespace world {

// The main window's object part: "Wednesday   2024-Mar-20  01:00  Local Summer    ( 2024-Mar-20  00:00 UT ) Now".
QString MainWindowWorldCaption(const WorldMapView& view);
// Its short form: "2024-Mar-20  01:00 (2024-Mar-20 00:00 UT)  Now".
QString MainWindowShortWorldCaption(const WorldMapView& view);

// The world map window's: "Wednesday   2024-Mar-20  00:00  UT", with "     [ name ]" when the object is on.
QString WorldWindowCaption(const WorldMapView& view);

} // namespace world
