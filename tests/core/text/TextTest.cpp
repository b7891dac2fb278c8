#include <gtest/gtest.h>

#include "core/text/Cp1252.h"
#include "core/text/IntText.h"
#include "core/text/Substring.h"
#include "core/text/TerminalText.h"

using namespace sorvan::text;

TEST(Substring, CopyFollowsThePositionRule) {
  EXPECT_EQ(copy("abcdef", 2, 3), "bcd");
  EXPECT_EQ(copy("abcdef", 0, 2), "ab");  // from below 1 counts as 1
  EXPECT_EQ(copy("abcdef", -5, 2), "ab");
  EXPECT_EQ(copy("abcdef", 5, 100), "ef");  // count cut to what remains
  EXPECT_EQ(copy("abcdef", 7, 1), "");      // past the end
  EXPECT_EQ(copy("abcdef", 2, 0), "");
  EXPECT_EQ(copy("abcdef", 2, -3), "");
  EXPECT_EQ(copy("", 1, 1), "");
}

TEST(Substring, FieldBetweenMarkers) {
  const std::string record = "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!?!5!";
  EXPECT_EQ(fieldBetween(record, "!1!", "!2!"), "N12(A2h)");
  EXPECT_EQ(fieldBetween(record, "!4!", "!5!"), "?");
  EXPECT_EQ(fieldBetween("S:x!1!body", "!1!", "!2!"), "");       // missing end marker
  EXPECT_EQ(fieldBetween("T:abc!2!rest", "!1!", "!2!"), "abc");  // missing start: from char 3
  EXPECT_EQ(pos("!1!", "T:a!1!"), 4);
  EXPECT_EQ(pos("!9!", "T:a!1!"), 0);
}

TEST(IntText, ReadsLikeTheStoredNumbers) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"172", 172},
      {"  42", 42},
      {"+7", 7},
      {"-5", -5},
      {"$1F", 31},
      {"0x1f", 31},
      {"x10", 16},
      {"-$10", -16},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"0x8000000000000000", INT64_MIN},  // 16 hex digits wrap to negative
      {"0xFFFFFFFFFFFFFFFF", -1},
      {"9223372036854775808", std::nullopt},
      {"0x10000000000000000", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"0x", std::nullopt},
      {"12 ", std::nullopt},
      {"1a", std::nullopt},
      {"A2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(toInt64(c.text), c.value) << c.text;
}

TEST(IntText, ThirtyTwoBitWidth) {
  EXPECT_EQ(toInt32("2147483647"), 2147483647);
  EXPECT_EQ(toInt32("-2147483648"), INT32_MIN);
  EXPECT_EQ(toInt32("2147483648"), std::nullopt);
  EXPECT_EQ(toInt32("$FFFFFFFF"), -1);
  EXPECT_EQ(toInt32("$100000000"), std::nullopt);
}

bool isUndefinedByte(int b) {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

TEST(Cp1252, RoundTripsEveryDefinedByte) {
  std::string all, back;
  for (int b = 1; b < 256; ++b) {
    all += static_cast<char>(b);
    back += isUndefinedByte(b) ? '?' : static_cast<char>(b);
  }
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), back);
  EXPECT_EQ(cp1252ToUtf8("\xB5s"), "\xC2\xB5s");
  EXPECT_EQ(cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(utf8ToCp1252("\xE2\x82\xAC"), "\x80");
  EXPECT_EQ(utf8ToCp1252("\xE4\xB8\xAD"), "?");  // no byte for it
  EXPECT_EQ(utf8ToCp1252("\xB6"), "\xB6");       // not UTF-8: taken as it stands
}

TEST(Cp1252, C1ControlsBecomeQuestionMarks) {
  // U+0080..U+009F as bytes 0x80..0x9F would read back as other characters ("\u20AC"...).
  for (char32_t cp = 0x80; cp < 0xA0; ++cp) {
    const std::string utf8{static_cast<char>(0xC0 | (cp >> 6)),
                           static_cast<char>(0x80 | (cp & 0x3F))};
    EXPECT_EQ(utf8ToCp1252("a" + utf8 + "b"), "a?b") << static_cast<int>(cp);
  }
  EXPECT_EQ(utf8ToCp1252("\xC2\xA0\xC5\xB8"), "\xA0\x9F");  // NBSP and Y diaeresis stay
}

// What a field refuses: every character without a byte, once each, C1 controls by number;
// "T\u00fcr\u20ac\u00b5" has a byte for each character and passes.
TEST(Cp1252, CharactersWithoutAByteAreNamed) {
  struct Case {
    std::string utf8;
    std::string refused;
  };
  const Case cases[] = {
      {"T\u00fcr\u20ac\u00b5", ""},
      {"T\u00fcr\u20ac\u65e5\u672c\u00b5", "\u65e5\u672c"},
      {"\u65e5a\u65e5", "\u65e5"},
      {"a\xC2\x85"
       "b\xC2\x9F",
       "U+0085U+009F"},  // C1 controls
      {"\U0001F600", "\U0001F600"},
      {"\xB6\xB5", ""},  // not UTF-8: bytes as they stand, kept as they are
  };
  for (const Case& c : cases) EXPECT_EQ(charactersWithoutCp1252Byte(c.utf8), c.refused) << c.utf8;
  EXPECT_TRUE(hasCp1252Byte(U'\x20AC'));
  EXPECT_FALSE(hasCp1252Byte(U'\x81'));
  EXPECT_FALSE(hasCp1252Byte(U'\x65E5'));
  EXPECT_EQ(cp1252RefusalNote("ok"), "");
  EXPECT_EQ(cp1252RefusalNote("x\u65e5"),
            "Not typed: \u65e5 (Sorvan's files hold only Windows-1252 characters)");
}

TEST(TerminalText, ControlCharactersAreShownEscaped) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"T:\x1B[2JDoor", "T:\\x1B[2JDoor"},
      {"a\tb\rc\nd", "a\\tb\\rc\\nd"},
      {std::string("x\0y", 3), "x\\x00y"},
      {"\x7F\x9B\x81", "\\x7F\xE2\x80\xBA\\x81"},  // DEL; 0x9B is a character here
      {"Be\xE9p \x80 C:\\dir", "Be\xC3\xA9p \xE2\x82\xAC C:\\dir"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(terminalText(c.text), c.shown) << c.text;
  EXPECT_EQ(terminalText("line 1\nline\x1B 2", LineBreaks::Kept), "line 1\nline\\x1B 2");
}
