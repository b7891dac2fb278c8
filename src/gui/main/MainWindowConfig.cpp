// Configuration files: "LastSorvan.cfg" at start and close, and the load and save menus.
// Paths given as system texts (Windows-1252) are converted for the file system; paths that
// come from the file system or a dialog are used as they are, so no folder name is mangled.

#include "core/catalogue/ConfigStore.h"
#include "core/catalogue/SampleCatalogue.h"
#include "core/text/Cp1252.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "platform/FileStore.h"

namespace sorvan::gui {

namespace {

platform::FileStore& files() {
  static platform::FileStore store;
  return store;
}

}  // namespace

int MainWindow::loadConfigFile(const std::string& path) {
  return loadConfiguration(text::cp1252ToUtf8(path), path);
}

// Throws catalogue::ConfigError (unreadable file, "PortCom" that does not convert) before
// anything is changed.
int MainWindow::loadConfiguration(const std::string& fileSystemPath, const std::string& shownName) {
  const auto load = catalogue::loadConfigFile(files(), fileSystemPath, shownName);
  if (load.code != 0) return 1;
  rememberCatalogue("Load", load.config.port.has_value());
  applyConfiguration(load.config);
  return 0;
}

// One bad value must not lock the user out of the program: a "PortCom" that does not convert
// is told, with the file and the value, and the catalogue loads with no port chosen.
int MainWindow::loadLastConfiguration(const std::string& fileSystemPath,
                                      const std::string& shownName) {
  std::string portProblem;
  const auto load = catalogue::loadConfigFile(files(), fileSystemPath, shownName, portProblem);
  if (load.code != 0) return 1;
  applyConfiguration(load.config);
  if (portProblem.empty()) return 0;
  setChosenPort(0);
  repaintStatus();
  messages().showMessage(portProblem +
                         "\nNo COM port is chosen: choose one in \"Hardware settings...\".");
  return 0;
}

void MainWindow::applyConfiguration(const catalogue::LoadedConfig& config) {
  if (config.port) setChosenPort(*config.port);
  catalogue_->setRecords(config.records);
  repaintStatus();
  enterBrowseWithoutSelection();
}

// A first start (no "LastSorvan.cfg" yet) opens the sample catalogue, so there is something to
// send and execute at once; closing saves it as "LastSorvan.cfg" like any catalogue.
void MainWindow::loadSampleCatalogue() {
  applyConfiguration(catalogue::parseConfigFile(catalogue::sampleCatalogueText(),
                                                catalogue::kSampleCatalogueName));
}

bool MainWindow::saveConfiguration(const std::string& fileSystemPath, std::string& error) {
  return catalogue::saveConfigFile(files(), fileSystemPath, chosenPort(), catalogue_->records(),
                                   error);
}

// A failed write is silent here, as at close.
void MainWindow::saveConfigFile(const std::string& path) {
  std::string error;
  saveConfiguration(text::cp1252ToUtf8(path), error);
}

void MainWindow::saveLastConfiguration() {
  try {
    std::string error;
    saveConfiguration(lastConfigurationPath_(true), error);
  } catch (const std::exception&) {
    // Nothing may keep the window from closing.
  }
}

void MainWindow::loadConfigurationFromDialog() {
  const QString chosen = chooseConfigToLoad_();
  if (chosen.isEmpty()) return;
  const std::string fileSystemPath = chosen.toStdString();
  const std::string shownName = fromQt(chosen);
  try {
    if (!catalogue::isPlainRecordListName(fileSystemPath)) {
      loadConfiguration(fileSystemPath, shownName);  // a path without a file does nothing
      return;
    }
    const std::vector<std::string> records =
        catalogue::loadPlainRecordList(files(), fileSystemPath, shownName);
    rememberCatalogue("Load");
    catalogue_->setRecords(records);
    enterBrowseWithoutSelection();
  } catch (const std::exception& error) {
    // The catalogue and the port stay as they were; the program goes on.
    messages().showMessage(error.what());
  }
}

// Unlike the save at close, a save the user asked for says when it failed, so no one
// believes a configuration is kept when it is not.
void MainWindow::saveConfigurationFromDialog() {
  const QString chosen = chooseConfigToSave_();
  if (chosen.isEmpty()) return;
  std::string error;
  if (!saveConfiguration(chosen.toStdString(), error)) {
    messages().showMessage("The configuration could not be saved to \"" + fromQt(chosen) +
                               "\": " + text::utf8ToCp1252(error),
                           "Error");
  }
}

}  // namespace sorvan::gui
