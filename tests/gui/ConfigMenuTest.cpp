// "LastSorvan.cfg" at start-up and close, and the load and save configuration menus.

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include "core/catalogue/ConfigFile.h"
#include "core/catalogue/SampleCatalogue.h"
#include "gui/AppWindows.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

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
  // Set before any ProgramWindows is built, so every test sees the same port list from the
  // environment; a first start with no last configuration shows COM1 in the status bar, as the
  // first test checks.
  void initTestCase() { qputenv("SORVAN_PORTS", "COM1=/nonexistent/a"); }

  // A first start opens the sample catalogue, which the close keeps as "LastSorvan.cfg".
  void startUpWithoutLastConfiguration() {
    // No "LastSorvan.cfg" exists in this fresh folder, so start-up falls back to the built-in
    // sample catalogue.
    ProgramWindows w;
    w.main().startUp();
    // The expected records come from parsing the same built-in text under the source label
    // "sample", so the test compares records and does not depend on how the sample text is laid
    // out.
    const std::vector<std::string> sample =
        sorvan::catalogue::parseConfigFile(sorvan::catalogue::sampleCatalogueText(), "sample")
            .records;
    QCOMPARE(w.main().catalogue().records(), sample);
    // Pins the sample to seven records, so a change to the built-in catalogue shows up here.
    QCOMPARE(sample.size(), std::size_t{7});
    // An index of -1 means nothing is selected, which is why neither the frame nor the script
    // panel is shown.
    QCOMPARE(w.main().catalogue().selectedIndex(), -1);
    QVERIFY(!w.main().framePanel().isVisible() && !w.main().scriptPanel().isVisible());
    QCOMPARE(w.main().statusText(0), QString("COM1"));
    QCOMPARE(w.main().lastConfigPath(), w.lastConfigPath());
    // A missing last configuration is not an error: the first start opens no message box.
    QVERIFY(w.sink.messages.empty());
    w.main().close();
    // The unchanged sample is written back byte for byte as the built-in text, so saving and the
    // sample text share one layout.
    QCOMPARE(readBytes(QString::fromStdString(w.lastConfigPath())),
             std::string(sorvan::catalogue::sampleCatalogueText()));
  }

  // Closing writes the catalogue and the port; the next start shows the same.
  void closeWritesLastConfigurationAndStartUpReadsIt() {
    // The bytes are kept outside the block so that the first ProgramWindows is destroyed before
    // the second one is built.
    std::string written;
    {
      ProgramWindows w;
      w.main().startUp();
      // kScript carries '=' and ';' inside its value, which tests that an Item line is not split
      // at them.
      w.main().catalogue().setRecords({kDoor, kSensor, kScript});
      // The hardware settings window is global and outlives this ProgramWindows; port 3 is written
      // as "COM3".
      sorvan::gui::hardwareSettingsWindow()->selectPort(3);
      w.main().close();
      // A close records exit code 1, and it is recorded once.
      QCOMPARE(w.exitCodes, std::vector<int>{1});
      written = readBytes(QString::fromStdString(w.lastConfigPath()));
    }
    // Layout: a [PORT] section with PortCom, then a [LIST] section with Item1, Item2 and so on,
    // numbered from 1 in catalogue order; every line ends in CRLF and each section is followed by
    // one blank line.
    QCOMPARE(written, "[PORT]\r\nPortCom=COM3\r\n\r\n[LIST]\r\nItem1=" + kDoor +
                          "\r\nItem2=" + kSensor + "\r\nItem3=" + kScript + "\r\n\r\n");
    ProgramWindows next;
    // The next window has its own last-configuration path, so the bytes are copied there before
    // its start-up reads them.
    writeBytes(QString::fromStdString(next.lastConfigPath()), written);
    next.main().startUp();
    QCOMPARE(next.main().catalogue().records(),
             (std::vector<std::string>{kDoor, kSensor, kScript}));
    QCOMPARE(next.main().statusText(0), QString("COM3"));
  }

  // With no records the [LIST] section is left out entirely and only the port is written.
  void closeWithAnEmptyCatalogue() {
    ProgramWindows w;
    w.main().startUp();
    w.main().catalogue().setRecords({});
    // The Quit menu action goes through the same closing path as close(), so it also writes the
    // file and records exit code 1.
    sorvan::test::MainControls(w.main()).quitAction->trigger();
    QCOMPARE(w.exitCodes, std::vector<int>{1});
    QCOMPARE(readBytes(QString::fromStdString(w.lastConfigPath())),
             std::string("[PORT]\r\nPortCom=COM1\r\n\r\n"));
  }

  // A folder name outside Windows-1252 must not be mangled on its way to the file system.
  void anyFolderNameKeepsItsConfiguration() {
    ProgramWindows w;
    // The folder name uses characters from scripts outside Windows-1252, so a conversion through
    // that code page would not keep them.
    const QString folder =
        w.folder() + QString::fromUtf8("/\u041F\u0440\u0438\u0432\u0435\u0442 \u8A2D\u5B9A");
    QVERIFY(QDir().mkpath(folder));
    // toStdString gives UTF-8, so the path reaches the program in UTF-8.
    const std::string last = (folder + "/LastSorvan.cfg").toStdString();
    // The path callback ignores its bool argument, so reading at start-up and writing at close
    // both use this one file.
    w.main().setLastConfigurationPath([last](bool) { return last; });
    w.main().catalogue().setRecords({kDoor});
    // The save dialog will answer with this file inside the non-Latin folder.
    w.nextSaveChoice = folder + "/bench.cfg";
    sorvan::test::MainControls(w.main()).saveConfigurationAction->trigger();
    w.main().close();
    QVERIFY(w.sink.messages.empty());

    ProgramWindows next;
    next.main().setLastConfigurationPath([last](bool) { return last; });
    next.main().startUp();
    QCOMPARE(next.main().catalogue().records(), std::vector<std::string>{kDoor});
    // The catalogue is emptied first, so a load that succeeds has to bring the record back from
    // bench.cfg.
    next.main().catalogue().setRecords({});
    next.nextLoadChoice = folder + "/bench.cfg";
    sorvan::test::MainControls(next.main()).loadConfigurationAction->trigger();
    QCOMPARE(next.main().catalogue().records(), std::vector<std::string>{kDoor});
  }

  // At start-up a port value that does not convert is told, naming the file and the value,
  // and the program goes on: the catalogue loaded, no port chosen, nothing ended.
  void startUpWithABadPortNamesFileAndValueAndGoesOn() {
    ProgramWindows w;
    // "COMA" has no number after "COM", so the port value cannot be converted.
    writeBytes(QString::fromStdString(w.lastConfigPath()),
               "[PORT]\r\nPortCom=COMA\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\n");
    w.main().startUp();
    QCOMPARE(w.sink.messages.size(), std::size_t{1});
    const std::string message = w.sink.last();
    QVERIFY2(message.find(w.lastConfigPath()) != std::string::npos, message.c_str());
    QVERIFY2(message.find("\"COMA\"") != std::string::npos, message.c_str());
    QCOMPARE(w.main().catalogue().records(), std::vector<std::string>{kDoor});
    // Port 0 means that no port is chosen, which is why the status text is empty.
    QCOMPARE(sorvan::gui::hardwareSettingsWindow()->selectedPort(), 0);
    QCOMPARE(w.main().statusText(0), QString());
    // No exit code was recorded, so the program did not end.
    QVERIFY(w.exitCodes.empty());
    // A Send now asks for a port instead of using one nobody chose.
    w.sink.messages.clear();
    // A return of 1 together with the message shows that the send stopped before it used a port.
    QCOMPARE(w.main().sendFrameRecord(kDoor), 1);
    QCOMPARE(w.sink.last(), std::string("You must choose a port COM"));
  }

  // Whatever was selected or edited, a load leaves the browse state without selection.
  void loadMenuClearsSelectionAndModes() {
    ProgramWindows w;
    // No startUp here: the records are set directly on a window that never read a last
    // configuration.
    w.main().catalogue().setRecords({kDoor, kSensor});
    w.main().catalogue().selectIndex(0);
    w.main().showSelectedEntry();
    // Showing the entry and then modifying it puts the frame panel into edit mode, so the load
    // must also end that mode.
    w.main().modifyEntry();
    QVERIFY(sorvan::test::MainControls(w.main()).framePanel->isVisible());
    writeBytes(path(w, "bench.cfg"),
               "[PORT]\r\nPortCom=COM5\r\n\r\n[LIST]\r\nItem1=" + kSensor + "\r\n");
    w.nextLoadChoice = path(w, "bench.cfg");
    sorvan::test::MainControls(w.main()).loadConfigurationAction->trigger();
    QCOMPARE(w.main().catalogue().records(), std::vector<std::string>{kSensor});
    QCOMPARE(w.main().statusText(0), QString("COM5"));
    QCOMPARE(w.main().catalogue().selectedIndex(), -1);
    QVERIFY(sorvan::test::MainControls(w.main()).framePanel->isHidden());
    QVERIFY(sorvan::test::MainControls(w.main()).scriptPanel->isHidden());
    // These four buttons act on a selected entry, so with the selection cleared each one must be
    // disabled.
    for (QPushButton* b : {sorvan::test::MainControls(w.main()).modifyButton,
                           sorvan::test::MainControls(w.main()).sendButton,
                           sorvan::test::MainControls(w.main()).copyButton,
                           sorvan::test::MainControls(w.main()).deleteButton}) {
      QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    }
    QVERIFY(!sorvan::test::MainControls(w.main()).sendAction->isEnabled());
    QVERIFY(w.sink.messages.empty());
  }

  // Through the menu a bad port is reported and the program goes on with nothing changed.
  void loadMenuWithABadPortChangesNothing() {
    ProgramWindows w;
    w.main().catalogue().setRecords({kDoor});
    // "COM" with no number is refused; the file also ends without a final CRLF. The load then
    // applies neither the records nor the port.
    writeBytes(path(w, "bad.cfg"), "[PORT]\r\nPortCom=COM\r\n\r\n[LIST]\r\nItem1=" + kSensor);
    w.nextLoadChoice = path(w, "bad.cfg");
    sorvan::test::MainControls(w.main()).loadConfigurationAction->trigger();
    QCOMPARE(w.sink.messages.size(), std::size_t{1});
    QVERIFY(w.sink.last().find("bad.cfg") != std::string::npos);
    QCOMPARE(w.main().catalogue().records(), std::vector<std::string>{kDoor});
    // The status still shows COM1, as it did before the load.
    QCOMPARE(w.main().statusText(0), QString("COM1"));
  }

  void loadMenuReadsPlainRecordLists() {
    ProgramWindows w;
    sorvan::gui::hardwareSettingsWindow()->selectPort(2);
    // A plain record list has one record per line; CRLF and LF both end a line, and blank lines
    // are skipped, which is why three records come out.
    writeBytes(path(w, "setup.ini"), kDoor + "\r\n\r\n" + kScript + "\n" + kSensor + "\r\n");
    w.nextLoadChoice = path(w, "setup.ini");
    sorvan::test::MainControls(w.main()).loadConfigurationAction->trigger();
    QCOMPARE(w.main().catalogue().records(), (std::vector<std::string>{kDoor, kScript, kSensor}));
    QCOMPARE(w.main().statusText(0), QString("COM2"));  // a record list has no port

    // Upper-case "INI" is a configuration file: one without sections is refused, and the
    // catalogue stays as it was.
    writeBytes(path(w, "setup.INI"), kDoor + "\r\n");
    w.nextLoadChoice = path(w, "setup.INI");
    sorvan::test::MainControls(w.main()).loadConfigurationAction->trigger();
    // The three records from the earlier load are still there after the refusal.
    QCOMPARE(w.main().catalogue().recordCount(), 3);
    QCOMPARE(w.sink.messages.size(), std::size_t{1});
    QVERIFY(w.sink.last().find("is not a Sorvan configuration file") != std::string::npos);
  }

  void loadMenuCancelledOrMissingFileDoesNothing() {
    ProgramWindows w;
    w.main().catalogue().setRecords({kDoor});
    // An empty choice is what a cancelled dialog returns.
    w.nextLoadChoice.clear();
    sorvan::test::MainControls(w.main()).loadConfigurationAction->trigger();
    // A missing file is skipped in silence, with no message, unlike a file with a bad port.
    w.nextLoadChoice = path(w, "missing.cfg");
    sorvan::test::MainControls(w.main()).loadConfigurationAction->trigger();
    QCOMPARE(w.main().catalogue().records(), std::vector<std::string>{kDoor});
    QVERIFY(w.sink.messages.empty());
  }

  // Saving over a file keeps its other sections and puts the list last.
  void saveMenuKeepsOtherSections() {
    ProgramWindows w;
    w.main().catalogue().setRecords({kDoor});
    // A two-digit port number checks that the whole number is written, "COM12".
    sorvan::gui::hardwareSettingsWindow()->selectPort(12);
    // The existing file has an old [LIST] and a [NOTES] section that the program does not use.
    writeBytes(path(w, "kept.cfg"), "[LIST]\r\nItem1=old\r\n\r\n[NOTES]\r\nBench=2\r\n\r\n");
    w.nextSaveChoice = path(w, "kept.cfg");
    sorvan::test::MainControls(w.main()).saveConfigurationAction->trigger();
    // [NOTES] is kept in front, the old [LIST] is dropped, and [PORT] and the new [LIST] are
    // written at the end in that order.
    QCOMPARE(readBytes(path(w, "kept.cfg")),
             "[NOTES]\r\nBench=2\r\n\r\n[PORT]\r\nPortCom=COM12\r\n\r\n[LIST]\r\nItem1=" + kDoor +
                 "\r\n\r\n");
    QVERIFY(w.sink.messages.empty());
  }

  // A save the user asked for does not fail in silence.
  void saveMenuReportsAFailedWrite() {
    ProgramWindows w;
    w.main().catalogue().setRecords({kDoor});
    // The folder does not exist, so writing the file fails.
    w.nextSaveChoice = path(w, "no-such-folder/lost.cfg");
    sorvan::test::MainControls(w.main()).saveConfigurationAction->trigger();
    QCOMPARE(w.sink.messages.size(), std::size_t{1});
    // The failure is shown under the caption "Error", and the message names the file.
    QCOMPARE(w.sink.messages[0].caption, std::string("Error"));
    QVERIFY(w.sink.last().find("lost.cfg") != std::string::npos);
  }
};

// The class is declared in this .cpp with Q_OBJECT, so the generated moc file is included below
// for its signals and slots.
QTEST_MAIN(ConfigMenuTest)
#include "ConfigMenuTest.moc"
