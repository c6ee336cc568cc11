/*
 * Writes the altaz command's CSV. The moment comes from BatchSkyMoment. The visibility context
 * takes the site's latitude, the NOCTIG.DAT haze level and the site's custom horizon when
 * HORIZON.DAT has one. Each row of AltazRows becomes one line of seven cells.
 */
#include "batch/drawing/altaz_command.h"

#include "batch/drawing/batch_moment.h"
#include "batch/drawing/rendered_graph.h"
#include "data/horizon_file.h"
#include "sky/altaz/altaz_rows.h"

namespace batch {

namespace {

// Quotes the trimmed text only when it holds a comma or a double quote, and doubles inner quotes:
// a"b becomes "a""b".
std::string CsvCell(const QString& text)
{
    const QString cell = text.trimmed();
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')))
        return cell.toStdString();
    return '"' + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\"")).toStdString() + '"';
}

} // namespace

void AltazCommand(const Arguments& args, const CommandContext& context)
{
    std::ostream& out = context.out;
    const sky::SkyMoment sky = BatchSkyMoment(args, context);
    const QString folder = QString::fromStdString(ProgramFolderOf(args, context));

    const data::Preferences preferences = ReadSettings(folder.toStdString());
    sky::VisibilityContext visibility;
    visibility.latitude = sky.latitude;
    visibility.hazeDegrees = preferences.HAZE;
    // The horizon is looked up by the trimmed --site name; with no match, the context keeps its
    // default horizon.
    if (const auto horizon = data::LoadHorizon(folder, sky.siteName.trimmed()))
        visibility.horizon = *horizon;

    out << "name,altitude_deg,azimuth_deg,magnitude,visibility,ra,dec\n";
    for (const sky::AltazRow& row : sky::AltazRows(sky, visibility))
        out << CsvCell(row.name) << ',' << CsvCell(row.altitude) << ',' << CsvCell(row.azimuth) << ','
            << CsvCell(row.magnitude) << ',' << CsvCell(row.visibility) << ',' << CsvCell(row.rightAscension) << ','
            << CsvCell(row.declination) << '\n';
}

} // namespace batch
