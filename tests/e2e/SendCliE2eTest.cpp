// sorvan-cli send against dovo-sim: connection, firmware check, the frame bytes on the wire,
// the acknowledgement and its time limit.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "ModuleE2eSupport.h"
#include "core/catalogue/ConfigFile.h"
#include "platform/TermiosSerialLine.h"

namespace sorvan::e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Field 4 of the Door record; the simulator logs exactly these characters when the frame arrives.
const std::string kExample1 = "0E02010101030100000001000003020A20";
const std::string kDoor = "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!" + kExample1 + "!5!";
// Example 2 of the encoder: 52.0 us, settle 10.0 ms, FSK, a glitch.
const std::string kExample2 = "0E0D281101030101010001200003020A20";
const std::string kGate =
    "T:Gate!1!N12(A2h)!2!b0000j0000G000900000000!3!160!4!" + kExample2 + "!5!";

// A loaded machine can hold a process past the module's 50 ms answer time now and then; a
// connection refused for that alone is tried again, every other outcome stands.
CliRun send(const DovoSim& sim, std::vector<std::string> extra, bool moduleAnswers = true) {
  std::vector<std::string> args{"send", "--device", sim.device()};
  args.insert(args.end(), extra.begin(), extra.end());
  CliRun run = runCli(args);
  // With moduleAnswers false no retry is made, so a test expecting the no-response error keeps its
  // first run.
  for (int retry = 0; moduleAnswers && retry < 2 && run.err == "No response from Dovo module\n";
       ++retry) {
    run = runCli(args);
  }
  return run;
}

TEST(SendCliE2eTest, FrameBytesOnTheWireEqualFieldFour) {
  DovoSim sim;
  // Both records go to the same simulator, so its log holds the two frames in order.
  for (const std::string& record : {kDoor, kGate}) {
    const CliRun run = send(sim, {"--record", record});
    EXPECT_EQ(run.out(), "Sending...\nOK.\n") << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
  }
  EXPECT_THAT(sim.loggedFrames(), ElementsAre(kExample1, kExample2));
}

TEST(SendCliE2eTest, FirmwareCheck) {
  struct Case {
    std::vector<std::string> simOptions;
    int exitCode;
    std::string message;
  };
  // Firmware below 3.0, or no application, is refused before any frame is written; 3.0 and 12.0
  // both pass, so 12.0 is not taken as below 3.0.
  const Case cases[] = {
      {{"--firmware", "2.9"},
       1,
       "You must update Dovo module firmware before use this program.\nVersion must be >= 3.0\n"},
      {{"--firmware", "3.0"}, 0, ""},
      {{"--firmware", "12.0"}, 0, ""},
      {{"--no-app"},
       1,
       "You must update Dovo module firmware before use this program.\nThe module has no "
       "application firmware.\n"},
  };
  for (const auto& c : cases) {
    DovoSim sim(c.simOptions);
    const CliRun run = send(sim, {"--record", kDoor});
    // Each case is labelled by its last simulator option.
    EXPECT_EQ(run.exitCode, c.exitCode) << c.simOptions.back();
    EXPECT_EQ(run.err, c.message) << c.simOptions.back();
    // A refused firmware logs no frame; an accepted one logs exactly one.
    EXPECT_EQ(sim.loggedFrames().size(), c.exitCode == 0 ? 1u : 0u) << c.simOptions.back();
  }
}

TEST(SendCliE2eTest, SilentModule) {
  DovoSim sim({"--silent"});
  const CliRun run = send(sim, {"--record", kDoor}, false);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.outLines, IsEmpty());
  // The connection fails before "Sending..." is printed, and nothing reaches the simulator.
  EXPECT_EQ(run.err, "No response from Dovo module\n");
  EXPECT_THAT(sim.loggedFrames(), IsEmpty());
}

TEST(SendCliE2eTest, PortHeldByAnotherOpener) {
  DovoSim sim;
  // This process opens the simulator's device as COM1 through its own port map and holds it while
  // sorvan-cli tries the same device.
  platform::TermiosSerialLine holder([&] {
    platform::PortMap map;
    map.paths[1] = sim.device();
    return map;
  });
  ASSERT_TRUE(holder.openPort(1));
  const CliRun run = send(sim, {"--record", kDoor});
  EXPECT_EQ(run.exitCode, 1);
  // The error names the port and its device path on a second line.
  EXPECT_EQ(run.err, "This COM port can not be opened\nCOM1 (" + sim.device() +
                         ") is in use by another program\n");
  // Once the holder closes the port the same send succeeds, so the refusal came from the holder
  // alone.
  holder.closePort();
  EXPECT_EQ(send(sim, {"--record", kDoor}).exitCode, 0);  // free again
}

TEST(SendCliE2eTest, NoAcknowledgementEndsBetweenTAndTPlusOneSeconds) {
  DovoSim sim({"--no-ack"});
  const CliRun run = send(sim, {"--record", kDoor});
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_THAT(run.outLines, ElementsAre("Sending...", "Error"));
  EXPECT_EQ(run.err, "No response from module\n");
  // These are the arrival times of the two stdout lines taken in runCli, so they measure the
  // acknowledgement wait.
  const double waited = secondsBetween(run.outTimes[0], run.outTimes[1]);
  EXPECT_GE(waited, 1.0);  // T = 1 s for this frame
  EXPECT_LE(waited, 2.0);
  // The frame itself was written; only its acknowledgement is missing.
  EXPECT_THAT(sim.loggedFrames(), ElementsAre(kExample1));
}

TEST(SendCliE2eTest, ModuleVanishingDuringTheWait) {
  DovoSim sim({"--no-ack"});
  const std::vector<std::string> args{"send", "--device", sim.device(), "--record", kDoor};
  // Stopping the simulator inside onLine ends it as soon as "Sending..." arrives, during the
  // acknowledgement wait; stop() also removes its log, so no frames are checked here.
  const auto pullThePlug = [&](const std::string& line) {
    if (line == "Sending...") sim.stop();
  };
  CliRun run = runCli(args, {}, pullThePlug);
  for (int retry = 0; retry < 2 && run.err == "No response from Dovo module\n"; ++retry) {
    run = runCli(args, {}, pullThePlug);
  }
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.outLines, ElementsAre("Sending...", "Error"));
  // Both the missing answer and the vanished device are reported.
  EXPECT_EQ(run.err, "No response from module\nCOM1 (" + sim.device() + ") disappeared\n");
  // The vanished device does not make the run wait longer than this bound.
  EXPECT_LT(run.seconds(), 4.0);
}

TEST(SendCliE2eTest, RepeatOverOneConnectionWithAnInterval) {
  DovoSim sim({"--instant"});
  const CliRun run = send(sim, {"--repeat", "4", "--interval", "100", "--record", kDoor});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Each of the four sends prints "Sending..." and then "OK.", all over one connection.
  ASSERT_EQ(run.outLines.size(), 8u);
  for (std::size_t i = 0; i < 8; i += 2) {
    EXPECT_EQ(run.outLines[i], "Sending...");
    EXPECT_EQ(run.outLines[i + 1], "OK.");
  }
  // Three intervals between four frames, on top of the connection's 300 + 50 + 50 ms and the
  // disconnection's 300 ms.
  EXPECT_GE(run.seconds(), 0.3 + 0.4 + 0.3);
  // The simulator logs one frame per repeat.
  EXPECT_EQ(sim.loggedFrames().size(), 4u);
}

TEST(SendCliE2eTest, RepeatStopsAtTheFirstFailure) {
  DovoSim sim({"--no-ack"});
  // The first send is not acknowledged, so the other two are never tried.
  const CliRun run = send(sim, {"--repeat", "3", "--record", kDoor});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.outLines, ElementsAre("Sending...", "Error"));
  EXPECT_EQ(sim.loggedFrames().size(), 1u);
}

TEST(SendCliE2eTest, EntriesOfAConfigurationFile) {
  const std::string config = scratchPath("bench.cfg");
  {
    // "Loop" is a script record and "New" a frame record whose field 4 is "?"; neither can be
    // sent.
    const std::vector<std::string> records{"S:Loop!1!Send Door\xB6!2!", "T:New!1!!2!!3!0!4!?!5!",
                                           kDoor, kGate};
    // The block closes the stream so the file is complete before any send reads it.
    std::ofstream(config, std::ios::binary) << catalogue::buildConfigFile("", 1, records);
  }
  DovoSim sim;
  struct Case {
    std::string name;
    int exitCode;
    std::string err;
  };
  const Case cases[] = {
      {"Gate", 0, ""},
      {"Door", 0, ""},
      {"door", 1, "Frame not found: \"door\"\n"},
      {"Loop", 1, "Bad syntax\n"},
      {"New", 1, "Bad syntax\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = send(sim, {"--config", config, c.name});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
  }
  // Only the Gate and Door cases send, in case order.
  EXPECT_THAT(sim.loggedFrames(), ElementsAre(kExample2, kExample1));
  // A configuration file that does not exist fails with exit 1.
  const CliRun missing = send(sim, {"--config", scratchPath("missing.cfg"), "Door"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_THAT(missing.err, HasSubstr("File not found"));
  unlink(config.c_str());
}

TEST(SendCliE2eTest, NameWithoutConfigUsesTheProgramsLastConfiguration) {
  // The tool's folder is writable here, so "LastSorvan.cfg" is read beside it, as the
  // program reads its own.
  std::string cli = SORVAN_CLI_PATH;
  // The last configuration is looked for in the tool's own folder.
  const std::string last = cli.substr(0, cli.rfind('/') + 1) + "LastSorvan.cfg";
  // An existing file there is left alone and the test skipped, since this test deletes the file
  // afterwards.
  if (access(last.c_str(), F_OK) == 0) GTEST_SKIP() << last << " belongs to someone";
  const std::vector<std::string> records{kGate};
  std::ofstream(last, std::ios::binary) << catalogue::buildConfigFile("", 1, records);
  DovoSim sim;
  const CliRun run = send(sim, {"Gate"});
  // The file is removed right after the run, before any check.
  unlink(last.c_str());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(sim.loggedFrames(), ElementsAre(kExample2));
}

TEST(SendCliE2eTest, BadRecordsWriteNoFrame) {
  DovoSim sim;
  // A "?", a non-hexadecimal digit and 514 zeros are each refused as bad syntax, and none reaches
  // the simulator.
  for (const std::string& field4 : {std::string("?"), std::string("0E0G"), std::string(514, '0')}) {
    const CliRun run = send(sim, {"--record", "T:X!1!!2!!3!0!4!" + field4 + "!5!"});
    EXPECT_EQ(run.exitCode, 1) << field4;
    EXPECT_EQ(run.err, "Bad syntax\n") << field4;
  }
  EXPECT_THAT(sim.loggedFrames(), IsEmpty());
}

TEST(SendCliE2eTest, UsageErrors) {
  // Each line must be refused with exit 2: no port, no frame, repeat 0, a negative interval,
  // --record with a name, --config with --record, and an unknown option.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"send", "--record", kDoor},
           {"send", "--port", "1"},
           {"send", "--port", "1", "--repeat", "0", "Door"},
           {"send", "--port", "1", "--interval", "-5", "Door"},
           {"send", "--port", "1", "--record", kDoor, "Door"},
           {"send", "--port", "1", "--config", "x.cfg", "--record", kDoor},
           {"send", "--port", "1", "--bogus", "Door"}}) {
    const CliRun run = runCli(args);
    EXPECT_EQ(run.exitCode, 2) << args.back();
    EXPECT_THAT(run.err, HasSubstr("usage"));
  }
}

}  // namespace
}  // namespace sorvan::e2e
