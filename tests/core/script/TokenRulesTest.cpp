/*
 * Tests the token classifiers and converters used by the script check. A variable is an uppercase
 * V with optional digits. A hex constant takes uppercase digits and a trailing h, and a binary
 * constant takes 0 and 1 and a trailing b. The decimal classifier accepts digits and minus signs
 * anywhere, while decimalValue accepts only a signed number that fits in 32 bits.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/script/TokenRules.h"

namespace sorvan::script {
namespace {

TEST(TokenRules, RecognisesEachKind) {
  struct Case {
    std::string token;
    bool variable, hex, decimal, binary;
  };
  const Case cases[] = {
      {"V0", true, false, false, false},   {"V", true, false, false, false},
      {"v1", false, false, false, false},  {"V1a", false, false, false, false},
      {"0Ah", false, true, false, false},  {"Ch", false, true, false, false},
      {"ffh", false, false, false, false}, {"h", false, false, false, false},
      {"10", false, false, true, false},   {"-5", false, false, true, false},
      {"5-3", false, false, true, false},  {"-", false, false, true, false},
      {"11b", false, false, false, true},  {"12b", false, false, false, false},
      {"b", false, false, false, false},   {"1Bh", false, true, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isVariable(c.token), c.variable) << c.token;
    EXPECT_EQ(isHexConstant(c.token), c.hex) << c.token;
    EXPECT_EQ(isDecimalConstant(c.token), c.decimal) << c.token;
    EXPECT_EQ(isBinaryConstant(c.token), c.binary) << c.token;
  }
}

TEST(TokenRules, ConvertsValues) {
  EXPECT_EQ(hexValue("0Ah"), 10);
  EXPECT_EQ(hexValue("0FFh"), 255);
  EXPECT_EQ(hexValue("1Bh"), 27);
  EXPECT_EQ(hexValue("FFFFFFFFh"), -1);
  // Hex and binary values keep the low 32 bits: FFFFFFFFh is -1, and below, a 1 followed by 32
  // zeros and a 1 gives 1.
  EXPECT_EQ(hexValue("123456789Ah"), 0x3456789A);  // low 32 bits kept
  EXPECT_EQ(binaryValue("101b"), 5);
  EXPECT_EQ(binaryValue(std::string(32, '1') + "b"), -1);
  EXPECT_EQ(binaryValue("1" + std::string(32, '0') + "1b"), 1);
}

TEST(TokenRules, DecimalAndVariableNumbersMustFitSigned32Bits) {
  // Leading zeros and -0 are accepted; going one past either end of the 32-bit range is refused.
  const std::pair<std::string, std::optional<std::int32_t>> decimals[] = {
      {"10", 10},
      {"007", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"5-3", std::nullopt},
      {"1-", std::nullopt},
      {"--2", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [token, value] : decimals) EXPECT_EQ(decimalValue(token), value) << token;

  // variableNumber takes any number that fits in 32 bits; the 0 to 255 bound is enforced by the
  // script check.
  EXPECT_EQ(variableNumber("V255"), 255);
  EXPECT_EQ(variableNumber("V00"), 0);
  EXPECT_EQ(variableNumber("V2147483647"), 2147483647);
  EXPECT_EQ(variableNumber("V"), std::nullopt);
  EXPECT_EQ(variableNumber("V99999999999"), std::nullopt);
}

}  // namespace
}  // namespace sorvan::script
