// The help window: the drawn chapter list, the view's positions against the document's,
// topics and chapters, find, its keys, the author's files and the help file beside the
// program.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <functional>
#include <memory>

#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/help/ChapterItemDelegate.h"
#include "gui/help/HelpWindow.h"
#include "gui/support/ProgramWindows.h"
#include "gui/support/RecordingSink.h"

using sorvan::gui::HelpWindow;

namespace {

// The base colour that both the chapter list and the document view must use. listRowsAsDrawn also
// counts any pixel not of this colour as ink, so if the background changed, empty rows would seem
// drawn.
const QColor kPaleYellow(255, 255, 234);

// A help file of our own: two chapters, a separator and a one-character title.
const std::string kSmallHelp =
    "{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\n"
    "\\b\\'a7First chapter\\b0\\par\nSome text.\\par\n\\'a7\\par\n"
    "\\cf2\\'a7 Second\\cf0\\par\nMore text.\\par\n\\'a7X\\par\nEnd.\\par}";

// Finds the help window's widgets and actions once, by object name. findChild returns null when no
// child has that name, so a renamed object leaves its field null.
struct Controls {
  explicit Controls(const HelpWindow& w)
      : list(w.findChild<QListWidget*>("chapterList")),
        view(w.findChild<QTextBrowser*>("documentView")),
        dialog(w.findChild<QWidget*>("findDialog")),
        findText(w.findChild<QLineEdit*>("findTextEdit")),
        matchCase(w.findChild<QCheckBox*>("matchCaseCheck")),
        findNextButton(w.findChild<QPushButton*>("findNextButton")),
        fileMenu(w.findChild<QMenu*>("fileMenu")),
        toggleIndex(w.findChild<QAction*>("toggleIndexAction")),
        find(w.findChild<QAction*>("findAction")),
        close(w.findChild<QAction*>("closeAction")),
        copySource(w.findChild<QAction*>("copySourceAction")),
        reload(w.findChild<QAction*>("reloadAction")),
        generateIndex(w.findChild<QAction*>("generateIndexAction")) {}

  // Gives the row texts in list order, so a test can compare the whole chapter list with an
  // expected list or with itself before a reload.
  QStringList items() const {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  QString selection() const { return view->textCursor().selectedText(); }
  // A chapter's selection: its title and the line break after it.
  static QString titleLine(const QString& title) { return title + QChar::ParagraphSeparator; }
  // Top of the selection's first character in the view, in pixels.
  int selectionTop() const {
    // A separate cursor at the selection's start makes cursorRect measure the first selected
    // character rather than the view cursor's position, which may sit at the selection's other
    // end.
    QTextCursor start(view->document());
    start.setPosition(view->textCursor().selectionStart());
    return view->cursorRect(start).top();
  }
  void clickItem(int row) const {
    // Item rectangles are in viewport coordinates, so the click goes to the viewport at the centre
    // of the row's rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

  QListWidget* list;
  QTextBrowser* view;
  QWidget* dialog;
  QLineEdit* findText;
  QCheckBox* matchCase;
  QPushButton* findNextButton;
  QMenu* fileMenu;
  QAction* toggleIndex;
  QAction* find;
  QAction* close;
  QAction* copySource;
  QAction* reload;
  QAction* generateIndex;
};

// Counts the pixels inside rect that satisfy wanted. Both bounds are inclusive because QRect's
// right() and bottom() are the last pixels inside, so a 10x4 rect checks 40 pixels.
int countPixels(const QImage& image, const QRect& rect, const std::function<bool(QColor)>& wanted) {
  int found = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) found += wanted(image.pixel(x, y)) ? 1 : 0;
  }
  return found;
}

// The displayed text as the view holds it: each "\r\n" one character.
QString viewTextOf(const std::string& displayed) {
  QString text = sorvan::gui::toQt(displayed);
  // The view keeps each line break as a single character, so "\r\n" pairs are folded to "\n"
  // first; otherwise each position would drift by one per line.
  text.replace("\r\n", "\n");
  return text;
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts with an empty message sink, a fresh help folder and a fresh current folder,
  // so no test sees files written by another.
  void init() {
    sink_ = sorvan::test::RecordingSink{};
    sorvan::gui::setMessages(&sink_);
    // Saved so that cleanup can leave the temporary current folder before that folder is deleted.
    startFolder_ = QDir::currentPath();
    helpFolder_ = std::make_unique<QTemporaryDir>();
    currentFolder_ = std::make_unique<QTemporaryDir>();
    // The authoring actions write into the current folder, so it is pointed at a temporary one.
    QVERIFY(QDir::setCurrent(currentFolder_->path()));
    // The window takes the help folder when it is built; a help file put there afterwards is only
    // read by a new window.
    window_ = std::make_unique<HelpWindow>(helpFolder_->path().toStdString());
  }

  void cleanup() {
    window_.reset();
    // The working folder is restored before its temporary folder is removed, so the process never
    // sits in a deleted folder.
    QDir::setCurrent(startFolder_);
    currentFolder_.reset();
    helpFolder_.reset();
    // The sink is a member of this test, so it is unhooked once the test ends.
    sorvan::gui::setMessages(nullptr);
  }

  void listShowsTheBuiltInChapters() {
    const Controls ui(help());
    // The empty help folder gives no help file name, so the list below comes from the built-in
    // document.
    QVERIFY(help().helpFileName().empty());
    QVERIFY(!ui.list->isVisible() && !help().isVisible());
    // The built-in document has 31 rows; rows 12 and 30 check one section and the last chapter.
    QCOMPARE(ui.list->count(), 31);
    QCOMPARE(ui.list->item(0)->text(), QString("1- Presentation"));
    QCOMPARE(ui.list->item(12)->text(), QString("  4.6- Parasites"));
    QCOMPARE(ui.list->item(30)->text(), QString("6- Script sample"));
    QCOMPARE(ui.list->font().family(), QString("Verdana"));
    QVERIFY(ui.list->font().bold());
    QCOMPARE(ui.list->palette().color(QPalette::Base), kPaleYellow);
    QCOMPARE(ui.view->palette().color(QPalette::Base), kPaleYellow);
    QVERIFY(ui.view->isReadOnly());
  }

  void itemsAreDrawnInTheirColourAndWeight() {
    const Controls ui(help());
    const QFont listFont = ui.list->font();
    // The syntax entry's row is found by its text. The test requires a result above 0, because
    // indexOf gives -1 when the text is missing.
    const int labels = static_cast<int>(ui.items().indexOf("      Labels"));
    QVERIFY(labels > 0);
    struct Case {
      const char* what;
      int row;  // -1: the one-character title "X"
      bool selected;
      bool drawn;
      bool inListFont;
      QColor color;
    };
    const Case cases[] = {
        {"chapter", 0, false, true, true, Qt::black},
        {"selected chapter", 0, true, true, true, Qt::white},
        {"section", 12, false, true, true, Qt::black},
        {"syntax entry", labels, false, true, false, Qt::blue},
        {"separator", 1, false, false, false, {}},
        {"one character", -1, false, false, false, {}},
    };
    for (const Case& c : cases) {
      // Row -1 has no list item, so the title "X" is passed in black and not bold; only its length
      // is being tested.
      const QListWidgetItem* item = c.row >= 0 ? ui.list->item(c.row) : nullptr;
      // chapterItemLook is called directly with the row's text, colour, bold flag and selection
      // state, so the drawing decision is checked without painting anything.
      const auto look = sorvan::gui::chapterItemLook(
          item != nullptr ? item->text() : "X",
          item != nullptr ? item->foreground().color() : QColor(Qt::black),
          item != nullptr && item->data(sorvan::gui::kChapterBoldRole).toBool(), c.selected,
          listFont);
      QVERIFY2(look.drawn == c.drawn, c.what);
      // Rows that are not drawn have no colour or font to check.
      if (!c.drawn) continue;
      QVERIFY2(look.textColor == c.color, c.what);
      // Chapters and sections keep the list's font. Every other drawn row must use the
      // application's font, not bold, as the next check requires.
      QVERIFY2((look.font == listFont) == c.inListFont, c.what);
      QVERIFY2(c.inListFont ||
                   (look.font.family() == QGuiApplication::font().family() && !look.font.bold()),
               c.what);
    }
  }

  // Rows of fewer than two characters stay empty; the others are written in their colour,
  // in white on the highlight when selected.
  void listRowsAsDrawn() {
    // The small file must be in place before the window is built, so Controls is taken afterwards,
    // from the new window.
    useSmallHelpFile();
    help().showIndex();
    const Controls ui(help());
    // The viewport is grabbed again on every call, so counts taken after setCurrentRow show the
    // new selection.
    const auto pixels = [&](int row, const std::function<bool(QColor)>& wanted) {
      const QRect rect = ui.list->visualItemRect(ui.list->item(row));
      return countPixels(ui.list->viewport()->grab().toImage(), rect, wanted);
    };
    const auto ink = [](QColor c) { return c != kPaleYellow; };
    const auto dark = [](QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; };
    const auto blue = [](QColor c) { return c.blue() > 180 && c.red() < 120 && c.green() < 120; };
    // Row 0, "First chapter", is drawn dark. Row 1 (empty) and row 3 ("X") have fewer than two
    // characters and must leave the background untouched.
    QVERIFY(pixels(0, dark) > 10);
    QCOMPARE(pixels(1, ink), 0);
    QCOMPARE(pixels(3, ink), 0);
    // " Second" is written in the plain default font, not in the list's bold one.
    const QRect second = ui.list->visualItemRect(ui.list->item(2));
    // The reference image draws " Second" in blue, in the application font, 2 pixels in from the
    // left, on the same background. Its count of blue pixels is what row 2 should show.
    QImage expected(second.size(), QImage::Format_RGB32);
    expected.fill(kPaleYellow);
    QPainter painter(&expected);
    painter.setFont(QGuiApplication::font());
    painter.setPen(Qt::blue);
    painter.drawText(expected.rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, " Second");
    painter.end();
    const int expectedInk = countPixels(expected, expected.rect(), blue);
    QVERIFY(expectedInk > 10);
    // Rendering may differ a little, so the row's blue count must be within a tenth of the
    // reference: with 200 reference pixels, 180 to 220 pass.
    QVERIFY(std::abs(pixels(2, blue) - expectedInk) <= expectedInk / 10);
    // Selected: white on the highlight.
    ui.list->setCurrentRow(2);
    const QColor highlight = ui.list->palette().color(QPalette::Highlight);
    // More than 100 pixels of exactly the highlight colour show that the selected row is filled,
    // not just outlined.
    QVERIFY(pixels(2, [&](QColor c) { return c == highlight; }) > 100);
    const auto whitish = [](QColor c) {
      return c.red() > 200 && c.green() > 200 && c.blue() > 240;
    };
    QVERIFY(pixels(2, whitish) > 10);
    // The row height is the list font's line height, but never less than 13: a font 11 pixels high
    // gives 13, and one 16 pixels high gives 16.
    QCOMPARE(second.height(), std::max(13, QFontMetrics(ui.list->font()).height()));
  }

  void viewPositionsAreTheDocumentsIndexes() {
    const Controls ui(help());
    const sorvan::help::HelpDocument& doc = help().document();
    // toRawText keeps Qt's paragraph and line separators. Turning both into "\n" lets the result
    // be compared with the document's displayed text.
    QString raw = ui.view->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    QCOMPARE(raw, viewTextOf(doc.displayedText()));
    // The test requires that no 0xA7 character reaches the view text.
    QVERIFY(!ui.view->toPlainText().contains(QChar(0xA7)));
    // For each chapter, viewPosition maps its document position to an index in the view text, and
    // the chapter's title must begin exactly there.
    for (const sorvan::help::Chapter& chapter : doc.chapters()) {
      const QString title = sorvan::gui::toQt(chapter.title);
      QCOMPARE(raw.mid(doc.viewPosition(chapter.position), title.size()), title);
    }
  }

  void topicsOpenTheirChapterOnTheFirstVisibleLine() {
    const Controls ui(help());
    help().openAtTopic("Parasites");
    QVERIFY(help().isVisible() && !help().indexShown() && !ui.list->isVisible());
    QCOMPARE(ui.selection(), Controls::titleLine("  4.6- Parasites"));
    // The chapter must be scrolled so that its title is on the first visible line: the scroll bar
    // has moved from 0, and the selection's top lies within two text lines of the viewport's top.
    QVERIFY(ui.view->verticalScrollBar()->value() > 0);
    const int top = ui.selectionTop();
    QVERIFY2(top >= 0 && top < ui.view->fontMetrics().height() * 2,
             qPrintable(QString::number(top)));

    // A topic that differs only in letter case finds no chapter, so the window falls back to the
    // index, and the toggle then offers "&Content".
    help().openAtTopic("parasites");  // letter case matters
    QVERIFY(help().indexShown() && ui.list->isVisible());
    QCOMPARE(ui.toggleIndex->text(), QString("&Content"));
  }

  void chaptersOpenFromTheListAndSeparatorsOnlyClearTheSelection() {
    const Controls ui(help());
    help().showIndex();
    // Row 1 of the built-in list is a separator. Clicking it keeps the index shown and leaves no
    // row selected.
    ui.clickItem(1);
    QVERIFY(help().indexShown() && ui.list->isVisible());
    QVERIFY(ui.list->selectedItems().isEmpty());
    // Row 2 opens its chapter, hides the list and changes the toggle's caption to "&Index".
    ui.clickItem(2);
    QVERIFY(!help().indexShown() && !ui.list->isVisible());
    QCOMPARE(ui.toggleIndex->text(), QString("&Index"));
    QCOMPARE(ui.selection(), Controls::titleLine("2- Using"));

    ui.toggleIndex->trigger();
    QVERIFY(help().indexShown() && ui.list->isVisible());
    ui.toggleIndex->trigger();
    QVERIFY(!help().indexShown() && !ui.list->isVisible());
  }

  void findGoesForwardWithoutWrapping() {
    const Controls ui(help());
    // The text must hold "dialout" at least twice in some letter case and never in capitals, so a
    // case-sensitive search for "DIALOUT" has nothing to find.
    const QString text = ui.view->toPlainText();
    const int occurrences = static_cast<int>(text.count("dialout", Qt::CaseInsensitive));
    QVERIFY(occurrences >= 2 && !text.contains("DIALOUT"));

    // Opening at another chapter first shows that the search ignores the view's current place.
    help().openAtTopic("Script sample");  // the search starts at the top all the same
    ui.find->trigger();
    QVERIFY(ui.dialog->isVisible() && !help().indexShown());
    // The dialog is put at the window's x and 90 pixels above the window, but never above 0: a
    // window at y 200 gives 110, and one at y 40 gives 0.
    QCOMPARE(ui.dialog->pos(), QPoint(help().x(), std::max(0, help().y() - 90)));
    QVERIFY(!ui.view->textCursor().hasSelection());

    ui.findText->setText("DIALOUT");
    ui.matchCase->setChecked(true);
    QTest::mouseClick(ui.findNextButton, Qt::LeftButton);
    QVERIFY(!ui.view->textCursor().hasSelection());

    ui.matchCase->setChecked(false);
    int from = 0;
    // Each findNext must select the next occurrence after the previous match's end, which is what
    // indexOf from `from` finds.
    for (int match = 0; match < occurrences; ++match) {
      help().findNext();
      const QTextCursor cursor = ui.view->textCursor();
      QCOMPARE(cursor.selectedText(), QString("dialout"));
      QCOMPARE(cursor.selectionStart(), text.indexOf("dialout", from, Qt::CaseInsensitive));
      from = cursor.selectionEnd();
    }
    const QTextCursor last = ui.view->textCursor();
    // One more findNext after the last match leaves the selection where it was, so the search does
    // not wrap back to the top.
    help().findNext();
    QCOMPARE(ui.view->textCursor().selectionStart(), last.selectionStart());
    QCOMPARE(ui.view->textCursor().selectionEnd(), last.selectionEnd());
    QVERIFY(sink_.messages.empty());
  }

  void escapeAndCloseHideTheWindow() {
    const Controls ui(help());
    help().showContent();
    help().activateWindow();
    // Key clicks only reach the view once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&help()));
    QTest::keyClick(ui.view, Qt::Key_Escape);
    QVERIFY(!help().isVisible());
    help().showIndex();
    // The close action hides the window even while the index is shown.
    ui.close->trigger();
    QVERIFY(!help().isVisible());
  }

  void ctrlShiftSpaceRevealsTheFileMenuAndReloads() {
    const Controls ui(help());
    // The file menu stays hidden until Ctrl+Shift+Space is pressed in the view.
    QVERIFY(!ui.fileMenu->menuAction()->isVisible());
    help().showContent();
    help().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help()));
    const QStringList before = ui.items();
    QTest::keyClick(ui.view, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(ui.fileMenu->menuAction()->isVisible());
    // Neither revealing the menu nor reloading changes the chapter list.
    QCOMPARE(ui.items(), before);
    ui.reload->trigger();
    QCOMPARE(ui.items(), before);
    QVERIFY(!ui.view->toPlainText().contains(QChar(0xA7)));
  }

  void copyAndGenerateIndexWriteInTheCurrentFolder() {
    const Controls ui(help());
    const sorvan::help::HelpDocument& doc = help().document();
    // Both actions write into the current folder, which init set to a temporary one.
    ui.copySource->trigger();
    ui.generateIndex->trigger();
    QVERIFY(sink_.messages.empty());
    const QDir here(currentFolder_->path());
    QCOMPARE(sorvan::test::readBytes(here.filePath("HelpFile.rtf")), doc.sourceFile());
    // The copied source keeps the chapter marks that the view drops.
    QVERIFY(doc.sourceFile().find("\\'a7") != std::string::npos);  // marks kept
    QCOMPARE(sorvan::test::readBytes(here.filePath("TableIndex.rtf")), doc.tableOfChaptersFile());

    // Generating the index also puts the table on the clipboard, as RTF and as plain text.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    QCOMPARE(copied->data("text/rtf").toStdString(), doc.tableOfChaptersFile());
    const QStringList lines = copied->text().split('\n', Qt::SkipEmptyParts);
    // After empty lines are dropped, the plain text has 26 lines.
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.at(0), QString("1- Presentation"));
    QVERIFY(lines.contains("  4.6- Parasites"));
  }

  void authoringFailuresAreReported() {
    const Controls ui(help());
    QGuiApplication::clipboard()->setText("before");
    const QDir here(currentFolder_->path());
    // Folders with the target names make both writes fail.
    QVERIFY(here.mkdir("HelpFile.rtf") && here.mkdir("TableIndex.rtf"));  // nothing can go there
    ui.copySource->trigger();
    ui.generateIndex->trigger();
    // Each failed write gives one message that names its file.
    QCOMPARE(static_cast<int>(sink_.messages.size()), 2);
    QVERIFY(sink_.messages[0].text.find("HelpFile.rtf") != std::string::npos);
    QVERIFY(sink_.messages[1].text.find("TableIndex.rtf") != std::string::npos);
    QCOMPARE(sink_.messages[1].caption, std::string("Error"));
    // The clipboard keeps its earlier text when the index cannot be written.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
  }

  // The program's folder decides, not the current one; the first name in order wins.
  void helpFileBesideTheProgramReplacesTheBuiltInDocument() {
    // SorvanZ.rtf and Notes.rtf sit beside SorvanB.rtf, and SorvanA.rtf is only in the current
    // folder. The window must pick SorvanB.rtf, passing over all three.
    const QDir helpFolder(helpFolder_->path());
    sorvan::test::writeBytes(helpFolder.filePath("SorvanZ.rtf"), "{\\rtf1 \\'a7Wrong one\\par}");
    sorvan::test::writeBytes(helpFolder.filePath("Notes.rtf"), "{\\rtf1 \\'a7Notes\\par}");
    sorvan::test::writeBytes(QDir(currentFolder_->path()).filePath("SorvanA.rtf"),
                             "{\\rtf1 \\'a7Current folder\\par}");
    useSmallHelpFile();
    const Controls ui(help());
    QCOMPARE(help().helpFileName(), std::string("SorvanB.rtf"));
    QCOMPARE(ui.items(), QStringList({"First chapter", "", " Second", "X"}));
    // The colour set for " Second" in the small file's RTF reaches its list item as blue.
    QCOMPARE(ui.list->item(2)->foreground().color(), QColor(Qt::blue));
    help().openAtTopic("Second");
    QCOMPARE(ui.selection(), Controls::titleLine(" Second"));

    // Once in use, it stays in use even when the file goes away.
    QVERIFY(QFile::remove(helpFolder.filePath("SorvanB.rtf")));
    QVERIFY(QFile::remove(helpFolder.filePath("SorvanZ.rtf")));
    ui.reload->trigger();
    QCOMPARE(ui.items(), QStringList({"First chapter", "", " Second", "X"}));
  }

  // With SORVAN_SCREENSHOT=<file.png>, saves the window opened at a topic (the README's
  // picture).
  void screenshot() {
    const QString target = qEnvironmentVariable("SORVAN_SCREENSHOT");
    // The test is skipped unless the variable names an output file.
    if (target.isEmpty()) QSKIP("SORVAN_SCREENSHOT not set");
    help().resize(760, 520);
    // The topic defaults to "Content" when SORVAN_SCREENSHOT_TOPIC is not set.
    help().openAtTopic(qEnvironmentVariable("SORVAN_SCREENSHOT_TOPIC", "Content").toStdString());
    // A short wait lets the window paint before it is grabbed.
    QTest::qWait(50);
    QVERIFY(help().grab().save(target));
  }

 private:
  // init always builds window_, so every test may call this.
  HelpWindow& help() { return *window_; }
  // Puts the small help file in the help folder and opens a window that reads it.
  void useSmallHelpFile() {
    // The help folder is only read when a window is built, so the window is replaced; any Controls
    // taken earlier point into the destroyed one.
    sorvan::test::writeBytes(QDir(helpFolder_->path()).filePath("SorvanB.rtf"), kSmallHelp);
    window_ = std::make_unique<HelpWindow>(helpFolder_->path().toStdString());
  }

  // The folders are held by unique_ptr so that init can make fresh ones and cleanup can delete
  // them in its chosen order.
  std::unique_ptr<QTemporaryDir> helpFolder_;
  std::unique_ptr<QTemporaryDir> currentFolder_;
  QString startFolder_;
  // setMessages takes this sink by address, so it lives as a member for the whole test.
  sorvan::test::RecordingSink sink_;
  std::unique_ptr<HelpWindow> window_;
};

// QTEST_MAIN creates the application and runs each private slot, with init and cleanup around
// every test.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
