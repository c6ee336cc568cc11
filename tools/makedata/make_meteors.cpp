/*
 * Reads one meteor stream per source line. ReadStream builds a MeteorStreamEntry from the fields
 * and keeps the stream that data::CheckMeteorStreamEntry accepts. MakeMeteors encodes the accepted
 * streams with EncodeMeteorStream.
 */
#include "make_meteors.h"

#include "data/meteor_stream_checks.h"
#include "data/meteor_stream_record.h"

namespace {

constexpr int NameWidth = 26;
constexpr double DegreesPerHour = 15;

QString ReadStream(const SourceLine& line, astro::MeteorStream& stream)
{
    const QStringList& f = line.fields;
    if (f.size() != 12)
        return QStringLiteral("expected 13 comma-separated fields, found %1").arg(f.size() + 1);
    bool ok = false;
    const double raDegrees = f[1].toDouble(&ok);
    if (!ok)
        return QStringLiteral("the radiant's right ascension must be a number of degrees");

    // The right ascension is divided by 15 to convert degrees to hours; for example, 90 becomes 6.
    // It is printed with 17 significant digits so the double survives the text round trip. The
    // fourth entry field is always the literal "0".
    const data::MeteorStreamEntry entry{line.name, f[0], QString::number(raDegrees / DegreesPerHour, 'g', 17),
                                        QStringLiteral("0"), f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9],
                                        f[10], f[11]};
    const auto check = data::CheckMeteorStreamEntry(entry);
    if (!check.accepted())
        return check.message.trimmed();
    stream = check.stream;
    return {};
}

} // namespace

SourceRecords<astro::MeteorStream> ReadMeteorsSource(const QString& text)
{
    return ReadSourceRecords<astro::MeteorStream>(text, NameWidth, ReadStream);
}

int MakeMeteors(const QString& sourcePath, const QString& targetPath)
{
    return MakeRecordFile(sourcePath, targetPath, ReadMeteorsSource, data::EncodeMeteorStream);
}
