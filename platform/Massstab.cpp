#include "platform/Massstab.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Massstab {

namespace {

constexpr const char *BeschriebenePixel = "dorvakBeschriebenePixel";
constexpr const char *BeschriebenerOrt = "dorvakBeschriebenerOrt";
constexpr const char *NatuerlicheSchrift = "dorvakNatuerlicheSchrift";

int skaliereKante(int kante, int prozent)
{
    return int(std::lround(kante * prozent / 100.0));
}

} // namespace

std::span<const int> stufen()
{
    return Stufen;
}

int groesser(int prozent)
{
    for (int s : Stufen)
        if (s > prozent)
            return s;
    return Stufen[std::size(Stufen) - 1];
}

int kleiner(int prozent)
{
    for (auto it = std::rbegin(Stufen); it != std::rend(Stufen); ++it)
        if (*it < prozent)
            return *it;
    return Stufen[0];
}

int naechsteStufe(double prozent)
{
    int beste = Normal;
    for (int s : Stufen) {
        // Halfway between two steps goes to the larger one.
        if (std::abs(s - prozent) <= std::abs(beste - prozent))
            beste = s;
    }
    return beste;
}

int ausSystemschrift(double punkte)
{
    if (!(punkte > BeschriebenePunkte))
        return Normal;
    return naechsteStufe(100.0 * punkte / BeschriebenePunkte);
}

double punkte(const QFont &font, double dpi)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    if (font.pixelSize() > 0 && dpi > 0)
        return font.pixelSize() * 72.0 / dpi;
    return 0;
}

int skaliert(int pixel, int prozent)
{
    return skaliereKante(pixel, prozent);
}

QRect skaliert(const QRect &beschrieben, int prozent)
{
    const int links = skaliereKante(beschrieben.x(), prozent);
    const int oben = skaliereKante(beschrieben.y(), prozent);
    const int rechts = skaliereKante(beschrieben.x() + beschrieben.width(), prozent);
    const int unten = skaliereKante(beschrieben.y() + beschrieben.height(), prozent);
    return {links, oben, rechts - links, unten - oben};
}

void schriftSkalieren(QWidget *control, int prozent)
{
    QVariant beschrieben = control->property(BeschriebenePixel);
    if (!beschrieben.isValid()) {
        const int pixel = control->font().pixelSize();
        if (!control->testAttribute(Qt::WA_SetFont) || pixel <= 0)
            return; // the system font of the desktop, not a described size
        beschrieben = pixel;
        control->setProperty(BeschriebenePixel, beschrieben);
    }
    QFont font = control->font();
    font.setPixelSize(std::max(1, skaliert(beschrieben.toInt(), prozent)));
    control->setFont(font);
}

void ortSkalieren(QWidget *control, int prozent)
{
    QVariant beschrieben = control->property(BeschriebenerOrt);
    if (!beschrieben.isValid()) {
        beschrieben = control->geometry();
        control->setProperty(BeschriebenerOrt, beschrieben);
    }
    control->setGeometry(skaliert(beschrieben.toRect(), prozent));
}

void systemschriftSkalieren(QWidget *control, int prozent)
{
    QVariant natuerlich = control->property(NatuerlicheSchrift);
    if (!natuerlich.isValid()) {
        natuerlich = QVariant::fromValue(control->font());
        control->setProperty(NatuerlicheSchrift, natuerlich);
    }
    if (prozent == Normal) {
        control->setFont(QFont()); // nothing of its own: the inherited font again
        return;
    }
    QFont font = natuerlich.value<QFont>();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * prozent / 100.0);
    else if (font.pixelSize() > 0)
        font.setPixelSize(skaliert(font.pixelSize(), prozent));
    control->setFont(font);
}

} // namespace Massstab
