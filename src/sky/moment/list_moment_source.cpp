/*
 * Builds a list's MomentSource with one copy of it per list entry, each set up as that entry's own
 * subject, so each entry can be placed the way a single-object source is. The list's own fields
 * are set before the entries are built, because every entry source starts as a copy of the list
 * source.
 */
#include "sky/moment/list_moment_source.h"

#include <memory>
#include <utility>
#include <vector>

namespace sky {

namespace {

ListMomentEntry EntrySource(const MomentSource& list, const calendar::ListTable& table, int entry)
{
    const calendar::ListObject& object = table.Objects[static_cast<std::size_t>(entry)];
    // Each entry starts from the list's settings, including the ListEphemeris pointer and
    // rangeMiddle, and then takes its object's fields.
    auto source = std::make_shared<MomentSource>(list);
    source->objectName = calendar::EntryName(table, entry);
    switch (object.kind) {
    case calendar::ListObjectKind::Fixed:
        source->subject = MomentSubject::Fixed;
        source->fixedMagnitude = object.Magnitude1;
        break;
    case calendar::ListObjectKind::Planet:
        source->subject = MomentSubject::Planet;
        source->planet = object.planet;
        break;
    case calendar::ListObjectKind::Moving:
        source->subject = MomentSubject::Moving;
        source->movingStyle = object.elements.style;
        source->absoluteMagnitude = object.elements.absoluteMagnitude;
        source->magnitudeConstant = object.elements.magnitudeConstant;
        break;
    case calendar::ListObjectKind::Meteor:
        source->subject = MomentSubject::MeteorStream;
        source->stream = object.stream;
        break;
    // An entry with no object keeps its slot, with hasObject false, so entry e still lines up with
    // records 3e to 3e + 2.
    case calendar::ListObjectKind::None:
        return {false, source};
    }
    return {true, source};
}

} // namespace

void ChooseListSource(MomentSource& source, const calendar::ListTable& table, double listDate)
{
    source.subject = MomentSubject::List;
    source.daily = &table.Ephemeris;
    source.rangeMiddle = listDate;
    source.listEntries.clear();
    // Built beside the source, so that each entry's copy of it carries no entries of its own.
    std::vector<ListMomentEntry> entries;
    // Entry indices match list indices, which ListAtMoment relies on when it maps a record back to
    // entry (record - 1) / 3.
    entries.reserve(static_cast<std::size_t>(table.Count()));
    for (int entry = 0; entry < table.Count(); ++entry)
        entries.push_back(EntrySource(source, table, entry));
    source.listEntries = std::move(entries);
}

} // namespace sky
