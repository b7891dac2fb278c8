#pragma once
// The script execution window (traces, variables, status). It also owns the flags that guard
// nested operations on the one thread: a stop asked, a run in progress, a transmission.

#include <QWidget>

#include "core/host/RunFlags.h"

class TfrmExecution : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmExecution(QWidget* parent = nullptr);

  sorvan::RunFlags& flags() { return flags_; }
  const sorvan::RunFlags& flags() const { return flags_; }

 protected:
  void showEvent(QShowEvent* event) override;  // FormShow

 private:
  sorvan::RunFlags flags_;
};
