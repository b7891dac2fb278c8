// Configuration files: "LastSorvan.cfg" at start and close, and the load and save menus.
// Paths are system texts (Windows-1252) like every other text; the file system gets UTF-8.

#include "core/catalogue/ConfigStore.h"
#include "core/text/Cp1252.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/TfrmMain.h"
#include "gui/module/TfrmHardware.h"
#include "gui/windows/Windows.h"
#include "platform/FileStore.h"

namespace {

sorvan::platform::FileStore& files() {
  static sorvan::platform::FileStore store;
  return store;
}

std::string fileSystemPath(const std::string& path) {
  return sorvan::text::cp1252ToUtf8(path);
}

}  // namespace

int TfrmMain::LoadConfigFile(const std::string& path) {
  // Throws catalogue::ConfigError (unreadable file, "PortCom" that does not convert) before
  // anything is changed.
  const auto load = sorvan::catalogue::loadConfigFile(files(), fileSystemPath(path), path);
  if (load.code != 0) return 1;
  if (load.config.port && frmHardware != nullptr) frmHardware->SelectPort(*load.config.port);
  setCatalogue(load.config.records);
  repaintStatus();
  EnterBrowseWithoutSelection();
  return 0;
}

// A failed write is silent here: the close must end the process whatever happens.
void TfrmMain::SaveConfigFile(const std::string& path) {
  std::string error;
  const std::vector<std::string> records = catalogueRecords();
  sorvan::catalogue::saveConfigFile(files(), fileSystemPath(path), chosenPort(), records, error);
}

void TfrmMain::SaveLastConfiguration() {
  try {
    SaveConfigFile(sorvan::text::utf8ToCp1252(lastConfigurationPath(true)));
  } catch (const std::exception&) {
    // Nothing may keep the window from closing.
  }
}

void TfrmMain::LoadConfigurationClick() {
  const QString chosen = chooseConfigToLoad();
  if (chosen.isEmpty()) return;
  const std::string path = sorvan::gui::fromQt(chosen);
  try {
    if (!sorvan::catalogue::isPlainRecordListName(path)) {
      LoadConfigFile(path);  // a path without a file does nothing
      return;
    }
    setCatalogue(sorvan::catalogue::loadPlainRecordList(files(), fileSystemPath(path), path));
    EnterBrowseWithoutSelection();
  } catch (const std::exception& error) {
    // The catalogue and the port stay as they were; the program goes on.
    sorvan::gui::messages().showMessage(error.what());
  }
}

// Unlike the save at close, a save the user asked for says when it failed, so no one
// believes a configuration is kept when it is not.
void TfrmMain::mnuSaveConfigurationClick() {
  const QString chosen = chooseConfigToSave();
  if (chosen.isEmpty()) return;
  const std::string path = sorvan::gui::fromQt(chosen);
  std::string error;
  const std::vector<std::string> records = catalogueRecords();
  if (!sorvan::catalogue::saveConfigFile(files(), fileSystemPath(path), chosenPort(), records,
                                         error)) {
    sorvan::gui::messages().showMessage("The configuration could not be saved to \"" + path +
                                            "\": " + sorvan::text::utf8ToCp1252(error),
                                        "Error");
  }
}
