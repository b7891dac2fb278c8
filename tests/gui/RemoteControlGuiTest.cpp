// The program's windows under remote control, in one process: the hidden start, commands read
// only after it, messages kept out of boxes while the window is hidden and back in boxes once
// it shows, the Send button's outcome and completion, and "Close" without saving.

#include <fcntl.h>
#include <semaphore.h>
#include <unistd.h>

#include <QFile>
#include <QTimer>
#include <QtTest>
#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/remote/BlockProtocol.h"
#include "core/remote/RemoteBlock.h"
#include "gui/MessageBoxSink.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RemoteControl.h"
#include "gui/main/RemotePoller.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::test::ProgramWindows;

namespace {

const std::string kDoor =
    "T:Door!1!N12(A2h) M3(101b)!2!b0000j0000g000000000000!3!160!4!"
    "0E02010102010100001001100003030A2640!5!";

// A block in plain memory, written as a controlling program writes it.
class MemoryBlock : public sorvan::remote::RemoteBlock {
 public:
  std::span<unsigned char> bytes() override { return bytes_; }
  void write(const std::string& command) {
    std::copy(command.begin(), command.end(), bytes_.begin() + 1);
    bytes_[1 + command.size()] = 0;
    bytes_[0] = 1;
  }
  bool waiting() const { return bytes_[0] == 1; }
  std::string reply() const { return reinterpret_cast<const char*>(bytes_.data() + 1); }

 private:
  std::array<unsigned char, 4096> bytes_{};
};

// stderr, kept for the test.
class CapturedErrors {
 public:
  CapturedErrors() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CapturedErrors() { std::cerr.rdbuf(saved_); }
  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* saved_;
};

}  // namespace

class RemoteControlGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port");
    eventName_ = "sorvan-guitest-" + std::to_string(::getpid()) + "EM";
    qputenv("SORVAN_REMOTE_EVENT", QByteArray::fromStdString(eventName_));
    event_ = ::sem_open(("/" + eventName_).c_str(), O_CREAT | O_EXCL, 0600, 0);
    QVERIFY(event_ != SEM_FAILED);
  }
  void cleanupTestCase() {
    ::sem_close(event_);
    ::sem_unlink(("/" + eventName_).c_str());
  }

  void underRemoteControl() {
    ProgramWindows windows;
    sorvan::gui::MainWindow& main = windows.main();
    main.catalogue().setRecords({kDoor});
    auto owned = std::make_unique<MemoryBlock>();
    MemoryBlock& block = *owned;
    main.remoteControl().start(std::move(owned));
    QVERIFY(main.remoteControl().isOn());
    QVERIFY(sorvan::test::MainControls(main).remotePoller->isActive());
    CapturedErrors errors;

    // Nothing is read during the first half second, while the window still shows.
    block.write("Ask");
    QTest::qWait(200);
    QVERIFY(main.isVisible());
    QVERIFY(block.waiting());
    QTRY_VERIFY_WITH_TIMEOUT(!main.isVisible(), 3000);
    QTRY_VERIFY(!block.waiting());
    QCOMPARE(block.reply(), std::string("(nothing)"));

    // Hidden: the encoder's message goes to stderr and the status bar, not to a box.
    const auto command = [&block](const std::string& text) {
      block.write(text);
      const bool answered = QTest::qWaitFor([&block] { return !block.waiting(); }, 5000);
      return answered ? block.reply() : std::string("<no reply>");
    };
    QCOMPARE(command("SendP>Q8(1h),52.0,0.0,ASK"), std::string("(Error)"));
    QVERIFY(windows.sink.messages.empty());
    const std::string shown = main.statusText(2).toStdString();
    QVERIFY(!shown.empty());
    QCOMPARE(errors.text(), "Sorvan: " + shown + "\n");
    // Nobody can agree to anything: a question is answered Cancel.
    QVERIFY(!sorvan::gui::messages().confirm("Are you sure to delete ?", "Warning"));
    QVERIFY(
        errors.text().ends_with("Sorvan: Warning: Are you sure to delete ? (answered Cancel)\n"));

    // Shown again, messages are boxes again.
    QCOMPARE(command("Show"), std::string("OK"));
    QVERIFY(main.isVisible());
    const std::string before = errors.text();
    QCOMPARE(command("SendP>Q8(1h),52.0,0.0,ASK"), std::string("(Error)"));
    QCOMPARE(windows.sink.messages.size(), std::size_t{1});
    QCOMPARE(errors.text(), before);
    QCOMPARE(command("Hide"), std::string("OK"));
    QVERIFY(!main.isVisible());

    // The Send button records its outcome for "Ask" and sets the completion event, whatever
    // the transmission's fate (no module here).
    while (::sem_trywait(event_) == 0) {
    }
    main.catalogue().selectIndex(0);
    main.showSelectedEntry();
    main.sendOrStop();
    QCOMPARE(main.lastResult(), std::string("Sent"));
    QCOMPARE(::sem_trywait(event_), 0);
    QCOMPARE(command("Ask"), std::string("Sent"));
    QCOMPARE(command("Ask"), std::string("(nothing)"));

    // "Close" answers, ends with exit code 1 and saves nothing.
    QCOMPARE(command("Close"), std::string("OK"));
    QCOMPARE(windows.exitCodes, std::vector<int>{1});
    QVERIFY(!QFile::exists(QString::fromStdString(windows.lastConfigPath())));
  }

  // Without a block nothing hides and messages stay boxes.
  void withoutABlockRemoteControlIsOff() {
    ProgramWindows windows;
    sorvan::gui::MainWindow& main = windows.main();
    main.startUp();
    QVERIFY(!main.remoteControl().isOn());
    QTest::qWait(700);
    QVERIFY(main.isVisible());
    QVERIFY(!sorvan::test::MainControls(main).remotePoller->isActive());
    sorvan::gui::messages().showMessage("Hello");
    QCOMPARE(windows.sink.last(), std::string("Hello"));
  }

 private:
  std::string eventName_;
  sem_t* event_ = nullptr;
};

QTEST_MAIN(RemoteControlGuiTest)
#include "RemoteControlGuiTest.moc"
