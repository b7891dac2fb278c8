#pragma once
// The hidden window that holds the script compiler's tables. It is never shown.

#include <QWidget>

class TCompilo : public QWidget {
  Q_OBJECT

 public:
  explicit TCompilo(QWidget* parent = nullptr);
};
