/*
 * Reads and writes the fields of one fixed-length record. Each accessor turns an offset into a
 * pointer through At, which throws std::out_of_range when the field would run past the record, and
 * then converts little-endian bytes or text through FromAnsi/ToAnsi. Numbers are copied bit for
 * bit, so a value read back is exactly the one written. Text is padded with spaces when written
 * and loses only its trailing spaces when read.
 */
#include "data/record_codec.h"

#include "data/ansi_text.h"

#include <QtEndian>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace data {

namespace {

// A field outside its record is a fault of a layout table, never of the file's content.
void RequireInside(int offset, int size, qsizetype recordLength)
{
    // Example: a 4-byte field at offset 98 of a 100-byte record ends at 102, past 100, and throws;
    // a negative offset or size is refused too.
    if (offset < 0 || size < 0 || offset + size > recordLength)
        throw std::out_of_range("record field outside its record");
}

} // namespace

bool FiniteWithin(double value, double minimum, double maximum)
{
    // isfinite comes first so that NaN and infinities are refused even when minimum or maximum is
    // itself infinite, where inf <= inf would pass.
    return std::isfinite(value) && value >= minimum && value <= maximum;
}

QString TrimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only the space character is stripped, not tabs or other white space as QString::trimmed
    // would.
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

const char* RecordReader::At(int offset, int size) const
{
    RequireInside(offset, size, record_.size());
    return record_.constData() + offset;
}

QString RecordReader::Text(int offset, int width) const
{
    // The field's bytes are copied out of the record, so chopping the padding leaves the record
    // untouched.
    QByteArray bytes(At(offset, width), width);
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return FromAnsi(bytes);
}

float RecordReader::Single(int offset) const
{
    return std::bit_cast<float>(qFromLittleEndian<quint32>(At(offset, 4)));
}

double RecordReader::Double(int offset) const
{
    return std::bit_cast<double>(qFromLittleEndian<quint64>(At(offset, 8)));
}

std::int16_t RecordReader::Integer(int offset) const
{
    return qFromLittleEndian<qint16>(At(offset, 2));
}

std::int32_t RecordReader::Long(int offset) const
{
    return qFromLittleEndian<qint32>(At(offset, 4));
}

char* RecordWriter::At(int offset, int size)
{
    RequireInside(offset, size, record_.size());
    return record_.data() + offset;
}

void RecordWriter::Text(int offset, int width, const QString& text)
{
    // The cut is made on the encoded bytes, so text longer than the field loses its end; for
    // example "Oslo" in a width of 8 becomes "Oslo" followed by four spaces.
    const QByteArray bytes = ToAnsi(text).left(width).leftJustified(width, ' ');
    std::copy(bytes.begin(), bytes.end(), At(offset, width));
}

void RecordWriter::Single(int offset, float value)
{
    qToLittleEndian(std::bit_cast<quint32>(value), At(offset, 4));
}

void RecordWriter::Double(int offset, double value)
{
    qToLittleEndian(std::bit_cast<quint64>(value), At(offset, 8));
}

void RecordWriter::Integer(int offset, std::int16_t value)
{
    qToLittleEndian<qint16>(value, At(offset, 2));
}

void RecordWriter::Long(int offset, std::int32_t value)
{
    qToLittleEndian<qint32>(value, At(offset, 4));
}

} // namespace data
