#include "gui/support/ProgramWindows.h"

#include <QFile>

#include "gui/MessageBoxSink.h"
#include "gui/main/CreateWindows.h"
#include "gui/main/TfrmMain.h"
#include "gui/windows/Windows.h"

namespace sorvan::test {

ProgramWindows::ProgramWindows() {
  gui::setMessages(&sink);
  gui::createWindows();
  TfrmMain& window = main();
  window.lastConfigurationPath = [this](bool) { return lastConfigPath(); };
  window.exitProcess = [this](int code) { exitCodes.push_back(code); };
  window.chooseConfigToLoad = [this] { return nextLoadChoice; };
  window.chooseConfigToSave = [this] { return nextSaveChoice; };
}

ProgramWindows::~ProgramWindows() {
  gui::destroyWindows();
  gui::setMessages(nullptr);
}

TfrmMain& ProgramWindows::main() const {
  return *frmMain;
}

std::string ProgramWindows::lastConfigPath() const {
  return dir_.filePath("LastSorvan.cfg").toStdString();
}

std::string readBytes(const QString& path) {
  QFile file(path);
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
