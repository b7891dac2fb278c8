// Connect, Disconnect and the frame transmission with its acknowledgement wait.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeSerialLine.h"
#include "core/module/ModuleSession.h"

namespace sorvan::module {
namespace {

using ::testing::ElementsAre;
using testing::FakeClock;
using testing::FakeHost;
using testing::FakeSerialLine;
using ::testing::IsEmpty;

// 34 hex digits make 17 bytes. Bytes 5 and 6 are 03 and 01.
const std::string kExample1 = "0E02010101030100000001000003020A20";
const std::string kDoor = "T:Door!1!N12(A2h)!2!10!3!0!4!" + kExample1 + "!5!0";

// A record read as it enters (list selection, sorvan-cli send), with its timing inputs.
OutgoingFrame outgoing(const std::string& record, int bitStringLength, int settleIndex) {
  // Only the command comes from the record. The bit-string length and settle index are taken as
  // given, not derived from the record's other fields.
  return {catalogue::readFrameRecord(record).command, bitStringLength, settleIndex};
}

struct SessionTest : ::testing::Test {
  FakeClock clock;
  FakeSerialLine line{clock};
  FakeHost host{clock, line};
  ModuleLink link{line, host};
  RunFlags flags;
  // The session reads the port through a lambda at each use, so a test can change it before
  // sending, as NoPortChosenSaysSoAndNothingElse does with 0.
  int port = 1;
  std::vector<bool> linkChanges;
  ModuleSession session{link, host, flags, [this] { return port; }};

  void SetUp() override {
    // The fake clock drives the session's acknowledgement time limit, and the listener records
    // every change of link state the session reports.
    session.setClock([this] { return clock.now(); });
    session.setLinkListener([this](bool open) { linkChanges.push_back(open); });
  }
  // Length 12 and settle 0, with bytes 5 and 6 of kExample1 being 3 and 1, give a one-second limit
  // by FrameCommandTest's TimeLimit table.
  int send(const std::string& record) { return session.sendFrame(outgoing(record, 12, 0)); }
  std::vector<std::string> versionQueries() const {
    std::vector<std::string> q;
    // Each adjacent "write 07", "write 00" pair in the log counts as one version request.
    for (std::size_t i = 0; i + 1 < line.log.size(); ++i) {
      if (line.log[i] == "write 07" && line.log[i + 1] == "write 00") q.push_back("07 00");
    }
    return q;
  }
};

TEST_F(SessionTest, ConnectQueriesTheVersionTwiceAndReportsTheOpenLink) {
  session.connect();
  EXPECT_TRUE(link.linkOpen());
  // The presence check and then the firmware query each send 07 00. The link's opening is reported
  // once, along with one repaint.
  EXPECT_EQ(versionQueries().size(), 2u);
  EXPECT_THAT(line.logFrom("drain"), ElementsAre("drain", "write 07", "write 00", "wait 50000",
                                                 "drain", "write 07", "write 00", "wait 50000"));
  EXPECT_THAT(linkChanges, ElementsAre(true));
  EXPECT_EQ(host.repaints, 1);
  EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(SessionTest, OldFirmwareIsRefusedAfterTheConnection) {
  line.module.version = {0xF8, 2, 9};
  session.connect();
  EXPECT_FALSE(link.linkOpen());
  EXPECT_FALSE(line.isOpen());
  EXPECT_EQ(versionQueries().size(), 2u);
  EXPECT_THAT(host.messages,
              ElementsAre(FakeHost::Message{"You must update Dovo module firmware before use this "
                                            "program.\nVersion must be >= 3.0",
                                            ""}));
  // The link opened for the check is closed again by the refusal, so the listener hears only
  // false, never true.
  EXPECT_THAT(linkChanges, ElementsAre(false));  // "Connection" again
}

TEST_F(SessionTest, ModuleWithoutItsApplicationIsRefusedAndNoFrameLeaves) {
  // Read as a version, C0 DE DD 87 would be 222.221 and pass both checks.
  line.module.version = {0xC0, 0xDE, 0xDD, 0x87};
  // The send connects on its own. The no-application answer is refused before any block is
  // written, and no link change is reported.
  EXPECT_EQ(send(kDoor), 1);
  EXPECT_FALSE(link.linkOpen());
  EXPECT_FALSE(line.isOpen());
  EXPECT_TRUE(line.frames.empty());
  EXPECT_THAT(host.messages,
              ElementsAre(FakeHost::Message{"You must update Dovo module firmware before use this "
                                            "program.\nThe module has no application firmware.",
                                            ""}));
  EXPECT_THAT(linkChanges, IsEmpty());
}

TEST_F(SessionTest, SilentModuleLeavesTheMenuAlone) {
  line.module.version.clear();
  session.connect();
  EXPECT_FALSE(link.linkOpen());
  // Silence already fails the presence check, so the firmware query never runs. The host still
  // repaints once, but the listener is not called.
  EXPECT_EQ(versionQueries().size(), 1u);
  EXPECT_THAT(host.messages, ElementsAre(FakeHost::Message{"No response from Dovo module", ""}));
  EXPECT_THAT(linkChanges, IsEmpty());
  EXPECT_EQ(host.repaints, 1);
}

TEST_F(SessionTest, DisconnectClosesAndReports) {
  session.connect();
  session.disconnect();
  EXPECT_FALSE(link.linkOpen());
  EXPECT_THAT(line.logFrom("dtr 0"), ElementsAre("dtr 0", "rts 0", "wait 300000", "close"));
  EXPECT_THAT(linkChanges, ElementsAre(true, false));
}

TEST_F(SessionTest, SendConnectsAndPutsFieldFourOnTheWire) {
  bool sendingDuringWait = false;
  // The pump samples flags.sending, which shows the acknowledgement wait pumps events while the
  // flag is set. The flag is cleared once the send is over.
  host.onPump = [&] { sendingDuringWait = flags.sending; };
  EXPECT_EQ(send(kDoor), 0);
  EXPECT_TRUE(link.linkOpen());
  ASSERT_EQ(line.frames.size(), 1u);
  EXPECT_EQ(line.frames[0].size(), 17u);
  EXPECT_THAT(line.logFrom("block " + kExample1), ElementsAre("block " + kExample1));
  // The input is drained right before the block leaves.
  const auto at = std::find(line.log.begin(), line.log.end(), "block " + kExample1);
  EXPECT_EQ(*(at - 1), "drain");
  EXPECT_THAT(host.statuses, ElementsAre("2:Sending...", "2:OK."));
  EXPECT_TRUE(sendingDuringWait);
  EXPECT_FALSE(flags.sending);
  EXPECT_THAT(host.messages, IsEmpty());
  // A second frame goes over the same connection.
  EXPECT_EQ(send(kDoor), 0);
  // The second send reuses the open connection, so the port is opened only once.
  EXPECT_EQ(std::count(line.log.begin(), line.log.end(), "open 1"), 1);
}

TEST_F(SessionTest, NoPortChosenSaysSoAndNothingElse) {
  port = 0;
  EXPECT_EQ(send(kDoor), 1);
  EXPECT_THAT(host.messages, ElementsAre(FakeHost::Message{"You must choose a port COM", "Error"}));
  // A missing port is reported with an "Error" title before anything reaches the wire.
  EXPECT_THAT(line.log, IsEmpty());
}

TEST_F(SessionTest, PortThatCannotBeOpened) {
  line.openable = {};
  EXPECT_EQ(send(kDoor), 1);
  EXPECT_THAT(host.messages,
              ElementsAre(FakeHost::Message{"This COM port can not be opened", "Error"}));
}

TEST_F(SessionTest, BadSyntaxWritesNoFrame) {
  // The records are refused as "Bad syntax" for various reasons: a command that was never encoded,
  // a script record, a non-hexadecimal digit, or 514 digits beyond the 256-byte buffer. No frame,
  // status or sending flag follows.
  const std::string records[] = {
      "T:New!1!!2!10!3!0!4!?!5!0",
      "S:Loop!1!Send Door\xB6!2!",
      "T:Door!1!x!2!10!3!0!4!0E0G!5!0",
      "T:Door!1!x!2!10!3!0!4!" + std::string(514, '0') + "!5!0",
  };
  for (const auto& record : records) {
    FakeClock clk;
    FakeSerialLine l{clk};
    FakeHost h{clk, l};
    ModuleLink ml{l, h};
    RunFlags f;
    ModuleSession s{ml, h, f, [] { return 1; }};
    EXPECT_EQ(s.sendFrame(outgoing(record, 12, 0)), 1) << record;
    EXPECT_THAT(h.messages, ElementsAre(FakeHost::Message{"Bad syntax", ""})) << record;
    EXPECT_TRUE(l.frames.empty()) << record;
    EXPECT_TRUE(ml.linkOpen()) << record;  // the link stays as it was
    EXPECT_FALSE(f.sending);
    EXPECT_THAT(h.statuses, IsEmpty());
  }
}

TEST_F(SessionTest, AcknowledgementWithinTheLimitIsAccepted) {
  line.module.ackDelayUs = 1400000;  // T = 1 s, the wait lasts at least that
  EXPECT_EQ(send(kDoor), 0);
  EXPECT_THAT(host.statuses, ElementsAre("2:Sending...", "2:OK."));
}

TEST_F(SessionTest, MissingAcknowledgementEndsBetweenTAndTPlusOne) {
  session.connect();
  line.module.ackDelayUs.reset();
  // The fed bytes are already waiting when the block leaves and the acknowledgement wait begins.
  line.feed({0x00, 0xF2, 0x55});  // stray bytes are read and dropped
  const std::int64_t start = clock.us;
  EXPECT_EQ(send(kDoor), 1);
  const auto sentAt = start;  // nothing else waits before the block
  // Disconnect's own 300 ms come after the wait.
  const std::int64_t waited = clock.us - sentAt - 300000;
  EXPECT_GE(waited, 1000000);
  // With T = 1 s the wait ends between T and T + 1, so between 1 s and 2 s.
  EXPECT_LE(waited, 2000000);
  EXPECT_THAT(host.statuses, ElementsAre("2:Sending...", "2:Error"));
  EXPECT_THAT(host.messages, ElementsAre(FakeHost::Message{"No response from module", ""}));
  EXPECT_FALSE(link.linkOpen());
  EXPECT_FALSE(line.isOpen());
  // The failed acknowledgement disconnects, and the listener hears the drop after the earlier
  // opening.
  EXPECT_THAT(linkChanges, ElementsAre(true, false));
  EXPECT_FALSE(flags.sending);
  // The next transmission reconnects by itself.
  line.module.ackDelayUs = 1000;
  // An acknowledgement after 1 ms now succeeds, and the session opens the link again without an
  // explicit connect.
  EXPECT_EQ(send(kDoor), 0);
  EXPECT_TRUE(link.linkOpen());
}

TEST_F(SessionTest, LongerFramesGetLongerLimits) {
  session.connect();
  line.module.ackDelayUs.reset();
  const std::int64_t start = clock.us;
  // Settle index 600 L = 600, B5 = 7, B6 = 164: T = 1 + 9 + 1 = 11.
  const std::string big =
      "T:Big!1!x!2!10!3!0!4!0E07EB61"
      "4A07A4"
      "0000"
      "0A01000000"
      "4B!5!0";
  EXPECT_EQ(session.sendFrame(outgoing(big, 600, 600)), 1);
  const std::int64_t waited = clock.us - start - 300000;
  EXPECT_GE(waited, 11000000);
  // The 11-second limit puts the end of the wait between 11 s and 12 s.
  EXPECT_LE(waited, 12000000);
}

TEST_F(SessionTest, StopDuringTheWaitPulsesDtrAndSucceeds) {
  session.connect();
  line.module.ackDelayUs.reset();
  flags.stopRequested = true;  // an earlier stop is forgotten when the wait begins
  // The stop arrives on the second pump, during the acknowledgement wait.
  host.onPump = [&] {
    if (host.pumps == 2) flags.stopRequested = true;
  };
  EXPECT_EQ(send(kDoor), 0);
  EXPECT_THAT(host.statuses, ElementsAre("2:Sending...", "2:OK."));
  EXPECT_THAT(line.logFrom("block " + kExample1),
              ElementsAre("block " + kExample1, "dtr 0", "wait 10000", "dtr 1"));
  EXPECT_TRUE(flags.stopRequested);  // left for a running script
  EXPECT_TRUE(link.linkOpen());
  EXPECT_FALSE(flags.sending);
  EXPECT_THAT(host.messages, IsEmpty());
  // The stop ends the wait well before the one-second limit plus its extra second.
  EXPECT_LT(clock.us, 2000000);
}

TEST_F(SessionTest, PortVanishingDuringTheWaitEndsAsAMissingAcknowledgement) {
  session.connect();
  // The fake removes the port once the block has been written.
  line.module.unplugOnFrame = true;
  const std::int64_t start = clock.us;
  EXPECT_EQ(send(kDoor), 1);
  // The command's own 0.3 s and one pump slice, not the 1.5 s the wait would allow.
  EXPECT_LT(clock.us - start, 500'000);
  EXPECT_THAT(host.messages, ElementsAre(FakeHost::Message{"No response from module", ""}));
  EXPECT_FALSE(link.linkOpen());
  // A vanished port ends the wait as a missing acknowledgement: the same message, the link closed,
  // and the sending flag cleared.
  EXPECT_FALSE(flags.sending);
}

TEST_F(SessionTest, TheWaitSleepsInThePumpInsteadOfSpinning) {
  session.connect();
  line.module.ackDelayUs.reset();
  // A failed wait with a one-second limit lasts about 1.5 s here.
  EXPECT_EQ(send(kDoor), 1);
  // 1.5 s of waiting in slices of at most 50 ms: a few dozen pumps, not millions.
  EXPECT_LE(host.pumps, 40);
}

}  // namespace
}  // namespace sorvan::module
