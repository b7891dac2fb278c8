#pragma once
// A label that shows an address, blue and underlined under a hand pointer, and opens its
// target with the desktop's handler when clicked.

#include <QLabel>
#include <QUrl>

namespace sorvan::gui {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& address, QUrl target, QWidget* parent);

  const QUrl& target() const { return target_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QUrl target_;
};

}  // namespace sorvan::gui
