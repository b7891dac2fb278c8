// The help author's commands: the document source and the table of chapters, saved in the
// current folder.

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

#include "gui/MessageBoxSink.h"
#include "gui/help/HelpTextDocument.h"
#include "gui/help/HelpWindow.h"
#include "platform/FileStore.h"

namespace sorvan::gui {

bool HelpWindow::saveInCurrentFolder(const char* fileName, std::string_view bytes) {
  std::string error;
  if (platform::saveFileAtomically(fileName, bytes, error)) return true;
  messages().showMessage(error, "Error");
  return false;
}

void HelpWindow::saveDocumentSource() {
  saveInCurrentFolder("HelpFile.rtf", document_->sourceFile());
}

// The table goes to the clipboard formatted (rich text and HTML) and as plain text, so any
// editor can paste it.
void HelpWindow::generateChapterTable() {
  const std::string rtf = document_->tableOfChaptersFile();
  if (!saveInCurrentFolder("TableIndex.rtf", rtf)) return;
  QTextDocument table;
  fillTextDocument(table, document_->tableOfChapters());
  auto* data = new QMimeData;
  const QByteArray bytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
  data->setData("text/rtf", bytes);
  data->setData("application/rtf", bytes);
  data->setHtml(table.toHtml());
  data->setText(table.toPlainText());
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace sorvan::gui
