// Configuration files: "LastSorvan.cfg" at start and close, and the load and save menus.
// Paths given as system texts (Windows-1252) are converted for the file system; paths that
// come from the file system or a dialog are used as they are, so no folder name is mangled.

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

}  // namespace

int TfrmMain::LoadConfigFile(const std::string& path) {
  return loadConfiguration(sorvan::text::cp1252ToUtf8(path), path);
}

// Throws catalogue::ConfigError (unreadable file, "PortCom" that does not convert) before
// anything is changed.
int TfrmMain::loadConfiguration(const std::string& fileSystemPath, const std::string& shownName) {
  const auto load = sorvan::catalogue::loadConfigFile(files(), fileSystemPath, shownName);
  if (load.code != 0) return 1;
  if (load.config.port && frmHardware != nullptr) frmHardware->SelectPort(*load.config.port);
  setCatalogue(load.config.records);
  repaintStatus();
  EnterBrowseWithoutSelection();
  return 0;
}

bool TfrmMain::saveConfiguration(const std::string& fileSystemPath, std::string& error) {
  const std::vector<std::string> records = catalogueRecords();
  return sorvan::catalogue::saveConfigFile(files(), fileSystemPath, chosenPort(), records, error);
}

// A failed write is silent here, as at close.
void TfrmMain::SaveConfigFile(const std::string& path) {
  std::string error;
  saveConfiguration(sorvan::text::cp1252ToUtf8(path), error);
}

void TfrmMain::SaveLastConfiguration() {
  try {
    std::string error;
    saveConfiguration(lastConfigurationPath(true), error);
  } catch (const std::exception&) {
    // Nothing may keep the window from closing.
  }
}

void TfrmMain::LoadConfigurationClick() {
  const QString chosen = chooseConfigToLoad();
  if (chosen.isEmpty()) return;
  const std::string fileSystemPath = chosen.toStdString();
  const std::string shownName = sorvan::gui::fromQt(chosen);
  try {
    if (!sorvan::catalogue::isPlainRecordListName(fileSystemPath)) {
      loadConfiguration(fileSystemPath, shownName);  // a path without a file does nothing
      return;
    }
    setCatalogue(sorvan::catalogue::loadPlainRecordList(files(), fileSystemPath, shownName));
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
  std::string error;
  if (!saveConfiguration(chosen.toStdString(), error)) {
    sorvan::gui::messages().showMessage("The configuration could not be saved to \"" +
                                            sorvan::gui::fromQt(chosen) +
                                            "\": " + sorvan::text::utf8ToCp1252(error),
                                        "Error");
  }
}
