#pragma once
// Draws one item of the help window's chapter list: titles in their own colour, bold ones in
// the list's font and the others in the application's default font (not bold); items of fewer than
// two characters (the separators) are left undrawn, so they show as empty rows.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStyledItemDelegate>

namespace sorvan::gui {

// Item data roles of the chapter list: Qt::DisplayRole holds the title, Qt::ForegroundRole
// its colour (QColor), kChapterBoldRole whether it is bold (bool).
inline constexpr int kChapterBoldRole = Qt::UserRole;

struct ChapterItemLook {
  bool drawn = false;
  QFont font;
  QColor textColor;
};

// How an item is drawn; `listFont` is the list's own (bold) font.
ChapterItemLook chapterItemLook(const QString& title, const QColor& color, bool bold, bool selected,
                                const QFont& listFont);

class ChapterItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kItemHeight = 13;
  static constexpr int kTextIndent = 2;

  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace sorvan::gui
