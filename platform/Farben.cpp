#include "platform/Farben.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace Farben {

namespace {

double linear(int kanal)
{
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminanz(const QColor &farbe)
{
    const QColor rgb = farbe.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double kontrast(const QColor &a, const QColor &b)
{
    const double la = relativeLuminanz(a);
    const double lb = relativeLuminanz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool dunkel(const QColor &hintergrund)
{
    return kontrast(Qt::white, hintergrund) > kontrast(Qt::black, hintergrund);
}

QColor mischen(const QColor &a, const QColor &b, double anteil)
{
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    auto kanal = [anteil](int p, int q) { return int(std::lround(p + (q - p) * anteil)); };
    return QColor(kanal(x.red(), y.red()), kanal(x.green(), y.green()), kanal(x.blue(), y.blue()));
}

QColor lesbar(const QColor &beschrieben, const QColor &hintergrund, const QColor &ersatz)
{
    if (kontrast(beschrieben, hintergrund) >= Mindestkontrast)
        return beschrieben;
    if (ersatz.isValid() && kontrast(ersatz, hintergrund) >= Mindestkontrast)
        return ersatz;
    // Towards the pole that contrasts more with the background: at least one of white and
    // black reaches 4.5 : 1 against any colour (their product of ratios is 21).
    const QColor pol = dunkel(hintergrund) ? QColor(Qt::white) : QColor(Qt::black);
    for (int schritt = 1; schritt < 20; ++schritt) {
        const QColor farbe = mischen(beschrieben, pol, schritt / 20.0);
        if (kontrast(farbe, hintergrund) >= Mindestkontrast)
            return farbe;
    }
    return pol;
}

QColor fensterhintergrund(const QPalette &palette)
{
    return palette.color(QPalette::Active, QPalette::Window);
}

QPixmap bildFuer(const QPixmap &bild, const QSize &flaeche, const QPalette &palette)
{
    if (bild.isNull() || !dunkel(fensterhintergrund(palette)))
        return bild;
    QPixmap hinterlegt(flaeche);
    hinterlegt.fill(Qt::transparent);
    QPainter maler(&hinterlegt);
    maler.setRenderHint(QPainter::Antialiasing);
    QPainterPath grund;
    const double radius = std::min(flaeche.width(), flaeche.height()) / 8.0;
    grund.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(flaeche)), radius, radius);
    maler.fillPath(grund, Bildgrund);
    maler.setClipPath(grund);
    maler.drawPixmap(0, 0, bild);
    return hinterlegt;
}

} // namespace Farben
