/*
 * Converts between Windows-1252 bytes and UTF-8 through code points. toCodePoint and appendUtf8 go
 * from bytes to UTF-8; decodeUtf8 and fromCodePoint come back. Both directions use kHigh for bytes
 * 0x80..0x9F, and every other byte has the code point of its own value. Invalid UTF-8 is
 * tolerated: conversion copies those bytes unchanged, and the listing skips them.
 */
#include "core/text/Cp1252.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace sorvan::text {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined,
// which are shown as the C1 control of the same value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t toCodePoint(unsigned char b) {
  // A zero entry falls through, so an undefined byte becomes the C1 control of the same number.
  if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0) return kHigh[b - 0x80];
  return b;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // Byte 0xE9 is code point 0xE9 and is written as 0xC3 0xA9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int fromCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  // The C1 controls U+0080..U+009F have no byte: 0x80..0x9F are other characters here.
  for (int i = 0; i < 32; ++i) {
    // A match at index i gives byte 0x80 + i, the reverse of toCodePoint. Zero entries are
    // skipped, so no code point reaches an undefined byte.
    if (kHigh[i] != 0 && kHigh[i] == cp) return 0x80 + i;
  }
  return -1;
}

// Length of a valid UTF-8 sequence at `s[i]`, with its code point; 0 when not valid.
int decodeUtf8(std::string_view s, size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int len = 0;
  // Lead bytes 0xC0 and 0xC1 are refused, since they could only start overlong two-byte forms;
  // 0xF4 is the last lead byte that can stay within 0x10FFFF.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid.
  if (i + static_cast<size_t>(len) > s.size()) return 0;
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong three- and four-byte forms, and values past 0x10FFFF, are refused.
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  return len;
}

// A character without byte as the user reads it: C1 controls are invisible, so their number.
std::string shownCharacter(std::string_view utf8, char32_t cp) {
  if (cp >= 0x80 && cp < 0xA0) {
    char number[8];
    // Eight characters hold "U+0085" and its terminator.
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(cp));
    return number;
  }
  return std::string(utf8);
}

}  // namespace

bool hasCp1252Byte(char32_t codePoint) {
  return fromCodePoint(codePoint) >= 0;
}

std::string charactersWithoutCp1252Byte(std::string_view utf8) {
  std::string found;
  std::u32string seen;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    // ASCII bytes always have a byte, so they take the same skip as invalid bytes instead of being
    // decoded.
    const int len = static_cast<unsigned char>(utf8[i]) < 0x80 ? 0 : decodeUtf8(utf8, i, cp);
    if (len == 0) {
      ++i;
      continue;
    }
    // seen holds the code points already listed, so a character that repeats appears once, at its
    // first place.
    if (fromCodePoint(cp) < 0 && seen.find(cp) == std::u32string::npos) {
      seen += cp;
      found += shownCharacter(utf8.substr(i, static_cast<size_t>(len)), cp);
    }
    i += static_cast<size_t>(len);
  }
  return found;
}

std::string cp1252RefusalNote(std::string_view utf8) {
  const std::string refused = charactersWithoutCp1252Byte(utf8);
  if (refused.empty()) return {};
  return "Not typed: " + refused + " (Sorvan's files hold only Windows-1252 characters)";
}

std::string cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  // Bytes 0x80 and above grow to two or three UTF-8 bytes, so a quarter more is reserved up front.
  out.reserve(cp1252.size() + cp1252.size() / 4);
  for (char c : cp1252) appendUtf8(out, toCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    char32_t cp = 0;
    const int len = decodeUtf8(utf8, i, cp);
    if (len == 0) {
      // The lead byte of an invalid sequence is copied as it stands. Scanning resumes at the next
      // byte, so its following bytes are judged on their own.
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    const int byte = fromCodePoint(cp);
    // The character is taken as a whole, so a multi-byte character with no byte becomes a single
    // '?'.
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += static_cast<size_t>(len);
  }
  return out;
}

}  // namespace sorvan::text
