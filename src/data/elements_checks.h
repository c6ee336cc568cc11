#pragma once
// The checks of orbital elements as typed into the moving-object editor. Every message begins
// with the caption of the box at fault and a line break.
#include "astro/orbital_elements.h"
#include "data/date_entry.h"
#include "data/element_date_entry.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace data {

enum class ElementsField {
    Date, // the perihelion date (comet style) or the epoch (minor-planet style)
    MeanAnomaly,
    ArgumentOfPerihelion,
    AscendingNode,
    Inclination,
    Eccentricity,
    Distance, // the perihelion distance q (comet style) or the semi-major axis a
    AbsoluteMagnitude,
    MagnitudeConstant,
};

// The caption of a box for the style (astro::CometStyle or astro::MinorPlanetStyle) and the
// date entry: "Perihelion Date    UT date ", "Perihelion Date in Julian Days" or "Epoch of the
// Elements"; "Perihelion Distance" or "Semi-major Axis"; the others as named.
QString ElementsFieldCaption(ElementsField field, char style, bool julianDates);

// One value box other than the date: empty when accepted, else the caption, a line break and
// "must be a number" or the range text. Angles 0 to 360 ("must lie between 0 and 360 degrees"),
// inclination -180 to 180, q and a above 0 ("must be positive") and
// within astro::SmallestOrbitDistance (" must be at least 0.0001 ") to LargestOrbitDistance
// (" must not exceed 10000000 "), eccentricity 0 to 1.1 for comets;
// for minor planets, whose elements the engine takes only as ellipses, 0 to below 1 ("
// must be less than 1 "). Absolute magnitude above -20 and below 30, magnitude constant 0 to 50
// (comets) or -1 to 1 (minor planets); both may be blank.
QString CheckElementsValue(ElementsField field, char style, const QString& typed);

struct ElementsEntry {
    char style = astro::CometStyle;
    QString name;
    QString julianDate;      // the date box when dates are typed as Julian dates
    ElementDateBoxes date;   // the three date boxes otherwise
    QString meanAnomaly;     // minor-planet style only
    QString argumentOfPerihelion;
    QString ascendingNode;
    QString inclination;
    QString eccentricity;
    QString distance;        // q or a
    QString absoluteMagnitude;
    QString magnitudeConstant;
};

struct ElementsRefusal {
    ElementsField field;
    QString message;
};

struct ElementsEntryCheck {
    std::vector<ElementsRefusal> refusals; // every check that refused, in the order run
    QStringList warnings;                  // shown, but the record is still written
    astro::OrbitalElements elements;       // the record to write when accepted
    bool accepted() const { return refusals.empty(); }
};

// Every check of the style runs and each refusal is kept. Comet style: date, argument of
// perihelion, ascending node, inclination, perihelion distance, eccentricity, absolute magnitude,
// magnitude constant; minor-planet style: argument of perihelion, ascending node, inclination,
// epoch, mean anomaly, semi-major axis, eccentricity, absolute magnitude, magnitude constant.
// A perihelion distance above 500 warns "Perihelion outside Solar system ?", a semi-major axis
// above 100000 "Orbit as far as nearset stars ?". In the record, the fields of the other style are
// 0, a blank absolute magnitude is -100 and a blank magnitude constant -1.
ElementsEntryCheck CheckElementsEntry(const ElementsEntry& entry, const DateEntryRules& dateRules);

} // namespace data
