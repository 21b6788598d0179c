#include "lexicon/LexikonFormat.h"

#include "lexicon/Bytesuche.h"

#include <QChar>
#include <QStringBuilder>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>

namespace LexikonFormat {
namespace {

// The bytes 0x80 to 0x9F of Windows-1252; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> Cp1252Mitte = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar *ausCp1252(QChar *ziel, QByteArrayView bytes)
{
    for (const char b : bytes) {
        const uchar u = uchar(b);
        *ziel++ = QChar(u >= 0x80 && u < 0xA0 ? Cp1252Mitte[u - 0x80] : char16_t(u));
    }
    return ziel;
}

bool gleichOhneFall(QByteArrayView zeile, QLatin1StringView text)
{
    return zeile.size() == text.size() && QLatin1StringView(zeile).compare(text, Qt::CaseInsensitive) == 0;
}

// What one pass over the bytes of a line finds: where the line ends (at LF or CR), where
// its first four "#" are, and whether the fields (the text before a fourth "#") hold a
// byte beyond ASCII or a "<". Sixteen bytes at a time.
struct Blick
{
    qsizetype laenge = 0;                             // up to the line end, or all bytes
    int trenner = 0;                                  // how many "#" (at most four)
    std::array<qsizetype, Eintrag::Spalten> stelle{}; // where they are
    bool nichtAscii = false;
    bool kleiner = false;
};

Blick blicke(const char *p, qsizetype n)
{
    Blick b;
    qsizetype i = 0;
    // Whether byte k of the fields is still to be looked at for "#", "<" and non-ASCII.
    auto nimm = [&b](qsizetype k, char c) {
        if (b.trenner == Eintrag::Spalten)
            return;
        if (c == '#')
            b.stelle[size_t(b.trenner++)] = k;
        else if (c == '<')
            b.kleiner = true;
        else if (uchar(c) >= 0x80)
            b.nichtAscii = true;
    };
    for (; i + Bytesuche::Blockbreite <= n; i += Bytesuche::Blockbreite) {
        const Bytesuche::Block v(p + i);
        const unsigned ende = v.gleich('\n', '\r');
        unsigned bis = ende ? (ende & (0u - ende)) - 1 : 0xFFFFu; // the bytes before the line end
        if (b.trenner < Eintrag::Spalten) {
            unsigned besonders = v.gleich('#', '<') | v.hoch();
            besonders &= bis;
            while (besonders && b.trenner < Eintrag::Spalten) {
                const int k = __builtin_ctz(besonders);
                nimm(i + k, p[i + k]);
                besonders &= besonders - 1;
            }
        }
        if (ende) {
            b.laenge = i + __builtin_ctz(ende);
            return b;
        }
    }
    for (; i < n; ++i) {
        if (p[i] == '\n' || p[i] == '\r') {
            b.laenge = i;
            return b;
        }
        nimm(i, p[i]);
    }
    b.laenge = n;
    return b;
}

// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate, nothing beyond
// U+10FFFF, no character cut off; noncharacters are characters. This is what Qt's UTF-8
// decoder accepts without an error.
bool istUtf8(const uchar *p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n) {
        // ASCII is passed sixteen bytes at a time, up to the first byte that is not.
        if (i + Bytesuche::Blockbreite <= n) {
            const unsigned hoch = Bytesuche::Block(reinterpret_cast<const char *>(p + i)).hoch();
            if (hoch == 0) {
                i += Bytesuche::Blockbreite;
                continue;
            }
            i += __builtin_ctz(hoch);
        }
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The common case of German text: a letter of two bytes.
        if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        qsizetype laenge;
        uchar min2 = 0x80;
        uchar max2 = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            laenge = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            laenge = 3;
            if (c == 0xE0)
                min2 = 0xA0; // overlong below U+0800
            else if (c == 0xED)
                max2 = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            laenge = 4;
            if (c == 0xF0)
                min2 = 0x90; // overlong below U+10000
            else if (c == 0xF4)
                max2 = 0x8F; // beyond U+10FFFF
        } else {
            return false;
        }
        if (i + laenge > n || p[i + 1] < min2 || p[i + 1] > max2)
            return false;
        for (qsizetype k = 2; k < laenge; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += laenge;
    }
    return true;
}

// The UTF-8 of one character (no surrogates here: Windows-1252 has none).
char *utf8Zeichen(char16_t c, char *ziel)
{
    if (c < 0x80) {
        *ziel++ = char(c);
    } else if (c < 0x800) {
        *ziel++ = char(0xC0 | (c >> 6));
        *ziel++ = char(0x80 | (c & 0x3F));
    } else {
        *ziel++ = char(0xE0 | (c >> 12));
        *ziel++ = char(0x80 | ((c >> 6) & 0x3F));
        *ziel++ = char(0x80 | (c & 0x3F));
    }
    return ziel;
}

// Decides for each line whether it is UTF-8 or Windows-1252. Each line is judged on its
// own, so one old line does not garble the umlauts of all the others; the lines read as
// Windows-1252 are counted.
class Dekodierer
{
public:
    // Each line is decoded as if it began a text, and a decoder drops a byte-order mark
    // there: a cell that begins with U+FEFF keeps it (the file's own mark is skipped
    // before the lines are read).
    Dekodierer()
        : m_utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
    {}
    // Whether the line is valid UTF-8; a line that is not counts as Windows-1252.
    bool istUtf8(QByteArrayView b, qsizetype zeile)
    {
        if (LexikonFormat::istUtf8(b))
            return true;
        if (m_windows1252Zeilen++ == 0)
            m_ersteWindows1252Zeile = zeile;
        return false;
    }
    QString operator()(QByteArrayView b, qsizetype zeile)
    {
        QString s(b.size(), Qt::Uninitialized);
        if (istUtf8(b, zeile))
            s.truncate(m_utf8.appendToBuffer(s.data(), b) - s.constData());
        else
            ausCp1252(s.data(), b);
        return s;
    }
    [[nodiscard]] qsizetype windows1252Zeilen() const { return m_windows1252Zeilen; }
    [[nodiscard]] qsizetype ersteWindows1252Zeile() const { return m_ersteWindows1252Zeile; }

private:
    QStringDecoder m_utf8;
    qsizetype m_windows1252Zeilen = 0;
    qsizetype m_ersteWindows1252Zeile = 0;
};

// Copies the bytes of a cell, in deutsch with each "<br>" (any letter case) as a line break.
char *zelleKopieren(QByteArrayView b, bool deutsch, char *ziel)
{
    if (!deutsch) {
        if (!b.isEmpty())
            std::memcpy(ziel, b.data(), size_t(b.size()));
        return ziel + b.size();
    }
    const char *p = b.data();
    const char *const ende = p + b.size();
    while (p < ende) {
        const void *lt = std::memchr(p, '<', size_t(ende - p));
        const char *bis = lt ? static_cast<const char *>(lt) : ende;
        std::memcpy(ziel, p, size_t(bis - p));
        ziel += bis - p;
        p = bis;
        if (p == ende)
            break;
        if (ende - p >= 4 && (p[1] | 0x20) == 'b' && (p[2] | 0x20) == 'r' && p[3] == '>') {
            *ziel++ = '\n';
            p += Umbruch.size();
        } else {
            *ziel++ = *p++;
        }
    }
    return ziel;
}

} // namespace

char *ausWindows1252(QByteArrayView bytes, char *ziel)
{
    for (const char b : bytes) {
        const uchar c = uchar(b);
        if (c < 0x80)
            *ziel++ = b;
        else
            ziel = utf8Zeichen(c < 0xA0 ? Cp1252Mitte[c - 0x80] : char16_t(c), ziel);
    }
    return ziel;
}

namespace {

// One entry from a data line into the rows. The fields are the text up to the fourth "#":
// "#" is one byte in both encodings, so text after the field separator that would start
// one field too many is cut off unread.
void eintragAus(QByteArrayView zeile, const Blick &blick, qsizetype nummer, Dekodierer &dekodiere,
                Zeilenspeicher &zeilen)
{
    std::array<QByteArrayView, Eintrag::Spalten> felder;
    qsizetype von = 0;
    for (int k = 0; k < Eintrag::Spalten; ++k) {
        if (k > blick.trenner)
            break; // the missing fields stay empty
        const qsizetype bis = k < blick.trenner ? blick.stelle[size_t(k)] : zeile.size();
        felder[size_t(k)] = zeile.sliced(von, bis - von);
        von = bis + 1;
    }
    const qsizetype ende = blick.trenner == Eintrag::Spalten ? blick.stelle.back() : zeile.size();
    const bool utf8 = !blick.nichtAscii || dekodiere.istUtf8(zeile.first(ende), nummer);

    if (utf8) {
        qsizetype n = Eintrag::Spalten - 1;
        for (const QByteArrayView f : felder)
            n += f.size();
        char *const text = zeilen.platz(n);
        char *p = text;
        for (int k = 0; k < Eintrag::Spalten; ++k) {
            if (k > 0)
                *p++ = Zeilenspeicher::Trenner;
            p = zelleKopieren(felder[size_t(k)], k == Eintrag::Deutsch && blick.kleiner, p);
        }
        zeilen.fertig(text, p - text);
        return;
    }
    // Windows-1252: each byte is one character of up to three UTF-8 bytes.
    qsizetype n = Eintrag::Spalten - 1;
    for (const QByteArrayView f : felder)
        n += 3 * f.size();
    char *const text = zeilen.platz(n);
    char *p = text;
    QByteArray umgesetzt;
    for (int k = 0; k < Eintrag::Spalten; ++k) {
        if (k > 0)
            *p++ = Zeilenspeicher::Trenner;
        umgesetzt.resize(3 * felder[size_t(k)].size());
        char *const u = ausWindows1252(felder[size_t(k)], umgesetzt.data());
        p = zelleKopieren(QByteArrayView(umgesetzt.constData(), u - umgesetzt.constData()), k == Eintrag::Deutsch, p);
    }
    zeilen.fertig(text, p - text);
}

QString ueberschriftenAus(QByteArrayView zeile, qsizetype nummer, Dekodierer &dekodiere)
{
    const QString text = dekodiere(zeile, nummer);
    const auto felder = QStringView(text).split(u'#');
    QStringList teile;
    for (qsizetype f = 1; f <= Eintrag::Spalten; ++f)
        teile.append(f < felder.size() ? felder[f].toString() : QString());
    return teile.join(u'\t');
}

bool istTitelzeile(QByteArrayView zeile)
{
    return zeile.size() >= Titelmarke.size() && gleichOhneFall(zeile.first(Titelmarke.size()), Titelmarke);
}

QByteArrayView ohneBom(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

// The first line: up to the first LF or CR.
QByteArrayView ersteZeile(QByteArrayView bytes)
{
    for (qsizetype k = 0; k < bytes.size(); ++k)
        if (bytes[k] == '\n' || bytes[k] == '\r')
            return bytes.first(k);
    return bytes;
}

} // namespace

bool istUtf8(QByteArrayView bytes)
{
    return istUtf8(reinterpret_cast<const uchar *>(bytes.data()), bytes.size());
}

// Where a word occurs in the lines, in any letter case: its letter that is the rarest in
// German text is looked for in both cases with memchr, then the word around it is compared.
class Wortsuche
{
public:
    void setze(QByteArrayView wort)
    {
        m_wort.clear();
        // A word beyond ASCII or with a line end is not looked for: all lines are kept.
        for (const char c : wort)
            if (uchar(c) >= 0x80 || c == '\n' || c == '\r')
                return;
        for (const char c : wort)
            m_wort += klein(c);
        m_maske.fill(0);
        for (qsizetype k = 0; k < m_wort.size() && k < 64; ++k) {
            const char c = m_wort[k];
            m_maske[uchar(c)] |= quint64(1) << k;
            if (c >= 'a' && c <= 'z')
                m_maske[uchar(c - 0x20)] |= quint64(1) << k;
        }
        // From the rarest letter to the most common; other bytes count as rarer still.
        static constexpr std::string_view Haeufigkeit = "qxyjvpzwkfbgmoclutahrdisen ";
        m_anker = 0;
        qsizetype bester = 0;
        for (qsizetype k = 0; k < m_wort.size(); ++k) {
            const size_t rang = Haeufigkeit.find(m_wort[k]);
            const qsizetype wert = rang == std::string_view::npos ? -1 : qsizetype(rang);
            if (k == 0 || wert < bester) {
                bester = wert;
                m_anker = k;
            }
        }
    }
    [[nodiscard]] bool aktiv() const { return !m_wort.isEmpty(); }

    // Whether bytes with some beyond ASCII may hold the word once decoded and folded: where
    // the word's letters are their ASCII bytes in any case, and each run of other bytes may
    // stand for anything of up to two characters a character (ß folds to "ss"); in
    // Windows-1252 (utf8 false) each byte is a character. The prefixes of the word that end
    // at a byte are kept as bits (shift-and).
    [[nodiscard]] bool vielleichtIn(QByteArrayView bytes, bool utf8) const
    {
        const qsizetype n = m_wort.size();
        if (n >= 64)
            return true;
        const quint64 ganz = quint64(1) << (n - 1);
        quint64 d = 0;
        for (qsizetype i = 0; i < bytes.size();) {
            const uchar b = uchar(bytes[i]);
            if (b < 0x80) {
                d = ((d << 1) | 1) & m_maske[b];
                ++i;
            } else {
                qsizetype zeichen = 0;
                for (; i < bytes.size() && uchar(bytes[i]) >= 0x80; ++i)
                    zeichen += !utf8 || (uchar(bytes[i]) & 0xC0) != 0x80;
                for (qsizetype k = 0; k < 2 * zeichen && k < n; ++k)
                    d |= (d << 1) | 1;
            }
            if (d & ganz)
                return true;
        }
        return false;
    }

    // Before the first finde() in new data.
    void neueDaten() { m_klein = m_gross = -1; }
    // Where the word begins at ab or after it in daten; daten.size() when nowhere. The places
    // of the anchor found before are kept: the calls for the same data go forward only.
    qsizetype finde(QByteArrayView daten, qsizetype ab)
    {
        const qsizetype n = daten.size();
        const char a = m_wort[m_anker];
        const char A = a >= 'a' && a <= 'z' ? char(a - 0x20) : a;
        for (qsizetype von = ab + m_anker; von + (m_wort.size() - m_anker) <= n;) {
            if (m_klein < von)
                m_klein = naechstes(daten, von, a);
            if (A == a)
                m_gross = m_klein;
            else if (m_gross < von)
                m_gross = naechstes(daten, von, A);
            const qsizetype stelle = std::min(m_klein, m_gross);
            if (stelle + (m_wort.size() - m_anker) > n)
                break;
            const qsizetype anfang = stelle - m_anker;
            if (passt(daten.data() + anfang))
                return anfang;
            von = stelle + 1;
        }
        return n;
    }

private:
    static char klein(char c) { return c >= 'A' && c <= 'Z' ? char(c + 0x20) : c; }
    static qsizetype naechstes(QByteArrayView daten, qsizetype von, char c)
    {
        const void *p = std::memchr(daten.data() + von, c, size_t(daten.size() - von));
        return p ? static_cast<const char *>(p) - daten.data() : daten.size();
    }
    bool passt(const char *p) const
    {
        for (qsizetype k = 0; k < m_wort.size(); ++k)
            if (klein(p[k]) != m_wort[k])
                return false;
        return true;
    }

    QByteArray m_wort;                  // in lower case
    std::array<quint64, 128> m_maske{}; // for each ASCII byte, the places of the word it may fill
    qsizetype m_anker = 0;
    qsizetype m_klein = -1;
    qsizetype m_gross = -1;
};

struct Zerleger::Zustand
{
    Ergebnis &ergebnis;
    Dekodierer dekodiere;
    qsizetype nummer = 1; // the header is line 1
    bool fertig = false;
    Wortsuche wortsuche;
    Vorpruefung nichtAscii;

    // weglassen: an entry line that is to become no row.
    void zeile(QByteArrayView z, const Blick &blick, bool weglassen)
    {
        ++nummer;
        if (gleichOhneFall(z, Endemarke)) {
            fertig = true;
            return;
        }
        if (z.isEmpty())
            return;
        if (istTitelzeile(z))
            ergebnis.ueberschriften = ueberschriftenAus(z, nummer, dekodiere);
        else if (!weglassen)
            eintragAus(z, blick, nummer, dekodiere, ergebnis.zeilen);
    }
};

Zerleger::Zerleger(Ergebnis &ergebnis) : m_zustand(std::make_unique<Zustand>(Zustand{ergebnis, {}, 1, false, {}, {}}))
{}

Zerleger::~Zerleger() = default;

bool Zerleger::amEnde() const
{
    return m_zustand->fertig;
}

qsizetype Zerleger::zeilen() const
{
    return m_zustand->nummer - 1;
}

qsizetype Zerleger::lies(QByteArrayView daten, bool dateiEnde)
{
    // A line ends at LF, CR LF or CR.
    Zustand &z = *m_zustand;
    const char *const basis = daten.data();
    qsizetype pos = 0;
    // Where the word of nurZeilenMit() begins next, at pos or after it.
    qsizetype fund = -1;
    z.wortsuche.neueDaten();
    while (pos < daten.size() && !z.fertig) {
        const char *const anfang = basis + pos;
        const size_t rest = size_t(daten.size() - pos);
        const Blick blick = blicke(anfang, qsizetype(rest));
        const size_t bis = size_t(blick.laenge);
        qsizetype weiter;
        if (bis == rest) {
            if (!dateiEnde)
                break; // the line goes on in the next piece
            weiter = daten.size();
        } else if (anfang[bis] == '\r') {
            if (bis + 1 == rest && !dateiEnde)
                break; // an LF may follow in the next piece
            weiter = pos + qsizetype(bis) + (bis + 1 < rest && anfang[bis + 1] == '\n' ? 2 : 1);
        } else {
            weiter = pos + qsizetype(bis) + 1;
        }
        bool weglassen = false;
        if (z.wortsuche.aktiv() && !blick.nichtAscii) {
            if (fund < pos)
                fund = z.wortsuche.finde(daten, pos);
            // The word holds no line end: where it begins in the line, it ends there too.
            weglassen = fund >= pos + qsizetype(bis);
        } else if (z.wortsuche.aktiv()) {
            const QByteArrayView felder(anfang,
                                        blick.trenner == Eintrag::Spalten ? blick.stelle.back() : qsizetype(bis));
            // Counted by the characters of UTF-8 first; a line that is not UTF-8 is read
            // as Windows-1252, where each byte is one.
            const bool moeglich =
                z.wortsuche.vielleichtIn(felder, true) || (!istUtf8(felder) && z.wortsuche.vielleichtIn(felder, false));
            weglassen = !moeglich || (z.nichtAscii && !z.nichtAscii(felder));
        }
        z.zeile({anfang, qsizetype(bis)}, blick, weglassen);
        pos = weiter;
    }
    return z.fertig ? daten.size() : pos;
}

void Zerleger::abschliessen()
{
    Ergebnis &e = m_zustand->ergebnis;
    e.windows1252Zeilen = m_zustand->dekodiere.windows1252Zeilen();
    e.ersteWindows1252Zeile = m_zustand->dekodiere.ersteWindows1252Zeile();
    e.kodierung = e.windows1252Zeilen > 0 ? Kodierung::Windows1252 : Kodierung::Utf8;
}

void Zerleger::nurZeilenMit(QByteArrayView wort, Vorpruefung nichtAscii)
{
    m_zustand->wortsuche.setze(wort);
    m_zustand->nichtAscii = std::move(nichtAscii);
}

qsizetype datenAnfang(QByteArrayView anfang)
{
    const QByteArrayView ohne = ohneBom(anfang);
    const qsizetype bom = anfang.size() - ohne.size();
    const QByteArrayView erste = ersteZeile(ohne.first(std::min(ohne.size(), Kopfzeile.size() + 1)));
    // The header is ASCII: a first line that is not valid UTF-8 is no header in any encoding.
    if (!gleichOhneFall(erste, Kopfzeile))
        return -1;
    qsizetype pos = bom + erste.size();
    if (pos < anfang.size())
        pos += anfang.sliced(pos).startsWith("\r\n") ? 2 : 1;
    return pos;
}

bool beginntMitKopfzeile(QByteArrayView anfang)
{
    // Only as many bytes as a header and its line end take are looked at.
    return datenAnfang(anfang.first(std::min(anfang.size(), Kopfbytes))) >= 0;
}

Ergebnis lesen(QByteArrayView bytes)
{
    Ergebnis e;
    const qsizetype anfang = datenAnfang(bytes);
    if (anfang < 0)
        return e;
    e.kopfzeileOk = true;
    const QByteArrayView daten = bytes.sliced(anfang);
    // No row holds more text than its line; the records are only reserved.
    e.zeilen.reserviereText(daten.size());
    e.zeilen.reserve(size_t(daten.size() / 5 + 1));
    Zerleger zerleger(e);
    (void)zerleger.lies(daten, true);
    zerleger.abschliessen();
    return e;
}

namespace {

// The length of the UTF-8 character that begins with byte b (the text is valid UTF-8).
inline qsizetype zeichenLaenge(uchar b)
{
    return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

char32_t zeichenAb(const char *p, qsizetype n)
{
    const uchar b = uchar(p[0]);
    if (n == 1)
        return b;
    char32_t c = b & (0xFF >> (n + 1));
    for (qsizetype k = 1; k < n; ++k)
        c = (c << 6) | (uchar(p[k]) & 0x3F);
    return c;
}

inline bool istLeer(char32_t c)
{
    return c < 0x80 ? (c == ' ' || (c >= '\t' && c <= '\r')) : QChar::isSpace(c);
}

} // namespace

QByteArrayView getrimmt(QByteArrayView b)
{
    qsizetype von = 0;
    while (von < b.size()) {
        const qsizetype n = std::min(zeichenLaenge(uchar(b[von])), b.size() - von);
        if (!istLeer(zeichenAb(b.data() + von, n)))
            break;
        von += n;
    }
    qsizetype bis = b.size();
    while (bis > von) {
        qsizetype k = bis - 1;
        while (k > von && (uchar(b[k]) & 0xC0) == 0x80 && bis - k < 4)
            --k;
        if (!istLeer(zeichenAb(b.data() + k, bis - k)))
            break;
        bis = k;
    }
    return b.sliced(von, bis - von);
}

namespace {

// A line break in a cell: LF, CR (CR LF counts once), and the Unicode line and paragraph
// separators U+2028 and U+2029, which readers of the file would take for line ends as well.
// Appends the cell with each line break written as ersatz.
void ohneUmbruecheAnhaengen(QByteArray &out, QByteArrayView text, QLatin1StringView ersatz)
{
    const char *p = text.data();
    const char *const ende = p + text.size();
    const char *von = p;
    for (; p < ende; ++p) {
        const char c = *p;
        qsizetype umbruch = 0;
        if (c == '\n')
            umbruch = 1;
        else if (c == '\r')
            umbruch = p + 1 < ende && p[1] == '\n' ? 2 : 1;
        else if (c == '\xE2' && ende - p >= 3 && p[1] == '\x80' && (p[2] == '\xA8' || p[2] == '\xA9'))
            umbruch = 3;
        if (!umbruch)
            continue;
        out.append(von, p - von);
        out.append(ersatz);
        p += umbruch - 1;
        von = p + 1;
    }
    out.append(von, ende - von);
}

// Appends the line of a row whose cells can be written as they are, in one pass over its
// bytes: no cell has white space at either end (judged by an ASCII byte there that is no
// white space), no cell holds CR or the lead byte 0xE2 of U+2028/U+2029, only deutsch holds
// LF (a few at most, each written as "<br>"), the term does not begin with the title marker,
// and not all cells are empty. False, and nothing appended, for any other row.
bool schlichtAnhaengen(const Zeilenspeicher::Zeile &zeile, QByteArray &out)
{
    constexpr int HoechstensUmbrueche = 8;
    const char *const t = zeile.text;
    const qsizetype n = zeile.laenge();
    std::array<qsizetype, Eintrag::Spalten - 1> trenner{};
    std::array<qsizetype, HoechstensUmbrueche> umbrueche{};
    int k = 0;
    int u = 0;
    // A separator or an LF at position p; false when the row needs the careful way.
    auto nimm = [&](qsizetype p) {
        if (t[p] == Zeilenspeicher::Trenner) {
            if (k < 3)
                trenner[size_t(k++)] = p;
            return true;
        }
        if (k != Eintrag::Deutsch || u == HoechstensUmbrueche)
            return false;
        umbrueche[size_t(u++)] = p;
        return true;
    };
    qsizetype i = 0;
    for (; i + Bytesuche::Blockbreite <= n; i += Bytesuche::Blockbreite) {
        const Bytesuche::Block v(t + i);
        if (v.gleich('\r', '\xE2'))
            return false;
        for (unsigned m = v.gleich(Zeilenspeicher::Trenner, '\n'); m; m &= m - 1)
            if (!nimm(i + __builtin_ctz(m)))
                return false;
    }
    for (; i < n; ++i) {
        const char c = t[i];
        if (c == '\r' || c == '\xE2')
            return false;
        if ((c == Zeilenspeicher::Trenner || c == '\n') && !nimm(i))
            return false;
    }
    if (k != 3)
        return false;
    auto schlichterRand = [](char c) { return uchar(c) > ' ' && uchar(c) < 0x80; };
    const std::array<qsizetype, Eintrag::Spalten> anfang{0, trenner[0] + 1, trenner[1] + 1, trenner[2] + 1};
    const std::array<qsizetype, Eintrag::Spalten> ende{trenner[0], trenner[1], trenner[2], n};
    bool leer = true;
    for (size_t c = 0; c < anfang.size(); ++c) {
        if (anfang[c] == ende[c])
            continue;
        leer = false;
        if (!schlichterRand(t[anfang[c]]) || !schlichterRand(t[ende[c] - 1]))
            return false;
    }
    if (leer || (ende[0] >= Titelmarke.size() && gleichOhneFall(QByteArrayView(t, Titelmarke.size()), Titelmarke)))
        return false;
    const qsizetype alt = out.size();
    out.resize(alt + n + 1 + u * (Umbruch.size() - 1));
    char *p = out.data() + alt;
    qsizetype von = 0;
    for (int b = 0; b < u; ++b) {
        std::memcpy(p, t + von, size_t(umbrueche[size_t(b)] - von));
        p += umbrueche[size_t(b)] - von;
        std::memcpy(p, Umbruch.data(), size_t(Umbruch.size()));
        p += Umbruch.size();
        von = umbrueche[size_t(b)] + 1;
    }
    std::memcpy(p, t + von, size_t(n - von));
    // The separators, now shifted by the line breaks before them.
    for (const qsizetype s : trenner) {
        qsizetype verschoben = s;
        for (int b = 0; b < u; ++b)
            verschoben += umbrueche[size_t(b)] < s ? Umbruch.size() - 1 : 0;
        out[alt + verschoben] = '#';
    }
    out[alt + n + u * (Umbruch.size() - 1)] = '\n';
    return true;
}

} // namespace

void zeileAnhaengen(const Zeilenspeicher::Zeile &eintrag, QByteArray &out)
{
    // Most rows need nothing trimmed and hold no line break: their cells go out as they are.
    if (schlichtAnhaengen(eintrag, out))
        return;
    std::array<QByteArrayView, Eintrag::Spalten> zellen;
    bool leer = true;
    for (int c = 0; c < Eintrag::Spalten; ++c) {
        zellen[size_t(c)] = getrimmt(eintrag.zelle(c));
        leer = leer && zellen[size_t(c)].isEmpty();
    }
    if (leer)
        return;
    for (int c = 0; c < Eintrag::Spalten; ++c) {
        if (c > 0)
            out.append('#');
        else if (zellen[0].size() >= Titelmarke.size()
                 && gleichOhneFall(zellen[0].first(Titelmarke.size()), Titelmarke))
            out.append("\xE2\x81\xA0"); // Titelschutz in UTF-8
        // Only deutsch may hold line breaks; in a cell of one line a break becomes a space.
        ohneUmbruecheAnhaengen(out, zellen[size_t(c)], c == Eintrag::Deutsch ? Umbruch : QLatin1StringView(" "));
    }
    out.append('\n');
}

void zeileAnhaengen(const Eintrag &eintrag, QByteArray &out)
{
    // The entry's cells as UTF-8, side by side, as a row of the table holds them.
    QByteArray text;
    for (int c = 0; c < Eintrag::Spalten; ++c) {
        if (c > 0)
            text += Zeilenspeicher::Trenner;
        text += eintrag.cell(c).toUtf8();
    }
    zeileAnhaengen(Zeilenspeicher::Zeile::aus(text.constData(), text.size()), out);
}

QString zeile(const Eintrag &eintrag)
{
    QByteArray z;
    zeileAnhaengen(eintrag, z);
    return z.isEmpty() ? QString(Eintrag::Spalten - 1, u'#') : QString::fromUtf8(z.chopped(1));
}

QByteArray dateiAnfang()
{
    return QByteArray(Kopfzeile.data(), Kopfzeile.size()) + "\n\n";
}

QString dekodieren(QByteArrayView zeile)
{
    if (istUtf8(zeile)) {
        // A byte-order mark at the start of a line is text like any other (QString::fromUtf8
        // would drop it); only the file's own first one is skipped, by the caller.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return utf8.decode(zeile);
    }
    QString text(zeile.size(), Qt::Uninitialized);
    ausCp1252(text.data(), zeile);
    return text;
}

} // namespace LexikonFormat
