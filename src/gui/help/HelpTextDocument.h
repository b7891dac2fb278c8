#pragma once
// Turns a help document's styled text into a QTextDocument for the help window's view.
//
// Each paragraph becomes a block and each line break inside a paragraph a line separator
// (U+2028), so every line break is one position in the view, as LineBreakIndex expects; every
// other Windows-1252 character is one position too. View positions therefore convert exactly
// to the display indexes the help document records.

#include "core/help/StyledText.h"

class QTextDocument;

namespace sorvan::gui {

// Replaces the content of `document` with `text`.
void fillTextDocument(QTextDocument& document, const help::StyledText& text);

}  // namespace sorvan::gui
