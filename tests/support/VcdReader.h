#pragma once
// A small Value Change Dump reader for tests: declarations, timescale and every value change,
// with the checks a strict viewer makes (sections closed, known identifiers, time moving on).

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sorvan::testing {

struct VcdVariable {
  std::string type;
  int width = 0;
  std::string name;
};

struct VcdDump {
  std::string error;  // empty when the file is well formed
  std::string timescale;
  std::map<std::string, VcdVariable> variables;  // by identifier
  // Per variable name: (time, value) in file order; scalars "0"/"1", vectors "b..." digits.
  std::map<std::string, std::vector<std::pair<std::int64_t, std::string>>> changes;
};

namespace vcd_detail {

inline VcdDump failed(const std::string& why) {
  VcdDump dump;
  dump.error = why;
  return dump;
}

inline std::string section(std::istringstream& in) {
  std::string text, word;
  while (in >> word && word != "$end") text += (text.empty() ? "" : " ") + word;
  return word == "$end" ? text : "$unclosed";
}

inline bool declaration(const std::string& keyword, std::istringstream& in, VcdDump& dump) {
  if (keyword == "$var") {
    VcdVariable v;
    std::string id, end;
    if (!(in >> v.type >> v.width >> id >> v.name >> end) || end != "$end") return false;
    dump.variables[id] = v;
    return true;
  }
  const std::string body = section(in);
  if (body == "$unclosed") return false;
  if (keyword == "$timescale") dump.timescale = body;
  return true;
}

inline bool valueChange(const std::string& word, std::istringstream& in, std::int64_t time,
                        VcdDump& dump) {
  std::string value, id;
  if (word[0] == 'b' || word[0] == 'B') {
    value = "b" + word.substr(1);
    if (!(in >> id)) return false;
  } else {
    value = word.substr(0, 1);
    id = word.substr(1);
  }
  const auto v = dump.variables.find(id);
  if (v == dump.variables.end()) return false;
  dump.changes[v->second.name].emplace_back(time, value);
  return true;
}

}  // namespace vcd_detail

inline VcdDump readVcd(const std::string& text) {
  VcdDump dump;
  std::istringstream in(text);
  std::string word;
  bool definitionsDone = false;
  std::int64_t time = -1;
  while (in >> word) {
    if (!definitionsDone) {
      if (word == "$enddefinitions") {
        definitionsDone = vcd_detail::section(in).empty();
        if (!definitionsDone) return vcd_detail::failed("bad $enddefinitions");
      } else if (word[0] != '$' || !vcd_detail::declaration(word, in, dump)) {
        return vcd_detail::failed("bad declaration at " + word);
      }
    } else if (word[0] == '#') {
      const std::int64_t next = std::stoll(word.substr(1));
      if (next <= time) return vcd_detail::failed("time does not move on at " + word);
      time = next;
    } else if (word == "$dumpvars" || word == "$end") {
      // the initial values are ordinary changes at the current time
    } else if (time < 0 || !vcd_detail::valueChange(word, in, time, dump)) {
      return vcd_detail::failed("bad value change " + word);
    }
  }
  if (!definitionsDone) dump.error = "no $enddefinitions";
  return dump;
}

}  // namespace sorvan::testing
