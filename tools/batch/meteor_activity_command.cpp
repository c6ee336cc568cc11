/*
 * Writes one CSV row per day, starting at --from and running for --days days (1 to 5000). Each row
 * gives a meteor stream's activity and radiant at the Sun's ecliptic longitude for that Julian
 * date. --object must resolve to a meteor stream, either from a file or from METEOR.DAT.
 */
#include "batch/meteor_activity_command.h"

#include <cstdio>

#include "astro/constants.h"
#include "astro/earth_sun.h"
#include "astro/meteor_activity.h"
#include "batch/arguments.h"
#include "batch/commands.h"
#include "batch/csv_time.h"
#include "batch/object_option.h"

namespace batch {

namespace {

std::string Cell(float value, int decimals)
{
    // The engine's NoValue marker becomes an empty cell, which is how the rates of an inactive day
    // are left blank.
    if (value == static_cast<float>(astro::NoValue))
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string RadiantCells(const std::optional<astro::EquatorialPosition>& radiant)
{
    // Without a radiant both columns stay empty, and the single comma keeps the row at six cells.
    if (!radiant)
        return ",";
    char text[64];
    std::snprintf(text, sizeof text, "%.4f,%.4f", radiant->rightAscension * astro::RadToDeg,
                  radiant->declination * astro::RadToDeg);
    return text;
}

} // namespace

void MeteorActivityCommand(const Arguments& args, const CommandContext& context)
{
    std::ostream& out = context.out;
    const BatchObject object = ParseObjectOption(args.Text("object"), ProgramFolderOf(args, context));
    if (object.kind != ObjectKind::Meteor)
        throw UsageError("--object must be meteor:FILE or a name of METEOR.DAT: " + args.Text("object"));
    const double first = astro::DateToJulian(args.Date("from"));
    const int days = args.WholeNumber("days", 1, 5000);

    out << "date,active,relative,zhr,radiant_ra_deg,radiant_dec_deg\n";
    for (int day = 0; day < days; ++day) {
        const double julianDay = first + day;
        // Only the Sun's longitude, not the date itself, feeds the rate and the radiant below.
        const double sunLongitude = astro::SunPosition(julianDay).longitude;
        const astro::MeteorRateResult rate = astro::MeteorRate(object.stream, sunLongitude);
        out << DateText(julianDay) << ',' << (rate.active ? 1 : 0) << ',' << Cell(rate.relative, 4) << ','
            << Cell(rate.rate, 2) << ',' << RadiantCells(astro::RadiantPosition(object.stream, sunLongitude)) << '\n';
    }
}

} // namespace batch
