#pragma once
// The lines of the variables list: "V3 = 12", or "V3 (Counter) = 12" when a define of the
// running script names V3. Values are read from the script variables whenever a line is
// drawn; the run only marks what it changed, and flush() tells the view once per paint.

#include <QAbstractListModel>

#include "core/script/VariableList.h"

namespace sorvan::gui {

class VariableListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // `values` outlives the model; the list stays empty until the first rebuild.
  explicit VariableListModel(const script::ScriptVariables& values, QObject* parent = nullptr);

  // One line per variable, named after `list`'s defines.
  void rebuild(const script::VariableList& list);
  // Variable `index` changed: its line is redrawn at the next flush().
  void markChanged(int index) {
    if (index < firstChanged_) firstChanged_ = index;
    if (index > lastChanged_) lastChanged_ = index;
  }
  // Tells the view about the lines changed since the last flush.
  void flush();
  // Tells the view about line `index` at once.
  void refresh(int index);

  // The text of line `index` as the list shows it (Windows-1252).
  std::string lineText(int index) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  const script::ScriptVariables& values_;
  script::VariableList list_;
  bool built_ = false;
  int firstChanged_ = script::kVariableCount;
  int lastChanged_ = -1;
};

}  // namespace sorvan::gui
