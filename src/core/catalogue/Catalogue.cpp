#include "core/catalogue/Catalogue.h"

#include <stdexcept>
#include <utility>

#include "core/catalogue/CatalogueRecord.h"

namespace sorvan::catalogue {

namespace {

void requireRecord(const std::string& record) {
  if (record.empty()) throw RecordError("An empty record cannot be stored in the catalogue");
  if (record.find_first_of("\r\n") != std::string::npos) {
    throw RecordError("A record cannot hold a line break");
  }
}

}  // namespace

Catalogue::Catalogue(std::vector<std::string> records) : records_(std::move(records)) {
  for (const auto& record : records_) requireRecord(record);
}

void Catalogue::append(std::string record) {
  requireRecord(record);
  records_.push_back(std::move(record));
}

void Catalogue::replace(std::size_t position, std::string record) {
  requireRecord(record);
  records_.at(position) = std::move(record);
}

void Catalogue::remove(std::size_t position) {
  if (position >= records_.size()) throw std::out_of_range("No catalogue entry at that position");
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(position));
}

bool Catalogue::moveUp(std::size_t position) {
  if (position == 0 || position >= records_.size()) return false;
  std::swap(records_[position - 1], records_[position]);
  return true;
}

bool Catalogue::moveDown(std::size_t position) {
  if (position + 1 >= records_.size()) return false;
  std::swap(records_[position], records_[position + 1]);
  return true;
}

std::int32_t Catalogue::find(std::string_view name) const {
  return findCatalogueEntry(records_, name);
}

}  // namespace sorvan::catalogue
