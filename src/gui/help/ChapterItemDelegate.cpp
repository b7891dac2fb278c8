#include "gui/help/ChapterItemDelegate.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

namespace sorvan::gui {
namespace {

// The application's default font with every property fixed: a painter would otherwise take
// the ones left open (the weight) from the list's bold font.
QFont defaultFont() {
  QFont font = QGuiApplication::font();
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

}  // namespace

ChapterItemLook chapterItemLook(const QString& title, const QColor& color, bool bold, bool selected,
                                const QFont& listFont) {
  ChapterItemLook look;
  look.drawn = title.size() >= 2;
  look.font = bold ? listFont : defaultFont();
  look.textColor = selected ? QColor(Qt::white) : color;
  return look;
}

void ChapterItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const QString title = index.data(Qt::DisplayRole).toString();
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const ChapterItemLook look =
      chapterItemLook(title, index.data(Qt::ForegroundRole).value<QColor>(),
                      index.data(kChapterBoldRole).toBool(), selected, option.font);
  if (!look.drawn) return;
  painter->save();
  painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
  painter->setFont(look.font);
  painter->setPen(look.textColor);
  painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
  painter->restore();
}

// The fixed height, unless the list's font is too tall for it (a high-resolution screen).
QSize ChapterItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const QString title = index.data(Qt::DisplayRole).toString();
  const QFontMetrics metrics(option.font);
  return {kTextIndent + metrics.horizontalAdvance(title), std::max(kItemHeight, metrics.height())};
}

}  // namespace sorvan::gui
