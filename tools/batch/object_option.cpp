/*
 * Turns the --object text into a BatchObject, and a BatchObject into the engine's run object.
 * ParseObjectOption tries, in order, the exact names Sun, Moon and the planets, then the fixed:,
 * elements: and meteor: prefixes, and only then a lookup in the program folder's data files. A
 * data-file entry named like a planet is therefore never reached. MakeRunObject expects an object
 * built this way, because for an orbit it uses the prepared orbit without checking it again.
 */
#include "batch/object_option.h"

#include <cmath>
#include <optional>

#include "astro/constants.h"
#include "astro/meteor_run_object.h"
#include "astro/orbit_parameters.h"
#include "astro/orbit_run_object.h"
#include "astro/planet_run_object.h"
#include "batch/arguments.h"
#include "batch/csv_time.h"
#include "batch/object_files.h"
#include "data/elements_file.h"
#include "data/meteor_streams_file.h"
#include "data/positions_file.h"

#include <QString>

namespace batch {

namespace {

constexpr const char* ObjectChoices =
    "Sun, Moon, Mercury .. Neptune, a name of POSITION.DAT, ELEMENTS.DAT or METEOR.DAT, "
    "fixed:RA_DEG,DEC_DEG[,EQUINOX], elements:FILE or meteor:FILE";

// A starts-with test: rfind from position 0 matches only at the start, and the rest after the
// prefix is returned, possibly empty.
std::optional<std::string> AfterPrefix(const std::string& text, const std::string& prefix)
{
    if (text.rfind(prefix, 0) != 0)
        return std::nullopt;
    return text.substr(prefix.size());
}

double FixedNumber(const std::string& text)
{
    return ParseFiniteNumber("--object fixed", text);
}

BatchObject ParseFixed(const std::string& list)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Pieces are split at every comma and are not trimmed here; "83.8,-5.4" gives two parts and
    // keeps the default equinox of 2000.
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(list.substr(start, comma - start));
    parts.push_back(list.substr(start));
    if (parts.size() != 2 && parts.size() != 3)
        throw UsageError("--object fixed: expected RA_DEG,DEC_DEG[,EQUINOX]: " + list);
    BatchObject object;
    object.kind = ObjectKind::Fixed;
    object.fixedRaDeg = FixedNumber(parts[0]);
    object.fixedDecDeg = FixedNumber(parts[1]);
    if (parts.size() == 3)
        object.fixedEquinox = FixedNumber(parts[2]);
    // A right ascension of 360 is refused rather than wrapped to 0.
    if (object.fixedRaDeg < 0 || object.fixedRaDeg >= 360)
        throw UsageError("--object fixed: the right ascension must lie in [0, 360) degrees");
    if (std::fabs(object.fixedDecDeg) > 90)
        throw UsageError("--object fixed: the declination must lie between -90 and 90 degrees");
    // Only an equinox of 100 or more is held to the years 1000 to 3000; a smaller value passes
    // this test.
    if (object.fixedEquinox >= 100 && (object.fixedEquinox < 1000 || object.fixedEquinox > 3000))
        throw UsageError("--object fixed: the equinox must be a year from 1000 to 3000");
    return object;
}

// The object of that name in the program folder's data files, as the main window finds it.
std::optional<BatchObject> FindNamedObject(const std::string& text, const std::string& programFolder)
{
    const QString folder = QString::fromStdString(programFolder);
    // Only this file lookup trims the name; Sun, Moon and the planet names must match exactly.
    const QString name = QString::fromStdString(text).trimmed();
    BatchObject object;
    const std::optional<data::FixedObject> fixed = data::FindFixedObject(folder, name);
    // A fixed entry whose position cannot be read falls through to the elements and stream
    // lookups, as if the name were not in POSITION.DAT.
    if (const auto position = fixed ? data::FixedObjectPosition(*fixed) : std::nullopt) {
        object.kind = ObjectKind::Fixed;
        object.fixedRaDeg = position->rightAscension * astro::RadToDeg;
        object.fixedDecDeg = position->declination * astro::RadToDeg;
        object.fixedEquinox = data::FixedObjectEquinox(*fixed);
        return object;
    }
    if (const auto elements = data::FindOrbitalElements(folder, name)) {
        // Elements that PrepareOrbit rejects end the search with an error instead of falling
        // through to METEOR.DAT.
        if (!astro::PrepareOrbit(*elements))
            throw UsageError("--object: the elements of " + text + " in ELEMENTS.DAT describe no orbit");
        object.kind = ObjectKind::Orbit;
        object.elements = *elements;
        return object;
    }
    if (const auto stream = data::FindMeteorStream(folder, name)) {
        object.kind = ObjectKind::Meteor;
        object.stream = *stream;
        return object;
    }
    return std::nullopt;
}

} // namespace

BatchObject ParseObjectOption(const std::string& text, const std::string& programFolder)
{
    BatchObject object;
    // The default BatchObject is the Sun, so nothing more is set.
    if (text == "Sun")
        return object;
    if (text == "Moon") {
        object.kind = ObjectKind::Moon;
        return object;
    }
    for (astro::Planet planet : astro::AllPlanets)
        if (text == astro::PlanetName(planet)) {
            object.kind = ObjectKind::Planet;
            object.planet = planet;
            return object;
        }
    if (const auto list = AfterPrefix(text, "fixed:"))
        return ParseFixed(*list);
    if (const auto path = AfterPrefix(text, "elements:")) {
        object.kind = ObjectKind::Orbit;
        object.elements = ReadElementsFile(*path);
        return object;
    }
    if (const auto path = AfterPrefix(text, "meteor:")) {
        object.kind = ObjectKind::Meteor;
        object.stream = ReadMeteorFile(*path);
        return object;
    }
    if (const auto named = FindNamedObject(text, programFolder))
        return *named;
    throw UsageError(std::string("--object must be ") + ObjectChoices + ": " + text);
}

std::unique_ptr<astro::RunObject> MakeRunObject(const BatchObject& object, double rangeStart, double rangeFinish)
{
    switch (object.kind) {
    case ObjectKind::Sun:
    case ObjectKind::Moon:
        return std::make_unique<astro::NoRunObject>();
    case ObjectKind::Planet:
        return std::make_unique<astro::PlanetRunObject>(object.planet, rangeStart, rangeFinish);
    case ObjectKind::Fixed:
        return std::make_unique<astro::FixedRunObject>(object.fixedRaDeg * astro::DegToRad,
                                                       object.fixedDecDeg * astro::DegToRad, object.fixedEquinox,
                                                       rangeStart, rangeFinish);
    case ObjectKind::Orbit:
        // The result of PrepareOrbit is dereferenced without a test, so this relies on elements
        // that PrepareOrbit accepts, as FindNamedObject checks for ELEMENTS.DAT entries.
        return std::make_unique<astro::OrbitRunObject>(*astro::PrepareOrbit(object.elements));
    case ObjectKind::Meteor:
        return std::make_unique<astro::MeteorRunObject>(object.stream);
    }
    // Reached only for a kind value outside the listed enumerators.
    return std::make_unique<astro::NoRunObject>();
}

std::string ConvergenceFailureText(double firstFailingDay)
{
    // The Julian day is shown as a calendar date, as DateText formats it.
    return "convergence failure in orbit calculation on " + DateText(firstFailingDay) +
           "; try using dates closer to perihelion";
}

} // namespace batch
