/*
 * Reads and writes the WORLD.DAT format: one ASCII item holding the tag WZ, hex header fields for
 * header length, line count and point count, fixed-width line records, fixed-width point records
 * and the trailer ZW. Parsing checks the tag, the counts and the trailer position the counts imply
 * before decoding any record, so counts that disagree with the item's length give empty tables.
 * EncodeWorldData writes the same layout with a header length of 8, which ParseWorldData reads
 * back, positions rounded to tenths of a degree.
 */
#include "world/data/world_data.h"

#include "data/hex_fields.h"

#include <QFile>

#include <cmath>
#include <optional>

namespace world {
namespace {

constexpr int MinimumItemLength = 20;
// Code character, flag character and two four-digit point indices.
constexpr int LineRecordLength = 10;
// Three hex digits of longitude, then three of latitude.
constexpr int PointRecordLength = 6;

// The first item of free-format text input: up to a comma or the end of the line.
QByteArray FirstItem(const QByteArray& bytes)
{
    // Without a comma, CR or LF the whole input is the item.
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != ',' && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    return bytes.left(end).trimmed();
}

std::string_view View(const QByteArray& item)
{
    return {item.constData(), std::size_t(item.size())};
}

// A negative start gives no value instead of being converted to a huge unsigned offset.
std::optional<int> Hex(const QByteArray& item, qsizetype start, int digits)
{
    return start < 0 ? std::nullopt : data::HexField(View(item), std::size_t(start), std::size_t(digits));
}

std::optional<int> Signed16(const QByteArray& item, qsizetype start)
{
    return start < 0 ? std::nullopt : data::Signed16Field(View(item), std::size_t(start));
}

std::optional<WorldPoint> ParsePoint(const QByteArray& item, qsizetype start)
{
    const std::optional<int> longitude = Hex(item, start, 3);
    const std::optional<int> latitude = Hex(item, start + 3, 3);
    if (!longitude || !latitude)
        return std::nullopt;
    // Fields hold tenths of a degree offset by 180 and 90: longitude digits 708 (1800) give 0
    // degrees, latitude digits 4B0 (1200) give 30 degrees north.
    return WorldPoint{float(*latitude / 10.0 - 90), float(*longitude / 10.0 - 180)};
}

std::optional<WorldLine> ParseLine(const QByteArray& item, qsizetype start, int pointCount)
{
    // Offsets 2 and 6 skip the code and flag characters; a failed check drops only this line, not
    // the file.
    const std::optional<int> first = Signed16(item, start + 2);
    const std::optional<int> last = Signed16(item, start + 6);
    if (!first || !last || *first < 1 || *last > pointCount || *first > *last)
        return std::nullopt;
    return WorldLine{item[start], item[start + 1] == '1', *first, *last};
}

int Tenths(double degrees)
{
    // Rounds to the nearest tenth, e.g. 45.67 degrees becomes 457.
    return int(std::lround(degrees * 10));
}

} // namespace

WorldData ParseWorldData(const QByteArray& bytes)
{
    const QByteArray item = FirstItem(bytes);
    if (item.size() < MinimumItemLength || !item.startsWith("WZ"))
        return {};
    const std::optional<int> headerLength = Signed16(item, 2);
    if (!headerLength || *headerLength < 8)
        return {};
    const std::optional<int> lineCount = Signed16(item, 6);
    const std::optional<int> pointCount = Signed16(item, 10);
    if (!lineCount || !pointCount || *lineCount < 0 || *pointCount < 0)
        return {};
    // The header length counts from offset 6, after the tag and its own field; with 8 the line
    // records start at 14, right after the counts.
    const qsizetype linesStart = 6 + *headerLength;
    const qsizetype pointsStart = linesStart + qsizetype(LineRecordLength) * *lineCount;
    const qsizetype trailerStart = pointsStart + qsizetype(PointRecordLength) * *pointCount;
    // mid returns fewer than two bytes when the item is too short for its counts, so this one test
    // also rejects truncated input; e.g. 2 lines and 3 points put the trailer at 14 + 20 + 18 =
    // 52.
    if (item.mid(trailerStart, 2) != "ZW")
        return {};

    WorldData data;
    data.Points.reserve(*pointCount);
    // Any undecodable point empties the whole result, unlike lines below, which are dropped one by
    // one.
    for (int i = 0; i < *pointCount; ++i) {
        const std::optional<WorldPoint> point = ParsePoint(item, pointsStart + qsizetype(PointRecordLength) * i);
        if (!point)
            return {};
        data.Points.push_back(*point);
    }
    for (int k = 0; k < *lineCount; ++k) {
        // Lines may end up fewer than the header's count.
        if (std::optional<WorldLine> line = ParseLine(item, linesStart + qsizetype(LineRecordLength) * k, *pointCount))
            data.Lines.push_back(*line);
    }
    return data;
}

WorldData LoadWorldData(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseWorldData(file.readAll());
}

QByteArray EncodeWorldData(const WorldData& data)
{
    const int lineCount = int(data.Lines.size());
    const int pointCount = int(data.Points.size());
    // A header length of 8 makes the line records follow the three counts directly.
    QByteArray out = "WZ" + data::HexText(8, 4) + data::HexText(lineCount, 4) + data::HexText(pointCount, 4);
    out.reserve(out.size() + LineRecordLength * lineCount + PointRecordLength * pointCount + 4);
    for (const WorldLine& line : data.Lines)
        out += line.Code + QByteArray(line.Flag ? "1" : "0") + data::HexText(line.FirstPoint, 4) +
               data::HexText(line.LastPoint, 4);
    for (const WorldPoint& point : data.Points)
        out += data::HexText(Tenths(point.Longitude + 180), 3) + data::HexText(Tenths(point.Latitude + 90), 3);
    // The trailing CR LF ends the first line, where FirstItem stops on reading.
    return out + "ZW\r\n";
}

} // namespace world
