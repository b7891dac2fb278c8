#pragma once
// The names of the shared objects a controlling program creates for Sorvan.

#include <string>
#include <string_view>

namespace sorvan::remote {

// The completion event, whatever the program file is called.
inline constexpr std::string_view kEventName = "SorvanEM";

// The block of a program file: its base name (without folder, and without the extension from
// the last '.' on), letter case kept, followed by "SM". "/opt/sorvan/Sorvan.exe" gives
// "SorvanSM"; the same file copied as "bench2" gives "bench2SM".
std::string blockName(std::string_view programFile);

}  // namespace sorvan::remote
