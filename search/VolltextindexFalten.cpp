#include "lexicon/Zeilenspeicher.h"
#include "search/Phonetikkern.h"
#include "search/Volltext.h"
#include "search/VolltextindexIntern.h"

#include <cstring>

// The fold of a cell's UTF-8 as the index holds it: Volltext::falte's, read from a table of
// every UTF-16 unit and written as UTF-8 again, with ASCII eight bytes at a time.

using namespace VolltextindexIntern;

namespace {

char *schreibeUtf8(char *z, char16_t u)
{
    if (u < 0x80) {
        *z++ = char(u);
    } else if (u < 0x800) {
        *z++ = char(0xC0 | (u >> 6));
        *z++ = char(0x80 | (u & 0x3F));
    } else {
        *z++ = char(0xE0 | (u >> 12));
        *z++ = char(0x80 | ((u >> 6) & 0x3F));
        *z++ = char(0x80 | (u & 0x3F));
    }
    return z;
}

// Eight ASCII bytes in lower case.
inline quint64 kleinAscii(quint64 x)
{
    constexpr quint64 Eins = 0x0101010101010101ull;
    const quint64 abA = x + (0x80 - 'A') * Eins;
    const quint64 nachZ = x + (0x80 - 'Z' - 1) * Eins;
    const quint64 gross = abA & ~nachZ & (0x80 * Eins);
    return x | (gross >> 2);
}

} // namespace

namespace VolltextindexIntern {

Tafel::Tafel() : m_einheiten(0x10000)
{
    const char *const buchstaben = Phonetikkern::buchstabenTafel();
    QString f;
    for (char32_t u = 0; u < 0x10000; ++u) {
        const char16_t c = char16_t(u);
        Einheit &e = m_einheiten[u];
        if (QChar::isSurrogate(u)) {
            e = {c, 0, 1, true};
            continue;
        }
        Volltext::falte(QStringView(&c, 1), f);
        e.n = quint8(f.size());
        e.a = f.size() > 0 ? f[0].unicode() : 0;
        e.b = f.size() > 1 ? f[1].unicode() : 0;
        // The letters: one for the unit or none; the fold's in order. A sharp s gives
        // "ss", whose two S the phonetics merges into the one of "ß".
        std::string roh;
        if (const char l = Phonetikkern::buchstabeAusTafel(buchstaben, u))
            roh += l;
        std::string gefaltet;
        for (qsizetype k = 0; k < f.size(); ++k) {
            if (const char l = Phonetikkern::buchstabeAusTafel(buchstaben, f[k].unicode()))
                gefaltet += l;
        }
        const bool scharf = c == u'ß' || c == 0x1E9E;
        e.klangSicher = gefaltet == roh || (scharf && gefaltet == "SS");
        // Words are split at white space: the fold must keep it, and make none.
        const bool raum = QChar::isSpace(u);
        bool raumGefaltet = false;
        for (qsizetype k = 0; k < f.size(); ++k)
            raumGefaltet = raumGefaltet || f[k].isSpace();
        if (raum != raumGefaltet || (raum && f.size() != 1))
            e.klangSicher = false;
    }
}

const Tafel &tafel()
{
    static const Tafel t;
    return t;
}

bool falteUtf8(QByteArrayView zelle, std::string &aus, bool &klangSicher)
{
    const Tafel &t = tafel();
    const size_t anfang = aus.size();
    // No unit grows by more than half: two bytes may fold to three.
    aus.resize(anfang + size_t(zelle.size()) + size_t(zelle.size()) / 2 + 8);
    char *z = aus.data() + anfang;
    const auto *p = reinterpret_cast<const uchar *>(zelle.data());
    const uchar *const e = p + zelle.size();
    bool sicher = true;
    while (p < e) {
        if (e - p >= 8) {
            quint64 x;
            std::memcpy(&x, p, 8);
            if ((x & 0x8080808080808080ull) == 0) {
                x = kleinAscii(x);
                std::memcpy(z, &x, 8);
                z += 8;
                p += 8;
                continue;
            }
        }
        const uchar c = *p;
        if (c < 0x80) {
            *z++ = char(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
            ++p;
            continue;
        }
        char32_t u;
        qsizetype n;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
            if (e - p < 2 || (p[1] & 0xC0) != 0x80)
                break;
            u = char32_t(c & 0x1F) << 6 | (p[1] & 0x3F);
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            if (e - p < 3 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80)
                break;
            u = char32_t(c & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
            if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF) || u >= 0xFFFE)
                break;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            if (e - p < 4 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80 || (p[3] & 0xC0) != 0x80)
                break;
            u = char32_t(c & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
            if (u < 0x10000 || u > 0x10FFFF)
                break;
            // Beyond 16 bits the fold keeps the text, and the phonetics sees no letter.
            std::memcpy(z, p, 4);
            z += 4;
            p += 4;
            continue;
        } else {
            break;
        }
        const Tafel::Einheit &f = t[u];
        sicher = sicher && f.klangSicher;
        if (f.n > 0)
            z = schreibeUtf8(z, f.a);
        if (f.n > 1)
            z = schreibeUtf8(z, f.b);
        p += n;
    }
    if (p < e) {
        aus.resize(anfang);
        return false;
    }
    aus.resize(size_t(z - aus.data()));
    klangSicher = klangSicher && sicher;
    return true;
}

} // namespace VolltextindexIntern

QByteArray Volltextindex::falte(QByteArrayView utf8)
{
    std::string aus;
    bool klangSicher = true;
    if (!falteUtf8(utf8, aus, klangSicher))
        return Volltext::falte(QString::fromUtf8(utf8)).toUtf8();
    return QByteArray(aus.data(), qsizetype(aus.size()));
}

void Volltextindex::falte(QByteArrayView utf8, std::string &aus)
{
    aus.clear();
    bool klangSicher = true;
    // falteUtf8() makes room for half as much again as it is given: a long cell goes in parts,
    // each ending with a whole character, so that no more memory is touched than the fold
    // takes.
    // The room is made at once: as the fold grew, each move to more room would touch the
    // fold twice.
    constexpr qsizetype Teil = 64 << 10;
    aus.reserve(size_t(utf8.size() + Teil));
    bool ok = true;
    for (qsizetype von = 0; von < utf8.size() && ok;) {
        qsizetype bis = std::min(utf8.size(), von + Teil);
        while (bis < utf8.size() && bis > von && (uchar(utf8[bis]) & 0xC0) == 0x80)
            --bis;
        if (bis == von)
            bis = std::min(utf8.size(), von + Teil); // no character begins there: not UTF-8
        ok = falteUtf8(utf8.sliced(von, bis - von), aus, klangSicher);
        von = bis;
    }
    if (ok)
        return;
    // Decoded as the table decodes its cells.
    QString text;
    Zeilenspeicher::dekodiere(utf8, text);
    const QByteArray gefaltet = Volltext::falte(text).toUtf8();
    aus.assign(gefaltet.constData(), size_t(gefaltet.size()));
}
