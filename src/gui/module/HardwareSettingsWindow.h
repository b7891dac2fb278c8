#pragma once
// The hardware settings window: the choice of the module's COM port (COM1..COM12), the search
// of all ports for modules ("Auto find") and the test of one port when its button is pressed.
// It also owns the program's link to the module.

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace sorvan {
class MessageSink;
class SerialLine;
}  // namespace sorvan

namespace sorvan::module {
class ModuleLink;
}

namespace sorvan::gui {

class HardwareSettingsWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPortCount = 12;

  explicit HardwareSettingsWindow(QWidget* parent = nullptr);
  ~HardwareSettingsWindow() override;

  // The number 1..12 of the first checked port button, 0 when none is checked.
  int selectedPort() const;
  // Checks port button `number` (the others uncheck); ignores numbers outside 1..12.
  void selectPort(int number);
  // Leaves no port chosen (a configuration whose port could not be read).
  void clearPortChoice();

  // The program's link to the module (its port is open only while connected or querying).
  sorvan::module::ModuleLink& link() { return *link_; }
  sorvan::SerialLine& line() { return *line_; }

  // The port buttons and their answer labels (objectNames "portButton1", "portAnswerLabel1"...).
  QRadioButton* portButton(int port) const { return portButtons_.at(static_cast<size_t>(port)); }
  QLabel* portAnswerLabel(int port) const {
    return portAnswerLabels_.at(static_cast<size_t>(port));
  }

 public slots:
  void confirmChoice();
  void restoreChoice();
  // Starts a module search, or stops the one under way (the button reads "Stop" then).
  void findModules();
  void showAutoFindHelp();
  void showHardwareVersion();
  // Tests the module on `port` and shows its answer in the port's label.
  void testPort(int port);

 signals:
  // The chosen port changed (status panel 0 shows it).
  void portChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  // Escape presses Cancel.
  void reject() override;

 private:
  // Layout (HardwareSettingsLayout.cpp)
  void buildComGroup();
  void buildTopRow();
  void buildPortRows();
  void buildInvertGroup();
  void buildEdgeGroup();
  void buildButtons();
  void placeButtons();
  // Sizes that follow the font: the designed ones unless the font needs more.
  struct Geometry {
    int rowPitch, topRowTop, topRowHeight, firstPortTop, radioWidth, groupWidth, groupHeight;
    int clientWidth, buttonHeight;
  };
  static Geometry geometryFor(const QFont& font);

  // The link (HardwareSettingsLink.cpp)
  void initLink();
  // Also called when adapters are plugged or unplugged.
  void showDevicePaths();
  // The link's waits: events run (the user's input only during a search or a port test,
  // which it may stop); false once the search or test is to stop.
  bool waitForLink(std::int64_t microseconds);
  void searchPorts(const std::array<bool, 13>& present);

  void prepareShowing();
  void setPortLabel(int port, const std::string& resultText);
  void uncheckAllPorts();
  void notifyIfPortChanged();

  // Controls (objectName = member name without '_'); port arrays are indexed 1..12.
  QGroupBox* portGroup_ = nullptr;
  QFrame* findRowShade_ = nullptr;
  QPushButton* autoFindButton_ = nullptr;
  QLabel* autoFindHelpLabel_ = nullptr;
  QLabel* versionLabel_ = nullptr;
  std::array<QRadioButton*, kPortCount + 1> portButtons_{};
  std::array<QLabel*, kPortCount + 1> portAnswerLabels_{};
  QGroupBox* invertGroup_ = nullptr;
  std::array<QRadioButton*, 5> invertNoButtons_{};   // rows 1..4
  std::array<QRadioButton*, 5> invertYesButtons_{};  // rows 1..4
  QGroupBox* edgeGroup_ = nullptr;
  QRadioButton* risingEdgeButton_ = nullptr;
  QRadioButton* fallingEdgeButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;

  std::unique_ptr<sorvan::MessageSink> linkMessages_;
  std::unique_ptr<sorvan::SerialLine> line_;
  std::unique_ptr<sorvan::module::ModuleLink> link_;
  Geometry geometry_{};
  int savedPort_ = 0;
  std::array<bool, 5> savedInvert_{};
  int lastNotifiedPort_ = 0;
  bool searching_ = false;
  bool testing_ = false;  // a single port's test is under way
  bool searchAbandoned_ = false;
};

}  // namespace sorvan::gui
