// noctigram-makesky D3_CELESTIAL_DATA MILKYWAY_PNG OUTPUT [DEBUG_PNG_PREFIX]
// Writes SKY.DAT from d3-celestial's data folder and the Milky Way panorama, with the zodiacal light
// from Leinert et al. (1998) Table 17, and prints what each section holds. With a prefix it also
// writes PREFIX-milky.png and PREFIX-zodiac.png: the filled isophotes in their own plane.
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "makesky/catalogue.h"
#include "makesky/debug_picture.h"
#include "makesky/isophote_sets.h"
#include "makesky/milky_way.h"
#include "makesky/zodiacal_light.h"

namespace {

// The count is both the number of thresholds and, through 'A' + k, the highest level letter.
constexpr int MilkyWayLevels = 9;     // "A" .. "I"
constexpr int ZodiacalLightLevels = 20; // "A" .. "T"
// With a 0.5-degree step the galactic grid is 720 by 361 samples, and 30-degree tiles are 60 cells
// a side.
constexpr double MilkyGridStep = 0.5;   // degrees
// Converted to grid steps when the grid is built: 0.75 / 0.5 = 1.5 steps.
constexpr double MilkySmoothing = 0.75; // degrees, Gaussian sigma
// Loops enclosing less than this are dropped, unless they touch a tile edge in the filled set.
constexpr double MilkyMinimumArea = 1.5; // square degrees
// A 1-degree step gives a zodiacal grid of 181 by 91 samples over elongation 0..180 and latitude
// 0..90.
constexpr double ZodiacGridStep = 1.0;

// Prints each set's polygon count, point count and the tolerance that made it fit.
void PrintSets(const char* what, const makesky::IsophoteSets& sets)
{
    std::printf("%s: filled %zu lines / %d points (tolerance %.3f deg); lines %zu / %d points (tolerance %.3f deg)\n",
                what, sets.filled.size(), makesky::PointCount(sets.filled), sets.filledTolerance, sets.lines.size(),
                makesky::PointCount(sets.lines), sets.linesTolerance);
}

} // namespace

int main(int argc, char** argv)
{
    // The application object is created before the argument check, so that all Qt image reading
    // and painting below run under it.
    QGuiApplication application(argc, argv);
    // Exit code 2 means wrong usage; 1 means a failure reading input or writing output.
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: noctigram-makesky D3_CELESTIAL_DATA MILKYWAY_PNG OUTPUT [DEBUG_PNG_PREFIX]\n");
        return 2;
    }
    const std::optional<makesky::Catalogue> catalogue = makesky::ReadCatalogue(QString::fromLocal8Bit(argv[1]));
    if (!catalogue)
        return 1;
    std::printf("stars %zu, star names %zu, constellation labels %zu\n", catalogue->stars.size(),
                catalogue->names.size(), catalogue->labels.size());

    const QImage panorama(QString::fromLocal8Bit(argv[2]));
    if (panorama.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    // Prints the Magellanic Clouds' measured centroids beside their published positions, as a
    // check of the panorama's mapping before it is sampled.
    for (const makesky::Landmark& landmark : makesky::PanoramaLandmarks(panorama))
        std::printf("%s: published %.2f %+.2f, panorama centroid %.2f %+.2f\n", landmark.name, landmark.raDegrees,
                    landmark.decDegrees, landmark.foundRa, landmark.foundDec);
    const makesky::Grid milkyGrid = makesky::GalacticGrid(panorama, MilkyGridStep, MilkySmoothing);
    // Printed for the record, since these thresholds depend on the panorama's content.
    const std::vector<double> milkyThresholds = makesky::MilkyWayThresholds(milkyGrid, MilkyWayLevels);
    std::printf("Milky Way thresholds (luminance):");
    for (double t : milkyThresholds)
        std::printf(" %.4f", t);
    std::printf("\n");
    const makesky::IsophoteSets milky = makesky::BuildIsophoteSets(milkyGrid, milkyThresholds, MilkyMinimumArea);
    PrintSets("Milky Way", milky);

    // The zodiacal grid keeps every loop (minimum area 0), and its thresholds are fixed rather
    // than taken from the data.
    const makesky::IsophoteSets zodiac = makesky::BuildIsophoteSets(
        makesky::ZodiacalLightGrid(ZodiacGridStep), makesky::ZodiacalLightThresholds(ZodiacalLightLevels), 0);
    PrintSets("zodiacal light", zodiac);

    // These sections, joined in this order, make the whole file. The Milky Way sections encode x
    // as galactic longitude; the zodiacal ones encode it as elongation.
    const QByteArray file = makesky::StarSection(catalogue->stars) + makesky::StarNameSection(catalogue->names) +
                            makesky::ConstellationSection(catalogue->labels) +
                            makesky::IsophoteSection("MZ", "ZM", milky.filled, false) +
                            makesky::IsophoteSection("LZ", "ZL", milky.lines, false) +
                            makesky::IsophoteSection("ZZ", "ZZ", zodiac.filled, true) +
                            makesky::IsophoteSection("YZ", "ZY", zodiac.lines, true);
    QFile output(QString::fromLocal8Bit(argv[3]));
    // A short write counts as a failure, just like a failed open.
    if (!output.open(QIODevice::WriteOnly) || output.write(file) != file.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    if (argc == 5) {
        const QString prefix = QString::fromLocal8Bit(argv[4]);
        // Both pictures span -180..180 at 4 pixels per degree: 1440 by 720.
        makesky::DebugPicture(milky.filled, -180, 180, 1440).save(prefix + "-milky.png");
        makesky::DebugPicture(zodiac.filled, -180, 180, 1440).save(prefix + "-zodiac.png");
    }
    return 0;
}
