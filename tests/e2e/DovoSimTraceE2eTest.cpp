// The catalogue's frames sent through sorvan-cli to dovo-sim: what the simulator decodes from
// the header and data bytes it received is what the frame panel showed for the frame, so the
// round trip through command text, serial line and module header holds without hardware.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "ModuleE2eSupport.h"
#include "WaveformE2eSupport.h"
#include "core/catalogue/FrameRecord.h"
#include "core/frame/DurationText.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"
#include "core/signal/SettingsKeying.h"
#include "core/signal/TraceLine.h"

namespace sorvan::e2e {
namespace {

// "key=value key=value ..." as a map.
std::map<std::string, std::string> fieldsOf(const std::string& line) {
  std::map<std::string, std::string> fields;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    const auto eq = word.find('=');
    fields[word.substr(0, eq)] = eq == std::string::npos ? "" : word.substr(eq + 1);
  }
  return fields;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

// The number after the duration text's last '=': the total with settle time, else the bits.
double shownMilliseconds(const std::string& text) {
  const auto begin = text.rfind('=') + 2;
  return std::stod(text.substr(begin, text.find("ms", begin) - begin));
}

// The frame panel's view of a record: its bits, bit duration, settle time and duration.
void expectPanelTiming(const std::map<std::string, std::string>& traced,
                       const frame::FrameSettings& s) {
  const std::string bitItem = frame::itemText(frame::ValueList::Bit, s.bitIndex);
  const frame::EncodeResult shown = frame::encodeFrame(s.content, bitItem, s.settleIndex);
  ASSERT_TRUE(shown.ok);
  EXPECT_EQ(traced.at("bits"), shown.bitString);
  EXPECT_EQ(traced.at("bit_count"), std::to_string(shown.bitCount));
  const auto periodNs = std::stoll(traced.at("bit_period_ns"));
  EXPECT_EQ(periodNs, std::llround(*frame::readDecimal(bitItem) * 1000));
  const auto settleNs = std::stoll(traced.at("settle_ns"));
  EXPECT_EQ(settleNs, std::int64_t{s.settleIndex} * 100'000);
  const double totalMs = static_cast<double>(settleNs + periodNs * shown.bitCount) / 1e6;
  EXPECT_NEAR(totalMs, shownMilliseconds(shown.durationText), 0.05 + 1e-9);
}

TEST(DovoSimTraceE2eTest, SimulatorDecodesWhatThePanelShows) {
  const std::string trace = scratchPath("trace.txt");
  const std::string dumps = scratchPath("dumps");
  DovoSim sim({"--instant", "--trace", trace, "--vcd", dumps});
  const std::vector<std::string> records = sampleFrameRecords();
  for (const std::string& record : records) {
    const std::string name = catalogue::readFrameRecord(record).settings.name;
    CliRun run = runCli({"send", "--device", sim.device(), "--config", kSampleCatalogue, name});
    // A loaded machine can hold a process past the module's answer time now and then.
    for (int retry = 0; retry < 2 && run.err == "No response from Dovo module\n"; ++retry) {
      run = runCli({"send", "--device", sim.device(), "--config", kSampleCatalogue, name});
    }
    ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err;
  }
  const std::vector<std::string> traced = lines(fileText(trace));
  ASSERT_EQ(traced.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const frame::FrameSettings s = catalogue::readFrameRecord(records[i]).settings;
    SCOPED_TRACE(s.name);
    expectPanelTiming(fieldsOf(traced[i]), s);
    const auto keyed = signal::keyedFrameOfSettings(s).frame;
    ASSERT_TRUE(keyed);
    // Flags and parasites too: the whole line is the one of the panel's settings.
    EXPECT_EQ(traced[i], signal::traceLineOf(*keyed));
    const std::string dump = dumps + "/frame-000" + std::to_string(i + 1) + ".vcd";
    const testing::VcdDump read = testing::readVcd(fileText(dump));
    ASSERT_EQ(read.error, "") << dump;
    const signal::KeyedSignal model = signal::keySignal(*keyed);
    EXPECT_EQ(read.changes.at("FSK"), expectedChanges(model, signal::Line::Fsk));
    EXPECT_EQ(read.changes.at("ASK"), expectedChanges(model, signal::Line::Ask));
  }
  sim.stop();
  unlink(trace.c_str());
  std::filesystem::remove_all(dumps);
}

}  // namespace
}  // namespace sorvan::e2e
