#pragma once

#include <QColor>
#include <QPixmap>

class QPalette;

// Colours that stay readable whatever palette the desktop sets.
//
// The windows were drawn for a light desktop: black text, pure blue links, light list
// rows. Under a dark palette those colours are kept where they are still readable against
// the background they are actually drawn on; the others give way to the palette's colour
// for the same role, or, when that is unreadable too, to the described colour made lighter
// (or darker) until it is. Readable means a contrast ratio of at least 4.5 : 1, the
// minimum the W3C's Web Content Accessibility Guidelines set for body text (Success
// Criterion 1.4.3, Contrast (Minimum): https://www.w3.org/WAI/WCAG20/Understanding/contrast-minimum).
namespace Farben {

inline constexpr double Mindestkontrast = 4.5;

// The relative luminance of an sRGB colour, 0 for black to 1 for white, as WCAG 2.2
// defines it (https://w3c.github.io/wcag/guidelines/relative-luminance.html):
// L = 0.2126 R + 0.7152 G + 0.0722 B of the linearised channels, each channel c = C8bit / 255
// linearised as c / 12.92 when c <= 0.04045, else ((c + 0.055) / 1.055) ^ 2.4. (Before May
// 2021 the threshold read 0.03928; for 8-bit channels both give the same values.)
[[nodiscard]] double relativeLuminanz(const QColor &farbe);

// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter one's
// relative luminance: 1 for equal colours up to 21 for black on white.
[[nodiscard]] double kontrast(const QColor &a, const QColor &b);

// Whether white text reads better than black text on this background: a dark background.
[[nodiscard]] bool dunkel(const QColor &hintergrund);

// The described colour when it is readable on the background; else the palette's colour
// for the role when that is; else the described colour mixed towards white (on a dark
// background) or black (on a light one) just far enough to be readable.
[[nodiscard]] QColor lesbar(const QColor &beschrieben, const QColor &hintergrund, const QColor &ersatz);

// a mixed with b: anteil 0 gives a, 1 gives b.
[[nodiscard]] QColor mischen(const QColor &a, const QColor &b, double anteil);

// The background of a window's content under this palette.
[[nodiscard]] QColor fensterhintergrund(const QPalette &palette);

// A picture drawn for a light background, on a picture area of the given size: under a
// dark palette it gets a light rounded backing that fills the area, so that its dark
// strokes stay visible; under a light palette it is returned as it is. The backing's
// colour is the pictures' own light ground, which the dark green reads well on.
[[nodiscard]] QPixmap bildFuer(const QPixmap &bild, const QSize &flaeche, const QPalette &palette);
inline const QColor Bildgrund{250, 250, 245};

} // namespace Farben
