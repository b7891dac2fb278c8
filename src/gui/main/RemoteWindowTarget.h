#pragma once
// What the remote commands act on, in the program: the main window, its catalogue and frame
// panel, the hardware settings window's port choice. Each command goes through the operation
// the window's own buttons and menus use, so a command and a click do the same thing.

#include "core/remote/RemoteTarget.h"

namespace sorvan::gui {

class MainWindow;

class RemoteWindowTarget final : public remote::RemoteTarget {
 public:
  explicit RemoteWindowTarget(MainWindow& window) : window_(window) {}

  void setWindowVisible(bool visible) override;
  void setStatusText(int panel, const std::string& text) override;
  void processPendingEvents() override;

  int loadConfiguration(const std::string& path) override;
  void choosePort(int number) override;

  int findEntry(const std::string& name) override;
  std::string entryRecord(int position) override;
  void selectEntry(int position) override;

  void setFrameContent(const std::string& content) override;
  std::vector<std::string> valueItems(frame::ValueList list) override;
  void selectValueItem(frame::ValueList list, int index) override;
  void setModulation(remote::Modulation modulation) override;
  bool encodeFrame() override;
  std::string buildFrameRecord() override;

  void sendFrameRecord(const std::string& record) override;
  void runScript() override;

 private:
  MainWindow& window_;
};

}  // namespace sorvan::gui
