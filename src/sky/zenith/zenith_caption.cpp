/*
 * Builds the caption strings of the zenith chart and the horizon view. Each caption joins the
 * moment's site, weekday, local date and time texts, the summer or local time note, and the chosen
 * object's name, using fixed runs of spaces. Both captions fall back to "Horizon for" and the
 * given site name when there is no moment.
 */
#include "sky/zenith/zenith_caption.h"

#include "sky/altaz/visibility_text.h"
#include "sky/moment/sky_moment.h"

namespace sky {

namespace {

// Whether the chosen object stands below the altitude at which it rises.
bool ObjectDown(const SkyMoment& m)
{
    // With "All Planets" the object is never shown as down. Other subjects are judged by the first
    // object in the moment's list, and an empty list counts as up.
    switch (m.subject) {
    case MomentSubject::Sun: return m.sun.altitude < SunMoonRisingDegrees;
    case MomentSubject::Moon: return m.moon.altitude < SunMoonRisingDegrees;
    case MomentSubject::AllPlanets: return false;
    default: return !m.objects.empty() && m.objects.front().place.altitude < ObjectRisingDegrees;
    }
}

QString ObjectCaptionName(const SkyMoment& m, const QString& listName)
{
    // A list name wins over the object's own name and is never put in parentheses.
    if (!listName.isEmpty())
        return listName.trimmed();
    const QString name = m.objectName.trimmed();
    return ObjectDown(m) ? QLatin1Char('(') + name + QLatin1Char(')') : name;
}

QString LocalTimeText(const SkyMoment& m)
{
    return m.summerTime ? QStringLiteral(" Summer time") : QStringLiteral(" Local time");
}

} // namespace

QString ZenithCaption(const SkyMoment* moment, const QString& siteName, const QString& listName)
{
    if (!moment)
        return QStringLiteral("Horizon for ") + siteName.trimmed();
    const SkyMoment& m = *moment;
    return m.siteName.trimmed() + QString(5, QLatin1Char(' ')) + m.texts.weekday + QString(3, QLatin1Char(' ')) +
           m.texts.localDate + QString(3, QLatin1Char(' ')) + m.texts.localTime + LocalTimeText(m) +
           QString(9, QLatin1Char(' ')) + ObjectCaptionName(m, listName);
}

QString HorizonViewCaption(const SkyMoment* moment, const QString& siteName, const QString& listName)
{
    if (!moment)
        return QStringLiteral("Horizon for ") + siteName.trimmed();
    const SkyMoment& m = *moment;
    // The object name leads here. The time note already starts with a space, so this caption has
    // four spaces before "Local time" where the zenith caption has one.
    return ObjectCaptionName(m, listName) + QString(9, QLatin1Char(' ')) + m.siteName.trimmed() +
           QString(5, QLatin1Char(' ')) + m.texts.weekday + QString(3, QLatin1Char(' ')) + m.texts.localDate +
           QString(3, QLatin1Char(' ')) + m.texts.localTime + QString(3, QLatin1Char(' ')) + LocalTimeText(m);
}

} // namespace sky
