#include "search/Volltext.h"

#include "lexicon/Eintrag.h"
#include "lexicon/LexikonTabelle.h"
#include "search/KoelnerPhonetik.h"
#include "search/Volltextindex.h"

#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// A unit that the fold writes as two: ß, æ, œ in either case.
constexpr char16_t Zwei = 0xFFFF;
// A unit that the fold leaves out: a combining mark.
constexpr char16_t Keine = 0xFFFE;

char16_t einfach(char16_t c)
{
    const QChar z(c);
    if (z.category() == QChar::Mark_NonSpacing)
        return Keine;
    // Hangul syllables decompose into their letters, which are no accents.
    if (c >= 0xAC00 && c <= 0xD7A3)
        return c;
    QChar basis = z;
    while (basis.decompositionTag() == QChar::Canonical) {
        const QString zerlegt = basis.decomposition();
        if (zerlegt.isEmpty() || zerlegt.front() == basis)
            break;
        basis = zerlegt.front();
    }
    if (basis.isSurrogate())
        return c;
    return basis.toLower().unicode();
}

// The fold of the units up to the end of Latin Extended-B, where nearly all text of a
// lexicon is: computed once.
class Tafel
{
public:
    static constexpr char16_t Grenze = 0x250;

    Tafel()
    {
        for (char16_t c = 0; c < Grenze; ++c)
            m_zeichen[c] = einfach(c);
        for (const char16_t c : {u'ß', u'æ', u'Æ', u'œ', u'Œ'})
            m_zeichen[c] = Zwei;
        m_zeichen[u'ø'] = u'o';
        m_zeichen[u'Ø'] = u'o';
    }
    [[nodiscard]] char16_t operator[](char16_t c) const { return m_zeichen[c]; }

private:
    std::array<char16_t, Grenze> m_zeichen;
};

QStringView zweiFuer(char16_t c)
{
    switch (c) {
    case u'æ':
    case u'Æ':
        return u"ae";
    case u'œ':
    case u'Œ':
        return u"oe";
    default:
        return u"ss";
    }
}

// Finds gesucht in the cell exactly, in its UTF-8 bytes: no text is decoded.
bool enthaeltGenau(QByteArrayView zelle, const QByteArray &gesucht)
{
    return std::string_view(zelle.data(), size_t(zelle.size()))
               .find(std::string_view(gesucht.data(), size_t(gesucht.size())))
           != std::string_view::npos;
}

struct Suchwort
{
    QString text;
    QByteArray utf8; // for a word found exactly, and for a folded word in the folded UTF-8
    bool genau = false;
    bool inUtf8 = false; // a folded word without a lone surrogate, found in the fold's UTF-8
};

// The cells of one row, decoded and folded when first asked for; the memory stays for
// the next row. A folded word is looked for in the fold of the cell's UTF-8 (that of
// Volltextindex, the fold of falte() written as UTF-8), which takes no decoding: both are
// valid UTF-16 and UTF-8, so one holds the word where the other does.
class Zeile
{
public:
    void setZeile(const Zeilenspeicher::Zeile &zeile)
    {
        m_zeile = zeile;
        m_gelesen.fill(false);
        m_gefaltet.fill(false);
        m_utf8Gefaltet.fill(false);
    }
    const QString &roh(int column)
    {
        if (!m_gelesen[size_t(column)]) {
            Zeilenspeicher::dekodiere(m_zeile.zelle(column), m_roh[size_t(column)]);
            m_gelesen[size_t(column)] = true;
        }
        return m_roh[size_t(column)];
    }
    const QString &gefaltet(int column)
    {
        if (!m_gefaltet[size_t(column)]) {
            Volltext::falte(roh(column), m_falt[size_t(column)]);
            m_gefaltet[size_t(column)] = true;
        }
        return m_falt[size_t(column)];
    }
    QByteArrayView gefaltetUtf8(int column)
    {
        std::string &f = m_faltUtf8[size_t(column)];
        if (!m_utf8Gefaltet[size_t(column)]) {
            Volltextindex::falte(m_zeile.zelle(column), f);
            m_utf8Gefaltet[size_t(column)] = true;
        }
        return {f.data(), qsizetype(f.size())};
    }
    // The first column that holds the word; -1 when none does.
    int spalteMit(const Suchwort &w)
    {
        for (int column = 0; column < Eintrag::Spalten; ++column) {
            const bool da = w.genau    ? enthaeltGenau(m_zeile.zelle(column), w.utf8)
                            : w.inUtf8 ? enthaeltGenau(gefaltetUtf8(column), w.utf8)
                                       : gefaltet(column).contains(w.text);
            if (da)
                return column;
        }
        return -1;
    }

private:
    Zeilenspeicher::Zeile m_zeile;
    std::array<QString, Eintrag::Spalten> m_roh;
    std::array<QString, Eintrag::Spalten> m_falt;
    std::array<std::string, Eintrag::Spalten> m_faltUtf8;
    std::array<bool, Eintrag::Spalten> m_gelesen{};
    std::array<bool, Eintrag::Spalten> m_gefaltet{};
    std::array<bool, Eintrag::Spalten> m_utf8Gefaltet{};
};

} // namespace

void Volltext::falte(QStringView text, QString &aus, std::vector<qsizetype> *herkunft)
{
    static const Tafel tafel;
    const qsizetype n = text.size();
    // No unit gives more than two.
    aus.resize(2 * n);
    QChar *ziel = aus.data();
    if (herkunft)
        herkunft->resize(size_t(2 * n + 1));
    qsizetype k = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        char16_t f;
        if (c < 0x80)
            f = c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
        else if (c < Tafel::Grenze)
            f = tafel[c];
        else if (c == 0x1E9E) // the capital sharp s
            f = Zwei;
        else
            f = einfach(c);
        if (f == Keine)
            continue;
        if (f == Zwei) {
            const QStringView zwei = zweiFuer(c);
            if (herkunft) {
                (*herkunft)[size_t(k)] = i;
                (*herkunft)[size_t(k + 1)] = i;
            }
            ziel[k++] = zwei[0];
            ziel[k++] = zwei[1];
            continue;
        }
        if (herkunft)
            (*herkunft)[size_t(k)] = i;
        ziel[k++] = QChar(f);
    }
    aus.resize(k);
    if (herkunft) {
        (*herkunft)[size_t(k)] = n;
        herkunft->resize(size_t(k + 1));
    }
}

QString Volltext::falte(QStringView text)
{
    QString aus;
    falte(text, aus);
    return aus;
}

std::vector<Volltext::Wort> Volltext::woerter(QStringView anfrage)
{
    std::vector<Wort> aus;
    QString wort;
    const auto schliesse = [&](bool genau) {
        if (!wort.isEmpty())
            aus.push_back({wort, genau});
        wort.clear();
    };
    bool inAnfuehrung = false;
    for (const QChar c : anfrage) {
        if (c == u'"') {
            schliesse(inAnfuehrung);
            inAnfuehrung = !inAnfuehrung;
        } else if (!inAnfuehrung && c.isSpace()) {
            schliesse(false);
        } else {
            wort.append(c);
        }
    }
    schliesse(inAnfuehrung);
    return aus;
}

struct Volltext::Pruefung::Daten
{
    const LexikonTabelle *tabelle = nullptr;
    bool klang = false;
    bool nichts = true;
    // The full-text search
    std::vector<Suchwort> gesucht;
    Zeile zeile;
    std::vector<qsizetype> herkunft;
    QString falt;
    // The search by sound
    QString klangcode;
    QString begriff;
    QString code;

    std::optional<Treffer> volltext(const Zeilenspeicher::Zeile &z, qint64 row, bool stelle);
    std::optional<Treffer> nachKlang(const Zeilenspeicher::Zeile &z, qint64 row, bool stelle);
};

Volltext::Pruefung::Pruefung(const LexikonTabelle &tabelle, QStringView anfrage, bool klang) : Pruefung(anfrage, klang)
{
    d->tabelle = &tabelle;
}

Volltext::Pruefung::Pruefung(QStringView anfrage, bool klang) : d(std::make_unique<Daten>())
{
    d->klang = klang;
    if (klang) {
        d->klangcode = KoelnerPhonetik::code(anfrage);
        d->nichts = d->klangcode.isEmpty();
        return;
    }
    for (Wort &w : woerter(anfrage)) {
        Suchwort s;
        s.genau = w.genau;
        if (w.genau) {
            s.utf8 = w.text.toUtf8();
            // A word with a lone surrogate occurs in no cell: the cells are valid UTF-8.
            if (QString::fromUtf8(s.utf8) != w.text) {
                d->gesucht.clear();
                return;
            }
            s.text = std::move(w.text);
        } else {
            s.text = falte(w.text);
            // A word of combining marks alone folds to nothing.
            if (s.text.isEmpty())
                continue;
            // A lone surrogate may match half of a pair in the folded text, which UTF-8
            // cannot show: such a word is looked for in the folded text itself.
            s.utf8 = s.text.toUtf8();
            s.inUtf8 = QString::fromUtf8(s.utf8) == s.text;
        }
        d->gesucht.push_back(std::move(s));
    }
    d->nichts = d->gesucht.empty();
}

Volltext::Pruefung::~Pruefung() = default;

bool Volltext::Pruefung::findetNichts() const
{
    return d->nichts;
}

std::optional<Volltext::Treffer> Volltext::Pruefung::treffer(qint64 row, bool stelle)
{
    if (d->nichts || !d->tabelle || row < 0 || row >= d->tabelle->rowCount())
        return std::nullopt;
    const Zeilenspeicher::Zeile &z = d->tabelle->zeilen().zeile(size_t(row));
    return d->klang ? d->nachKlang(z, row, stelle) : d->volltext(z, row, stelle);
}

std::optional<Volltext::Treffer> Volltext::Pruefung::treffer(const Zeilenspeicher::Zeile &zeile, bool stelle)
{
    if (d->nichts)
        return std::nullopt;
    return d->klang ? d->nachKlang(zeile, -1, stelle) : d->volltext(zeile, -1, stelle);
}

std::optional<Volltext::Treffer> Volltext::Pruefung::Daten::volltext(const Zeilenspeicher::Zeile &z, qint64 row,
                                                                     bool stelle)
{
    zeile.setZeile(z);
    const int erste = zeile.spalteMit(gesucht.front());
    if (erste < 0)
        return std::nullopt;
    for (size_t k = 1; k < gesucht.size(); ++k) {
        if (zeile.spalteMit(gesucht[k]) < 0)
            return std::nullopt;
    }
    Treffer t{row, erste, 0, 0};
    if (!stelle)
        return t;

    // The place of the first word in the cell as the table holds it.
    const Suchwort &w = gesucht.front();
    const QString &roh = zeile.roh(erste);
    if (w.genau) {
        t.position = roh.indexOf(w.text);
        t.laenge = w.text.size();
    } else {
        falte(roh, falt, &herkunft);
        const qsizetype p = falt.indexOf(w.text);
        const qsizetype letzte = p + w.text.size() - 1;
        // The match may end inside a unit that folds to two (ß to ss): take it whole.
        qsizetype ende = letzte + 1;
        while (ende < falt.size() && herkunft[size_t(ende)] == herkunft[size_t(letzte)])
            ++ende;
        t.position = herkunft[size_t(p)];
        t.laenge = herkunft[size_t(ende)] - t.position;
    }
    return t;
}

std::optional<Volltext::Treffer> Volltext::Pruefung::Daten::nachKlang(const Zeilenspeicher::Zeile &z, qint64 row,
                                                                      bool stelle)
{
    Zeilenspeicher::dekodiere(z.zelle(Eintrag::Begriff), begriff);
    Treffer t{row, Eintrag::Begriff, 0, 0};
    KoelnerPhonetik::code(begriff, code);
    if (code == klangcode) {
        t.laenge = stelle ? begriff.size() : 0;
        return t;
    }
    // Each word of the term, when it is not the whole term.
    bool gefunden = false;
    jedesWort(begriff, [&](qsizetype i, qsizetype laenge) {
        if (laenge == begriff.size())
            return false;
        KoelnerPhonetik::code(QStringView(begriff).sliced(i, laenge), code);
        if (code != klangcode)
            return false;
        if (stelle) {
            t.position = i;
            t.laenge = laenge;
        }
        return gefunden = true;
    });
    if (gefunden)
        return t;
    return std::nullopt;
}

namespace {

Volltext::Ergebnis durchsuche(const LexikonTabelle &tabelle, QStringView anfrage, bool klang, qsizetype hoechstens)
{
    Volltext::Ergebnis ergebnis;
    Volltext::Pruefung pruefung(tabelle, anfrage, klang);
    if (pruefung.findetNichts())
        return ergebnis;
    const qint64 anzahl = tabelle.rowCount();
    for (qint64 row = 0; row < anzahl; ++row) {
        // The place is found only for the rows listed.
        const bool gelistet = qsizetype(ergebnis.treffer.size()) < hoechstens;
        const auto t = pruefung.treffer(row, gelistet);
        if (!t)
            continue;
        ++ergebnis.anzahl;
        if (gelistet)
            ergebnis.treffer.push_back(*t);
    }
    return ergebnis;
}

} // namespace

Volltext::Ergebnis Volltext::suche(const LexikonTabelle &tabelle, QStringView anfrage, qsizetype hoechstens)
{
    return durchsuche(tabelle, anfrage, false, hoechstens);
}

Volltext::Ergebnis Volltext::sucheKlang(const LexikonTabelle &tabelle, QStringView wort, qsizetype hoechstens)
{
    return durchsuche(tabelle, wort, true, hoechstens);
}
