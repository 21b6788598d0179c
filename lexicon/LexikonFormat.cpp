#include "lexicon/LexikonFormat.h"

#include <QStringBuilder>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>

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

// Reads lines the way the file has always been read: a line ends at LF, CR LF or CR;
// reading at the end of the file gives an empty line.
class ZeilenLeser
{
public:
    ZeilenLeser(QByteArrayView bytes) : m_bytes(bytes), m_hatCr(bytes.contains('\r')) {}

    [[nodiscard]] bool amEnde() const { return m_pos >= m_bytes.size(); }
    // The file line number (from 1) of the line naechste() gave last.
    [[nodiscard]] qsizetype nummer() const { return m_nummer; }

    QByteArrayView naechste()
    {
        if (amEnde())
            return {};
        const char *anfang = m_bytes.data() + m_pos;
        const qsizetype rest = m_bytes.size() - m_pos;
        qsizetype laenge = rest;
        if (!m_hatCr) {
            if (const void *lf = std::memchr(anfang, '\n', size_t(rest)))
                laenge = static_cast<const char *>(lf) - anfang;
        } else {
            for (qsizetype k = 0; k < rest; ++k) {
                if (anfang[k] == '\n' || anfang[k] == '\r') {
                    laenge = k;
                    break;
                }
            }
        }
        m_pos += laenge;
        ++m_nummer;
        if (m_pos < m_bytes.size()) {
            const bool crlf = m_bytes[m_pos] == '\r' && m_pos + 1 < m_bytes.size() && m_bytes[m_pos + 1] == '\n';
            m_pos += crlf ? 2 : 1;
        }
        return {anfang, laenge};
    }

private:
    QByteArrayView m_bytes;
    bool m_hatCr;
    qsizetype m_pos = 0;
    qsizetype m_nummer = 0;
};

bool gleichOhneFall(QByteArrayView zeile, QLatin1StringView text)
{
    return zeile.size() == text.size() && QLatin1StringView(zeile).compare(text, Qt::CaseInsensitive) == 0;
}

// Decodes the bytes of a line into a buffer of at least as many characters as there are
// bytes: as UTF-8, or as Windows-1252 when they are not valid UTF-8. Each line is judged
// on its own, so one old line does not garble the umlauts of all the others; the lines
// read as Windows-1252 are counted.
class Dekodierer
{
public:
    // Each line is decoded as if it began a text, and a decoder drops a byte-order mark
    // there: a cell that begins with U+FEFF keeps it (the file's own mark is skipped
    // before the lines are read).
    Dekodierer()
        : m_utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
    {}
    void setZeile(qsizetype nummer) { m_zeile = nummer; }
    QChar *anhaengen(QChar *ziel, QByteArrayView b)
    {
        if (b.isEmpty())
            return ziel;
        QChar *const ende = m_utf8.appendToBuffer(ziel, b);
        if (!m_utf8.hasError())
            return ende;
        m_utf8.resetState();
        if (m_windows1252Zeilen++ == 0 || m_zeile < m_ersteWindows1252Zeile)
            m_ersteWindows1252Zeile = m_zeile;
        return ausCp1252(ziel, b);
    }
    QString operator()(QByteArrayView b)
    {
        QString s(b.size(), Qt::Uninitialized);
        s.truncate(anhaengen(s.data(), b) - s.data());
        return s;
    }
    [[nodiscard]] qsizetype windows1252Zeilen() const { return m_windows1252Zeilen; }
    [[nodiscard]] qsizetype ersteWindows1252Zeile() const { return m_ersteWindows1252Zeile; }

private:
    QStringDecoder m_utf8;
    qsizetype m_zeile = 0;
    qsizetype m_windows1252Zeilen = 0;
    qsizetype m_ersteWindows1252Zeile = 0;
};

// One entry from a data line. The line is decoded once, up to its fourth "#"; the
// first three "#" stay in the string as separators, and each "<br>" (any letter case)
// in deutsch becomes a line break in place.
Eintrag eintragAus(QByteArrayView zeile, Dekodierer &dekodiere)
{
    constexpr int Trenner = Eintrag::Spalten - 1;
    // "#" is one byte in both encodings, so text after the field separator that would
    // start one field too many is cut off unread.
    qsizetype ende = zeile.size();
    for (qsizetype von = 0, k = 0; k <= Trenner; ++k) {
        const qsizetype p = zeile.indexOf('#', von);
        if (p < 0)
            break;
        if (k == Trenner)
            ende = p;
        von = p + 1;
    }
    // A decoded character never takes less than one byte; room for separators added for
    // missing fields.
    QString text(ende + Trenner, Qt::Uninitialized);
    QChar *const anfang = text.data();
    qsizetype laenge = dekodiere.anhaengen(anfang, zeile.first(ende)) - anfang;

    Eintrag::Trennstellen trenner;
    const QStringView gelesen(anfang, laenge);
    qsizetype von = 0;
    for (qsizetype &t : trenner) {
        t = von <= laenge ? gelesen.indexOf(u'#', von) : -1;
        if (t < 0) {
            anfang[laenge] = u'#';
            t = laenge++;
        }
        von = t + 1;
    }

    // Only deutsch carries escapes, and most meanings hold no "<" at all.
    const qsizetype deutschAnfang = trenner[Eintrag::Deutsch - 1] + 1;
    const qsizetype deutschEnde = trenner[Eintrag::Deutsch];
    const qsizetype erstes = QStringView(anfang, deutschEnde).indexOf(u'<', deutschAnfang);
    qsizetype ziel = erstes < 0 ? deutschEnde : erstes;
    for (qsizetype i = ziel; i < deutschEnde; ++i) {
        if (anfang[i] == u'<' && i + 3 < deutschEnde && (anfang[i + 1].unicode() | 0x20) == u'b'
            && (anfang[i + 2].unicode() | 0x20) == u'r' && anfang[i + 3] == u'>') {
            anfang[ziel++] = u'\n';
            i += Umbruch.size() - 1;
        } else {
            anfang[ziel++] = anfang[i];
        }
    }
    if (const qsizetype weg = deutschEnde - ziel; weg > 0) {
        std::memmove(anfang + ziel, anfang + deutschEnde, size_t(laenge - deutschEnde) * sizeof(QChar));
        laenge -= weg;
        for (size_t k = Eintrag::Deutsch; k < trenner.size(); ++k)
            trenner[k] -= weg;
    }
    text.truncate(laenge);
    return Eintrag::ausZeile(std::move(text), trenner);
}

QString ueberschriftenAus(QByteArrayView zeile, Dekodierer &dekodiere)
{
    const QString text = dekodiere(zeile);
    const auto felder = QStringView(text).split(u'#');
    QStringList teile;
    for (qsizetype f = 1; f <= Eintrag::Spalten; ++f)
        teile.append(f < felder.size() ? felder[f].toString() : QString());
    return teile.join(u'\t');
}

} // namespace

namespace {

bool istTitelzeile(QByteArrayView zeile)
{
    return zeile.size() >= Titelmarke.size() && gleichOhneFall(zeile.first(Titelmarke.size()), Titelmarke);
}

QByteArrayView ohneBom(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

} // namespace

bool beginntMitKopfzeile(QByteArrayView anfang)
{
    // Only as many bytes as a header and its line end take are looked at.
    const QByteArrayView ohne = ohneBom(anfang);
    ZeilenLeser leser(ohne.first(std::min(ohne.size(), Kopfzeile.size() + 1)));
    // The header is ASCII: a first line that is not valid UTF-8 is no header in any encoding.
    return gleichOhneFall(leser.naechste(), Kopfzeile);
}

Ergebnis lesen(QByteArrayView bytes, Modus modus)
{
    Ergebnis e;
    bytes = ohneBom(bytes);
    if (!beginntMitKopfzeile(bytes))
        return e;
    e.kopfzeileOk = true;

    // Loading and merging read the lines alike: a merge adds the entries a load would
    // give. Title lines give the headings, which only a load puts into the table.
    Q_UNUSED(modus);
    ZeilenLeser leser(bytes);
    leser.naechste();

    // No more entries than line ends: reserving once avoids regrowing a large table.
    qsizetype zeilenEnden = std::count(bytes.begin(), bytes.end(), '\n');
    if (zeilenEnden == 0)
        zeilenEnden = std::count(bytes.begin(), bytes.end(), '\r');
    e.zeilen.reserve(size_t(zeilenEnden + 1));
    Dekodierer dekodiere;
    while (!leser.amEnde()) {
        const QByteArrayView zeile = leser.naechste();
        if (gleichOhneFall(zeile, Endemarke))
            break;
        if (zeile.isEmpty())
            continue;
        dekodiere.setZeile(leser.nummer());
        if (istTitelzeile(zeile))
            e.ueberschriften = ueberschriftenAus(zeile, dekodiere);
        else
            e.zeilen.push_back(eintragAus(zeile, dekodiere));
    }
    e.windows1252Zeilen = dekodiere.windows1252Zeilen();
    e.ersteWindows1252Zeile = dekodiere.ersteWindows1252Zeile();
    e.kodierung = e.windows1252Zeilen > 0 ? Kodierung::Windows1252 : Kodierung::Utf8;
    return e;
}

namespace {

void utf8Anhaengen(QByteArray &out, QStringView text)
{
    if (text.isEmpty())
        return;
    static QStringEncoder kodierer(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const qsizetype alt = out.size();
    out.resize(alt + text.size() * 3); // no UTF-16 unit takes more than three bytes
    out.truncate(kodierer.appendToBuffer(out.data() + alt, text) - out.constData());
}

// A line break in a cell: LF, CR (CR LF counts once), and the Unicode line and paragraph
// separators, which readers of the file would take for line ends as well.
inline bool istUmbruch(char16_t c)
{
    return c < 0x20 ? (c == u'\n' || c == u'\r') : (c | 1) == 0x2029;
}

// The text with each line break written as ersatz.
void ohneUmbruecheAnhaengen(QByteArray &out, QStringView text, QLatin1StringView ersatz)
{
    qsizetype von = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!istUmbruch(c))
            continue;
        utf8Anhaengen(out, text.sliced(von, i - von));
        out.append(ersatz);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        von = i + 1;
    }
    utf8Anhaengen(out, text.sliced(von));
}

} // namespace

void zeileAnhaengen(const Eintrag &eintrag, QByteArray &out)
{
    auto zellen = eintrag.zellen();
    bool leer = true;
    for (QStringView &z : zellen) {
        z = z.trimmed();
        leer = leer && z.isEmpty();
    }
    if (leer)
        return;
    for (int c = 0; c < Eintrag::Spalten; ++c) {
        if (c > 0)
            out.append('#');
        else if (zellen[0].startsWith(Titelmarke, Qt::CaseInsensitive))
            out.append("\xE2\x81\xA0"); // Titelschutz in UTF-8
        // Only deutsch may hold line breaks; in a cell of one line a break becomes a space.
        ohneUmbruecheAnhaengen(out, zellen[size_t(c)], c == Eintrag::Deutsch ? Umbruch : QLatin1StringView(" "));
    }
    out.append('\n');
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
