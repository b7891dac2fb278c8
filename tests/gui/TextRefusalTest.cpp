// What the user sees is what the file holds: characters without a Windows-1252 byte (日本, the
// C1 controls) are refused where they are typed, pasted or composed, with a note in the status
// bar, in the frame's name and content, the script's name and text and the large editor.

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "gui/AppWindows.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/script/ScriptEditorWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::test::MainControls;
using sorvan::test::ProgramWindows;

namespace {

const QString kJapanese = QString::fromUtf8("日本");

// Keys carrying any character, as a keyboard layout or a compose key gives them.
void typeText(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
  }
}

bool notes(const sorvan::gui::MainWindow& w, const QString& refused) {
  const QString note = w.shownNote();
  return note.startsWith("Not typed: " + refused) && note.contains("Windows-1252");
}

}  // namespace

class TextRefusalTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port"); }

  // "Tür€日本µ" typed as a name keeps "Tür€µ", and the saved record holds exactly that.
  void frameFieldsRefuseTypedAndPastedCharacters() {
    ProgramWindows w;
    const MainControls ui(w.main());
    w.main().newFrame();
    ui.nameEdit->selectAll();
    typeText(ui.nameEdit, QString::fromUtf8("Tür€日本µ"));
    QCOMPARE(ui.nameEdit->text(), QString::fromUtf8("Tür€µ"));
    QVERIFY(notes(w.main(), QString::fromUtf8("本")));

    ui.contentEdit->setText("N8(1b)");
    QApplication::clipboard()->setText(" N8(2h)" + kJapanese);
    ui.contentEdit->setCursorPosition(6);
    ui.contentEdit->paste();
    QCOMPARE(ui.contentEdit->text(), QString("N8(1b)"));
    QVERIFY(notes(w.main(), kJapanese));
    QApplication::clipboard()->setText(QString(QChar(0x85)));
    ui.contentEdit->paste();
    QCOMPARE(ui.contentEdit->text(), QString("N8(1b)"));
    QVERIFY(notes(w.main(), "U+0085"));

    w.main().saveFrame();
    const std::string record =
        w.main().catalogue().recordAt(w.main().catalogue().recordCount() - 1);
    QVERIFY(record.starts_with("T:T\xFCr\x80\xB5!1!N8(1b)!2!"));
  }

  // A hand-edited file's undefined byte (0x81, shown as U+0081) does not lock its field: the
  // name can still be edited around it, and a new such character is still refused.
  void aFieldHoldingAnUndefinedByteStaysEditable() {
    ProgramWindows w;
    const MainControls ui(w.main());
    w.main().catalogue().setRecords({"T:A\x81!1!N8(1b)!2!b0000j0000g000000000000!3!0!4!?!5!"});
    w.main().catalogue().selectIndex(0);
    w.main().modifyEntry();
    QCOMPARE(ui.nameEdit->text(), QString("A") + QChar(0x81));
    ui.nameEdit->setFocus();
    ui.nameEdit->end(false);
    typeText(ui.nameEdit, "B");
    QTest::keyClick(ui.nameEdit, Qt::Key_Home);
    QTest::keyClick(ui.nameEdit, Qt::Key_Delete);
    QCOMPARE(ui.nameEdit->text(), QString(QChar(0x81)) + "B");
    QApplication::clipboard()->setText(QString(QChar(0x85)));
    ui.nameEdit->paste();
    QCOMPARE(ui.nameEdit->text(), QString(QChar(0x81)) + "B");
    QVERIFY(notes(w.main(), "U+0085"));
  }

  void scriptFieldsRefuseTypedPastedAndComposedCharacters() {
    ProgramWindows w;
    const MainControls ui(w.main());
    w.main().newScript();
    typeText(ui.scriptNameEdit, kJapanese);
    QCOMPARE(ui.scriptNameEdit->text(), QString("NewScript"));
    QVERIFY(notes(w.main(), QString::fromUtf8("本")));
    QApplication::clipboard()->setText("Tick" + kJapanese);
    ui.scriptNameEdit->paste();
    QCOMPARE(ui.scriptNameEdit->text(), QString("NewScript"));
    QVERIFY(notes(w.main(), kJapanese));

    ui.scriptEdit->setFocus();
    typeText(ui.scriptEdit, QString::fromUtf8("Print(\"日µ\")"));
    QCOMPARE(ui.scriptEdit->toPlainText(), QString::fromUtf8("Print(\"µ\")"));
    QApplication::clipboard()->setText("\nPrint(\"" + kJapanese + "\")");
    ui.scriptEdit->paste();
    QCOMPARE(ui.scriptEdit->toPlainText(), QString::fromUtf8("Print(\"µ\")"));
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("本"));
    QApplication::sendEvent(ui.scriptEdit, &composed);
    QCOMPARE(ui.scriptEdit->toPlainText(), QString::fromUtf8("Print(\"µ\")"));
    QVERIFY(notes(w.main(), QString::fromUtf8("本")));
    QInputMethodEvent accepted;
    accepted.setCommitString(QString::fromUtf8("é"));
    QApplication::sendEvent(ui.scriptEdit, &accepted);
    QCOMPARE(ui.scriptEdit->toPlainText(), QString::fromUtf8("Print(\"µ\")é"));

    w.main().openScriptEditor();
    auto* editor = sorvan::gui::scriptEditorWindow()->findChild<QPlainTextEdit*>("scriptEdit");
    QVERIFY(editor != nullptr);
    w.main().showNote(QString());
    typeText(editor, QString::fromUtf8("€日"));
    QCOMPARE(editor->toPlainText(), QString::fromUtf8("€Print(\"µ\")é"));
    QVERIFY(notes(w.main(), QString::fromUtf8("日")));
  }
};

QTEST_MAIN(TextRefusalTest)
#include "TextRefusalTest.moc"
