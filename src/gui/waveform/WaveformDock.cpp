/*
 * Builds the dock and keeps its view in step with the frame panel, fetching the settings through
 * source_ each time. refresh and exportWaveform follow the same path: no settings, then keying,
 * which may fail with a message, then the keyed signal. Refreshes asked for in a row are merged
 * through a single-shot zero-interval timer that fires once control returns to the event loop.
 */
#include "gui/waveform/WaveformDock.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QSaveFile>
#include <QTimer>

#include "core/signal/SettingsKeying.h"
#include "core/signal/VcdWriter.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/waveform/WaveformView.h"

namespace sorvan::gui {

WaveformDock::WaveformDock(QMainWindow* window, SettingsSource source)
    : QDockWidget("Waveform", window), source_(std::move(source)) {
  setObjectName("waveformDock");
  view_ = new WaveformView(this);
  setWidget(view_);
  refreshTimer_ = new QTimer(this);
  refreshTimer_->setObjectName("waveformRefreshTimer");
  refreshTimer_->setSingleShot(true);
  // Repeated start() calls before the event loop runs restart the same pending shot, so they add
  // up to one refresh.
  refreshTimer_->setInterval(0);
  connect(refreshTimer_, &QTimer::timeout, this, &WaveformDock::refresh);
  // While hidden, the dock skips scheduled refreshes, so it catches up when shown.
  connect(this, &QDockWidget::visibilityChanged, this, [this](bool shown) {
    if (shown) refresh();
  });
  // The dialog is the default; setExportFileChooser replaces it.
  chooseFile_ = [this] { return chooseFileByDialog(); };
  window->addDockWidget(Qt::BottomDockWidgetArea, this);
  // Floating, so the main window keeps its own layout until the user docks it.
  setFloating(true);
  resize(760, 260);
  hide();
}

void WaveformDock::scheduleRefresh() {
  // A hidden dock does no work here; showing it refreshes it instead.
  if (isVisible()) refreshTimer_->start();
}

void WaveformDock::refresh() {
  const std::optional<frame::FrameSettings> settings = source_();
  if (!settings) {
    view_->setMessage("No frame selected");
    return;
  }
  const signal::SettingsKeying keying = signal::keyedFrameOfSettings(*settings);
  if (!keying.frame) {
    view_->setMessage(toQt(keying.message));
    return;
  }
  view_->setSignal(signal::keySignal(*keying.frame));
}

void WaveformDock::showAndRaise() {
  show();
  raise();
  activateWindow();
  refresh();
}

void WaveformDock::exportWaveform() {
  const std::optional<frame::FrameSettings> settings = source_();
  if (!settings) {
    messages().showMessage("No frame selected");
    return;
  }
  const signal::SettingsKeying keying = signal::keyedFrameOfSettings(*settings);
  if (!keying.frame) {
    messages().showMessage(keying.message);
    return;
  }
  // The user is asked for a path only once the frame is known to key.
  const QString path = chooseFile_();
  if (path.isEmpty()) return;
  const std::string text = signal::vcdOf(signal::keySignal(*keying.frame), settings->name);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any old file whole.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.commit()) {
    messages().showMessage("Cannot write \"" + fromQt(path) + "\"", "Error");
  }
}

QString WaveformDock::chooseFileByDialog() {
  QFileDialog dialog(this, "Export waveform", QString(), "Value Change Dump (*.vcd)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("vcd");
  // Cancelling gives an empty path, which exportWaveform treats as giving up.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace sorvan::gui
