#include <gtest/gtest.h>

#include "core/about/VersionText.h"

using namespace sorvan::about;

TEST(VersionText, BuildTextTakesTheSecondAndThirdDots) {
  struct Case {
    const char* fileVersion;
    const char* shown;
  };
  const Case cases[] = {
      {"1.5.0.0", "1.5  Build 0"},
      {"2.10.3.45", "2.10  Build 45"},
      {"1.5.0.1234", "1.5  Build 123"},  // three characters after the third dot
      {"1.5", "  Build 1.5"},            // no second dot: nothing before, the start after
      {"1.5.0", "1.5  Build 1.5"},       // no third dot: the first three characters
      {"1.5.0.", "1.5  Build "},
      {"1.5.0.7.9", "1.5  Build 7.9"},
      {"", "  Build "},
  };
  for (const auto& c : cases) EXPECT_EQ(buildText(c.fileVersion), c.shown) << c.fileVersion;
}

TEST(VersionText, ReportHasTheWindowsTwoFields) {
  VersionTexts texts;
  EXPECT_EQ(versionReport(texts), "Version : -\nComment : -\n");
  texts.version = "1.5  Build 0";
  texts.comment = "Biphase implementation";
  EXPECT_EQ(versionReport(texts), "Version : 1.5  Build 0\nComment : Biphase implementation\n");
}
