// "LastSorvan.cfg" at start-up and close, and the load and save configuration menus.

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include "core/catalogue/ConfigFile.h"
#include "gui/main/TfrmMain.h"
#include "gui/module/TfrmHardware.h"
#include "gui/support/ProgramWindows.h"
#include "gui/windows/Windows.h"

using sorvan::test::ProgramWindows;
using sorvan::test::readBytes;
using sorvan::test::writeBytes;

namespace {

const std::string kDoor =
    "T:Door!1!N12(A2h) M3(101b)!2!b0000j0000g000000000000!3!160!4!"
    "0E02010102010100001001100003030A2640!5!";
const std::string kSensor =
    "T:Window sensor!1!N8(55h) R3(1b)!2!b0000j0000g000000000000!3!0!4!"
    "0E052811010201000000010000030255E0!5!";
// A script whose lines hold '=' and ';', which the file format must carry unchanged.
const std::string kScript = "S:Loop!1!V1=V1+1; count\xB6!2!";

QString path(const ProgramWindows& w, const char* name) {
  return w.folder() + "/" + name;
}

}  // namespace

class ConfigMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("SORVAN_PORTS", "COM1=/nonexistent/a"); }

  void startUpWithoutLastConfiguration() {
    ProgramWindows w;
    w.main().StartUp();
    QCOMPARE(w.main().recordCount(), 0);
    QCOMPARE(w.main().statusText(0), QString("COM1"));
    QCOMPARE(w.main().lastConfigPath, w.lastConfigPath());
    QVERIFY(w.sink.messages.empty());
  }

  // Closing writes the catalogue and the port; the next start shows the same.
  void closeWritesLastConfigurationAndStartUpReadsIt() {
    std::string written;
    {
      ProgramWindows w;
      w.main().StartUp();
      w.main().setCatalogue({kDoor, kSensor, kScript});
      frmHardware->SelectPort(3);
      w.main().close();
      QCOMPARE(w.exitCodes, std::vector<int>{1});
      written = readBytes(QString::fromStdString(w.lastConfigPath()));
    }
    QCOMPARE(written, "[PORT]\r\nPortCom=COM3\r\n\r\n[LIST]\r\nItem1=" + kDoor +
                          "\r\nItem2=" + kSensor + "\r\nItem3=" + kScript + "\r\n\r\n");
    ProgramWindows next;
    writeBytes(QString::fromStdString(next.lastConfigPath()), written);
    next.main().StartUp();
    QCOMPARE(next.main().catalogueRecords(), (std::vector<std::string>{kDoor, kSensor, kScript}));
    QCOMPARE(next.main().statusText(0), QString("COM3"));
  }

  void closeWithAnEmptyCatalogue() {
    ProgramWindows w;
    w.main().StartUp();
    w.main().mnuQuitter->trigger();
    QCOMPARE(w.exitCodes, std::vector<int>{1});
    QCOMPARE(readBytes(QString::fromStdString(w.lastConfigPath())),
             std::string("[PORT]\r\nPortCom=COM1\r\n\r\n"));
  }

  // A folder name outside Windows-1252 must not be mangled on its way to the file system.
  void anyFolderNameKeepsItsConfiguration() {
    ProgramWindows w;
    const QString folder =
        w.folder() + QString::fromUtf8("/\u041F\u0440\u0438\u0432\u0435\u0442 \u8A2D\u5B9A");
    QVERIFY(QDir().mkpath(folder));
    const std::string last = (folder + "/LastSorvan.cfg").toStdString();
    w.main().lastConfigurationPath = [last](bool) { return last; };
    w.main().setCatalogue({kDoor});
    w.nextSaveChoice = folder + "/bench.cfg";
    w.main().mnuSaveConfiguration->trigger();
    w.main().close();
    QVERIFY(w.sink.messages.empty());

    ProgramWindows next;
    next.main().lastConfigurationPath = [last](bool) { return last; };
    next.main().StartUp();
    QCOMPARE(next.main().catalogueRecords(), std::vector<std::string>{kDoor});
    next.main().setCatalogue({});
    next.nextLoadChoice = folder + "/bench.cfg";
    next.main().LoadConfiguration->trigger();
    QCOMPARE(next.main().catalogueRecords(), std::vector<std::string>{kDoor});
  }

  // At start-up a port value that does not convert ends the program; its message says where.
  void startUpWithABadPortNamesFileAndValue() {
    ProgramWindows w;
    writeBytes(QString::fromStdString(w.lastConfigPath()),
               "[PORT]\r\nPortCom=COMA\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\n");
    try {
      w.main().StartUp();
      QFAIL("StartUp accepted PortCom=COMA");
    } catch (const sorvan::catalogue::ConfigError& error) {
      const std::string message = error.what();
      QVERIFY2(message.find("LastSorvan.cfg") != std::string::npos, message.c_str());
      QVERIFY2(message.find("COMA") != std::string::npos, message.c_str());
    }
    QCOMPARE(w.main().recordCount(), 0);
  }

  // Whatever was selected or edited, a load leaves the browse state without selection.
  void loadMenuClearsSelectionAndModes() {
    ProgramWindows w;
    w.main().setCatalogue({kDoor, kSensor});
    w.main().selectIndex(0);
    w.main().lstTramesClick();
    w.main().butModifierClick();
    QVERIFY(w.main().panTrame->isVisible());
    writeBytes(path(w, "bench.cfg"),
               "[PORT]\r\nPortCom=COM5\r\n\r\n[LIST]\r\nItem1=" + kSensor + "\r\n");
    w.nextLoadChoice = path(w, "bench.cfg");
    w.main().LoadConfiguration->trigger();
    QCOMPARE(w.main().catalogueRecords(), std::vector<std::string>{kSensor});
    QCOMPARE(w.main().statusText(0), QString("COM5"));
    QCOMPARE(w.main().selectedIndex(), -1);
    QVERIFY(w.main().panTrame->isHidden());
    QVERIFY(w.main().panScript->isHidden());
    for (QPushButton* b :
         {w.main().butModifier, w.main().butEnvoyer, w.main().butCopier, w.main().butSupprimer}) {
      QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    }
    QVERIFY(!w.main().mnuEnvoyer->isEnabled());
    QVERIFY(w.sink.messages.empty());
  }

  // Through the menu a bad port is reported and the program goes on with nothing changed.
  void loadMenuWithABadPortChangesNothing() {
    ProgramWindows w;
    w.main().setCatalogue({kDoor});
    writeBytes(path(w, "bad.cfg"), "[PORT]\r\nPortCom=COM\r\n\r\n[LIST]\r\nItem1=" + kSensor);
    w.nextLoadChoice = path(w, "bad.cfg");
    w.main().LoadConfiguration->trigger();
    QCOMPARE(w.sink.messages.size(), std::size_t{1});
    QVERIFY(w.sink.last().find("bad.cfg") != std::string::npos);
    QCOMPARE(w.main().catalogueRecords(), std::vector<std::string>{kDoor});
    QCOMPARE(w.main().statusText(0), QString("COM1"));
  }

  void loadMenuReadsPlainRecordLists() {
    ProgramWindows w;
    frmHardware->SelectPort(2);
    writeBytes(path(w, "setup.ini"), kDoor + "\r\n\r\n" + kScript + "\n" + kSensor + "\r\n");
    w.nextLoadChoice = path(w, "setup.ini");
    w.main().LoadConfiguration->trigger();
    QCOMPARE(w.main().catalogueRecords(), (std::vector<std::string>{kDoor, kScript, kSensor}));
    QCOMPARE(w.main().statusText(0), QString("COM2"));  // a record list has no port

    // Upper-case "INI" is a configuration file: without sections the catalogue empties.
    writeBytes(path(w, "setup.INI"), kDoor + "\r\n");
    w.nextLoadChoice = path(w, "setup.INI");
    w.main().LoadConfiguration->trigger();
    QCOMPARE(w.main().recordCount(), 0);
    QVERIFY(w.sink.messages.empty());
  }

  void loadMenuCancelledOrMissingFileDoesNothing() {
    ProgramWindows w;
    w.main().setCatalogue({kDoor});
    w.nextLoadChoice.clear();
    w.main().LoadConfiguration->trigger();
    w.nextLoadChoice = path(w, "missing.cfg");
    w.main().LoadConfiguration->trigger();
    QCOMPARE(w.main().catalogueRecords(), std::vector<std::string>{kDoor});
    QVERIFY(w.sink.messages.empty());
  }

  // Saving over a file keeps its other sections and puts the list last.
  void saveMenuKeepsOtherSections() {
    ProgramWindows w;
    w.main().setCatalogue({kDoor});
    frmHardware->SelectPort(12);
    writeBytes(path(w, "kept.cfg"), "[LIST]\r\nItem1=old\r\n\r\n[NOTES]\r\nBench=2\r\n\r\n");
    w.nextSaveChoice = path(w, "kept.cfg");
    w.main().mnuSaveConfiguration->trigger();
    QCOMPARE(readBytes(path(w, "kept.cfg")),
             "[NOTES]\r\nBench=2\r\n\r\n[PORT]\r\nPortCom=COM12\r\n\r\n[LIST]\r\nItem1=" + kDoor +
                 "\r\n\r\n");
    QVERIFY(w.sink.messages.empty());
  }

  // A save the user asked for does not fail in silence.
  void saveMenuReportsAFailedWrite() {
    ProgramWindows w;
    w.main().setCatalogue({kDoor});
    w.nextSaveChoice = path(w, "no-such-folder/lost.cfg");
    w.main().mnuSaveConfiguration->trigger();
    QCOMPARE(w.sink.messages.size(), std::size_t{1});
    QCOMPARE(w.sink.messages[0].caption, std::string("Error"));
    QVERIFY(w.sink.last().find("lost.cfg") != std::string::npos);
  }
};

QTEST_MAIN(ConfigMenuTest)
#include "ConfigMenuTest.moc"
