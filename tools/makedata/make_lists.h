#pragma once
// LIST.DAT from programfolder/source/lists.txt: "[NAME]" lines start lists, "KIND: NAME" lines
// add their entries.
#include "data/object_list.h"

#include <QString>
#include <QStringList>
#include <vector>

struct ListsSource {
    std::vector<data::ObjectList> lists;
    QStringList errors; // "line N: what is wrong"
};

ListsSource ReadListsSource(const QString& text);

int MakeLists(const QString& sourcePath, const QString& targetPath);
