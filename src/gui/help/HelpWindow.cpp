/*
 * The help window shows a help document with a chapter index laid over the text, plus a find
 * dialog. The constructor sizes and centres the window, builds views, menus and shortcuts, then
 * loads help. loadHelp can run again through Reload or when the authoring menu is revealed. Each
 * run replaces source_, starting from the built-in help, with whatever findHelpSource returns for
 * the help folder. It then rebuilds document_, the chapter list and the text view from it. List
 * rows follow document_->chapters() in order, so a clicked row is a chapter index for goToChapter.
 */
#include "gui/help/HelpWindow.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <utility>

#include "core/help/HelpFileChoice.h"
#include "gui/QtText.h"
#include "gui/help/ChapterItemDelegate.h"
#include "gui/help/HelpFindDialog.h"
#include "gui/help/HelpTextDocument.h"
#include "platform/FileStore.h"
#include "platform/FolderListing.h"
#include "platform/ProgramPath.h"

namespace sorvan::gui {
namespace {

const QColor kPaleYellow(255, 255, 234);

// Base is the role that text views and lists use for their background.
void paintPaleYellow(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, kPaleYellow);
  widget->setPalette(palette);
}

std::string withTrailingSlash(std::string folder) {
  // An empty folder stays empty, so helpFolder_ + name is then the bare file name.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// Beside the program (a build, a portable folder) when a help file is there, else in the
// installation's shared folder when one is there; beside the program otherwise.
std::string defaultHelpFolder() {
  const std::string beside = platform::programFolder();
  // A folder counts as holding help when chooseHelpFile picks a file from its regular file names.
  if (help::chooseHelpFile(platform::regularFileNames(beside))) return beside;
  const std::string installed = platform::installedDataFolder();
  if (help::chooseHelpFile(platform::regularFileNames(installed))) return installed;
  return beside;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : HelpWindow(defaultHelpFolder(), parent) {}

HelpWindow::HelpWindow(std::string helpFolder, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      helpFolder_(withTrailingSlash(std::move(helpFolder))),
      source_(help::builtInHelp()) {
  setObjectName("helpWindow");
  setWindowTitle("Help");
  // Nearly the whole screen, centred, leaving a 25-pixel margin all round.
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, a 1024 by 768 area is assumed.
  const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
  resize(area.width() - 50, area.height() - 50);
  // Centring uses the window's rect after the resize, so the 50 pixels saved split into 25 on each
  // side.
  move(area.center() - rect().center());
  // loadHelp runs last because it fills chapterList_ and documentView_, which buildViews creates.
  buildViews();
  buildMenus();
  buildKeys();
  loadHelp();
}

HelpWindow::~HelpWindow() = default;

// The list and the text share one rectangle; the list lies over the text while the index is
// shown. A 2-pixel strip stays free under the menu bar.
void HelpWindow::buildViews() {
  auto* page = new QWidget(this);
  page->setObjectName("helpPage");
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(0, 2, 0, 0);

  documentView_ = new QTextBrowser(page);
  documentView_->setObjectName("documentView");
  documentView_->setReadOnly(true);
  // Clicking an anchor does not navigate, so the loaded document is never replaced by a link.
  documentView_->setOpenLinks(false);
  // With the bar always shown, the text width stays the same whether or not the text overflows.
  documentView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  paintPaleYellow(documentView_);

  chapterList_ = new QListWidget(page);
  chapterList_->setObjectName("chapterList");
  chapterList_->setItemDelegate(new ChapterItemDelegate(chapterList_));
  chapterList_->setUniformItemSizes(true);
  QFont listFont("Verdana", 8);
  listFont.setBold(true);
  chapterList_->setFont(listFont);
  paintPaleYellow(chapterList_);
  chapterList_->hide();

  grid->addWidget(documentView_, 0, 0);
  // Both widgets share cell (0, 0), and raise() puts the list on top whenever it is visible.
  grid->addWidget(chapterList_, 0, 0);
  chapterList_->raise();
  setCentralWidget(page);

  // Both a click and an activation open the chapter of the chosen row.
  const auto openClicked = [this](const QModelIndex& index) { goToChapter(index.row()); };
  connect(chapterList_, &QListWidget::clicked, this, openClicked);
  connect(chapterList_, &QListWidget::activated, this, openClicked);

  // The dialog is created once, owned by the window, and reused for every search.
  findDialog_ = new HelpFindDialog(this);
  connect(findDialog_, &HelpFindDialog::findNextRequested, this, &HelpWindow::findNext);
}

void HelpWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  windowMenu_ = bar->addMenu("Window");
  windowMenu_->setObjectName("windowMenu");
  closeAction_ = windowMenu_->addAction("Close");
  closeAction_->setObjectName("closeAction");
  // Close only hides the window, so it can be shown again with its state kept.
  connect(closeAction_, &QAction::triggered, this, &QWidget::hide);

  toggleIndexAction_ = bar->addAction("&Index");
  toggleIndexAction_->setObjectName("toggleIndexAction");
  connect(toggleIndexAction_, &QAction::triggered, this, &HelpWindow::toggleIndex);
  findAction_ = bar->addAction("Find");
  findAction_->setObjectName("findAction");
  connect(findAction_, &QAction::triggered, this, &HelpWindow::startFind);

  // The help author's menu stays hidden until Ctrl+Shift+Space.
  fileMenu_ = bar->addMenu("File");
  fileMenu_->setObjectName("fileMenu");
  // The File menu exists from the start but stays invisible until revealAuthoringMenu shows it.
  fileMenu_->menuAction()->setVisible(false);
  copySourceAction_ = fileMenu_->addAction("Copy");
  copySourceAction_->setObjectName("copySourceAction");
  connect(copySourceAction_, &QAction::triggered, this, &HelpWindow::saveDocumentSource);
  reloadAction_ = fileMenu_->addAction("Reload");
  reloadAction_->setObjectName("reloadAction");
  connect(reloadAction_, &QAction::triggered, this, &HelpWindow::loadHelp);
  generateIndexAction_ = fileMenu_->addAction("Generate Index");
  generateIndexAction_->setObjectName("generateIndexAction");
  connect(generateIndexAction_, &QAction::triggered, this, &HelpWindow::generateChapterTable);
}

// The window's keys act whichever of its controls has the focus.
void HelpWindow::buildKeys() {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::hide);
  auto* reveal = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Space), this);
  connect(reveal, &QShortcut::activated, this, &HelpWindow::revealAuthoringMenu);
}

void HelpWindow::revealAuthoringMenu() {
  fileMenu_->menuAction()->setVisible(true);
  loadHelp();
}

// A help file found beside the program replaces the document in use; the marks are blanked
// in the view only, so a reload finds them again in the source.
void HelpWindow::loadHelp() {
  // Any read status other than Ok counts as no file. helpFolder_ already ends in '/' unless it is
  // empty.
  const auto readHelpFile = [this](const std::string& name) -> std::optional<std::string> {
    catalogue::FileRead read = platform::readWholeFile(helpFolder_ + name);
    if (read.status != catalogue::FileRead::Status::Ok) return std::nullopt;
    return std::move(read.bytes);
  };
  // source_ is moved into the call and replaced by the result, which then drives everything below.
  source_ = help::findHelpSource(platform::regularFileNames(helpFolder_), readHelpFile,
                                 std::move(source_));
  helpFileName_ = source_.fileName;
  // Each load builds a new HelpDocument, and the previous one is destroyed on reassignment.
  document_ = std::make_unique<help::HelpDocument>(source_.text);
  fillChapterList();
  // The view shows document_->displayed(), not the source text, so blanked marks stay in source_.
  fillTextDocument(*documentView_->document(), document_->displayed());
  // The cursor moves to the start so a reload shows the top of the text.
  documentView_->moveCursor(QTextCursor::Start);
}

void HelpWindow::fillChapterList() {
  chapterList_->clear();
  for (const help::Chapter& chapter : document_->chapters()) {
    // Creating an item with the list as parent appends it, so rows keep the chapters' order.
    auto* item = new QListWidgetItem(toQt(chapter.title), chapterList_);
    item->setData(Qt::ForegroundRole,
                  QColor(chapter.color.red, chapter.color.green, chapter.color.blue));
    item->setData(kChapterBoldRole, chapter.bold);
  }
}

}  // namespace sorvan::gui
