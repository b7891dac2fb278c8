/*
 * Connects a script run to the windows: it reads the script lines and catalogue records from the
 * main window and hands them, with itself as the environment, to the run window's runner. The
 * runner's callbacks come back here and go to the run window's trace and variable models, its
 * status text and the main window's check display. Updates to the shown lists are pushed at most
 * once per screen refresh, but always just before a frame is sent or a delay starts. Delays pump
 * events until close to the deadline, wait precisely for the rest, and end early when a stop is
 * requested.
 */
#include "gui/script/GuiScriptEnvironment.h"

#include <QCoreApplication>
#include <QScreen>
#include <utility>

#include "core/host/FlagScope.h"
#include "core/script/DeadlineWait.h"
#include "core/script/ScriptMessages.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/host/GuiHost.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/script/ScriptRunWindow.h"
#include "gui/script/TraceListModel.h"
#include "gui/script/VariableListModel.h"
#include "platform/PreciseClock.h"

namespace sorvan::gui {

namespace {

// A missing screen or a rate outside 10..1000 Hz counts as 60 Hz; 60 Hz gives an interval of about
// 16.7 ms.
SteadyClock::duration refreshInterval(const QWidget& window) {
  const QScreen* screen = window.screen();
  double hertz = screen != nullptr ? screen->refreshRate() : 0.0;
  if (hertz < 10.0 || hertz > 1000.0) hertz = 60.0;
  return std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<double>(1.0 / hertz));
}

}  // namespace

GuiScriptEnvironment::GuiScriptEnvironment(ScriptRunWindow& window, MainWindow& main)
    : window_(window),
      main_(main),
      paintInterval_(refreshInterval(window)),
      lastPaint_(SteadyClock::now()) {}

script::RunOutcome GuiScriptEnvironment::run() {
  const std::vector<std::string> lines = main_.scriptPanel().scriptLines();
  const std::vector<std::string> records = main_.catalogue().records();
  main_.showCheckStarted();
  return window_.scriptRunner().run(lines, records, *this);
}

MessageSink& GuiScriptEnvironment::messages() {
  return gui::messages();
}

std::optional<std::string> GuiScriptEnvironment::catalogueRecord(std::int32_t position) {
  const CataloguePanel& catalogue = main_.catalogue();
  // A position outside 0..recordCount-1, negative ones included, gives no record instead of an
  // error.
  if (position < 0 || position >= catalogue.recordCount()) return std::nullopt;
  return catalogue.recordAt(position);
}

int GuiScriptEnvironment::sendFrameRecord(const std::string& record) {
  // The lists are brought up to date so they show everything traced before the frame goes out.
  window_.flushLists();
  return main_.sendFrameRecord(record);
}

// Sleeps in the event loop (repaints and the Stop button go on) until shortly before the
// deadline, then waits precisely; the remote channel holds its commands meanwhile.
void GuiScriptEnvironment::delay(std::chrono::microseconds duration) {
  window_.flushLists();
  RunFlags& flags = window_.flags();
  // The delaying flag is set only while this scope lasts and is cleared however the wait ends.
  const sorvan::host::FlagScope delaying(flags.delaying);
  const script::DeadlineWaitParts parts{
      [] { return SteadyClock::now(); },
      [](SteadyClock::time_point until) { pumpEventsUntil(until, -1); },
      [](SteadyClock::time_point until) { platform::preciseWaitUntil(until); },
      [&flags] { return flags.stopRequested; },
  };
  script::waitUntilDeadline(SteadyClock::now() + duration, parts);
}

void GuiScriptEnvironment::processEvents() {
  const SteadyClock::time_point now = SteadyClock::now();
  // Events are handled on every call, but at 60 Hz calls made 1 ms apart flush the lists only
  // about once every 16.7 ms.
  if (now - lastPaint_ >= paintInterval_) {
    window_.flushLists();
    lastPaint_ = now;
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void GuiScriptEnvironment::checkFinished(std::int32_t result) {
  main_.showCheckResult(result);
}

void GuiScriptEnvironment::runStatusChanged(std::string_view text) {
  window_.showRunStatus(toQt(std::string(text)));
}

void GuiScriptEnvironment::runPanelShown() {
  const QString mark = toQt(std::string(script::kRunPanelText));
  // The text is set only when it differs, so repeated calls leave the status text untouched.
  if (main_.statusText(1) != mark) main_.setStatusText(1, mark);
}

void GuiScriptEnvironment::tracesCleared() {
  window_.traces().clear();
}

void GuiScriptEnvironment::traceAdded(const std::string& text) {
  window_.traces().append(text);
}

void GuiScriptEnvironment::variablesRebuilt(const script::VariableList& list,
                                            const script::ScriptVariables& /*values*/) {
  window_.variables().rebuild(list);
}

void GuiScriptEnvironment::variableChanged(int index, std::int32_t /*value*/) {
  window_.variables().markChanged(index);
}

}  // namespace sorvan::gui
