#include "gui/main/CatalogueItemDelegate.h"

#include <QApplication>
#include <QByteArray>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <string>

#include "core/catalogue/CatalogueRecord.h"
#include "gui/QtText.h"
#include "gui/main/EntryPictures.h"

namespace sorvan::gui {

namespace {

constexpr int kPictureSize = 15;
constexpr int kNameLeft = 16;
constexpr int kNameTop = 1;

}  // namespace

CatalogueItemDelegate::CatalogueItemDelegate(const QLabel* frameTile, const QLabel* scriptTile,
                                             QObject* parent)
    : QStyledItemDelegate(parent), frameTile_(frameTile), scriptTile_(scriptTile) {}

QPixmap CatalogueItemDelegate::pictureFor(bool frame) const {
  const QLabel* label = frame ? frameTile_.data() : scriptTile_.data();
  if (label != nullptr) {
    QPixmap shown = label->pixmap();
    if (!shown.isNull()) return shown;
  }
  return frame ? frameTilePicture() : scriptTilePicture();
}

void CatalogueItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const QByteArray bytes = index.data(kRecordRole).toByteArray();
  const std::string record(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPalette::ColorGroup group =
      option.state.testFlag(QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
  const QRect rect = option.rect;

  painter->save();
  painter->fillRect(rect,
                    option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base));
  painter->setFont(option.font);
  painter->setPen(
      option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
  // A name holding '!' is drawn cut there; the panel shows it whole.
  const QRect nameRect(rect.left() + kNameLeft, rect.top() + kNameTop, rect.width() - kNameLeft,
                       rect.height() - kNameTop);
  painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    toQt(catalogue::drawnName(record)));

  // The picture's top-left block as on a white sheet: its corners stay white on a
  // highlighted row. An empty record has no kind letter and gets the script tile.
  const bool frame = !record.empty() && record.front() == 'T';
  const QRect pictureRect(rect.left(), rect.top(), kPictureSize, kPictureSize);
  painter->fillRect(pictureRect, Qt::white);
  painter->drawPixmap(pictureRect.topLeft(), pictureFor(frame),
                      QRect(0, 0, kPictureSize, kPictureSize));

  if (option.state.testFlag(QStyle::State_HasFocus)) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.backgroundColor =
        option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

// The list stretches each row across what it shows; a row that asked for a width of its own
// (the list's width when it was laid out, before a vertical scroll bar narrowed it) would
// make it scroll sideways. A long name is cut instead.
QSize CatalogueItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return QSize(1, kRowHeight);
}

}  // namespace sorvan::gui
