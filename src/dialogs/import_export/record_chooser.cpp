#include "dialogs/import_export/record_chooser.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_set>

namespace {

// The rows highlighted in a list, in list order.
std::vector<int> HighlightedRows(const QListView* list)
{
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QListView* RecordList(QWidget* parent, const char* name, QAbstractItemModel* model)
{
    auto* list = new QListView(parent);
    list->setObjectName(QLatin1String(name));
    list->setModel(model);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height let the view lay out a million entries at once.
    list->setUniformItemSizes(true);
    return list;
}

} // namespace

void NamedRecordModel::Reset(std::vector<data::NamedRecord> entries)
{
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int NamedRecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant NamedRecordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    return entries_[static_cast<std::size_t>(index.row())].name;
}

RecordChooser::RecordChooser(bool keepSorted, QWidget* parent)
    : QWidget(parent), keepSorted_(keepSorted), available_(this), selected_(this)
{
    lbxAvailable = RecordList(this, "lbxAvailable", &available_);
    lbxSelected = RecordList(this, "lbxSelected", &selected_);
    cmdAdd = new QPushButton(QStringLiteral("Add >>"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSelectAll = new QPushButton(QStringLiteral("Select All  >>"), this);
    cmdSelectAll->setObjectName(QStringLiteral("cmdSelectAll"));
    cmdRemove = new QPushButton(QStringLiteral("<< Remove"), this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    connect(cmdAdd, &QPushButton::clicked, this, &RecordChooser::AddHighlighted);
    connect(cmdSelectAll, &QPushButton::clicked, this, &RecordChooser::SelectAll);
    connect(cmdRemove, &QPushButton::clicked, this, &RecordChooser::RemoveHighlighted);
    connect(lbxAvailable, &QListView::doubleClicked, this, &RecordChooser::AddHighlighted);
    connect(lbxSelected, &QListView::doubleClicked, this, &RecordChooser::RemoveHighlighted);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdSelectAll);
    buttons->addWidget(cmdRemove);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Available records"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Selected records"), this), 0, 2);
    grid->addWidget(lbxAvailable, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(lbxSelected, 1, 2);
}

void RecordChooser::SetAvailable(std::vector<data::NamedRecord> records)
{
    available_.Reset(std::move(records));
    SetSelected({});
}

void RecordChooser::Clear()
{
    SetAvailable({});
}

void RecordChooser::SetSelected(std::vector<data::NamedRecord> records)
{
    if (keepSorted_)
        std::stable_sort(records.begin(), records.end(),
                         [](const data::NamedRecord& a, const data::NamedRecord& b) { return a.name < b.name; });
    selected_.Reset(std::move(records));
    emit SelectionChanged();
}

void RecordChooser::AddHighlighted()
{
    const std::vector<int> rows = HighlightedRows(lbxAvailable);
    if (rows.empty())
        return;
    std::vector<data::NamedRecord> chosen = Selected();
    std::unordered_set<int> present;
    for (const data::NamedRecord& record : chosen)
        present.insert(record.recordNumber);
    for (const int row : rows) {
        const data::NamedRecord& record = Available()[static_cast<std::size_t>(row)];
        if (present.insert(record.recordNumber).second)
            chosen.push_back(record);
    }
    SetSelected(std::move(chosen));
}

void RecordChooser::SelectAll()
{
    SetSelected(Available());
}

void RecordChooser::RemoveHighlighted()
{
    const std::vector<int> rows = HighlightedRows(lbxSelected);
    if (rows.empty())
        return;
    std::vector<data::NamedRecord> kept;
    std::size_t next = 0;
    for (std::size_t row = 0; row < Selected().size(); ++row) {
        if (next < rows.size() && static_cast<std::size_t>(rows[next]) == row)
            ++next;
        else
            kept.push_back(Selected()[row]);
    }
    SetSelected(std::move(kept));
}
