#pragma once
// Loading the current list (LoadCurrentObject for "List"): the list from LIST.DAT and each entry's
// record from POSITION.DAT, ELEMENTS.DAT or METEOR.DAT, so that the run reads no file.
#include "calendar/list/list_table.h"

#include <QString>

namespace calendar {

struct ListLoad {
    bool loaded = false;
    QString message; // "List not found", "List NAME is empty", or what the load passed over
    QString reason;  // why the list was not found, for the user
};

// Loads list `name` of the program folder into the table (its run and rows emptied). Not loaded
// for a missing or empty list, with the message to show; a loaded list whose line had fields
// that are no entries says which.
ListLoad LoadCurrentList(ListTable& table, const QString& folder, const QString& name);

// Each entry's object from the files of the folder; ListObjectKind::None for a record not found or
// not usable and for an unknown kind letter.
std::vector<ListObject> FindListObjects(const data::ObjectList& list, const QString& folder);

} // namespace calendar
