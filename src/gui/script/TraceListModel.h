#pragma once
// The lines a script prints. A run appends them as they come; the view learns of them in one
// batch per paint (flush), so a script printing in a tight loop does not pay for the list.

#include <QAbstractListModel>
#include <QString>
#include <string>
#include <vector>

namespace sorvan::gui {

class TraceListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  void clear();
  // A Windows-1252 text, shown from the next flush() on.
  void append(const std::string& text) { pending_.push_back(text); }
  void flush();

  // Every line, those waiting for the next flush included.
  int lineCount() const { return static_cast<int>(lines_.size() + pending_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<QString> lines_;
  std::vector<std::string> pending_;
};

}  // namespace sorvan::gui
