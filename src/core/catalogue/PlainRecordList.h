#pragma once
// Plain record lists ("*ini" files of the load menu): one record per line. Sorvan never
// writes them.

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/ConfigFile.h"

namespace sorvan::catalogue {

// One record per line (CR LF, CR or LF; a final line end adds no line), trimmed of bytes
// <= 0x20 as configuration values are; lines made only of such bytes are skipped, since an
// empty record is unreadable. Throws ConfigError naming `fileName` for a file that is no
// record list: one holding a NUL byte (binary data, UTF-16 text), or lines none of which holds
// the marker "!1!" every record has.
std::vector<std::string> parsePlainRecordList(std::string_view bytes, std::string_view fileName);
// The same, the records pointing into `bytes`.
std::vector<std::string_view> scanPlainRecordList(std::string_view bytes,
                                                  std::string_view fileName);

// True when the load menu reads `path` as a plain record list: it ends in lower-case "ini".
bool isPlainRecordListName(std::string_view path);

}  // namespace sorvan::catalogue
