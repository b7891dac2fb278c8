#pragma once
// A catalogue entry is one line of 8-bit text, the record: "T:" (frame) or "S:" (script), the
// name, then fields introduced by the markers "!1!".."!5!". These helpers read and build the
// parts every kind shares; frame fields belong to FrameRecord.h.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::catalogue {

// Raised where a record cannot be read at all (an empty record has no kind letter).
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class EntryKind { Frame, Script };

inline constexpr std::string_view kNewFrameRecord = "T:NewFrame!1!!2!!3!0!4!?!5!";
inline constexpr std::string_view kNewScriptRecord = "S:NewScript!1!!2!";

// 'T' as first character is a frame, anything else a script. Throws RecordError when empty.
EntryKind recordKind(std::string_view record);
bool isFrameRecord(std::string_view record);

// Character 3 up to, not including, the first "!1!"; empty when there is none.
std::string entryName(std::string_view record);
// The shorter form the list draws: character 3 up to the first '!'; empty when there is none.
std::string drawnName(std::string_view record);

// "T:NewFrame!1!" or "S:NewScript!1!" followed by everything after the source's first "!1!".
// Throws RecordError for an empty source.
std::string copyRecord(std::string_view source);

// Every line followed by the byte 0xB6, the last one too; no lines give an empty body.
std::string scriptBody(std::span<const std::string> lines);
// "S:" + name + "!1!" + body + "!2!".
std::string buildScriptRecord(std::string_view name, std::span<const std::string> lines);
// The body of a script record (between "!1!" and "!2!"; empty without "!2!").
std::string scriptBodyOf(std::string_view record);
// The body as the script panel shows it: every 0xB6 replaced by CR LF.
std::string scriptText(std::string_view body);
// The body split back into lines: the text between the 0xB6 bytes; a trailing piece without
// 0xB6 (hand-edited record) is kept as a last line.
std::vector<std::string> scriptLines(std::string_view body);

// 0-based position of the first record whose name equals `name` exactly, or -1.
std::int32_t findCatalogueEntry(std::span<const std::string> records, std::string_view name);

}  // namespace sorvan::catalogue
