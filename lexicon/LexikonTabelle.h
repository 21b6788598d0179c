#pragma once

#include "lexicon/Aenderung.h"
#include "lexicon/Eintrag.h"
#include "lexicon/Zeilenspeicher.h"

#include <QAbstractTableModel>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The lexicon table: ordered rows of four cells (Begriff, deutsch, Art, englisch) and the
// four column headings. The list view shows it row for row. The rows' text is held
// compactly as UTF-8 (see Zeilenspeicher); a cell becomes a QString when it is asked for.
//
// The named table operations are those the rest of the program uses; the bulk operations
// (load, merge, sort, removing many rows) change the table and tell the views once.
class LexikonTabelle final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Disjoint row ranges [first, last], ascending.
    using Bereiche = std::vector<std::pair<qint64, qint64>>;

    static constexpr int Spalten = Eintrag::Spalten;

    // How the rows stand by the sort keys of a column (the list's compare rule).
    enum class Ordnung { Aufsteigend, Absteigend, Ungeordnet };

    // Whoever keeps the table's changes, to take them back: it hears of every change of
    // the rows, once it is made.
    class Protokoll
    {
    public:
        virtual ~Protokoll() = default;
        virtual void geaendert(Aenderung aenderung) = 0;
        // The table holds other rows now (a file was loaded, the table emptied): changes
        // kept so far refer to rows that are gone.
        virtual void neuerInhalt() = 0;
        // Calls jede for each set of rows the protocol keeps out of the table (rows removed,
        // which an undo brings back): their text must stay.
        virtual void gehalteneZeilen(const std::function<void(std::span<const Zeilenspeicher::Zeile>)> &jede) const = 0;
    };
    static constexpr QLatin1StringView ZeilenMimeTyp{"application/x-dorvak-zeilen"};

    // How many characters of a cell data() gives for display; a longer cell ends in "…"
    // there. The edit role gives the whole cell.
    static constexpr qsizetype GezeigtHoechstens = 2'000;

    explicit LexikonTabelle(QObject *parent = nullptr);

    // QAbstractItemModel
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    [[nodiscard]] Qt::DropActions supportedDropActions() const override;
    [[nodiscard]] QStringList mimeTypes() const override;
    [[nodiscard]] QMimeData *mimeData(const QModelIndexList &indexes) const override;

    // The table operations
    [[nodiscard]] qint64 lastRow() const { return qint64(m_zeilen.size()) - 1; }
    // The text of a cell; empty for a row or column outside the table, as data() gives no
    // value for an invalid index: a caller that reads past the last row (an empty table,
    // a stale row number) gets an empty text, never memory that is not the table's.
    [[nodiscard]] QString cell(qint64 row, int column) const
    {
        if (!gueltig(row, column))
            return {};
        return m_zeilen.zelle(size_t(row), column);
    }
    // The same into text, whose memory is reused: for passes over many rows.
    void cell(qint64 row, int column, QString &text) const
    {
        if (gueltig(row, column))
            m_zeilen.zelle(size_t(row), column, text);
        else
            text.clear();
    }
    // The first n UTF-16 units of a cell, and its length: a cell may be very long.
    [[nodiscard]] QString anfang(qint64 row, int column, qsizetype n) const
    {
        return gueltig(row, column) ? m_zeilen.anfang(size_t(row), column, n) : QString();
    }
    [[nodiscard]] qsizetype zeichenzahl(qint64 row, int column) const
    {
        return gueltig(row, column) ? m_zeilen.zeichen(size_t(row), column) : 0;
    }
    // The cell as the table holds it, UTF-8; valid until the table changes.
    [[nodiscard]] QByteArrayView utf8(qint64 row, int column) const
    {
        return gueltig(row, column) ? m_zeilen.utf8(size_t(row), column) : QByteArrayView();
    }
    void setCell(qint64 row, int column, QStringView text);
    void appendRow(QStringView begriff);
    void removeAllRows();
    // Strongly exception-safe: when it throws (std::bad_alloc), no row has moved and every
    // layoutAboutToBeChanged it sent has been followed by layoutChanged.
    void sortByColumn(int column, Qt::SortOrder order = Qt::AscendingOrder);
    void setHeadings(QStringView tabGetrennt);
    // How the rows stand by a column now, whoever put them so: a sort, a file written in
    // either direction, a file in no order at all. Known right after a sort by the column;
    // otherwise one pass over the column's keys finds it, once until the table changes.
    // Rows with equal keys stand in either order; a table of fewer than two rows is
    // ascending.
    [[nodiscard]] Ordnung ordnung(int column) const;
    [[nodiscard]] QString heading(int column) const { return m_ueberschriften[size_t(column)]; }

    // Bulk operations
    [[nodiscard]] const Zeilenspeicher &zeilen() const { return m_zeilen; }
    [[nodiscard]] Eintrag eintrag(qint64 row) const { return m_zeilen.eintrag(size_t(row)); }
    void ersetzeAlle(Zeilenspeicher zeilen);
    void haengeAn(Zeilenspeicher zeilen);
    // Removes every row in the ranges, in one pass.
    void entferneBereiche(const Bereiche &bereiche);
    // Removes every row that gleich() finds equal to the row before it, in one pass.
    // Of each run of such rows the first stays.
    void entferneWiederholungen(const std::function<bool(const Eintrag &, const Eintrag &)> &gleich);
    // Removes every row that vergleich() (<0, 0 for equal, >0) finds equal to an earlier row
    // of its run of rows with equal sort keys in column, in one pass; of each set of equal
    // rows the first stays. Rows that a sort by column does not put side by side are found
    // as well.
    void entferneWiederholungen(int column,
                                const std::function<int(const Zeilenspeicher &, size_t, size_t)> &vergleich);
    // One past the last row of the run of rows from von on whose cells in column have equal
    // sort keys (see Laeufe.h). Right after a sort by column this reads no text.
    [[nodiscard]] qint64 laufEnde(qint64 von, int column) const;
    // Moves the rows of the ranges, in their order, so that they stand before row ziel
    // (ziel = rowCount moves them to the end).
    void verschiebeZeilen(const Bereiche &bereiche, qint64 ziel);

    // Who hears of the changes; none when null.
    void setzeProtokoll(Protokoll *protokoll) { m_protokoll = protokoll; }
    // Gives back the memory of text that no row refers to any more: neither a row of the
    // table nor one the protocol keeps. Returns the bytes given back.
    size_t gibUnbenutztenTextFrei();
    // Takes a change back, or makes it again, in a table that stands as right after the
    // change, or right before it. The Protokoll hears nothing of it. Rows that go out of
    // the table leave their records in the change, rows that come back take them.
    void nimmZurueck(Aenderung &aenderung);
    void machNochmal(Aenderung &aenderung);

private:
    [[nodiscard]] bool gueltig(qint64 row, int column) const
    {
        return row >= 0 && row < qint64(m_zeilen.size()) && column >= 0 && column < Eintrag::Spalten;
    }
    void ordneNeu(Reihenfolge reihenfolge, bool sortiert = false);
    void melde(Aenderung aenderung);
    // Removes the rows of the runs and gives their records; inserts rows at the runs'
    // places, which they have once they are in.
    std::vector<Zeilenspeicher::Zeile> entnimm(const std::vector<Zeilenaenderung::Lauf> &stellen);
    void setzeEin(const std::vector<Zeilenaenderung::Lauf> &stellen, std::vector<Zeilenspeicher::Zeile> &zeilen);
    // Removes every row i for which weg[i] holds, reported as one change.
    void entferneMarkierte(const std::vector<bool> &weg);
    void wende(Aenderung &aenderung, bool zurueck);
    // Every change of the rows forgets the runs the last sort found, and the columns' order.
    void vergissLaeufe() noexcept;

    Zeilenspeicher m_zeilen;
    // After a sort by column: for each row, whether its key equals that of the row before.
    struct BekannteLaeufe
    {
        int column = -1; // -1: not known
        std::vector<bool> gleichWieVorige;
    } m_laeufe;
    // The order of each column as far as known; forgotten with the runs.
    mutable std::array<std::optional<Ordnung>, Spalten> m_ordnung;
    std::array<QString, Spalten> m_ueberschriften;
    Protokoll *m_protokoll = nullptr;
};
