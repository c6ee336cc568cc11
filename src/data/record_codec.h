#pragma once
// The fields of one fixed-length record: packed, little-endian numbers and space-padded
// Windows-1252 text at fixed offsets. Each record file describes its layout with these accessors.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace data {

// Removes the space padding (and any leading spaces) that every reader of a text field ignores.
QString TrimSpaces(const QString& text);

// Whether a number read from a file is finite and within [minimum, maximum]: a damaged value must
// never reach the engine.
bool FiniteWithin(double value, double minimum, double maximum);

class RecordReader {
public:
    // The record must be at least as long as the fields read from it (the layouts are constants).
    explicit RecordReader(const QByteArray& record) : record_(record) {}

    // A Text(width) field without its trailing padding; leading spaces are kept, so that encoding it
    // again gives back the same bytes.
    QString Text(int offset, int width) const;
    float Single(int offset) const;
    double Double(int offset) const;
    std::int16_t Integer(int offset) const;
    std::int32_t Long(int offset) const;

private:
    const char* At(int offset, int size) const;
    QByteArray record_; // shared, not copied
};

class RecordWriter {
public:
    // A record of `length` bytes, all zero until fields are set.
    explicit RecordWriter(int length) : record_(length, '\0') {}

    // Encodes the text as Windows-1252, cut to `width` bytes and padded with spaces.
    void Text(int offset, int width, const QString& text);
    void Single(int offset, float value);
    void Double(int offset, double value);
    void Integer(int offset, std::int16_t value);
    void Long(int offset, std::int32_t value);

    const QByteArray& bytes() const { return record_; }

private:
    char* At(int offset, int size);
    QByteArray record_;
};

} // namespace data
