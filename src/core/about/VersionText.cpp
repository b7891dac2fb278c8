#include "core/about/VersionText.h"

#include "core/text/Substring.h"

namespace sorvan::about {
namespace {

// 1-based position of the n-th '.', 0 when there are fewer.
long dotPosition(std::string_view s, int n) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '.' && --n == 0) return static_cast<long>(i) + 1;
  }
  return 0;
}

}  // namespace

std::string buildText(std::string_view fileVersion) {
  const long second = dotPosition(fileVersion, 2);
  const long third = dotPosition(fileVersion, 3);
  return text::copy(fileVersion, 1, second - 1) + "  Build " +
         text::copy(fileVersion, third + 1, 3);
}

std::string versionReport(const VersionTexts& texts) {
  return "Version : " + texts.version + "\nComment : " + texts.comment + "\n";
}

}  // namespace sorvan::about
