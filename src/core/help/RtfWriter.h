#pragma once
// Writes a StyledText as rich text that word processors open and that readRtf() reads back to
// the same model: a font table of the model's fonts, a colour table whose entry 0 is the
// automatic colour, then each paragraph with its alignment and each run with its format.
// Characters above 0x7F are written as \'hh, so the file is plain ASCII.

#include <string>

#include "core/help/StyledText.h"

namespace sorvan::help {

std::string writeRtf(const StyledText& text);

}  // namespace sorvan::help
