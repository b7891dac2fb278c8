// The large editor: opened from the script memo only while a script is edited, placed over the
// main window, and its text copied into the script memo on every key (before the key acts), on
// Test and when it is hidden; F9 and Test check the main window's script.

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QtTest>

#include "core/catalogue/CatalogueRecord.h"
#include "gui/AppWindows.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/script/ScriptEditorWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::test::MainControls;
using sorvan::test::ProgramWindows;

namespace {

const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";
const std::string kGate =
    "T:Gate!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";

std::string scriptRecord(const std::string& name, const std::vector<std::string>& lines) {
  return sorvan::catalogue::buildScriptRecord(name, lines);
}

}  // namespace

class ScriptEditorGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    windows_ = std::make_unique<ProgramWindows>();
    main().catalogue().setRecords({kDoor, kGate, scriptRecord("Blink", {"V1 = 1"})});
  }
  void cleanup() { windows_.reset(); }

  void opensOverTheMainWindowOnlyWhileAScriptIsEdited() {
    QCOMPARE(editor().pos(), main().pos() - QPoint(0, 24));
    main().catalogue().selectIndex(2);
    main().showSelectedEntry();
    QTest::mouseDClick(memo()->viewport(), Qt::LeftButton);
    QVERIFY(!editor().isVisible());
    main().modifyEntry();
    QTest::mouseDClick(memo()->viewport(), Qt::LeftButton);
    QVERIFY(editor().isVisible());
    QCOMPARE(editorText()->toPlainText(), QString("V1 = 1\n"));
  }

  // After each key the memo holds the text as it was before that key; Test copies it whole.
  void keysCopyTheTextBeforeTheyAct() {
    openEditor();
    QTest::keyClicks(editorText(), "Delayms(10");
    QTest::keyClick(editorText(), Qt::Key_ParenRight);
    QCOMPARE(memo()->toPlainText(), QString("Delayms(10"));
    QTest::mouseClick(editor().findChild<QPushButton*>("testScriptButton"), Qt::LeftButton);
    QCOMPARE(memo()->toPlainText(), QString("Delayms(10)"));
    QCOMPARE(main().statusText(2), QString("The script is OK"));
    QVERIFY(windows_->sink.messages.empty());
  }

  // F9 checks the editor's text as it stands, the last typed character included.
  void f9ChecksTheEditorsText() {
    openEditor();
    QTest::keyClicks(editorText(), "V256 = 1");
    QTest::keyClick(editorText(), Qt::Key_F9);
    QCOMPARE(memo()->toPlainText(), QString("V256 = 1"));
    QCOMPARE(main().statusText(2), QString("Error in script"));
    QCOMPARE(windows_->sink.last(), std::string("Syntax error line 1\nThe value must in "
                                                "interval [0..255]"));
  }

  // Typing in the memo meanwhile is undone by the next key in the editor; closing copies too.
  void theEditorWinsAndHidingCopies() {
    openEditor();
    memo()->setPlainText("typed in the memo");
    QTest::keyClick(editorText(), Qt::Key_End);
    QCOMPARE(memo()->toPlainText(), QString(""));
    editorText()->setPlainText("Print(\"closed\")");
    editor().close();
    QCOMPARE(memo()->toPlainText(), QString("Print(\"closed\")"));
  }

  void insertionReplacesTheSelectedWord() {
    openEditor();
    editorText()->setPlainText("Send(x) now");
    QTextCursor cursor = editorText()->textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 3);
    editorText()->setTextCursor(cursor);
    auto* list = editor().findChild<QComboBox*>("sendStatementCombo");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(1), QString("Send(\"Gate\")"));
    editor().insertSendStatement(1);
    QCOMPARE(editorText()->toPlainText(), QString("Send(\"Gate\") now"));
  }

 private:
  sorvan::gui::MainWindow& main() { return windows_->main(); }
  sorvan::gui::ScriptEditorWindow& editor() { return *sorvan::gui::scriptEditorWindow(); }
  QPlainTextEdit* memo() { return MainControls(main()).scriptEdit; }
  QPlainTextEdit* editorText() { return editor().findChild<QPlainTextEdit*>("scriptEdit"); }
  // A new script, empty, open in the editor.
  void openEditor() {
    main().newScript();
    main().openScriptEditor();
    QVERIFY(editor().isVisible());
    editorText()->setFocus();
  }

  std::unique_ptr<ProgramWindows> windows_;
};

QTEST_MAIN(ScriptEditorGuiTest)
#include "ScriptEditorGuiTest.moc"
