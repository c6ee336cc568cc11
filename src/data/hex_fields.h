#pragma once
// Fixed-width hexadecimal fields of the sky and world data files.
#include <QByteArray>
#include <cstddef>
#include <optional>
#include <string_view>

namespace data {

// `digits` hex digits (either case) at `start`; nothing when the text is short or a digit is not hex.
std::optional<int> HexField(std::string_view text, std::size_t start, std::size_t digits);

// Four hex digits as a signed 16-bit value: 8000 to FFFF stand for -32768 to -1.
std::optional<int> Signed16Field(std::string_view text, std::size_t start);

// `value` as `digits` upper-case hex digits, as the two readers take them back: a negative value in
// two's complement, digits beyond `digits` dropped.
QByteArray HexText(int value, int digits);

} // namespace data
