// The catalogue shipped for a first start: its frames must be exactly what the frame panel
// builds from their settings, and its script must pass the check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/ConfigFile.h"
#include "core/catalogue/FrameRecord.h"
#include "core/catalogue/SampleCatalogue.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"
#include "core/script/MessageLog.h"
#include "core/script/ScriptCheck.h"

namespace sorvan::script {
namespace {

using frame::FrameSettings;

// The path is joined to SORVAN_SOURCE_DIR, so both tests read, and the first may rewrite, the
// resource under that directory.
const std::filesystem::path kSampleFile =
    std::filesystem::path(SORVAN_SOURCE_DIR) / "resources/SampleCatalogue.cfg";

// Builds settings for one sample frame with a settle index of zero and exactly one of fsk and ask
// set; the other fields keep their defaults. By the note below, bitIndex 160 gives 20.0 + 0.2 *
// 160 = 52.0 microseconds, and 400 gives 100.0.
FrameSettings frameSettings(const char* name, const char* content, int bitIndex, bool fsk) {
  FrameSettings s;
  s.name = name;
  s.content = content;
  s.bitIndex = bitIndex;  // 20.0 + 0.2 * index microseconds
  s.settleIndex = 0;
  s.fsk = fsk;
  s.ask = !fsk;
  return s;
}

// The order here is the catalogue order: the first test compares records position by position, and
// a script Send resolves a frame name to its position.
std::vector<FrameSettings> sampleFrames() {
  FrameSettings parasites = frameSettings("Settle and parasites", "R4(10b) M16(5A5Ah)", 400, false);
  // Overrides the zero that frameSettings set; this is the only sample frame with a settle time
  // and parasites.
  parasites.settleIndex = 100;  // 10.0 ms
  parasites.bounce = true;
  parasites.bounceIndex = 3;
  parasites.jitter = true;
  parasites.jitterIndex = 5;
  parasites.glitch = true;
  parasites.glitchBitIndex = 10;
  parasites.glitchAfterIndex = 4;
  parasites.glitchDuringIndex = 6;
  return {
      frameSettings("Normal door", "N12(A2h)", 160, false),
      frameSettings("Manchester gate", "N4(0h) M8(C5h)", 400, false),
      frameSettings("Inverted Manchester alarm", "I16(1234d)", 160, true),
      frameSettings("Biphase-S sensor", "N3(111b) S6(2Ch)", 240, false),
      frameSettings("Repetition remote", "R8(10b) N16(BEEFh)", 400, false),
      parasites,
  };
}

// Kept line for line: the second test requires the script read back from the file to equal this
// vector, and its Send names must match frames in sampleFrames for the check to pass.
const std::vector<std::string> kSampleScript = {
    "; Sends two frames in turn, ten times",
    "#define Round V0",
    "#define Rounds 10",
    "Round = 0",
    "Loop:",
    "Send(\"Normal door\")",
    "Delayms(500)",
    "Send(\"Manchester gate\")",
    "Delayms(500)",
    "Round = Round + 1",
    "Print(\"Round done\")",
    "If (Round < Rounds) Goto Loop:",
    "Print(\"Finished\")",
};

// Builds each frame record from the encoder's bits and hex, as the frame panel would, then appends
// the script record last, where the second test looks for it. EXPECT rather than ASSERT lets a
// failing frame still push its record, so the file comparison is reported as well.
std::vector<std::string> freshRecords() {
  std::vector<std::string> records;
  for (const FrameSettings& s : sampleFrames()) {
    const frame::EncodeResult encoded = frame::encodeFrame(
        s.content, frame::itemText(frame::ValueList::Bit, s.bitIndex), s.settleIndex);
    EXPECT_TRUE(encoded.ok) << s.name << ": " << encoded.message;
    const catalogue::FrameRecordBuild built =
        catalogue::buildFrameRecord(s, encoded.frameBits(), encoded.frameHex);
    EXPECT_TRUE(built.ok) << s.name << ": " << built.message;
    records.push_back(built.record);
  }
  records.push_back(catalogue::buildScriptRecord("Two frames in a loop", kSampleScript));
  return records;
}

// Binary mode keeps line ends as stored; a missing file reads as an empty string, which fails the
// comparison instead of throwing.
std::string readSampleFile() {
  std::ifstream in(kSampleFile, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SampleCatalogue, HoldsFreshlyBuiltRecordsAsSavedFromThePanel) {
  const std::vector<std::string> records = freshRecords();
  const std::string expected = catalogue::buildConfigFile("", 1, records);
  const std::string actual = readSampleFile();
  // The rewrite happens after actual was read, so this run still fails and the next run confirms
  // the new file.
  if (actual != expected && std::getenv("SORVAN_WRITE_SAMPLE") != nullptr) {
    std::ofstream(kSampleFile, std::ios::binary) << expected;
  }
  EXPECT_EQ(actual, expected) << "run with SORVAN_WRITE_SAMPLE=1 to rewrite " << kSampleFile;
  // Parsing the file back must also give the same records, not only the same text.
  EXPECT_EQ(catalogue::parseConfigFile(actual, "SampleCatalogue.cfg").records, records);
  // The program carries the file as it stands.
  EXPECT_EQ(catalogue::sampleCatalogueText(), actual);
}

TEST(SampleCatalogue, ScriptPassesTheCheck) {
  const std::vector<std::string> records =
      catalogue::parseConfigFile(readSampleFile(), "SampleCatalogue.cfg").records;
  // Stops here so that records.back() is never called on an empty vector.
  ASSERT_FALSE(records.empty());
  const std::vector<std::string> lines =
      catalogue::scriptLines(catalogue::scriptBodyOf(records.back()));
  EXPECT_EQ(lines, kSampleScript);
  auto compiler = std::make_unique<Compiler>();
  MessageLog log;
  EXPECT_EQ(checkScript(*compiler, lines, records, log), 0);
  EXPECT_TRUE(log.messages().empty());
}

}  // namespace
}  // namespace sorvan::script
