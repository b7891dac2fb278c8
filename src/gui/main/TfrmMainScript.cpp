// The script panel: script records shown and built, the script edit mode, the frame-insertion
// list, the panel's keys and its link to the large editor.

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <string>
#include <vector>

#include "core/catalogue/CatalogueRecord.h"
#include "gui/QtText.h"
#include "gui/main/TfrmMain.h"
#include "gui/windows/TfrmEditeur.h"
#include "gui/windows/Windows.h"

namespace {

using sorvan::gui::fromQt;
using sorvan::gui::toQt;

// The memo's lines as a multi-line edit counts them: a final line break ends the last line
// and starts no new one. A stray carriage return breaks a line too, so none reaches a record.
std::vector<std::string> memoLines(QString text) {
  std::vector<std::string> lines;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (text.isEmpty()) return lines;
  QStringList pieces = text.split(QLatin1Char('\n'));
  if (text.endsWith(QLatin1Char('\n'))) pieces.removeLast();
  lines.reserve(static_cast<std::size_t>(pieces.size()));
  for (const QString& piece : pieces) lines.push_back(fromQt(piece));
  return lines;
}

// One Send statement per frame of the catalogue, in catalogue order.
QStringList sendStatements(const TfrmMain& window) {
  QStringList statements;
  for (int i = 0; i < window.recordCount(); ++i) {
    const std::string record = window.recordAt(i);
    if (record.empty() || record.front() != 'T') continue;
    statements.append(toQt("Send(\"" + sorvan::catalogue::entryName(record) + "\")"));
  }
  return statements;
}

void fillInsertionLists(const TfrmMain& window) {
  if (window.recordCount() == 0) return;
  const QStringList statements = sendStatements(window);
  QComboBox* lists[] = {window.cboListeTrames,
                        frmEditeur != nullptr ? frmEditeur->cboListeTrames() : nullptr};
  for (QComboBox* list : lists) {
    if (list == nullptr) continue;
    list->clear();
    list->addItems(statements);
  }
}

void setScriptEditing(TfrmMain& window, bool editing) {
  window.txtNomScript->setReadOnly(!editing);
  window.txtScript->setReadOnly(!editing);
  sorvan::gui::paintField(window.txtNomScript, editing);
  sorvan::gui::paintField(window.txtScript, editing);
  for (QWidget* w :
       {static_cast<QWidget*>(window.cboListeTrames), static_cast<QWidget*>(window.butTestSyntaxe),
        static_cast<QWidget*>(window.butEnregistrerScript),
        static_cast<QWidget*>(window.butAnnulerScript)}) {
    w->setEnabled(editing);
  }
}

}  // namespace

void TfrmMain::ShowScriptEntry() {
  panScript->show();
  panTrame->hide();
  const int index = selectedIndex();
  if (index < 0) return;
  const std::string record = recordAt(index);
  txtNomScript->setText(toQt(sorvan::catalogue::entryName(record)));
  const std::string shown = sorvan::catalogue::scriptText(sorvan::catalogue::scriptBodyOf(record));
  // The memo keeps its lines with '\n'.
  txtScript->setPlainText(toQt(shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

std::string TfrmMain::buildScriptRecord() {
  QString name = txtNomScript->text();
  name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return sorvan::catalogue::buildScriptRecord(fromQt(name), memoLines(txtScript->toPlainText()));
}

void TfrmMain::EnterScriptEdit() {
  setEntryControlsEnabled(false);
  setScriptEditing(*this, true);
  fillInsertionLists(*this);
}

void TfrmMain::LeaveScriptEdit() {
  setEntryControlsEnabled(true);
  setScriptEditing(*this, false);
}

void TfrmMain::butEnregistrerScriptClick() {
  // The last keys typed in the large editor belong to the script being saved.
  if (frmEditeur != nullptr && frmEditeur->isVisible()) {
    txtScript->setPlainText(frmEditeur->txtMemo()->toPlainText());
  }
  const int index = selectedIndex();
  if (index >= 0) setRecordAt(index, buildScriptRecord());
  LeaveScriptEdit();
  if (frmEditeur != nullptr) frmEditeur->hide();
}

void TfrmMain::butAnnulerScriptClick() {
  if (frmEditeur != nullptr) frmEditeur->hide();
  ShowScriptEntry();
  LeaveScriptEdit();
}

void TfrmMain::butTestSyntaxeClick() {
  // CheckScript comes with the script issue; until then the Test button checks nothing.
}

void TfrmMain::txtScriptDblClick() {
  if (txtScript->isReadOnly() || frmEditeur == nullptr) return;
  frmEditeur->show();
  frmEditeur->txtMemo()->setPlainText(txtScript->toPlainText());
}

bool TfrmMain::txtScriptKeyDown(int key) {
  if (key == Qt::Key_F9) {
    butTestSyntaxeClick();
    return false;  // passed on
  }
  if (key == Qt::Key_F1) {
    acAideIndexExecute();
    return true;
  }
  return false;
}

void TfrmMain::cboListeTramesClick(int index) {
  const QString statement =
      index >= 0 ? cboListeTrames->itemText(index) : cboListeTrames->currentText();
  if (statement.isEmpty()) return;
  // Replaces the selection, or goes in at the caret; no line break is added.
  txtScript->insertPlainText(statement);
}
