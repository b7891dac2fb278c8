/*
 * Fills a QTextDocument from help::StyledText, one block per paragraph with its alignment and one
 * insertion per run with its character format. Run formats map colour, a font index into the
 * text's font table, half-point size, and bold, italic and underline. Line breaks inside runs
 * become U+2028 one for one, so text lengths do not change.
 */
#include "gui/help/HelpTextDocument.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "gui/QtText.h"

namespace sorvan::gui {
namespace {

Qt::Alignment qtAlignment(help::Alignment alignment) {
  switch (alignment) {
    case help::Alignment::Centre:
      return Qt::AlignHCenter;
    case help::Alignment::Right:
      return Qt::AlignRight;
    case help::Alignment::Justified:
      return Qt::AlignJustify;
    // Left breaks out to the shared return, which also catches any value not listed.
    case help::Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

QTextCharFormat qtCharFormat(const help::CharFormat& format,
                             const std::vector<std::string>& fonts) {
  QTextCharFormat out;
  if (format.color) {
    out.setForeground(QColor(format.color->red, format.color->green, format.color->blue));
  }
  // A negative or out-of-range font index leaves the family unset, so the document's default font
  // applies.
  if (format.font >= 0 && static_cast<std::size_t>(format.font) < fonts.size()) {
    out.setFontFamilies({toQt(fonts[static_cast<std::size_t>(format.font)])});
  }
  // Example: 24 half-points gives 12 points.
  out.setFontPointSize(format.halfPoints / 2.0);
  out.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
  out.setFontItalic(format.italic);
  out.setFontUnderline(format.underline);
  return out;
}

// One character of the view for each character of the run.
QString viewText(const std::string& run) {
  QString text = toQt(run);
  // The replacement swaps one character for one, so positions stay aligned with the run.
  text.replace(QChar(help::kLineBreakInRun), QChar(QChar::LineSeparator));
  return text;
}

}  // namespace

void fillTextDocument(QTextDocument& document, const help::StyledText& text) {
  document.clear();
  QTextCursor cursor(&document);
  // An empty paragraph keeps the format in force, as its line's height depends on it.
  QTextCharFormat current = qtCharFormat(help::CharFormat{}, text.fonts);
  bool first = true;
  for (const help::Paragraph& paragraph : text.paragraphs) {
    // A paragraph with runs takes its block format from its first run. An empty one inherits
    // `current`, the last run's format from before.
    if (!paragraph.runs.empty()) current = qtCharFormat(paragraph.runs.front().format, text.fonts);
    QTextBlockFormat block;
    block.setAlignment(qtAlignment(paragraph.alignment));
    // A cleared document still holds one empty block. The first paragraph reformats it, because
    // inserting a block would leave an extra empty block at the top.
    if (first) {
      cursor.setBlockFormat(block);
      cursor.setBlockCharFormat(current);
      first = false;
    } else {
      cursor.insertBlock(block, current);
    }
    for (const help::StyledRun& run : paragraph.runs) {
      // `current` is kept up to date so the last run's format carries over to a following empty
      // paragraph.
      current = qtCharFormat(run.format, text.fonts);
      cursor.insertText(viewText(run.text), current);
    }
  }
}

}  // namespace sorvan::gui
