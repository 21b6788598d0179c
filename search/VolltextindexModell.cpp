#include "lexicon/LexikonTabelle.h"
#include "search/VolltextindexIntern.h"

// The index follows the table through the signals of its model: rows changed, inserted,
// removed or moved change the rows of the slots; anything else builds it anew.

using namespace VolltextindexIntern;

Volltextindex::Volltextindex(const LexikonTabelle &tabelle, QObject *parent) : QObject(parent), m_tabelle(tabelle)
{
    connect(&tabelle, &QAbstractItemModel::dataChanged, this, &Volltextindex::zeilenGeaendert);
    connect(&tabelle, &QAbstractItemModel::rowsInserted, this, &Volltextindex::zeilenEingefuegt);
    connect(&tabelle, &QAbstractItemModel::rowsRemoved, this, &Volltextindex::zeilenEntfernt);
    connect(&tabelle, &QAbstractItemModel::rowsMoved, this, &Volltextindex::zeilenVerschoben);
    // Rows in a new order, or other rows altogether: the index is built anew.
    const auto neu = [this] { neuAufbauen(); };
    connect(&tabelle, &QAbstractItemModel::layoutChanged, this, neu);
    connect(&tabelle, &QAbstractItemModel::modelReset, this, neu);
    connect(&tabelle, &QAbstractItemModel::columnsInserted, this, neu);
    connect(&tabelle, &QAbstractItemModel::columnsRemoved, this, neu);
    connect(&tabelle, &QAbstractItemModel::columnsMoved, this, neu);
    aufbauen();
    veroeffentlichen();
}

Volltextindex::~Volltextindex() = default;

bool Volltextindex::stimmt()
{
    if (m_zeilen == m_tabelle.rowCount())
        return true;
    aufbauen();
    return false;
}

template<typename F>
void Volltextindex::ordneZu(F neu)
{
    for (auto it = m_bloecke.begin(); it != m_bloecke.end();) {
        const Zuordnung &alt = *it->zuordnung;
        const quint32 slotzahl = it->text->slotzahl;
        if (alt.folge()) {
            const qint64 erste = neu(alt.erste);
            bool verschoben = erste >= 0;
            for (quint32 s = 1; s < slotzahl && verschoben; ++s)
                verschoben = neu(alt.erste + s) == erste + s;
            if (verschoben) {
                if (erste != alt.erste) {
                    auto z = std::make_shared<Zuordnung>(alt);
                    z->erste = erste;
                    it->zuordnung = std::move(z);
                }
                ++it;
                continue;
            }
        }
        auto z = std::make_shared<Zuordnung>();
        z->zeilen.resize(slotzahl);
        bool anders = alt.folge();
        for (quint32 s = 0; s < slotzahl; ++s) {
            const qint64 row = alt.zeile(s);
            const qint64 r = row < 0 ? -1 : neu(row);
            anders = anders || r != row;
            z->zeilen[s] = qint32(r);
            if (r < 0)
                ++z->tote;
        }
        m_tote += z->tote - alt.tote;
        if (z->tote == slotzahl) {
            // No row left in the block.
            m_slots -= slotzahl;
            m_tote -= slotzahl;
            it = m_bloecke.erase(it);
            continue;
        }
        if (anders)
            it->zuordnung = std::move(z);
        ++it;
    }
}

void Volltextindex::totLassen(qint64 row)
{
    for (auto it = m_bloecke.begin(); it != m_bloecke.end(); ++it) {
        const Zuordnung &alt = *it->zuordnung;
        const quint32 slotzahl = it->text->slotzahl;
        qint64 slot = -1;
        if (alt.folge()) {
            if (row >= alt.erste && row < alt.erste + slotzahl && !alt.tot(quint32(row - alt.erste)))
                slot = row - alt.erste;
        } else if (const auto s = std::find(alt.zeilen.begin(), alt.zeilen.end(), qint32(row)); s != alt.zeilen.end()) {
            slot = s - alt.zeilen.begin();
        }
        if (slot < 0)
            continue;
        ++m_tote;
        if (alt.tote + 1 == slotzahl) {
            m_slots -= slotzahl;
            m_tote -= slotzahl;
            m_bloecke.erase(it);
            return;
        }
        auto z = std::make_shared<Zuordnung>(alt);
        if (z->folge())
            z->totListe.insert(std::upper_bound(z->totListe.begin(), z->totListe.end(), quint32(slot)), quint32(slot));
        else
            z->zeilen[size_t(slot)] = -1;
        z->tote = alt.tote + 1;
        it->zuordnung = std::move(z);
        return;
    }
}

void Volltextindex::zeilenGeaendert(const QModelIndex &oben, const QModelIndex &unten)
{
    if (m_aufbau) {
        // Rows the build has not come to are read as they are now.
        if (oben.isValid() && unten.isValid() && oben.row() == unten.row() && !m_aufbau->gelesen(oben.row()))
            return emit geaendert();
        return neuAufbauen();
    }
    if (!oben.isValid() || !unten.isValid() || !stimmt()) {
        aufbauen();
        return veroeffentlichen();
    }
    const qint64 von = std::max(0, oben.row());
    const qint64 bis = std::min<qint64>(unten.row(), m_zeilen - 1);
    if (bis < von)
        return;
    // Many rows, or many dead slots: built anew, the slots again in the order of the rows.
    if ((bis - von + 1) * 8 > m_zeilen || (m_tote + bis - von + 1) * 32 > m_slots + 4096)
        return neuAufbauen();
    for (qint64 row = von; row <= bis; ++row)
        totLassen(row);
    haengeAn(von, bis);
    veroeffentlichen();
}

void Volltextindex::zeilenEingefuegt(const QModelIndex &parent, int erste, int letzte)
{
    if (parent.isValid())
        return;
    if (m_aufbau)
        return neuAufbauen();
    const qint64 anzahl = qint64(letzte) - erste + 1;
    if (m_zeilen + anzahl != m_tabelle.rowCount() || erste > m_zeilen) {
        aufbauen();
        return veroeffentlichen();
    }
    if (erste < m_zeilen)
        ordneZu([erste, anzahl](qint64 row) { return row >= erste ? row + anzahl : row; });
    m_zeilen += anzahl;
    haengeAn(erste, letzte);
    veroeffentlichen();
}

void Volltextindex::zeilenEntfernt(const QModelIndex &parent, int erste, int letzte)
{
    if (parent.isValid())
        return;
    if (m_aufbau)
        return neuAufbauen();
    const qint64 anzahl = qint64(letzte) - erste + 1;
    if (m_zeilen - anzahl != m_tabelle.rowCount()) {
        aufbauen();
        return veroeffentlichen();
    }
    ordneZu([erste, letzte, anzahl](qint64 row) { return row < erste ? row : row > letzte ? row - anzahl : -1; });
    m_zeilen -= anzahl;
    if (m_tote * 32 > m_slots + 4096)
        return neuAufbauen();
    veroeffentlichen();
}

void Volltextindex::zeilenVerschoben(const QModelIndex &parent, int erste, int letzte, const QModelIndex &ziel, int vor)
{
    if (parent.isValid() || ziel.isValid())
        return;
    if (m_aufbau)
        return neuAufbauen();
    const qint64 anzahl = qint64(letzte) - erste + 1;
    if (vor > letzte + 1) {
        // The rows go down: those between move up by their number.
        ordneZu([=](qint64 row) {
            if (row >= erste && row <= letzte)
                return row - erste + vor - anzahl;
            if (row > letzte && row < vor)
                return row - anzahl;
            return row;
        });
    } else if (vor < erste) {
        ordneZu([=](qint64 row) {
            if (row >= erste && row <= letzte)
                return row - erste + vor;
            if (row >= vor && row < erste)
                return row + anzahl;
            return row;
        });
    }
    veroeffentlichen();
}
