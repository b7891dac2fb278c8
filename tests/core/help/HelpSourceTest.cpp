#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/help/BuiltInHelp.h"
#include "core/help/HelpFileChoice.h"
#include "core/help/HelpSource.h"

namespace sorvan::help {
namespace {

TEST(HelpFileChoice, FirstMatchingNameInByteOrder) {
  struct Case {
    std::vector<std::string> names;
    std::optional<std::string> chosen;
  };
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

// A help file replaces the document in use; without one, or when it cannot be read, the
// document in use stays (the built-in one, or a file loaded before).
TEST(HelpSource, HelpFileReplacesTheDocumentInUse) {
  const auto readable = [](const std::string& name) -> std::optional<std::string> {
    return "{\\rtf1 " + name + "}";
  };
  const auto unreadable = [](const std::string&) -> std::optional<std::string> {
    return std::nullopt;
  };
  const HelpSource builtIn = builtInHelp();
  EXPECT_EQ(builtIn.text, builtInHelpSource());
  EXPECT_EQ(builtIn.fileName, "");

  const HelpSource loaded =
      findHelpSource({"b.txt", "SorvanB.rtf", "SorvanA.rtf"}, readable, builtIn);
  EXPECT_EQ(loaded.fileName, "SorvanA.rtf");
  EXPECT_EQ(loaded.text, "{\\rtf1 SorvanA.rtf}");

  EXPECT_EQ(findHelpSource({"b.txt"}, readable, loaded).text, loaded.text);
  EXPECT_EQ(findHelpSource({"SorvanC.rtf"}, unreadable, loaded).fileName, "SorvanA.rtf");
  EXPECT_EQ(findHelpSource({}, readable, builtIn).text, builtIn.text);
}

}  // namespace
}  // namespace sorvan::help
