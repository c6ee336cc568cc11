/*
 * Parses SKY.DAT text into the catalogue stages of the sky tables. ReadSkyDataText splits the file
 * into items at commas and line ends, and ReadSection sends each item by its tag to a section
 * reader. Sections of fixed-length records go through RecordCount and ReadRecords with a parser
 * for one record. Isophote sections go through ReadIsophotes, and zodiacal-light sections are then
 * extended from one quadrant to four by MirrorQuadrants. Every number is a hexadecimal field
 * decoded by data::HexField or data::Signed16Field and scaled to radians or magnitudes by the
 * small decoders here.
 */
#include "sky/data/sky_data_reader.h"

#include "astro/constants.h"
#include "data/hex_fields.h"

namespace sky {
namespace {

// Lengths in characters. A star is RA 3, Dec 3, magnitude 2 and class 2 digits; a brief star has
// no class digits.
constexpr int StarRecordLength = 10;
constexpr int BriefStarRecordLength = 8;
// A name record is RA 3, Dec 3, 32 digits of name text and magnitude 2. A constellation record is
// RA 3, Dec 3, 6 digits of key and 2 of style.
constexpr int StarNameRecordLength = 40;
constexpr int ConstellationRecordLength = 14;
// A line record is a level character, a flag character and two 4-digit point indices. A point
// record is X 3 and Y 3 digits.
constexpr int LineRecordLength = 10;
constexpr int PointRecordLength = 6;
// An isophote header holds at least the 4-digit line count and the 4-digit point count; anything
// longer is skipped.
constexpr int MinimumHeaderLength = 8;
constexpr std::size_t BodyStart = 6; // zero-based: after the tag and the 4-digit count

float Radians(double degrees)
{
    return float(degrees * astro::DegToRad);
}

// v / 10 degrees (right ascension, galactic longitude).
std::optional<float> Longitude(std::string_view text, std::size_t start)
{
    // Example: the field "384" is 900, which gives 90 degrees or Pi/2 radians. Three digits reach
    // at most 0xFFF, which is 409.5 degrees.
    const std::optional<int> v = data::HexField(text, start, 3);
    return v ? std::optional<float>(Radians(*v / 10.0)) : std::nullopt;
}

// v / 10 - 90 degrees (declination, galactic or ecliptic latitude).
std::optional<float> Latitude(std::string_view text, std::size_t start)
{
    // Example: 0 gives -90 degrees, 900 gives 0 degrees and 1800 gives +90 degrees.
    const std::optional<int> v = data::HexField(text, start, 3);
    return v ? std::optional<float>(Radians(*v / 10.0 - 90)) : std::nullopt;
}

// v / 10 - 180 degrees (elongation of the zodiacal light).
std::optional<float> Elongation(std::string_view text, std::size_t start)
{
    // Example: 1800 gives an elongation of 0 degrees, and 0 gives -180 degrees.
    const std::optional<int> v = data::HexField(text, start, 3);
    return v ? std::optional<float>(Radians(*v / 10.0 - 180)) : std::nullopt;
}

// Two digits scaled as v / 10 - 10 magnitudes: "64" (100) gives 0, "00" gives -10 and "FF" gives
// 15.5.
std::optional<float> Magnitude(std::string_view text, std::size_t start)
{
    const std::optional<int> v = data::HexField(text, start, 2);
    return v ? std::optional<float>(float(*v / 10.0 - 10)) : std::nullopt;
}

// The record count of a section with fixed-length records, when the section is long enough, carries
// its tag and shows its trailer where the count puts it.
std::optional<int> RecordCount(std::string_view text, std::string_view trailer, int recordLength)
{
    if (text.size() < MinimumSectionLength)
        return std::nullopt;
    const std::optional<int> count = data::Signed16Field(text, 2);
    // A negative count is rejected, so that the size arithmetic below never sees one.
    if (!count || *count < 0)
        return std::nullopt;
    // Example: two star records of 10 characters put the trailer at 6 + 20 = 26, so the section
    // needs at least 28 characters. A count that is too large fails here, before any record is
    // read.
    const std::size_t trailerStart = BodyStart + std::size_t(recordLength) * std::size_t(*count);
    if (trailerStart + 2 > text.size() || text.substr(trailerStart, 2) != trailer)
        return std::nullopt;
    return count;
}

template <class Record, class Parse>
std::optional<std::vector<Record>> ReadRecords(std::string_view text, std::string_view trailer, int recordLength,
                                               Parse parse)
{
    const std::optional<int> count = RecordCount(text, trailer, recordLength);
    // One bad record discards the whole section, so the caller keeps its previous table.
    if (!count)
        return std::nullopt;
    std::vector<Record> records;
    // The count was already checked against the text's length, so this reservation is bounded by
    // it.
    records.reserve(std::size_t(*count));
    for (int i = 0; i < *count; ++i) {
        // Records lie back to back from BodyStart. Each parser sees only its own record, so field
        // offsets are relative to that record.
        const std::optional<Record> record = parse(text.substr(BodyStart + std::size_t(recordLength) * std::size_t(i),
                                                               std::size_t(recordLength)));
        if (!record)
            return std::nullopt;
        records.push_back(*record);
    }
    return records;
}

std::optional<CatalogueStar> ParseStar(std::string_view record, bool withClass)
{
    const std::optional<float> ra = Longitude(record, 0);
    const std::optional<float> dec = Latitude(record, 3);
    const std::optional<float> magnitude = Magnitude(record, 6);
    // Brief records carry no class digits, so their SpectralClass is 0.
    const std::optional<int> spectralClass = withClass ? data::HexField(record, 8, 2) : std::optional<int>(0);
    if (!ra || !dec || !magnitude || !spectralClass)
        return std::nullopt;
    // The horizon-only fields start as false and 0; ToHorizon fills them in later.
    return CatalogueStar{*ra, *dec, *magnitude, std::int16_t(*spectralClass), false, 0};
}

std::optional<std::vector<CatalogueStar>> ReadStars(std::string_view text, std::string_view trailer, bool withClass)
{
    return ReadRecords<CatalogueStar>(text, trailer, withClass ? StarRecordLength : BriefStarRecordLength,
                                      [withClass](std::string_view record) { return ParseStar(record, withClass); });
}

std::optional<IsophoteLine> ParseLine(std::string_view record, int pointCount)
{
    // Characters 0 and 1 are the level letter and the visibility flag. Example: with 12 points, a
    // line from 3 to 7 is kept, while 0..5, 8..13 and 7..3 are all rejected.
    const std::optional<int> first = data::Signed16Field(record, 2);
    const std::optional<int> last = data::Signed16Field(record, 6);
    if (!first || !last || *first < 1 || *last > pointCount || *first > *last)
        return std::nullopt;
    return IsophoteLine{*first, *last, record[0], record[1] == '1'};
}

// An isophote section; `x` decodes the first coordinate of a point (galactic longitude or
// elongation).
std::optional<IsophoteSet> ReadIsophotes(std::string_view text, std::string_view trailer,
                                         std::optional<float> (*x)(std::string_view, std::size_t))
{
    if (text.size() < MinimumSectionLength)
        return std::nullopt;
    // Unlike RecordCount, the field after the tag here is a header length, not a record count.
    const std::optional<int> headerLength = data::Signed16Field(text, 2);
    if (!headerLength || *headerLength < MinimumHeaderLength)
        return std::nullopt;
    const std::optional<int> lineCount = data::Signed16Field(text, BodyStart);
    const std::optional<int> pointCount = data::Signed16Field(text, BodyStart + 4);
    if (!lineCount || !pointCount || *lineCount < 0 || *pointCount < 0)
        return std::nullopt;
    // Example: a header length of 8 with 2 lines and 3 points puts the lines at 14, the points at
    // 34 and the trailer at 52, so the section needs 54 characters.
    const std::size_t linesStart = BodyStart + std::size_t(*headerLength);
    const std::size_t pointsStart = linesStart + std::size_t(LineRecordLength) * std::size_t(*lineCount);
    const std::size_t trailerStart = pointsStart + std::size_t(PointRecordLength) * std::size_t(*pointCount);
    if (trailerStart + 2 > text.size() || text.substr(trailerStart, 2) != trailer)
        return std::nullopt;

    IsophoteSet set;
    set.Points.reserve(std::size_t(*pointCount));
    // Points are read before lines because ParseLine checks indices against the point count. A bad
    // point fails the whole section, while a bad line is only dropped.
    for (int i = 0; i < *pointCount; ++i) {
        const std::size_t start = pointsStart + std::size_t(PointRecordLength) * std::size_t(i);
        const std::optional<float> px = x(text, start);
        const std::optional<float> py = Latitude(text, start + 3);
        if (!px || !py)
            return std::nullopt;
        set.Points.push_back({*px, *py});
    }
    for (int k = 0; k < *lineCount; ++k) {
        const std::string_view record = text.substr(linesStart + std::size_t(LineRecordLength) * std::size_t(k),
                                                    std::size_t(LineRecordLength));
        // A line with an out-of-range or backward range is left out alone; the rest of the set is
        // kept.
        if (const std::optional<IsophoteLine> line = ParseLine(record, *pointCount))
            set.Lines.push_back(*line);
    }
    return set;
}

// The quadrant mirrored into the other three, lines ordered quadrant by quadrant.
IsophoteSet MirrorQuadrants(const IsophoteSet& quadrant)
{
    const int pointCount = int(quadrant.Points.size());
    IsophoteSet set;
    // The stored quadrant stays first, so its points keep indices 1..P and its lines keep the flag
    // read from the file.
    set.Points = quadrant.Points;
    set.Lines = quadrant.Lines;
    // Sign pairs for the three copies, in order: X mirrored; both mirrored; Y mirrored.
    const float signs[3][2] = {{-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& sign : signs)
        for (const SkyPoint& p : quadrant.Points)
            set.Points.push_back({sign[0] * p.X, sign[1] * p.Y});
    // Example: with P = 5 points, a line over 2..4 is copied to 7..9, 12..14 and 17..19. These
    // ranges point into the copies appended in the same order as the signs. Every copy is marked
    // Visible, whatever the stored flag says.
    for (int k = 1; k <= 3; ++k)
        for (IsophoteLine line : quadrant.Lines) {
            line.FirstPoint += k * pointCount;
            line.LastPoint += k * pointCount;
            line.Visible = true;
            set.Lines.push_back(line);
        }
    return set;
}

std::string_view Trimmed(std::string_view text)
{
    // Only spaces and tabs are stripped; line ends never get here because NextItem stops at them.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The next item of free-format text input from `rest`, which moves past it.
std::string_view NextItem(std::string_view& rest)
{
    std::size_t end = 0;
    // An item ends at a comma, CR or LF. Quotes do not protect a comma inside them.
    while (end < rest.size() && rest[end] != ',' && rest[end] != '\r' && rest[end] != '\n')
        ++end;
    std::string_view item = Trimmed(rest.substr(0, end));
    // The separator is consumed too; at the end of the text the rest becomes empty. A CR LF pair
    // yields an empty item, which ReadSkyDataText skips.
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    // Quotes come off only after trimming, so spaces inside the quotes are kept.
    if (item.size() >= 2 && item.front() == '"' && item.back() == '"')
        item = item.substr(1, item.size() - 2);
    return item;
}

template <class T>
void KeepIfRead(std::optional<T>&& read, T& table)
{
    // A section that failed to parse leaves the table's previous contents in place.
    if (read)
        table = std::move(*read);
}

void ReadSection(SkyTables& tables, std::string_view text)
{
    // An item shorter than two characters gives a shorter tag, which matches none of the tags
    // below.
    const std::string_view tag = Trimmed(text.substr(0, 2));
    // RZ and SZ both fill the star catalogue, so the last star section in the file wins.
    if (tag == "RZ")
        KeepIfRead(ReadStarSection(text), tables.Stars.Catalogue);
    else if (tag == "SZ")
        KeepIfRead(ReadBriefStarSection(text), tables.Stars.Catalogue);
    else if (tag == "TZ")
        KeepIfRead(ReadStarNameSection(text), tables.StarNames.Catalogue);
    else if (tag == "NZ")
        KeepIfRead(ReadConstellationSection(text), tables.ConstellationLabels.Catalogue);
    else if (tag == "MZ")
        KeepIfRead(ReadMilkySection(text, false), tables.MilkyFilled.Catalogue);
    else if (tag == "LZ")
        KeepIfRead(ReadMilkySection(text, true), tables.MilkyLines.Catalogue);
    else if (tag == "ZZ")
        KeepIfRead(ReadZodiacSection(text, false), tables.ZodiacFilled.Catalogue);
    else if (tag == "YZ")
        KeepIfRead(ReadZodiacSection(text, true), tables.ZodiacLines.Catalogue);
}

} // namespace

std::optional<std::string> HexText(std::string_view digits)
{
    // Example: "4100" gives "A ". The 00 pair is skipped and the result is padded with a space to
    // 2 characters; an odd final digit is ignored.
    std::string text(digits.size() / 2, ' ');
    std::size_t next = 0;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const std::optional<int> code = data::HexField(digits, i, 2);
        if (!code)
            return std::nullopt;
        if (*code != 0)
            text[next++] = char(*code);
    }
    return text;
}

std::optional<std::vector<CatalogueStar>> ReadStarSection(std::string_view text)
{
    return ReadStars(text, "ZR", true);
}

std::optional<std::vector<CatalogueStar>> ReadBriefStarSection(std::string_view text)
{
    return ReadStars(text, "ZS", false);
}

std::optional<std::vector<NamedSkyObject>> ReadStarNameSection(std::string_view text)
{
    return ReadRecords<NamedSkyObject>(text, "ZT", StarNameRecordLength,
                                       [](std::string_view record) -> std::optional<NamedSkyObject> {
        const std::optional<float> ra = Longitude(record, 0);
        const std::optional<float> dec = Latitude(record, 3);
        // The 32 digits give 16 characters, the padded name length of NamedSkyObject.
        const std::optional<std::string> name = HexText(record.substr(6, 32));
        const std::optional<float> magnitude = Magnitude(record, 38);
        if (!ra || !dec || !name || !magnitude)
            return std::nullopt;
        NamedSkyObject object;
        object.RA = *ra;
        object.Dec = *dec;
        object.Name = *name;
        object.Magnitude = *magnitude;
        return object;
    });
}

std::optional<std::vector<ConstellationLabel>> ReadConstellationSection(std::string_view text)
{
    return ReadRecords<ConstellationLabel>(text, "ZN", ConstellationRecordLength,
                                           [](std::string_view record) -> std::optional<ConstellationLabel> {
        const std::optional<float> ra = Longitude(record, 0);
        const std::optional<float> dec = Latitude(record, 3);
        // The 6 digits give the 3-character key. The 2-digit style gives one character, a space
        // for 00, so index 0 always exists.
        const std::optional<std::string> key = HexText(record.substr(6, 6));
        const std::optional<std::string> style = HexText(record.substr(12, 2));
        if (!ra || !dec || !key || !style)
            return std::nullopt;
        return ConstellationLabel{*ra, *dec, *key, (*style)[0], false};
    });
}

std::optional<IsophoteSet> ReadMilkySection(std::string_view text, bool lineSet)
{
    // Milky Way points use galactic longitude for X, in the range of Longitude.
    return ReadIsophotes(text, lineSet ? "ZL" : "ZM", Longitude);
}

std::optional<IsophoteSet> ReadZodiacSection(std::string_view text, bool lineSet)
{
    // The filled set's trailer is "ZZ", the same as its tag.
    std::optional<IsophoteSet> quadrant = ReadIsophotes(text, lineSet ? "ZY" : "ZZ", Elongation);
    if (!quadrant)
        return std::nullopt;
    // The file stores only one quadrant; MirrorQuadrants builds the full four-quadrant set from
    // it.
    return MirrorQuadrants(*quadrant);
}

void ReadSkyDataText(SkyTables& tables, std::string_view fileText)
{
    // Every table is emptied first, so a section missing from the file leaves its table empty.
    tables = SkyTables{};
    // NextItem always consumes at least a separator or the rest of the text, so this loop ends.
    while (!fileText.empty()) {
        const std::string_view item = NextItem(fileText);
        if (!item.empty())
            ReadSection(tables, item);
    }
}

} // namespace sky
