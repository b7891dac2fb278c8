#pragma once
// The module end of the serial link: connection, firmware check and the port query of the
// module search, spoken over the program's single SerialLine.

#include <array>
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
  // Which of COM1..COM12 the system declares, as last found by ListPresentPorts; index 0
  // is unused.
  const std::array<bool, 13>& portPresent() const { return portPresent_; }
  SerialLine& line() { return line_; }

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
  // text for the user, e.g. "7Boot v2 - Appli v3.1", "1No response", "0COM port error".
  // Opens and closes the port itself; never call it while the link is open.
  std::string queryModule(int port);

 private:
  // Shows `message`, closes the link and returns false.
  bool refuseFirmware(const std::string& message);

  SerialLine& line_;
  MessageSink& messages_;
  bool linkOpen_ = false;
  std::array<bool, 13> portPresent_{};
};

}  // namespace sorvan::module
