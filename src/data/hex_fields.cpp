/*
 * Reads and writes fixed-width hexadecimal fields, with unsigned and signed 16-bit readings.
 */
#include "data/hex_fields.h"

namespace data {

std::optional<int> HexField(std::string_view text, std::size_t start, std::size_t digits)
{
    // The width is compared with the remaining length rather than with start + digits, so huge
    // arguments cannot wrap around.
    if (start > text.size() || digits > text.size() - start)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[start + i];
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        // "1A" gives 1 x 16 + 10 = 26.
        value = value * 16 + digit;
    }
    return value;
}

std::optional<int> Signed16Field(std::string_view text, std::size_t start)
{
    const std::optional<int> value = HexField(text, start, 4);
    if (!value)
        return std::nullopt;
    // "FFFF" is 65535 and becomes 65535 - 65536 = -1.
    return *value >= 0x8000 ? *value - 0x10000 : *value;
}

QByteArray HexText(int value, int digits)
{
    // The mask keeps only the low 4 x digits bits: -1 with 4 digits becomes FFFF.
    return QByteArray::number(value & ((1 << (4 * digits)) - 1), 16).toUpper().rightJustified(digits, '0');
}

} // namespace data
