#pragma once
// The "Waveform" window: a dock of the main window, floating at first, that shows the lines of
// the frame the frame panel holds and follows it as it is selected or edited; and the export of
// that frame as a Value Change Dump.

#include <QDockWidget>
#include <functional>
#include <optional>

#include "core/frame/FrameSettings.h"

class QMainWindow;
class QTimer;

namespace sorvan::gui {

class WaveformView;

class WaveformDock : public QDockWidget {
  Q_OBJECT

 public:
  // The frame panel's settings, or none when it shows no frame.
  using SettingsSource = std::function<std::optional<frame::FrameSettings>()>;
  // The file to export to; empty on cancel.
  using ChooseFile = std::function<QString()>;

  WaveformDock(QMainWindow* window, SettingsSource source);

  void setExportFileChooser(ChooseFile choose) { chooseFile_ = std::move(choose); }
  WaveformView& view() const { return *view_; }

 public slots:
  // Many changes in a row (a frame being shown) redraw once.
  void scheduleRefresh();
  void refresh();
  void showAndRaise();
  // Writes the frame of the panel to a file the user chooses; tells the user why not.
  void exportWaveform();

 private:
  QString chooseFileByDialog();

  SettingsSource source_;
  ChooseFile chooseFile_;
  WaveformView* view_ = nullptr;
  QTimer* refreshTimer_ = nullptr;
};

}  // namespace sorvan::gui
