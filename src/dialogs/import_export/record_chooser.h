#pragma once
// The two lists of the import and export dialogs: "Available records" and "Selected records" with
// the buttons that copy between them. Each entry is a name with a number (a record number, or the
// line of an imported file), and a list may hold every record of a file of a million lines.
#include "data/record_list.h"

#include <QAbstractListModel>
#include <QWidget>

#include <vector>

class QListView;
class QPushButton;

// The entries of one list, shown by name.
class NamedRecordModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Reset(std::vector<data::NamedRecord> entries);
    const std::vector<data::NamedRecord>& Entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<data::NamedRecord> entries_;
};

class RecordChooser : public QWidget {
    Q_OBJECT
public:
    // keepSorted: the selection is kept sorted by name (the export); otherwise it keeps the order
    // in which the records were added (the import).
    RecordChooser(bool keepSorted, QWidget* parent = nullptr);

    // New available records; the selection is emptied.
    void SetAvailable(std::vector<data::NamedRecord> records);
    void Clear();
    const std::vector<data::NamedRecord>& Available() const { return available_.Entries(); }
    const std::vector<data::NamedRecord>& Selected() const { return selected_.Entries(); }

    // "Add": the highlighted available records join the selection (a record already chosen is not
    // added twice). "Select All": the selection becomes every available record. "Remove": the
    // highlighted selected records leave it.
    void AddHighlighted();
    void SelectAll();
    void RemoveHighlighted();

    QListView* lbxAvailable = nullptr;
    QListView* lbxSelected = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdSelectAll = nullptr;
    QPushButton* cmdRemove = nullptr;

signals:
    void SelectionChanged();

private:
    void SetSelected(std::vector<data::NamedRecord> records);

    bool keepSorted_;
    NamedRecordModel available_;
    NamedRecordModel selected_;
};
