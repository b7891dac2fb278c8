/*
 * Builds a fixed-size dialog with a title bar, centred on the primary screen's available area.
 */
#include "gui/windows/TfrmVersionContacts.h"

#include <QGuiApplication>
#include <QScreen>

TfrmVersionContacts::TfrmVersionContacts(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmVersionContacts");
  setWindowTitle("Version and Contacts");
  // The size is fixed before centring so that rect() gives the final size.
  setFixedSize(278, 387);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}
