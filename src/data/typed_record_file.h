#pragma once
// A record file read and written as records of one type: the shared look-up, reading and writing
// of POSITION.DAT, ELEMENTS.DAT, ALTMASK.DAT, HORIZON.DAT and METEOR.DAT, each of which supplies
// only its layout, its codec and the check that its values can be trusted.
#include "data/record_file.h"

#include <optional>
#include <utility>

namespace data {

template <typename Record>
struct RecordLayout {
    const RecordFormat& format;
    Record (*decode)(const QByteArray& bytes);
    QByteArray (*encode)(const Record& record);
    // Whether the values read from the file can be used; a look-up passes over records it refuses.
    bool (*usable)(const Record& record);
};

template <typename Record>
class TypedRecordFile {
public:
    TypedRecordFile(QString folder, const RecordLayout<Record>& layout)
        : file_(std::move(folder), layout.format), layout_(layout)
    {
    }

    const RecordFile& file() const { return file_; }

    // The first record of that trimmed name whose values are usable. Nothing when the name is
    // blank, no usable record matches, or the file is missing or unreadable.
    std::optional<Record> Find(const QString& name) const
    {
        const auto found = file_.FindFirst(name, UsableCheck());
        if (!found)
            return std::nullopt;
        return layout_.decode(found->bytes);
    }

    // Why Find(name) finds nothing, in words for the user (RecordFile::WhyNotFound).
    QString WhyNotFound(const QString& name) const { return file_.WhyNotFound(name, UsableCheck()); }

    // The record at that number as stored, for an editor to show; `usable` tells whether its
    // values can be trusted.
    std::optional<Record> Read(int recordNumber) const
    {
        const auto bytes = file_.Record(recordNumber);
        if (!bytes)
            return std::nullopt;
        return layout_.decode(*bytes);
    }

    // Number of whole records, deleted ones included; a new record goes at this number plus one.
    int Count() const { return static_cast<int>(file_.Records().size()); }

    // Writes the record at that number; one past the last record appends.
    WriteResult Write(const Record& record, int recordNumber) const
    {
        return file_.Write(recordNumber, layout_.encode(record));
    }

private:
    RecordCheck UsableCheck() const
    {
        return [this](const QByteArray& bytes) { return layout_.usable(layout_.decode(bytes)); };
    }

    RecordFile file_;
    RecordLayout<Record> layout_;
};

} // namespace data
