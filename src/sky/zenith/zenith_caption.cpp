#include "sky/zenith/zenith_caption.h"

#include "sky/altaz/visibility_text.h"
#include "sky/moment/sky_moment.h"

namespace sky {

namespace {

// Whether the chosen object stands below the altitude at which it rises.
bool ObjectDown(const SkyMoment& m)
{
    switch (m.subject) {
    case MomentSubject::Sun: return m.sun.altitude < SunMoonRisingDegrees;
    case MomentSubject::Moon: return m.moon.altitude < SunMoonRisingDegrees;
    case MomentSubject::AllPlanets: return false;
    default: return !m.objects.empty() && m.objects.front().place.altitude < ObjectRisingDegrees;
    }
}

} // namespace

QString ZenithCaption(const SkyMoment* moment, const QString& siteName, const QString& listName)
{
    if (!moment)
        return QStringLiteral("Horizon for ") + siteName.trimmed();
    const SkyMoment& m = *moment;
    QString name = m.objectName.trimmed();
    if (!listName.isEmpty())
        name = listName.trimmed();
    else if (ObjectDown(m))
        name = QLatin1Char('(') + name + QLatin1Char(')');
    return m.siteName.trimmed() + QString(5, QLatin1Char(' ')) + m.texts.weekday + QString(3, QLatin1Char(' ')) +
           m.texts.localDate + QString(3, QLatin1Char(' ')) + m.texts.localTime +
           (m.summerTime ? QStringLiteral(" Summer time") : QStringLiteral(" Local time")) +
           QString(9, QLatin1Char(' ')) + name;
}

} // namespace sky
