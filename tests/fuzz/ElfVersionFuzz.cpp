// Random bytes as a program file, and as the contents of its version section: the reader must
// give its texts or its failure rows, never read outside the bytes or misbehave.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/about/BufferSource.h"
#include "core/about/VersionNote.h"
#include "core/about/VersionReading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  sorvan::about::BufferSource file(bytes);
  const auto texts = sorvan::about::readVersionTexts(file);
  if (texts.source == sorvan::about::VersionSource::Unreadable) {
    if (texts.version != "-" || texts.comment != "-") std::abort();
  } else if (texts.version.find("  Build ") == std::string::npos) {
    std::abort();
  }
  if (size > 0) {
    const auto note = sorvan::about::parseVersionNote(bytes.substr(1), (data[0] & 1) != 0);
    if (note.fileVersion.size() + note.comments.size() > size) std::abort();
  }
  return 0;
}
