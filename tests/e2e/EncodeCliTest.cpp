/*
 * Runs the built sorvan-cli encode command as a child process through the shell and checks its
 * stdout, stderr and exit code. runEncode joins the quoted arguments into one shell command, reads
 * stdout through a pipe and sends stderr to a temporary file, which it reads and deletes once the
 * child has ended. Exit code 0 means the frame lines were printed, 1 means the frame was refused,
 * and 2 means a usage error with the usage text on stderr.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Outcome of one run; exitCode stays -1 when popen fails or the child did not exit normally.
struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Wraps an argument in single quotes so the shell passes it unchanged; each embedded quote becomes
// '\'' (close, escaped quote, reopen), so it's gives 'it'\''s'.
std::string shellQuoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) {
    if (c == '\'') {
      q += "'\\''";
    } else {
      q += c;
    }
  }
  return q + "'";
}

CliRun runEncode(const std::vector<std::string>& args, const std::string& environment = {}) {
  // One file per process: ctest runs the cases of this binary side by side.
  const std::string errFile =
      ::testing::TempDir() + "encode_cli_stderr_" + std::to_string(getpid()) + ".txt";
  // environment goes before the program as shell assignments such as LANG=de_DE.UTF-8, which apply
  // to this child only; an empty environment leaves just a leading space.
  std::string command = environment + " " + std::string(SORVAN_CLI_PATH) + " encode";
  for (const auto& a : args) command += " " + shellQuoted(a);
  // stderr goes to the file rather than the pipe, so out holds stdout alone.
  command += " 2>" + shellQuoted(errFile);
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  // pclose waits for the child and returns its wait status; a child killed by a signal gives -1.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The file is read only after pclose, when the child can no longer be writing to it.
  std::ifstream err(errFile);
  std::stringstream text;
  text << err.rdbuf();
  run.err = text.str();
  std::remove(errFile.c_str());
  return run;
}

// The UTF-8 name comes back unchanged in the record line; 12 bits × 52 µs = 0.624 ms is printed as
// 0.6, and adding the 10.0 ms settle time gives 10.6 ms.
TEST(EncodeCli, PrintsTheFrameLines) {
  const CliRun r = runEncode({"--bit", "52.0", "--settle", "10.0", "--fsk", "--glitch", "9,6.0,1.0",
                              "--name", "D\xC3\xB6r", "--", "N12(A2h)"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "bits: 000010100010\n"
            "used: 12 of 600\n"
            "duration: 12 bits = 0.6ms   (+ Settle time = 10.6 ms)\n"
            "hex: 0A20\n"
            "command: 0E0D281101030101010001200003020A20\n"
            "record: T:D\xC3\xB6r!1!N12(A2h)!2!b0000j0000G000900000000!3!160!4!"
            "0E0D281101030101010001200003020A20!5!\n");
}

// A German locale uses a decimal comma; the input and output must still use points: 600 × 128 µs =
// 76.8 ms, plus 0.5 ms = 77.3 ms.
TEST(EncodeCli, NumbersIgnoreTheLocale) {
  const CliRun r = runEncode({"--bit", "128.0", "--settle", "0.5", "R600(1b)"},
                             "LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LC_NUMERIC=de_DE.UTF-8");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("duration: 600 bits = 76.8ms   (+ Settle time = 77.3 ms)\n"),
            std::string::npos)
      << r.out;
}

TEST(EncodeCli, DefaultsAndParasites) {
  CliRun r = runEncode({"N12(A2h)"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("command: 0E02010101030100000001000003020A20\n"), std::string::npos);
  EXPECT_NE(r.out.find("record: T:NewFrame!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!"),
            std::string::npos);

  r = runEncode({"--bit", "128.0", "--bounce", "1.6", "--jitter", "3.0", "N8(1b)"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("!2!B0001J0003g000000000000!3!540!4!0E12"), std::string::npos) << r.out;
}

// A frame one bit over the 600 limit still prints its used line on stdout before the refusal
// appears on stderr.
TEST(EncodeCli, RefusedFrames) {
  CliRun r = runEncode({"R601(1b)"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "used: 601 of 600\n");
  EXPECT_EQ(r.err, "Frame too long\n");

  r = runEncode({"--bit", "529.6", "N1(1b)"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "Time after glitch must be > 13\xC2\xB5s and < 260\xC2\xB5s\n"
            "The bit duration (529.6\xC2\xB5s) is too long with no bounce or glitch; the next "
            "shorter one that fits is 529.4\xC2\xB5s.\n");

  r = runEncode({"--", "-N8(1b)"});  // a content may start with anything after "--"
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Type missing (S, R, N, M or I)\n");

  // Malformed content is refused with nothing on stdout; the stderr text is not checked here.
  r = runEncode({"N8(1x1b)"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
}

// Each case is a bad option value, an unknown option, a second content, a missing value or
// content, or no arguments at all.
TEST(EncodeCli, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bit", "52.00", "N8(1b)"},
      {"--settle", "0", "N8(1b)"},
      {"--glitch", "9,6.0", "N8(1b)"},
      {"--glitch", "600,6.0,1.0", "N8(1b)"},
      {"--bounce", "1.5", "N8(1b)"},
      {"--colour", "N8(1b)"},
      {"N8(1b)", "N8(0b)"},
      {"--bit"},
      {},
      {"--name", "x"},
  };
  for (const auto& args : cases) {
    const CliRun r = runEncode(args);
    // Only the first argument tags a failing case, and the empty case shows an empty tag.
    EXPECT_EQ(r.exitCode, 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("usage: sorvan-cli encode"), std::string::npos);
  }
}

}  // namespace
