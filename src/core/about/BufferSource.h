#pragma once
// A ByteSource over bytes already in memory. The bytes must outlive it.

#include <string_view>

#include "core/about/ByteSource.h"

namespace sorvan::about {

class BufferSource final : public ByteSource {
 public:
  explicit BufferSource(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t size() const override { return bytes_.size(); }

  bool read(std::uint64_t offset, std::size_t count, std::string& out) override {
    if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
    out.assign(bytes_.substr(static_cast<std::size_t>(offset), count));
    return true;
  }

 private:
  std::string_view bytes_;
};

}  // namespace sorvan::about
