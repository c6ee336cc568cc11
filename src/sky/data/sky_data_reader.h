#pragma once
// The sections of SKY.DAT: each a text of hexadecimal fields between a two-letter tag and a
// two-letter trailer. A section that is too short, whose counts are negative or point past its end,
// whose trailer is not where the counts put it, or whose digits are not hexadecimal is ignored
// (nullopt); an isophote line whose point range is out of bounds or runs backwards is left out.
#include <optional>
#include <string_view>
#include <vector>

#include "sky/data/sky_records.h"
#include "sky/data/sky_tables.h"

namespace sky {

// Sections shorter than this are ignored.
inline constexpr int MinimumSectionLength = 20;
// Counts, header lengths and point indices are signed 16-bit fields: at most this many records.
inline constexpr int MaxSkyCount = 0x7FFF;

// "RZ": stars with a spectral class letter.
std::optional<std::vector<CatalogueStar>> ReadStarSection(std::string_view text);
// "SZ": stars without one (SpectralClass 0).
std::optional<std::vector<CatalogueStar>> ReadBriefStarSection(std::string_view text);
// "TZ": star names.
std::optional<std::vector<NamedSkyObject>> ReadStarNameSection(std::string_view text);
// "NZ": constellation label points.
std::optional<std::vector<ConstellationLabel>> ReadConstellationSection(std::string_view text);
// "MZ" (lineSet false) or "LZ" (true): Milky Way isophotes, points in galactic l, b.
std::optional<IsophoteSet> ReadMilkySection(std::string_view text, bool lineSet);
// "ZZ" (lineSet false) or "YZ" (true): one quadrant of the zodiacal light, extended to four: points
// P+i, 2P+i, 3P+i are (-X, Y), (-X, -Y), (X, -Y); lines k L + i are line i moved by k P, Visible.
std::optional<IsophoteSet> ReadZodiacSection(std::string_view text, bool lineSet);

// Empties every stage of every table (SkyDataLoaded false), then reads the text of a whole
// SKY.DAT: items end at a comma or a line end (surrounding spaces and double quotes removed) and go
// to the reader of their tag; a later star section replaces an earlier one, and a section that is
// ignored leaves its table as it was. Tags "UZ", "OZ" and any unknown tag are skipped.
void ReadSkyDataText(SkyTables& tables, std::string_view fileText);

// The text of `digits` hex digits as character codes, pair by pair; "00" pairs are skipped and the
// result is padded with spaces to digits / 2 characters. Non-hex digits give nullopt.
std::optional<std::string> HexText(std::string_view digits);

} // namespace sky
