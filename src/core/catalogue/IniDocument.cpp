/*
 * Holds a configuration file as an ordered list of sections, each with its lines in file order and
 * a map from case-folded key to the index of its first entry line. parse fills it from
 * IniLineReader, value and setValue reach lines through that map, and serialise writes every line
 * back with CR LF. Sections and keys are matched through foldByte, so "Frame" and "FRAME" name the
 * same one, and with duplicates the first occurrence wins. Lines are only ever appended to a
 * section, so the stored indexes stay valid.
 */
#include "core/catalogue/IniDocument.h"

#include <algorithm>

#include "core/catalogue/IniLineReader.h"

namespace sorvan::catalogue {

namespace {

// Turns an upper-case byte into its lower-case one and leaves every other byte as it is; each byte
// gives one byte, so folding never changes a length.
unsigned char foldByte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  // Windows-1252 capitals: S, OE, Z with caron, Y diaeresis, and the Latin-1 block.
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);
  if (c == 0x9F) return 0xFF;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  return c;
}

}  // namespace

// Sizes are compared first, then byte by byte after folding, so no folded copies are made.
bool equalFolded(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return foldByte(static_cast<unsigned char>(x)) ==
                  foldByte(static_cast<unsigned char>(y));
         });
}

// The firstKey map is keyed by this, so stored keys and looked-up keys are folded the same way.
std::string foldCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = static_cast<char>(foldByte(static_cast<unsigned char>(c)));
  return folded;
}

IniDocument IniDocument::parse(std::string_view bytes, std::string_view skippedSection) {
  IniDocument document;
  Section* current = nullptr;
  IniLineReader reader(bytes);
  // Lines before the first section never reach here, since the reader drops them.
  for (IniLine line; reader.next(line);) {
    if (line.kind == IniLine::Kind::Section) {
      // Cleared first so that the lines of a skipped section, arriving while current is null, are
      // dropped.
      current = nullptr;
      if (!skippedSection.empty() && equalFolded(line.name, skippedSection)) continue;
      // A name seen before opens a second section; lookups keep finding the first.
      document.sections_.push_back(Section{std::string(line.name), {}, {}});
      // Taken again after every push_back, since growing the vector can move the sections and
      // leave an older pointer dangling.
      current = &document.sections_.back();
    } else if (current != nullptr) {
      const bool entry = line.kind == IniLine::Kind::Entry;
      // Text lines are kept too, with hasEquals false, so serialise writes them back unchanged;
      // only entries go into the key map.
      addLine(*current, Line{std::string(line.name), std::string(line.value), entry});
    }
  }
  return document;
}

std::string IniDocument::serialise() const {
  // The exact size when every line is an entry: six bytes per section for the brackets and two
  // line ends, three per line for '=' and CR LF; a text line counts one byte too many.
  std::size_t size = 0;
  for (const auto& section : sections_) {
    size += section.name.size() + 6;
    for (const auto& line : section.lines) size += line.key.size() + line.value.size() + 3;
  }
  std::string out;
  out.reserve(size);
  for (const auto& section : sections_) {
    out += '[';
    out += section.name;
    out += "]\r\n";
    for (const auto& line : section.lines) {
      out += line.key;
      if (line.hasEquals) {
        out += '=';
        out += line.value;
      }
      out += "\r\n";
    }
    // The empty line that ends each section.
    out += "\r\n";
  }
  return out;
}

bool IniDocument::hasSection(std::string_view section) const {
  return findSection(section) != nullptr;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
  const Section* found = findSection(section);
  if (found == nullptr) return std::nullopt;
  // The map holds only the first entry line of a key, so a later duplicate is never returned.
  const auto it = found->firstKey.find(foldCase(key));
  if (it == found->firstKey.end()) return std::nullopt;
  return found->lines[it->second].value;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
  Section& target = sectionForWriting(section);
  const auto it = target.firstKey.find(foldCase(key));
  if (it != target.firstKey.end()) {
    // The line is rewritten whole, so it takes the key as spelled here.
    target.lines[it->second].key = std::string(key);
    target.lines[it->second].value = std::string(value);
    return;
  }
  // A new key goes to the end of the section, and addLine records its index.
  addLine(target, Line{std::string(key), std::string(value), true});
}

void IniDocument::appendEntry(std::string_view section, std::string key, std::string value) {
  // addLine keeps an existing index, so a duplicate added here is written out while value still
  // returns the first.
  addLine(sectionForWriting(section), Line{std::move(key), std::move(value), true});
}

void IniDocument::removeSection(std::string_view section) {
  // Erases every match, not only the first one findSection would return.
  std::erase_if(sections_, [&](const Section& s) { return equalFolded(s.name, section); });
}

std::vector<std::string> IniDocument::sectionNames() const {
  std::vector<std::string> names;
  names.reserve(sections_.size());
  for (const auto& section : sections_) names.push_back(section.name);
  return names;
}

// Linear search in document order; the first name that folds equal wins, so a repeated section is
// never reached.
IniDocument::Section* IniDocument::findSection(std::string_view name) {
  for (auto& section : sections_) {
    if (equalFolded(section.name, name)) return &section;
  }
  return nullptr;
}

const IniDocument::Section* IniDocument::findSection(std::string_view name) const {
  for (const auto& section : sections_) {
    if (equalFolded(section.name, name)) return &section;
  }
  return nullptr;
}

IniDocument::Section& IniDocument::sectionForWriting(std::string_view name) {
  if (Section* found = findSection(name)) return *found;
  // The name is stored as given, not folded; the reference returned stays valid only until another
  // section is added.
  sections_.push_back(Section{std::string(name), {}, {}});
  return sections_.back();
}

void IniDocument::addLine(Section& section, Line line) {
  // try_emplace leaves an existing key's index alone, which keeps the first occurrence counting;
  // the size is taken before the push, so it is the new line's index.
  if (line.hasEquals) section.firstKey.try_emplace(foldCase(line.key), section.lines.size());
  section.lines.push_back(std::move(line));
}

}  // namespace sorvan::catalogue
