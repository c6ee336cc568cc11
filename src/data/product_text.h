#pragma once
// The program's name and version as the window caption, the about box and the settings file show it.

namespace data {

inline constexpr char ProductText[] = "Noctigram 2.05";

} // namespace data
