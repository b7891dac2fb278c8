#pragma once
// The help viewer: the help document with its chapter index, topics and search.

#include <QWidget>

namespace sorvan::gui {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
};

}  // namespace sorvan::gui
