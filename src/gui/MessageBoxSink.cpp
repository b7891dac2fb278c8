#include "gui/MessageBoxSink.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "gui/QtText.h"

namespace sorvan::gui {
namespace {

QString captionOrTitle(const std::string& caption) {
  if (!caption.empty()) return toQt(caption);
  const QString title = QApplication::applicationName();
  return title.isEmpty() ? QStringLiteral("Sorvan") : title;
}

MessageSink* currentSink = nullptr;

// The window manager's icon and buttons beside a title, and its margins, in pixels at 100 %.
constexpr int kTitleBarReserve = 160;

}  // namespace

int titleWidth(const QString& title) {
  // Title bars often use a bold and larger face than the application's.
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
  return QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarReserve;
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons) {
  auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
  // A message box sizes itself to its text; a spacer across its grid holds it wider.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
    grid->addItem(new QSpacerItem(titleWidth(title), 0, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
  }
  return box;
}

void MessageBoxSink::showMessage(const std::string& text, const std::string& caption) {
  makeMessageBox(parent_, QMessageBox::Information, captionOrTitle(caption), toQt(text),
                 QMessageBox::Ok)
      ->exec();
}

bool MessageBoxSink::confirm(const std::string& text, const std::string& caption) {
  const auto box = makeMessageBox(parent_, QMessageBox::Warning, captionOrTitle(caption),
                                  toQt(text), QMessageBox::Ok | QMessageBox::Cancel);
  return box->exec() == QMessageBox::Ok;
}

MessageSink& messages() {
  static MessageBoxSink boxes;
  return currentSink != nullptr ? *currentSink : boxes;
}

void setMessages(MessageSink* sink) {
  currentSink = sink;
}

}  // namespace sorvan::gui
