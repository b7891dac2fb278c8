// Connection, firmware check and module query against a scripted module.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeSerialLine.h"
#include "core/module/ModuleLink.h"

namespace sorvan::module {
namespace {

using ::testing::ElementsAre;
using testing::FakeClock;
using testing::FakeHost;
using testing::FakeSerialLine;
using ::testing::IsEmpty;

// Members are built in declaration order, so the clock exists before the line, the line before the
// host, and both before the link that holds them.
struct LinkFixture : ::testing::Test {
  FakeClock clock;
  FakeSerialLine line{clock};
  FakeHost host{clock, line};
  ModuleLink link{line, host};
};

using ModuleLinkTest = LinkFixture;

TEST_F(ModuleLinkTest, ConnectOpensWithLinesOnAndChecksPresence) {
  link.connectModule(2);
  EXPECT_TRUE(link.linkOpen());
  EXPECT_TRUE(line.dtr && line.rts);
  // Connecting opens the port, raises DTR and then RTS, and waits 300 ms before draining the
  // input. It then writes the two bytes 07 00 as a presence check and waits 50 ms before draining
  // again.
  EXPECT_THAT(line.log, ElementsAre("open 2", "dtr 1", "rts 1", "wait 300000", "drain", "write 07",
                                    "write 00", "wait 50000", "drain"));
  EXPECT_THAT(host.messages, IsEmpty());
}

// Each case builds its own clock, line, host and link, so the log and messages of one case never
// reach the next.
TEST_F(ModuleLinkTest, ConnectRefusals) {
  struct Case {
    int port;
    std::set<int> openable;
    std::vector<std::string> wire;
    std::string message;
  };
  const std::string why = "COM4 (/dev/ttyUSB0): Permission denied";
  // Port 0 is refused before any open is tried, so the wire stays empty. Port 4 is outside the
  // openable set, so the open is tried, and the line's failure text follows the message after a
  // newline.
  const Case cases[] = {
      {0, {1}, {}, "You must choose a port COM"},
      {4, {1}, {"open 4"}, "This COM port can not be opened\n" + why},
  };
  for (const auto& c : cases) {
    FakeClock clk;
    FakeSerialLine l{clk};
    FakeHost h{clk, l};
    ModuleLink ml{l, h};
    l.openable = c.openable;
    l.openFailureText = why;
    ml.connectModule(c.port);
    EXPECT_FALSE(ml.linkOpen()) << c.port;
    EXPECT_EQ(l.log, c.wire) << c.port;
    EXPECT_THAT(h.messages, ElementsAre(FakeHost::Message{c.message, "Error"})) << c.port;
  }
}

TEST_F(ModuleLinkTest, SilentModuleIsReportedAndTheLinkCloses) {
  // An empty version makes the fake module stay silent to 07 00.
  line.module.version.clear();
  link.connectModule(1);
  EXPECT_FALSE(link.linkOpen());
  EXPECT_FALSE(line.isOpen());
  EXPECT_THAT(host.messages, ElementsAre(FakeHost::Message{"No response from Dovo module", ""}));
  // After the unanswered 50 ms wait the link drops DTR and RTS, waits 300 ms and closes, the same
  // steps a disconnect takes.
  EXPECT_THAT(line.logFrom("wait 50000"),
              ElementsAre("wait 50000", "dtr 0", "rts 0", "wait 300000", "close"));
}

TEST_F(ModuleLinkTest, FirmwareCheckAgainstThreeZero) {
  struct Case {
    std::vector<std::uint8_t> answer;
    bool accepted;
  };
  // The major number decides first and the minor only on a tie. So 2.9 and 2.255 fail against 3.0
  // even though their minor is larger, while 3.0, 3.1 and 4.0 pass.
  const Case cases[] = {
      {{0xF8, 2, 9}, false}, {{0xF8, 3, 0}, true},    {{0xF8, 3, 1}, true},
      {{0xF8, 4, 0}, true},  {{0xF8, 2, 255}, false},
  };
  for (const auto& c : cases) {
    FakeClock clk;
    FakeSerialLine l{clk};
    FakeHost h{clk, l};
    ModuleLink ml{l, h};
    l.module.version = c.answer;
    ml.connectModule(1);
    ASSERT_TRUE(ml.linkOpen());
    EXPECT_EQ(ml.checkFirmware(3, 0), c.accepted) << int(c.answer[1]) << "." << int(c.answer[2]);
    // A refused version also closes both the link and the port.
    EXPECT_EQ(ml.linkOpen(), c.accepted);
    EXPECT_EQ(l.isOpen(), c.accepted);
    if (!c.accepted) {
      EXPECT_THAT(h.messages, ElementsAre(FakeHost::Message{
                                  "You must update Dovo module firmware before use this "
                                  "program.\nVersion must be >= 3.0",
                                  ""}));
    } else {
      EXPECT_THAT(h.messages, IsEmpty());
    }
  }
}

TEST_F(ModuleLinkTest, DisconnectSwitchesLinesOffBeforeClosing) {
  link.connectModule(1);
  // The log is cleared after connecting, so only the disconnect's own steps are compared.
  line.log.clear();
  link.disconnectModule();
  EXPECT_FALSE(link.linkOpen());
  EXPECT_THAT(line.log, ElementsAre("dtr 0", "rts 0", "wait 300000", "close"));
  line.log.clear();
  link.disconnectModule();  // nothing open: nothing on the wire
  EXPECT_THAT(line.log, IsEmpty());
}

TEST_F(ModuleLinkTest, TheOpenLinkNamesItsPort) {
  // The result is 0 whenever no link is open. That holds before connecting, after disconnecting,
  // and after a connection refused for silence.
  EXPECT_EQ(link.linkPort(), 0);
  link.connectModule(3);
  EXPECT_EQ(link.linkPort(), 3);
  link.disconnectModule();
  EXPECT_EQ(link.linkPort(), 0);
  line.module.version.clear();  // refused: no port is the link's
  link.connectModule(2);
  EXPECT_EQ(link.linkPort(), 0);
}

// A waiter takes the unhurried waits off the line (so a window can let its events run).
TEST_F(ModuleLinkTest, AWaiterTakesTheUnhurriedWaits) {
  std::vector<std::int64_t> waits;
  std::vector<bool> busy;
  // The waiter advances the fake clock itself and returns true to let the step go on. Because it
  // takes every wait, no "wait" entry reaches the line's log.
  link.setWaiter([&](std::int64_t us) {
    waits.push_back(us);
    busy.push_back(link.busy());
    clock.us += us;
    return true;
  });
  link.connectModule(1);
  link.disconnectModule();
  // Three waits occur: connect's 300 ms start-up, its 50 ms answer wait, and the 300 ms of
  // disconnect. The link reports busy during each of them.
  EXPECT_THAT(waits, ElementsAre(300000, 50000, 300000));
  EXPECT_THAT(busy, ElementsAre(true, true, true));
  EXPECT_FALSE(link.busy());
  EXPECT_EQ(std::count_if(line.log.begin(), line.log.end(),
                          [](const std::string& e) { return e.starts_with("wait"); }),
            0);
  // A connection asked for while a query holds the port is refused, the query goes on.
  waits.clear();
  std::string nested;
  // This waiter tries a connection only at the query's first wait, when waits is still empty. It
  // keeps the host's last message text, or an empty text if there is none.
  link.setWaiter([&](std::int64_t us) {
    if (waits.empty()) {
      link.connectModule(2);
      nested = host.messages.empty() ? "" : host.messages.back().text;
    }
    waits.push_back(us);
    clock.us += us;
    return true;
  });
  EXPECT_EQ(link.queryModule(1), "7Boot v2 - Appli v3.1");
  // The nested refusal carries the bare message with no line reason appended, and the query's
  // result is unaffected.
  EXPECT_EQ(nested, "This COM port can not be opened");
  EXPECT_FALSE(link.linkOpen());
}

TEST_F(ModuleLinkTest, ListPresentPortsFollowsTheLine) {
  // portPresent is indexed by port number, so only entries 2 and 12 are set among 0 to 12.
  line.present = {2, 12};
  link.listPresentPorts();
  for (int p = 0; p <= 12; ++p) EXPECT_EQ(link.portPresent()[p], p == 2 || p == 12) << p;
}

TEST(ModuleQueryTest, ResultTexts) {
  struct Case {
    std::optional<std::uint8_t> boot;
    std::vector<std::uint8_t> version;
    std::string result;
  };
  // Each result starts with a digit for the outcome. Missing version bytes after F8 count as zero,
  // giving 3.0 and then 0.0. After C0 DE, only the tail DD 87 gives "6Update Boot v2 - No Appli";
  // another tail, or an unknown first byte, gives "8Update Boot KO". No version answer gives 6,
  // and no boot answer gives 1.
  const Case cases[] = {
      {2, {0xF8, 3, 1}, "7Boot v2 - Appli v3.1"},
      {2, {0xF8, 3}, "7Boot v2 - Appli v3.0"},
      {2, {0xF8}, "7Boot v2 - Appli v0.0"},
      {2, {0xC0, 0xDE, 0xDD, 0x87}, "6Update Boot v2 - No Appli"},
      {2, {0xC0, 0xDE, 0x00, 0x00}, "8Update Boot KO"},
      {2, {0x12, 0x34, 0x56}, "8Update Boot KO"},
      {2, {}, "6Boot v2 - No Appli"},
      {255, {0xF8, 10, 200}, "7Boot v255 - Appli v10.200"},
      {std::nullopt, {0xF8, 3, 1}, "1No response"},
  };
  for (const auto& c : cases) {
    FakeClock clock;
    FakeSerialLine line{clock};
    FakeHost host{clock, line};
    ModuleLink link{line, host};
    line.module.boot = c.boot;
    line.module.version = c.version;
    EXPECT_EQ(link.queryModule(3), c.result);
    // Every outcome of a query leaves the port closed, no link open and no message shown.
    EXPECT_FALSE(line.isOpen()) << c.result;
    EXPECT_FALSE(link.linkOpen()) << c.result;
    EXPECT_THAT(host.messages, IsEmpty());
    // Never longer than start-up, boot polls and the 5 s version collection.
    EXPECT_LE(clock.us, 300000 + 50000 + 5000000) << c.result;
  }
}

TEST(ModuleQueryTest, PortThatCannotBeOpened) {
  FakeClock clock;
  FakeSerialLine line{clock};
  FakeHost host{clock, line};
  ModuleLink link{line, host};
  // With no port openable, the only step on the wire is the failed open.
  line.openable = {};
  EXPECT_EQ(link.queryModule(5), "0COM port error");
  EXPECT_THAT(line.log, ElementsAre("open 5"));
}

TEST(ModuleQueryTest, NeverTakesThePortFromAnOpenLink) {
  FakeClock clock;
  FakeSerialLine line{clock};
  FakeHost host{clock, line};
  ModuleLink link{line, host};
  link.connectModule(1);
  line.log.clear();
  // A query that finds the link holding a port answers with the port error before touching the
  // wire, and the link keeps its port.
  EXPECT_EQ(link.queryModule(2), "0COM port error");
  EXPECT_THAT(line.log, IsEmpty());
  EXPECT_TRUE(link.linkOpen());
  EXPECT_TRUE(line.isOpen());
}

TEST(ModuleQueryTest, WireSequence) {
  FakeClock clock;
  FakeSerialLine line{clock};
  FakeHost host{clock, line};
  ModuleLink link{line, host};
  EXPECT_EQ(link.queryModule(1), "7Boot v2 - Appli v3.1");
  // The query drains the input, writes F5 B2 00 00 00 00 58 one byte at a time and sleeps 10 ms.
  // It then sends the version request 07 00 and sleeps in 10 ms steps until the answer is
  // complete, and closes the port without dropping DTR or RTS first.
  EXPECT_THAT(line.log, ElementsAre("open 1", "dtr 1", "rts 1", "wait 300000", "drain", "write F5",
                                    "write B2", "write 00", "write 00", "write 00", "write 00",
                                    "write 58", "sleep 10", "write 07", "write 00", "sleep 10",
                                    "sleep 10", "sleep 10", "close"));
}

// A search that is stopped ends the query under way at its next wait, port closed.
TEST(ModuleQueryTest, AWaiterCanAbandonTheQuery) {
  // The waiter allows waitsAllowed waits and refuses the next, so the query always sees
  // waitsAllowed + 1 waits. It gives up at the refused one with "1Stopped".
  for (int waitsAllowed : {0, 1, 3}) {
    FakeClock clock;
    FakeSerialLine line{clock};
    FakeHost host{clock, line};
    ModuleLink link{line, host};
    line.module.version.clear();
    int waits = 0;
    link.setWaiter([&](std::int64_t us) {
      clock.us += us;
      return waits++ < waitsAllowed;
    });
    EXPECT_EQ(link.queryModule(1), "1Stopped") << waitsAllowed;
    EXPECT_EQ(waits, waitsAllowed + 1);
    EXPECT_EQ(line.log.back(), "close");
    EXPECT_FALSE(line.isOpen());
    EXPECT_FALSE(link.busy());
  }
}

TEST(ModuleQueryTest, SilentApplicationIsWaitedForFiveSeconds) {
  FakeClock clock;
  FakeSerialLine line{clock};
  FakeHost host{clock, line};
  ModuleLink link{line, host};
  line.module.version.clear();
  EXPECT_EQ(link.queryModule(1), "6Boot v2 - No Appli");
  // 500 sleeps of 10 ms make up the five seconds. The one extra matches the single sleep between
  // the first seven bytes and the version request in WireSequence.
  EXPECT_EQ(std::count(line.log.begin(), line.log.end(), "sleep 10"), 1 + 500);
}

}  // namespace
}  // namespace sorvan::module
