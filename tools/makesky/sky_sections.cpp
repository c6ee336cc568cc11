/*
 * Encodes the catalogue and isophotes as fixed-width hexadecimal fields. Coordinates are in tenths
 * of a degree, offset to be non-negative; magnitudes are in tenths with an offset of 10; text is
 * two hex digits per byte, padded with zero bytes. Each section is a tag, a count or header
 * length, the records, a trailer and CR LF.
 */
#include "makesky/sky_sections.h"

#include "data/hex_fields.h"

#include <algorithm>
#include <cmath>

namespace makesky {
namespace {

int Tenths(double degrees)
{
    // Rounds to the nearest tenth: 12.34 gives 123.
    return int(std::lround(degrees * 10));
}

// v / 10 degrees, 0 .. 359.9.
QByteArray Longitude(double degrees)
{
    // The double modulo keeps negatives in range: -0.1 degrees gives -1 and then 3599, that is,
    // 359.9.
    return data::HexText((Tenths(degrees) % 3600 + 3600) % 3600, 3);
}

// v / 10 - 90 degrees.
QByteArray Latitude(double degrees)
{
    // The +90 shifts -90..90 to 0..1800 tenths; anything outside is clamped.
    return data::HexText(std::clamp(Tenths(degrees + 90), 0, 1800), 3);
}

// v / 10 - 180 degrees.
QByteArray Elongation(double degrees)
{
    // The upper clamp 4095 is the three-digit maximum, which is 229.5 degrees after subtracting
    // 180.
    return data::HexText(std::clamp(Tenths(degrees + 180), 0, 4095), 3);
}

QByteArray Magnitude(double magnitude)
{
    // Covers magnitudes -10..15.5 in two hex digits; magnitude 1.5 is stored as 115.
    return data::HexText(std::clamp(Tenths(magnitude + 10), 0, 255), 2);
}

QByteArray Text(const std::string& text, std::size_t length)
{
    QByteArray digits;
    for (std::size_t i = 0; i < length; ++i)
        digits += data::HexText(i < text.size() ? static_cast<unsigned char>(text[i]) : 0, 2);
    return digits;
}

QByteArray Section(const char* tag, int count, const QByteArray& body, const char* trailer)
{
    // The count has four hex digits, so its field width allows up to 0xFFFF.
    return QByteArray(tag) + data::HexText(count, 4) + body + trailer + "\r\n";
}

} // namespace

QByteArray StarSection(const std::vector<Star>& stars)
{
    QByteArray body;
    for (const Star& star : stars)
        body += Longitude(star.raDegrees) + Latitude(star.decDegrees) + Magnitude(star.magnitude) +
                data::HexText(static_cast<unsigned char>(star.spectralClass), 2);
    return Section("RZ", int(stars.size()), body, "ZR");
}

QByteArray StarNameSection(const std::vector<StarName>& names)
{
    QByteArray body;
    for (const StarName& name : names)
        body += Longitude(name.raDegrees) + Latitude(name.decDegrees) + Text(name.name, 16) + Magnitude(name.magnitude);
    return Section("TZ", int(names.size()), body, "ZT");
}

QByteArray ConstellationSection(const std::vector<ConstellationLabelPoint>& labels)
{
    QByteArray body;
    for (const ConstellationLabelPoint& label : labels)
        body += Longitude(label.raDegrees) + Latitude(label.decDegrees) + Text(label.key, 3) +
                Text(std::string(1, label.style), 1);
    return Section("NZ", int(labels.size()), body, "ZN");
}

int PointCount(const std::vector<Isophote>& isophotes)
{
    int count = 0;
    for (const Isophote& isophote : isophotes)
        count += int(isophote.points.size());
    return count;
}

QByteArray IsophoteSection(const char* tag, const char* trailer, const std::vector<Isophote>& isophotes,
                           bool elongation)
{
    QByteArray lines;
    QByteArray points;
    int next = 1;
    for (const Isophote& isophote : isophotes) {
        // Points are numbered from 1 across the whole section. Each record gives its level, a
        // literal "1", and its first and last point numbers; isophotes of 5 and 3 points get 1..5
        // and 6..8.
        const int last = next + int(isophote.points.size()) - 1;
        lines += QByteArray(1, isophote.level) + "1" + data::HexText(next, 4) + data::HexText(last, 4);
        for (const makeworld::LonLat& p : isophote.points)
            points += (elongation ? Elongation(p.lon) : Longitude(p.lon)) + Latitude(p.lat);
        next = last + 1;
    }
    // The header holds the isophote count and the total point count (next - 1). Its own length in
    // characters, 8 here, goes before it.
    const QByteArray header = data::HexText(int(isophotes.size()), 4) + data::HexText(next - 1, 4);
    return QByteArray(tag) + data::HexText(int(header.size()), 4) + header + lines + points + trailer + "\r\n";
}

} // namespace makesky
