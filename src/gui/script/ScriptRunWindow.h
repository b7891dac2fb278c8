#pragma once
// The script run window ("Execution script"): the lines the script prints, the variables
// V0..V255 and the run's status. It owns the program's one script engine (compiler, check,
// variables that keep their values from run to run) and the flags that guard nested
// operations on the one thread: a stop asked, a run in progress, a transmission.

#include <QWidget>
#include <memory>

#include "core/host/RunFlags.h"
#include "core/script/ScriptRunner.h"

class QLabel;
class QListView;

namespace sorvan::gui {

class TraceListModel;
class VariableListModel;

class ScriptRunWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ScriptRunWindow(QWidget* parent = nullptr);
  ~ScriptRunWindow() override;

  RunFlags& flags() { return flags_; }
  const RunFlags& flags() const { return flags_; }
  script::ScriptRunner& scriptRunner() { return *runner_; }

  // Checks the script of the main window's script panel against its catalogue, then runs it
  // to its end, a stop or its first failed transmission. Events run meanwhile.
  void runScript();

  // Redraws line `index` of the variables list with the variable's value, at once.
  void showVariable(int index);
  // The status line under the lists, repainted at once.
  void showRunStatus(const QString& text);
  QString runStatus() const;

  // What the lists hold, those lines the screen has not caught up with included.
  int traceCount() const;
  std::string variableLine(int index) const;

  // ---- For the run under way (GuiScriptEnvironment) ----
  TraceListModel& traces() { return *traces_; }
  VariableListModel& variables() { return *variables_; }
  // Brings the lists on screen up to date with the run.
  void flushLists();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeControls();

  RunFlags flags_;
  std::unique_ptr<script::ScriptRunner> runner_;
  TraceListModel* traces_ = nullptr;
  VariableListModel* variables_ = nullptr;
  QLabel* tracesCaption_ = nullptr;
  QListView* tracesList_ = nullptr;
  QLabel* variablesCaption_ = nullptr;
  QListView* variablesList_ = nullptr;
  QWidget* statusRule_ = nullptr;
  QLabel* statusCaption_ = nullptr;
  QLabel* runStatusLabel_ = nullptr;
};

}  // namespace sorvan::gui
