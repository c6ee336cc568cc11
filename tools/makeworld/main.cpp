// noctigram-makeworld TOPOJSON OUTPUT [TOLERANCE_DEGREES]
// Writes WORLD.DAT from a world atlas topology with "land" and "countries" objects (world-atlas's
// countries-50m.json) and prints the counts, so that the tolerance can be chosen to fit the file.
#include "makeworld/topology.h"
#include "makeworld/world_lines.h"

#include <QFile>
#include <QJsonDocument>

#include <cstdio>

// Exits with 2 on a wrong argument count and with 1 on every later failure, writing nothing in the
// failing cases before the output is opened.
int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: noctigram-makeworld TOPOJSON OUTPUT [TOLERANCE_DEGREES]\n");
        return 2;
    }
    // Without a third argument the tolerance is 0.05 degrees; an argument that does not parse as a
    // number becomes 0.
    const double tolerance = argc == 4 ? QByteArray(argv[3]).toDouble() : 0.05;
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // Malformed JSON gives an empty object here, which DecodeTopology rejects for lacking a
    // transform, so bad JSON and non-topology JSON get the same message.
    const std::optional<makeworld::Topology> topology =
        makeworld::DecodeTopology(QJsonDocument::fromJson(source.readAll()).object());
    if (!topology) {
        std::fprintf(stderr, "%s is not a TopoJSON topology\n", argv[1]);
        return 1;
    }
    const makeworld::WorldBuild build = makeworld::BuildWorldLines(*topology, tolerance);
    const int lines = int(build.data.Lines.size());
    const int points = int(build.data.Points.size());
    // The counts are printed before the limit check, so a failing run still shows how far over the
    // limit it is.
    std::printf("tolerance %.3f degrees: %d lines, %d points, %d rings dropped\n", tolerance, lines, points,
                build.droppedRings);
    if (lines > world::MaxWorldCount || points > world::MaxWorldCount) {
        std::fprintf(stderr, "too many lines or points for WORLD.DAT (at most %d); raise the tolerance\n",
                     world::MaxWorldCount);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(world::EncodeWorldData(build.data)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
