#pragma once
// The help viewer: the help document with its chapter index, topics and search.

#include <QWidget>

class TfrmAide : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmAide(QWidget* parent = nullptr);
};
