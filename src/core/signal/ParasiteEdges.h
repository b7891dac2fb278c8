#pragma once
// A line as the module keys it with its bounce and glitch: each bounce excursion goes back to
// the old level for B after B at the new one, and the glitch inverts the line for G. Jitter
// moves edges by chance, so its edges stay where they are meant to be.

#include <vector>

#include "core/signal/KeyedSignal.h"

namespace sorvan::signal {

std::vector<Edge> edgesWithParasites(const KeyedSignal& signal, Line line);

}  // namespace sorvan::signal
