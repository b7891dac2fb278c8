/*
 * Holds printed lines in two stages: append puts the raw text in pending_, and flush converts that
 * batch to QString and announces it as a single row insertion. clear empties both stages in one
 * model reset.
 */
#include "gui/script/TraceListModel.h"

#include <QSize>

#include "gui/QtText.h"

namespace sorvan::gui {

namespace {

constexpr int kRowHeight = 15;

}  // namespace

void TraceListModel::clear() {
  beginResetModel();
  lines_.clear();
  pending_.clear();
  endResetModel();
}

void TraceListModel::flush() {
  if (pending_.empty()) return;
  const int first = static_cast<int>(lines_.size());
  // E.g. with 10 lines shown and 3 pending, rows 10 to 12 are inserted; the early return keeps an
  // empty range from being announced.
  beginInsertRows({}, first, first + static_cast<int>(pending_.size()) - 1);
  lines_.reserve(lines_.size() + pending_.size());
  for (const std::string& text : pending_) lines_.push_back(toQt(text));
  pending_.clear();
  endInsertRows();
}

int TraceListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant TraceListModel::data(const QModelIndex& index, int role) const {
  // Only flushed lines are rows; pending ones are not visible to the view.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole) return lines_[static_cast<std::size_t>(index.row())];
  if (role == Qt::SizeHintRole) return QSize(0, kRowHeight);
  return {};
}

}  // namespace sorvan::gui
