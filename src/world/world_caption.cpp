/*
 * Builds the caption texts that name a world map's moment, only by joining strings the view
 * already holds. Nothing is computed here, so the date, time and weekday texts must be filled
 * before any call. The flags Summer, NowMode and ObjectOn only add or leave out parts of the
 * caption.
 */
#include "world/world_caption.h"

namespace world {

QString MainWindowWorldCaption(const WorldMapView& view)
{
    QString caption = view.LocalWeekday + QStringLiteral("   ") + view.LocalDate + QStringLiteral("  ") + view.LocalTime +
                      QStringLiteral("  Local ");
    if (view.Summer)
        caption += QStringLiteral("Summer");
    caption += QStringLiteral("    ( ") + view.UtDate + QStringLiteral("  ") + view.UtTime + QStringLiteral(" UT ) ");
    if (view.NowMode)
        caption += QStringLiteral("Now");
    return caption;
}

QString MainWindowShortWorldCaption(const WorldMapView& view)
{
    // The short form uses single spaces around the UT part, and an empty string in place of "Now"
    // when NowMode is off.
    return view.LocalDate + QStringLiteral("  ") + view.LocalTime + QStringLiteral(" (") + view.UtDate +
           QStringLiteral(" ") + view.UtTime + QStringLiteral(" UT)  ") + (view.NowMode ? QStringLiteral("Now") : QString());
}

QString WorldWindowCaption(const WorldMapView& view)
{
    QString caption = view.UtWeekday + QStringLiteral("   ") + view.UtDate + QStringLiteral("  ") + view.UtTime +
                      QStringLiteral("  UT");
    if (view.ObjectOn)
        caption += QStringLiteral("     [ ") + view.ObjectName.trimmed() + QStringLiteral(" ]");
    return caption;
}

} // namespace world
