#pragma once
// The schematic window: how the module is wired, and timing diagrams of the modulations and
// the parasites, in one scrollable picture.

#include <QWidget>

class TfrmSchematic : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmSchematic(QWidget* parent = nullptr);
};
