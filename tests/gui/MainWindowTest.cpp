// The main window as built: components, captions, geometry, enabling, fonts, menus and short
// cuts, timers, the window menu, the help entries and the connection menu's guard.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <clocale>
#include <memory>

#include "core/host/RunFlags.h"
#include "gui/AppWindows.h"
#include "gui/about/AboutWindow.h"
#include "gui/about/SchematicWindow.h"
#include "gui/help/HelpWindow.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/script/ScriptRunWindow.h"
#include "gui/main/RemotePoller.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::test::ProgramWindows;

namespace {

// Push buttons, check boxes and radio buttons give their text, group boxes their title, labels
// their text; anything else, such as a list or a combo box, has an empty caption, which is why the
// rows for catalogueList and the combos expect "".
QString captionOf(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

// Takes the text by value and removes every '&', since the accelerator marker draws no glyph:
// "&Quit" is measured as "Quit".
QString withoutAccel(QString text) {
  return text.remove('&');
}

}  // namespace

// One ProgramWindows is built once and shared by every slot, and private slots run in declaration
// order, so a test that changes the window (resizing, selecting, filling the catalogue) must put
// it back for the tests after it.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Numbers must not follow a regional decimal comma set before the window exists.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // COM1 points to a device path that does not exist, so connectionToAnAbsentPortIsReported gets
    // a failure from the system; it is set before the windows are built.
    qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port");
    windows_ = std::make_unique<ProgramWindows>();
    // Sampled straight after construction, so timers() checks the state the window starts in, not
    // whatever the timer is doing after the earlier tests have run.
    hideTimerActiveAtStart_ = sorvan::test::MainControls(main()).remoteHideTimer->isActive();
  }
  // Drops the shared windows once every slot has run.
  void cleanupTestCase() { windows_.reset(); }
  // init runs before each test function and each data row, so each test starts with an empty
  // message record; connectionToAnAbsentPortIsReported counts exactly one message.
  void init() { windows_->sink.messages.clear(); }

  void windowSettings() {
    QCOMPARE(main().windowTitle(), QString("Sorvan v1.5"));
    QCOMPARE(main().width(), 442);
    QCOMPARE(main().height(), 602);
    QCOMPARE(main().minimumWidth(), 442);
    QCOMPARE(main().maximumWidth(), 442);
    QCOMPARE(main().minimumHeight(), 602);
    // The width is fixed at 442 both ways, while the height has a minimum of 602 and, in effect,
    // no maximum.
    QVERIFY(main().maximumHeight() > 10000);
    QVERIFY(main().isVisible());
    // Both the C library's decimal point and Qt's default locale must read ".", although
    // initTestCase set a German numeric locale, which uses a comma, before the windows existed.
    QCOMPARE(QString(std::localeconv()->decimal_point), QString("."));
    QCOMPARE(QLocale().decimalPoint(), QString("."));
  }

  // Each row names one child widget by its objectName; components() runs once per row, for example
  // "copyButton" with caption "Copy", geometry (312, 64, 81, 20) and disabled.
  void components_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");  // null: not fixed by the design
    QTest::addColumn<bool>("enabled");
    // The name serves both as the row tag and as the first column, so a failing row reports the
    // widget it concerns.
    auto row = [](const char* name, const char* caption, QRect geometry, bool enabled) {
      QTest::newRow(name) << QString(name) << QString::fromUtf8(caption) << geometry << enabled;
    };
    row("cataloguePanel", "Frames and Scripts list", {5, 8, 417, 162}, true);
    row("catalogueList", "", {8, 24, 273, 130}, true);
    row("newFrameButton", "New frame", {312, 16, 81, 20}, true);
    row("newScriptButton", "New script", {312, 40, 81, 20}, true);
    row("copyButton", "Copy", {312, 64, 81, 20}, false);
    row("deleteButton", "Delete", {312, 88, 81, 20}, false);
    row("modifyButton", "Modify", {312, 111, 81, 20}, false);
    row("sendButton", "Send", {312, 134, 81, 20}, false);
    row("frameTile", "", {395, 18, 16, 16}, true);
    row("scriptTile", "", {395, 42, 16, 16}, true);
    row("moveUpArrow", "", {283, 64, 17, 25}, true);
    row("moveDownArrow", "", {283, 91, 17, 25}, true);
    // {} makes a null QRect, so this row and the others like it skip the geometry check while
    // caption and enabling are still compared.
    row("listHelpLabel", "?", {}, true);
    row("framePanel", "Frame parameters", {5, 176, 417, 348}, true);
    // The frame and script panels share the position (5, 176) and differ only in height (348
    // against 350); fieldSizesAndStyles checks that both start hidden.
    row("scriptPanel", "Script parameters", {5, 176, 417, 350}, true);
    row("askRadio", "ASK modulation", {}, false);
    row("fskRadio", "FSK modulation", {}, false);
    row("bounceCheck", "Bounce", {}, false);
    row("jitterCheck", "Jitter", {}, false);
    row("glitchCheck", "Glitch", {}, false);
    // None of the eight combos has a caption, since captionOf gives "" for a combo box, and all of
    // them start disabled.
    for (const char* combo :
         {"bitDurationCombo", "settleTimeCombo", "bounceCombo", "jitterCombo", "glitchBitCombo",
          "glitchAfterCombo", "glitchDuringCombo", "sendStatementCombo"}) {
      row(combo, "", {}, false);
    }
    row("saveFrameButton", "Save", {}, false);
    row("cancelFrameButton", "Cancel", {}, false);
    row("frameHelpLabel", "?", {}, true);
    row("parasitesHelpLabel", "?", {}, true);
    row("scriptHelpLabel", "?", {}, true);
    row("testScriptButton", "Test", {}, false);
    row("cancelScriptButton", "Cancel", {}, false);
    row("saveScriptButton", "Save", {}, false);
  }
  void components() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, enabled);
    // findChild searches recursively, so widgets nested inside the panels are found too; a null
    // result fails with the name as message.
    auto* w = main().findChild<QWidget*>(name);
    QVERIFY2(w != nullptr, qPrintable(name));
    QCOMPARE(captionOf(w), caption);
    // geometry() is in the parent's coordinates, so the numbers are positions inside each widget's
    // own parent, not inside the window.
    if (!geometry.isNull()) QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->isEnabled(), enabled);
  }

  void fieldSizesAndStyles() {
    // A fresh MainControls is built from the window for each check; no control pointer is kept
    // between lines.
    QCOMPARE(sorvan::test::MainControls(main()).nameEdit->width(), 294);
    QCOMPARE(sorvan::test::MainControls(main()).contentEdit->width(), 294);
    QCOMPARE(sorvan::test::MainControls(main()).scriptNameEdit->width(), 358);
    QCOMPARE(sorvan::test::MainControls(main()).scriptEdit->size(), QSize(398, 266));
    QCOMPARE(sorvan::test::MainControls(main()).testScriptButton->size(), QSize(40, 20));
    QCOMPARE(sorvan::test::MainControls(main()).sendStatementCombo->width(), 217);
    QCOMPARE(sorvan::test::MainControls(main()).saveFrameButton->size(), QSize(62, 20));
    QCOMPARE(sorvan::test::MainControls(main()).cancelFrameButton->size(), QSize(62, 20));
    // All four line edits start read-only, like the script editor checked next.
    for (QLineEdit* e : {sorvan::test::MainControls(main()).nameEdit,
                         sorvan::test::MainControls(main()).contentEdit,
                         sorvan::test::MainControls(main()).bitStringEdit,
                         sorvan::test::MainControls(main()).scriptNameEdit}) {
      QVERIFY(e->isReadOnly());
    }
    QVERIFY(sorvan::test::MainControls(main()).scriptEdit->isReadOnly());
    QCOMPARE(sorvan::test::MainControls(main()).scriptEdit->lineWrapMode(), QPlainTextEdit::NoWrap);
    // QFontInfo reports the font actually resolved, so this proves a fixed-pitch font was found on
    // the system, not merely requested.
    QVERIFY(QFontInfo(sorvan::test::MainControls(main()).bitStringEdit->font()).fixedPitch());
    QVERIFY(QFontInfo(sorvan::test::MainControls(main()).scriptEdit->font()).fixedPitch());
    QVERIFY(!sorvan::test::MainControls(main()).bitStringEdit->font().bold());
    QVERIFY(!sorvan::test::MainControls(main()).scriptEdit->font().bold());
    // Bold captions, but the controls inside keep the normal font.
    QVERIFY(sorvan::test::MainControls(main()).cataloguePanel->font().bold());
    QVERIFY(sorvan::test::MainControls(main()).framePanel->font().bold());
    QVERIFY(sorvan::test::MainControls(main()).sendButton->font().bold());
    // Send is bold like the panel captions, while the other buttons and the radios keep the normal
    // weight.
    QVERIFY(!sorvan::test::MainControls(main()).copyButton->font().bold());
    QVERIFY(!sorvan::test::MainControls(main()).askRadio->font().bold());
    QVERIFY(sorvan::test::MainControls(main()).listHelpLabel->font().underline());
    QCOMPARE(sorvan::test::MainControls(main()).moveUpArrow->toolTip(),
             QString("Move the line Up (Ctrl + Up)"));
    QCOMPARE(sorvan::test::MainControls(main()).moveDownArrow->toolTip(),
             QString("Move the line Down (Ctrl + Down)"));
    QCOMPARE(sorvan::test::MainControls(main()).testScriptButton->toolTip(), QString("(F9)"));
    // Neither editing panel shows at start and the list is empty.
    QVERIFY(sorvan::test::MainControls(main()).framePanel->isHidden());
    QVERIFY(sorvan::test::MainControls(main()).scriptPanel->isHidden());
    QCOMPARE(sorvan::test::MainControls(main()).catalogueList->count(), 0);
  }

  // Linux fonts are wider than the original's: every caption must fit its control and every
  // control its parent.
  void nothingClipped() {
    // findChildren is recursive, so every nested widget is checked, however deep.
    const auto widgets = main().findChildren<QWidget*>();
    for (QWidget* w : widgets) {
      // Top-level windows such as popup menus and widgets without a parent widget have no parent
      // rectangle to fit into, so they are skipped.
      if (w->isWindow() || w->parentWidget() == nullptr) continue;
      const QString where = w->objectName() + " '" + captionOf(w) + "'";
      if (qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLabel*>(w) != nullptr) {
        const QString text = withoutAccel(captionOf(w));
        if (text.isEmpty()) continue;
        int needed = w->fontMetrics().horizontalAdvance(text);
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
          // A check box or radio button's size hint already includes the indicator and spacing, so
          // it replaces the text width instead of adding to it.
          needed = w->sizeHint().width();
        } else if (qobject_cast<QPushButton*>(w)) {
          needed += 6;
        }
        QVERIFY2(w->width() >= needed, qPrintable(where));
        // Each captioned control must also be tall enough for one line of its own font.
        QVERIFY2(w->height() >= w->fontMetrics().height(), qPrintable(where));
      }
      // Containment is checked only for children of the widget named "client" and of the three
      // panels; children of other parents are not checked.
      if (w->parentWidget()->objectName() == "client" ||
          w->parentWidget() == sorvan::test::MainControls(main()).framePanel ||
          w->parentWidget() == sorvan::test::MainControls(main()).scriptPanel ||
          w->parentWidget() == sorvan::test::MainControls(main()).cataloguePanel) {
        // rect() starts at (0, 0) in the parent's own coordinates, the same space as the child's
        // geometry(), so any child sticking past an edge fails with its name and caption.
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(where));
      }
    }
  }

  void menus() {
    QStringList top;
    for (QAction* a : main().menuBar()->actions()) top << a->text();
    // Texts are compared with their '&' markers, so the shortcut letters are checked too; "Help"
    // has none.
    QCOMPARE(top, QStringList({"&Program", "&Edit", "&Connection", "&Send", "&Window", "Help"}));
    auto names = [](QMenu* menu) {
      QStringList list;
      for (QAction* a : menu->actions()) list << (a->isSeparator() ? "-" : a->text());
      return list;
    };
    QCOMPARE(names(sorvan::test::MainControls(main()).programMenu),
             QStringList({"Hardware settings...", "Load configuration...", "Save configuration...",
                          "Export waveform...", "-", "&Quit"}));
    QCOMPARE(names(sorvan::test::MainControls(main()).windowMenu),
             QStringList({"Minimize", "Maximize", "Stay on top", "-", "&Traces and Variables",
                          "&Waveform"}));
    QCOMPARE(
        names(sorvan::test::MainControls(main()).helpMenu),
        QStringList({"Index\tF1", "Content\tShift+F1", "Schematic", "-", "Version and Contacts"}));
    // Each separator must also exist under its own object name.
    for (const char* separator : {"programSeparator", "windowSeparator", "helpSeparator"}) {
      auto* action = main().findChild<QAction*>(separator);
      QVERIFY2(action != nullptr && action->isSeparator(), separator);
    }
    QCOMPARE(sorvan::test::MainControls(main()).helpIndexAction->shortcut(),
             QKeySequence(Qt::Key_F1));
    QCOMPARE(sorvan::test::MainControls(main()).helpContentAction->shortcut(),
             QKeySequence(Qt::SHIFT | Qt::Key_F1));
    // Send starts disabled and hardware settings enabled; stay on top starts unchecked, which
    // stayOnTopToggles relies on.
    QVERIFY(!sorvan::test::MainControls(main()).sendAction->isEnabled());
    QVERIFY(sorvan::test::MainControls(main()).hardwareSettingsAction->isEnabled());
    QVERIFY(!sorvan::test::MainControls(main()).stayOnTopAction->isChecked());
  }

  void timers() {
    // The poller has a 1 ms interval but is not running without remote control; the hide timer's
    // start state comes from the flag taken in initTestCase.
    QCOMPARE(sorvan::test::MainControls(main()).remotePoller->interval(), 1);
    QVERIFY(!sorvan::test::MainControls(main()).remotePoller->isActive());
    QCOMPARE(sorvan::test::MainControls(main()).remoteHideTimer->interval(), 500);
    QVERIFY(hideTimerActiveAtStart_);
  }

  // The list grows with the window; the panels stay at the bottom; the width never changes.
  void anchorsAndMinimize() {
    // Growing the height by 100 px: the catalogue panel goes from 162 to 262 and its list from 130
    // to 230, while both editing panels move from y 176 to 276, keeping their distance to the
    // bottom.
    main().resize(442, 702);
    QCOMPARE(sorvan::test::MainControls(main()).cataloguePanel->height(), 262);
    QCOMPARE(sorvan::test::MainControls(main()).catalogueList->height(), 230);
    QCOMPARE(sorvan::test::MainControls(main()).framePanel->y(), 276);
    QCOMPARE(sorvan::test::MainControls(main()).scriptPanel->y(), 276);
    // The Minimize entry brings the window back to the designed 602 height, with the panel at 162
    // and the frame panel at (5, 176) again.
    sorvan::test::MainControls(main()).minimizeAction->trigger();
    QCOMPARE(main().height(), 602);
    QCOMPARE(main().width(), 442);
    QCOMPARE(sorvan::test::MainControls(main()).cataloguePanel->height(), 162);
    QCOMPARE(sorvan::test::MainControls(main()).framePanel->pos(), QPoint(5, 176));
    // Maximize may only grow the height; the width stays 442 because its minimum and maximum are
    // equal.
    sorvan::test::MainControls(main()).maximizeAction->trigger();
    QVERIFY(main().height() >= 602);
    QCOMPARE(main().width(), 442);
    // Restores the designed size for the tests that follow.
    sorvan::test::MainControls(main()).minimizeAction->trigger();
  }

  // Each trigger flips both the check mark and the stay-on-top hint; changing window flags hides a
  // widget in Qt, so visibility is checked after each toggle.
  void stayOnTopToggles() {
    sorvan::test::MainControls(main()).stayOnTopAction->trigger();
    QVERIFY(sorvan::test::MainControls(main()).stayOnTopAction->isChecked());
    QVERIFY(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(main().isVisible());
    sorvan::test::MainControls(main()).stayOnTopAction->trigger();
    QVERIFY(!sorvan::test::MainControls(main()).stayOnTopAction->isChecked());
    QVERIFY(!main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(main().isVisible());
  }

  // Each window is hidden first so that isVisible proves the action showed it, then hidden again
  // so later tests start without them.
  void windowMenusShowTheirWindows() {
    sorvan::gui::scriptRunWindow()->hide();
    sorvan::test::MainControls(main()).tracesAction->trigger();
    QVERIFY(sorvan::gui::scriptRunWindow()->isVisible());
    sorvan::gui::schematicWindow()->hide();
    sorvan::test::MainControls(main()).schematicAction->trigger();
    QVERIFY(sorvan::gui::schematicWindow()->isVisible());
    sorvan::gui::scriptRunWindow()->hide();
    sorvan::gui::schematicWindow()->hide();

    bool shownModal = false;
    // The About box is modal and the test relies on trigger() not returning until it closes: this
    // timer fires inside its event loop, records whether it is visible and modal, then rejects it
    // so trigger() returns.
    QTimer::singleShot(50, [&] {
      shownModal = sorvan::gui::aboutWindow()->isVisible() && sorvan::gui::aboutWindow()->isModal();
      sorvan::gui::aboutWindow()->reject();
    });
    sorvan::test::MainControls(main()).aboutAction->trigger();
    QVERIFY(shownModal);
  }

  void helpEntriesShowTheHelpViewer() {
    // Four ways to open the help viewer: two menu items and clicks on two "?" labels; each one
    // reaches the main window through mainWindow() instead of capturing it.
    const auto entries = {
        std::function<void()>([] {
          sorvan::test::MainControls(*sorvan::gui::mainWindow()).helpIndexItem->trigger();
        }),
        std::function<void()>([] {
          sorvan::test::MainControls(*sorvan::gui::mainWindow()).helpContentItem->trigger();
        }),
        std::function<void()>([] {
          QTest::mouseClick(sorvan::test::MainControls(*sorvan::gui::mainWindow()).listHelpLabel,
                            Qt::LeftButton);
        }),
        std::function<void()>([] {
          QTest::mouseClick(
              sorvan::test::MainControls(*sorvan::gui::mainWindow()).parasitesHelpLabel,
              Qt::LeftButton);
        }),
    };
    // The viewer is hidden before each entry, so isVisible proves that this entry opened it.
    for (const auto& open : entries) {
      sorvan::gui::helpWindow()->hide();
      open();
      QVERIFY(sorvan::gui::helpWindow()->isVisible());
    }
    sorvan::gui::helpWindow()->hide();
  }

  void connectionMenuDoesNothingWhileSending() {
    // While sending, the Connection entry must neither report anything nor change its caption.
    main().runFlags().sending = true;
    sorvan::test::MainControls(main()).connectionAction->trigger();
    // The flag is cleared before the checks, because a failing QVERIFY returns from the function
    // and would otherwise leave it set for the tests after it.
    main().runFlags().sending = false;
    QVERIFY(windows_->sink.messages.empty());
    QCOMPARE(sorvan::test::MainControls(main()).connectionAction->text(), QString("&Connection"));
  }

  // The message names the port, its device and the system's reason.
  void connectionToAnAbsentPortIsReported() {
    // Without the guard the trigger tries COM1, whose device path does not exist, so exactly one
    // message must arrive with caption "Error" and the system's reason text.
    sorvan::test::MainControls(main()).connectionAction->trigger();
    QCOMPARE(windows_->sink.messages.size(), std::size_t{1});
    QCOMPARE(windows_->sink.messages[0].text,
             std::string("This COM port can not be opened\n"
                         "COM1 (/nonexistent/sorvan-test-port): No such file or directory"));
    QCOMPARE(windows_->sink.messages[0].caption, std::string("Error"));
    // After the failure hardware settings stays enabled and status field 0 shows the port's name.
    QVERIFY(sorvan::test::MainControls(main()).hardwareSettingsAction->isEnabled());
    QCOMPARE(main().statusText(0), QString("COM1"));
  }

  // A click on a line and a selection moved with the keys both show the entry.
  void listSelectionByMouseAndKeys() {
    main().catalogue().setRecords({"T:Door!1!N8(55h)!2!b0000j0000g000000000000!3!0!4!?!5!",
                                   "T:Gate!1!N8(AAh)!2!b0000j0000g000000000000!3!0!4!?!5!"});
    QListWidget* list = sorvan::test::MainControls(main()).catalogueList;
    const QRect first = list->visualItemRect(list->item(0));
    // visualItemRect is in viewport coordinates, so the click goes to the viewport at the first
    // item's centre.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(main().catalogue().selectedIndex(), 0);
    QCOMPARE(sorvan::test::MainControls(main()).nameEdit->text(), QString("Door"));
    // The Down key alone moves the selection to index 1, and the name field follows without any
    // click.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(main().catalogue().selectedIndex(), 1);
    QCOMPARE(sorvan::test::MainControls(main()).nameEdit->text(), QString("Gate"));
    // Empties the catalogue and leaves nothing selected, so later tests start from an empty list.
    main().catalogue().setRecords({});
    main().enterBrowseWithoutSelection();
  }

  // Without any display the program says so in one line and ends with 1, never a core dump.
  void programWithoutDisplay() {
    // The program is looked for at ../src/app/sorvan beside the tests' own directory; the test is
    // skipped when it is not there.
    const QString program = QCoreApplication::applicationDirPath() + "/../src/app/sorvan";
    if (!QFileInfo::exists(program)) QSKIP("the sorvan program is not built beside the tests");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these three variables removed the program has no display to reach and no platform
    // override to fall back on.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, {});
    // A 20 s limit turns a hang into a failure; NormalExit rules out a crash, then the exit code
    // must be 1 and stderr exactly one line.
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardError(),
             QByteArray("sorvan: no display available (set DISPLAY or run under xvfb-run)\n"));
  }

  // With SORVAN_SCREENSHOT=<file.png>, saves the window with a small catalogue, a frame
  // selected (the README's picture).
  void screenshot() {
    // Runs only when SORVAN_SCREENSHOT names a file; otherwise the test is skipped.
    const QString target = qEnvironmentVariable("SORVAN_SCREENSHOT");
    if (target.isEmpty()) QSKIP("SORVAN_SCREENSHOT not set");
    main().catalogue().setRecords({
        "T:Door!1!N12(A2h) M3(101b)!2!b0000j0000g000000000000!3!160!4!"
        "0E06281101020100001001100003030A2640!5!",
        "T:Window sensor!1!N8(55h) R3(1b)!2!b0000j0000g000000000000!3!0!4!"
        "0E052811010201000000010000030255E0!5!",
        "S:Open and close!1!Send(\"Door\")\xB6"
        "Delayms(100)\xB6!2!",
    });
    // qEnvironmentVariableIntValue gives 0 when SORVAN_SCREENSHOT_ENTRY is unset or not a number,
    // so the first entry is selected by default.
    main().catalogue().selectIndex(qEnvironmentVariableIntValue("SORVAN_SCREENSHOT_ENTRY"));
    main().showSelectedEntry();
    // Lets queued events run before the window is grabbed.
    QTest::qWait(50);
    QVERIFY(main().grab().save(target));
  }

 private:
  // Dereferences windows_, so it is only valid between initTestCase and cleanupTestCase.
  sorvan::gui::MainWindow& main() { return windows_->main(); }
  std::unique_ptr<ProgramWindows> windows_;
  // Overwritten in initTestCase before any test reads it.
  bool hideTimerActiveAtStart_ = false;
};

// QTEST_MAIN builds the application and runs the private slots in declaration order.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
