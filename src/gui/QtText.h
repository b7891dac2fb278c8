#pragma once
// The boundary between the system's Windows-1252 texts and Qt's strings.

#include <QString>
#include <string>

#include "core/text/Cp1252.h"

namespace sorvan::gui {

inline QString toQt(const std::string& cp1252) {
  return QString::fromStdString(text::cp1252ToUtf8(cp1252));
}

inline std::string fromQt(const QString& s) { return text::utf8ToCp1252(s.toStdString()); }

}  // namespace sorvan::gui
