/*
 * Converts between bytes and UTF-16 characters one character at a time. Bytes below 0x80 or from
 * 0xA0 up keep their own value as the code point, and bytes 0x80 to 0x9F are looked up in the
 * table. Encoding reverses this, searching the table linearly for anything outside the direct
 * ranges.
 */
#include "data/ansi_text.h"

#include <array>

namespace data {

namespace {

// Unicode of bytes 0x80..0x9F; the other bytes equal their code points.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char EncodeChar(char16_t c)
{
    // The direct ranges need no table look-up.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == c)
            return static_cast<char>(0x80 + i);
    // Reached for code points above 0xFF, and for those in 0x80..0x9F that no table slot holds.
    return '?';
}

} // namespace

QString FromAnsi(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // For a byte in 0x80..0x9F, the table slot is the byte minus 0x80.
        text.append(QChar(b >= 0x80 && b < 0xA0 ? HighControlRange[b - 0x80] : char16_t(b)));
    }
    return text;
}

QByteArray ToAnsi(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(EncodeChar(c.unicode()));
    return bytes;
}

} // namespace data
