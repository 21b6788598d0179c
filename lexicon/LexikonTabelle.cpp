#include "lexicon/LexikonTabelle.h"

#include "lexicon/Laeufe.h"
#include "lexicon/Schluesselsortierung.h"
#include "lexicon/Sortierschluessel.h"

#include <QMimeData>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// Row counts never come near 2^31; the view API counts in int.
int alsInt(qint64 n)
{
    return int(n);
}

// Ranges of many pieces are removed with a model reset rather than one signal pair each.
constexpr size_t EinzelneBereicheHoechstens = 8;

// Drops every row i for which weg(i) holds, asked in ascending order, in one pass in
// place: each kept row moves up once.
template<typename Weg>
void verdichte(Zeilenspeicher &tabelle, Weg weg)
{
    auto &zeilen = tabelle.zeilen();
    size_t ziel = 0;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (weg(i))
            continue;
        if (ziel != i)
            zeilen[ziel] = std::move(zeilen[i]);
        ++ziel;
    }
    zeilen.resize(ziel);
}

} // namespace

LexikonTabelle::LexikonTabelle(QObject *parent) : QAbstractTableModel(parent) {}

int LexikonTabelle::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : alsInt(qint64(m_zeilen.size()));
}

int LexikonTabelle::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Spalten;
}

QVariant LexikonTabelle::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::EditRole)
        return cell(index.row(), index.column());
    if (role == Qt::DisplayRole) {
        // What a view shows, or reads to a screen reader, is a cell's beginning: laid out
        // whole, a cell of megabytes would hold the window for minutes.
        if (utf8(index.row(), index.column()).size() <= GezeigtHoechstens)
            return cell(index.row(), index.column());
        QString anfang = m_zeilen.anfang(size_t(index.row()), index.column(), GezeigtHoechstens + 1);
        if (anfang.size() > GezeigtHoechstens) {
            anfang.truncate(GezeigtHoechstens);
            anfang += u'…';
        }
        return anfang;
    }
    return {};
}

bool LexikonTabelle::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

QVariant LexikonTabelle::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Spalten)
        return m_ueberschriften[size_t(section)];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags LexikonTabelle::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
           | Qt::ItemNeverHasChildren;
}

bool LexikonTabelle::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count < 1 || qint64(row) + count > qint64(m_zeilen.size()))
        return false;
    std::vector<Zeilenaenderung::Lauf> stellen{{quint32(row), quint32(count)}};
    std::vector<Zeilenspeicher::Zeile> weg = entnimm(stellen);
    melde(Zeilenaenderung{false, std::move(stellen), std::move(weg)});
    return true;
}

void LexikonTabelle::sort(int column, Qt::SortOrder order)
{
    sortByColumn(column, order);
}

Qt::DropActions LexikonTabelle::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList LexikonTabelle::mimeTypes() const
{
    return {QString(ZeilenMimeTyp)};
}

QMimeData *LexikonTabelle::mimeData(const QModelIndexList &indexes) const
{
    // Rows are only moved within the list, and the list knows which rows it drags;
    // copying the cells of a large selection into the drag would be wasted work.
    if (indexes.isEmpty())
        return nullptr;
    auto *mime = new QMimeData;
    mime->setData(QString(ZeilenMimeTyp), {});
    return mime;
}

void LexikonTabelle::setCell(qint64 row, int column, QStringView text)
{
    if (!gueltig(row, column))
        return;
    QString alt = cell(row, column);
    if (alt == text)
        return;
    m_zeilen.setzeZelle(size_t(row), column, text);
    // The order of the other columns stays as it was.
    const auto ordnung = m_ordnung;
    vergissLaeufe();
    m_ordnung = ordnung;
    m_ordnung[size_t(column)].reset();
    const QModelIndex i = index(alsInt(row), column);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    if (m_protokoll)
        melde(Zellenaenderung{row, column, std::move(alt), text.toString()});
}

void LexikonTabelle::appendRow(QStringView begriff)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_zeilen.emplace_back(begriff, QStringView(), QStringView(), QStringView());
    vergissLaeufe();
    endInsertRows();
    melde(Zeilenaenderung{true, {{quint32(row), 1}}, {}});
}

void LexikonTabelle::removeAllRows()
{
    beginResetModel();
    m_zeilen = {};
    vergissLaeufe();
    endResetModel();
    if (m_protokoll)
        m_protokoll->neuerInhalt();
}

void LexikonTabelle::setHeadings(QStringView tabGetrennt)
{
    const auto teile = tabGetrennt.split(u'\t');
    for (int c = 0; c < Spalten; ++c)
        m_ueberschriften[size_t(c)] = c < teile.size() ? teile[c].toString() : QString();
    emit headerDataChanged(Qt::Horizontal, 0, Spalten - 1);
}

void LexikonTabelle::ersetzeAlle(Zeilenspeicher zeilen)
{
    beginResetModel();
    m_zeilen = std::move(zeilen);
    vergissLaeufe();
    endResetModel();
    if (m_protokoll)
        m_protokoll->neuerInhalt();
}

void LexikonTabelle::haengeAn(Zeilenspeicher zeilen)
{
    if (zeilen.empty())
        return;
    const int erste = rowCount();
    const auto anzahl = quint32(zeilen.size());
    beginInsertRows({}, erste, alsInt(qint64(erste) + qint64(zeilen.size()) - 1));
    m_zeilen.haengeAn(std::move(zeilen));
    vergissLaeufe();
    endInsertRows();
    melde(Zeilenaenderung{true, {{quint32(erste), anzahl}}, {}});
}

void LexikonTabelle::entferneBereiche(const Bereiche &bereiche)
{
    std::vector<Zeilenaenderung::Lauf> stellen;
    stellen.reserve(bereiche.size());
    for (const auto &[erste, letzte] : bereiche) {
        if (erste < 0 || letzte < erste || letzte >= qint64(m_zeilen.size()))
            continue;
        if (!stellen.empty() && stellen.back().erste + stellen.back().anzahl == quint32(erste))
            stellen.back().anzahl += quint32(letzte - erste + 1);
        else
            stellen.push_back({quint32(erste), quint32(letzte - erste + 1)});
    }
    if (stellen.empty())
        return;
    std::vector<Zeilenspeicher::Zeile> weg = entnimm(stellen);
    melde(Zeilenaenderung{false, std::move(stellen), std::move(weg)});
}

void LexikonTabelle::entferneMarkierte(const std::vector<bool> &weg)
{
    std::vector<Zeilenaenderung::Lauf> stellen;
    for (size_t i = 0; i < weg.size(); ++i) {
        if (!weg[i])
            continue;
        if (!stellen.empty() && stellen.back().erste + stellen.back().anzahl == i)
            ++stellen.back().anzahl;
        else
            stellen.push_back({quint32(i), 1});
    }
    if (stellen.empty())
        return;
    std::vector<Zeilenspeicher::Zeile> zeilen = entnimm(stellen);
    melde(Zeilenaenderung{false, std::move(stellen), std::move(zeilen)});
}

std::vector<Zeilenspeicher::Zeile> LexikonTabelle::entnimm(const std::vector<Zeilenaenderung::Lauf> &stellen)
{
    size_t anzahl = 0;
    for (const auto &l : stellen)
        anzahl += l.anzahl;
    std::vector<Zeilenspeicher::Zeile> weg;
    weg.reserve(anzahl); // the only allocation: before anything moves
    auto &zeilen = m_zeilen.zeilen();
    for (const auto &l : stellen)
        weg.insert(weg.end(), zeilen.begin() + l.erste, zeilen.begin() + l.erste + l.anzahl);
    if (stellen.size() <= EinzelneBereicheHoechstens) {
        // From the bottom up, so the runs still to come keep their places.
        for (auto it = stellen.rbegin(); it != stellen.rend(); ++it) {
            beginRemoveRows({}, alsInt(it->erste), alsInt(qint64(it->erste) + it->anzahl - 1));
            zeilen.erase(zeilen.begin() + it->erste, zeilen.begin() + it->erste + it->anzahl);
            vergissLaeufe();
            endRemoveRows();
        }
        return weg;
    }
    beginResetModel();
    size_t l = 0;
    verdichte(m_zeilen, [&](size_t i) {
        while (l < stellen.size() && i >= size_t(stellen[l].erste) + stellen[l].anzahl)
            ++l;
        return l < stellen.size() && i >= stellen[l].erste;
    });
    vergissLaeufe();
    endResetModel();
    return weg;
}

void LexikonTabelle::setzeEin(const std::vector<Zeilenaenderung::Lauf> &stellen,
                              std::vector<Zeilenspeicher::Zeile> &zeilen)
{
    auto &tabelle = m_zeilen.zeilen();
    if (stellen.size() <= EinzelneBereicheHoechstens) {
        // From the top down: each run goes to the place it has once the runs above it are in.
        auto von = zeilen.cbegin();
        for (const auto &l : stellen) {
            beginInsertRows({}, alsInt(l.erste), alsInt(qint64(l.erste) + l.anzahl - 1));
            tabelle.insert(tabelle.begin() + l.erste, von, von + l.anzahl);
            von += l.anzahl;
            vergissLaeufe();
            endInsertRows();
        }
    } else {
        // In place, from the back: the rows below the last run move down by the rows still to
        // come in, then that run goes in, and so on up. The removal left the room reserved.
        const size_t alt = tabelle.size();
        tabelle.reserve(alt + zeilen.size()); // may fail, before anything has changed
        beginResetModel();
        tabelle.resize(alt + zeilen.size());
        size_t lese = alt;
        size_t schreibe = tabelle.size();
        size_t von = zeilen.size();
        for (auto l = stellen.rbegin(); l != stellen.rend(); ++l) {
            const size_t ende = size_t(l->erste) + l->anzahl;
            const size_t darunter = schreibe - ende;
            std::move_backward(tabelle.begin() + qsizetype(lese - darunter), tabelle.begin() + qsizetype(lese),
                               tabelle.begin() + qsizetype(schreibe));
            lese -= darunter;
            von -= l->anzahl;
            std::copy(zeilen.begin() + qsizetype(von), zeilen.begin() + qsizetype(von + l->anzahl),
                      tabelle.begin() + qsizetype(l->erste));
            schreibe = l->erste;
        }
        vergissLaeufe();
        endResetModel();
    }
    zeilen = {};
}

void LexikonTabelle::entferneWiederholungen(const std::function<bool(const Eintrag &, const Eintrag &)> &gleich)
{
    // Each row is compared with its original predecessor, as a bottom-up removal would do,
    // so the decisions are all made before anything moves.
    std::vector<bool> weg(m_zeilen.size(), false);
    Eintrag vorige = m_zeilen.size() > 0 ? m_zeilen.eintrag(0) : Eintrag();
    for (size_t i = 1; i < m_zeilen.size(); ++i) {
        Eintrag diese = m_zeilen.eintrag(i);
        if (gleich(vorige, diese))
            weg[i] = true;
        vorige = std::move(diese);
    }
    entferneMarkierte(weg);
}

void LexikonTabelle::entferneWiederholungen(int column,
                                            const std::function<int(const Zeilenspeicher &, size_t, size_t)> &vergleich)
{
    // All decisions are made before anything moves.
    std::vector<bool> weg(m_zeilen.size(), false);
    std::vector<quint32> hilfe;
    const bool bekannt = m_laeufe.column == column;
    const size_t n = m_zeilen.size();
    size_t vorab = 0;
    for (size_t von = 0; von < n;) {
        if (bekannt) {
            // After a sort the rows' text lies scattered, and only rows in runs are read:
            // ask for those a few rows ahead.
            for (vorab = std::max(vorab, von); vorab < std::min(n, von + 32); ++vorab) {
                if (m_laeufe.gleichWieVorige[vorab] || (vorab + 1 < n && m_laeufe.gleichWieVorige[vorab + 1])) {
                    const Zeilenspeicher::Zeile &z = m_zeilen.zeile(vorab);
                    __builtin_prefetch(z.text);
                    __builtin_prefetch(z.text + z.laenge() - 1);
                }
            }
        }
        const size_t bis = size_t(laufEnde(qint64(von), column));
        if (bis - von > 1)
            Laeufe::wiederholungen(m_zeilen, von, bis, vergleich, hilfe, [&](size_t, size_t i) { weg[i] = true; });
        von = bis;
    }
    entferneMarkierte(weg);
}

qint64 LexikonTabelle::laufEnde(qint64 von, int column) const
{
    if (m_laeufe.column != column)
        return qint64(Laeufe::ende(m_zeilen, size_t(von), column));
    qint64 i = von + 1;
    while (i < qint64(m_zeilen.size()) && m_laeufe.gleichWieVorige[size_t(i)])
        ++i;
    return i;
}

size_t LexikonTabelle::gibUnbenutztenTextFrei()
{
    std::vector<std::span<const Zeilenspeicher::Zeile>> gehalten;
    if (m_protokoll)
        m_protokoll->gehalteneZeilen([&](std::span<const Zeilenspeicher::Zeile> z) { gehalten.push_back(z); });
    return m_zeilen.gibUnbenutzteBloeckeFrei(gehalten);
}

LexikonTabelle::Ordnung LexikonTabelle::ordnung(int column) const
{
    if (column < 0 || column >= Spalten)
        return Ordnung::Ungeordnet;
    std::optional<Ordnung> &bekannt = m_ordnung[size_t(column)];
    if (bekannt)
        return *bekannt;
    // Each row against the one before, until the rows are seen to go both ways.
    bool aufsteigend = true;
    bool absteigend = true;
    (void)m_zeilen.durchlaufe(1, m_zeilen.size(), [&](size_t i) {
        const int r = Sortierschluessel::vergleicheUtf8(m_zeilen.utf8(i - 1, column), m_zeilen.utf8(i, column));
        aufsteigend = aufsteigend && r <= 0;
        absteigend = absteigend && r >= 0;
        return aufsteigend || absteigend;
    });
    bekannt = aufsteigend ? Ordnung::Aufsteigend : absteigend ? Ordnung::Absteigend : Ordnung::Ungeordnet;
    return *bekannt;
}

void LexikonTabelle::vergissLaeufe() noexcept
{
    m_ordnung.fill(std::nullopt);
    m_laeufe.column = -1;
    m_laeufe.gleichWieVorige.clear();
}

void LexikonTabelle::sortByColumn(int column, Qt::SortOrder order)
{
    if (m_zeilen.size() < 2 || column < 0 || column >= Spalten)
        return;
    // Which neighbours have equal keys comes nearly free with the sort, and spares the
    // duplicate commands that follow a sort reading every row's text again.
    Schluesselsortierung::Ergebnis sortiert = Schluesselsortierung::sortiere(m_zeilen, column, order);
    ordneNeu(std::move(sortiert.reihenfolge), true);
    m_ordnung[size_t(column)] = order == Qt::AscendingOrder ? Ordnung::Aufsteigend : Ordnung::Absteigend;
    m_laeufe.column = column;
    m_laeufe.gleichWieVorige = std::move(sortiert.gleichWieVorige);
}

void LexikonTabelle::verschiebeZeilen(const Bereiche &bereiche, qint64 ziel)
{
    std::vector<bool> bewegt(m_zeilen.size(), false);
    std::vector<quint32> gezogen;
    for (const auto &[erste, letzte] : bereiche) {
        for (qint64 r = erste; r <= letzte; ++r) {
            bewegt[size_t(r)] = true;
            gezogen.push_back(quint32(r));
        }
    }
    if (gezogen.empty())
        return;
    Reihenfolge reihenfolge;
    reihenfolge.reserve(m_zeilen.size());
    for (qint64 r = 0; r <= qint64(m_zeilen.size()); ++r) {
        if (r == ziel)
            reihenfolge.insert(reihenfolge.end(), gezogen.begin(), gezogen.end());
        if (r < qint64(m_zeilen.size()) && !bewegt[size_t(r)])
            reihenfolge.push_back(quint32(r));
    }
    ordneNeu(std::move(reihenfolge));
}

// Undecorate: row i of the new order is the former row reihenfolge[i]. Selections and
// other persistent indexes follow their rows.
//
// Strongly exception-safe: everything that allocates comes before the first row moves,
// and a failure after layoutAboutToBeChanged still sends layoutChanged, so the views are
// never left halfway. Moving the rows allocates nothing and cannot fail. (Only Qt's own
// bookkeeping in changePersistentIndexList could fail halfway and leave some persistent
// indexes on their new rows; the rows themselves have not moved then.)
void LexikonTabelle::ordneNeu(Reihenfolge reihenfolge, bool sortiert)
{
    static_assert(std::is_trivially_copyable_v<Zeilenspeicher::Zeile>);
    // Everything that allocates comes first.
    Zeilenspeicher::Zeilen neu(m_zeilen.size());
    Reihenfolge neueStelle(m_zeilen.size());
    for (size_t i = 0; i < reihenfolge.size(); ++i)
        neueStelle[reihenfolge[i]] = quint32(i);

    try {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // The views make their persistent indexes when they hear of the change.
        const QModelIndexList alt = persistentIndexList();
        QModelIndexList jetzt;
        jetzt.reserve(alt.size());
        for (const QModelIndex &i : alt)
            jetzt.append(index(alsInt(neueStelle[size_t(i.row())]), i.column()));
        changePersistentIndexList(alt, jetzt);
    } catch (...) {
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        throw;
    }

    // The records are gathered in their new order; moving them cannot fail.
    auto &zeilen = m_zeilen.zeilen();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (i + 16 < zeilen.size())
            __builtin_prefetch(&zeilen[reihenfolge[i + 16]]);
        neu[i] = zeilen[reihenfolge[i]];
    }
    zeilen.swap(neu);
    vergissLaeufe();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    if (m_protokoll) {
        bool gleich = true;
        for (size_t i = 0; gleich && i < reihenfolge.size(); ++i)
            gleich = reihenfolge[i] == i;
        if (!gleich)
            melde(Umordnung{std::move(reihenfolge), sortiert});
    }
}

void LexikonTabelle::melde(Aenderung aenderung)
{
    if (m_protokoll)
        m_protokoll->geaendert(std::move(aenderung));
}

void LexikonTabelle::nimmZurueck(Aenderung &aenderung)
{
    wende(aenderung, true);
}

void LexikonTabelle::machNochmal(Aenderung &aenderung)
{
    wende(aenderung, false);
}

void LexikonTabelle::wende(Aenderung &aenderung, bool zurueck)
{
    // What happens here is no new change.
    struct Still
    {
        Protokoll *&protokoll;
        Protokoll *gemerkt = std::exchange(protokoll, nullptr);
        ~Still() { protokoll = gemerkt; }
    } still{m_protokoll};

    if (auto *z = std::get_if<Zellenaenderung>(&aenderung)) {
        setCell(z->row, z->column, zurueck ? z->alt : z->neu);
    } else if (auto *r = std::get_if<Zeilenaenderung>(&aenderung)) {
        if (r->eingefuegt != zurueck)
            setzeEin(r->stellen, r->zeilen);
        else
            r->zeilen = entnimm(r->stellen);
    } else if (auto *u = std::get_if<Umordnung>(&aenderung)) {
        if (!zurueck) {
            ordneNeu(u->reihenfolge);
        } else {
            Reihenfolge vorher(u->reihenfolge.size());
            for (size_t i = 0; i < vorher.size(); ++i)
                vorher[u->reihenfolge[i]] = quint32(i);
            ordneNeu(std::move(vorher));
        }
    }
}
