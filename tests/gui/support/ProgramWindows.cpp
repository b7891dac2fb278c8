/*
 * Builds the program's windows for a GUI test, routing the main window's config path, process exit
 * and file dialogs to this object's fields and temporary folder.
 */
#include "gui/support/ProgramWindows.h"

#include <QFile>

#include "gui/AppWindows.h"
#include "gui/MessageBoxSink.h"
#include "gui/main/MainWindow.h"

namespace sorvan::test {

ProgramWindows::ProgramWindows() {
  // Installed before the windows exist, so messages raised during creation are recorded.
  gui::setMessages(&sink);
  gui::createWindows();
  gui::MainWindow& window = main();
  window.setLastConfigurationPath([this](bool) { return lastConfigPath(); });
  window.setExitProcess([this](int code) { exitCodes.push_back(code); });
  window.setConfigDialogs([this] { return nextLoadChoice; }, [this] { return nextSaveChoice; });
}

ProgramWindows::~ProgramWindows() {
  gui::destroyWindows();
  gui::setMessages(nullptr);
}

gui::MainWindow& ProgramWindows::main() const {
  return *gui::mainWindow();
}

std::string ProgramWindows::lastConfigPath() const {
  return dir_.filePath("LastSorvan.cfg").toStdString();
}

std::string readBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

void writeBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
}

}  // namespace sorvan::test
