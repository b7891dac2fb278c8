#include "core/about/VersionReading.h"

#include "core/about/ElfSection.h"
#include "core/about/VersionNote.h"
#include "core/text/Cp1252.h"

namespace sorvan::about {

VersionTexts readVersionTexts(ByteSource& file) {
  VersionTexts texts;
  const ElfSection section = readElfSection(file, kVersionSection);
  if (section.status == ElfSection::Status::Invalid) return texts;
  VersionNote note;
  if (section.status == ElfSection::Status::Found) {
    note = parseVersionNote(section.bytes, section.bigEndian);
    if (note.status == VersionNote::Status::Malformed) return texts;
  }
  // An absent note reads as one with both keys missing.
  texts.version = buildText(text::utf8ToCp1252(note.fileVersion));
  texts.comment = text::utf8ToCp1252(note.comments);
  texts.source = note.status == VersionNote::Status::Found ? VersionSource::FileNote
                                                           : VersionSource::NoInformation;
  return texts;
}

}  // namespace sorvan::about
