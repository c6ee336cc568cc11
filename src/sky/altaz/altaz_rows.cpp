/*
 * Turns one SkyMoment into the text rows of the altitude and azimuth grid and says in which order
 * the columns stand. AltazRows adds a Sun row, then a Moon row, then one row per object, and stops
 * early when the moment's subject is the Sun or the Moon. Every row starts in PlacedRow, which
 * fills the four position cells through FormatAltAz and FormatRADec. BodyRow and ObjectRow then
 * add the magnitude and the words from VisibilityText or MeteorVisibility. A caller walks the
 * AltazColumns layout and asks AltazCell for each cell, so the column order never touches the
 * rows.
 */
#include "sky/altaz/altaz_rows.h"

#include "astro/constants.h"
#include "sky/moment/object_at_moment.h"

#include <cmath>

namespace sky {

namespace {

// A rate above this is rounded half up to a whole number, one at or below it keeps one decimal:
// 15.6 gives "16 ", 2.4 gives "2 ", 2.0 gives "2.0 ".
constexpr double RateShownWhole = 2; // above this an hourly rate is shown without decimals

// Always prints exactly one decimal after RoundToTenth, then a space, so a whole value still shows
// its ".0".
QString Tenths(double degrees)
{
    return QString::number(RoundToTenth(degrees), 'f', 1) + QLatin1Char(' ');
}

// Fills only the name and the four position cells. Altitude and azimuth are in degrees, right
// ascension and declination in radians. Magnitude and visibility stay empty for the caller to set.
AltazRow PlacedRow(const QString& name, const BodyAtMoment& place)
{
    AltazRow row;
    row.name = name;
    const AltAzTexts altAz = FormatAltAz(place.altitude, place.azimuth);
    row.altitude = altAz.altitude;
    row.azimuth = altAz.azimuth;
    const RADecTexts raDec = FormatRADec(place.rightAscension, place.declination);
    row.rightAscension = raDec.rightAscension;
    row.declination = raDec.declination;
    return row;
}

// The Sun and the Moon are judged against SunMoonRisingDegrees. Their magnitude cell is a single
// space, not an empty string.
AltazRow BodyRow(const QString& name, const BodyAtMoment& place, const VisibilityContext& context)
{
    AltazRow row = PlacedRow(name, place);
    row.magnitude = QStringLiteral(" ");
    row.visibility =
        VisibilityText(place.altitude, place.azimuth, place.declination, SunMoonRisingDegrees, place.trend, context);
    return row;
}

AltazRow ObjectRow(const MomentObject& object, const VisibilityContext& context)
{
    // The name is trimmed and then given one trailing space, like every other cell.
    const QString name = object.Name.trimmed() + QLatin1Char(' ');
    const BodyAtMoment& place = object.place;
    // Kind 'T' takes the meteor stream path: its words come from MeteorVisibility and its
    // magnitude field is shown as an hourly rate.
    if (object.Kind == 'T') {
        const QString visibility = MeteorVisibility(place.altitude, place.declination, context);
        // With no rate, only the name and the visibility are filled. The aggregate follows the
        // field order, so the visibility is the fifth value and every other cell is a single
        // space.
        if (place.magnitude <= NoMomentValue) {
            const QString blank = QStringLiteral(" ");
            return {name, blank, blank, blank, visibility, blank, blank};
        }
        AltazRow row = PlacedRow(name, place);
        row.visibility = visibility;
        row.magnitude = place.magnitude > RateShownWhole
                            ? QString::number(std::floor(place.magnitude + 0.5), 'f', 0) + QLatin1Char(' ')
                            : QString::number(place.magnitude, 'f', 1) + QLatin1Char(' ');
        return row;
    }
    AltazRow row = PlacedRow(name, place);
    row.visibility =
        VisibilityText(place.altitude, place.azimuth, place.declination, ObjectRisingDegrees, place.trend, context);
    // A magnitude at or below NoMomentValue counts as missing and shows as a single space.
    row.magnitude = place.magnitude > NoMomentValue ? QString::number(place.magnitude, 'f', 1) + QLatin1Char(' ')
                                                    : QStringLiteral(" ");
    return row;
}

} // namespace

// Both layouts hold the same seven columns. Only which pair follows the name changes, along with
// the name's extra width (8 or 7). The test trims the setting and is case-sensitive.
std::vector<AltazColumnLayout> AltazColumns(const QString& clickCoords, MomentSubject subject)
{
    const QString magnitude =
        subject == MomentSubject::MeteorStream ? QStringLiteral("OHR") : QStringLiteral("Mag.");
    const AltazColumnLayout name{AltazColumn::Name, QStringLiteral("Object name"), 0};
    const AltazColumnLayout common[] = {{AltazColumn::Magnitude, magnitude, 0.5},
                                      {AltazColumn::Visibility, QStringLiteral("Visibility"), 3}};
    if (clickCoords.trimmed() == QLatin1String("AltAz"))
        return {{AltazColumn::Name, name.header, 8},
                {AltazColumn::Altitude, QStringLiteral("Altitude"), 0},
                {AltazColumn::Azimuth, QStringLiteral("Azimuth"), 0},
                common[0],
                common[1],
                {AltazColumn::RightAscension, QStringLiteral("RA"), 4},
                {AltazColumn::Declination, QStringLiteral("Dec"), 2}};
    return {{AltazColumn::Name, name.header, 7},
            {AltazColumn::RightAscension, QStringLiteral("RA"), 4},
            {AltazColumn::Declination, QStringLiteral("Dec"), 2},
            common[0],
            common[1],
            {AltazColumn::Altitude, QStringLiteral("Altitude"), 0},
            {AltazColumn::Azimuth, QStringLiteral("Azimuth"), 0}};
}

// The switch covers every enumerator, so the empty return is reached only for a value outside the
// enum.
QString AltazCell(const AltazRow& row, AltazColumn column)
{
    switch (column) {
    case AltazColumn::Name: return row.name;
    case AltazColumn::Altitude: return row.altitude;
    case AltazColumn::Azimuth: return row.azimuth;
    case AltazColumn::Magnitude: return row.magnitude;
    case AltazColumn::Visibility: return row.visibility;
    case AltazColumn::RightAscension: return row.rightAscension;
    case AltazColumn::Declination: return row.declination;
    }
    return {};
}

// 12/pi turns radians into hours. Minutes are rounded, which can reach 60: hours 5.999 gives m =
// floor(59.94 + 0.5) = 60, carried to "6h 00m ". Hours 23.995 carry to 24 and print as "0h 00m ".
// Minutes are padded to two digits, hours are not.
RADecTexts FormatRADec(double rightAscension, double declination)
{
    const double hours = 12 * rightAscension / astro::Pi;
    int h = static_cast<int>(std::floor(hours));
    int m = static_cast<int>(std::floor(60 * (hours - h) + 0.5));
    if (m == 60) {
        m = 0;
        ++h;
    }
    if (h == 24)
        h = 0;
    return {QStringLiteral("%1h %2m ").arg(h).arg(m, 2, 10, QLatin1Char('0')),
            Tenths(declination * astro::RadToDeg)};
}

AltAzTexts FormatAltAz(double altitude, double azimuth)
{
    return {Tenths(altitude), Tenths(azimuth)};
}

// The Sun row always comes first, and the objects keep their order in the moment.
std::vector<AltazRow> AltazRows(const SkyMoment& moment, const VisibilityContext& context)
{
    std::vector<AltazRow> rows;
    rows.push_back(BodyRow(QStringLiteral("Sun "), moment.sun, context));
    if (moment.subject == MomentSubject::Sun)
        return rows;
    rows.push_back(BodyRow(QStringLiteral("Moon "), moment.moon, context));
    if (moment.subject == MomentSubject::Moon)
        return rows;
    for (const MomentObject& object : moment.objects)
        rows.push_back(ObjectRow(object, context));
    return rows;
}

} // namespace sky
