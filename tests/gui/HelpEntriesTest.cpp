// The main window's ways into the help: the four "?" labels open their chapters, F1 and
// Shift+F1 the index and the text, F1 in the script text the index; and the program's help
// window looks for its help file beside the program.

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#include "gui/AppWindows.h"
#include "gui/help/HelpWindow.h"
#include "gui/main/MainWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::gui::HelpWindow;

class HelpEntriesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { windows_ = std::make_unique<sorvan::test::ProgramWindows>(); }
  void cleanup() { windows_.reset(); }

  void helpFileIsLookedForBesideTheProgram() {
    QCOMPARE(QString::fromStdString(help().helpFolder()),
             QCoreApplication::applicationDirPath() + "/");
  }

  void labelsOpenTheirChapters() {
    const sorvan::test::MainControls main(windows_->main());
    const std::pair<QLabel*, QString> labels[] = {
        {main.listHelpLabel, "3- Frames and Scripts list"},
        {main.frameHelpLabel, "4- Frame parameters"},
        {main.parasitesHelpLabel, "  4.6- Parasites"},
        {main.scriptHelpLabel, "5- Script parameters"},
    };
    for (const auto& [label, title] : labels) {
      help().hide();
      QTest::mouseClick(label, Qt::LeftButton);
      QVERIFY2(help().isVisible() && !help().indexShown(), qPrintable(title));
      QCOMPARE(selection(), title + QChar::ParagraphSeparator);  // the title's line
    }
  }

  void keysOpenTheIndexOrTheText() {
    const sorvan::test::MainControls main(windows_->main());
    main.helpIndexAction->trigger();
    QVERIFY(help().isVisible() && help().indexShown());
    help().hide();
    main.helpContentAction->trigger();
    QVERIFY(help().isVisible() && !help().indexShown());
    help().hide();
    QTest::keyClick(main.scriptEdit, Qt::Key_F1);
    QVERIFY(help().isVisible() && help().indexShown());
  }

 private:
  HelpWindow& help() const { return *sorvan::gui::helpWindow(); }
  QString selection() const {
    return help().findChild<QTextBrowser*>("documentView")->textCursor().selectedText();
  }

  std::unique_ptr<sorvan::test::ProgramWindows> windows_;
};

QTEST_MAIN(HelpEntriesTest)
#include "HelpEntriesTest.moc"
