#pragma once
// Loading a catalogue file for a sub-command, the way the load menu reads it.

#include <optional>
#include <string>

#include "core/catalogue/ConfigStore.h"
#include "core/host/MessageSink.h"
#include "platform/FileStore.h"

namespace sorvan::cli {

// The configuration at `path` (UTF-8), or nothing when it is missing or does not load; the
// reason has then gone to `messages`.
std::optional<catalogue::ChosenFileLoad> loadCatalogueFile(platform::FileStore& files,
                                                           const std::string& path,
                                                           MessageSink& messages);

}  // namespace sorvan::cli
