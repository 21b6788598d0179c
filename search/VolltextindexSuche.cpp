#include "lexicon/Bytesuche.h"
#include "lexicon/Eintrag.h"
#include "lexicon/LexikonTabelle.h"
#include "search/Klangvergleich.h"
#include "search/KoelnerPhonetik.h"
#include "search/VolltextindexIntern.h"

#include <array>
#include <cstring>

// A query made ready for the index, the search of a snapshot, and its completion from the
// table.

using namespace VolltextindexIntern;

namespace {

// ---- The search ----

// The first place of nadel in [p, e), nullptr for none.
const char *finde(const char *p, const char *e, QByteArrayView nadel)
{
    return Bytesuche::finde(p, e, nadel);
}

// The ends of slots in [p, e).
qint64 zaehle(const char *p, const char *e)
{
    return Bytesuche::zaehle(p, e, Slotende);
}

// Past the next anzahl ends of slots from p.
const char *ueberspringe(const char *p, const char *e, quint32 anzahl)
{
    return Bytesuche::ueberspringe(p, e, Slotende, anzahl);
}

// Calls fund(treffer, slotAnfang, slot) for the first place of nadel in each slot of the
// block [d, e) that holds it; fund returns where the pass goes on: past that slot's end.
template<typename F>
void sucheImBlock(const char *d, const char *e, QByteArrayView nadel, F &&fund)
{
    const char *p = d;          // where the pass stands
    const char *slotAnfang = d; // where the slot at p begins
    quint32 slot = 0;           // and its number in the block
    while (p < e) {
        const char *t = finde(p, e, nadel);
        if (!t)
            return;
        // The slots passed on the way are counted only now: most of the text holds no place.
        if (const auto *q = static_cast<const char *>(::memrchr(p, uchar(Slotende), size_t(t - p)))) {
            slot += quint32(zaehle(p, q + 1));
            slotAnfang = q + 1;
        }
        p = slotAnfang = fund(t, slotAnfang, slot);
        ++slot;
    }
}

// Calls treffer(stelle, slotAnfang, slot) for the first place of a word of one or two
// bytes in each slot of the block [d, e) that holds it: for words found in nearly every
// slot, whose places and the ends of slots are taken from each 32 bytes in turn, with no
// call between them. Only where dichtMoeglich().
template<typename F>
void sucheDicht(const char *d, const char *e, QByteArrayView nadel, F &&treffer)
{
#ifdef DORVAK_AVX2
    Bytesuche::Avx2::sucheInAbschnitten(d, e, nadel, Slotende, treffer);
#else
    Q_UNUSED(d);
    Q_UNUSED(e);
    Q_UNUSED(nadel);
    Q_UNUSED(treffer);
#endif
}

bool dichtMoeglich()
{
    return Bytesuche::mitAvx2();
}

bool enthaelt(const char *von, const char *bis, QByteArrayView nadel)
{
    return nadel.isEmpty() || ::memmem(von, size_t(bis - von), nadel.data(), size_t(nadel.size())) != nullptr;
}

// The cell of a place in a slot.
int spalteVon(const char *slotAnfang, const char *stelle)
{
    int spalte = 0;
    for (const char *q = slotAnfang;
         (q = static_cast<const char *>(std::memchr(q, uchar(Zellende), size_t(stelle - q)))) != nullptr; ++q)
        ++spalte;
    return spalte;
}

// The first rows found in table order, and how many there are.
class Sammler
{
public:
    Sammler(qsizetype hoechstens, bool alle) : m_hoechstens(std::max<qsizetype>(hoechstens, 0)), m_alle(alle) {}

    void nimm(qint64 row, int column)
    {
        ++m_anzahl;
        if (m_alle) {
            m_treffer.push_back({row, column, 0, 0});
            return;
        }
        if (qsizetype(m_treffer.size()) < m_hoechstens) {
            m_treffer.push_back({row, column, 0, 0});
            std::push_heap(m_treffer.begin(), m_treffer.end(), frueher);
        } else if (m_hoechstens > 0 && row < m_treffer.front().row) {
            std::pop_heap(m_treffer.begin(), m_treffer.end(), frueher);
            m_treffer.back() = {row, column, 0, 0};
            std::push_heap(m_treffer.begin(), m_treffer.end(), frueher);
        }
    }

    Volltextindex::Fund fund(bool pruefen, bool abgebrochen)
    {
        Volltextindex::Fund f;
        std::sort(m_treffer.begin(), m_treffer.end(), frueher);
        f.treffer = std::move(m_treffer);
        f.anzahl = m_anzahl;
        f.pruefen = pruefen;
        f.abgebrochen = abgebrochen;
        return f;
    }

private:
    static bool frueher(const Volltext::Treffer &a, const Volltext::Treffer &b) { return a.row < b.row; }

    qsizetype m_hoechstens;
    bool m_alle;
    std::vector<Volltext::Treffer> m_treffer;
    qint64 m_anzahl = 0;
};

// Whether the folded term at von sounds like code.
bool klingtWie(const char *von, const char *blockende, QByteArrayView code)
{
    const auto *bis = static_cast<const char *>(std::memchr(von, uchar(Zellende), size_t(blockende - von)));
    return Klangvergleich::klingtWie(von, bis, code);
}

bool codesEnthalten(const QByteArray &codes, QByteArrayView code)
{
    qsizetype a = 0;
    while (a < codes.size()) {
        const qsizetype e = codes.indexOf('.', a);
        if (QByteArrayView(codes).sliced(a, e - a) == code)
            return true;
        a = e + 1;
    }
    return false;
}

// The longest piece of the text without a lone surrogate, as UTF-8.
QByteArray ohneEinzelneSurrogate(const QString &text, bool &hatte)
{
    hatte = false;
    qsizetype besterAnfang = 0;
    qsizetype besteLaenge = 0;
    qsizetype anfang = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        bool einzeln = false;
        if (i < n) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            einzeln = c.isSurrogate();
        }
        if (i == n || einzeln) {
            hatte = hatte || einzeln;
            if (i - anfang > besteLaenge) {
                besterAnfang = anfang;
                besteLaenge = i - anfang;
            }
            anfang = i + 1;
        }
    }
    return QStringView(text).sliced(besterAnfang, besteLaenge).toUtf8();
}

} // namespace

// ---- The query ----

Volltextindex::Anfrage::Anfrage(QStringView text, bool nachKlang, qsizetype hoechstensGelistet)
    : klang(nachKlang), hoechstens(std::max<qsizetype>(hoechstensGelistet, 0))
{
    if (klang) {
        code = KoelnerPhonetik::code(text).toLatin1();
        nichts = code.isEmpty();
        return;
    }
    for (const Volltext::Wort &w : Volltext::woerter(text)) {
        Wort wort;
        if (w.genau) {
            // A word with a lone surrogate occurs in no cell: the cells are valid UTF-8.
            if (QString::fromUtf8(w.text.toUtf8()) != w.text) {
                woerter.clear();
                return;
            }
            // What the folded text must hold; the table decides.
            wort.text = Volltext::falte(w.text).toUtf8();
            wort.sicher = false;
        } else {
            const QString gefaltet = Volltext::falte(w.text);
            if (gefaltet.isEmpty())
                continue;
            bool einzeln = false;
            wort.text = ohneEinzelneSurrogate(gefaltet, einzeln);
            wort.sicher = !einzeln;
        }
        woerter.push_back(std::move(wort));
    }
    nichts = woerter.empty();
}

// ---- The snapshot ----

Volltextindex::Fund Volltextindex::Stand::finde(const Anfrage &anfrage, int teil, int teile,
                                                const std::atomic<bool> *abbruch) const
{
    const bool sicher =
        std::all_of(anfrage.woerter.begin(), anfrage.woerter.end(), [](const Anfrage::Wort &w) { return w.sicher; });
    Sammler sammler(anfrage.hoechstens, !sicher);
    if (anfrage.nichts || teile < 1 || teil < 0 || teil >= teile)
        return sammler.fund(!sicher, false);

    // The blocks of this part: those that begin in its share of the text.
    qint64 gesamt = 0;
    for (const Block &b : m_bloecke)
        gesamt += b.text->groesse;
    const qint64 von = gesamt * teil / teile;
    const qint64 bis = gesamt * (teil + 1) / teile;

    // The longest word leads: it is found most rarely; the others are looked for in the
    // slots where it is.
    size_t fuehrend = 0;
    for (size_t k = 1; k < anfrage.woerter.size(); ++k) {
        if (anfrage.woerter[k].text.size() > anfrage.woerter[fuehrend].text.size())
            fuehrend = k;
    }

    qint64 stelle = 0;
    for (const Block &b : m_bloecke) {
        const qint64 anfang = stelle;
        stelle += b.text->groesse;
        if (anfang < von || anfang >= bis)
            continue;
        if (abbruch && abbruch->load(std::memory_order_relaxed))
            return sammler.fund(!sicher, true);
        const Text &text = *b.text;
        const Zuordnung &zuordnung = *b.zuordnung;
        const char *d = text.daten;
        const char *e = d + text.groesse;

        if (anfrage.klang) {
            const char *p = d; // where slot pSlot begins
            quint32 pSlot = 0;
            const std::array<bool, 256> durch = Klangvergleich::durchlass(anfrage.code);
            size_t k = 0;
            for (quint32 slot = 0; slot < text.slotzahl; ++slot) {
                if (!durch[text.zeichen[slot]])
                    continue;
                const qint64 row = zuordnung.zeile(slot);
                if (row < 0)
                    continue;
                while (k < text.klang.size() && text.klang[k].first < slot)
                    ++k;
                // From the slot before or from the mark before, whichever is nearer.
                if (slot / MarkeJe != pSlot / MarkeJe) {
                    pSlot = slot / MarkeJe * MarkeJe;
                    p = d + text.marken[slot / MarkeJe];
                }
                p = ueberspringe(p, e, slot - pSlot);
                pSlot = slot;
                const bool gefunden = k < text.klang.size() && text.klang[k].first == slot
                                          ? codesEnthalten(text.klang[k].second, anfrage.code)
                                          : klingtWie(p, e, anfrage.code);
                if (gefunden)
                    sammler.nimm(row, Eintrag::Begriff);
            }
            continue;
        }

        const QByteArrayView nadel = anfrage.woerter[fuehrend].text;
        // The slot holds the leading word at treffer; is it found? The slot's end is looked
        // for only when it is needed.
        const auto nimm = [&](const char *treffer, const char *slotAnfang, quint32 slot, const char *ende) {
            const qint64 row = zuordnung.zeile(slot);
            if (row < 0)
                return;
            for (size_t k = 0; k < anfrage.woerter.size(); ++k) {
                if (k == fuehrend)
                    continue;
                if (!ende)
                    ende = static_cast<const char *>(std::memchr(treffer, uchar(Slotende), size_t(e - treffer)));
                if (!enthaelt(slotAnfang, ende, anfrage.woerter[k].text))
                    return;
            }
            int spalte = -1;
            if (sicher) {
                const char *erstes = treffer;
                if (fuehrend != 0) {
                    const QByteArray &w = anfrage.woerter.front().text;
                    erstes = static_cast<const char *>(
                        ::memmem(slotAnfang, size_t(ende - slotAnfang), w.data(), size_t(w.size())));
                }
                spalte = spalteVon(slotAnfang, erstes);
            }
            sammler.nimm(row, spalte);
        };
        const auto pruefeSlot = [&](const char *treffer, const char *slotAnfang, quint32 slot) {
            const auto *ende = static_cast<const char *>(std::memchr(treffer, uchar(Slotende), size_t(e - treffer)));
            nimm(treffer, slotAnfang, slot, ende);
            return ende + 1;
        };
        if (nadel.isEmpty()) {
            // No word gives the folded text anything to hold: every slot is a candidate.
            quint32 slot = 0;
            for (const char *p = d; p < e; ++slot)
                p = pruefeSlot(p, p, slot);
        } else if (nadel.size() <= 2 && dichtMoeglich()) {
            // One or two letters are in nearly every slot.
            sucheDicht(d, e, nadel,
                       [&](const char *t, const char *beginn, quint32 slot) { nimm(t, beginn, slot, nullptr); });
        } else {
            sucheImBlock(d, e, nadel, pruefeSlot);
        }
    }
    return sammler.fund(!sicher, false);
}

Volltextindex::Fund Volltextindex::Stand::vereine(std::vector<Fund> teile, const Anfrage &anfrage)
{
    Fund f;
    for (Fund &t : teile) {
        f.anzahl += t.anzahl;
        f.pruefen = f.pruefen || t.pruefen;
        f.abgebrochen = f.abgebrochen || t.abgebrochen;
        f.treffer.insert(f.treffer.end(), t.treffer.begin(), t.treffer.end());
    }
    std::sort(f.treffer.begin(), f.treffer.end(),
              [](const Volltext::Treffer &a, const Volltext::Treffer &b) { return a.row < b.row; });
    if (!f.pruefen && qsizetype(f.treffer.size()) > anfrage.hoechstens)
        f.treffer.resize(size_t(anfrage.hoechstens));
    return f;
}

// ---- Completing a search from the table ----

Volltext::Ergebnis Volltextindex::vervollstaendige(const LexikonTabelle &tabelle, QStringView anfrage, bool klang,
                                                   const Fund &fund, qsizetype hoechstens)
{
    Volltext::Ergebnis ergebnis;
    Volltext::Pruefung pruefung(tabelle, anfrage, klang);
    if (!fund.pruefen) {
        ergebnis.anzahl = fund.anzahl;
        for (const Volltext::Treffer &t : fund.treffer) {
            if (qsizetype(ergebnis.treffer.size()) >= hoechstens)
                break;
            if (const auto h = pruefung.treffer(t.row))
                ergebnis.treffer.push_back(*h);
            else
                --ergebnis.anzahl;
        }
        return ergebnis;
    }
    for (const Volltext::Treffer &t : fund.treffer) {
        const bool gelistet = qsizetype(ergebnis.treffer.size()) < hoechstens;
        if (const auto h = pruefung.treffer(t.row, gelistet)) {
            ++ergebnis.anzahl;
            if (gelistet)
                ergebnis.treffer.push_back(*h);
        }
    }
    return ergebnis;
}

Volltext::Ergebnis Volltextindex::suche(QStringView anfrage, qsizetype hoechstens) const
{
    const Anfrage a(anfrage, false, hoechstens);
    return vervollstaendige(m_tabelle, anfrage, false, m_stand->finde(a), hoechstens);
}

Volltext::Ergebnis Volltextindex::sucheKlang(QStringView wort, qsizetype hoechstens) const
{
    const Anfrage a(wort, true, hoechstens);
    return vervollstaendige(m_tabelle, wort, true, m_stand->finde(a), hoechstens);
}
