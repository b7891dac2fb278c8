// The script check from the main window: Test and F9, the status panel's texts, the check's
// messages and the Test button's enabling.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "core/catalogue/CatalogueRecord.h"
#include "gui/MessageBoxSink.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::test::MainControls;
using sorvan::test::ProgramWindows;

namespace {

// A single frame record named Door, so a Send("Door") in a script resolves and Send("Gate") does
// not.
const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";

// Builds a script catalogue record from its name and lines through the catalogue code.
std::string scriptRecord(const std::string& name, const std::vector<std::string>& lines) {
  return sorvan::catalogue::buildScriptRecord(name, lines);
}

// Notes whether Test was enabled when each message showed.
class EnablingSink : public sorvan::test::RecordingSink {
 public:
  // Records whether the Test button was enabled before handing the message on, so testEnabled gets
  // one entry per message, in order. With no button set it records false.
  void showMessage(const std::string& text, const std::string& caption = {}) override {
    testEnabled.push_back(button != nullptr && button->isEnabled());
    RecordingSink::showMessage(text, caption);
  }
  QPushButton* button = nullptr;
  std::vector<bool> testEnabled;
};

}  // namespace

class ScriptCheckGuiTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test gets new windows whose catalogue holds only Door, with a new script open for editing
  // so the memo and Test are usable.
  void init() {
    windows_ = std::make_unique<ProgramWindows>();
    main().catalogue().setRecords({kDoor});
    main().newScript();
  }
  void cleanup() { windows_.reset(); }

  // An empty message column means no message box at all. Any other value is the one message
  // expected.
  void testShowsTheOutcome_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "The script is OK"
                           << "";
    QTest::newRow("sound") << "Loop:\nV0 = V0 + 1\nSend(\"Door\")\nGoto Loop:"
                           << "The script is OK"
                           << "";
    QTest::newRow("delay too long")
        << "Delayms(10000001)"
        << "Error in script"
        << "Syntax error line 1\nThe value must in interval [0..10000000]";
    QTest::newRow("unknown frame") << "V1 = 1\nSend(\"Gate\")\nSend(\"Other\")"
                                   << "Error in script"
                                   << "Syntax error line 2 because the frame\nGateis not found";
    QTest::newRow("syntax") << "V1 = "
                            << "Error in script"
                            << "Erreur de syntaxe ligne 1\nV1 = ";
  }

  void testShowsTheOutcome() {
    QFETCH(QString, script);
    QFETCH(QString, status);
    QFETCH(QString, message);
    controls().scriptEdit->setPlainText(script);
    QTest::mouseClick(controls().testScriptButton, Qt::LeftButton);
    QCOMPARE(main().statusText(2), status);
    if (message.isEmpty()) {
      QVERIFY(windows_->sink.messages.empty());
    } else {
      // Exactly one message: a check that reports an error shows a single box.
      QCOMPARE(windows_->sink.messages.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(windows_->sink.last()), message);
    }
    // Whatever the outcome, the check leaves Test enabled.
    QVERIFY(controls().testScriptButton->isEnabled());
  }

  // F9 in the memo checks in browse mode too; Test is off during the check and on after it.
  void f9ChecksAndLeavesTestEnabled() {
    EnablingSink sink;
    sink.button = controls().testScriptButton;
    // Messages go to the local sink for this test. The later call points them back at
    // windows_->sink before the local sink is destroyed.
    sorvan::gui::setMessages(&sink);
    // Browse mode with the script record "Bad" shown. Test is disabled there, yet F9 in the memo
    // still checks.
    main().enterBrowseWithoutSelection();
    main().catalogue().setRecords({kDoor, scriptRecord("Bad", {"V300 = V300 + 1"})});
    main().catalogue().selectIndex(1);
    main().showSelectedEntry();
    QVERIFY(!controls().testScriptButton->isEnabled());
    QTest::keyClick(controls().scriptEdit, Qt::Key_F9);
    QCOMPARE(main().statusText(2), QString("Error in script"));
    QCOMPARE(sink.last(), std::string("Syntax error line 1\nThe value must in interval [0..255]"));
    // One message only, and Test was off while it showed. The next check proves Test is on again
    // afterwards.
    QCOMPARE(sink.testEnabled, std::vector<bool>{false});
    QVERIFY(controls().testScriptButton->isEnabled());
    sorvan::gui::setMessages(&windows_->sink);
  }

 private:
  sorvan::gui::MainWindow& main() { return windows_->main(); }
  // A fresh MainControls is built on each call, looking the widgets up in the current main window.
  MainControls controls() { return MainControls(main()); }

  std::unique_ptr<ProgramWindows> windows_;
};

QTEST_MAIN(ScriptCheckGuiTest)
#include "ScriptCheckGuiTest.moc"
