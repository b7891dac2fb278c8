#pragma once
// Small builders for the controls of the program's windows: the 8-point look of the original
// layout, placed by pixel, with the few styles the windows share.

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sorvan::gui {

// Makes a control of type W in `parent`, named `name`, in the window's normal (not bold) font:
// children of a group box must not inherit the bold of its caption.
template <typename W, typename... Args>
W* makeControl(QWidget* parent, const char* name, Args&&... args) {
  auto* widget = new W(std::forward<Args>(args)..., parent);
  if (name != nullptr) widget->setObjectName(QString::fromLatin1(name));
  QFont normal = parent->window()->font();
  normal.setBold(false);
  widget->setFont(normal);
  return widget;
}

// A text-only label at (x, y), as wide as its text.
QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y);

// The blue, bold, underlined "?" that opens the help at a topic.
QLabel* makeHelpLabel(QWidget* parent, const char* name, int x, int y);

// Where a "?" goes on a group box's caption line: at `x`, or past the caption if it runs wider.
int afterCaption(const QGroupBox* box, int x);

// A read-only edit in the button-face colour.
QLineEdit* makeReadOnlyEdit(QWidget* parent, const char* name, const QRect& geometry);

// A drop-down list, disabled until an edit mode opens it.
QComboBox* makeDropDown(QWidget* parent, const char* name, int x, int y, int width);
// Gives a drop-down made otherwise the place, height and state makeDropDown gives.
void placeDropDown(QComboBox* combo, int x, int y, int width);

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry, bool enabled = true);

// "Courier New", or the system's fixed font where it is missing.
QFont monospaceFont(int pointSize);

// Window colour for a field open to editing, button-face colour otherwise.
void paintField(QWidget* field, bool windowColour);
// The button-face colour as the field's base, from the field's own palette (at creation).
void setButtonFace(QWidget* field);

// Sets the group box's caption font bold (its children are made plain by makeControl).
void makeCaptionBold(QGroupBox* box);

}  // namespace sorvan::gui
