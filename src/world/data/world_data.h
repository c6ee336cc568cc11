#pragma once
// The map data of WORLD.DAT: coastlines, lakes, political boundaries and other lines, as lines over
// one table of points. Read-only; any file in the format serves.
#include <QByteArray>
#include <QString>

#include <vector>

namespace world {

// How the base map draws a line, by its code character.
inline constexpr char LandCode = '1';      // filled polygon in the land colour
inline constexpr char PoliticalCode = '2'; // polyline, only with political boundaries on
inline constexpr char DottedCode = '3';    // dotted cyan polyline
inline constexpr char YellowCode = '4';    // solid yellow polyline
inline constexpr char WaterCode = '5';     // filled polygon in the sea colour, over the land before it

struct WorldLine {
    char Code = LandCode;
    bool Flag = false;  // read and kept; drawing does not use it
    int FirstPoint = 0; // inclusive one-based range of WorldPoint indices
    int LastPoint = 0;
};

struct WorldPoint {
    float Latitude = 0;  // degrees, north positive
    float Longitude = 0; // degrees, east positive, -180 to +229.5 as stored
};

struct WorldData {
    std::vector<WorldLine> Lines;
    std::vector<WorldPoint> Points;
};

// The most lines or points a file can hold: counts and indices are signed 16-bit values.
inline constexpr int MaxWorldCount = 0x7FFF;

// Decodes the file's first item (up to a comma or the end of the first line). A short item, a wrong
// tag or trailer, a negative count, non-hex digits in the header or the points, or a file too short
// for its counts give empty tables; a line whose digits are not hex, or whose first or last point is
// out of range or whose range runs backwards, is left out.
WorldData ParseWorldData(const QByteArray& bytes);

// Reads WORLD.DAT at `path`; empty tables when it is missing or unreadable.
WorldData LoadWorldData(const QString& path);

// The file holding `data`, one line ending in CR LF. Positions are quantised to 0.1 degree; the
// caller keeps counts within MaxWorldCount and longitudes within -180..229.5.
QByteArray EncodeWorldData(const WorldData& data);

} // namespace world
