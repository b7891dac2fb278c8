#pragma once
// The help layout of the Sorvan tools: a description, the synopsis as "usage:" lines, the
// commands or the arguments and options in two columns, then an example.

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace sorvan::tools {

class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override;
};

// The options and arguments of `app` in the order its help lists them: as declared, with the
// program's own --help and --version last; hidden ones (of no group) left out.
std::vector<const CLI::Option*> shownOptions(const CLI::App& app);

// "usage: " before the first synopsis line, the others aligned under it.
std::string usageLines(const std::string& synopsis);

}  // namespace sorvan::tools
