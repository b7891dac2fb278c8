// Small things that wear a user down: a side scroll bar under the catalogue list, message
// boxes whose titles are cut, the keyboard lost after a Save.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "gui/MessageBoxSink.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::test::MainControls;
using sorvan::test::ProgramWindows;

class ListAndBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port"); }

  // Long names and more entries than the list shows: rows as wide as the list, which gets
  // its vertical scroll bar and no horizontal one.
  void listHasNoSideScrollBar() {
    ProgramWindows w;
    std::vector<std::string> records;
    for (int n = 0; n < 30; ++n) {
      records.push_back("T:" + std::string(120, static_cast<char>('a' + n % 26)) + "!1!N8(1b)!2!");
    }
    w.main().catalogue().setRecords(records);
    QVERIFY(QTest::qWaitForWindowExposed(&w.main()));
    QListWidget* list = MainControls(w.main()).catalogueList;
    QTRY_VERIFY(list->verticalScrollBar()->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QTRY_COMPARE(list->visualItemRect(list->item(0)).width(), list->viewport()->width());
  }

  // The shortest texts make the narrowest boxes: their titles still show whole.
  void messageBoxTitlesAreNotCut() {
    const std::pair<const char*, const char*> boxes[] = {
        {"Warning", "Are you sure to delete ?"},
        {"Sorvan", "Bad syntax"},
        {"Error", "OK"},
    };
    for (const auto& [title, text] : boxes) {
      const auto box = sorvan::gui::makeMessageBox(nullptr, QMessageBox::Information, title, text,
                                                   QMessageBox::Ok);
      box->show();
      QVERIFY(QTest::qWaitForWindowExposed(box.get()));
      QVERIFY2(box->width() >= sorvan::gui::titleWidth(title), title);
      QVERIFY(sorvan::gui::titleWidth(title) >
              QFontMetrics(QApplication::font()).horizontalAdvance(title));
    }
  }

  // After Save or Cancel, clicked with the mouse, the arrows move in the list again.
  void saveGivesTheKeyboardBackToTheList() {
    ProgramWindows w;
    w.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.main()));
    const MainControls ui(w.main());
    ui.newFrameButton->click();
    ui.contentEdit->setText("N8(1b)");
    QTest::mouseClick(ui.saveFrameButton, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ui.catalogueList);
    ui.newScriptButton->click();
    QTest::mouseClick(ui.cancelScriptButton, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ui.catalogueList);
  }
};

QTEST_MAIN(ListAndBoxesTest)
#include "ListAndBoxesTest.moc"
