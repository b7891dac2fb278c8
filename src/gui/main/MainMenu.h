#pragma once
// The main window's menu bar: "&Program", the top-level "&Connection" and "&Send", "&Window"
// and "Help", with the F1 and Shift+F1 short cuts. Each item says what was asked through a
// signal; the window answers and sets the captions and enabling back through the setters.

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

  // "&Send" is the Send button's twin: same caption, same enabling.
  void setSendCaption(const QString& caption);
  void setSendEnabled(bool enabled);
  // "&Connection" reads "Deconnection" while the link is open, when "Hardware settings..."
  // is disabled.
  void showLinkOpen(bool open);

 signals:
  void hardwareSettingsRequested();
  void loadConfigurationRequested();
  void saveConfigurationRequested();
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
  void buildWindowMenu(QMenu* menu);
  void buildHelpMenu(QMainWindow* window, QMenu* menu);

  QAction* hardwareSettingsAction_ = nullptr;
  QAction* connectionAction_ = nullptr;
  QAction* sendAction_ = nullptr;
};

}  // namespace sorvan::gui
