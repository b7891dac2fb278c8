#include "gui/MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/QtText.h"

namespace sorvan::gui {
namespace {

QString captionOrTitle(const std::string& caption) {
  if (!caption.empty()) return toQt(caption);
  const QString title = QApplication::applicationName();
  return title.isEmpty() ? QStringLiteral("Sorvan") : title;
}

MessageSink* currentSink = nullptr;

}  // namespace

void MessageBoxSink::showMessage(const std::string& text, const std::string& caption) {
  QMessageBox::information(parent_, captionOrTitle(caption), toQt(text));
}

bool MessageBoxSink::confirm(const std::string& text, const std::string& caption) {
  const auto answer = QMessageBox::warning(parent_, captionOrTitle(caption), toQt(text),
                                           QMessageBox::Ok | QMessageBox::Cancel);
  return answer == QMessageBox::Ok;
}

MessageSink& messages() {
  static MessageBoxSink boxes;
  return currentSink != nullptr ? *currentSink : boxes;
}

void setMessages(MessageSink* sink) { currentSink = sink; }

}  // namespace sorvan::gui
