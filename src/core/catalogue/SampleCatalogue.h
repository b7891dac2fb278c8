#pragma once
// The catalogue a first start opens when there is no "LastSorvan.cfg" yet: a frame of each
// line code, one with settle time and parasites, and a script that sends two of them in a
// loop (resources/SampleCatalogue.cfg, compiled in).

#include <string_view>

namespace sorvan::catalogue {

// The file's bytes, a configuration file as the program saves it.
std::string_view sampleCatalogueText();

// The name messages give it.
inline constexpr std::string_view kSampleCatalogueName = "SampleCatalogue.cfg";

}  // namespace sorvan::catalogue
