#pragma once
// The small pictures of the catalogue: the F tile of frames, the S tile of scripts (both also
// the sources of the list's icons), and the move arrows.
// Painted at run time so the program carries no image files.

#include <QPixmap>

namespace sorvan::gui {

// 16 x 16: a black letter on a coloured tile with a black rounded outline; the corners
// outside the outline are white.
QPixmap frameTilePicture();   // "F" on light green (C0, E0, 80)
QPixmap scriptTilePicture();  // "S" on yellow

// 17 x 25 arrows pointing up and down.
QPixmap upArrowPicture();
QPixmap downArrowPicture();

}  // namespace sorvan::gui
