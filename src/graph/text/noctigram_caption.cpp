/*
 * Builds the caption text for the window and the printed page. CaptionSubjectOf gathers the graph
 * type, the trimmed site name, the current object and list names, and the lunar-calendar flags
 * from the state and the preferences. NoctigramCaption composes a caption from the site and
 * ObjectPart with Composed, first in long forms and then in short ones. Widths are measured only
 * through the caller's function, so the same code serves both the screen font and the paper font.
 */
#include "graph/text/noctigram_caption.h"

namespace graph {

namespace {

constexpr int ShortNameLength = 10;

QString NameOrNone(const QString& name)
{
    const QString trimmed = name.trimmed();
    // A blank name becomes "none", so the named graph types never have an empty object part.
    return trimmed.isEmpty() ? QStringLiteral("none") : trimmed;
}

QString Cut(const QString& name, bool shortForm)
{
    // Trims after cutting because the cut can end on blanks: "Andromeda Galaxy" cut to 10 gives
    // "Andromeda ", then "Andromeda".
    return shortForm ? name.left(ShortNameLength).trimmed() : name;
}

QString ObjectPart(const CaptionSubject& subject, bool shortForm)
{
    switch (subject.type) {
    case GraphType::Moon:
    case GraphType::Sun:
    case GraphType::AllPlanets:
        return GraphTypeName(subject.type);
    case GraphType::Fixed:
    case GraphType::Moving:
    case GraphType::Planet:
    case GraphType::MeteorStream:
        return Cut(NameOrNone(subject.objectName), shortForm);
    case GraphType::List: {
        const QString part =
            Cut(subject.listName.trimmed(), shortForm) + QStringLiteral(" - ") + subject.listOrder.trimmed();
        // Only the long form adds " order" after the list's order.
        return shortForm ? part : part + QStringLiteral(" order");
    }
    case GraphType::LunarCalendar: {
        const QString local = shortForm ? QStringLiteral(" Local 0h") : QStringLiteral(" Local Midnight");
        const QString universal = shortForm ? QStringLiteral("UT 0h") : QStringLiteral("UT Midnight");
        // The midnight is local when a site name is present and UT otherwise.
        const QString midnight = subject.siteChosen ? local : universal;
        const QString orientation = subject.northUp ? QStringLiteral(", North up") : QStringLiteral(", South up");
        return GraphTypeName(subject.type) + QStringLiteral(" - ") + midnight + orientation;
    }
    case GraphType::WorldMap:
        return shortForm ? subject.worldMapShortText : subject.worldMapText;
    case GraphType::Unknown:
        // An unknown type falls through to an empty object part.
        break;
    }
    return {};
}

QString Composed(const QString& site, const QString& object, double availableWidth, const CaptionTextWidth& textWidth)
{
    const QString siteAndObject = site + QStringLiteral("  -  ") + object;
    const QString withProduct = QLatin1String(data::ProductText) + QStringLiteral("  ") + siteAndObject;
    if (textWidth(withProduct) <= availableWidth)
        return withProduct;
    if (textWidth(siteAndObject) <= availableWidth)
        return siteAndObject;
    // This last form is returned without a width test, so it may still be too wide.
    return site + QStringLiteral("  ") + object;
}

} // namespace

CaptionSubject CaptionSubjectOf(const GraphState& state, const data::Preferences& preferences)
{
    CaptionSubject subject;
    subject.type = state.Type;
    subject.siteName = state.Site.SiteName.trimmed();
    switch (state.Type) {
    case GraphType::Fixed: subject.objectName = preferences.CurrentFixed; break;
    case GraphType::Moving: subject.objectName = preferences.CurrentMoving; break;
    case GraphType::Planet: subject.objectName = preferences.CurrentPlanet; break;
    case GraphType::MeteorStream: subject.objectName = preferences.CurrentMeteor; break;
    default: break;
    }
    subject.listName = preferences.CurrentList;
    subject.listOrder = preferences.LISTORDER;
    // siteChosen depends on the trimmed name, so a site named only with blanks counts as no site.
    subject.siteChosen = !subject.siteName.isEmpty();
    const int orientation = preferences.LUNARORIENTATION;
    // A value of -1 forces south up and 1 forces north up; any other value follows the site's
    // hemisphere, with the equator counting as north. For example, 0 at latitude -33 gives south
    // up.
    subject.northUp = orientation != -1 && (orientation == 1 || state.Site.latitudeDeg >= 0);
    return subject;
}

QString NoctigramCaption(const CaptionSubject& subject, double availableWidth, const CaptionTextWidth& textWidth)
{
    const QString caption = Composed(subject.siteName, ObjectPart(subject, false), availableWidth, textWidth);
    // The long result is measured again because Composed's last form is unchecked; if it is too
    // wide, the short build is returned, and that may overflow too.
    if (textWidth(caption) <= availableWidth)
        return caption;
    // The site is also cut to ten characters, as well as the object part.
    return Composed(Cut(subject.siteName, true), ObjectPart(subject, true), availableWidth, textWidth);
}

} // namespace graph
