#pragma once
// The schematic window: how the module is wired, and timing diagrams of the modulations and
// the parasites, in one scrollable picture.

#include <QWidget>

namespace sorvan::gui {

class SchematicWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SchematicWindow(QWidget* parent = nullptr);
};

}  // namespace sorvan::gui
