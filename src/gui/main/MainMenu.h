#pragma once
// The main window's menu bar: "&Program", "&Edit" (undo and redo of catalogue changes), the
// top-level "&Connection" and "&Send", "&Window" and "Help", with their short cuts (Ctrl+O,
// Ctrl+S, Ctrl+Z, Ctrl+Shift+Z, F1, Shift+F1). Each item says what was asked through a
// signal; the window answers and sets the captions and enabling back through the setters.
// Captions set from outside keep their access keys.

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

namespace sorvan::gui {

class MainMenu : public QObject {
  Q_OBJECT

 public:
  // Builds the menus on the window's menu bar and its short cuts on the window.
  explicit MainMenu(QMainWindow* window);

  // "&Send" is the Send button's twin: same caption ("Send", "Stop", "Execute", given
  // without access key), same enabling.
  void setSendCaption(const QString& caption);
  void setSendEnabled(bool enabled);
  // "&Connection" reads "Deconnection" while the link is open, when "Hardware settings..."
  // is disabled.
  void showLinkOpen(bool open);
  // "&Undo" and "&Redo" name the change they act on; disabled without one.
  void setUndoState(bool enabled, const QString& change);
  void setRedoState(bool enabled, const QString& change);

 signals:
  void hardwareSettingsRequested();
  void loadConfigurationRequested();
  void saveConfigurationRequested();
  void undoRequested();
  void redoRequested();
  void quitRequested();
  void connectionRequested();
  void sendRequested();
  void minimizeRequested();
  void maximizeRequested();
  void stayOnTopToggled(bool onTop);
  void tracesRequested();
  void waveformRequested();
  void exportWaveformRequested();
  void helpIndexRequested();
  void helpContentRequested();
  void schematicRequested();
  void aboutRequested();

 private:
  void buildProgramMenu(QMenu* menu);
  void buildEditMenu(QMenu* menu);
  void buildWindowMenu(QMenu* menu);
  void buildHelpMenu(QMainWindow* window, QMenu* menu);

  QAction* hardwareSettingsAction_ = nullptr;
  QAction* connectionAction_ = nullptr;
  QAction* sendAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
};

}  // namespace sorvan::gui
