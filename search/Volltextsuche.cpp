#include "search/Volltextsuche.h"

#include "lexicon/LexikonTabelle.h"
#include "search/Volltextindex.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

// A table of fewer rows is searched on one thread: more would cost more than they save.
constexpr qint64 TeileAb = 50'000;
// How long a slice of the check against the table may take before other events come.
constexpr qint64 ScheibeMs = 8;

} // namespace

// One query searched in one snapshot, in parts on the threads.
struct Volltextsuche::Lauf
{
    std::shared_ptr<const Volltextindex::Stand> stand;
    Volltextindex::Anfrage anfrage;
    std::atomic<bool> abbruch{false};
    std::atomic<int> offen{0};
    std::vector<Volltextindex::Fund> teile;
};

// The rows the index left to be checked against the table, and how far the check has come.
struct Volltextsuche::Pruefen
{
    Pruefen(const LexikonTabelle &tabelle, const QString &anfrage, bool klang, quint64 stand)
        : pruefung(tabelle, anfrage, klang), nummer(stand)
    {}

    Volltext::Pruefung pruefung;
    quint64 nummer;
    quint64 lauf = 0;
    std::vector<Volltext::Treffer> kandidaten;
    size_t naechste = 0;
    Volltext::Ergebnis ergebnis;
};

Volltextsuche::Volltextsuche(const LexikonTabelle &tabelle, QObject *parent)
    : QObject(parent), m_tabelle(tabelle), m_index(std::make_unique<Volltextindex>(tabelle))
{
    m_faeden.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
    connect(m_index.get(), &Volltextindex::geaendert, this, [this] {
        if (!m_aktiv)
            return;
        // What was found or is being found is of a table that is no more; the result
        // comes from a new search, once for all the changes of this turn.
        gibAuf();
        m_laeuft = true;
        if (m_geplant)
            return;
        m_geplant = true;
        QTimer::singleShot(0, this, [this] {
            m_geplant = false;
            if (m_aktiv)
                starte();
        });
    });
}

Volltextsuche::~Volltextsuche()
{
    gibAuf();
    m_faeden.waitForDone();
}

void Volltextsuche::suche(const QString &anfrage, bool klang)
{
    m_anfrage = anfrage;
    m_klang = klang;
    m_aktiv = true;
    starte();
}

void Volltextsuche::halt()
{
    m_aktiv = false;
    m_laeuft = false;
    gibAuf();
}

void Volltextsuche::gibAuf()
{
    if (m_lauf)
        m_lauf->abbruch = true;
    m_lauf.reset();
    m_pruefen.reset();
}

void Volltextsuche::starte()
{
    gibAuf();
    m_laeuft = true;
    // The index is being built anew: it says when it is done, and the search starts then.
    if (!m_index->bereit())
        return;
    auto lauf = std::make_shared<Lauf>();
    lauf->stand = m_index->stand();
    lauf->anfrage = Volltextindex::Anfrage(m_anfrage, m_klang, Hoechstens);
    if (lauf->anfrage.nichts) {
        m_laeuft = false;
        emit gefunden({});
        return;
    }
    const int teile = lauf->stand->zeilen() >= TeileAb ? m_faeden.maxThreadCount() : 1;
    lauf->teile.resize(size_t(teile));
    lauf->offen = teile;
    m_lauf = lauf;
    for (int teil = 0; teil < teile; ++teil) {
        m_faeden.start([this, lauf, teil, teile] {
            lauf->teile[size_t(teil)] = lauf->stand->finde(lauf->anfrage, teil, teile, &lauf->abbruch);
            // The last part reports back; a search given up reports nothing. This object
            // waits for the threads before it goes.
            if (--lauf->offen == 0 && !lauf->abbruch)
                QMetaObject::invokeMethod(
                    this, [this, lauf] { fertig(lauf); }, Qt::QueuedConnection);
        });
    }
}

void Volltextsuche::fertig(const std::shared_ptr<Lauf> &lauf)
{
    // A newer query, or a change of the table since: its own search is on the way.
    if (lauf != m_lauf || lauf->abbruch || !m_index->bereit() || lauf->stand->nummer() != m_index->stand()->nummer())
        return;
    m_lauf.reset();
    Volltextindex::Fund fund = Volltextindex::Stand::vereine(std::move(lauf->teile), lauf->anfrage);
    if (!fund.pruefen) {
        m_laeuft = false;
        emit gefunden({std::move(fund.treffer), fund.anzahl});
        return;
    }
    m_pruefen = std::make_unique<Pruefen>(m_tabelle, m_anfrage, m_klang, lauf->stand->nummer());
    m_pruefen->kandidaten = std::move(fund.treffer);
    m_pruefen->lauf = ++m_pruefungen;
    pruefeWeiter();
}

void Volltextsuche::pruefeWeiter()
{
    if (!m_pruefen || !m_index->bereit() || m_pruefen->nummer != m_index->stand()->nummer())
        return;
    Pruefen &p = *m_pruefen;
    const Pruefen *const diese = m_pruefen.get();
    QElapsedTimer uhr;
    uhr.start();
    while (p.naechste < p.kandidaten.size()) {
        // Now and then the other events come first.
        if (p.naechste % 256 == 0 && uhr.elapsed() >= ScheibeMs) {
            // Only this check goes on there, not one that took its place meanwhile.
            QTimer::singleShot(0, this, [this, diese, lauf = p.lauf] {
                if (m_pruefen.get() == diese && m_pruefen->lauf == lauf)
                    pruefeWeiter();
            });
            return;
        }
        const qint64 row = p.kandidaten[p.naechste++].row;
        if (const auto t = p.pruefung.treffer(row, false)) {
            ++p.ergebnis.anzahl;
            if (qsizetype(p.ergebnis.treffer.size()) < Hoechstens)
                p.ergebnis.treffer.push_back(*t);
        }
    }
    const Volltext::Ergebnis ergebnis = std::move(p.ergebnis);
    m_pruefen.reset();
    m_laeuft = false;
    emit gefunden(ergebnis);
}
