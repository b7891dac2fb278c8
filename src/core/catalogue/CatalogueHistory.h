#pragma once
// Undo and redo of catalogue changes: the records and the selection as they stood before each
// change, so a Delete or a Load is never final. Bounded by a number of steps and by the bytes
// kept, the oldest steps going first.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace sorvan::catalogue {

struct CatalogueState {
  std::vector<std::string> records;
  int selected = -1;  // -1: nothing selected
  // The chosen port (0: none), kept only by the changes that choose one (a Load): undoing a
  // Delete must not take back a port chosen since.
  std::optional<int> port;

  bool operator==(const CatalogueState&) const = default;
};

class CatalogueHistory {
 public:
  static constexpr std::size_t kDefaultSteps = 100;
  static constexpr std::size_t kDefaultBytes = std::size_t{64} << 20;

  explicit CatalogueHistory(std::size_t maxSteps = kDefaultSteps,
                            std::size_t maxBytes = kDefaultBytes);

  // Before a change named `what` ("Delete", "Load"...): `before` is what undo brings back.
  // What could be redone is forgotten.
  void record(std::string what, CatalogueState before);
  // The state to show instead of `current`, which redo (or undo) then brings back; nothing
  // when there is no step. `current` keeps its port only when the step taken has one.
  std::optional<CatalogueState> undo(CatalogueState current);
  std::optional<CatalogueState> redo(CatalogueState current);
  void clear();

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // The name of the change undo or redo would take back or make again; empty when none.
  std::string undoName() const;
  std::string redoName() const;

 private:
  struct Step {
    std::string what;
    CatalogueState state;
    std::size_t bytes = 0;
  };
  using Steps = std::deque<Step>;

  void push(Steps& steps, std::string what, CatalogueState state);
  std::optional<CatalogueState> step(Steps& from, Steps& to, CatalogueState current);
  void trim(Steps& steps);

  std::size_t maxSteps_;
  std::size_t maxBytes_;
  Steps undo_;
  Steps redo_;
};

}  // namespace sorvan::catalogue
