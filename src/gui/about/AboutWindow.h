#pragma once
// The "Version and Contacts" window: the program's version and the maker's contacts.

#include <QDialog>

namespace sorvan::gui {

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace sorvan::gui
