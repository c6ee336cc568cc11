// Any bytes as SKY.DAT: every kept isophote line's range lies within its set's points, the zodiacal
// light comes in four quadrants, and names and keys keep their widths.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sky/data/sky_data_reader.h"
#include "sky/data/sky_stages.h"

namespace {

// Line ranges are 1-based point numbers: with 8 points, a line from 3 to 8 passes, while 0 to 2, 3
// to 9 or 5 to 4 aborts.
void CheckSet(const sky::IsophoteSet& set)
{
    const int pointCount = int(set.Points.size());
    for (const sky::IsophoteLine& line : set.Lines)
        if (line.FirstPoint < 1 || line.LastPoint > pointCount || line.FirstPoint > line.LastPoint)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sky::SkyTables tables;
    sky::ReadSkyDataText(tables, std::string_view(reinterpret_cast<const char*>(data), size));
    // The catalogue sets are checked as read, before any staging.
    for (const sky::StagedIsophotes* set : {&tables.MilkyFilled, &tables.MilkyLines, &tables.ZodiacFilled, &tables.ZodiacLines})
        CheckSet(set->Catalogue);
    // The zodiacal light sets must hold points and lines in multiples of four, one share per
    // quadrant.
    for (const sky::StagedIsophotes* set : {&tables.ZodiacFilled, &tables.ZodiacLines})
        if (set->Catalogue.Points.size() % 4 != 0 || set->Catalogue.Lines.size() % 4 != 0)
            std::abort();
    // Star names must keep their width of 16 characters and constellation abbreviations their 3.
    for (const sky::NamedSkyObject& name : tables.StarNames.Catalogue)
        if (name.Name.size() != 16)
            std::abort();
    for (const sky::ConstellationLabel& label : tables.ConstellationLabels.Catalogue)
        if (label.Abbreviation.size() != 3)
            std::abort();
    // After staging with fixed arguments, the derived Horizon sets must again keep every line
    // inside their points.
    sky::BuildSkyStages(tables, 2460483.0, 1.0, 0.1, 0.9);
    for (const sky::StagedIsophotes* set : {&tables.MilkyFilled, &tables.MilkyLines, &tables.ZodiacFilled, &tables.ZodiacLines})
        CheckSet(set->Horizon);
    return 0;
}
