#pragma once

#include <QPixmap>

// The program's pictures. Each is read from the resources on first use and kept for
// the rest of the run; a picture that cannot be read is a null pixmap, and the picture
// areas then stay empty.

// The logo with the program's name, 224 x 50: Canvas2 of the about window and of the
// lexicon window.
[[nodiscard]] QPixmap dorvakBild();

// The emblem of Stammgeflecht, the genealogy program Dorvak comes from, 128 x 128.
[[nodiscard]] QPixmap sg128Bild();
