/*
 * Reads and builds record strings through text::pos and text::copy, using 1-based positions. As
 * the callers' arithmetic shows, pos gives 0 when the marker is absent. Names are cut from
 * character 3. Script bodies are lines each ended by the pilcrow byte, and that body sits between
 * "!1!" and "!2!". scriptBody and scriptLines are inverses: the lines {"a", ""} give "a¶¶", which
 * splits back into the same two lines.
 */
#include "core/catalogue/CatalogueRecord.h"

#include "core/text/Cp1252.h"
#include "core/text/Substring.h"

namespace sorvan::catalogue {

namespace {

constexpr std::string_view kMarker1 = "!1!";
constexpr std::string_view kMarker2 = "!2!";

}  // namespace

EntryKind recordKind(std::string_view record) {
  if (record.empty()) throw RecordError("Empty record: an entry needs at least its kind letter");
  // Only an upper-case 'T' marks a frame; 't' or any other letter reads as a script.
  return record.front() == 'T' ? EntryKind::Frame : EntryKind::Script;
}

bool isFrameRecord(std::string_view record) {
  return recordKind(record) == EntryKind::Frame;
}

std::string entryName(std::string_view record) {
  // Without "!1!" the count is negative and the name empty, as every reader finds it.
  return text::copy(record, 3, text::pos(kMarker1, record) - 3);
}

std::string drawnName(std::string_view record) {
  return text::copy(record, 3, text::pos("!", record) - 3);
}

std::string copyRecord(std::string_view source) {
  std::string copy(isFrameRecord(source) ? "T:NewFrame!1!" : "S:NewScript!1!");
  // By the extraction rule, a source without "!1!" gives its text from character 3.
  copy += text::copy(source, text::pos(kMarker1, source) + 3, static_cast<long>(source.size()));
  return copy;
}

std::string scriptBody(std::span<const std::string> lines) {
  std::string body;
  for (const auto& line : lines) {
    body += line;
    body += text::kPilcrow;
  }
  return body;
}

std::string buildScriptRecord(std::string_view name, std::span<const std::string> lines) {
  std::string record = "S:";
  record += name;
  record += kMarker1;
  record += scriptBody(lines);
  record += kMarker2;
  return record;
}

std::string scriptBodyOf(std::string_view record) {
  return text::fieldBetween(record, kMarker1, kMarker2);
}

std::string scriptText(std::string_view body) {
  std::string shown;
  // Each pilcrow grows by one byte when it becomes CR LF, so an eighth extra is reserved for that
  // growth.
  shown.reserve(body.size() + body.size() / 8);
  for (char c : body) {
    if (c == text::kPilcrow) {
      shown += "\r\n";
    } else {
      shown += c;
    }
  }
  return shown;
}

std::vector<std::string> scriptLines(std::string_view body) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == text::kPilcrow) {
      lines.emplace_back(body.substr(start, i - start));
      start = i + 1;
    }
  }
  // An empty body gives no lines, and a lone pilcrow gives one empty line.
  if (start < body.size()) lines.emplace_back(body.substr(start));
  return lines;
}

std::int32_t findCatalogueEntry(std::span<const std::string> records, std::string_view name) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The first match wins, so among duplicate names the lowest index is returned. A record
    // without "!1!" has an empty name and matches a search for "".
    if (entryName(records[i]) == name) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace sorvan::catalogue
