#pragma once
// The version note a program file carries (written by cmake/SorvanVersion.cmake): in the
// section ".note.sorvan", an ELF note of owner "Sorvan" and type 1 whose description is a
// series of NUL-terminated UTF-8 texts "Key=Value", among them "FileVersion" and "Comments".

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvan::about {

inline constexpr std::string_view kVersionSection = ".note.sorvan";
inline constexpr std::string_view kVersionNoteOwner = "Sorvan";
inline constexpr std::uint32_t kVersionNoteType = 1;

struct VersionNote {
  enum class Status {
    Found,      // the note is there; a key it lacks leaves its text empty
    Absent,     // the section holds no such note
    Malformed,  // a note header states sizes beyond the section
  };
  Status status = Status::Absent;
  std::string fileVersion;  // UTF-8, as stored
  std::string comments;
};

// Walks the notes of a section's contents, whose numbers are in the file's byte order.
VersionNote parseVersionNote(std::string_view section, bool bigEndian);

}  // namespace sorvan::about
