#pragma once
// Which rich text the help window shows: the built-in document, until a help file found
// beside the program replaces it for the rest of the run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sorvan::help {

struct HelpSource {
  std::string text;      // the rich text (Windows-1252 bytes)
  std::string fileName;  // the help file it was read from; empty for the built-in document
};

HelpSource builtInHelp();

// The source a (re)load shows: the first help file among `fileNames` (see chooseHelpFile)
// when `readFile` can read it; otherwise `current` as it is, so a file that vanished or cannot
// be read leaves the document in use shown rather than failing the load.
HelpSource findHelpSource(
    const std::vector<std::string>& fileNames,
    const std::function<std::optional<std::string>(const std::string&)>& readFile,
    HelpSource current);

}  // namespace sorvan::help
