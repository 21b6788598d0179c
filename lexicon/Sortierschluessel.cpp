#include "lexicon/Sortierschluessel.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>

namespace Sortierschluessel {
namespace {

// The fold of one UTF-16 unit: one or two ASCII characters.
struct Faltung
{
    char erstes = Unbekannt;
    char zweites = 0;
};

constexpr char16_t TabellenEnde = 0x250; // Latin-1 and Latin Extended-A/B

Faltung berechne(char16_t c)
{
    if (c < 0x80) {
        const char a = char(c);
        return {a >= 'a' && a <= 'z' ? char(a - 'a' + 'A') : a, 0};
    }
    switch (c) {
    case u'ß':
        return {'S', 'S'};
    case u'Æ':
    case u'æ':
        return {'A', 'E'};
    case u'Œ':
    case u'œ':
        return {'O', 'E'};
    case u'Ø':
    case u'ø':
        return {'O', 0};
    case u'Đ':
    case u'đ':
        return {'D', 0};
    case u'Ł':
    case u'ł':
        return {'L', 0};
    case u'Þ':
    case u'þ':
        return {'T', 'H'};
    case u'ı':
        return {'I', 0};
    default:
        break;
    }
    const QString zerlegt = QChar(c).decomposition();
    if (!zerlegt.isEmpty() && zerlegt.front().unicode() < 0x80)
        return berechne(zerlegt.front().unicode());
    return {};
}

const std::array<Faltung, TabellenEnde> &tabelle()
{
    static const std::array<Faltung, TabellenEnde> t = [] {
        std::array<Faltung, TabellenEnde> r{};
        for (char16_t c = 0; c < TabellenEnde; ++c)
            r[c] = berechne(c);
        return r;
    }();
    return t;
}

inline Faltung falte(char16_t c)
{
    if (c < TabellenEnde)
        return tabelle()[c];
    if (c == 0x1E9E) // capital sharp s
        return {'S', 'S'};
    return {};
}

// Walks the key of a text one byte at a time.
class Leser
{
public:
    explicit Leser(QStringView text) : m_text(text) {}

    // The next key byte, or -1 at the end.
    int naechstes()
    {
        if (m_rest) {
            const int r = uchar(m_rest);
            m_rest = 0;
            return r;
        }
        if (m_pos >= m_text.size())
            return -1;
        const char16_t u = m_text[m_pos++].unicode();
        if (u < 0x80) // fast path: plain ASCII
            return u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u;
        const Faltung f = falte(u);
        m_rest = f.zweites;
        return uchar(f.erstes);
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    char m_rest = 0;
};

// Walks the key of valid UTF-8 text one byte at a time.
class Utf8Leser
{
public:
    explicit Utf8Leser(QByteArrayView utf8) : m_p(utf8.data()), m_ende(utf8.data() + utf8.size()) {}

    // The next key byte, or -1 at the end.
    int naechstes()
    {
        if (m_rest) {
            const int r = uchar(m_rest);
            m_rest = 0;
            return r;
        }
        if (m_p >= m_ende)
            return -1;
        const uchar b = uchar(*m_p);
        if (b < 0x80) {
            ++m_p;
            return b >= 'a' && b <= 'z' ? b - ('a' - 'A') : b;
        }
        char16_t c;
        if (b < 0xE0) {
            c = char16_t(((b & 0x1F) << 6) | (uchar(m_p[1]) & 0x3F));
            m_p += 2;
        } else if (b < 0xF0) {
            c = char16_t(((b & 0x0F) << 12) | ((uchar(m_p[1]) & 0x3F) << 6) | (uchar(m_p[2]) & 0x3F));
            m_p += 3;
        } else {
            m_p += 4; // the two UTF-16 units of a character beyond U+FFFF
            m_rest = Unbekannt;
            return uchar(Unbekannt);
        }
        const Faltung f = falte(c);
        m_rest = f.zweites;
        return uchar(f.erstes);
    }

private:
    const char *m_p;
    const char *m_ende;
    char m_rest = 0;
};

} // namespace

char *schreiben(QStringView text, char *ziel)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            *ziel++ = u >= 'a' && u <= 'z' ? char(u - ('a' - 'A')) : char(u);
            continue;
        }
        const Faltung f = falte(u);
        *ziel++ = f.erstes;
        if (f.zweites)
            *ziel++ = f.zweites;
    }
    return ziel;
}

char *schreibenUtf8(QByteArrayView utf8, char *ziel)
{
    const char *p = utf8.data();
    const char *const ende = p + utf8.size();
    constexpr quint64 Einsen = 0x0101010101010101ull;
    constexpr quint64 Hoch = 0x8080808080808080ull;
    while (p < ende) {
        // Eight ASCII bytes at once: each of 'a' to 'z' loses 0x20.
        if (ende - p >= 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            if ((w & Hoch) == 0) {
                const quint64 abA = (w + (0x80 - 'a') * Einsen) & Hoch;
                const quint64 ueberZ = (w + (0x80 - 'z' - 1) * Einsen) & Hoch;
                w -= (abA & ~ueberZ) >> 2;
                std::memcpy(ziel, &w, 8);
                p += 8;
                ziel += 8;
                continue;
            }
        }
        const uchar b = uchar(*p);
        if (b < 0x80) {
            *ziel++ = b >= 'a' && b <= 'z' ? char(b - ('a' - 'A')) : char(b);
            ++p;
            continue;
        }
        char32_t c;
        if (b < 0xE0) {
            c = (char32_t(b & 0x1F) << 6) | (uchar(p[1]) & 0x3F);
            p += 2;
        } else if (b < 0xF0) {
            c = (char32_t(b & 0x0F) << 12) | (char32_t(uchar(p[1]) & 0x3F) << 6) | (uchar(p[2]) & 0x3F);
            p += 3;
        } else {
            *ziel++ = Unbekannt; // the two UTF-16 units of a character beyond U+FFFF
            *ziel++ = Unbekannt;
            p += 4;
            continue;
        }
        const Faltung f = falte(char16_t(c));
        *ziel++ = f.erstes;
        if (f.zweites)
            *ziel++ = f.zweites;
    }
    return ziel;
}

int vergleicheAnfangUtf8(QByteArrayView utf8, QByteArrayView anfang)
{
    // Key byte against key byte, up to the first difference: most cells differ from the
    // text at once.
    Utf8Leser leser(utf8);
    for (const char c : anfang) {
        const int k = leser.naechstes();
        if (k < 0)
            return -1; // a shorter key comes first
        if (k != uchar(c))
            return k < uchar(c) ? -1 : 1;
    }
    return 0;
}

int vergleicheUtf8(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    // Equal bytes give equal keys: the keys can differ only from the character in which
    // the bytes first differ. Neighbours in a sorted column share long beginnings.
    qsizetype i = std::mismatch(a.begin(), a.begin() + n, b.begin()).first - a.begin();
    while (i > 0 && i < a.size() && (uchar(a[i]) & 0xC0) == 0x80)
        --i;
    for (; i < n; ++i) {
        const uchar x = uchar(a[i]);
        const uchar y = uchar(b[i]);
        if ((x | y) >= 0x80)
            break;
        const int kx = x >= 'a' && x <= 'z' ? x - ('a' - 'A') : x;
        const int ky = y >= 'a' && y <= 'z' ? y - ('a' - 'A') : y;
        if (kx != ky)
            return kx < ky ? -1 : 1;
    }
    // Both rests begin with a whole character.
    Utf8Leser la(a.sliced(i));
    Utf8Leser lb(b.sliced(i));
    for (;;) {
        const int x = la.naechstes();
        const int y = lb.naechstes();
        if (x != y)
            return x < y ? -1 : 1;
        if (x < 0)
            return 0;
    }
}

bool gleichUtf8(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const uchar x = uchar(a[i]);
        const uchar y = uchar(b[i]);
        if ((x | y) >= 0x80) {
            // All before was ASCII: both rests begin with a whole character. Key against key.
            thread_local QByteArray ka;
            thread_local QByteArray kb;
            const QByteArrayView ra = a.sliced(i);
            const QByteArrayView rb = b.sliced(i);
            ka.resize(2 * ra.size());
            kb.resize(2 * rb.size());
            const qsizetype la = schreibenUtf8(ra, ka.data()) - ka.constData();
            const qsizetype lb = schreibenUtf8(rb, kb.data()) - kb.constData();
            return QByteArrayView(ka.constData(), la) == QByteArrayView(kb.constData(), lb);
        }
        const uchar klein = x | 0x20;
        if (x != y && (klein != (y | 0x20) || klein < 'a' || klein > 'z'))
            return false;
    }
    return a.size() == b.size();
}

void anhaengen(QStringView text, QByteArray &out)
{
    const qsizetype alt = out.size();
    out.resize(alt + 2 * text.size());
    out.truncate(schreiben(text, out.data() + alt) - out.constData());
}

QByteArray von(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    anhaengen(text, out);
    return out;
}

int vergleiche(QStringView a, QStringView b)
{
    Leser la(a);
    Leser lb(b);
    for (;;) {
        const int x = la.naechstes();
        const int y = lb.naechstes();
        if (x != y)
            return x < y ? -1 : 1;
        if (x < 0)
            return 0;
    }
}

} // namespace Sortierschluessel
