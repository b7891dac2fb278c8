/*
 * Names the shared block after the program file, with its folder and extension cut off.
 */
#include "core/remote/ChannelNames.h"

namespace sorvan::remote {

std::string programBaseName(std::string_view programFile) {
  std::string_view base = programFile;
  if (const auto slash = base.rfind('/'); slash != std::string_view::npos) {
    base.remove_prefix(slash + 1);
  }
  // The dot is looked for only after the folder is cut, so "/x.d/bench2" keeps "bench2", and a
  // name without a dot stays whole.
  if (const auto dot = base.rfind('.'); dot != std::string_view::npos) base = base.substr(0, dot);
  return std::string(base);
}

std::string blockName(std::string_view programFile) {
  return programBaseName(programFile) + "SM";
}

}  // namespace sorvan::remote
