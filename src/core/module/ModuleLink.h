#pragma once
// The module end of the serial link: connection, firmware check and the port query of the
// module search, spoken over the program's single SerialLine.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/host/MessageSink.h"
#include "core/module/SerialLine.h"

namespace sorvan::module {

class ModuleLink {
 public:
  // Messages go to `messages` at the moment they are shown, so a sink that forwards to a
  // replaceable one (the program's, a test recorder) is fine.
  ModuleLink(SerialLine& line, MessageSink& messages);

  // True while a connection to a module is established: port open, DTR and RTS on, module
  // answered. Set and cleared by ConnectModule, CheckFirmware and DisconnectModule only.
  bool linkOpen() const { return linkOpen_; }
  // The port of the open link (1..12), 0 while the link is closed.
  int linkPort() const { return linkOpen_ ? linkPort_ : 0; }
  // True while a connection, disconnection or module query is exchanging with the module.
  bool busy() const { return busy_; }
  // Which of COM1..COM12 the system declares, as last found by ListPresentPorts; index 0
  // is unused.
  const std::array<bool, 13>& portPresent() const { return portPresent_; }
  SerialLine& line() { return line_; }

  // How the unhurried waits pass: the module's start-up and shut-down (300 ms), its answer
  // time (50 ms) and the query's 10 ms polls. A waiter may let the window's events run
  // meanwhile; it returns false to abandon a module query under way. Without one the waits
  // block on the line (precise waits and sleeps).
  using Waiter = std::function<bool(std::int64_t microseconds)>;
  void setWaiter(Waiter waiter) { waiter_ = std::move(waiter); }

  void listPresentPorts();

  // Opens COM`port` (0: none chosen), switches DTR and RTS on and checks that a module
  // answers the version query. Tells the user why when the link stays closed.
  void connectModule(int port);
  // Switches the lines off, waits 300 ms and closes the port when one is open.
  void disconnectModule();
  // True when the module's application version is at least major.minor; otherwise the user
  // has been told and the link is closed. A module without its application (the answer
  // C0 DE DD 87) never passes.
  bool checkFirmware(int major, int minor);

  // What the module on COM`port` answers: a digit (6 or more: a module answered) and the
  // text for the user, e.g. "7Boot v2 - Appli v3.1", "1No response", "0COM port error",
  // "1Stopped" (abandoned by the waiter). Opens and closes the port itself; never call it
  // while the link is open.
  std::string queryModule(int port);

 private:
  // Shows `message`, closes the link and returns false.
  bool refuseFirmware(const std::string& message);
  // One unhurried wait; false when the waiter abandons the exchange.
  bool pause(std::int64_t microseconds, bool precise);
  int pollBootByte();
  std::array<int, 4> collectVersionAnswer();
  std::string askModule();
  void closeLink();

  SerialLine& line_;
  MessageSink& messages_;
  Waiter waiter_;
  bool linkOpen_ = false;
  int linkPort_ = 0;
  bool busy_ = false;
  bool abandoned_ = false;  // the waiter abandoned the query under way
  std::array<bool, 13> portPresent_{};
};

}  // namespace sorvan::module
