#include "lexicon/Austauschformat.h"

#include "lexicon/Bytesuche.h"
#include "lexicon/LexikonFormat.h"

#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace Austauschformat {
namespace {

constexpr QByteArrayView Bom{"\xEF\xBB\xBF"};
constexpr QChar Tab = u'\t';

// A CSV field, from its UTF-8: quoted when it holds the separator, a quote or a line break.
// Every byte that matters is ASCII, so the bytes are looked at, never decoded.
void csvFeld(QByteArrayView zelle, char trenner, QByteArray &out)
{
    const auto besonders = [trenner](char c) { return c == trenner || c == '"' || c == '\n' || c == '\r'; };
    if (std::none_of(zelle.begin(), zelle.end(), besonders)) {
        out += zelle;
        return;
    }
    out += '"';
    const char *p = zelle.data();
    const char *const ende = p + zelle.size();
    while (const void *q = std::memchr(p, '"', size_t(ende - p))) {
        const char *const anfuehrung = static_cast<const char *>(q);
        out.append(p, anfuehrung - p + 1);
        out += '"';
        p = anfuehrung + 1;
    }
    out.append(p, ende - p);
    out += '"';
}

// A tab-separated field: a tab becomes a space and a line break "<br>" (CR LF counted once;
// U+2028 and U+2029 too).
void tsvFeld(QByteArrayView zelle, QByteArray &out)
{
    const char *von = zelle.data();
    const char *const ende = von + zelle.size();
    for (const char *p = von; p < ende; ++p) {
        const char c = *p;
        qsizetype laenge = 0; // of what is replaced
        QByteArrayView ersatz;
        if (c == '\t') {
            laenge = 1;
            ersatz = " ";
        } else if (c == '\n' || c == '\r') {
            laenge = c == '\r' && p + 1 < ende && p[1] == '\n' ? 2 : 1;
            ersatz = LexikonFormat::Umbruch;
        } else if (c == '\xE2' && ende - p >= 3 && p[1] == '\x80' && (p[2] == '\xA8' || p[2] == '\xA9')) {
            laenge = 3;
            ersatz = LexikonFormat::Umbruch;
        } else {
            continue;
        }
        out.append(von, p - von);
        out += ersatz;
        p += laenge - 1;
        von = p + 1;
    }
    out.append(von, ende - von);
}

// The records of a CSV or tab-separated file, read from its bytes a line at a time. Each line
// is looked through sixteen bytes at a time for its end, its separators and quotes (in
// tab-separated text: its tabs and "<") and for a byte beyond ASCII, which alone makes its
// UTF-8 be checked; a line that is not UTF-8 is read as Windows-1252, line by line, as the
// lexicon reader does. Separators, quotes and line ends are ASCII, the same byte in both
// encodings, so the structure is found in the bytes and only the fields are decoded.
//
// A field is handed on as UTF-8: as a view of the file's bytes where it is one piece of a
// UTF-8 line, as nearly every field is; otherwise put together in a buffer (a doubled
// quote, a quoted field over several lines, a line in Windows-1252, "<br>" in
// tab-separated text).
class Satzleser
{
public:
    Satzleser(QByteArrayView bytes, char trenner, Format format)
        : m_bytes(bytes), m_trenner(trenner), m_csv(format == Format::Csv)
    {}

    // Calls satz(felder, zeile) for each record that is not an empty line, with the file line
    // (from 1) it starts on. The views hold until the next call. False when a quoted field is
    // not closed: fehlerzeile() is the line it opens on, and the records before it were read.
    template<typename F>
    bool lies(F &&satz);

    [[nodiscard]] qsizetype fehlerzeile() const { return m_fehlerzeile; }
    [[nodiscard]] qsizetype windows1252Zeilen() const { return m_windows1252Zeilen; }

private:
    // A field: its bytes in the file (one piece of a UTF-8 line) or in m_puffer.
    struct Feld
    {
        qsizetype von = 0;
        qsizetype laenge = 0;
        bool imPuffer = false;
        bool leer = true; // no piece yet
    };

    qsizetype blicke(qsizetype pos, bool &hoch);
    void teil(qsizetype von, qsizetype bis, bool utf8);
    void feldFertig(bool kleiner);
    template<typename F>
    void satzFertig(F &satz, qsizetype zeile);

    QByteArrayView m_bytes;
    char m_trenner;
    bool m_csv;
    std::vector<qsizetype> m_stellen; // of the separators and quotes (or "<") of the line at hand
    std::vector<Feld> m_felder;       // of the record at hand
    Feld m_feld;                      // the field at hand
    QByteArray m_puffer;
    std::vector<QByteArrayView> m_sichten;
    qsizetype m_fehlerzeile = 0;
    qsizetype m_windows1252Zeilen = 0;
};

// Where the line at pos ends (at LF, CR or the end of the bytes); its separators and quotes
// (tab-separated: tabs and "<") go into m_stellen, and hoch says whether it holds a byte
// beyond ASCII.
qsizetype Satzleser::blicke(qsizetype pos, bool &hoch)
{
    const char *const d = m_bytes.data();
    const qsizetype n = m_bytes.size();
    const char besonders = m_csv ? '"' : '<';
    m_stellen.clear();
    unsigned hochBits = 0;
    qsizetype i = pos;
    for (; i + Bytesuche::Blockbreite <= n; i += Bytesuche::Blockbreite) {
        const Bytesuche::Block v(d + i);
        const unsigned ende = v.gleich('\n', '\r');
        const unsigned davor = ende ? (ende & (0u - ende)) - 1 : 0xFFFFu; // the bytes before the line end
        hochBits |= v.hoch() & davor;
        for (unsigned m = v.gleich(m_trenner, besonders) & davor; m; m &= m - 1)
            m_stellen.push_back(i + std::countr_zero(m));
        if (ende) {
            hoch = hochBits != 0;
            return i + std::countr_zero(ende);
        }
    }
    for (; i < n; ++i) {
        const char c = d[i];
        if (c == '\n' || c == '\r')
            break;
        if (c == m_trenner || c == besonders)
            m_stellen.push_back(i);
        hochBits |= unsigned(uchar(c) >= 0x80);
    }
    hoch = hochBits != 0;
    return i;
}

// Appends the bytes [von, bis) of a line, UTF-8 or Windows-1252, to the field at hand.
void Satzleser::teil(qsizetype von, qsizetype bis, bool utf8)
{
    if (von == bis)
        return;
    Feld &f = m_feld;
    if (f.leer && utf8) {
        f = {von, bis - von, false, false};
        return;
    }
    if (!f.imPuffer) {
        const qsizetype anfang = m_puffer.size();
        m_puffer.append(m_bytes.sliced(f.von, f.laenge));
        f.von = anfang;
        f.imPuffer = true;
    }
    const QByteArrayView bytes = m_bytes.sliced(von, bis - von);
    if (utf8) {
        m_puffer.append(bytes);
    } else {
        const qsizetype alt = m_puffer.size();
        m_puffer.resize(alt + 3 * bytes.size());
        char *const ende = LexikonFormat::ausWindows1252(bytes, m_puffer.data() + alt);
        m_puffer.truncate(ende - m_puffer.constData());
    }
    f.laenge = m_puffer.size() - f.von;
    f.leer = false;
}

// Ends the field at hand; in tab-separated text each "<br>" (any letter case) of it, when it
// holds a "<", becomes a line break.
void Satzleser::feldFertig(bool kleiner)
{
    Feld &f = m_feld;
    if (!m_csv && kleiner) {
        if (!f.imPuffer) {
            const qsizetype anfang = m_puffer.size();
            m_puffer.append(m_bytes.sliced(f.von, f.laenge));
            f.von = anfang;
            f.imPuffer = true;
        }
        char *const anfang = m_puffer.data() + f.von;
        const char *p = anfang;
        const char *const ende = anfang + f.laenge;
        char *z = anfang;
        while (p < ende) {
            if (*p == '<' && ende - p >= LexikonFormat::Umbruch.size() && (p[1] | 0x20) == 'b' && (p[2] | 0x20) == 'r'
                && p[3] == '>') {
                *z++ = '\n';
                p += LexikonFormat::Umbruch.size();
            } else {
                *z++ = *p++;
            }
        }
        f.laenge = z - anfang;
        m_puffer.truncate(f.von + f.laenge);
    }
    m_felder.push_back(f);
    m_feld = {};
}

template<typename F>
void Satzleser::satzFertig(F &satz, qsizetype zeile)
{
    // An empty line is no record.
    if (m_felder.size() != 1 || m_felder.front().laenge != 0) {
        m_sichten.clear();
        for (const Feld &f : m_felder)
            m_sichten.push_back(f.imPuffer ? QByteArrayView(m_puffer).sliced(f.von, f.laenge)
                                           : m_bytes.sliced(f.von, f.laenge));
        satz(std::span<const QByteArrayView>(m_sichten), zeile);
    }
    m_felder.clear();
    m_puffer.truncate(0);
}

template<typename F>
bool Satzleser::lies(F &&satz)
{
    const char *const d = m_bytes.data();
    const qsizetype n = m_bytes.size();
    qsizetype pos = m_bytes.startsWith(Bom) ? Bom.size() : 0;
    qsizetype zeile = 0;
    qsizetype satzZeile = 0;
    qsizetype anfuehrungZeile = 0;
    bool inAnfuehrung = false; // in a quoted field that goes on from the line before
    while (pos < n) {
        ++zeile;
        bool hoch = false;
        const qsizetype e = blicke(pos, hoch);
        const bool utf8 = !hoch || LexikonFormat::istUtf8(m_bytes.sliced(pos, e - pos));
        m_windows1252Zeilen += utf8 ? 0 : 1;
        const qsizetype weiter = e == n ? n : e + (d[e] == '\r' && e + 1 < n && d[e + 1] == '\n' ? 2 : 1);
        if (!inAnfuehrung)
            satzZeile = zeile;
        qsizetype i = pos;
        size_t k = 0;
        bool kleiner = false; // a "<" passed on the way to a separator
        // The next place of c (a separator or a quote) at i or after it in the line; -1: none.
        auto naechste = [&](char c) {
            for (; k < m_stellen.size(); ++k) {
                const qsizetype s = m_stellen[k];
                if (s < i)
                    continue;
                if (d[s] == c)
                    return s;
                kleiner = true;
            }
            return qsizetype(-1);
        };
        bool feldAnfang = !inAnfuehrung;
        for (;;) {
            if (inAnfuehrung) {
                const qsizetype q = naechste('"');
                if (q < 0) {
                    teil(i, weiter, utf8); // the line end too: the field goes on in the next line
                    break;
                }
                if (q + 1 < e && d[q + 1] == '"') {
                    teil(i, q + 1, utf8);
                    i = q + 2;
                    continue;
                }
                teil(i, q, utf8);
                i = q + 1;
                inAnfuehrung = false;
                continue; // what follows the closing quote up to the separator belongs to the field
            }
            if (feldAnfang && m_csv && i < e && d[i] == '"') {
                inAnfuehrung = true;
                anfuehrungZeile = zeile;
                feldAnfang = false;
                ++i;
                continue;
            }
            feldAnfang = false;
            kleiner = false;
            const qsizetype t = naechste(m_trenner);
            teil(i, t < 0 ? e : t, utf8);
            feldFertig(kleiner);
            if (t < 0) {
                satzFertig(satz, satzZeile);
                break;
            }
            i = t + 1;
            feldAnfang = true;
        }
        pos = weiter;
    }
    if (inAnfuehrung) {
        m_fehlerzeile = anfuehrungZeile;
        return false;
    }
    return true;
}

// The separator as the reader looks for it: a byte.
char trennerByte(QChar trenner)
{
    const char16_t c = trenner.unicode();
    if (c >= 0x80 || c == u'"' || c == u'\n' || c == u'\r')
        return ';';
    return char(c);
}

// The text of a field's UTF-8; a field that begins with U+FEFF keeps it.
QString alsText(QByteArrayView utf8)
{
    QString text(utf8.size(), Qt::Uninitialized);
    QStringDecoder dekodierer(QStringDecoder::Utf8,
                              QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text.truncate(dekodierer.appendToBuffer(text.data(), utf8) - text.constData());
    return text;
}

// Why a record is not taken.
namespace Grund {
const QString &raute()
{
    static const QString text = u"enthält „#“, das Trennzeichen der Lexikondatei"_s;
    return text;
}
const QString &leer()
{
    static const QString text = u"der Begriff ist leer"_s;
    return text;
}
const QString &titel()
{
    static const QString text = u"der Begriff beginnt mit <Title>"_s;
    return text;
}
} // namespace Grund

const QString &nichtGeschlossen()
{
    static const QString text = u"Ein Feld in Anführungszeichen wird nicht geschlossen."_s;
    return text;
}

} // namespace

QStringList ueberschriften()
{
    return {u"Begriff"_s, u"deutsch"_s, u"Art"_s, u"englisch"_s};
}

void anhaengen(const std::array<QByteArrayView, Eintrag::Spalten> &utf8, const Schreibweise &w, QByteArray &out)
{
    const char trenner = w.format == Format::Csv ? char(w.trenner.unicode()) : '\t';
    for (int s = 0; s < Eintrag::Spalten; ++s) {
        if (s > 0)
            out += trenner;
        if (w.format == Format::Csv)
            csvFeld(utf8[size_t(s)], trenner, out);
        else
            tsvFeld(utf8[size_t(s)], out);
    }
    out += w.format == Format::Csv ? QByteArrayView("\r\n") : QByteArrayView("\n");
}

QByteArray anfang(const Schreibweise &w)
{
    QByteArray out;
    if (w.format == Format::Csv)
        out += Bom;
    if (w.kopfzeile) {
        std::array<QByteArray, Eintrag::Spalten> k;
        for (int s = 0; s < Eintrag::Spalten; ++s)
            k[size_t(s)] = ueberschriften()[s].toUtf8();
        anhaengen({k[0], k[1], k[2], k[3]}, w, out);
    }
    return out;
}

void anhaengen(const Zeilenspeicher::Zeile &zeile, const Schreibweise &w, QByteArray &out)
{
    // Most rows need nothing quoted or replaced: their bytes go out as they are, with the
    // separator in place of the row's three between the cells. Any other row is written cell
    // by cell. (In tab-separated text the lead byte 0xE2 of U+2028 and U+2029 sends it there.)
    const bool csv = w.format == Format::Csv;
    const char trenner = csv ? char(w.trenner.unicode()) : '\t';
    const char besonders = csv ? '"' : '\xE2';
    const char *const t = zeile.text;
    const qsizetype n = zeile.laenge();
    std::array<qsizetype, Eintrag::Spalten - 1> stellen{};
    size_t k = 0;
    bool schlicht = true;
    qsizetype i = 0;
    for (; schlicht && i + Bytesuche::Blockbreite <= n; i += Bytesuche::Blockbreite) {
        const Bytesuche::Block v(t + i);
        if (v.gleich('\n', '\r') | v.gleich(trenner, besonders)) {
            schlicht = false;
            break;
        }
        for (unsigned m = v.gleich(Zeilenspeicher::Trenner); m && k < stellen.size(); m &= m - 1)
            stellen[k++] = i + std::countr_zero(m);
    }
    for (; schlicht && i < n; ++i) {
        const char c = t[i];
        if (c == '\n' || c == '\r' || c == trenner || c == besonders)
            schlicht = false;
        else if (c == Zeilenspeicher::Trenner && k < stellen.size())
            stellen[k++] = i;
    }
    if (!schlicht || k != stellen.size()) {
        anhaengen({zeile.zelle(0), zeile.zelle(1), zeile.zelle(2), zeile.zelle(3)}, w, out);
        return;
    }
    const QByteArrayView zeilenende = csv ? QByteArrayView("\r\n") : QByteArrayView("\n");
    const qsizetype alt = out.size();
    out.resize(alt + n + zeilenende.size());
    char *const ziel = out.data() + alt;
    std::memcpy(ziel, t, size_t(n));
    for (const qsizetype s : stellen)
        ziel[s] = trenner;
    std::memcpy(ziel + n, zeilenende.data(), size_t(zeilenende.size()));
}

void anhaengen(const Eintrag &eintrag, const Schreibweise &w, QByteArray &out)
{
    // The entry's cells as UTF-8, side by side, as a row of the store holds them.
    QByteArray text;
    for (int s = 0; s < Eintrag::Spalten; ++s) {
        if (s > 0)
            text += Zeilenspeicher::Trenner;
        text += eintrag.cell(s).toUtf8();
    }
    anhaengen(Zeilenspeicher::Zeile::aus(text.constData(), text.size()), w, out);
}

QByteArray schreiben(std::span<const Eintrag> eintraege, const Schreibweise &w)
{
    QByteArray out = anfang(w);
    for (const Eintrag &e : eintraege)
        anhaengen(e, w, out);
    return out;
}

QChar trennerErkennen(QByteArrayView bytes)
{
    if (bytes.startsWith(Bom))
        bytes = bytes.sliced(Bom.size());
    int semikolon = 0;
    int komma = 0;
    int tab = 0;
    bool inAnfuehrung = false;
    for (const char c : bytes) {
        if (c == '"') {
            inAnfuehrung = !inAnfuehrung;
        } else if (!inAnfuehrung) {
            if (c == '\n' || c == '\r')
                break;
            semikolon += c == ';';
            komma += c == ',';
            tab += c == '\t';
        }
    }
    if (tab > semikolon && tab > komma)
        return Tab;
    return komma > semikolon ? u',' : u';';
}

Gelesen lesen(QByteArrayView bytes, std::optional<QChar> trenner)
{
    Gelesen g;
    g.trenner = QChar(trennerByte(trenner.value_or(trennerErkennen(bytes))));
    g.format = g.trenner == Tab ? Format::Tsv : Format::Csv;
    Satzleser leser(bytes, char(g.trenner.unicode()), g.format);
    const bool ganz = leser.lies([&g](std::span<const QByteArrayView> felder, qsizetype zeile) {
        Datensatz satz;
        satz.zeile = zeile;
        satz.felder.reserve(qsizetype(felder.size()));
        for (const QByteArrayView f : felder)
            satz.felder.append(alsText(f));
        g.saetze.append(std::move(satz));
    });
    g.windows1252Zeilen = leser.windows1252Zeilen();
    if (!ganz) {
        g.fehler = nichtGeschlossen();
        g.fehlerzeile = leser.fehlerzeile();
    }
    return g;
}

Uebernommen eintraege(const Gelesen &gelesen, const Zuordnung &zuordnung, bool mitKopfzeile)
{
    Uebernommen u;
    u.eintraege.reserve(gelesen.saetze.size());
    for (qsizetype n = mitKopfzeile ? 1 : 0; n < gelesen.saetze.size(); ++n) {
        const Datensatz &satz = gelesen.saetze[n];
        std::array<QString, Eintrag::Spalten> zellen;
        for (int s = 0; s < Eintrag::Spalten; ++s) {
            const int quelle = zuordnung[size_t(s)];
            if (quelle >= 0 && quelle < satz.felder.size())
                zellen[size_t(s)] = satz.felder[quelle].trimmed();
        }
        QString grund;
        if (std::any_of(zellen.cbegin(), zellen.cend(), [](const QString &z) { return z.contains(u'#'); }))
            grund = Grund::raute();
        else if (zellen[Eintrag::Begriff].isEmpty())
            grund = Grund::leer();
        else if (zellen[Eintrag::Begriff].startsWith(LexikonFormat::Titelmarke, Qt::CaseInsensitive))
            grund = Grund::titel();
        if (!grund.isEmpty()) {
            u.abgelehnt.append({satz.zeile, grund});
            continue;
        }
        u.eintraege.append(Eintrag(zellen[0], zellen[1], zellen[2], zellen[3]));
    }
    return u;
}

Eingelesen einlesen(QByteArrayView bytes, const Zuordnung &zuordnung, bool mitKopfzeile, std::optional<QChar> trenner)
{
    Eingelesen ein;
    ein.trenner = QChar(trennerByte(trenner.value_or(trennerErkennen(bytes))));
    ein.format = ein.trenner == Tab ? Format::Tsv : Format::Csv;
    // No row holds more text than the file; the records are only reserved, as when a lexicon
    // file is read.
    ein.zeilen.reserviereText(bytes.size());
    ein.zeilen.reserve(size_t(bytes.size() / 5 + 1));
    bool kopf = mitKopfzeile;
    Satzleser leser(bytes, char(ein.trenner.unicode()), ein.format);
    const bool ganz = leser.lies([&](std::span<const QByteArrayView> felder, qsizetype zeile) {
        if (kopf) {
            kopf = false;
            return;
        }
        std::array<QByteArrayView, Eintrag::Spalten> zellen;
        for (size_t s = 0; s < zellen.size(); ++s) {
            const int quelle = zuordnung[s];
            if (quelle >= 0 && size_t(quelle) < felder.size())
                zellen[s] = LexikonFormat::getrimmt(felder[size_t(quelle)]);
        }
        const QByteArrayView begriff = zellen[Eintrag::Begriff];
        const QString *grund = nullptr;
        if (std::any_of(zellen.cbegin(), zellen.cend(), [](QByteArrayView z) { return z.contains('#'); }))
            grund = &Grund::raute();
        else if (begriff.isEmpty())
            grund = &Grund::leer();
        else if (begriff.size() >= LexikonFormat::Titelmarke.size()
                 && QLatin1StringView(begriff.first(LexikonFormat::Titelmarke.size()))
                            .compare(LexikonFormat::Titelmarke, Qt::CaseInsensitive)
                        == 0)
            grund = &Grund::titel();
        if (grund) {
            ein.abgelehnt.append({zeile, *grund});
            return;
        }
        ein.zeilen.anhaengen(zellen);
    });
    ein.windows1252Zeilen = leser.windows1252Zeilen();
    if (!ganz) {
        ein.fehler = nichtGeschlossen();
        ein.fehlerzeile = leser.fehlerzeile();
    }
    return ein;
}

} // namespace Austauschformat
