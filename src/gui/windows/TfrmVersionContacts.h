#pragma once
// The version and contacts window: the program's version and the maker's contacts.

#include <QDialog>

class TfrmVersionContacts : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmVersionContacts(QWidget* parent = nullptr);
};
