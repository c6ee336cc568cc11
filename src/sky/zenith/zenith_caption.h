#pragma once
#include <QString>

namespace sky {

struct SkyMoment;

// The zenith chart's caption: the site, five spaces, the weekday, the local date and time (three
// spaces apart) with " Local time" or " Summer time", nine spaces and the object's name, in
// parentheses while the object is below its rising altitude. `listName` replaces the name for a
// graph of a list. Without a moment: "Horizon for " and the site's name.
QString ZenithCaption(const SkyMoment* moment, const QString& siteName, const QString& listName = QString());

// The horizon view's caption: the object's name as above, nine spaces, the site, five spaces, the
// weekday, the local date and time (three spaces apart), three spaces and " Local time" or
// " Summer time". Without a moment: "Horizon for " and the site's name.
QString HorizonViewCaption(const SkyMoment* moment, const QString& siteName, const QString& listName = QString());

} // namespace sky
