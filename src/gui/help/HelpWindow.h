#pragma once
// The help viewer: the help document in a read-only view, with the chapter list (the index)
// over it, topic links, chapter navigation and a forward search. It is made once at start,
// then only shown and hidden.
//
// The document is the built-in one unless a file named Sorvan*.rtf lies in the help folder
// (the program's folder); the first such name in byte order wins and stays in use for the
// rest of the run. A hidden "File" menu (Ctrl+Shift+Space) holds the help author's commands.
//
// The class is implemented over a few files, one concern each:
//   HelpWindow.cpp           construction, menus, keys, loading
//   HelpWindowNavigation.cpp index and content views, chapters, topics, find
//   HelpWindowAuthoring.cpp  "Copy" and "Generate Index"

#include <QMainWindow>
#include <memory>
#include <string>
#include <string_view>

#include "core/help/HelpDocument.h"
#include "core/help/HelpSource.h"

class QAction;
class QListWidget;
class QMenu;
class QTextBrowser;

namespace sorvan::gui {

class HelpFindDialog;

class HelpWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Looks for the help file in the program's folder.
  explicit HelpWindow(QWidget* parent = nullptr);
  // Looks for the help file in `helpFolder` (a file-system path).
  explicit HelpWindow(std::string helpFolder, QWidget* parent = nullptr);
  ~HelpWindow() override;

  const help::HelpDocument& document() const { return *document_; }
  // Name of the help file in use; empty for the built-in document.
  const std::string& helpFileName() const { return helpFileName_; }
  bool indexShown() const { return indexShown_; }
  // Where the help file is looked for, with a trailing '/'.
  const std::string& helpFolder() const { return helpFolder_; }

  // Opens the help at the first chapter whose title contains `topic` (Windows-1252, exact
  // letter case); shows the index when none does.
  void openAtTopic(std::string_view topic);

 public slots:
  void loadHelp();
  void showIndex();
  void showContent();
  void toggleIndex();
  // Shows chapter `index` with its title highlighted on the first visible line; a
  // separator or a title without a line break only clears the list's selection.
  void goToChapter(int index);
  void startFind();
  void findNext();
  void saveDocumentSource();
  void generateChapterTable();
  void revealAuthoringMenu();

 private:
  void buildViews();
  void buildMenus();
  void buildKeys();
  void fillChapterList();
  void bringToFront();
  // Selects a range of display indexes in the view and scrolls the caret (its end) into view.
  void selectInView(help::TextRange range);
  // The view's selection in display indexes; empty when nothing is selected.
  help::TextRange selectionInView() const;
  void scrollToShow(int viewPosition);
  bool saveInCurrentFolder(const char* fileName, std::string_view bytes);

  std::string helpFolder_;
  help::HelpSource source_;
  std::unique_ptr<help::HelpDocument> document_;
  std::string helpFileName_;
  bool indexShown_ = false;

  QListWidget* chapterList_ = nullptr;
  QTextBrowser* documentView_ = nullptr;
  HelpFindDialog* findDialog_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* closeAction_ = nullptr;
  QAction* toggleIndexAction_ = nullptr;
  QAction* findAction_ = nullptr;
  QAction* copySourceAction_ = nullptr;
  QAction* reloadAction_ = nullptr;
  QAction* generateIndexAction_ = nullptr;
};

}  // namespace sorvan::gui
