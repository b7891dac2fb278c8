#pragma once
// Enter saves and Escape cancels the entry edited in a parameter panel. The keys its fields
// leave unused come up to the panel, where this clicks Save or Cancel while they are enabled;
// a focused button takes Enter for itself. In the multi-line text Enter starts a new line, so
// Ctrl+Enter saves there.

#include <QObject>

class QAbstractButton;
class QWidget;

namespace sorvan::gui {

class PanelKeys : public QObject {
  Q_OBJECT

 public:
  // `multiLine` may be null; the object lives as long as the panel.
  PanelKeys(QWidget* panel, QAbstractButton* save, QAbstractButton* cancel,
            QWidget* multiLine = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool clickIfEnabled(QAbstractButton* button);

  QWidget* panel_;
  QAbstractButton* save_;
  QAbstractButton* cancel_;
  QWidget* multiLine_;
};

}  // namespace sorvan::gui
