/*
 * Supplies the rich text the help window loads: either the built-in bytes with an empty file name,
 * or a help file picked from a folder listing and read through the caller's readFile.
 */
#include "core/help/HelpSource.h"

#include <utility>

#include "core/help/BuiltInHelp.h"
#include "core/help/HelpFileChoice.h"

namespace sorvan::help {

HelpSource builtInHelp() {
  return HelpSource{std::string(builtInHelpSource()), {}};
}

HelpSource findHelpSource(
    const std::vector<std::string>& fileNames,
    const std::function<std::optional<std::string>(const std::string&)>& readFile,
    HelpSource current) {
  const std::optional<std::string> name = chooseHelpFile(fileNames);
  if (!name) return current;
  std::optional<std::string> text = readFile(*name);
  if (!text) return current;
  return HelpSource{std::move(*text), *name};
}

}  // namespace sorvan::help
