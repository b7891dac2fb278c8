#include "gui/windows/TfrmVersionContacts.h"

TfrmVersionContacts::TfrmVersionContacts(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmVersionContacts");
  setWindowTitle("Version and Contacts");
  setFixedSize(278, 387);
}
