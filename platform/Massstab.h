#pragma once

#include <QRect>

#include <span>

class QFont;
class QWidget;

// The scale of the windows' described layout and fonts, in percent: Ansicht → Größer,
// Kleiner, Normalgröße step through a few fixed scales.
namespace Massstab {

inline constexpr int Stufen[] = {100, 110, 125, 150, 175, 200};
inline constexpr int Normal = 100;

// The body text size the windows were laid out for, in points (set as as many pixels).
inline constexpr double BeschriebenePunkte = 13;

[[nodiscard]] std::span<const int> stufen();
// The next scale up or down; the largest and the smallest stay as they are.
[[nodiscard]] int groesser(int prozent);
[[nodiscard]] int kleiner(int prozent);
// A stored or typed scale, put on the nearest step.
[[nodiscard]] int naechsteStufe(double prozent);

// The scale to start from for a system font of this size in points: normal up to the
// described size, above it the step nearest to system size / described size.
[[nodiscard]] int ausSystemschrift(double punkte);
// The size of a font in points; a font set in pixels is converted at the screen's
// logical resolution.
[[nodiscard]] double punkte(const QFont &font, double dpi);

// A described length at the scale, rounded to whole pixels.
[[nodiscard]] int skaliert(int pixel, int prozent);
// A described rectangle at the scale: its edges are scaled and rounded, so rectangles that
// touch or keep apart as described still do.
[[nodiscard]] QRect skaliert(const QRect &beschrieben, int prozent);

// A control with a described font size or place that no anchoring keeps: the first call
// remembers what it has as described, and each call sets it to the scale.
void schriftSkalieren(QWidget *control, int prozent);
void ortSkalieren(QWidget *control, int prozent);
// A control in the desktop's font (the list's header): the font it had before the first
// call, at the scale; at normal size it follows the desktop again.
void systemschriftSkalieren(QWidget *control, int prozent);

} // namespace Massstab
