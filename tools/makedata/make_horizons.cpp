/*
 * Turns each horizons source line into a HorizonRecord. ReadSourceRecords checks the name and that
 * it is unique, then ReadHorizon expands the single field of azimuth:altitude steps into one
 * altitude per azimuth. MakeHorizons passes the records to MakeRecordFile, which encodes them with
 * EncodeHorizon.
 */
#include "make_horizons.h"

#include <QRegularExpression>

namespace {

constexpr int NameWidth = 18;

QString ReadHorizon(const SourceLine& line, data::HorizonRecord& horizon)
{
    if (line.fields.size() != 1)
        return QStringLiteral("expected the site name and one field of steps");
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList steps = line.fields[0].split(spaces, Qt::SkipEmptyParts);
    if (steps.isEmpty())
        return QStringLiteral("a horizon needs at least the step 0:altitude");
    horizon.siteName = line.name;
    int nextAzimuth = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        bool azimuthOk = false;
        bool altitudeOk = false;
        const int azimuth = steps[i].section(u':', 0, 0).toInt(&azimuthOk);
        const int altitude = steps[i].section(u':', 1).toInt(&altitudeOk);
        // Because nextAzimuth is one past the previous step, azimuths must rise strictly, so a
        // repeated azimuth such as 0:5 0:8 is rejected.
        if (!azimuthOk || !altitudeOk || (i == 0 && azimuth != 0) || azimuth < nextAzimuth
            || azimuth >= data::HorizonAzimuths || altitude < 0 || altitude > 90)
            return QStringLiteral("step \"%1\": azimuths rise from 0 to 359, altitudes lie within 0 to 90").arg(steps[i]);
        // Each step fills from its azimuth to the end of the table, and later steps overwrite the
        // tail. For example, steps 0:5 and 90:12 leave azimuths 0 to 89 at 5 and 90 onward at 12.
        for (int a = azimuth; a < data::HorizonAzimuths; ++a)
            horizon.altitudes[a] = static_cast<std::int16_t>(altitude);
        nextAzimuth = azimuth + 1;
    }
    return {};
}

} // namespace

SourceRecords<data::HorizonRecord> ReadHorizonsSource(const QString& text)
{
    return ReadSourceRecords<data::HorizonRecord>(text, NameWidth, ReadHorizon);
}

int MakeHorizons(const QString& sourcePath, const QString& targetPath)
{
    return MakeRecordFile(sourcePath, targetPath, ReadHorizonsSource, data::EncodeHorizon);
}
