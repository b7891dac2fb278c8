#include "core/catalogue/SampleCatalogue.h"

#include <cstddef>

namespace sorvan::catalogue {

// Defined in the source generated from resources/SampleCatalogue.cfg.
extern const unsigned char kSampleCatalogueBytes[];
extern const std::size_t kSampleCatalogueSize;

std::string_view sampleCatalogueText() {
  return {reinterpret_cast<const char*>(kSampleCatalogueBytes), kSampleCatalogueSize};
}

}  // namespace sorvan::catalogue
