#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/script/Scanner.h"

namespace sorvan::script {
namespace {

using Tokens = std::vector<std::string>;

struct ScanCase {
  std::string line;
  Tokens tokens;
};

TEST(Scanner, SplitsLinesIntoTokens) {
  const ScanCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"; only a comment", {}},
      {"Delayms(100)", {"Delayms", "100"}},
      {"Delayms 100", {"Delayms", "100"}},
      {"Delayms,100", {"Delayms", "100"}},
      {"If (V0 = 10) Goto Loop:", {"If", "V0", "=", "10", "Goto", "Loop:"}},
      {"V1=5", {"V1=5"}},
      {"Send(\"Frame 1\") ; first frame", {"Send", "\"Frame 1\""}},
      {"Print(\"a; b, (c)\") ; note", {"Print", "\"a; b, (c)\""}},
      {"Print(\"\")", {"Print", "\"\""}},
      // A double quote cuts a word: its characters give no token.
      {"Send\"x\"", {"\"x\""}},
      // A string still open at the end of the line is dropped.
      {"Print(\"never closed", {"Print"}},
      // Codes 128 to 255 separate words outside strings, and stay inside them.
      {"D\xE9"
       "but:",
       {"D", "but:"}},
      {"Print(\"\xE9t\xE9\")", {"Print", "\"\xE9t\xE9\""}},
      {"a;b", {"a"}},
      {"x\x7Fy", {"x\x7Fy"}},  // DEL is no separator
      {std::string("A\0B", 3), {"A", "B"}},
      {"#define Max 10", {"#define", "Max", "10"}},
  };
  for (const ScanCase& c : cases) EXPECT_EQ(scanLine(c.line), c.tokens) << c.line;
}

}  // namespace
}  // namespace sorvan::script
