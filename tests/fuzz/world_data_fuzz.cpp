// Any bytes as WORLD.DAT: every kept line's range lies within the points, and a file that decodes
// encodes back to what decodes the same.
#include <cstdint>
#include <cstdlib>

#include "world/data/world_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const world::WorldData world = world::ParseWorldData(bytes);
    const int pointCount = int(world.Points.size());
    for (const world::WorldLine& line : world.Lines)
        if (line.FirstPoint < 1 || line.LastPoint > pointCount || line.FirstPoint > line.LastPoint)
            std::abort();
    const world::WorldData again = world::ParseWorldData(world::EncodeWorldData(world));
    if (again.Lines.size() != world.Lines.size() || again.Points.size() != world.Points.size())
        std::abort();
    return 0;
}
