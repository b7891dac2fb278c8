/*
 * Shows one row per script variable once rebuild has run, and reads each value through the
 * reference whenever a row is drawn. markChanged gathers changes as one row range, flush announces
 * that range as a single dataChanged, and refresh announces one row at once.
 */
#include "gui/script/VariableListModel.h"

#include <QSize>

#include "gui/QtText.h"

namespace sorvan::gui {

namespace {

constexpr int kRowHeight = 15;

}  // namespace

VariableListModel::VariableListModel(const script::ScriptVariables& values, QObject* parent)
    : QAbstractListModel(parent), values_(values) {}

void VariableListModel::rebuild(const script::VariableList& list) {
  beginResetModel();
  list_ = list;
  built_ = true;
  // An empty range, first above last: flush does nothing until markChanged narrows it. E.g. marks
  // on 7 and then 3 give rows 3 to 7.
  firstChanged_ = script::kVariableCount;
  lastChanged_ = -1;
  endResetModel();
}

void VariableListModel::flush() {
  if (lastChanged_ < firstChanged_) return;
  // Before the first rebuild there are no rows, so the range is dropped without a signal.
  if (built_) emit dataChanged(index(firstChanged_), index(lastChanged_), {Qt::DisplayRole});
  firstChanged_ = script::kVariableCount;
  lastChanged_ = -1;
}

void VariableListModel::refresh(int row) {
  if (built_ && row >= 0 && row < script::kVariableCount) {
    emit dataChanged(index(row), index(row), {Qt::DisplayRole});
  }
}

std::string VariableListModel::lineText(int row) const {
  if (!built_ || row < 0 || row >= script::kVariableCount) return {};
  // The line comes from the list's defines and the variable's current value; a row out of range,
  // or a list not yet built, gives an empty line.
  return list_.line(row, values_[static_cast<std::size_t>(row)]);
}

int VariableListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !built_ ? 0 : script::kVariableCount;
}

QVariant VariableListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return toQt(lineText(index.row()));
  if (role == Qt::SizeHintRole) return QSize(0, kRowHeight);
  return {};
}

}  // namespace sorvan::gui
