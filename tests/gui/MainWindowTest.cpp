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
#include "gui/main/TfrmMain.h"
#include "gui/support/ProgramWindows.h"
#include "gui/windows/TfrmAide.h"
#include "gui/windows/TfrmExecution.h"
#include "gui/windows/TfrmSchematic.h"
#include "gui/windows/TfrmVersionContacts.h"
#include "gui/windows/Windows.h"

using sorvan::test::ProgramWindows;

namespace {

QString captionOf(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

QString withoutAccel(QString text) {
  return text.remove('&');
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Numbers must not follow a regional decimal comma set before the window exists.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port");
    windows_ = std::make_unique<ProgramWindows>();
    tmrRemoteActiveAtStart_ = main().tmrRemote->isActive();
  }
  void cleanupTestCase() { windows_.reset(); }
  void init() { windows_->sink.messages.clear(); }

  void windowSettings() {
    QCOMPARE(main().windowTitle(), QString("Sorvan v1.5"));
    QCOMPARE(main().width(), 442);
    QCOMPARE(main().height(), 602);
    QCOMPARE(main().minimumWidth(), 442);
    QCOMPARE(main().maximumWidth(), 442);
    QCOMPARE(main().minimumHeight(), 602);
    QVERIFY(main().maximumHeight() > 10000);
    QVERIFY(main().isVisible());
    QCOMPARE(QString(std::localeconv()->decimal_point), QString("."));
    QCOMPARE(QLocale().decimalPoint(), QString("."));
  }

  void components_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");  // null: not fixed by the design
    QTest::addColumn<bool>("enabled");
    auto row = [](const char* name, const char* caption, QRect geometry, bool enabled) {
      QTest::newRow(name) << QString(name) << QString::fromUtf8(caption) << geometry << enabled;
    };
    row("GroupBox2", "Frames and Scripts list", {5, 8, 417, 162}, true);
    row("lstTrames", "", {8, 24, 273, 130}, true);
    row("butNouvelleTrame", "New frame", {312, 16, 81, 20}, true);
    row("butNouveauScript", "New script", {312, 40, 81, 20}, true);
    row("butCopier", "Copy", {312, 64, 81, 20}, false);
    row("butSupprimer", "Delete", {312, 88, 81, 20}, false);
    row("butModifier", "Modify", {312, 111, 81, 20}, false);
    row("butEnvoyer", "Send", {312, 134, 81, 20}, false);
    row("imgT", "", {395, 18, 16, 16}, true);
    row("imgS", "", {395, 42, 16, 16}, true);
    row("imgUp", "", {283, 64, 17, 25}, true);
    row("imgDown", "", {283, 91, 17, 25}, true);
    row("lblAideListe", "?", {}, true);
    row("panTrame", "Frame parameters", {5, 176, 417, 348}, true);
    row("panScript", "Script parameters", {5, 176, 417, 350}, true);
    row("chkASK", "ASK modulation", {}, false);
    row("chkFSK", "FSK modulation", {}, false);
    row("chkBounce", "Bounce", {}, false);
    row("chkJitter", "Jitter", {}, false);
    row("chkGlitch", "Glitch", {}, false);
    for (const char* combo : {"cboBit", "cboSettle", "cboBounce", "cboJitter", "cboGBitNumber",
                              "cboGlitchAvant", "cboGlitchPendant", "cboListeTrames"}) {
      row(combo, "", {}, false);
    }
    row("butEnregistrerTrame", "Save", {}, false);
    row("butAnnulerTrame", "Cancel", {}, false);
    row("Label7", "?", {}, true);
    row("Label27", "?", {}, true);
    row("Label6", "?", {}, true);
    row("butTestSyntaxe", "Test", {}, false);
    row("butAnnulerScript", "Cancel", {}, false);
    row("butEnregistrerScript", "Save", {}, false);
  }
  void components() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, enabled);
    auto* w = main().findChild<QWidget*>(name);
    QVERIFY2(w != nullptr, qPrintable(name));
    QCOMPARE(captionOf(w), caption);
    if (!geometry.isNull()) QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->isEnabled(), enabled);
  }

  void fieldSizesAndStyles() {
    QCOMPARE(main().txtNom->width(), 294);
    QCOMPARE(main().txtContenu->width(), 294);
    QCOMPARE(main().txtNomScript->width(), 358);
    QCOMPARE(main().txtScript->size(), QSize(398, 266));
    QCOMPARE(main().butTestSyntaxe->size(), QSize(40, 20));
    QCOMPARE(main().cboListeTrames->width(), 217);
    QCOMPARE(main().butEnregistrerTrame->size(), QSize(62, 20));
    QCOMPARE(main().butAnnulerTrame->size(), QSize(62, 20));
    for (QLineEdit* e : {main().txtNom, main().txtContenu, main().txtCodage, main().txtNomScript}) {
      QVERIFY(e->isReadOnly());
    }
    QVERIFY(main().txtScript->isReadOnly());
    QCOMPARE(main().txtScript->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(QFontInfo(main().txtCodage->font()).fixedPitch());
    QVERIFY(QFontInfo(main().txtScript->font()).fixedPitch());
    QVERIFY(!main().txtCodage->font().bold());
    QVERIFY(!main().txtScript->font().bold());
    // Bold captions, but the controls inside keep the normal font.
    QVERIFY(main().GroupBox2->font().bold());
    QVERIFY(main().panTrame->font().bold());
    QVERIFY(main().butEnvoyer->font().bold());
    QVERIFY(!main().butCopier->font().bold());
    QVERIFY(!main().chkASK->font().bold());
    QVERIFY(main().lblAideListe->font().underline());
    QCOMPARE(main().imgUp->toolTip(), QString("Move the line Up (Ctrl + Up)"));
    QCOMPARE(main().imgDown->toolTip(), QString("Move the line Down (Ctrl + Down)"));
    QCOMPARE(main().butTestSyntaxe->toolTip(), QString("(F9)"));
    QVERIFY(main().panTrame->isHidden());
    QVERIFY(main().panScript->isHidden());
    QCOMPARE(main().lstTrames->count(), 0);
  }

  // Linux fonts are wider than the original's: every caption must fit its control and every
  // control its parent.
  void nothingClipped() {
    const auto widgets = main().findChildren<QWidget*>();
    for (QWidget* w : widgets) {
      if (w->isWindow() || w->parentWidget() == nullptr) continue;
      const QString where = w->objectName() + " '" + captionOf(w) + "'";
      if (qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLabel*>(w) != nullptr) {
        const QString text = withoutAccel(captionOf(w));
        if (text.isEmpty()) continue;
        int needed = w->fontMetrics().horizontalAdvance(text);
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
          needed = w->sizeHint().width();
        } else if (qobject_cast<QPushButton*>(w)) {
          needed += 6;
        }
        QVERIFY2(w->width() >= needed, qPrintable(where));
        QVERIFY2(w->height() >= w->fontMetrics().height(), qPrintable(where));
      }
      if (w->parentWidget() == main().centralWidget() || w->parentWidget() == main().panTrame ||
          w->parentWidget() == main().panScript || w->parentWidget() == main().GroupBox2) {
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(where));
      }
    }
  }

  void menus() {
    QStringList top;
    for (QAction* a : main().menuBar()->actions()) top << a->text();
    QCOMPARE(top, QStringList({"&Program", "&Connection", "&Send", "&Window", "Help"}));
    auto names = [](QMenu* menu) {
      QStringList list;
      for (QAction* a : menu->actions()) list << (a->isSeparator() ? "-" : a->text());
      return list;
    };
    QCOMPARE(names(main().Programme1), QStringList({"Hardware settings...", "Load configuration...",
                                                    "Save configuration...", "-", "&Quit"}));
    QCOMPARE(names(main().mnuFenetre),
             QStringList({"Minimize", "Maximize", "Stay on top", "-", "&Traces and Variables"}));
    QCOMPARE(names(main().Aide1), QStringList({"Index\tF1", "Content\tShift+F1", "Schematic", "-",
                                               "Version and Contacts"}));
    for (const char* separator : {"N1", "N2", "N3"}) {
      auto* action = main().findChild<QAction*>(separator);
      QVERIFY2(action != nullptr && action->isSeparator(), separator);
    }
    QCOMPARE(main().acAideIndex->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(main().acAideContent->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    QVERIFY(!main().mnuEnvoyer->isEnabled());
    QVERIFY(main().mnuHardware->isEnabled());
    QVERIFY(!main().mnuResterAuDessus->isChecked());
  }

  void timers() {
    QCOMPARE(main().tmrDll->interval(), 1);
    QVERIFY(!main().tmrDll->isActive());
    QCOMPARE(main().tmrRemote->interval(), 500);
    QVERIFY(tmrRemoteActiveAtStart_);
  }

  // The list grows with the window; the panels stay at the bottom; the width never changes.
  void anchorsAndMinimize() {
    main().resize(442, 702);
    QCOMPARE(main().GroupBox2->height(), 262);
    QCOMPARE(main().lstTrames->height(), 230);
    QCOMPARE(main().panTrame->y(), 276);
    QCOMPARE(main().panScript->y(), 276);
    main().mnuReduire->trigger();
    QCOMPARE(main().height(), 602);
    QCOMPARE(main().width(), 442);
    QCOMPARE(main().GroupBox2->height(), 162);
    QCOMPARE(main().panTrame->pos(), QPoint(5, 176));
    main().mnuAgrandir->trigger();
    QVERIFY(main().height() >= 602);
    QCOMPARE(main().width(), 442);
    main().mnuReduire->trigger();
  }

  void stayOnTopToggles() {
    main().mnuResterAuDessus->trigger();
    QVERIFY(main().mnuResterAuDessus->isChecked());
    QVERIFY(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(main().isVisible());
    main().mnuResterAuDessus->trigger();
    QVERIFY(!main().mnuResterAuDessus->isChecked());
    QVERIFY(!main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(main().isVisible());
  }

  void windowMenusShowTheirWindows() {
    frmExecution->hide();
    main().mnuTraces->trigger();
    QVERIFY(frmExecution->isVisible());
    frmSchematic->hide();
    main().mnuSchematic->trigger();
    QVERIFY(frmSchematic->isVisible());
    frmExecution->hide();
    frmSchematic->hide();

    bool shownModal = false;
    QTimer::singleShot(50, [&] {
      shownModal = frmVersionContacts->isVisible() && frmVersionContacts->isModal();
      frmVersionContacts->reject();
    });
    main().mnuVersion->trigger();
    QVERIFY(shownModal);
  }

  void helpEntriesShowTheHelpViewer() {
    const auto entries = {
        std::function<void()>([] { frmMain->mnuAide->trigger(); }),
        std::function<void()>([] { frmMain->mnuIndex->trigger(); }),
        std::function<void()>([] { QTest::mouseClick(frmMain->lblAideListe, Qt::LeftButton); }),
        std::function<void()>([] { QTest::mouseClick(frmMain->Label27, Qt::LeftButton); }),
    };
    for (const auto& open : entries) {
      frmAide->hide();
      open();
      QVERIFY(frmAide->isVisible());
    }
    frmAide->hide();
  }

  void connectionMenuDoesNothingWhileSending() {
    main().runFlags().sending = true;
    main().mnuConDec->trigger();
    main().runFlags().sending = false;
    QVERIFY(windows_->sink.messages.empty());
    QCOMPARE(main().mnuConDec->text(), QString("&Connection"));
  }

  void connectionToAnAbsentPortIsReported() {
    main().mnuConDec->trigger();
    QCOMPARE(windows_->sink.messages.size(), std::size_t{1});
    QCOMPARE(windows_->sink.messages[0].text, std::string("This COM port can not be opened"));
    QCOMPARE(windows_->sink.messages[0].caption, std::string("Error"));
    QVERIFY(main().mnuHardware->isEnabled());
    QCOMPARE(main().statusText(0), QString("COM1"));
  }

  // A click on a line and a selection moved with the keys both show the entry.
  void listSelectionByMouseAndKeys() {
    main().setCatalogue({"T:Door!1!N8(55h)!2!b0000j0000g000000000000!3!0!4!?!5!",
                         "T:Gate!1!N8(AAh)!2!b0000j0000g000000000000!3!0!4!?!5!"});
    QListWidget* list = main().lstTrames;
    const QRect first = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(main().selectedIndex(), 0);
    QCOMPARE(main().txtNom->text(), QString("Door"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(main().selectedIndex(), 1);
    QCOMPARE(main().txtNom->text(), QString("Gate"));
    main().setCatalogue({});
    main().EnterBrowseWithoutSelection();
  }

  // Without any display the program says so in one line and ends with 1, never a core dump.
  void programWithoutDisplay() {
    const QString program = QCoreApplication::applicationDirPath() + "/../src/app/sorvan";
    if (!QFileInfo::exists(program)) QSKIP("the sorvan program is not built beside the tests");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, {});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardError(),
             QByteArray("sorvan: no display available (set DISPLAY or run under xvfb-run)\n"));
  }

  // With SORVAN_SCREENSHOT=<file.png>, saves the window with a small catalogue, a frame
  // selected (the README's picture).
  void screenshot() {
    const QString target = qEnvironmentVariable("SORVAN_SCREENSHOT");
    if (target.isEmpty()) QSKIP("SORVAN_SCREENSHOT not set");
    main().setCatalogue({
        "T:Door!1!N12(A2h) M3(101b)!2!b0000j0000g000000000000!3!160!4!"
        "0E06281101020100001001100003030A2640!5!",
        "T:Window sensor!1!N8(55h) R3(1b)!2!b0000j0000g000000000000!3!0!4!"
        "0E052811010201000000010000030255E0!5!",
        "S:Open and close!1!Send(\"Door\")\xB6"
        "Delayms(100)\xB6!2!",
    });
    main().selectIndex(qEnvironmentVariableIntValue("SORVAN_SCREENSHOT_ENTRY"));
    main().lstTramesClick();
    QTest::qWait(50);
    QVERIFY(main().grab().save(target));
  }

 private:
  TfrmMain& main() { return windows_->main(); }
  std::unique_ptr<ProgramWindows> windows_;
  bool tmrRemoteActiveAtStart_ = false;
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
