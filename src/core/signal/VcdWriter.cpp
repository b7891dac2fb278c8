/*
 * vcdOf takes each line with its bounce and glitch edges, then gathers all value changes of both
 * lines and the bit index in one time-ordered map. Changes at the same time therefore share one
 * timestamp. The text is the header, then the $dumpvars block for time 0, then each later time in
 * order.
 */
#include "core/signal/VcdWriter.h"

#include <map>

#include "core/signal/ParasiteEdges.h"

namespace sorvan::signal {
namespace {

constexpr char kFskId = '!';
constexpr char kAskId = '"';
// Not '#': a reader that splits words could take it for a time.
constexpr char kBitId = '%';
// Ten bits hold indexes up to 1023.
constexpr int kBitIndexWidth = 10;  // up to 1023; a frame has at most 600 bits

using Changes = std::map<std::int64_t, std::string>;

// '$' would end the comment early; anything outside printable ASCII may upset a reader.
std::string printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // "Frame $1" becomes "Frame _1", and each byte outside 0x20..0x7E also becomes '_'.
    out += (u >= 0x20 && u < 0x7F && c != '$') ? c : '_';
  }
  return out;
}

std::string binary(int value) {
  std::string digits;
  do {
    // Digits are written most significant first with no leading zeros. The do-while makes 0 give
    // "0"; 6 gives "110".
    digits.insert(digits.begin(), static_cast<char>('0' + (value & 1)));
    value >>= 1;
  } while (value > 0);
  return digits;
}

std::string header(const KeyedSignal& s, std::string_view title) {
  const char* modulation = s.frame.modulation == Modulation::Fsk ? "FSK" : "ASK";
  std::string text = "$comment " + printable(title) + ": " + std::to_string(s.frame.bitCount()) +
                     " bits, " + modulation + " modulation $end\n";
  text += "$version Sorvan $end\n$timescale 1 ns $end\n$scope module dovo $end\n";
  text += std::string("$var wire 1 ") + kFskId + " FSK $end\n";
  text += std::string("$var wire 1 ") + kAskId + " ASK $end\n";
  text += "$var reg " + std::to_string(kBitIndexWidth) + " " + kBitId + " bit_index $end\n";
  text += "$upscope $end\n$enddefinitions $end\n";
  return text;
}

void addLine(const std::vector<Edge>& edges, char id, Changes& changes) {
  // Appending with += keeps every change at a shared time, for example FSK and ASK falling
  // together at the end.
  for (const Edge& e : edges) changes[e.timeNs] += std::string(1, e.level ? '1' : '0') + id + '\n';
}

void addBitIndex(const KeyedSignal& s, Changes& changes) {
  for (int i = 0; i < s.frame.bitCount(); ++i) {
    changes[s.bitStartNs(i)] += "b" + binary(i) + ' ' + kBitId + '\n';
  }
  // After the last bit the index becomes x. With no bits it stays x from $dumpvars.
  if (s.frame.bitCount() > 0) changes[s.endNs()] += std::string("bx ") + kBitId + '\n';
}

// Values at 0 go into $dumpvars, which must name every variable once.
std::string initialValues(const KeyedSignal& s, const std::vector<Edge>& fsk,
                          const std::vector<Edge>& ask) {
  // The index is 0 at time 0 only when the settle time is 0 and the frame has bits.
  const int bit = s.bitAt(0);
  std::string text = "#0\n$dumpvars\n";
  text += std::string(1, levelAt(fsk, 0) ? '1' : '0') + kFskId + '\n';
  text += std::string(1, levelAt(ask, 0) ? '1' : '0') + kAskId + '\n';
  text += (bit < 0 ? std::string("bx") : "b" + binary(bit)) + ' ' + kBitId + '\n';
  return text + "$end\n";
}

}  // namespace

std::string vcdOf(const KeyedSignal& s, std::string_view title) {
  const std::vector<Edge> fsk = edgesWithParasites(s, Line::Fsk);
  const std::vector<Edge> ask = edgesWithParasites(s, Line::Ask);
  Changes changes;
  addLine(fsk, kFskId, changes);
  addLine(ask, kAskId, changes);
  addBitIndex(s, changes);
  std::string text = header(s, title) + initialValues(s, fsk, ask);
  for (const auto& [time, values] : changes) {
    // Times 0 and earlier are skipped because $dumpvars already gives the values at 0; repeating
    // them would name the same variable twice at #0.
    if (time > 0) text += "#" + std::to_string(time) + '\n' + values;
  }
  return text;
}

}  // namespace sorvan::signal
