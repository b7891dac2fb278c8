// The help window's views, chapters, topics and search.

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <algorithm>

#include "gui/help/HelpFindDialog.h"
#include "gui/help/HelpWindow.h"

namespace sorvan::gui {

void HelpWindow::showIndex() {
  indexShown_ = true;
  chapterList_->clearSelection();
  chapterList_->show();
  chapterList_->raise();
  toggleIndexAction_->setText("&Content");
  bringToFront();
  chapterList_->setFocus();
}

void HelpWindow::showContent() {
  indexShown_ = false;
  chapterList_->hide();
  toggleIndexAction_->setText("&Index");
  bringToFront();
}

void HelpWindow::toggleIndex() {
  if (indexShown_) {
    showContent();
  } else {
    showIndex();
  }
}

void HelpWindow::bringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

// From the end of the document back to the title, so the title lands on the first visible
// line (unless the document ends too soon after it).
void HelpWindow::goToChapter(int index) {
  chapterList_->clearSelection();
  if (index < 0) return;
  const auto range = document_->chapterSelection(static_cast<std::size_t>(index));
  if (!range) return;
  showContent();
  documentView_->setFocus();
  documentView_->moveCursor(QTextCursor::End);
  selectInView(*range);
  // A title wrapped over several lines starts above the caret's line: show its start.
  scrollToShow(document_->viewPosition(range->start));
}

void HelpWindow::openAtTopic(std::string_view topic) {
  if (const auto chapter = document_->chapterForTopic(topic)) {
    goToChapter(static_cast<int>(*chapter));
  } else {
    showIndex();
  }
}

void HelpWindow::startFind() {
  const QScreen* screen = this->screen();
  const int top = screen != nullptr ? screen->geometry().top() : 0;
  findDialog_->move(x(), std::max(top, y() - 90));
  findDialog_->show();
  findDialog_->raise();
  documentView_->moveCursor(QTextCursor::Start);
  showContent();
  findDialog_->activateWindow();
}

// Forward from the end of the selection, or from the start; nothing happens after the last
// match (no wrapping round, no message).
void HelpWindow::findNext() {
  const auto found =
      document_->findNext(findDialog_->searchText(), selectionInView(), findDialog_->matchCase());
  if (!found) return;
  documentView_->setFocus();
  selectInView(*found);
}

void HelpWindow::selectInView(help::TextRange range) {
  const int last = documentView_->document()->characterCount() - 1;
  QTextCursor cursor(documentView_->document());
  cursor.setPosition(std::clamp(document_->viewPosition(range.start), 0, last));
  cursor.setPosition(std::clamp(document_->viewPosition(range.end()), 0, last),
                     QTextCursor::KeepAnchor);
  documentView_->setTextCursor(cursor);
  documentView_->ensureCursorVisible();
}

help::TextRange HelpWindow::selectionInView() const {
  const QTextCursor cursor = documentView_->textCursor();
  if (!cursor.hasSelection()) return {};
  const int start = document_->displayIndex(cursor.selectionStart());
  return {start, document_->displayIndex(cursor.selectionEnd()) - start};
}

void HelpWindow::scrollToShow(int viewPosition) {
  QTextCursor at(documentView_->document());
  at.setPosition(viewPosition);
  const int above = documentView_->cursorRect(at).top();
  if (above < 0) {
    QScrollBar* bar = documentView_->verticalScrollBar();
    bar->setValue(bar->value() + above);
  }
}

}  // namespace sorvan::gui
