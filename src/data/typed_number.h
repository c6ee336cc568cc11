#pragma once
// Numbers as the user types them into the editors and the date boxes.
#include <QString>
#include <optional>

namespace data {

// The number in the system's own notation, or, failing that, with a period as decimal mark;
// surrounding spaces are ignored. Digit grouping is refused, so that "1,5" never becomes 15.
// Nothing for a blank, non-numeric or non-finite text ("nan", "inf", 1e999).
std::optional<double> ParseTypedNumber(const QString& text);

} // namespace data
