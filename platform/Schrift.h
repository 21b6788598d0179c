#pragma once

#include <QFont>

// The windows are laid out in pixels on the assumption of one point per pixel; their
// texts are set in the system font at a pixel size, so that they stay inside their boxes
// on any screen resolution.
[[nodiscard]] QFont systemschrift(int pixel, bool fett = false);
