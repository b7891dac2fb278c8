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

// The record of the first entry named `name` (UTF-8) in the configuration at `path`, or
// nothing (the user was told).
std::optional<std::string> findEntryRecord(const std::string& path, const std::string& name,
                                           MessageSink& messages);

}  // namespace sorvan::cli
