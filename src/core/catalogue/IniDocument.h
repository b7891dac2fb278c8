#pragma once
// A configuration file in INI form, read and written under the rules every configuration file
// is held to: lines trimmed of bytes <= 0x20, empty lines and ';' comments dropped, lines before
// the first section dropped, sections and keys matched without regard to case with the first
// occurrence counting, the key before the first '=' and the value after it kept as it stands
// ('=' and ';' included). Sections and their lines keep their order.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sorvan::catalogue {

class IniDocument {
 public:
  struct Line {
    std::string key;    // entry key, or the whole trimmed line when hasEquals is false
    std::string value;  // empty for a line without '='
    bool hasEquals = false;
  };

  // Sections named `skippedSection` (any case) are left out, as if removed after reading;
  // a section about to be rebuilt is then never held twice.
  static IniDocument parse(std::string_view bytes, std::string_view skippedSection = {});

  // Each section as "[name]", its lines ("key=value" or the bare text), then one empty line;
  // every line ended by CR LF.
  std::string serialise() const;

  bool hasSection(std::string_view section) const;
  // Value of the first `key` in the first `section`, or nothing when either is missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // Rewrites the first line of an existing key in place (key as given here); otherwise adds the
  // entry at the end of the section, adding the section at the end of the document when it is
  // missing.
  void setValue(std::string_view section, std::string_view key, std::string_view value);
  // Adds an entry at the end of the section (added when missing) without looking for the key.
  void appendEntry(std::string_view section, std::string key, std::string value);
  // Removes every section of that name.
  void removeSection(std::string_view section);

  std::vector<std::string> sectionNames() const;

 private:
  struct Section {
    std::string name;
    std::vector<Line> lines;
    // Folded key -> index of its first line, for lookups in long sections.
    std::unordered_map<std::string, std::size_t> firstKey;
  };

  Section* findSection(std::string_view name);
  const Section* findSection(std::string_view name) const;
  Section& sectionForWriting(std::string_view name);
  static void addLine(Section& section, Line line);

  std::vector<Section> sections_;
};

// Case folding used to match names and keys (ASCII and the Windows-1252 letters).
std::string foldCase(std::string_view text);
bool equalFolded(std::string_view a, std::string_view b);

}  // namespace sorvan::catalogue
