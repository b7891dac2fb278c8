#include "core/help/BuiltInHelp.h"

#include <cstddef>

namespace sorvan::help {

// Defined in the source generated from BuiltInHelp.rtf.
extern const unsigned char kBuiltInHelpBytes[];
extern const std::size_t kBuiltInHelpSize;

std::string_view builtInHelpSource() {
  return {reinterpret_cast<const char*>(kBuiltInHelpBytes), kBuiltInHelpSize};
}

}  // namespace sorvan::help
