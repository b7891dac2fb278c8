#pragma once
// Splitting file text into lines the way every file of the system is read.

#include <string_view>
#include <vector>

namespace sorvan::catalogue {

// CR LF, CR and LF each end a line; a final line end adds no line. The views point into
// `bytes`.
std::vector<std::string_view> splitLines(std::string_view bytes);

}  // namespace sorvan::catalogue
