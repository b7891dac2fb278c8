#include "gui/module/HardwareSettingsWindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "core/module/ModuleLink.h"
#include "core/module/SerialLine.h"
#include "core/text/Cp1252.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "platform/PortErrorText.h"

namespace sorvan::gui {

namespace {

// Room under the lowest group for OK and Cancel: 32 pixels unless the font needs more.
int heightBelowGroups(int buttonHeight) {
  return std::max(32, buttonHeight + 10);
}

// The first six pieces as always; the last explains how COM ports map to devices here.
const char* const kAutoFindHelpStart =
    " Help about Auto find:\n\n"
    " Click on \"Auto find button\" to find all connected Dovo modules.\n"
    " Test is made on each available COM port.\n"
    " If no module is connected, a 'No response' message is displayed.\n"
    " Boot version and Application version are displayed.\n\n"
    " Then click on COMx to test and select it. The LED on selected module will flash.\n\n";

std::string autoFindHelp() {
  return std::string(kAutoFindHelpStart) +
         " Note: COM1 to COM12 stand for the serial devices of this computer: USB adapters\n"
         " (ttyUSB, ttyACM) first, then native ports (ttyS), in that order. Point at a COMx\n"
         " to see its device. To choose which device is which COM port, write lines such as\n"
         " \"COM3=/dev/ttyUSB0\" in " +
         text::utf8ToCp1252(platform::shownPortsFilePath()) +
         " (the SORVAN_PORTS variable, when set, is used instead).\n\n";
}

}  // namespace

HardwareSettingsWindow::HardwareSettingsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("hardwareSettingsWindow");
  setWindowTitle("Hardware settings");
  setModal(true);
  QFont windowFont = font();  // the program's windows use an 8-point font
  windowFont.setPointSize(8);
  setFont(windowFont);
  geometry_ = geometryFor(font());
  buildComGroup();
  buildInvertGroup();
  buildEdgeGroup();
  buildButtons();
  setFixedSize(geometry_.clientWidth,
               portGroup_->height() + heightBelowGroups(geometry_.buttonHeight));
  placeButtons();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  initLink();

  connect(okButton_, &QPushButton::clicked, this, &HardwareSettingsWindow::confirmChoice);
  connect(cancelButton_, &QPushButton::clicked, this, &HardwareSettingsWindow::restoreChoice);
  connect(autoFindButton_, &QPushButton::clicked, this, &HardwareSettingsWindow::findModules);
  for (int port = 1; port <= kPortCount; ++port) {
    connect(portButtons_[port], &QRadioButton::toggled, this,
            &HardwareSettingsWindow::notifyIfPortChanged);
  }
  lastNotifiedPort_ = selectedPort();
}

HardwareSettingsWindow::~HardwareSettingsWindow() = default;

int HardwareSettingsWindow::selectedPort() const {
  for (int port = 1; port <= kPortCount; ++port) {
    if (portButtons_[port]->isChecked()) return port;
  }
  return 0;
}

void HardwareSettingsWindow::selectPort(int number) {
  if (number < 1 || number > kPortCount) return;
  portButtons_[number]->setChecked(true);
}

void HardwareSettingsWindow::clearPortChoice() {
  uncheckAllPorts();
  notifyIfPortChanged();
}

void HardwareSettingsWindow::uncheckAllPorts() {
  // A checked radio button of an exclusive set cannot be unchecked while it is exclusive.
  for (int port = 1; port <= kPortCount; ++port) {
    portButtons_[port]->setAutoExclusive(false);
    portButtons_[port]->setChecked(false);
    portButtons_[port]->setAutoExclusive(true);
  }
}

void HardwareSettingsWindow::notifyIfPortChanged() {
  const int port = selectedPort();
  if (port == lastNotifiedPort_) return;
  lastNotifiedPort_ = port;
  emit portChanged();
}

void HardwareSettingsWindow::prepareShowing() {
  for (int port = 1; port <= kPortCount; ++port) portButtons_[port]->setEnabled(true);
  const QGroupBox* lowest = portGroup_;
  if (invertGroup_->isVisibleTo(this)) {
    lowest = invertGroup_;
  } else if (edgeGroup_->isVisibleTo(this)) {
    lowest = edgeGroup_;
  }
  setFixedSize(width(), lowest->y() + lowest->height() + heightBelowGroups(geometry_.buttonHeight));
  showDevicePaths();
  savedPort_ = selectedPort();
  for (int row = 1; row <= 4; ++row) savedInvert_[row] = invertYesButtons_[row]->isChecked();
}

void HardwareSettingsWindow::confirmChoice() {
  if (selectedPort() == 0) {
    messages().showMessage("The COM port is not specified !");
    return;
  }
  accept();
}

void HardwareSettingsWindow::restoreChoice() {
  selectPort(savedPort_);
  for (int row = 1; row <= 4; ++row) {
    (savedInvert_[row] ? invertYesButtons_[row] : invertNoButtons_[row])->setChecked(true);
  }
  QDialog::reject();
}

void HardwareSettingsWindow::reject() {
  restoreChoice();
}

void HardwareSettingsWindow::showAutoFindHelp() {
  messages().showMessage(autoFindHelp());
}

void HardwareSettingsWindow::showHardwareVersion() {
  messages().showMessage("Hardware module version : 18");
}

void HardwareSettingsWindow::setPortLabel(int port, const std::string& resultText) {
  // The result's first character is its status digit; the rest is for the user.
  const std::string shown = resultText.empty() ? std::string() : resultText.substr(1, 100);
  portAnswerLabels_[port]->setText(toQt(shown));
  portAnswerLabels_[port]->setToolTip(portAnswerLabels_[port]->text());
}

void HardwareSettingsWindow::showEvent(QShowEvent* event) {
  // A window brought back by the window system (restored, uncovered) is not a new showing.
  if (!event->spontaneous()) prepareShowing();
  QDialog::showEvent(event);
}

void HardwareSettingsWindow::hideEvent(QHideEvent* event) {
  // Closing the window stops a search or a port test at once.
  if (searching_ || testing_) searchAbandoned_ = true;
  QDialog::hideEvent(event);
}

void HardwareSettingsWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeButtons();
}

void HardwareSettingsWindow::closeEvent(QCloseEvent* event) {
  // The title-bar close is Cancel, as Escape is: a search may have left no port chosen.
  reject();
  event->accept();
}

bool HardwareSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int port = 1; port <= kPortCount; ++port) {
      if (watched == portButtons_[port] && portButtons_[port]->isEnabled()) {
        // The button takes the press first: the test lets events run, and a release that
        // comes meanwhile must find the button down, or the click would be lost.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        testPort(portButtons_[port]->property("portIndex").toInt() + 1);
        return true;
      }
    }
  } else if (event->type() == QEvent::MouseButtonRelease && watched == autoFindHelpLabel_) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) showAutoFindHelp();
  } else if (event->type() == QEvent::MouseButtonDblClick && watched == versionLabel_) {
    showHardwareVersion();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace sorvan::gui
