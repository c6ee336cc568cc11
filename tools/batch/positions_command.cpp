/*
 * Implements the positions and phases commands. PositionsCommand reads the object, start date, day
 * count and step. It passes every object other than the Sun and the Moon to WriteObjectPositions,
 * and writes the Sun's or Moon's J2000.0 rows itself. PhasesCommand lists the Moon's principal
 * phases between two dates in time order, and refuses --table, which belongs to the drawing
 * program.
 */
#include "batch/positions_command.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "astro/constants.h"
#include "astro/coordinates.h"
#include "astro/earth_sun.h"
#include "astro/moon_phases.h"
#include "astro/moon_position.h"
#include "batch/arguments.h"
#include "batch/csv_time.h"
#include "batch/object_positions.h"

namespace batch {

namespace {

// The angles are in radians (they are multiplied by RadToDeg when written). The distance is in AU
// for the Sun and in km for the Moon, as the two sources deliver it.
struct PositionRow {
    astro::EquatorialPosition j2000;
    double distance;
};

PositionRow SunRow(double julianDay)
{
    const astro::SunPositionResult sun = astro::SunPosition(julianDay);
    return {{sun.rightAscension, sun.declination}, sun.distanceAu};
}

PositionRow MoonRow(double julianDay)
{
    // The Moon comes of date; exports are all J2000.0.
    const astro::MoonPositionResult moon = astro::MoonPosition(julianDay);
    return {astro::Precess(julianDay, astro::J2000, moon.rightAscension, moon.declination), moon.distanceKm};
}

} // namespace

void PositionsCommand(const Arguments& args, const CommandContext& context)
{
    std::ostream& out = context.out;
    const BatchObject object = ParseObjectOption(args.Text("object"), ProgramFolderOf(args, context));
    const double first = astro::DateToJulian(args.Date("from"));
    const int days = args.WholeNumber("days", 1, 5000);
    const double step = args.OptionalNumber("step").value_or(1.0);
    // A step equal to --days gives exactly one row; a step above it is refused, as is zero or a
    // negative step.
    if (step <= 0 || step > days)
        throw UsageError("--step must be greater than 0 and at most --days");
    if (object.kind != ObjectKind::Sun && object.kind != ObjectKind::Moon) {
        WriteObjectPositions(object, first, days, step, out);
        return;
    }
    const bool sun = object.kind == ObjectKind::Sun;
    // The row source is chosen once, so the loop does not test the kind on every row.
    PositionRow (*rowAt)(double) = sun ? SunRow : MoonRow;

    out << "jd,ra_j2000_deg,dec_j2000_deg,distance\n";
    // Offsets stay below days: for example, days 10 with step 2.5 gives offsets 0, 2.5, 5 and 7.5,
    // which is four rows.
    for (double offset = 0; offset < days; offset += step) {
        const double julianDay = first + offset;
        const PositionRow row = rowAt(julianDay);
        char line[128];
        // The Sun's distance in AU is written with 8 decimals and the Moon's distance in km with
        // 3, through the %.*f precision argument.
        std::snprintf(line, sizeof line, "%.5f,%.6f,%.6f,%.*f\n", julianDay, row.j2000.rightAscension * astro::RadToDeg,
                      row.j2000.declination * astro::RadToDeg, sun ? 8 : 3, row.distance);
        out << line;
    }
}

void PhasesCommand(const Arguments& args, const CommandContext& context)
{
    if (args.Has("table"))
        throw UsageError("phases --table runs in noctigram-batch-draw");
    std::ostream& out = context.out;
    const double from = astro::DateToJulian(args.Date("from"));
    // Because of the +1, --to equal to --from still covers one full day and passes the check
    // below.
    const double to = astro::DateToJulian(args.Date("to")) + 1; // the whole last day
    if (to <= from)
        throw UsageError("--to must not be before --from");
    static const char* const names[] = {"new", "first_quarter", "full", "last_quarter"};
    std::vector<std::pair<double, int>> phases;
    // One lunation is scanned on each side so that phases near either edge are not missed. The
    // half-open test [from, to) below drops the extra ones.
    for (int lunation = astro::LunationOf(from) - 1; lunation <= astro::LunationOf(to) + 1; ++lunation)
        for (int phase = 0; phase < 4; ++phase) {
            const double instant = astro::PhaseJulian(lunation, static_cast<astro::LunarPhase>(phase));
            if (instant >= from && instant < to)
                phases.emplace_back(instant, phase);
        }
    // The pairs sort by instant first, so the rows come out in time order whatever order the
    // lunations produced them in.
    std::sort(phases.begin(), phases.end());
    out << "phase,ut\n";
    for (const auto& [instant, phase] : phases)
        out << names[phase] << ',' << UtcTimestamp(instant) << '\n';
}

} // namespace batch
