#pragma once
// The schematic window: how the module is wired, and timing diagrams of the modulations and
// the parasites, in one picture that scrolls when the window is smaller. Made once; Escape
// only hides it, so showing it again brings back the same window.

#include <QScrollArea>

namespace sorvan::gui {

class SchematicWindow : public QScrollArea {
  Q_OBJECT

 public:
  explicit SchematicWindow(QWidget* parent = nullptr);

  // Shows the window, or brings it back to the front when it is already open.
  void bringBack();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace sorvan::gui
