// The version and contacts window: its fields from a program file, its links and how it ends.

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/text/Cp1252.h"
#include "gui/about/AboutWindow.h"
#include "gui/about/ContactAddresses.h"
#include "gui/about/LinkLabel.h"
#include "platform/ProgramPath.h"
#include "platform/VersionFile.h"

using sorvan::gui::AboutWindow;
using sorvan::gui::LinkLabel;
namespace contacts = sorvan::gui::contacts;

// Stands in for the mail program and the browser.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  // Every URL passed to the desktop services for the three registered schemes, in the order
  // opened; each link check clears it before its click so only that click's URL is compared.
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

class AboutWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (const char* scheme : {"mailto", "http", "https"}) {
      // Sends mailto, http and https openings to the recorder's open slot, found by its name, so a
      // click records its URL instead of starting a mail program or a browser; renaming the slot
      // would break the routing.
      QDesktopServices::setUrlHandler(scheme, &recorder_, "open");
    }
  }

  void cleanupTestCase() {
    // Removes the three handlers before the recorder, a member of this test object, is destroyed
    // with it.
    for (const char* scheme : {"mailto", "http", "https"})
      QDesktopServices::unsetUrlHandler(scheme);
  }

  void linksOpenTheirTargets() {
    AboutWindow window;
    const auto utf8 = [](const char* s) { return QString::fromUtf8(s); };
    // Each link is found by object name and must show its bare address. The mail targets append a
    // subject and a body to the address, while the web targets open the address exactly as
    // written.
    const struct {
      const char* name;
      QString address;
      QString target;
    } links[] = {
        {"supportMailLink", utf8(contacts::kSupportMail),
         "mailto:" + utf8(contacts::kSupportMail) + "?subject=Question&body=..."},
        {"supportWebLink", utf8(contacts::kSupportWeb), utf8(contacts::kSupportWeb)},
        {"salesMailLink", utf8(contacts::kSalesMail),
         "mailto:" + utf8(contacts::kSalesMail) + "?subject=[Dovo]&body=..."},
        {"salesWebLink", utf8(contacts::kSalesWeb), utf8(contacts::kSalesWeb)},
    };
    // The window is shown so the labels get their geometry and the mouse click lands on a visible
    // widget.
    window.show();
    for (const auto& link : links) {
      auto* label = window.findChild<LinkLabel*>(link.name);
      QVERIFY2(label != nullptr, link.name);
      QCOMPARE(label->text(), link.address);
      QVERIFY(label->font().underline());
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
      QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
      recorder_.opened.clear();
      QTest::mouseClick(label, Qt::LeftButton);
      // Exactly one URL per click: a second opening, or none at all, fails the comparison.
      QCOMPARE(recorder_.opened, QList<QUrl>{QUrl(link.target)});
    }
  }

  void escapeAndCloseEndTheModalLoop() {
    const std::function<void(AboutWindow&)> endings[] = {
        [](AboutWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](AboutWindow& w) {
          QTest::mouseClick(w.findChild<QPushButton*>("closeButton"), Qt::LeftButton);
        },
    };
    for (const auto& end : endings) {
      AboutWindow window;
      // A zero-delay timer fires only after exec has entered its event loop, so the ending acts on
      // a running modal loop; applying it before exec would end nothing.
      QTimer::singleShot(0, &window, [&] { end(window); });
      QCOMPARE(window.exec(), int(QDialog::Rejected));
      QVERIFY(!window.isVisible());
    }
  }

  void titleBarHasNoButtonsAndSizeIsFixed() {
    AboutWindow window;
    const Qt::WindowFlags flags = window.windowFlags();
    // The customize hint is what lets the absence of the button hints below strip the title bar.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
          Qt::WindowContextHelpButtonHint, Qt::WindowSystemMenuHint}) {
      QVERIFY(!flags.testFlag(button));
    }
    // Equal minimum and maximum sizes are what fix the size.
    QCOMPARE(window.minimumSize(), QSize(278, 387));
    QCOMPARE(window.maximumSize(), QSize(278, 387));
  }

  void everyControlFitsTheWindow() {
    AboutWindow window;
    window.show();
    const QRect client = window.rect();
    for (const QWidget* child : window.findChildren<QWidget*>()) {
      // Each child's rectangle in window coordinates, found by mapping its origin, so that nested
      // widgets are also checked against the client area.
      const QRect area(child->mapTo(&window, QPoint(0, 0)), child->size());
      QVERIFY2(client.contains(area), qPrintable(child->objectName()));
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      const QRect room = label->parentWidget()->contentsRect();
      QVERIFY2(room.contains(label->geometry()), qPrintable(label->text()));
      // A label narrower than its size hint would clip its text.
      QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
  }

  void twoLogosOfTheirSize() {
    AboutWindow window;
    const auto logos = window.findChildren<QSvgWidget*>();
    QCOMPARE(logos.size(), 2);
    for (const QSvgWidget* logo : logos) {
      QVERIFY(logo->renderer()->isValid());
      QCOMPARE(logo->size(), QSize(157, 34));
    }
  }

  // An unreadable file leaves the dashes; a program file without version information shows
  // "  Build " and an empty comment.
  void versionFieldsFollowTheProgramFile() {
    const auto texts = [](const std::string& path) {
      // Converts both fields from Windows-1252 to UTF-8, as the window must do before showing
      // them.
      const auto read = sorvan::platform::readVersionTexts(path);
      return QStringList{QString::fromStdString(sorvan::text::cp1252ToUtf8(read.version)),
                         QString::fromStdString(sorvan::text::cp1252ToUtf8(read.comment))};
    };
    // The program built alongside is expected to carry version information, so its version text
    // holds the build marker.
    QVERIFY(texts(SORVAN_CLI_PATH).front().contains("  Build "));
    const struct {
      std::string path;
      QStringList shown;
    } cases[] = {
        {"/nonexistent/sorvan", {"-", "-"}},
        {SORVAN_TEST_DATA, {"-", "-"}},  // a folder
        {"/bin/sh", {"  Build ", ""}},
        {SORVAN_CLI_PATH, texts(SORVAN_CLI_PATH)},
    };
    for (const auto& c : cases) {
      QCOMPARE(fields(AboutWindow(c.path)), c.shown);
    }
    // Without a path, the window reads the running program's own file.
    QCOMPARE(fields(AboutWindow()), texts(sorvan::platform::programFile()));
  }

 private:
  static QStringList fields(const AboutWindow& window) {
    return {window.findChild<QLineEdit*>("versionEdit")->text(),
            window.findChild<QLineEdit*>("commentEdit")->text()};
  }

  UrlRecorder recorder_;
};

QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
