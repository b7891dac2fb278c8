#pragma once
// The catalogue: the records in catalogue order. The main window keeps its own copy in the list
// widget; the command-line tool, the tests and the remote commands work on this one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::catalogue {

class Catalogue {
 public:
  Catalogue() = default;
  explicit Catalogue(std::vector<std::string> records);

  const std::vector<std::string>& records() const { return records_; }
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  // Throws std::out_of_range for a position past the end.
  const std::string& at(std::size_t position) const { return records_.at(position); }

  // An empty record, or one holding CR or LF, is never stored: append, replace and the
  // constructor throw RecordError for one.
  void append(std::string record);
  void replace(std::size_t position, std::string record);
  void remove(std::size_t position);
  void clear() { records_.clear(); }
  // Exchange with the neighbour; false (nothing changes) at the ends or out of range.
  bool moveUp(std::size_t position);
  bool moveDown(std::size_t position);
  // findCatalogueEntry over these records.
  std::int32_t find(std::string_view name) const;

 private:
  std::vector<std::string> records_;
};

}  // namespace sorvan::catalogue
