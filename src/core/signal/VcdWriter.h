#pragma once
// A frame's keyed lines as a Value Change Dump that waveform viewers open as it is: timescale
// 1 ns, the FSK and ASK lines (bounce and glitch included) and the index of the bit being keyed
// (x outside the bits).

#include <string>
#include <string_view>

#include "core/signal/KeyedSignal.h"

namespace sorvan::signal {

// `title` (Windows-1252, e.g. the frame's name) goes into a comment, reduced to printable ASCII.
std::string vcdOf(const KeyedSignal& signal, std::string_view title);

}  // namespace sorvan::signal
