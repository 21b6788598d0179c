#include "lexicon/Eintrag.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/Zugleich.h"
#include "search/Klangvergleich.h"
#include "search/KoelnerPhonetik.h"
#include "search/VolltextindexIntern.h"

#include <QThread>
#include <QTimer>

#include <cstring>

// Writing the rows into blocks, at once or in slices, and publishing the snapshots.

using namespace VolltextindexIntern;

namespace {

// The codes of the term and, when it has more than one word, of each word, each ended by '.'.
QByteArray klangcodes(const QString &begriff)
{
    QByteArray codes = KoelnerPhonetik::code(begriff).toLatin1() + '.';
    bool raum = false;
    for (const QChar c : begriff)
        raum = raum || c.isSpace();
    if (!raum)
        return codes;
    Volltext::jedesWort(begriff, [&](qsizetype i, qsizetype laenge) {
        codes += KoelnerPhonetik::code(QStringView(begriff).sliced(i, laenge)).toLatin1() + '.';
        return false;
    });
    return codes;
}

// The rows von to bis - 1 in blocks.
std::vector<Block> schreibeBloecke(const LexikonTabelle &tabelle, qint64 von, qint64 bis)
{
    std::vector<Block> bloecke;
    Schreiber w(tabelle, bloecke);
    for (qint64 row = von; row < bis; ++row)
        w.schreibe(row);
    w.abschliessen();
    return bloecke;
}

} // namespace

// ---- Writing blocks ----

Schreiber::~Schreiber()
{
    Grossspeicher::gibSeiten(m_daten, m_platz);
}

void Schreiber::beginneMit(const Block &b)
{
    platzFuer(b.text->groesse);
    std::memcpy(m_daten, b.text->daten, size_t(b.text->groesse));
    m_groesse = b.text->groesse;
    m_klang = b.text->klang;
    m_zeichen.assign(b.text->zeichen.get(), b.text->zeichen.get() + b.text->slotzahl);
    m_marken = b.text->marken;
    m_zeilen.resize(b.text->slotzahl);
    for (quint32 s = 0; s < b.text->slotzahl; ++s)
        m_zeilen[s] = qint32(b.zuordnung->zeile(s));
    m_tote = b.zuordnung->tote;
}

void Schreiber::schreibe(qint64 row)
{
    m_zeile.clear();
    bool klangSicher = true;
    quint8 zeichen = Klangvergleich::Alle;
    QByteArray codes;
    for (int column = 0; column < Eintrag::Spalten; ++column) {
        if (column > 0)
            m_zeile += Zellende;
        if (!falteUtf8(m_tabelle.utf8(row, column), m_zeile, klangSicher)) {
            m_tabelle.cell(row, column, m_zelle);
            Volltext::falte(m_zelle, m_falt);
            m_zeile += m_falt.toStdString();
            for (const QChar c : std::as_const(m_zelle))
                klangSicher = klangSicher && tafel()[c.unicode()].klangSicher;
        }
        if (column == Eintrag::Begriff) {
            if (klangSicher)
                zeichen = Klangvergleich::zeichen(m_zeile.data(), m_zeile.data() + m_zeile.size());
            else
                codes = klangcodes(m_tabelle.cell(row, column));
        }
    }
    m_zeile += Slotende;

    if (m_groesse + qsizetype(m_zeile.size()) > qsizetype(m_platz) && !m_zeilen.empty())
        schliesse();
    platzFuer(m_groesse + qsizetype(m_zeile.size()));
    const auto slot = quint32(m_zeilen.size());
    if (slot % MarkeJe == 0)
        m_marken.push_back(quint32(m_groesse));
    std::memcpy(m_daten + m_groesse, m_zeile.data(), m_zeile.size());
    m_groesse += qsizetype(m_zeile.size());
    m_zeichen.push_back(zeichen);
    if (!klangSicher)
        m_klang.emplace_back(slot, std::move(codes));
    m_zeilen.push_back(qint32(row));
}

void Schreiber::abschliessen()
{
    if (!m_zeilen.empty())
        schliesse();
}

void Schreiber::platzFuer(qsizetype n)
{
    if (n <= qsizetype(m_platz))
        return;
    const size_t platz = std::max<size_t>(size_t(Blockgroesse), size_t(n));
    char *daten = Grossspeicher::holeSeiten(platz);
    if (m_groesse > 0)
        std::memcpy(daten, m_daten, size_t(m_groesse));
    Grossspeicher::gibSeiten(m_daten, m_platz);
    m_daten = daten;
    m_platz = platz;
}

void Schreiber::schliesse()
{
    auto text = std::make_shared<Text>();
    // A block that did not fill its memory (the last one) keeps no more than it needs.
    text->daten = m_daten;
    text->platz = Grossspeicher::kuerze(m_daten, m_platz, size_t(m_groesse));
    m_daten = nullptr;
    m_platz = 0;
    text->groesse = m_groesse;
    text->slotzahl = quint32(m_zeilen.size());
    text->klang = std::move(m_klang);
    text->zeichen = std::make_unique_for_overwrite<quint8[]>(m_zeichen.size());
    std::copy(m_zeichen.begin(), m_zeichen.end(), text->zeichen.get());
    text->marken = std::move(m_marken);
    auto zuordnung = std::make_shared<Zuordnung>();
    bool folge = m_tote == 0;
    for (size_t s = 1; s < m_zeilen.size() && folge; ++s)
        folge = m_zeilen[s] == m_zeilen[0] + qint32(s);
    if (folge) {
        zuordnung->erste = m_zeilen.empty() ? 0 : m_zeilen[0];
    } else {
        zuordnung->zeilen = std::move(m_zeilen);
        zuordnung->tote = m_tote;
    }
    m_bloecke.push_back({std::move(text), std::move(zuordnung)});
    m_groesse = 0;
    m_klang = {};
    m_zeichen.clear();
    m_marken = {};
    m_zeilen = {};
    m_tote = 0;
}

bool Volltextindex::Aufbau::Teil::schreibe(const QElapsedTimer &uhr)
{
    while (naechste < bis) {
        schreiber.schreibe(naechste++);
        if (naechste % 256 == 0 && uhr.elapsed() >= ScheibeMs)
            return false;
    }
    return true;
}

Volltextindex::Aufbau::Aufbau(const LexikonTabelle &tabelle) : zeilen(tabelle.rowCount())
{
    const qint64 mitte = zeilen >= ZweiFaedenAb && QThread::idealThreadCount() > 1 ? zeilen / 2 : zeilen;
    erster = std::make_unique<Teil>(tabelle, 0, mitte);
    zweiter = std::make_unique<Teil>(tabelle, mitte, zeilen);
}

// ---- Building the index ----

Volltextindex::Stand::Stand() = default;
Volltextindex::Stand::~Stand() = default;

qint64 Volltextindex::speicher() const
{
    qint64 n = qint64(sizeof(*this) + m_bloecke.capacity() * sizeof(Block));
    for (const Block &b : m_bloecke)
        n += b.text->speicher() + b.zuordnung->speicher();
    return n;
}

void Volltextindex::aufbauen()
{
    const qint64 zeilen = m_tabelle.rowCount();
    std::vector<Block> bloecke;
    // The table cannot change meanwhile: this thread waits here for the other.
    if (zeilen >= ZweiFaedenAb && QThread::idealThreadCount() > 1) {
        const qint64 mitte = zeilen / 2;
        std::vector<Block> zweite;
        zugleich([&] { zweite = schreibeBloecke(m_tabelle, mitte, zeilen); },
                 [&] { bloecke = schreibeBloecke(m_tabelle, 0, mitte); });
        bloecke.insert(bloecke.end(), std::make_move_iterator(zweite.begin()), std::make_move_iterator(zweite.end()));
    } else {
        bloecke = schreibeBloecke(m_tabelle, 0, zeilen);
    }
    m_bloecke = std::move(bloecke);
    m_zeilen = zeilen;
    m_slots = zeilen;
    m_tote = 0;
}

void Volltextindex::neuAufbauen()
{
    m_aufbau.reset();
    m_defekt = false;
    ++m_aufbauten;
    if (m_tabelle.rowCount() < ScheibenAb) {
        aufbauen();
        return veroeffentlichen();
    }
    m_aufbau = std::make_unique<Aufbau>(m_tabelle);
    QTimer::singleShot(0, this, [this, aufbau = m_aufbauten] {
        if (aufbau == m_aufbauten)
            baueWeiter();
    });
    // The snapshot is of the table as it was.
    emit geaendert();
}

void Volltextindex::baueWeiter()
{
    if (!m_aufbau)
        return;
    Aufbau &a = *m_aufbau;
    QElapsedTimer uhr;
    uhr.start();
    bool fertig = false;
    try {
        // The table cannot change meanwhile: this thread waits for the other.
        bool zweiterFertig = true;
        bool ersterFertig = false;
        auto erster = [&] { ersterFertig = a.erster->schreibe(uhr); };
        if (a.zweiter->naechste < a.zweiter->bis)
            zugleich([&] { zweiterFertig = a.zweiter->schreibe(uhr); }, erster);
        else
            erster();
        fertig = ersterFertig && zweiterFertig;
        if (fertig) {
            a.erster->schreiber.abschliessen();
            a.zweiter->schreiber.abschliessen();
        }
    } catch (...) {
        // No memory for the index: it stays not bereit() until the table changes again.
        m_aufbau.reset();
        m_defekt = true;
        return;
    }
    if (!fertig) {
        QTimer::singleShot(0, this, [this, aufbau = m_aufbauten] {
            if (aufbau == m_aufbauten)
                baueWeiter();
        });
        return;
    }
    std::vector<Block> bloecke = std::move(a.erster->bloecke);
    bloecke.insert(bloecke.end(), std::make_move_iterator(a.zweiter->bloecke.begin()),
                   std::make_move_iterator(a.zweiter->bloecke.end()));
    m_bloecke = std::move(bloecke);
    m_zeilen = a.zeilen;
    m_slots = a.zeilen;
    m_tote = 0;
    m_aufbau.reset();
    veroeffentlichen();
}

void Volltextindex::fertigstellen()
{
    if (bereit())
        return;
    m_aufbau.reset();
    m_defekt = false;
    ++m_aufbauten;
    aufbauen();
    veroeffentlichen();
}

void Volltextindex::veroeffentlichen()
{
    auto stand = std::make_shared<Stand>();
    stand->m_bloecke = m_bloecke;
    stand->m_zeilen = m_zeilen;
    stand->m_nummer = ++m_nummer;
    m_stand = std::move(stand);
    emit geaendert();
}

void Volltextindex::haengeAn(qint64 von, qint64 bis)
{
    std::vector<Block> neu;
    {
        // A short last block takes the rows; it is replaced once they are written.
        Schreiber w(m_tabelle, neu);
        const bool weiter = !m_bloecke.empty() && m_bloecke.back().text->groesse < OffenBis;
        if (weiter)
            w.beginneMit(m_bloecke.back());
        for (qint64 row = von; row <= bis; ++row)
            w.schreibe(row);
        w.abschliessen();
        if (weiter)
            m_bloecke.pop_back();
    }
    m_bloecke.insert(m_bloecke.end(), std::make_move_iterator(neu.begin()), std::make_move_iterator(neu.end()));
    m_slots += bis - von + 1;
}
