/*
 * Reads the one-line CSV files that describe a comet or minor planet and a meteor stream.
 * ReadFields takes the first non-blank line and splits it on commas. FieldReader then turns the
 * fields into numbers, refusing empty, non-finite or out-of-range ones with a UsageError that
 * names the file and the field. ReadElementsFile lets the style decide which fields must be
 * present and ends with the engine's element check. ReadMeteorFile fills the stream record field
 * by field in file order.
 */
#include "batch/object_files.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <optional>
#include <vector>

#include "astro/calendar.h"
#include "batch/arguments.h"

namespace batch {

namespace {

std::string Trimmed(const std::string& text)
{
    // Strips spaces, tabs and carriage returns at both ends, so a line ending in \r\n reads the
    // same as one ending in \n; an all-blank string gives an empty one.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The fields of the file's first non-blank line.
std::vector<std::string> ReadFields(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw UsageError("cannot read " + path);
    std::string line;
    // The loop skips blank lines; when it runs out of input, the last line read is blank or empty,
    // which the next test reports for an empty or all-blank file.
    while (std::getline(file, line) && Trimmed(line).empty()) {
    }
    if (Trimmed(line).empty())
        throw UsageError(path + " holds no line");
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Every comma splits, with no quoting: "a,,b" gives three fields with an empty middle one, and
    // a trailing comma adds an empty last field.
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(Trimmed(line.substr(start, comma - start)));
    fields.push_back(Trimmed(line.substr(start)));
    return fields;
}

std::string Decimal(double value)
{
    std::ostringstream text;
    // Default stream formatting, so range bounds print as 0, 24 or 999999 without trailing zeros.
    text << value;
    return text.str();
}

// Keeps one line's fields together with the file path, so every error message can name both the
// file and the field.
class FieldReader {
public:
    FieldReader(std::string path, std::vector<std::string> fields) : path_(std::move(path)), fields_(std::move(fields)) {}

    const std::string& Text(std::size_t index) const { return fields_[index]; }

    // The number in the field, or none when the field is empty.
    std::optional<double> OptionalNumber(std::size_t index, const char* name) const
    {
        const std::string& text = fields_[index];
        if (text.empty())
            return std::nullopt;
        return ParseFiniteNumber(path_ + ": " + name, text);
    }

    double Number(std::size_t index, const char* name) const
    {
        const std::optional<double> value = OptionalNumber(index, name);
        if (!value)
            throw UsageError(path_ + ": " + name + " is missing");
        return *value;
    }

    // A single-precision field of the record, within the range the stream editor accepts.
    float Single(std::size_t index, const char* name, double minimum, double maximum) const
    {
        const double value = Number(index, name);
        if (value < minimum || value > maximum)
            throw UsageError(path_ + ": " + name + " must lie between " + Decimal(minimum) + " and " + Decimal(maximum) +
                             ": " + fields_[index]);
        return static_cast<float>(value);
    }

    std::int32_t Long(std::size_t index, const char* name, std::int32_t minimum, std::int32_t maximum) const
    {
        const double value = Number(index, name);
        // Fractions are refused as well as out-of-range values, so 12.5 for zhr is an error rather
        // than being truncated.
        if (value != std::floor(value) || value < minimum || value > maximum)
            throw UsageError(path_ + ": " + name + " must be a whole number from " + std::to_string(minimum) + " to " +
                             std::to_string(maximum) + ": " + fields_[index]);
        return static_cast<std::int32_t>(value);
    }

private:
    std::string path_;
    std::vector<std::string> fields_;
};

constexpr std::size_t ElementsFields = 10;
constexpr std::size_t ElementsFieldsWithMagnitude = 12;
constexpr std::size_t MeteorFields = 13;
constexpr std::int32_t MaximumRate = 999999;

} // namespace

astro::OrbitalElements ReadElementsFile(const std::string& path)
{
    const std::vector<std::string> fields = ReadFields(path);
    if (fields.size() != ElementsFields && fields.size() != ElementsFieldsWithMagnitude)
        throw UsageError(path + ": expected style,name,T_or_epoch_jd,peri_arg,node,incl,q,e,M,a[,H,G_or_K]");
    const FieldReader read(path, fields);
    if (read.Text(0) != "C" && read.Text(0) != "M")
        throw UsageError(path + ": style must be C (comet) or M (minor planet): " + read.Text(0));

    astro::OrbitalElements elements;
    elements.style = read.Text(0) == "M" ? astro::MinorPlanetStyle : astro::CometStyle;
    elements.name = read.Text(1);
    const bool minorPlanet = astro::IsMinorPlanetStyle(elements);
    // Fields of the other style may be empty; the engine does not read them.
    auto used = [&](std::size_t index, const char* name, bool usedByStyle) {
        const std::optional<double> value = read.OptionalNumber(index, name);
        if (usedByStyle && !value)
            throw UsageError(path + ": " + name + " is missing");
        return value.value_or(0.0);
    };
    // The date is required in both styles, as the epoch of a minor planet or the perihelion date
    // of a comet.
    const double date = used(2, "T_or_epoch_jd", true);
    // The run steps a day at a time from this date: a date far outside the accepted days is no
    // orbit anyone observes, and from 1e16 on a step of one day is lost in rounding.
    if (!astro::DayInAcceptedRange(std::floor(date - 0.5) + 0.5))
        throw UsageError(path + ": T_or_epoch_jd must fall from 1311-04-18 to 2680-03-31 (Julian day 2200000 to "
                                "2700000): " + read.Text(2));
    (minorPlanet ? elements.epoch : elements.perihelionDate) = date;
    elements.argumentOfPerihelion = used(3, "peri_arg", true);
    elements.ascendingNode = used(4, "node", true);
    elements.inclination = used(5, "incl", true);
    // q is required only for comets, and M and a only for minor planets; an unused field left
    // empty becomes 0.
    elements.perihelionDistance = used(6, "q", !minorPlanet);
    elements.eccentricity = used(7, "e", true);
    elements.meanAnomaly = used(8, "M", minorPlanet);
    elements.semiMajorAxis = used(9, "a", minorPlanet);
    if (fields.size() == ElementsFieldsWithMagnitude) {
        // Only the twelve-field form sets a magnitude; G for a minor planet must lie from -1 to 1
        // and K for a comet from -1 to 50.
        elements.absoluteMagnitude = read.Single(10, "H", -100, 100);
        elements.magnitudeConstant = read.Single(11, "G_or_K", -1, minorPlanet ? 1 : 50);
    }
    // Last comes the engine's own check on the filled record, and any fault becomes a UsageError
    // with its text.
    const astro::ElementsFault fault = astro::CheckOrbitalElements(elements);
    if (fault != astro::ElementsFault::None)
        throw UsageError(path + ": " + std::string(astro::ElementsFaultText(fault)));
    return elements;
}

astro::MeteorStream ReadMeteorFile(const std::string& path)
{
    const std::vector<std::string> fields = ReadFields(path);
    if (fields.size() != MeteorFields)
        throw UsageError(path + ": expected name,solar_longitude_deg,radiant_ra_hours,radiant_dec_deg,daily_ra_deg,"
                                "daily_dec_deg,zhr,days_before,days_after,main_slope,background_zhr,slope_before,"
                                "slope_after");
    const FieldReader read(path, fields);
    astro::MeteorStream stream;
    stream.name = read.Text(0);
    stream.solarLongitude = read.Single(1, "solar_longitude_deg", 0, 360);
    // The radiant's right ascension is read in hours (0 to 24), while the daily motions are in
    // degrees.
    stream.radiantRa = read.Single(2, "radiant_ra_hours", 0, 24);
    stream.radiantDec = read.Single(3, "radiant_dec_deg", -90, 90);
    stream.dailyRa = read.Single(4, "daily_ra_deg", -10, 10);
    stream.dailyDec = read.Single(5, "daily_dec_deg", -10, 10);
    // Rates go through Long, so they must be whole numbers up to 999999; the other numeric fields
    // are single-precision.
    stream.zhr = read.Long(6, "zhr", 0, MaximumRate);
    stream.daysBefore = read.Single(7, "days_before", 0, 30);
    stream.daysAfter = read.Single(8, "days_after", 0, 30);
    stream.mainSlope = read.Single(9, "main_slope", 0, 99);
    stream.backgroundZhr = read.Long(10, "background_zhr", 0, MaximumRate);
    stream.slopeBefore = read.Single(11, "slope_before", 0, 99);
    stream.slopeAfter = read.Single(12, "slope_after", 0, 99);
    return stream;
}

} // namespace batch
