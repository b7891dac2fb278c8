/*
 * Builds the run window: two list views over the trace and variable models, captions, a rule and
 * the status label, each placed by hand from the window's size. The runner is created over the
 * window's flags, and the variable model reads the runner's variables, so the lists show the
 * engine's own state. runScript makes a GuiScriptEnvironment for one run, lets it feed the lists,
 * then flushes whatever they have not yet shown.
 */
#include "gui/script/ScriptRunWindow.h"

#include <QFrame>
#include <QLabel>
#include <QListView>

#include "core/script/ScriptMessages.h"
#include "gui/AppWindows.h"
#include "gui/QtText.h"
#include "gui/main/MainWindow.h"
#include "gui/script/GuiScriptEnvironment.h"
#include "gui/script/TraceListModel.h"
#include "gui/script/VariableListModel.h"

namespace sorvan::gui {

namespace {

// The size the window starts at and returns to on every show.
constexpr int kClientWidth = 286;
constexpr int kClientHeight = 371;

// adjustSize fits the label to its bold text, because captions are only moved later and never
// sized.
QLabel* makeCaption(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->adjustSize();
  return label;
}

QListView* makeList(QWidget* parent, const char* name, QAbstractItemModel* model) {
  auto* list = new QListView(parent);
  list->setObjectName(QString::fromLatin1(name));
  QFont courier("Courier New");
  courier.setStyleHint(QFont::Monospace);
  courier.setPixelSize(12);
  list->setFont(courier);
  // Uniform row sizes let the view skip measuring each row, which matters for a long trace list.
  list->setUniformItemSizes(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setModel(model);
  return list;
}

}  // namespace

ScriptRunWindow::ScriptRunWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), runner_(std::make_unique<script::ScriptRunner>(flags_)) {
  setObjectName("scriptRunWindow");
  setWindowTitle("Execution script");
  QFont windowFont = font();  // the program's windows use an 8-point font
  windowFont.setPointSize(8);
  setFont(windowFont);
  traces_ = new TraceListModel(this);
  // The model reads values straight from the runner's variables instead of keeping its own copy.
  variables_ = new VariableListModel(runner_->variables(), this);

  tracesCaption_ = makeCaption(this, "Traces :");
  tracesList_ = makeList(this, "tracesList", traces_);
  variablesCaption_ = makeCaption(this, "Variables :");
  variablesList_ = makeList(this, "variablesList", variables_);
  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  statusRule_ = rule;
  statusCaption_ = makeCaption(this, "Status :");
  runStatusLabel_ = new QLabel(this);
  runStatusLabel_->setObjectName("runStatusLabel");
  runStatusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  resize(kClientWidth, kClientHeight);
  placeControls();
}

ScriptRunWindow::~ScriptRunWindow() = default;

void ScriptRunWindow::runScript() {
  MainWindow* main = mainWindow();
  // When there is no main window, nothing runs and the status is left as it is.
  if (main == nullptr) return;
  // The environment lives only for this call; run() returns once the run has ended.
  GuiScriptEnvironment environment(*this, *main);
  const script::RunOutcome outcome = environment.run();
  // The environment refreshes the lists at most once per paint interval, so the last traces and
  // changes may still be waiting.
  flushLists();
  // Nothing ran: the status line must not go on saying the script is running.
  if (!outcome.ran()) showRunStatus(toQt(std::string(script::kScriptErrorStatus)));
}

void ScriptRunWindow::showVariable(int index) {
  // repaint draws at once instead of queueing a paint event.
  variables_->refresh(index);
  variablesList_->repaint();
}

void ScriptRunWindow::showRunStatus(const QString& text) {
  runStatusLabel_->setText(text);
  runStatusLabel_->repaint();
}

QString ScriptRunWindow::runStatus() const {
  return runStatusLabel_->text();
}

int ScriptRunWindow::traceCount() const {
  return traces_->lineCount();
}

std::string ScriptRunWindow::variableLine(int index) const {
  return variables_->lineText(index);
}

void ScriptRunWindow::flushLists() {
  traces_->flush();
  variables_->flush();
}

void ScriptRunWindow::showEvent(QShowEvent* event) {
  // Every showing brings the window back to its designed size.
  resize(kClientWidth, kClientHeight);
  QWidget::showEvent(event);
}

void ScriptRunWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeControls();
}

// The traces grow with the window in every direction; the variables keep their height at the
// bottom, above the status line.
void ScriptRunWindow::placeControls() {
  const int w = width();
  const int h = height();
  // E.g. a 286 × 371 window gives lists 270 wide, traces 152 high from y 20, variables from y 192
  // for 124 pixels, the rule at y 322 and the status at y 331.
  const int listWidth = std::max(0, w - 16);
  tracesCaption_->move(8, 4);
  tracesList_->setGeometry(8, 20, listWidth, std::max(0, h - 219));
  variablesCaption_->move(8, h - 195);
  variablesList_->setGeometry(8, h - 179, listWidth, 124);
  statusRule_->setGeometry(0, h - 49, w, 2);
  statusCaption_->move(8, h - 40);
  // The status label stays 214 by 32; it does not widen with the window.
  runStatusLabel_->setGeometry(64, h - 40, 214, 32);
}

}  // namespace sorvan::gui
