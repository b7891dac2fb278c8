// The schematic window: one window, shown from the menu, hidden by Escape, its picture
// scrolling from the top left corner.

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "gui/AppWindows.h"
#include "gui/about/SchematicPicture.h"
#include "gui/about/SchematicWindow.h"
#include "gui/main/MainWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::gui::SchematicPicture;
using sorvan::gui::SchematicWindow;

// Each check drives the real program windows through ProgramWindows or a standalone
// SchematicWindow, with the window fetched through sorvan::gui::schematicWindow().
class SchematicWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The menu action must show the window that already exists (hidden at start), lift it out of a
  // minimized state, and show it again after Escape hid it, never making a second one.
  void menuBringsBackTheOneWindow() {
    sorvan::test::ProgramWindows windows;
    const sorvan::test::MainControls main(windows.main());
    SchematicWindow* schematic = sorvan::gui::schematicWindow();
    QVERIFY(schematic != nullptr && !schematic->isVisible());
    main.schematicAction->trigger();
    QVERIFY(schematic->isVisible());
    schematic->showMinimized();
    // Triggering while minimized has to restore the window, not just leave it visible in its
    // minimized state.
    main.schematicAction->trigger();
    QVERIFY(schematic->isVisible() && !schematic->isMinimized());
    QTest::keyClick(schematic, Qt::Key_Escape);
    QVERIFY(!schematic->isVisible());
    main.schematicAction->trigger();
    QVERIFY(schematic->isVisible());
    QCOMPARE(sorvan::gui::schematicWindow(), schematic);
    int open = 0;
    // Counting every top-level widget that casts to SchematicWindow catches a second instance that
    // the accessor would not return.
    for (const QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<const SchematicWindow*>(w) != nullptr) ++open;
    }
    QCOMPARE(open, 1);
  }

  void pictureScrollsFromTheTopLeft() {
    SchematicWindow window;
    window.show();
    auto* picture = window.findChild<SchematicPicture*>();
    QVERIFY(picture != nullptr);
    // The picture keeps a fixed 894 x 994 size, so at the window's first size both scroll bars get
    // a positive maximum.
    QCOMPARE(picture->size(), QSize(894, 994));
    QCOMPARE(picture->pos(), QPoint(0, 0));
    QVERIFY(window.horizontalScrollBar()->maximum() > 0);
    QVERIFY(window.verticalScrollBar()->maximum() > 0);
    window.verticalScrollBar()->setValue(window.verticalScrollBar()->maximum());
    // QRect::bottom() is inclusive (top + height - 1), so +1 gives the edge just below the
    // viewport, which the picture's bottom must reach at full scroll.
    QCOMPARE(picture->mapTo(&window, QPoint(0, picture->height())).y(),
             window.viewport()->geometry().bottom() + 1);
    window.resize(1200, 1200);  // larger than the picture: it stays in the corner
    QCOMPARE(picture->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
  }
};

QTEST_MAIN(SchematicWindowTest)
#include "SchematicWindowTest.moc"
