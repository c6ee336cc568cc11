/*
 * Reads three JSON files into a Catalogue. Stars no fainter than FaintestStar keep their position,
 * magnitude and a spectral letter derived from B-V. Named stars also add a name of at most 16
 * ASCII characters, and each constellation with a three-letter id adds a label point. Stars and
 * names are sorted brightest first. If any file cannot be read or parsed, the result is nullopt,
 * with a message on stderr.
 */
#include "makesky/catalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <map>

namespace makesky {
namespace {

// Every value in ShortForms fits within this length, and the cut below keeps other names within it
// too.
constexpr std::size_t NameLength = 16;

// The source's names longer than 16 characters and the short forms kept for them.
const std::map<QString, std::string> ShortForms = {
    {"Deneb Kaitos Shemali", "Deneb Kaitos Sh."},
    {"Al Kaff al Jidhmah", "Kaff al Jidhmah"},
    {"Misam al Thurayya", "Misam al Thur."},
    {"Asellus Australis", "Asellus Aust."},
    {"Al Minlear al Asad", "Minlear al Asad"},
    {"Polaris Galacticus Borealis", "Polaris Gal. Bor"},
    {"Bidelman's Helium Variable Star", "Bidelman's Star"},
    {"Variabilis Coronae", "Var. Coronae"},
    {"Deneb al Okab Borealis", "Deneb Okab Bor."},
    {"Al Thalimain Prior", "Thalimain Prior"},
    {"Al Thalimain Posterior", "Thalimain Post."},
    {"Revenant of the Swan", "Revenant Swan"},
    {"Polaris Australis", "Polaris Aust."},
};

std::optional<QJsonDocument> ReadJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error.errorString()));
        return std::nullopt;
    }
    return document;
}

// d3-celestial keeps right ascension as a longitude from -180 to +180 degrees.
double RightAscension(double longitude)
{
    // A longitude of -90 becomes 270, while 0 to 180 stay as they are, giving the range 0 to 360.
    return longitude < 0 ? longitude + 360 : longitude;
}

} // namespace

char SpectralClassOfColour(double bv)
{
    static constexpr struct {
        double fromColour;
        char letter;
    } classes[] = {{1.40, 'M'}, {0.81, 'K'}, {0.58, 'G'}, {0.30, 'F'}, {-0.02, 'A'}, {-0.30, 'B'}};
    // The table runs reddest first, so the first boundary at or below bv wins. For example, 0.65
    // fails 1.40 and 0.81 but passes 0.58, giving G; anything below -0.30 falls through to O.
    for (const auto& c : classes)
        if (bv >= c.fromColour)
            return c.letter;
    return 'O';
}

std::string ShortAsciiName(const QString& name)
{
    if (const auto shortForm = ShortForms.find(name); shortForm != ShortForms.end())
        return shortForm->second;
    std::string ascii;
    // Decomposition form D splits an accented letter into its base letter and a combining mark.
    // The mark lies outside printable ASCII and is dropped, so é becomes e.
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.unicode() >= 32 && c.unicode() < 127)
            ascii += char(c.unicode());
    if (ascii.size() <= NameLength)
        return ascii;
    // The name is cut at the last space at or before position 16. "Alpha Beta Gamma Delta" finds a
    // space at 16 and becomes "Alpha Beta Gamma". If there is no such space, or only one at
    // position 0, the name is cut at 16.
    const std::size_t space = ascii.rfind(' ', NameLength);
    return ascii.substr(0, space != std::string::npos && space > 0 ? space : NameLength);
}

std::optional<Catalogue> ReadCatalogue(const QString& dataFolder)
{
    const std::optional<QJsonDocument> stars = ReadJson(dataFolder + "/stars.8.json");
    const std::optional<QJsonDocument> names = ReadJson(dataFolder + "/starnames.json");
    const std::optional<QJsonDocument> constellations = ReadJson(dataFolder + "/constellations.json");
    if (!stars || !names || !constellations)
        return std::nullopt;

    Catalogue catalogue;
    const QJsonObject nameTable = names->object();
    for (const QJsonValue feature : stars->object()["features"].toArray()) {
        const QJsonObject properties = feature["properties"].toObject();
        const QJsonArray position = feature["geometry"]["coordinates"].toArray();
        // A missing magnitude defaults to 99, so that star is skipped, as is any entry with fewer
        // than two coordinates.
        const double magnitude = properties["mag"].toDouble(99);
        if (magnitude > FaintestStar || position.size() < 2)
            continue;
        Star star;
        star.raDegrees = RightAscension(position[0].toDouble());
        star.decDegrees = position[1].toDouble();
        star.magnitude = magnitude;
        bool hasColour = false;
        // B-V is stored as a string. An empty or non-numeric value leaves hasColour false and the
        // class 0.
        const double bv = properties["bv"].toString().toDouble(&hasColour);
        star.spectralClass = hasColour ? SpectralClassOfColour(bv) : 0;
        catalogue.stars.push_back(star);

        // Names are looked up by the star's numeric id used as a string key. A star with no entry
        // yields an empty name and adds nothing.
        const QString properName = nameTable[QString::number(feature["id"].toInt())]["name"].toString().trimmed();
        if (!properName.isEmpty())
            catalogue.names.push_back({star.raDegrees, star.decDegrees, ShortAsciiName(properName), magnitude});
    }
    std::ranges::sort(catalogue.stars, {}, &Star::magnitude);
    std::ranges::sort(catalogue.names, {}, &StarName::magnitude);

    for (const QJsonValue feature : constellations->object()["features"].toArray()) {
        const QJsonArray position = feature["geometry"]["coordinates"].toArray();
        const int rank = feature["properties"]["rank"].toString().toInt();
        const QByteArray key = feature["id"].toString().toUpper().toLatin1();
        if (position.size() < 2 || key.size() != 3)
            continue;
        // Rank 1 gives style M and rank 2 gives N. Every other rank gives T, including a missing
        // one, which reads as 0.
        const char style = rank == 1 ? 'M' : rank == 2 ? 'N' : 'T';
        catalogue.labels.push_back(
            {RightAscension(position[0].toDouble()), position[1].toDouble(), key.toStdString(), style});
    }
    return catalogue;
}

} // namespace makesky
