/*
 * Reads one fixed object per source line. ReadPosition splits the RA and Dec into three parts
 * each, and data::CheckFixedObjectEntry accepts or rejects the whole entry. MakePositions encodes
 * the accepted objects with EncodeFixedObject.
 */
#include "make_positions.h"

#include "data/fixed_object_checks.h"

#include <QRegularExpression>

namespace {

constexpr int NameWidth = 26;
constexpr char UnknownMagnitude[] = "-";

QString ReadPosition(const SourceLine& line, data::FixedObject& object)
{
    if (line.fields.size() != 4)
        return QStringLiteral("expected 5 comma-separated fields, found %1").arg(line.fields.size() + 1);
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList ra = line.fields[0].split(spaces);
    const QStringList dec = line.fields[1].split(spaces);
    if (ra.size() != 3 || dec.size() != 3)
        return QStringLiteral("the RA and the Dec need three parts each");
    // The marker "-" reaches the check as an empty magnitude.
    const QString magnitude = line.fields[3] == QLatin1String(UnknownMagnitude) ? QString() : line.fields[3];

    const auto check = data::CheckFixedObjectEntry(
        {line.name, ra[0], ra[1], ra[2], dec[0], dec[1], dec[2], line.fields[2], magnitude});
    if (!check.accepted())
        return check.message.trimmed();
    const data::FixedObject& stored = check.object;
    // The six stored parts are compared with the typed ones, so any entry whose stored form
    // differs from the source is rejected rather than written changed.
    if (QStringList{stored.raHours, stored.raMinutes, stored.raSeconds} != ra
        || QStringList{stored.decDegrees, stored.decMinutes, stored.decSeconds} != dec)
        return QStringLiteral("a part would be stored cut to its width");
    object = stored;
    return {};
}

} // namespace

SourceRecords<data::FixedObject> ReadPositionsSource(const QString& text)
{
    return ReadSourceRecords<data::FixedObject>(text, NameWidth, ReadPosition);
}

int MakePositions(const QString& sourcePath, const QString& targetPath)
{
    return MakeRecordFile(sourcePath, targetPath, ReadPositionsSource, data::EncodeFixedObject);
}
