#include "search/Klangvergleich.h"

#include "search/KoelnerPhonetik.h"

#include <QChar>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The letter A to Z the phonetics sees in each unit of the Basic Multilingual Plane.
class Buchstaben
{
public:
    Buchstaben() : m_buchstaben(0x10000)
    {
        for (char32_t u = 0; u < 0x10000; ++u)
            m_buchstaben[u] = char(KoelnerPhonetik::buchstabe(char16_t(u)));
    }
    [[nodiscard]] char operator[](char32_t u) const { return u < 0x10000 ? m_buchstaben[u] : 0; }

private:
    std::vector<char> m_buchstaben;
};

const Buchstaben &buchstaben()
{
    static const Buchstaben b;
    return b;
}

// The letters A to Z of the text as bits.
constexpr quint32 menge(std::string_view buchstaben)
{
    quint32 m = 0;
    for (const char c : buchstaben)
        m |= 1u << (c - 'A');
    return m;
}

bool eines(char c, quint32 menge)
{
    return c >= 'A' && c <= 'Z' && (menge >> (c - 'A') & 1) != 0;
}

// Calls ziffer(d) for each digit of the code of the letters, in order, as
// KoelnerPhonetik::code makes it: each run of equal digits once, every 0 left out but a
// leading one. Stops when ziffer returns false; whether it came to the end.
template<typename F>
bool kodiere(const char *l, qsizetype n, F &&ziffer)
{
    qsizetype k = 0;
    char vorige = 0;
    const auto roh = [&](char d) {
        const bool erste = k++ == 0;
        if (!erste && d == vorige)
            return true;
        vorige = d;
        return d == '0' && !erste ? true : ziffer(d);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = l[i];
        const char vor = i > 0 ? l[i - 1] : 0;
        const char nach = i + 1 < n ? l[i + 1] : 0;
        bool weiter = true;
        switch (c) {
        case 'A':
        case 'E':
        case 'I':
        case 'J':
        case 'O':
        case 'U':
        case 'Y':
            weiter = roh('0');
            break;
        case 'H':
            break;
        case 'B':
            weiter = roh('1');
            break;
        case 'P':
            weiter = roh(nach == 'H' ? '3' : '1');
            break;
        case 'D':
        case 'T':
            weiter = roh(eines(nach, menge("CSZ")) ? '8' : '2');
            break;
        case 'F':
        case 'V':
        case 'W':
            weiter = roh('3');
            break;
        case 'G':
        case 'K':
        case 'Q':
            weiter = roh('4');
            break;
        case 'C':
            if (i == 0)
                weiter = roh(eines(nach, menge("AHKLOQRUX")) ? '4' : '8');
            else if (eines(vor, menge("SZ")))
                weiter = roh('8');
            else
                weiter = roh(eines(nach, menge("AHKOQUX")) ? '4' : '8');
            break;
        case 'X':
            weiter = eines(vor, menge("CKQ")) ? roh('8') : roh('4') && roh('8');
            break;
        case 'L':
            weiter = roh('5');
            break;
        case 'M':
        case 'N':
            weiter = roh('6');
            break;
        case 'R':
            weiter = roh('7');
            break;
        case 'S':
        case 'Z':
            weiter = roh('8');
            break;
        default:
            break;
        }
        if (!weiter)
            return false;
    }
    return true;
}

bool gleich(const char *l, qsizetype n, QByteArrayView code)
{
    qsizetype stelle = 0;
    const bool ganz = kodiere(l, n, [&](char d) {
        if (stelle >= code.size() || code[stelle] != d)
            return false;
        ++stelle;
        return true;
    });
    return ganz && stelle == code.size();
}

// The letters of a folded term, and where each word's letters begin and end.
struct Gelesen
{
    std::string buchstaben;
    std::vector<std::pair<qsizetype, qsizetype>> woerter;
    bool raum = false; // more than one word: white space in the term
};

void lies(const char *von, const char *bis, Gelesen &g)
{
    const Buchstaben &tafel = buchstaben();
    g.buchstaben.clear();
    g.woerter.clear();
    g.raum = false;
    bool imWort = false;
    for (const auto *p = reinterpret_cast<const uchar *>(von); p < reinterpret_cast<const uchar *>(bis);) {
        char32_t u = *p;
        if (u < 0x80) {
            p += 1;
            if (u == ' ' || (u >= 0x09 && u <= 0x0D)) {
                g.raum = true;
                if (imWort)
                    g.woerter.back().second = qsizetype(g.buchstaben.size());
                imWort = false;
                continue;
            }
        } else if (u < 0xE0) {
            u = char32_t(u & 0x1F) << 6 | (p[1] & 0x3F);
            p += 2;
        } else if (u < 0xF0) {
            u = char32_t(u & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
            p += 3;
        } else {
            u = 0x10000; // beyond 16 bits: no letter, no space
            p += 4;
        }
        if (u >= 0x80 && u < 0x10000 && QChar::isSpace(u)) {
            g.raum = true;
            if (imWort)
                g.woerter.back().second = qsizetype(g.buchstaben.size());
            imWort = false;
            continue;
        }
        if (!imWort) {
            imWort = true;
            g.woerter.emplace_back(qsizetype(g.buchstaben.size()), 0);
        }
        if (const char b = tafel[u])
            g.buchstaben += b;
    }
    if (imWort)
        g.woerter.back().second = qsizetype(g.buchstaben.size());
}

// The digit as one of seven classes of first digits: 2 (D, T) shares with 5 (L), 7 (R)
// with 6 (M, N); the others, which more words begin with, have their own.
int klasse(char ziffer)
{
    static constexpr int Klassen[] = {0, 1, 2, 3, 4, 2, 5, 5, 6};
    return Klassen[ziffer - '0'];
}

// The byte of a term of one word: its first two digits, 9 for none.
constexpr quint8 einWort(int erste, int zweite)
{
    return quint8(erste * 10 + zweite);
}
// A term of one word without a code.
constexpr quint8 OhneCode = 0x7F;
// A term of more words: the classes of the first digits as bits beside this one.
constexpr quint8 Woerter = 0x80;

} // namespace

bool Klangvergleich::klingtWie(const char *von, const char *bis, QByteArrayView code)
{
    thread_local Gelesen g;
    lies(von, bis, g);
    if (gleich(g.buchstaben.data(), qsizetype(g.buchstaben.size()), code))
        return true;
    if (!g.raum)
        return false;
    for (const auto &[a, b] : g.woerter) {
        if (gleich(g.buchstaben.data() + a, b - a, code))
            return true;
    }
    return false;
}

quint8 Klangvergleich::zeichen(const char *von, const char *bis)
{
    Gelesen g;
    lies(von, bis, g);
    if (!g.raum) {
        int ziffern[2] = {9, 9};
        int n = 0;
        kodiere(g.buchstaben.data(), qsizetype(g.buchstaben.size()), [&](char d) {
            ziffern[n++] = d - '0';
            return n < 2;
        });
        return n == 0 ? OhneCode : einWort(ziffern[0], ziffern[1]);
    }
    quint8 z = Woerter;
    const auto erste = [&](qsizetype a, qsizetype b) {
        kodiere(g.buchstaben.data() + a, b - a, [&](char d) {
            z |= quint8(1u << klasse(d));
            return false;
        });
    };
    erste(0, qsizetype(g.buchstaben.size()));
    for (const auto &[a, b] : g.woerter)
        erste(a, b);
    return z;
}

std::array<bool, 256> Klangvergleich::durchlass(QByteArrayView code)
{
    std::array<bool, 256> durch{};
    if (code.isEmpty())
        return durch;
    const int erste = code[0] - '0';
    const int zweite = code.size() > 1 ? code[1] - '0' : 9;
    durch[einWort(erste, zweite)] = true;
    for (int z = Woerter; z < 256; ++z)
        durch[size_t(z)] = (z >> klasse(code[0]) & 1) != 0;
    durch[Alle] = true;
    return durch;
}
