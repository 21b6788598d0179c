#include "lexicon/LexikonFormat.h"

#include <QChar>
#include <QStringBuilder>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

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

// Whether the bytes are all ASCII, eight at a time.
bool nurAscii(QByteArrayView b)
{
    const char *p = b.data();
    qsizetype n = b.size();
    quint64 oder = 0;
    for (; n >= 8; p += 8, n -= 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        oder |= w;
    }
    for (; n > 0; ++p, --n)
        oder |= uchar(*p);
    return (oder & 0x8080808080808080ull) == 0;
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
        if (nurAscii(b))
            return true;
        if (m_probe.size() < b.size())
            m_probe.resize(b.size());
        (void)m_utf8.appendToBuffer(m_probe.data(), b);
        if (!m_utf8.hasError())
            return true;
        m_utf8.resetState();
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
    QString m_probe;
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

// One entry from a data line into the rows. The fields are the text up to the fourth "#":
// "#" is one byte in both encodings, so text after the field separator that would start
// one field too many is cut off unread.
void eintragAus(QByteArrayView zeile, qsizetype nummer, Dekodierer &dekodiere, Zeilenspeicher &zeilen)
{
    constexpr int Trenner = Eintrag::Spalten - 1;
    std::array<QByteArrayView, Eintrag::Spalten> felder;
    qsizetype ende = zeile.size();
    qsizetype von = 0;
    for (int k = 0; k < Eintrag::Spalten && von <= zeile.size(); ++k) {
        const qsizetype p = zeile.indexOf('#', von);
        if (p < 0) {
            felder[size_t(k)] = zeile.sliced(von);
            break;
        }
        felder[size_t(k)] = zeile.sliced(von, p - von);
        if (k == Trenner)
            ende = p;
        von = p + 1;
    }
    const bool utf8 = dekodiere.istUtf8(zeile.first(ende), nummer);

    std::array<quint32, Eintrag::Spalten> enden{};
    if (utf8) {
        qsizetype n = 0;
        for (const QByteArrayView f : felder)
            n += f.size();
        char *const text = zeilen.platz(n);
        char *p = text;
        for (int k = 0; k < Eintrag::Spalten; ++k) {
            p = zelleKopieren(felder[size_t(k)], k == Eintrag::Deutsch, p);
            enden[size_t(k)] = quint32(p - text);
        }
        zeilen.fertig(text, enden);
        return;
    }
    // Windows-1252: each byte is one character of up to three UTF-8 bytes.
    qsizetype n = 0;
    for (const QByteArrayView f : felder)
        n += 3 * f.size();
    char *const text = zeilen.platz(n);
    char *p = text;
    QByteArray umgesetzt;
    for (int k = 0; k < Eintrag::Spalten; ++k) {
        umgesetzt.resize(3 * felder[size_t(k)].size());
        char *u = umgesetzt.data();
        for (const char b : felder[size_t(k)]) {
            const uchar c = uchar(b);
            u = utf8Zeichen(c >= 0x80 && c < 0xA0 ? Cp1252Mitte[c - 0x80] : char16_t(c), u);
        }
        p = zelleKopieren(QByteArrayView(umgesetzt.constData(), u - umgesetzt.constData()), k == Eintrag::Deutsch, p);
        enden[size_t(k)] = quint32(p - text);
    }
    zeilen.fertig(text, enden);
}

// The line number of each line counts for the Windows-1252 notice.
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

struct Zerleger::Zustand
{
    Ergebnis &ergebnis;
    Dekodierer dekodiere;
    qsizetype nummer = 1; // the header is line 1
    bool fertig = false;

    void zeile(QByteArrayView z)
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
        else
            eintragAus(z, nummer, dekodiere, ergebnis.zeilen);
    }
};

Zerleger::Zerleger(Ergebnis &ergebnis) : m_zustand(std::make_unique<Zustand>(Zustand{ergebnis, {}})) {}

Zerleger::~Zerleger() = default;

bool Zerleger::amEnde() const
{
    return m_zustand->fertig;
}

qsizetype Zerleger::lies(QByteArrayView daten, bool dateiEnde)
{
    // A line ends at LF, CR LF or CR.
    Zustand &z = *m_zustand;
    const char *const basis = daten.data();
    qsizetype pos = 0;
    while (pos < daten.size() && !z.fertig) {
        const char *const anfang = basis + pos;
        const size_t rest = size_t(daten.size() - pos);
        const void *lf = std::memchr(anfang, '\n', rest);
        size_t bis = lf ? size_t(static_cast<const char *>(lf) - anfang) : rest;
        if (const void *cr = std::memchr(anfang, '\r', bis))
            bis = size_t(static_cast<const char *>(cr) - anfang);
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
        z.zeile({anfang, qsizetype(bis)});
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

Ergebnis lesen(QByteArrayView bytes, Modus modus)
{
    // Loading and merging read the lines alike: a merge adds the entries a load would
    // give. Title lines give the headings, which only a load puts into the table.
    Q_UNUSED(modus);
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

// The cell without white space at either end, as QString::trimmed() takes it away.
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

} // namespace

void zeileAnhaengen(const Zeilenspeicher::Zeile &eintrag, QByteArray &out)
{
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
    Zeilenspeicher::Zeile zeile;
    for (int c = 0; c < Eintrag::Spalten; ++c) {
        text += eintrag.cell(c).toUtf8();
        zeile.ende[size_t(c)] = quint32(text.size());
    }
    zeile.text = text.constData();
    zeileAnhaengen(zeile, out);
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

} // namespace LexikonFormat
