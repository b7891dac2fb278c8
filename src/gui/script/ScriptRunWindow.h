#pragma once
// The script run window (traces, variables, run status). It also owns the flags that guard
// nested operations on the one thread: a stop asked, a run in progress, a transmission.

#include <QWidget>

#include "core/host/RunFlags.h"

namespace sorvan::gui {

class ScriptRunWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ScriptRunWindow(QWidget* parent = nullptr);

  RunFlags& flags() { return flags_; }
  const RunFlags& flags() const { return flags_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  RunFlags flags_;
};

}  // namespace sorvan::gui
