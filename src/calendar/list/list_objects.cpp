/*
 * Loads a named object list and resolves each entry to a ready object record from the data files,
 * so the run itself reads no file. The kind letter chooses the lookup: P for planets by name, F
 * for fixed objects, M for orbital elements and T for meteor streams. An entry whose record is
 * missing or unusable keeps ListObjectKind::None.
 */
#include "calendar/list/list_objects.h"

#include "data/elements_file.h"
#include "data/fixed_object_record.h"
#include "data/lists_file.h"
#include "data/meteor_streams_file.h"
#include "data/positions_file.h"

namespace calendar {

namespace {

ListObject FindListObject(const data::ObjectListEntry& entry, const QString& folder)
{
    ListObject object;
    // Each branch changes the object only when its lookup succeeds; otherwise the default None
    // object is returned.
    if (entry.Kind == QLatin1String("P")) {
        if (const auto planet = astro::PlanetFromName(entry.Name.toStdString())) {
            object.kind = ListObjectKind::Planet;
            object.planet = *planet;
            object.RunKind = QStringLiteral("P");
        }
    } else if (entry.Kind == QLatin1String("F")) {
        const auto fixed = data::FindFixedObject(folder, entry.Name);
        // A fixed object found without a usable position stays None.
        const auto position = fixed ? data::FixedObjectPosition(*fixed) : std::nullopt;
        if (position) {
            object.kind = ListObjectKind::Fixed;
            object.rightAscension = position->rightAscension;
            object.declination = position->declination;
            object.equinox = data::FixedObjectEquinox(*fixed);
            object.Magnitude1 = fixed->magnitude;
            object.RunKind = QStringLiteral("F");
        }
    } else if (entry.Kind == QLatin1String("M")) {
        if (const auto elements = data::FindOrbitalElements(folder, entry.Name)) {
            object.kind = ListObjectKind::Moving;
            object.elements = *elements;
            object.Magnitude1 = elements->absoluteMagnitude;
            object.Magnitude2 = elements->magnitudeConstant;
            // The run kind letter comes from the elements' style, not from the list's M.
            object.RunKind = QChar::fromLatin1(elements->style);
        }
    } else if (entry.Kind == QLatin1String("T")) {
        if (const auto stream = data::FindMeteorStream(folder, entry.Name)) {
            object.kind = ListObjectKind::Meteor;
            object.stream = *stream;
            // -100 equals NoAbsoluteMagnitude, so meteor streams carry no magnitude.
            object.Magnitude1 = object.Magnitude2 = -100;
            object.RunKind = QStringLiteral("T");
        }
    }
    return object;
}

} // namespace

std::vector<ListObject> FindListObjects(const data::ObjectList& list, const QString& folder)
{
    std::vector<ListObject> objects;
    // One object per entry, None objects included, so the objects stay index-aligned with
    // list.entries.
    objects.reserve(list.entries.size());
    for (const data::ObjectListEntry& entry : list.entries)
        objects.push_back(FindListObject(entry, folder));
    return objects;
}

ListLoad LoadCurrentList(ListTable& table, const QString& folder, const QString& name)
{
    const std::optional<data::LoadedList> loaded = data::LoadObjectList(folder, name);
    // The reason explains to the user why the list could not be found.
    if (!loaded)
        return {false, QStringLiteral("List not found"), data::WhyListNotFound(folder, name)};
    // An empty list reports a failure and leaves the table unchanged.
    if (loaded->list.entries.empty())
        return {false, QStringLiteral("List ") + name.trimmed() + QStringLiteral(" is empty")};
    // The table is replaced only after a successful load, with its run and rows emptied.
    table = ListTable{loaded->list, FindListObjects(loaded->list, folder), {}, {}};
    // The message reports which fields, if any, the load passed over.
    return {true, data::PassedOverMessage(*loaded)};
}

} // namespace calendar
