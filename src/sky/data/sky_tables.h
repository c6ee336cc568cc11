#pragma once
// The sky tables shared by the zenith chart and the horizon view: each passes through three stages,
// the catalogue (as SKY.DAT holds it), the date (equatorial of a moment) and the horizon (azimuth and
// altitude at a site). An empty stage is one not yet built; the builders of sky_stages.h fill it.
#include <vector>

#include "astro/vector3.h"
#include "sky/data/sky_records.h"

namespace sky {

// A table of records in its three stages. `dateMoment` is the Julian day the date stage was built
// for, so that later moments are compared with it rather than with the previous moment.
// The builders keep the unit vectors of the catalogue's and of the date stage's positions beside
// them, so that a new moment turns vectors instead of taking every sine again; a date stage whose
// vectors are missing (the planets, or one filled by hand) is turned from its angles.
template <class Record>
struct StagedTable {
    std::vector<Record> Catalogue;
    std::vector<Record> Date;
    std::vector<Record> Horizon;
    double dateMoment = 0;
    std::vector<astro::Vector3> CatalogueVectors;
    std::vector<astro::Vector3> DateVectors;
};

// An isophote set in its three stages: the date stage only moves the points (the lines are the
// catalogue's); the horizon stage holds its own lines, whose Visible it recomputes. Vectors as in
// StagedTable.
struct StagedIsophotes {
    IsophoteSet Catalogue;
    std::vector<SkyPoint> DatePoints;
    IsophoteSet Horizon;
    double dateMoment = 0;
    std::vector<astro::Vector3> CatalogueVectors;
    std::vector<astro::Vector3> DateVectors;
};

struct SkyTables {
    StagedTable<CatalogueStar> Stars;
    StagedTable<NamedSkyObject> StarNames;
    StagedTable<ConstellationLabel> ConstellationLabels;
    StagedIsophotes MilkyFilled;  // "MZ"
    StagedIsophotes MilkyLines;   // "LZ"
    StagedIsophotes ZodiacFilled; // "ZZ", four mirrored quadrants
    StagedIsophotes ZodiacLines;  // "YZ"
    StagedTable<NamedSkyObject> Planets; // no catalogue stage: SkyPlanets builds the date stage
    bool SkyDataLoaded = false;          // SKY.DAT has been read to its end
};

// The one instance both sky windows share for the whole run.
SkyTables& SharedSkyTables();

} // namespace sky
