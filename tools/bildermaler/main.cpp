// Paints the logo "Dorvak.png" (224 x 50) and the Stammgeflecht emblem "SG128.png"
// (128 x 128) and writes them into the folder given as the only argument.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QColor dunkelgruen(0x1f, 0x4d, 0x2b);
const QColor laubgruen(0x3f, 0x8a, 0x45);
const QColor hellgruen(0x8c, 0xc6, 0x7a);
const QColor braun(0x6b, 0x44, 0x23);

// The word is drawn as a path so that the picture does not depend on font hinting.
QPainterPath schriftzug(const QString &text, const QFont &font, const QRectF &ziel)
{
    QPainterPath pfad;
    pfad.addText(0, 0, font, text);
    const QRectF r = pfad.boundingRect();
    const qreal faktor = std::min(ziel.width() / r.width(), ziel.height() / r.height());
    QTransform t;
    t.translate(ziel.left(), ziel.center().y());
    t.scale(faktor, faktor);
    t.translate(-r.left(), -r.center().y());
    return t.map(pfad);
}

// A small leaf on a stem, the mark beside the word.
void blatt(QPainter &p, QPointF fuss, qreal laenge, qreal winkel, const QColor &farbe)
{
    p.save();
    p.translate(fuss);
    p.rotate(winkel);
    QPainterPath pfad;
    pfad.moveTo(0, 0);
    pfad.cubicTo(laenge * 0.35, -laenge * 0.35, laenge * 0.75, -laenge * 0.25, laenge, 0);
    pfad.cubicTo(laenge * 0.75, laenge * 0.25, laenge * 0.35, laenge * 0.35, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPath(pfad);
    p.setPen(QPen(farbe.darker(140), 0.8));
    p.drawLine(QPointF(0, 0), QPointF(laenge * 0.85, 0));
    p.restore();
}

QImage dorvakLogo()
{
    QImage bild(224, 50, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // A sprig of three leaves on the left.
    p.setPen(QPen(braun, 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stiel;
    stiel.moveTo(10, 45);
    stiel.cubicTo(16, 34, 20, 22, 30, 8);
    p.drawPath(stiel);
    blatt(p, QPointF(13.5, 36), 17, -140, laubgruen);
    blatt(p, QPointF(19, 25), 17, -20, hellgruen.darker(115));
    blatt(p, QPointF(29, 9), 15, -70, laubgruen);

    // The name.
    QFont font(u"DejaVu Serif"_s);
    font.setBold(true);
    font.setPixelSize(40);
    const QPainterPath wort = schriftzug(u"Dorvak"_s, font, QRectF(44, 6, 174, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(dunkelgruen);
    p.drawPath(wort);

    // A thin rule under the word.
    const QRectF r = wort.boundingRect();
    p.setPen(QPen(braun, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 2, 45.5), QPointF(r.right() - 2, 45.5));
    return bild;
}

QImage stammgeflechtEmblem()
{
    QImage bild(128, 128, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // Round green shield with a lighter inner field.
    p.setPen(Qt::NoPen);
    p.setBrush(dunkelgruen);
    p.drawEllipse(QRectF(2, 2, 124, 124));
    p.setBrush(laubgruen);
    p.drawEllipse(QRectF(8, 8, 112, 112));

    // A pedigree: one person at the root, two parents, four grandparents,
    // the branches woven into each other.
    const QPointF kind(64, 104);
    const std::array<QPointF, 2> eltern{QPointF(40, 70), QPointF(88, 70)};
    const std::array<QPointF, 4> grosseltern{QPointF(24, 36), QPointF(52, 28), QPointF(76, 28), QPointF(104, 36)};

    QPainterPath aeste;
    auto ast = [&aeste](QPointF von, QPointF nach) {
        aeste.moveTo(von);
        aeste.cubicTo(QPointF(von.x(), (von.y() + nach.y()) / 2), QPointF(nach.x(), (von.y() + nach.y()) / 2), nach);
    };
    for (const QPointF &e : eltern)
        ast(kind, e);
    for (int i = 0; i < 4; ++i)
        ast(eltern[static_cast<std::size_t>(i / 2)], grosseltern[static_cast<std::size_t>(i)]);
    // The weave: each parent also reaches towards the inner grandparent of the other side.
    ast(eltern[0], grosseltern[2]);
    ast(eltern[1], grosseltern[1]);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(braun.darker(130), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(aeste);
    p.setPen(QPen(QColor(0xf3, 0xe6, 0xc8), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(aeste);

    // The stem below the root person.
    p.setPen(QPen(QColor(0xf3, 0xe6, 0xc8), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(kind, QPointF(64, 118));

    auto person = [&p](QPointF ort, qreal radius, const QColor &farbe) {
        p.setPen(QPen(dunkelgruen.darker(140), 1.5));
        p.setBrush(farbe);
        p.drawEllipse(ort, radius, radius);
    };
    person(kind, 9, QColor(0xff, 0xf4, 0xd6));
    for (const QPointF &e : eltern)
        person(e, 8, QColor(0xff, 0xe9, 0xa8));
    for (const QPointF &g : grosseltern)
        person(g, 7, QColor(0xf6, 0xd3, 0x7a));
    return bild;
}

// Reduces a picture to at most 256 colours by median cut, keeping the soft (partly
// transparent) edges; Qt's own conversion to an indexed picture keeps only full or no
// transparency. Colours are compared premultiplied, so that nearly transparent pixels
// do not claim palette entries of their own.
QImage aufPaletteReduzieren(const QImage &bild)
{
    using Farbe = std::array<int, 4>; // premultiplied a, r, g, b
    const QImage quelle = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    std::map<Farbe, int> haeufigkeit;
    for (int y = 0; y < quelle.height(); ++y)
        for (int x = 0; x < quelle.width(); ++x) {
            const QRgb p = quelle.pixel(x, y);
            ++haeufigkeit[Farbe{qAlpha(p), qRed(p), qGreen(p), qBlue(p)}];
        }

    struct Eintrag
    {
        Farbe farbe;
        int anzahl;
    };
    using Kiste = std::vector<Eintrag>;
    std::vector<Kiste> kisten(1);
    for (const auto &[farbe, anzahl] : haeufigkeit)
        kisten.front().push_back({farbe, anzahl});

    auto spannweite = [](const Kiste &k, int &kanal) {
        int beste = -1;
        for (int c = 0; c < 4; ++c) {
            const auto [lo, hi] = std::minmax_element(k.begin(), k.end(), [c](const Eintrag &a, const Eintrag &b) {
                return a.farbe[static_cast<std::size_t>(c)] < b.farbe[static_cast<std::size_t>(c)];
            });
            const int w = hi->farbe[static_cast<std::size_t>(c)] - lo->farbe[static_cast<std::size_t>(c)];
            if (w > beste) {
                beste = w;
                kanal = c;
            }
        }
        return beste;
    };

    while (kisten.size() < 256) {
        // Split the box with the widest spread along that channel, at the weighted median.
        std::size_t wahl = kisten.size();
        int kanal = 0, breiteste = 0;
        for (std::size_t i = 0; i < kisten.size(); ++i) {
            int c = 0;
            const int w = kisten[i].size() > 1 ? spannweite(kisten[i], c) : 0;
            if (w > breiteste) {
                breiteste = w;
                wahl = i;
                kanal = c;
            }
        }
        if (wahl == kisten.size())
            break;
        Kiste &k = kisten[wahl];
        std::sort(k.begin(), k.end(), [kanal](const Eintrag &a, const Eintrag &b) {
            return a.farbe[static_cast<std::size_t>(kanal)] < b.farbe[static_cast<std::size_t>(kanal)];
        });
        long gesamt = 0;
        for (const Eintrag &e : k)
            gesamt += e.anzahl;
        long summe = 0;
        std::size_t teil = 0;
        while (teil + 1 < k.size() && summe + k[teil].anzahl <= gesamt / 2)
            summe += k[teil++].anzahl;
        teil = std::max<std::size_t>(teil, 1);
        Kiste rest(k.begin() + static_cast<std::ptrdiff_t>(teil), k.end());
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(teil), k.end());
        kisten.push_back(std::move(rest));
    }

    std::vector<Farbe> palette;
    QList<QRgb> tabelle;
    for (const Kiste &k : kisten) {
        std::array<double, 4> s{};
        double n = 0;
        for (const Eintrag &e : k) {
            for (std::size_t c = 0; c < 4; ++c)
                s[c] += double(e.farbe[c]) * e.anzahl;
            n += e.anzahl;
        }
        Farbe f{};
        for (std::size_t c = 0; c < 4; ++c)
            f[c] = int(std::lround(s[c] / n));
        palette.push_back(f);
        // The colour table holds unpremultiplied colours.
        tabelle.append(qUnpremultiply(qRgba(f[1], f[2], f[3], f[0])));
    }

    QImage ergebnis(quelle.size(), QImage::Format_Indexed8);
    ergebnis.setColorTable(tabelle);
    std::map<Farbe, int> zuordnung;
    for (const auto &[farbe, anzahl] : haeufigkeit) {
        int beste = 0;
        long abstand = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < palette.size(); ++i) {
            long d = 0;
            for (std::size_t c = 0; c < 4; ++c) {
                const long u = farbe[c] - palette[i][c];
                d += u * u;
            }
            if (d < abstand) {
                abstand = d;
                beste = int(i);
            }
        }
        zuordnung[farbe] = beste;
    }
    for (int y = 0; y < quelle.height(); ++y)
        for (int x = 0; x < quelle.width(); ++x) {
            const QRgb p = quelle.pixel(x, y);
            ergebnis.setPixel(x, y, uint(zuordnung[Farbe{qAlpha(p), qRed(p), qGreen(p), qBlue(p)}]));
        }
    return ergebnis;
}

bool schreiben(const QImage &bild, const QString &pfad)
{
    // An indexed picture keeps the files small; 256 colours are plenty for these.
    if (!aufPaletteReduzieren(bild).save(pfad, "PNG", 9)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bildermaler <folder>\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    const bool ok = schreiben(dorvakLogo(), ziel.filePath(u"Dorvak.png"_s))
                    && schreiben(stammgeflechtEmblem(), ziel.filePath(u"SG128.png"_s));
    return ok ? 0 : 1;
}
