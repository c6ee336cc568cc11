/*
 * Builds an exchange file's text in memory and writes it out. ExchangeFileContents reads each
 * selected site, fixed object and moving object by record number, drops any with a blank name, and
 * passes them to ExchangeWriter in that order; it then writes each chosen list, whose members are
 * looked up by name. ExchangeWriter appends comma-separated lines ending in CR LF to one string,
 * which bytes() converts to ANSI at the end. WriteExchangeFile passes those bytes to
 * ReplaceFileContents together with a ".tmp" path beside the target.
 */
#include "astro/planet_tables.h"
#include "data/ansi_text.h"
#include "data/date_entry.h"
#include "data/elements_file.h"
#include "data/exchange/exchange_file.h"
#include "data/lists_file.h"
#include "data/positions_file.h"
#include "data/record_codec.h"
#include "data/sites_file.h"

#include <QFileInfo>

namespace data {

namespace {

QString Quoted(const QString& text)
{
    // The text is trimmed, and double quotes are removed rather than escaped, so a name typed as
    // Comet "X" is written as "Comet X".
    QString clean = TrimSpaces(text);
    clean.remove(QLatin1Char('"'));
    return QLatin1Char('"') + clean + QLatin1Char('"');
}

QString DoubleText(double value) { return QString::number(value, 'g', 15); }
QString SingleText(float value) { return QString::number(static_cast<double>(value), 'g', 7); }

QString TwoDigitPart(const QString& part)
{
    // Only the absolute whole part is kept, so the caller must supply the sign. For example, "
    // -5.7" gives "05", while 123 gives "123", because 2 is only the minimum width.
    const int value = static_cast<int>(std::abs(TrimSpaces(part).toDouble()));
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

class ExchangeWriter {
public:
    // Every line ends in CR LF.
    void Line(const QStringList& fields) { text_ += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n"); }

    void SectionHeader(const char* type, const QStringList& captions)
    {
        // Each section is a START DATA line naming its type, followed by a caption line whose
        // texts the reader maps back to import fields.
        Line({Quoted(QStringLiteral("START DATA")), Quoted(QString::fromLatin1(type))});
        QStringList quoted;
        for (const QString& caption : captions)
            quoted << Quoted(caption);
        Line(quoted);
    }

    void Sites(const std::vector<Site>& sites)
    {
        if (sites.empty())
            return;
        SectionHeader("SITE", {"Name", "West longitude", "Latitude", "HoursGMT"});
        for (const Site& site : sites)
            Line({Quoted(site.name), SingleText(site.westLongitude), SingleText(site.latitude),
                  SingleText(site.hoursFromUt)});
    }

    void Fixed(const std::vector<FixedObject>& objects)
    {
        if (objects.empty())
            return;
        SectionHeader("FIXED", {"Name", "Right ascension", "Declination", "Equinox", "Apparent magnitude"});
        for (const FixedObject& o : objects) {
            // For example, hours "5", minutes "34" and seconds "31.9" give "05h 34m 31s";
            // fractions of a second are dropped.
            const QString ra = QStringLiteral("%1h %2m %3s")
                                   .arg(TwoDigitPart(o.raHours), TwoDigitPart(o.raMinutes), TwoDigitPart(o.raSeconds));
            // The sign comes from the typed degrees text, so "-0" keeps its minus even though its
            // value is zero and TwoDigitPart gives "00".
            const QString sign = TrimSpaces(o.decDegrees).startsWith(QLatin1Char('-')) ? QStringLiteral("-")
                                                                                        : QStringLiteral("+");
            const QString dec = sign + QStringLiteral("%1d %2m %3s").arg(TwoDigitPart(o.decDegrees),
                                                                          TwoDigitPart(o.decMinutes),
                                                                          TwoDigitPart(o.decSeconds));
            Line({Quoted(o.name), Quoted(ra), Quoted(dec), SingleText(o.equinox), SingleText(o.magnitude)});
        }
    }

    void Elements(const std::vector<astro::OrbitalElements>& all)
    {
        std::vector<const astro::OrbitalElements*> comets, minorPlanets;
        for (const astro::OrbitalElements& e : all)
            (astro::IsMinorPlanetStyle(e) ? minorPlanets : comets).push_back(&e);
        if (!comets.empty()) {
            SectionHeader("COMET", {"Name", "Perihelion date", "Argument of perihelion", "Ascending node", "Inclination",
                                    "Eccentricity", "Perihelion distance", "Absolute magnitude", "Magnitude constant"});
            for (const auto* e : comets)
                Line({Quoted(QString::fromStdString(e->name)), Quoted(ExchangeDateText(e->perihelionDate)),
                      DoubleText(e->argumentOfPerihelion), DoubleText(e->ascendingNode), DoubleText(e->inclination),
                      DoubleText(e->eccentricity), DoubleText(e->perihelionDistance), SingleText(e->absoluteMagnitude),
                      SingleText(e->magnitudeConstant)});
        }
        if (!minorPlanets.empty()) {
            SectionHeader("MINOR_PLANET", {"Name", "Epoch", "Mean anomaly", "Argument of perihelion", "Ascending node",
                                           "Inclination", "Eccentricity", "Semi-major axis", "Absolute magnitude",
                                           "Magnitude constant"});
            for (const auto* e : minorPlanets)
                Line({Quoted(QString::fromStdString(e->name)), Quoted(ExchangeDateText(e->epoch)),
                      DoubleText(e->meanAnomaly), DoubleText(e->argumentOfPerihelion), DoubleText(e->ascendingNode),
                      DoubleText(e->inclination), DoubleText(e->eccentricity), DoubleText(e->semiMajorAxis),
                      SingleText(e->absoluteMagnitude), SingleText(e->magnitudeConstant)});
        }
    }

    void Planets(const QStringList& planets)
    {
        if (planets.isEmpty())
            return;
        SectionHeader("PLANET", {"Name"});
        for (const QString& planet : planets)
            Line({Quoted(planet)});
    }

    void List(const QString& folder, const QString& name)
    {
        // A list that cannot be loaded is skipped without any message.
        const auto loaded = LoadObjectList(folder, name);
        if (!loaded)
            return;
        std::vector<astro::OrbitalElements> elements;
        std::vector<FixedObject> fixed;
        QStringList planets;
        // Members are looked up by name in the current files, not by record number. Members that
        // are not found, planet names the engine does not recognise, and entries of any other kind
        // are left out.
        for (const ObjectListEntry& entry : loaded->list.entries) {
            if (entry.Kind == QLatin1String("M")) {
                if (const auto found = FindOrbitalElements(folder, entry.Name))
                    elements.push_back(*found);
            } else if (entry.Kind == QLatin1String("F")) {
                if (const auto found = FindFixedObject(folder, entry.Name))
                    fixed.push_back(*found);
            } else if (entry.Kind == QLatin1String("P") && astro::PlanetFromName(entry.Name.toStdString())) {
                planets << entry.Name;
            }
        }
        // A list with no member left is not written at all.
        if (elements.empty() && fixed.empty() && planets.isEmpty())
            return;
        Line({Quoted(QStringLiteral("START LIST")), Quoted(loaded->list.name)});
        // Inside a list, the sections come as comets and minor planets, then fixed objects, then
        // planets; at the top level, sites come first.
        Elements(elements);
        Fixed(fixed);
        Planets(planets);
        Line({Quoted(QStringLiteral("END LIST"))});
    }

    // The text is converted to ANSI only here, once, for the whole file.
    QByteArray bytes() const { return ToAnsi(text_); }

private:
    QString text_;
};

// Header text as the first line holds it: characters below code 20 removed.
QString HeaderText(const QString& header)
{
    QString text;
    for (const QChar character : header) {
        // Characters below code 20, such as a tab (code 9), and double quotes are dropped, which
        // keeps the header on one line and its quoting intact.
        if (character.unicode() >= 20 && character != QLatin1Char('"'))
            text.append(character);
    }
    // A header left blank becomes "Noctigram data".
    return text.trimmed().isEmpty() ? QStringLiteral("Noctigram data") : text;
}

} // namespace

QString ExchangeDateText(double julianDay)
{
    // JulianToParts supplies year, month and day as text, which are joined with no separator. As
    // the header comment shows, 2454200.75 gives "20070410.25", so the day part carries the
    // fraction.
    const DateParts parts = JulianToParts(julianDay);
    return parts.year + parts.month + parts.day;
}

QByteArray ExchangeFileContents(const QString& folder, const ExchangeSelection& selection, const QString& header)
{
    ExchangeWriter writer;
    writer.Line({Quoted(HeaderText(header))});
    std::vector<Site> sites;
    // Sites that cannot be read or that have a blank name are skipped, so a section may end up
    // empty and is then not written.
    for (const NamedRecord& record : selection.sites) {
        if (const auto site = ReadSite(folder, record.recordNumber); site && !TrimSpaces(site->name).isEmpty())
            sites.push_back(*site);
    }
    writer.Sites(sites);
    std::vector<FixedObject> fixed;
    for (const NamedRecord& record : selection.fixedObjects) {
        if (const auto object = ReadFixedObject(folder, record.recordNumber); object && !TrimSpaces(object->name).isEmpty())
            fixed.push_back(*object);
    }
    writer.Fixed(fixed);
    std::vector<astro::OrbitalElements> elements;
    for (const NamedRecord& record : selection.movingObjects) {
        if (const auto found = ReadOrbitalElements(folder, record.recordNumber);
            found && !TrimSpaces(QString::fromStdString(found->name)).isEmpty())
            elements.push_back(*found);
    }
    writer.Elements(elements);
    for (const QString& list : selection.lists)
        writer.List(folder, list);
    writer.Line({Quoted(QStringLiteral("END FILE"))});
    return writer.bytes();
}

WriteResult WriteExchangeFile(const QString& folder, const ExchangeSelection& selection, const QString& path,
                              const QString& header)
{
    const WriteResult result =
        ReplaceFileContents(path, path + QStringLiteral(".tmp"), ExchangeFileContents(folder, selection, header));
    if (!result.ok)
        return {false, QStringLiteral("Export error")};
    return result;
}

} // namespace data
