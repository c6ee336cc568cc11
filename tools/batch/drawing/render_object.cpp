/*
 * Resolves what the render command draws: the graph type, the object for that type and the
 * altitude mask. Each object comes from an explicit option or falls back to the name the
 * preferences keep, and it is looked up in the program folder's data files. A failed look-up
 * throws UsageError with the data module's explanation. The chosen name is written back into the
 * preferences and the record into the graph state, so the two agree when the graph is drawn.
 */
#include "batch/drawing/render_object.h"

#include "astro/constants.h"
#include "astro/planet_tables.h"
#include "batch/drawing/list_options.h"
#include "data/altitude_masks_file.h"
#include "data/elements_file.h"
#include "data/meteor_streams_file.h"
#include "data/positions_file.h"

#include <cmath>

namespace batch {

namespace {

using graph::GraphType;

// --object NAME, or else the name that NOCTIG.DAT keeps for the type, as the main window takes it.
QString ObjectName(const Arguments& args, const QString& current, const char* what)
{
    // An explicit --object is taken as given, untrimmed; the look-up alone decides whether it
    // exists.
    if (const auto name = args.OptionalText("object"))
        return QString::fromStdString(*name);
    // A stored name of only spaces counts as none.
    if (current.trimmed().isEmpty())
        throw UsageError(std::string("--object NAME is required: NOCTIG.DAT names no ") + what);
    return current.trimmed();
}

// The refusal of a name that a file's look-up did not find, saying what is wrong (WhyNotFound).
[[noreturn]] void NotFound(const char* option, const QString& name, const QString& why)
{
    // With option "mask" and name "Hills" the message starts "--mask Hills: ", followed by the
    // reason.
    throw UsageError(std::string("--") + option + " " + name.toStdString() + ": " + why.toStdString());
}

// The record of `name` that `find` returns, or the refusal that says why there is none.
template <typename Find, typename Why>
auto FoundRecord(const QString& name, Find find, Why why)
{
    // find and why are callables taking the name; why is called only when find comes back empty.
    auto record = find(name);
    if (!record)
        NotFound("object", name, why(name));
    return *record;
}

graph::FixedObjectChoice FixedFromPosition(const Arguments& args)
{
    // The caller routes here when either coordinate is given, and both are then demanded.
    if (!args.Has("ra") || !args.Has("dec"))
        throw UsageError("--object NAME or --ra HOURS --dec DEG is required");
    const double hours = args.Number("ra");
    const double degrees = args.Number("dec");
    // Right ascension lies in the half-open range from 0 up to 24 hours, so 24 itself is refused.
    if (hours < 0 || hours >= 24)
        throw UsageError("--ra must lie from 0 to 24 hours");
    if (std::fabs(degrees) > 90)
        throw UsageError("--dec must lie between -90 and 90");
    graph::FixedObjectChoice object;
    object.name = QString::fromStdString(args.OptionalText("name").value_or("Fixed object"));
    // Hours become degrees at 15 per hour, then radians: 6 h gives 90 degrees, about 1.5708 rad.
    object.rightAscension = hours * 15 * astro::DegToRad;
    object.declination = degrees * astro::DegToRad;
    object.equinox = args.OptionalNumber("equinox").value_or(2000);
    return object;
}

graph::FixedObjectChoice FixedFromFile(const QString& name, const QString& folder)
{
    const std::optional<data::FixedObject> object = data::FindFixedObject(folder, name);
    // A record that is found but has no usable position is refused in the same way as one not
    // found.
    const auto position = object ? data::FixedObjectPosition(*object) : std::nullopt;
    if (!position)
        NotFound("object", name, data::WhyFixedObjectNotFound(folder, name));
    // Only the name is trimmed; the position and the equinox come from the file's record.
    return {object->name.trimmed(), position->rightAscension, position->declination, data::FixedObjectEquinox(*object)};
}

} // namespace

graph::GraphType ReadRenderType(const Arguments& args)
{
    const std::string name = args.Text("type");
    const GraphType type = graph::GraphTypeFromName(QString::fromStdString(name));
    // An empty --type is refused even if GraphTypeFromName maps the empty text to an accepted
    // type.
    if (name.empty() || !(graph::IsObjectTimetable(type) || type == GraphType::AllPlanets ||
                          type == GraphType::LunarCalendar || type == GraphType::List))
        throw UsageError(
            "--type must be Sun, Moon, Planet, Fixed, Moving, Meteor stream, All Planets, List or Lunar Calendar: " +
            name);
    return type;
}

void ChooseRenderObject(const Arguments& args, GraphType type, const QString& folder, data::Preferences& preferences,
                        graph::GraphState& state, std::ostream& err)
{
    switch (type) {
    case GraphType::Planet: {
        // The default is the trimmed planet held in the preferences; an unknown name is refused
        // before it is stored.
        const std::string planet = args.OptionalText("planet").value_or(preferences.CurrentPlanet.trimmed().toStdString());
        if (!astro::PlanetFromName(planet))
            throw UsageError("--planet must be Mercury, Venus, Mars, Jupiter, Saturn, Uranus or Neptune: " + planet);
        preferences.CurrentPlanet = QString::fromStdString(planet);
        break;
    }
    case GraphType::Fixed:
        state.Fixed = args.Has("ra") || args.Has("dec")
                          ? FixedFromPosition(args)
                          : FixedFromFile(ObjectName(args, preferences.CurrentFixed, "fixed object"), folder);
        // For coordinates this stores the --name text, or "Fixed object", as the current fixed
        // name.
        preferences.CurrentFixed = state.Fixed.name;
        break;
    case GraphType::Moving:
        state.Moving = FoundRecord(
            ObjectName(args, preferences.CurrentMoving, "moving object"),
            [&](const QString& name) { return data::FindOrbitalElements(folder, name); },
            [&](const QString& name) { return data::WhyOrbitalElementsNotFound(folder, name); });
        preferences.CurrentMoving = QString::fromStdString(state.Moving.name);
        break;
    case GraphType::MeteorStream:
        state.Meteor = FoundRecord(
            ObjectName(args, preferences.CurrentMeteor, "meteor stream"),
            [&](const QString& name) { return data::FindMeteorStream(folder, name); },
            [&](const QString& name) { return data::WhyMeteorStreamNotFound(folder, name); });
        preferences.CurrentMeteor = QString::fromStdString(state.Meteor.name);
        break;
    case GraphType::List:
        // LoadListOption fills state.List and returns the name to keep; the order defaults to the
        // LISTORDER already set.
        preferences.CurrentList = LoadListOption(args, folder, preferences, state.List, err);
        preferences.LISTORDER = ListOrderOption(args, preferences.LISTORDER);
        break;
    // The other accepted types need nothing chosen here.
    default:
        break;
    }
}

void ChooseRenderMask(const Arguments& args, const QString& folder, data::Preferences& preferences,
                      graph::GraphState& state)
{
    const std::optional<std::string> name = args.OptionalText("mask");
    if (!name)
        return;
    const QString mask = QString::fromStdString(*name);
    // A haze name skips the file look-up.
    if (!data::IsHazeMaskName(mask) && !data::FindAltitudeMask(folder, mask))
        NotFound("mask", mask, data::WhyAltitudeMaskNotFound(folder, mask));
    preferences.CurrentMask = mask;
    // MaskInUse is asked only after CurrentMask is set, since it is handed the preferences that
    // hold it.
    state.Mask = data::MaskInUse(folder, preferences);
    state.MaskShown = true;
}

} // namespace batch
