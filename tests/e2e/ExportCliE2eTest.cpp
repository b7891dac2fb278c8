// sorvan-cli export: a frame's keyed lines as a Value Change Dump, read back and compared with
// the model of the same frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ModuleE2eSupport.h"
#include "ToolProcess.h"
#include "WaveformE2eSupport.h"
#include "core/catalogue/FrameRecord.h"
#include "core/signal/CommandReading.h"
#include "core/signal/SettingsKeying.h"

namespace sorvan::e2e {
namespace {

using ::testing::HasSubstr;

// Path of the sorvan-cli binary under test, given by the build as SORVAN_CLI_PATH.
const std::string kCli = SORVAN_CLI_PATH;

// Checks the dump at path against the keyed model of frame: a 1 ns timescale, FSK and ASK changes
// equal to expectedChanges, and a bit_index whose last change sets it to bx at the frame's end
// time. An ASSERT here ends only this helper, and the calling test goes on.
void expectDumpOf(const std::string& path, const signal::KeyedFrame& frame) {
  const testing::VcdDump dump = testing::readVcd(fileText(path));
  ASSERT_EQ(dump.error, "");
  EXPECT_EQ(dump.timescale, "1 ns");
  const signal::KeyedSignal s = signal::keySignal(frame);
  EXPECT_EQ(dump.changes.at("FSK"), expectedChanges(s, signal::Line::Fsk));
  EXPECT_EQ(dump.changes.at("ASK"), expectedChanges(s, signal::Line::Ask));
  EXPECT_EQ(dump.changes.at("bit_index").back(),
            (std::pair<std::int64_t, std::string>{s.endNs(), "bx"}));
}

// The settings are built by hand as the test expects the options to map: bit 52.0 to bitIndex 160,
// settle 10.0 to settleIndex 100, bounce 2.2 to bounceIndex 2, and glitch bit 9.
TEST(ExportCliE2eTest, ContentWithTheEncodeOptions) {
  const std::string vcd = scratchPath("content.vcd");
  const ProcessRun run =
      runProgram(kCli, {"export", "--vcd", vcd, "--bit", "52.0", "--settle", "10.0", "--fsk",
                        "--glitch", "9,6.0,1.0", "--bounce", "2.2", "--name", "Gate", "N12(A2h)"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // A successful export writes only the file and prints nothing on either stream.
  EXPECT_EQ(run.out + run.err, "");
  frame::FrameSettings s;
  s.content = "N12(A2h)";
  s.bitIndex = 160;
  s.settleIndex = 100;
  s.fsk = true;
  s.glitch = true;
  s.glitchBitIndex = 9;
  s.bounce = true;
  s.bounceIndex = 2;
  expectDumpOf(vcd, *signal::keyedFrameOfSettings(s).frame);
  // The dump's comment holds the --name value, the bit count and the modulation.
  EXPECT_THAT(fileText(vcd), HasSubstr("$comment Gate: 12 bits, FSK modulation $end"));
  unlink(vcd.c_str());
}

// A catalogue entry and a record are exported as their command bytes say.
TEST(ExportCliE2eTest, CatalogueEntryAndRecord) {
  const std::vector<std::string> records = sampleFrameRecords();
  // At least six records are required, so an empty sample cannot pass without checking anything.
  ASSERT_GE(records.size(), 6u);
  const std::string vcd = scratchPath("entry.vcd");
  for (const std::string& record : records) {
    const catalogue::FrameRecordView view = catalogue::readFrameRecord(record);
    // The expected frame is read from the record's command bytes, not from its settings.
    const auto frame = signal::readCommand(*view.command).frame;
    ASSERT_TRUE(frame) << record;
    ProcessRun run = runProgram(
        kCli, {"export", "--vcd", vcd, "--config", kSampleCatalogue, view.settings.name});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectDumpOf(vcd, *frame);
    // Both exports reuse one path, and the second overwrites the dump of the first.
    run = runProgram(kCli, {"export", "--vcd", vcd, "--record", record});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectDumpOf(vcd, *frame);
  }
  unlink(vcd.c_str());
}

// Each case gives its arguments, the expected exit code (1 for a refused frame, 2 for a usage
// error) and a fragment that stderr must contain.
TEST(ExportCliE2eTest, RefusalsAndUsageErrors) {
  const std::string vcd = scratchPath("refused.vcd");
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  } cases[] = {
      {{"--bit", "20.0", "--bounce", "1.6", "N8(1b)"},
       1,
       "Time after glitch must be > 13\xC2\xB5s and < 260\xC2\xB5s\n"},
      {{"N8(12h),N8(34h)"}, 1, "Type missing (S, R, N, M or I)\n"},
      {{"--record", "T:New!1!!2!b0000j0000g000000000000!3!0!4!?!5!"}, 1, "Bad syntax\n"},
      {{"--record", "T:X!1!!2!!3!0!4!0F02010101030100000001000003020A20!5!"},
       1,
       "Not a frame command: does not start with 0E\n"},
      {{"--config", kSampleCatalogue, "No such frame"}, 1, "Frame not found: \"No such frame\"\n"},
      {{"--config", kSampleCatalogue, "--bit", "52.0", "Normal door"}, 2, "--config or --record"},
      {{"--record", "x", "N8(1b)"}, 2, "give either"},
      {{}, 2, "give either"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"export", "--vcd", vcd};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProcessRun run = runProgram(kCli, args);
    // The last argument labels a failing case; the empty case shows as (no frame).
    const std::string shown = c.args.empty() ? "(no frame)" : c.args.back();
    EXPECT_EQ(run.exitCode, c.exitCode) << shown;
    EXPECT_THAT(run.err, HasSubstr(c.err)) << shown;
    // access returns -1 when the path does not exist, so no case, refused or misused, may create
    // the dump.
    EXPECT_EQ(access(vcd.c_str(), F_OK), -1) << "a refused frame writes no file";
  }
}

}  // namespace
}  // namespace sorvan::e2e
