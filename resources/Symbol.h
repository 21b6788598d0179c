#pragma once

#include <QIcon>

// The program's icon, the same picture as the installed application icon, in the sizes
// the window system picks from: 16 to 256 pixels square.
[[nodiscard]] QIcon programmSymbol();
