/*
 * Formats a site's latitude, west longitude and hours from UT as short display text, each from one
 * number.
 */
#include "dialogs/selection/site_texts.h"

#include <cmath>

namespace dialogs {

QString LatitudeText(double latitude)
{
    // Zero gets a leading space and no decimals.
    if (latitude == 0)
        return QStringLiteral(" 0 N");
    return QString::number(std::abs(latitude), 'f', 1) + (latitude > 0 ? QStringLiteral(" N") : QStringLiteral(" S"));
}

QString WestLongitudeText(double westLongitude)
{
    if (westLongitude == 0)
        return QStringLiteral(" 0 W");
    // The sign is kept, so a negative value shows as a negative west longitude.
    return QString::number(westLongitude, 'f', 1) + QStringLiteral(" W");
}

QString HoursFromUtText(double hours)
{
    // Whole hours drop the decimal; a negative number carries its own minus after "UT ".
    const bool whole = hours == std::floor(hours);
    const QString number = QString::number(hours, 'f', whole ? 0 : 1);
    const QString unit = std::abs(hours) == 1 ? QStringLiteral(" hour") : QStringLiteral(" hours");
    return (hours >= 0 ? QStringLiteral("UT +") : QStringLiteral("UT ")) + number + unit;
}

} // namespace dialogs
