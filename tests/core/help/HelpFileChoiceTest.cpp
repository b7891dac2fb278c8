/*
 * Table test of chooseHelpFile: among the given names it returns the first accepted name in byte
 * order, or nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/help/HelpFileChoice.h"

namespace sorvan::help {
namespace {

TEST(HelpFileChoice, FirstMatchingNameInByteOrder) {
  struct Case {
    std::vector<std::string> names;
    std::optional<std::string> chosen;
  };
  // Accepted names here all start with "Sorvan" and end in ".rtf" in some letter case;
  // "SorvanHelp.rtf" wins because 'H' comes before 'Z' and '_' in byte order.
  const Case cases[] = {
      {{}, std::nullopt},
      {{"sorvan", "LastSorvan.cfg", "Sorvan.rtf.bak", "Help.rtf", "Sorvan.txt"}, std::nullopt},
      {{"Sorvan.rtf"}, "Sorvan.rtf"},
      {{"SorvanZ.rtf", "SorvanHelp.rtf", "Sorvan_en.rtf"}, "SorvanHelp.rtf"},
      {{"SORVAN.RTF", "Sorvan2.rtf"}, "SORVAN.RTF"},  // letter case ignored; 'O' < 'o'
      {{"x.rtf", "sorvan help.Rtf"}, "sorvan help.Rtf"},
      {{"Sorvanrtf", "Sorvan.rt"}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseHelpFile(c.names), c.chosen) << testing::PrintToString(c.names);
  }
}

}  // namespace
}  // namespace sorvan::help
