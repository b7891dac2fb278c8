/*
 * Splits a file into trimmed, non-empty lines as records, after checking that it looks like a
 * record list. scanPlainRecordList does the work with views into the bytes; parsePlainRecordList
 * copies them into strings.
 */
#include "core/catalogue/PlainRecordList.h"

#include "core/catalogue/TextLines.h"

namespace sorvan::catalogue {

namespace {

ConfigError notARecordList(std::string_view fileName, std::string_view why) {
  return ConfigError("\"" + std::string(fileName) + "\" is not a list of Sorvan records (" +
                     std::string(why) + ")");
}

}  // namespace

std::vector<std::string_view> scanPlainRecordList(std::string_view bytes,
                                                  std::string_view fileName) {
  // Checked before any line is walked, so a binary or UTF-16 file fails at once.
  if (bytes.find('\0') != std::string_view::npos) {
    throw notARecordList(fileName, "it holds binary data");
  }
  std::vector<std::string_view> records;
  bool marked = false;
  LineCursor lines(bytes);
  for (std::string_view line; lines.next(line);) {
    const std::string_view record = trimBlanks(line);
    if (record.empty()) continue;
    // One marked line is enough; unmarked lines are still kept as records.
    marked = marked || record.find("!1!") != std::string_view::npos;
    records.push_back(record);
  }
  // A file with no non-blank line is an empty list, not an error.
  if (!records.empty() && !marked) throw notARecordList(fileName, "no line is a record");
  return records;
}

std::vector<std::string> parsePlainRecordList(std::string_view bytes, std::string_view fileName) {
  const std::vector<std::string_view> views = scanPlainRecordList(bytes, fileName);
  return {views.begin(), views.end()};
}

bool isPlainRecordListName(std::string_view path) {
  // Case-sensitive and without a dot, so "a.ini" and "mini" match while "a.INI" does not.
  return path.ends_with("ini");
}

}  // namespace sorvan::catalogue
