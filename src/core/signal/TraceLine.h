#pragma once
// One line that says what a frame keys, for logs and for comparing frames as text:
// flags=0D modulation=FSK settle_ns=10000000 bit_period_ns=52000 bit_count=12
// bits=000010100010 bounce_ns=0 jitter_ns=0 glitch_bit=9 glitch_after_ns=6000 glitch_ns=1000
// (one line; glitch_bit=none and zero glitch times without a glitch).

#include <string>

#include "core/signal/KeyedFrame.h"

namespace sorvan::signal {

std::string traceLineOf(const KeyedFrame& frame);

}  // namespace sorvan::signal
