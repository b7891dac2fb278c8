#pragma once
// The version texts of a program file, from its version note: the file version through
// buildText(), the comment as it stands, both as Windows-1252 text.

#include "core/about/ByteSource.h"
#include "core/about/VersionText.h"

namespace sorvan::about {

// Not an ELF64 file, or a damaged one: both texts stay "-". A valid file without the note:
// "  Build " and an empty comment. A key the note lacks gives its empty text.
VersionTexts readVersionTexts(ByteSource& file);

}  // namespace sorvan::about
