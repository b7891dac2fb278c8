#include "common/VersionText.h"

#include "BuildVersion.h"

namespace sorvan::tools {

std::string versionText() {
  return SORVAN_BUILD_VERSION;
}

}  // namespace sorvan::tools
