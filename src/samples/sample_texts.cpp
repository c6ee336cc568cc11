/*
 * Pure functions that turn a SampleState into the window's caption and the lines of explanation,
 * plus SampleStateFor, which builds the opening state from the main window's graph type name and
 * the display preferences. Captions and lines are whole fixed strings picked by the state's
 * switches, and their leading and trailing blanks are kept exactly as written. Every explanation
 * line begins with a blank.
 */
#include "samples/sample_texts.h"

namespace samples {

namespace {

// The shared beginning of the three timetable kinds' captions; the List caption is written out
// whole.
const QString TimetableCaption = QStringLiteral("Noctigram sample Timetable, ");

// Chosen first by symbols, then by sky colours, then by symbol colours. Symbol colours make no
// difference while symbols are off.
QString PlanetsCaptionEnding(const SampleState& s)
{
    if (!s.symbols)
        return s.skyColours ? QStringLiteral("   All Planets, Sky colours on, Vertical day lines")
                            : QStringLiteral("  All Planets, Sky colours off, Vertical day lines");
    if (s.skyColours)
        return s.symbolColours ? QStringLiteral("  All Planets, Symbol colours, Sky colours on, Vertical day lines")
                               : QStringLiteral("  All Planets, Symbols, Sky colours on, Vertical day lines");
    return s.symbolColours ? QStringLiteral("  All Planets, Symbol colours, Sky colours off, Vertical day lines")
                           : QStringLiteral("   All Planets, Symbols, Sky colours off, Vertical day lines");
}

// The first line depends only on sky colours, and the second on symbols and symbol colours. The
// closing ". " is added only with sky colours off. So symbols on, black, with sky colours on, ends
// "...before setting" with no full stop.
QStringList PlanetsExplanation(const SampleState& s)
{
    const QString first = s.skyColours ? QStringLiteral(" Night lines shaded with sky colours or moon colour when moon "
                                                        "is up. Black horizontal ticks for Sun rise, set and darkness. ")
                                       : QStringLiteral(" Night lines are blank or shaded moon colour when moon is up. "
                                                        "Black horizontal ticks for Sun rise, set and darkness. ");
    if (!s.symbols)
        return {first, QStringLiteral(" Coloured horizontal ticks represent planets rising or setting, vertical ticks "
                                      "are for a short period after rising or before setting. ")};
    QString second = (s.symbolColours ? QStringLiteral(" Coloured symbols") : QStringLiteral(" Black symbols")) +
                     QStringLiteral(" represent planets rising or setting, vertical ticks are for a short period after "
                                    "rising or before setting");
    if (!s.skyColours)
        second += QStringLiteral(". ");
    return {first, second};
}

} // namespace

// Starts from the struct's defaults and overwrites the kind and three switches. mask is never set
// here, so it stays false. Trimming lets a name padded with blanks still match. "Sun" chooses the
// Moon's sample, and any name not listed keeps the Object kind.
SampleState SampleStateFor(const QString& graphType, const data::Preferences& preferences)
{
    SampleState state;
    const QString type = graphType.trimmed();
    if (type == QLatin1String("List"))
        state.kind = SampleKind::List;
    else if (type == QLatin1String("All Planets"))
        state.kind = SampleKind::AllPlanets;
    else if (type == QLatin1String("Sun") || type == QLatin1String("Moon"))
        state.kind = SampleKind::Moon;
    // Each preference is turned into a boolean by data::IsOn; the three read here are the only
    // preferences this function uses.
    state.skyColours = data::IsOn(preferences.USESKYCOLOUR);
    state.symbols = data::IsOn(preferences.USESCREENSYMBOL);
    state.symbolColours = data::IsOn(preferences.USESCREENCOLOUR);
    return state;
}

QString SampleCaption(const SampleState& s)
{
    // mask, symbols and symbol colours change only the AllPlanets caption; the Object and Moon
    // captions depend on sky colours alone.
    switch (s.kind) {
    case SampleKind::Object:
        return TimetableCaption + (s.skyColours ? QStringLiteral("  Fixed or Moving, Sky colours on, Vertical day lines")
                                                : QStringLiteral("  Fixed or Moving, Sky colours off, Vertical day lines"));
    case SampleKind::Moon:
        return TimetableCaption + (s.skyColours ? QStringLiteral("   Moon Only, Sky colours on, Vertical day lines")
                                                : QStringLiteral("  Moon Only, Sky colours off, Vertical day lines"));
    case SampleKind::AllPlanets:
        return TimetableCaption + PlanetsCaptionEnding(s);
    case SampleKind::List:
        return s.skyColours ? QStringLiteral("Noctigram single night object list -  sky colours on ")
                            : QStringLiteral("Noctigram single night object list -  sky colours off");
    }
    // Reached only for a value outside the four enumerators; it gives an empty caption.
    return {};
}

QStringList SampleExplanation(const SampleState& s)
{
    // Shared by the Object sample and the List sample, and given only with sky colours on.
    const QString maskLine = QStringLiteral(" Object altitudes can be indicated either by a single haze level or a colour "
                                            "coded mask");
    switch (s.kind) {
    case SampleKind::Object:
        if (s.skyColours)
            return {QStringLiteral(" Each night is represented by a vertical band, User defined shadings for daylight, "
                                   "twilight, dusk and night conditions."),
                    QStringLiteral(" Lines in object colour when up or haze colour if object in haze. Horizontal ticks "
                                   "for Sun rise, set and darkness."),
                    maskLine};
        // With sky colours off the Object sample gives two lines, whatever mask is set to.
        return {QStringLiteral(" Each night is a vertical line, the line is blank during daylight or if the object is "
                               "down. Line is thickest when the moon is down,"),
                QStringLiteral(" thick at new moon, thinner at full moon, thinnest in twilight, broken lines in haze. "
                               "Horizontal ticks for Sun rise, set and darkness.")};
    case SampleKind::Moon:
        if (s.skyColours)
            return {QStringLiteral(" Each night is represented by a vertical band. User defined shadings for daylight, "
                                   "twilight, dusk and night conditions."),
                    QStringLiteral(" Night lines shaded in moon colour when moon is up. Black horizontal ticks for Sun "
                                   "rise, set and darkness."),
                    QStringLiteral(" Moon altitudes can be indicated either by a single haze level or a colour coded "
                                   "mask")};
        return {QStringLiteral(" Each night is represented by a vertical line. Very thick vertical lines when the moon "
                               "is down, very thin vertical lines"),
                QStringLiteral(" in deep twilight. The thickness of the lines roughly indicates moon phase , thick at "
                               "new moon, thin at full moon.")};
    case SampleKind::AllPlanets:
        return PlanetsExplanation(s);
    // The braces give the local list a scope of its own inside the switch.
    case SampleKind::List: {
        QStringList lines{QStringLiteral(" The timetable is for a single night with rising and setting of each object "
                                         "represented by a horizontal band in object colours.")};
        if (s.skyColours)
            lines << QStringLiteral(" Background shaded with sky colours or moon colour when moon is up. Black vertical "
                                    "lines for Sun rise, set and darkness. ")
                  << maskLine;
        else
            lines << QStringLiteral(" Background shaded with moon colour when moon is up. Black vertical lines for Sun "
                                    "rise, set and darkness. ");
        return lines;
    }
    }
    // Reached only for a value outside the enumerators; it gives no lines.
    return {};
}

} // namespace samples
