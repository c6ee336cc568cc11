// noctigram-makedata FILE SOURCE TARGET: builds one binary data file of the program folder from its
// text source.
#include "make_elements.h"
#include "make_formats.h"
#include "make_horizons.h"
#include "make_lists.h"
#include "make_masks.h"
#include "make_meteors.h"
#include "make_positions.h"
#include "make_sites.h"

#include <QString>
#include <cstdio>

namespace {

// file is the word matched against the FILE argument. make receives the source and target paths,
// and its result becomes the process exit status.
struct Generator {
    const char* file;
    int (*make)(const QString& sourcePath, const QString& targetPath);
};

// Usage lists the names in this order.
constexpr Generator Generators[] = {
    {"sites", MakeSites},
    {"positions", MakePositions},
    {"elements", MakeElements},
    {"masks", MakeMasks},
    {"meteors", MakeMeteors},
    {"horizons", MakeHorizons},
    {"lists", MakeLists},
    {"formats", MakeFormats},
};

int Usage()
{
    std::fprintf(stderr, "usage: noctigram-makedata FILE SOURCE TARGET\n  FILE is one of:");
    for (const Generator& generator : Generators)
        std::fprintf(stderr, " %s", generator.file);
    std::fprintf(stderr, "\n");
    // Exit status 2 is used for a wrong argument count and for an unknown FILE name alike.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return Usage();
    const QString file = QString::fromLocal8Bit(argv[1]);
    for (const Generator& generator : Generators) {
        // The match is exact and case-sensitive, and the first generator that matches runs. Any
        // other word falls through to Usage.
        if (file == QLatin1String(generator.file))
            return generator.make(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    return Usage();
}
