#include "gui/module/TfrmHardware.h"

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
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"

namespace {

// Room under the lowest group for OK and Cancel: 32 pixels unless the font needs more.
int heightBelowGroups(int buttonHeight) {
  return std::max(32, buttonHeight + 10);
}

const char* const kAutoFindHelp =
    " Help about Auto find:\n\n"
    " Click on \"Auto find button\" to find all connected Dovo modules.\n"
    " Test is made on each available COM port.\n"
    " If no module is connected, a 'No response' message is displayed.\n"
    " Boot version and Application version are displayed.\n\n"
    " Then click on COMx to test and select it. The LED on selected module will flash.\n\n"
    " Note: if the COM port exceeds COM12, you can change manually it in the Configuration "
    "Panel, \n"
    " on System tab (you must have administrator privilege).\n\n";

}  // namespace

TfrmHardware::TfrmHardware(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmHardware");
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
  setFixedSize(geometry_.clientWidth, grbCom->height() + heightBelowGroups(geometry_.buttonHeight));
  placeButtons();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  initLink();

  connect(butOK, &QPushButton::clicked, this, &TfrmHardware::butOKClick);
  connect(butCancel, &QPushButton::clicked, this, &TfrmHardware::butCancelClick);
  connect(butFind, &QPushButton::clicked, this, &TfrmHardware::butFindClick);
  for (int port = 1; port <= kPortCount; ++port) {
    connect(chkCOM[port], &QRadioButton::toggled, this, &TfrmHardware::notifyIfPortChanged);
  }
  lastNotifiedPort_ = SelectedPort();
}

TfrmHardware::~TfrmHardware() = default;

int TfrmHardware::SelectedPort() const {
  for (int port = 1; port <= kPortCount; ++port) {
    if (chkCOM[port]->isChecked()) return port;
  }
  return 0;
}

void TfrmHardware::SelectPort(int number) {
  if (number < 1 || number > kPortCount) return;
  chkCOM[number]->setChecked(true);
}

void TfrmHardware::uncheckAllPorts() {
  // A checked radio button of an exclusive set cannot be unchecked while it is exclusive.
  for (int port = 1; port <= kPortCount; ++port) {
    chkCOM[port]->setAutoExclusive(false);
    chkCOM[port]->setChecked(false);
    chkCOM[port]->setAutoExclusive(true);
  }
}

void TfrmHardware::notifyIfPortChanged() {
  const int port = SelectedPort();
  if (port == lastNotifiedPort_) return;
  lastNotifiedPort_ = port;
  emit portChanged();
}

void TfrmHardware::FormShow() {
  for (int port = 1; port <= kPortCount; ++port) chkCOM[port]->setEnabled(true);
  const QGroupBox* lowest = grbCom;
  if (grbInvert->isVisibleTo(this)) {
    lowest = grbInvert;
  } else if (grbEdge->isVisibleTo(this)) {
    lowest = grbEdge;
  }
  setFixedSize(width(), lowest->y() + lowest->height() + heightBelowGroups(geometry_.buttonHeight));
  showDevicePaths();
  savedPort_ = SelectedPort();
  for (int row = 1; row <= 4; ++row) savedInvert_[row] = chkChaYes[row]->isChecked();
}

void TfrmHardware::butOKClick() {
  if (SelectedPort() == 0) {
    sorvan::gui::messages().showMessage("The COM port is not specified !");
    return;
  }
  accept();
}

void TfrmHardware::butCancelClick() {
  SelectPort(savedPort_);
  for (int row = 1; row <= 4; ++row) {
    (savedInvert_[row] ? chkChaYes[row] : chkChaNo[row])->setChecked(true);
  }
  QDialog::reject();
}

void TfrmHardware::reject() {
  butCancelClick();
}

void TfrmHardware::lblAideClick() {
  sorvan::gui::messages().showMessage(kAutoFindHelp);
}

void TfrmHardware::lblVersionDblClick() {
  sorvan::gui::messages().showMessage("Hardware module version : 18");
}

void TfrmHardware::setPortLabel(int port, const std::string& resultText) {
  // The result's first character is its status digit; the rest is for the user.
  const std::string shown = resultText.empty() ? std::string() : resultText.substr(1, 100);
  lblCOM[port]->setText(sorvan::gui::toQt(shown));
  lblCOM[port]->setToolTip(lblCOM[port]->text());
}

void TfrmHardware::showEvent(QShowEvent* event) {
  // A window brought back by the window system (restored, uncovered) is not a new showing.
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

void TfrmHardware::hideEvent(QHideEvent* event) {
  // Closing the window during a search ends the search after the port being tried.
  if (searching_) searchAbandoned_ = true;
  QDialog::hideEvent(event);
}

void TfrmHardware::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeButtons();
}

void TfrmHardware::closeEvent(QCloseEvent* event) {
  // The title-bar close keeps the current choice, as closing the window always has; only
  // Cancel (and Escape, which presses it) restores the choice.
  done(QDialog::Rejected);
  event->accept();
}

bool TfrmHardware::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int port = 1; port <= kPortCount; ++port) {
      if (watched == chkCOM[port] && chkCOM[port]->isEnabled()) {
        // The button takes the press first: the test lets events run, and a release that
        // comes meanwhile must find the button down, or the click would be lost.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        chkCOMxMouseDown(chkCOM[port]->property("Tag").toInt() + 1);
        return true;
      }
    }
  } else if (event->type() == QEvent::MouseButtonRelease && watched == lblAide) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) lblAideClick();
  } else if (event->type() == QEvent::MouseButtonDblClick && watched == lblVersion) {
    lblVersionDblClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
