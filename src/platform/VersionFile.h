#pragma once
// The version texts of a program file on disk, and of the running program, as the version
// window and every tool's --version show them.

#include <string>

#include "core/about/VersionText.h"

namespace sorvan::platform {

// A missing or unreadable file gives both texts "-", as a file that is no ELF64 file does.
about::VersionTexts readVersionTexts(const std::string& path);
// The running program file's own texts.
about::VersionTexts programVersionTexts();
// about::versionReport() of the running program file: two Windows-1252 lines.
std::string programVersionText();

}  // namespace sorvan::platform
