#include "core/about/VersionNote.h"

#include <algorithm>

#include "core/about/ByteOrder.h"

namespace sorvan::about {
namespace {

constexpr std::size_t kNoteHeaderSize = 12;  // name size, description size, type

std::uint64_t padded(std::uint64_t size) {
  return (size + 3) / 4 * 4;
}

// The first value of each key wins; texts without '=' are skipped.
void readKeys(std::string_view description, VersionNote& note) {
  bool haveVersion = false;
  bool haveComments = false;
  while (!description.empty()) {
    const std::size_t end = description.find('\0');
    const std::string_view entry = description.substr(0, end);
    description = end == std::string_view::npos ? std::string_view() : description.substr(end + 1);
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = entry.substr(0, equals);
    const std::string_view value = entry.substr(equals + 1);
    if (key == "FileVersion" && !haveVersion) {
      note.fileVersion = value;
      haveVersion = true;
    } else if (key == "Comments" && !haveComments) {
      note.comments = value;
      haveComments = true;
    }
  }
}

VersionNote malformed() {
  VersionNote note;
  note.status = VersionNote::Status::Malformed;
  return note;
}

bool isVersionNote(std::string_view name, std::uint64_t type) {
  return type == kVersionNoteType && name.size() == kVersionNoteOwner.size() + 1 &&
         name.substr(0, kVersionNoteOwner.size()) == kVersionNoteOwner && name.back() == '\0';
}

}  // namespace

VersionNote parseVersionNote(std::string_view section, bool bigEndian) {
  VersionNote note;
  std::size_t at = 0;
  // A remainder shorter than a note header is padding, as sections are aligned.
  while (section.size() - at >= kNoteHeaderSize) {
    const std::uint64_t nameSize = unsignedAt(section, at, 4, bigEndian);
    const std::uint64_t descriptionSize = unsignedAt(section, at + 4, 4, bigEndian);
    const std::uint64_t type = unsignedAt(section, at + 8, 4, bigEndian);
    at += kNoteHeaderSize;
    if (padded(nameSize) > section.size() - at) return malformed();
    const std::string_view name = section.substr(at, static_cast<std::size_t>(nameSize));
    at += static_cast<std::size_t>(padded(nameSize));
    const std::uint64_t left = section.size() - at;
    if (descriptionSize > left) return malformed();
    const std::string_view description =
        section.substr(at, static_cast<std::size_t>(descriptionSize));
    // The last description's padding may be cut off by the end of the section.
    at += static_cast<std::size_t>(std::min(padded(descriptionSize), left));
    if (isVersionNote(name, type)) {
      note.status = VersionNote::Status::Found;
      readKeys(description, note);
      return note;
    }
  }
  return note;
}

}  // namespace sorvan::about
