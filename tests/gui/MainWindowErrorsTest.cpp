// An error escaping an event handler is reported and the program goes on.

#include <QPushButton>
#include <QtTest>
#include <stdexcept>

#include "gui/MessageBoxSink.h"
#include "gui/host/SorvanApplication.h"
#include "gui/support/RecordingSink.h"

class MainWindowErrorsTest : public QObject {
  Q_OBJECT

 private slots:
  void handlerErrorIsReportedAndTheProgramGoesOn() {
    sorvan::test::RecordingSink sink;
    sorvan::gui::setMessages(&sink);
    QPushButton button("Convert");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
      ++clicks;
      throw std::invalid_argument("'COMA' is not a valid integer value");
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // A second click proves the handler still runs after the first throw: clicks must reach 2 and
    // the sink must hold two messages.
    QTest::mouseClick(&button, Qt::LeftButton);
    sorvan::gui::setMessages(nullptr);
    QCOMPARE(clicks, 2);
    QCOMPARE(sink.messages.size(), std::size_t{2});
    QCOMPARE(sink.last(), std::string("'COMA' is not a valid integer value"));
    QVERIFY(!QApplication::quitOnLastWindowClosed());
  }
};

int main(int argc, char** argv) {
  sorvan::gui::SorvanApplication app(argc, argv);
  MainWindowErrorsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "MainWindowErrorsTest.moc"
