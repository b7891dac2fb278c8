#pragma once
// The names of the shared objects a controlling program creates for Sorvan.

#include <string>
#include <string_view>

namespace sorvan::remote {

// The completion event, whatever the program file is called.
inline constexpr std::string_view kEventName = "SorvanEM";

// A program file's name without its folder and without its extension (from the last '.' on),
// letter case kept: "/opt/sorvan/Sorvan.exe" gives "Sorvan".
std::string programBaseName(std::string_view programFile);

// The block of a program file: its base name followed by "SM". "/opt/sorvan/Sorvan.exe" gives
// "SorvanSM"; the same file copied as "bench2" gives "bench2SM".
std::string blockName(std::string_view programFile);

}  // namespace sorvan::remote
