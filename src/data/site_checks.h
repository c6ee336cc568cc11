#pragma once
// The checks of a site's values as typed into the site editor. Each returns the message to show,
// or an empty text when the value is accepted.
#include "data/site_record.h"

#include <QString>
#include <optional>

namespace data {

QString CheckWestLongitude(const QString& typed); // numeric, -360 to 360
QString CheckLatitude(const QString& typed);      // numeric, -90 to 90
QString CheckHoursFromUt(const QString& typed);   // numeric, -24 to 24

// The zone a longitude suggests: -floor(westLongitude / 15 + 0.5), east positive. The longitude
// is one that CheckWestLongitude accepts.
int EstimatedHoursFromUt(double westLongitude);

// The hours may differ from the estimate by at most 3, or 6 beyond 66 degrees north or south,
// where zones stretch far from their meridians.
QString CheckHoursNearEstimate(double westLongitude, double latitude, double hoursFromUt);

// Hours as stored: the nearest half hour, floor(2h + 0.5) / 2 (5.3 gives 5.5, -3.8 gives -4).
float RoundToHalfHour(double hoursFromUt);

enum class SiteField { WestLongitude, Latitude, HoursFromUt };

struct SiteEntry {
    QString name;
    QString westLongitude;
    QString latitude;
    QString hoursFromUt;
    bool estimateHours = false; // a new site whose hours box the user has not typed into yet
};

struct SiteEntryCheck {
    std::optional<SiteField> refused; // the box at fault, which takes the focus; none when accepted
    QString message;                  // to show when refused
    std::optional<int> estimate;      // the estimated hours to put into the hours box
    Site site;                        // the record to write when accepted, hours rounded
    bool accepted() const { return !refused; }
};

// All checks of a site in order, stopping at the first refusal. While `estimateHours` is set the
// hours are not compared: the estimate is offered and the site refused until the user types.
SiteEntryCheck CheckSiteEntry(const SiteEntry& entry);

} // namespace data
