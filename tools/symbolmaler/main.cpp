// Paints the program's icon, an open lexicon with a sprig growing from its spine on a
// green tile, and writes it into the folder given as the only argument:
// "de.stammgeflecht.Dorvak.svg" and "de.stammgeflecht.Dorvak-<n>.png" for each size n.
// The SVG and the PNG files are made from the same shapes.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString Kennung = u"de.stammgeflecht.Dorvak"_s;
constexpr int Raster = 256; // the shapes are drawn on a 256 x 256 grid
constexpr int Groessen[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// One shape: an SVG path (absolute M, L, C and Z only), its fill and its outline.
struct Form
{
    QString pfad;
    QString fuellung; // empty: none
    QString linie;    // empty: none
    double linienbreite = 0;
};

// The tile behind everything: a rounded square with a gradient from top to bottom.
constexpr double Rand = 16;
constexpr double Rundung = 44;
const QString TileOben = u"#3a7d45"_s;
const QString TileUnten = u"#1f4d2b"_s;

const std::vector<Form> &formen()
{
    static const std::vector<Form> f{
        // The cover, showing below and beside the pages.
        {u"M36 98 L36 206 C76 198 106 204 128 216 C150 204 180 198 220 206 L220 98 Z"_s, u"#8a5a2e"_s, {}, 0},
        // The two pages.
        {u"M128 102 C106 88 76 84 46 92 L46 196 C76 188 106 192 128 206 Z"_s, u"#fbf6e6"_s, u"#6b4423"_s, 5},
        {u"M128 102 C150 88 180 84 210 92 L210 196 C180 188 150 192 128 206 Z"_s, u"#fbf6e6"_s, u"#6b4423"_s, 5},
        // Lines of text.
        {u"M62 120 C82 115 100 116 114 122"_s, {}, u"#a89778"_s, 6},
        {u"M62 142 C82 137 100 138 114 144"_s, {}, u"#a89778"_s, 6},
        {u"M62 164 C82 159 100 160 114 166"_s, {}, u"#a89778"_s, 6},
        {u"M142 122 C156 116 174 115 194 120"_s, {}, u"#a89778"_s, 6},
        {u"M142 144 C156 138 174 137 194 142"_s, {}, u"#a89778"_s, 6},
        {u"M142 166 C156 160 174 159 194 164"_s, {}, u"#a89778"_s, 6},
        // The sprig: a stem from the spine and three leaves.
        {u"M128 104 C126 82 130 58 142 34"_s, {}, u"#f2e6c4"_s, 8},
        {u"M127 80 C112 60 94 50 74 54 C82 72 102 84 127 80 Z"_s, u"#a8d884"_s, {}, 0},
        {u"M131 62 C146 44 166 38 186 44 C176 62 154 68 131 62 Z"_s, u"#a8d884"_s, {}, 0},
        {u"M141 38 C136 28 140 16 158 10 C162 24 156 36 141 38 Z"_s, u"#d2efb0"_s, {}, 0},
    };
    return f;
}

QPainterPath alsPainterPfad(const QString &d)
{
    QPainterPath pfad;
    static const QRegularExpression teil(u"([MLCZ])|(-?[0-9.]+)"_s);
    QChar befehl;
    std::vector<double> zahlen;
    auto ausfuehren = [&] {
        if (befehl == u'M' && zahlen.size() == 2)
            pfad.moveTo(zahlen[0], zahlen[1]);
        else if (befehl == u'L' && zahlen.size() == 2)
            pfad.lineTo(zahlen[0], zahlen[1]);
        else if (befehl == u'C' && zahlen.size() == 6)
            pfad.cubicTo(zahlen[0], zahlen[1], zahlen[2], zahlen[3], zahlen[4], zahlen[5]);
        else
            return;
        zahlen.clear();
    };
    for (auto it = teil.globalMatch(d); it.hasNext();) {
        const auto m = it.next();
        if (m.hasCaptured(1)) {
            befehl = m.captured(1)[0];
            zahlen.clear();
            if (befehl == u'Z')
                pfad.closeSubpath();
        } else {
            zahlen.push_back(m.captured(2).toDouble());
            ausfuehren();
        }
    }
    return pfad;
}

QImage malen(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(groesse) / Raster, double(groesse) / Raster);

    QLinearGradient verlauf(0, Rand, 0, Raster - Rand);
    verlauf.setColorAt(0, QColor(TileOben));
    verlauf.setColorAt(1, QColor(TileUnten));
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawRoundedRect(QRectF(Rand, Rand, Raster - 2 * Rand, Raster - 2 * Rand), Rundung, Rundung);

    for (const Form &f : formen()) {
        p.setBrush(f.fuellung.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(QColor(f.fuellung)));
        p.setPen(f.linie.isEmpty() ? QPen(Qt::NoPen)
                                   : QPen(QColor(f.linie), f.linienbreite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(alsPainterPfad(f.pfad));
    }
    return bild;
}

QString svg()
{
    QString s =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
        u"  <defs>\n"
        u"    <linearGradient id=\"kachel\" x1=\"0\" y1=\"%2\" x2=\"0\" y2=\"%3\" gradientUnits=\"userSpaceOnUse\">\n"
        u"      <stop offset=\"0\" stop-color=\"%4\"/>\n"
        u"      <stop offset=\"1\" stop-color=\"%5\"/>\n"
        u"    </linearGradient>\n"
        u"  </defs>\n"
        u"  <rect x=\"%2\" y=\"%2\" width=\"%6\" height=\"%6\" rx=\"%7\" ry=\"%7\" fill=\"url(#kachel)\"/>\n"_s
            .arg(Raster)
            .arg(Rand)
            .arg(Raster - Rand)
            .arg(TileOben, TileUnten)
            .arg(Raster - 2 * Rand)
            .arg(Rundung);
    for (const Form &f : formen()) {
        s += u"  <path d=\""_s % f.pfad % u"\" fill=\""_s % (f.fuellung.isEmpty() ? u"none"_s : f.fuellung) % u"\""_s;
        if (!f.linie.isEmpty())
            s += u" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" stroke-linejoin=\"round\""_s.arg(f.linie)
                     .arg(f.linienbreite);
        s += u"/>\n"_s;
    }
    return s + u"</svg>\n"_s;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: symbolmaler ZIELORDNER\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    for (const int n : Groessen) {
        const QString name = ziel.filePath(Kennung + u'-' + QString::number(n) + u".png"_s);
        if (!malen(n).save(name, "PNG")) {
            std::fprintf(stderr, "%s konnte nicht geschrieben werden\n", qPrintable(name));
            return 1;
        }
    }
    QFile datei(ziel.filePath(Kennung + u".svg"_s));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(svg().toUtf8()) < 0 || !datei.flush()) {
        std::fprintf(stderr, "%s konnte nicht geschrieben werden\n", qPrintable(datei.fileName()));
        return 1;
    }
    return 0;
}
