#include <gtest/gtest.h>

#include "core/help/StyledTextBuilder.h"
#include "core/help/StyledTextDescription.h"

namespace sorvan::help {
namespace {

CharFormat bold() {
  CharFormat format;
  format.bold = true;
  return format;
}

// Whole stretches and single characters must build the same text, limits included.
TEST(StyledTextBuilder, StretchesKeepTextAndDropControlCharacters) {
  StyledTextBuilder builder;
  using namespace std::string_view_literals;
  builder.append("ab\x01\x02"
                 "c\td\n"sv,
                 CharFormat{});
  builder.append('e', CharFormat{});
  builder.append('\x03', bold());  // dropped: no empty bold run either
  builder.append("fg", bold());
  EXPECT_EQ(describe(builder.finish(Alignment::Left, {})), "abc\td\ne[b]fg");
}

TEST(StyledTextBuilder, LimitsCutAStretchAndDropWhatFollows) {
  TextLimits limits;
  limits.maxCharacters = 4;
  StyledTextBuilder builder(limits);
  builder.append("abc", CharFormat{});
  builder.append("def", CharFormat{});
  EXPECT_TRUE(builder.truncated());
  builder.append("x", bold());
  builder.append('y', CharFormat{});
  EXPECT_EQ(describe(builder.finish(Alignment::Left, {})), "abcd");

  limits = TextLimits{};
  limits.maxPieces = 2;  // the paragraph and one run
  StyledTextBuilder runs(limits);
  runs.append("ab", CharFormat{});
  runs.append("cd", bold());
  runs.append("ef", CharFormat{});  // same format as the run, but the text was cut before
  EXPECT_TRUE(runs.truncated());
  EXPECT_EQ(describe(runs.finish(Alignment::Left, {})), "ab");
}

}  // namespace
}  // namespace sorvan::help
