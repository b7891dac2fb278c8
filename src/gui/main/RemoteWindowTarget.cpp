/*
 * Carries the remote commands' calls over to the main window, its catalogue and frame panels, and
 * the hardware settings window's port choice. Each method forwards to one existing window or panel
 * operation and returns that operation's result unchanged. Calls that change the status bar or the
 * port repaint it at once rather than on a later event loop pass. The target holds only a
 * reference to the window, so the window must outlive it.
 */
#include "gui/main/RemoteWindowTarget.h"

#include <QCoreApplication>

#include "core/catalogue/CatalogueRecord.h"
#include "gui/AppWindows.h"
#include "gui/QtText.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/module/HardwareSettingsWindow.h"

namespace sorvan::gui {

void RemoteWindowTarget::setWindowVisible(bool visible) {
  window_.setVisible(visible);
}

void RemoteWindowTarget::setStatusText(int panel, const std::string& text) {
  // Panel numbers go to the window unchanged.
  window_.setStatusText(panel, toQt(text));
  window_.repaintStatus();
}

void RemoteWindowTarget::processPendingEvents() {
  // Runs the calling thread's pending events, so a long command keeps the windows responsive.
  QCoreApplication::processEvents();
}

int RemoteWindowTarget::loadConfiguration(const std::string& path) {
  // The window's return value is passed back as it is.
  return window_.loadConfigFile(path);
}

void RemoteWindowTarget::choosePort(int number) {
  // Without a hardware settings window the port stays as it was, but the status bar is still
  // repainted.
  if (hardwareSettingsWindow() != nullptr) hardwareSettingsWindow()->selectPort(number);
  window_.repaintStatus();
}

int RemoteWindowTarget::findEntry(const std::string& name) {
  // The search covers the catalogue's current records, not just what the list shows.
  return catalogue::findCatalogueEntry(window_.catalogue().records(), name);
}

std::string RemoteWindowTarget::entryRecord(int position) {
  return window_.catalogue().recordAt(position);
}

// As a click on the list: the selection handler shows the entry (and encodes a frame).
void RemoteWindowTarget::selectEntry(int position) {
  window_.catalogue().selectIndex(position);
  // Selecting the index alone does not show the entry, so the show step is called explicitly.
  window_.showSelectedEntry();
}

void RemoteWindowTarget::setFrameContent(const std::string& content) {
  window_.framePanel().setContent(content);
}

std::vector<std::string> RemoteWindowTarget::valueItems(frame::ValueList list) {
  return window_.framePanel().valueItems(list);
}

void RemoteWindowTarget::selectValueItem(frame::ValueList list, int index) {
  window_.framePanel().selectValueItem(list, index);
}

void RemoteWindowTarget::setModulation(remote::Modulation modulation) {
  // Only Fsk sets the flag; any other modulation clears it.
  window_.framePanel().setModulation(modulation == remote::Modulation::Fsk);
}

bool RemoteWindowTarget::encodeFrame() {
  return window_.framePanel().encodeFrame();
}

std::string RemoteWindowTarget::buildFrameRecord() {
  return window_.framePanel().buildFrameRecord();
}

void RemoteWindowTarget::sendFrameRecord(const std::string& record) {
  window_.sendFrameRecord(record);
}

void RemoteWindowTarget::runScript() {
  window_.runScript();
}

}  // namespace sorvan::gui
