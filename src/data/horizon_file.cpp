/*
 * Loads, saves and deletes the custom horizon records of sites in HORIZON.DAT. Every call turns
 * the site name into the name a record would hold before searching, so save, load and delete agree
 * on the same record. Altitudes are held to 0 to 90 on load and on save, while encoding and
 * decoding keep them as given. Load and delete first check that an existing file can be opened, so
 * an unreadable file is neither read as empty nor rewritten.
 */
#include "data/horizon_file.h"

#include "data/record_codec.h"

#include <QFile>
#include <algorithm>

namespace data {

namespace {

constexpr int NameOffset = 0;
constexpr int NameWidth = 18;
constexpr int AltitudesOffset = 18;
constexpr int IntegerSize = 2;
constexpr std::int16_t Zenith = 90;

RecordFile HorizonsIn(const QString& folder)
{
    return RecordFile(folder, HorizonFormat());
}

// A file that exists but cannot be read must be neither taken for an empty one nor replaced.
bool ExistsUnreadable(const RecordFile& file)
{
    QFile probe(file.path());
    return probe.exists() && !probe.open(QIODevice::ReadOnly);
}

// The name as a record holds it, so that a longer name still finds the record saved under it.
QString StoredName(const QString& siteName)
{
    // Trimming again after the cut drops spaces that the cut left at the end, matching a record
    // read back without its padding.
    return TrimSpaces(TrimSpaces(siteName).left(NameWidth));
}

WriteResult Refused(const QString& why)
{
    return {false, why};
}

} // namespace

const RecordFormat& HorizonFormat()
{
    static const RecordFormat format{QStringLiteral("HORIZON.DAT"), HorizonRecordLength, NameOffset, NameWidth};
    return format;
}

HorizonRecord DecodeHorizon(const QByteArray& record)
{
    const RecordReader reader(record);
    HorizonRecord horizon;
    horizon.siteName = reader.Text(NameOffset, NameWidth);
    // Azimuth i is read at 18 + 2i, so the last one, 359, takes bytes 736 and 737.
    for (int i = 0; i < HorizonAzimuths; ++i)
        horizon.altitudes[i] = reader.Integer(AltitudesOffset + i * IntegerSize);
    return horizon;
}

QByteArray EncodeHorizon(const HorizonRecord& horizon)
{
    RecordWriter writer(HorizonRecordLength);
    writer.Text(NameOffset, NameWidth, horizon.siteName);
    for (int i = 0; i < HorizonAzimuths; ++i)
        writer.Integer(AltitudesOffset + i * IntegerSize, horizon.altitudes[i]);
    return writer.bytes();
}

std::optional<HorizonAltitudes> LoadHorizon(const QString& folder, const QString& siteName)
{
    const QString name = StoredName(siteName);
    if (name.isEmpty())
        return std::nullopt;
    const RecordFile file = HorizonsIn(folder);
    if (ExistsUnreadable(file))
        return std::nullopt;

    // When there is no record, or no file, the all-zero skyline is returned, which counts as no
    // custom horizon.
    HorizonAltitudes altitudes{};
    if (const auto found = file.FindFirst(name)) {
        altitudes = DecodeHorizon(found->bytes).altitudes;
        for (std::int16_t& altitude : altitudes)
            altitude = std::clamp<std::int16_t>(altitude, 0, Zenith);
    }
    return altitudes;
}

WriteResult SaveHorizon(const QString& folder, const QString& siteName, const HorizonAltitudes& altitudes)
{
    const QString name = StoredName(siteName);
    if (name.isEmpty())
        return Refused(QStringLiteral("a custom horizon needs the name of its site"));
    const RecordFile file = HorizonsIn(folder);
    const auto found = file.FindFirst(name);
    // Records are numbered from 1, so the new record follows the last one.
    const int recordNumber = found ? found->number : static_cast<int>(file.Records().size()) + 1;
    // Whatever the editor produced, the file holds only skylines between ground and zenith.
    HorizonAltitudes stored = altitudes;
    for (std::int16_t& altitude : stored)
        altitude = std::clamp<std::int16_t>(altitude, 0, Zenith);
    return file.Write(recordNumber, EncodeHorizon({name, stored}));
}

WriteResult DeleteHorizon(const QString& folder, const QString& siteName)
{
    const QString name = StoredName(siteName);
    if (name.isEmpty())
        return Refused(QStringLiteral("a custom horizon needs the name of its site"));
    const RecordFile file = HorizonsIn(folder);
    if (ExistsUnreadable(file))
        return Refused(QStringLiteral("cannot read %1").arg(file.path()));
    // Every record of that name is dropped, not only the first, and all other records keep their
    // order.
    std::vector<QByteArray> kept;
    for (const QByteArray& record : file.Records()) {
        if (RecordName(record, HorizonFormat()) != name)
            kept.push_back(record);
    }
    return file.Rewrite(kept);
}

} // namespace data
