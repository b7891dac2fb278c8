#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/script/Compiler.h"
#include "core/script/Grammar.h"
#include "core/script/MessageLog.h"

namespace sorvan::script {
namespace {

using Lines = std::vector<std::string>;
using Operands = std::array<std::int32_t, kOperandSlots>;

class CompilerTest : public ::testing::Test {
 protected:
  CompilerTest() { registerScriptGrammar(compiler_->grammar()); }

  std::int32_t compile(const Lines& lines) {
    log_.clear();
    return compiler_->compileScript(lines, log_);
  }
  const Compiler& compiler() const { return *compiler_; }
  const std::vector<std::string>& messages() const { return log_.messages(); }

  // The pattern and operands of a line compiled on its own.
  std::pair<std::string, Operands> line(const std::string& text) {
    auto fresh = std::make_unique<Compiler>();
    const std::string pattern = fresh->compileLine(text, 0, log_);
    return {pattern, fresh->lineOperands()};
  }

  std::unique_ptr<Compiler> compiler_ = std::make_unique<Compiler>();
  MessageLog log_;
};

TEST_F(CompilerTest, BuildsPatternsAndOperands) {
  struct Case {
    std::string line;
    std::string pattern;
    Operands operands;
  };
  const Case cases[] = {
      {"If (V0 = 10) Goto Loop:", "If &V = &C Goto &L", {0, 10, -1, 0}},
      {"V1 = V1 - 1", "&V = &V - &C", {1, 1, 1, 0}},
      {"V1 = -5", "&V = &C", {1, -5, 0, 0}},
      {"V1 = V1 -5", "&V = &V &C", {1, 1, -5, 0}},
      {"V1=5", "V1=5", {}},
      {"send(\"x\")", "send &S", {0, 0, 0, 0}},
      {"v1 = 5", "v1 = &C", {5, 0, 0, 0}},
      {"Send\"x\"", "&S", {}},
      {"Print(\"never closed", "Print", {}},
      {"D\xE9"
       "but:",
       "D &L",
       {-1, 0, 0, 0}},
      {"Delayms(0FFh)", "Delayms &C", {255, 0, 0, 0}},
      {"V2 = 101b", "&V = &C", {2, 5, 0, 0}},
      {"V3 = ffh", "&V = ffh", {3, 0, 0, 0}},
      {"V3 = Ch", "&V = &C", {3, 12, 0, 0}},
      {"V00 = 007", "&V = &C", {0, 7, 0, 0}},
      {"V1 V2 V3 V4 V5", "&V &V &V &V &V", {1, 2, 3, 4}},  // the fifth is not kept
  };
  for (const Case& c : cases) {
    const auto [pattern, operands] = line(c.line);
    EXPECT_EQ(pattern, c.pattern) << c.line;
    EXPECT_EQ(operands, c.operands) << c.line;
  }
}

TEST_F(CompilerTest, LinesWithoutStatementsCompileToNothing) {
  EXPECT_EQ(compile({}), kCompiled);
  EXPECT_EQ(compile({"", "   ", "; comment", "#define Max 10", "Start:", "Loop: Delayms(10)"}),
            kCompiled);
  EXPECT_EQ(compiler().instructionCount(), 0);
  EXPECT_TRUE(messages().empty());
  ASSERT_EQ(compiler().labels().size(), 2u);
  EXPECT_EQ(compiler().labels()[1].name, "Loop");
}

TEST_F(CompilerTest, CompilesStatementsWithStringsAndLabels) {
  ASSERT_EQ(
      compile({"Loop:", "Send(\"Frame 1\") ; first frame", "Print(\"a; b\")", "Print(\"Frame 1\")",
               "V0 = V0 + 1", "If (V0 < 3) Goto Loop:", "Goto End:", "End:"}),
      kCompiled);
  EXPECT_EQ(compiler().strings(), (Lines{"Frame 1", "a; b", "Frame 1"}));
  const std::vector<CompiledInstruction> expected = {
      {kSend, 1, {0, 0, 0, 0}}, {kPrint, 2, {1, 0, 0, 0}},      {kPrint, 3, {2, 0, 0, 0}},
      {kAdd, 4, {0, 0, 1, 0}},  {kJumpIfLess, 5, {0, 3, 0, 0}}, {kGoto, 6, {6, 0, 0, 0}},
  };
  EXPECT_EQ(std::vector<CompiledInstruction>(compiler().instructions().begin(),
                                             compiler().instructions().end()),
            expected);
}

TEST_F(CompilerTest, LabelsResolveToTheirFirstDefinition) {
  ASSERT_EQ(compile({"Twice:", "Print(\"a\")", "Twice:", "Goto Twice:"}), kCompiled);
  EXPECT_EQ(compiler().instructions()[1].operands[0], 0);
}

TEST_F(CompilerTest, DefinesReplaceTokensOnLaterLines) {
  ASSERT_EQ(compile({"#define Max 10", "#define Pause Delayms", "#define Counter V7",
                     "#define Counter V8", "#define Frame \"Door\"",
                     "Loop:", "If (Counter < Max) Goto Loop:", "Pause(50)", "Send(Frame)"}),
            kCompiled);
  const auto code = compiler().instructions();
  ASSERT_EQ(code.size(), 3u);
  EXPECT_EQ(code[0], (CompiledInstruction{kJumpIfLess, 6, {8, 10, 0, 0}}));  // last define wins
  EXPECT_EQ(code[1], (CompiledInstruction{kDelayMs, 7, {50, 0, 0, 0}}));
  EXPECT_EQ(compiler().strings(), (Lines{"Door"}));

  // Above its define a name stands as itself; a substituted value is not substituted again.
  EXPECT_EQ(compile({"If (V0 < Max) Goto L:", "#define Max 10", "L:"}), kSyntaxError);
  EXPECT_EQ(compile({"#define A B", "#define B V1", "A = 1"}), kSyntaxError);
  EXPECT_EQ(messages(), (Lines{"Erreur de syntaxe ligne 3\nA = 1"}));
}

TEST_F(CompilerTest, DefineErrorsLetCompilingGoOn) {
  EXPECT_EQ(compile({"#define Max", "V0 = 1", "#define A B C"}), kDefineError);
  // The line is shown as scanned, with the blank that closes its last word.
  EXPECT_EQ(messages(), (Lines{"Erreur de #define ligne 1\n#define Max ",
                               "Erreur de #define ligne 3\n#define A B C "}));
  EXPECT_EQ(compiler().instructionCount(), 1);

  EXPECT_EQ(compile({"#define Max", "Goto Nowhere:", "V0 = Max"}), kSyntaxError);
  EXPECT_EQ(messages().size(), 2u);
}

TEST_F(CompilerTest, FirstSyntaxOrLabelErrorEndsTheCompilation) {
  EXPECT_EQ(compile({"V0 = 1", "", "V1=5", "#define Max", "v1 = 5"}), kSyntaxError);
  EXPECT_EQ(messages(), (Lines{"Erreur de syntaxe ligne 3\nV1=5"}));
  EXPECT_EQ(compiler().instructionCount(), 1);  // what was built up to the error stays

  EXPECT_EQ(compile({"Start:", "Goto Start:", "If (V0 = 1) Goto Missing:", "Goto Gone:"}),
            kLabelNotFound);
  EXPECT_EQ(messages(), (Lines{"Erreur, label non trouv\xE9 ligne 3\nIf (V0 = 1) Goto Missing:"}));
}

TEST_F(CompilerTest, PlaceholdersTypedAsTokensAreSyntaxErrors) {
  // Without this, "Print &S" would print a string the script never defined.
  for (const std::string statement : {"Print &S", "&V = 5", "Goto &L", "#define S &S"}) {
    EXPECT_EQ(compile({statement, "Print S"}), kSyntaxError) << statement;
  }
}

TEST_F(CompilerTest, NumbersThatDoNotConvertEndTheCompilation) {
  const std::pair<std::string, std::string> cases[] = {
      {"V1 = 5-3", "'5-3' n'est pas une valeur enti\xE8re correcte"},
      {"V0 = 1-", "'1-' n'est pas une valeur enti\xE8re correcte"},
      {"V0 = --2", "'--2' n'est pas une valeur enti\xE8re correcte"},
      {"Delayms(2147483648)", "'2147483648' n'est pas une valeur enti\xE8re correcte"},
      {"V = 1", "'' n'est pas une valeur enti\xE8re correcte"},
      {"V99999999999 = 1", "'99999999999' n'est pas une valeur enti\xE8re correcte"},
  };
  for (const auto& [statement, message] : cases) {
    const std::int32_t result = compile({"V0 = 1", statement, "V1=5", "Goto Nowhere:"});
    EXPECT_EQ(result, kBadNumber) << statement;
    EXPECT_EQ(messages(), (Lines{message})) << statement;
    EXPECT_EQ(compiler().instructionCount(), 1) << statement;
  }
}

TEST_F(CompilerTest, AScriptHoldsAtMost2047Statements) {
  Lines lines(kMaxInstructions, "V0 = V0 + 1");
  lines.push_back("End:");
  EXPECT_EQ(compile(lines), kCompiled);
  EXPECT_EQ(compiler().instructionCount(), 2047);

  lines.push_back("Goto End:");
  EXPECT_EQ(compile(lines), kTooManyInstructions);
  EXPECT_EQ(messages(), (Lines{"Erreur : le nombre de ligne a \xE9t\xE9 atteint"}));
  EXPECT_EQ(compiler().instructionCount(), 2047);

  lines.back() = "V1=5";  // a syntax error is found before the limit
  EXPECT_EQ(compile(lines), kSyntaxError);
}

TEST_F(CompilerTest, EachCompilationStartsAfresh) {
  ASSERT_EQ(compile({"#define X V1", "L:", "Print(\"a\")", "Goto L:"}), kCompiled);
  ASSERT_EQ(compile({"X = 1"}), kSyntaxError);
  EXPECT_TRUE(compiler().defines().empty());
  EXPECT_TRUE(compiler().strings().empty());
  EXPECT_TRUE(compiler().labels().empty());
  EXPECT_EQ(compiler().grammar().size(), 13u);
}

}  // namespace
}  // namespace sorvan::script
