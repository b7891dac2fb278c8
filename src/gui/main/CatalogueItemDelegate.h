#pragma once
// Draws one entry of the catalogue list: its picture (the F or S tile) and its drawn name,
// on the highlight when selected. Rows are 16 pixels high.

#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

class QLabel;

namespace sorvan::gui {

// The item data role holding an entry's record as raw Windows-1252 bytes (QByteArray).
inline constexpr int kRecordRole = Qt::UserRole;

class CatalogueItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 16;

  // The pictures come from the two tile labels when they carry one, else from the
  // painted tiles of EntryPictures.h.
  CatalogueItemDelegate(const QLabel* frameTile, const QLabel* scriptTile,
                        QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QPixmap pictureFor(bool frame) const;

  QPointer<const QLabel> frameTile_;
  QPointer<const QLabel> scriptTile_;
};

}  // namespace sorvan::gui
