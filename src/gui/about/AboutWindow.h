#pragma once
// The "Version and Contacts" window: the version and comment read from the program file, and
// the maker's contacts as links that open in the desktop's mail program or browser.

#include <QDialog>
#include <string>

class QLineEdit;

namespace sorvan::gui {

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // Reads the version texts of the running program file once.
  explicit AboutWindow(QWidget* parent = nullptr);
  // The same window showing the version texts of the program file at `programPath`.
  explicit AboutWindow(const std::string& programPath, QWidget* parent = nullptr);

 private:
  // A file that cannot be read leaves both fields "-".
  void showVersionOf(const std::string& path);
  int buildVersionFields();
  void buildContacts(int top, int bottom);
  int buildCloseButton();

  QLineEdit* versionEdit_ = nullptr;
  QLineEdit* commentEdit_ = nullptr;
};

}  // namespace sorvan::gui
