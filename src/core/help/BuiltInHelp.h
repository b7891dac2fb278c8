#pragma once
// The help document compiled into the program (BuiltInHelp.rtf, Windows-1252 rich text),
// shown when no help file lies beside the program.

#include <string_view>

namespace sorvan::help {

std::string_view builtInHelpSource();

}  // namespace sorvan::help
