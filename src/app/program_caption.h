#pragma once
// The program's name and version as its windows show it.
namespace app {

inline constexpr const char* ProgramCaption = "Noctigram 2.05";

} // namespace app
