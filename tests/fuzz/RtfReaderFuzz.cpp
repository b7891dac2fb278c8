// Rich text of any shape: the reader must give a well-formed model, and what the writer makes
// of it must read back to the same model.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/help/RtfReader.h"
#include "core/help/RtfWriter.h"
#include "core/help/StyledText.h"

namespace {

using namespace sorvan::help;

void check(bool condition) {
  if (!condition) std::abort();
}

// A model passes only if it has at least one paragraph and every run is non-empty, has a usable
// font and size, and holds no control byte other than tab or the line-break mark.
void checkWellFormed(const StyledText& text) {
  check(!text.paragraphs.empty());
  for (const Paragraph& paragraph : text.paragraphs) {
    for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
      const StyledRun& run = paragraph.runs[r];
      check(!run.text.empty());
      // Neighbouring runs with equal format must already be merged, so each run boundary marks a
      // real format change.
      check(r == 0 || !(paragraph.runs[r - 1].format == run.format));
      // Font -1 passes alongside any index into the font table.
      check(run.format.font >= -1 && run.format.font < static_cast<int>(text.fonts.size()));
      check(run.format.halfPoints >= 1 && run.format.halfPoints <= 3276);
      for (char c : run.text) {
        check(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == kLineBreakInRun);
      }
    }
  }
}

void checkRoundTrip(const StyledText& text) {
  const std::string written = writeRtf(text);
  const StyledText back = readRtf(written);
  // Writing the read-back model must give the same bytes again, so the writer's output depends on
  // the model alone.
  check(back == text);
  check(writeRtf(back) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  // Empty input must still give one paragraph to pass the well-formed check.
  const StyledText text = readRtf(source);
  checkWellFormed(text);
  checkRoundTrip(text);
  return 0;
}
