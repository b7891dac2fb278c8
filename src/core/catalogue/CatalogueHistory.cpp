/*
 * Keeps two deques of snapshots for undo and redo. `record` pushes the state from before a change
 * onto the undo side and empties the redo side. `undo` and `redo` each pop the newest step from
 * one side, push the caller's current state onto the other side under the same name, and return
 * the popped state. Each push measures the state and then trims the oldest steps of that side by
 * count and by bytes.
 */
#include "core/catalogue/CatalogueHistory.h"

#include <utility>

namespace sorvan::catalogue {

namespace {

std::size_t bytesOf(const CatalogueState& state) {
  std::size_t bytes = sizeof state;
  // The size is an estimate: the struct, plus one string object and its characters per record.
  // Spare capacity and the vector's own buffer are not counted. For example, records "ab" and
  // "cde" give sizeof state + 2 * sizeof(std::string) + 5.
  for (const std::string& record : state.records) bytes += sizeof record + record.size();
  return bytes;
}

}  // namespace

CatalogueHistory::CatalogueHistory(std::size_t maxSteps, std::size_t maxBytes)
    : maxSteps_(maxSteps == 0 ? 1 : maxSteps), maxBytes_(maxBytes) {}

void CatalogueHistory::record(std::string what, CatalogueState before) {
  // Cleared before the push, so redo can never replay a state from the branch this new change
  // leaves behind.
  redo_.clear();
  push(undo_, std::move(what), std::move(before));
}

std::optional<CatalogueState> CatalogueHistory::undo(CatalogueState current) {
  return step(undo_, redo_, std::move(current));
}

std::optional<CatalogueState> CatalogueHistory::redo(CatalogueState current) {
  return step(redo_, undo_, std::move(current));
}

void CatalogueHistory::clear() {
  undo_.clear();
  redo_.clear();
}

std::string CatalogueHistory::undoName() const {
  return undo_.empty() ? std::string() : undo_.back().what;
}

std::string CatalogueHistory::redoName() const {
  return redo_.empty() ? std::string() : redo_.back().what;
}

void CatalogueHistory::push(Steps& steps, std::string what, CatalogueState state) {
  const std::size_t bytes = bytesOf(state);
  steps.push_back(Step{std::move(what), std::move(state), bytes});
  trim(steps);
}

// The step taken keeps its name on the other side, so undo and redo name the same change.
std::optional<CatalogueState> CatalogueHistory::step(Steps& from, Steps& to,
                                                     CatalogueState current) {
  // An empty side returns nothing and leaves both sides untouched.
  if (from.empty()) return std::nullopt;
  Step taken = std::move(from.back());
  from.pop_back();
  // Dropping the port here keeps the pair symmetric: the reverse step taken later then carries no
  // port either.
  if (!taken.state.port) current.port.reset();
  push(to, taken.what, std::move(current));
  return std::move(taken.state);
}

// The newest step always stays, however big: the change just made can be undone.
void CatalogueHistory::trim(Steps& steps) {
  // The total is summed afresh on every call, over all steps of this side.
  std::size_t total = 0;
  for (const Step& s : steps) total += s.bytes;
  // For example, with a limit of 100 steps, the 101st push drops only the oldest step.
  while (steps.size() > 1 && (steps.size() > maxSteps_ || total > maxBytes_)) {
    total -= steps.front().bytes;
    steps.pop_front();
  }
}

}  // namespace sorvan::catalogue
