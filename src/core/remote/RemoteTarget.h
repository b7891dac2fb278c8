#pragma once
// What the remote commands act on: the main window with its catalogue list, frame panel and
// status bar, the hardware settings window's port choice and the script runner. The commands
// call the very operations the window's own buttons and menus use.

#include <string>
#include <vector>

#include "core/frame/ValueLists.h"

namespace sorvan::remote {

enum class Modulation { Ask, Fsk };

class RemoteTarget {
 public:
  virtual ~RemoteTarget() = default;

  // ---- Window ----
  virtual void setWindowVisible(bool visible) = 0;
  // Writes a text panel of the status bar (1 or 2) and repaints it at once.
  virtual void setStatusText(int panel, const std::string& text) = 0;
  // Runs the events already waiting, without waiting for more.
  virtual void processPendingEvents() = 0;

  // ---- Configuration and port ----
  // Loads a configuration file (port and catalogue): 0 when it was read, 1 when no file is
  // at `path` (nothing changes). Texts are Windows-1252.
  virtual int loadConfiguration(const std::string& path) = 0;
  // Chooses COM`number` (1..6) for the next connection and repaints the status bar's port.
  virtual void choosePort(int number) = 0;

  // ---- Catalogue ----
  // Position of the first entry, frame or script, named exactly `name`; -1 when none is.
  virtual int findEntry(const std::string& name) = 0;
  virtual std::string entryRecord(int position) = 0;
  // Selects the entry and shows it as a click on the list does (a frame is also encoded).
  virtual void selectEntry(int position) = 0;

  // ---- Frame panel ----
  virtual void setFrameContent(const std::string& content) = 0;
  // The item texts of the bit duration or settle time list, as the panel shows them.
  virtual std::vector<std::string> valueItems(frame::ValueList list) = 0;
  // Selects an item without running the list's change handler.
  virtual void selectValueItem(frame::ValueList list, int index) = 0;
  virtual void setModulation(Modulation modulation) = 0;
  // Encodes the panel's content; false after the encoder's message.
  virtual bool encodeFrame() = 0;
  // The record of the frame as the panel holds it, the catalogue unchanged; empty after the
  // timing check's message when the check refuses it.
  virtual std::string buildFrameRecord() = 0;

  // ---- Long operations: they let events run until they end ----
  // Transmits the module command held in a record (connecting first when needed) and waits
  // for the module; failures are reported to the user.
  virtual void sendFrameRecord(const std::string& record) = 0;
  // Checks and runs the script of the script panel; returns when the run has ended.
  virtual void runScript() = 0;
};

}  // namespace sorvan::remote
