#pragma once
// The 88 constellations of the International Astronomical Union with their official abbreviations.
#include <string_view>

namespace sky {

struct ConstellationNames {
    std::string_view abbreviation; // mixed case: "CVn"; empty when the key is unknown
    std::string_view name;         // "Canes Venatici"; "Bootes" without a diaeresis; empty when unknown
};

// The constellation of an upper-case key ("CVN"); spaces around the key are ignored.
ConstellationNames ConstellationName(std::string_view key);

} // namespace sky
