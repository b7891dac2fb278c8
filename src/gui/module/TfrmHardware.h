#pragma once
// The hardware settings window: the choice of the module's COM port (COM1..COM12), the search
// of all ports for modules ("Auto find") and the test of one port when its button is pressed.
// It also owns the program's link to the module.

#include <QDialog>
#include <array>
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

class TfrmHardware : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPortCount = 12;

  explicit TfrmHardware(QWidget* parent = nullptr);
  ~TfrmHardware() override;

  // The number 1..12 of the first checked port button, 0 when none is checked.
  int SelectedPort() const;
  // Checks port button `number` (the others uncheck); ignores numbers outside 1..12.
  void SelectPort(int number);

  // The program's link to the module (its port is open only while connected or querying).
  sorvan::module::ModuleLink& link() { return *link_; }
  sorvan::SerialLine& line() { return *line_; }

  // ---- Components (objectName = member name); port arrays are indexed 1..12 ----
  QGroupBox* grbCom = nullptr;
  QFrame* Shape1 = nullptr;
  QPushButton* butFind = nullptr;
  QLabel* lblAide = nullptr;
  QLabel* lblVersion = nullptr;
  std::array<QRadioButton*, kPortCount + 1> chkCOM{};
  std::array<QLabel*, kPortCount + 1> lblCOM{};
  QGroupBox* grbInvert = nullptr;
  std::array<QRadioButton*, 5> chkChaNo{};   // chkCha1No..chkCha4No at 1..4
  std::array<QRadioButton*, 5> chkChaYes{};  // chkCha1Yes..chkCha4Yes at 1..4
  QGroupBox* grbEdge = nullptr;
  QRadioButton* chkRising = nullptr;
  QRadioButton* chkFalling = nullptr;
  QPushButton* butOK = nullptr;
  QPushButton* butCancel = nullptr;

 public slots:
  void butOKClick();
  void butCancelClick();
  void butFindClick();
  void lblAideClick();
  void lblVersionDblClick();
  // Tests the module on `port` and shows its answer in the port's label.
  void chkCOMxMouseDown(int port);

 signals:
  // The chosen port changed (status panel 0 shows it).
  void portChanged();

 protected:
  void showEvent(QShowEvent* event) override;  // FormShow
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  // Escape presses Cancel.
  void reject() override;

 private:
  // Layout (TfrmHardwareLayout.cpp)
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

  // The link (TfrmHardwareLink.cpp)
  void initLink();
  void showDevicePaths();

  void FormShow();
  void setPortLabel(int port, const std::string& resultText);
  void uncheckAllPorts();
  void notifyIfPortChanged();

  std::unique_ptr<sorvan::MessageSink> linkMessages_;
  std::unique_ptr<sorvan::SerialLine> line_;
  std::unique_ptr<sorvan::module::ModuleLink> link_;
  Geometry geometry_{};
  int savedPort_ = 0;
  std::array<bool, 5> savedInvert_{};
  int lastNotifiedPort_ = 0;
  bool searching_ = false;
  bool searchAbandoned_ = false;
};
