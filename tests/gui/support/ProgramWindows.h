#pragma once
// The windows as the program makes them, for GUI tests: messages recorded instead of
// shown, "LastSorvan.cfg" in a temporary folder, the end of the process recorded instead of
// done, and dialogs answered by the test.

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "gui/support/RecordingSink.h"

namespace sorvan::gui {
class MainWindow;
}

namespace sorvan::test {

class ProgramWindows {
 public:
  ProgramWindows();
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  gui::MainWindow& main() const;
  // Where the main window reads and writes "LastSorvan.cfg" (UTF-8 path).
  std::string lastConfigPath() const;
  QString folder() const { return dir_.path(); }

  RecordingSink sink;
  std::vector<int> exitCodes;  // codes the main window asked the process to end with
  QString nextLoadChoice;      // what the open dialog answers (empty: cancelled)
  QString nextSaveChoice;      // what the save dialog answers (empty: cancelled)

 private:
  QTemporaryDir dir_;
};

std::string readBytes(const QString& path);
void writeBytes(const QString& path, const std::string& bytes);

}  // namespace sorvan::test
