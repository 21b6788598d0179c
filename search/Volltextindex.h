#pragma once

#include "search/Volltext.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class LexikonTabelle;

// The blocks of slots and what else the index keeps are its own (VolltextindexIntern.h).
namespace VolltextindexIntern {
struct Block;
}

// The folded text of every row of a lexicon table, kept beside the table for the full-text
// search and the search by sound (Volltext::suche, Volltext::sucheKlang), so that a search
// can run on another thread while the table changes.
//
// Each row has a slot: its four cells folded as Volltext::falte folds them, written as
// UTF-8, separated by the byte 0xFE and ended by 0xFF, which UTF-8 never holds. The slots
// lie in blocks of up to 2 MiB whose text never changes once written; beside each block
// are the rows its slots belong to (for a block written in row order, its first row
// alone), which is all that an insertion, a removal or a move of rows changes. A row that
// is edited gets a new slot at the end and its old one is left dead. When too many are
// dead, or the rows were reordered or replaced, the index is built again from the table.
// Each block also keeps a byte a slot for the search by sound and where every 16th slot
// begins: the index takes no more memory than the lexicon file.
//
// The index follows the table through the standard signals of its model alone. Each change
// publishes a new Stand: an immutable snapshot that shares the blocks with the one before,
// which a search on another thread may keep reading while the table and the index go on.
//
// The sound of a term is read from its folded text when the fold keeps the letters the
// Cologne phonetics sees (it does for German, French and most Latin text); for the few
// terms where it does not, the codes are kept with the block.
//
// Everything but the snapshot belongs to the thread of the table.
class Volltextindex final : public QObject
{
    Q_OBJECT

public:
    // A query made ready for the index.
    struct Anfrage
    {
        Anfrage() = default;
        // klang: text is a word whose sound is sought, else a full-text query.
        Anfrage(QStringView text, bool klang, qsizetype hoechstens = 1000);

        struct Wort
        {
            QByteArray text;    // folded, UTF-8; what the folded text of a row must hold
            bool sicher = true; // the folded text decides: no exact word, no lone surrogate
        };

        bool klang = false;
        qsizetype hoechstens = 1000;
        bool nichts = true; // finds no row, whatever the table holds
        std::vector<Wort> woerter;
        QByteArray code; // the Cologne phonetics of the word sought by sound
    };

    // What a search of the index found.
    struct Fund
    {
        // When pruefen is false, the first rows found in table order (at most as many as
        // asked for) with the column of the first word, and anzahl all rows found. The place
        // of the word in the cell is not known (0). When pruefen is true, every row that
        // may be found, in table order; each is to be checked against the table
        // (Volltext::Pruefung), and anzahl is their number.
        std::vector<Volltext::Treffer> treffer;
        qint64 anzahl = 0;
        bool pruefen = false;
        bool abgebrochen = false;
    };

    // The index as it was at one moment: it never changes, and may be read on any thread.
    class Stand
    {
    public:
        Stand();
        ~Stand();

        // Another number for every change of the index.
        [[nodiscard]] quint64 nummer() const { return m_nummer; }
        [[nodiscard]] qint64 zeilen() const { return m_zeilen; }

        // Searches part teil of teile of the blocks (of about equal size), giving up when
        // abbruch is set; the parts are joined with vereine().
        [[nodiscard]] Fund finde(const Anfrage &anfrage, int teil = 0, int teile = 1,
                                 const std::atomic<bool> *abbruch = nullptr) const;
        [[nodiscard]] static Fund vereine(std::vector<Fund> teile, const Anfrage &anfrage);

    private:
        friend class Volltextindex;
        std::vector<VolltextindexIntern::Block> m_bloecke;
        qint64 m_zeilen = 0;
        quint64 m_nummer = 0;
    };

    // Builds the index of the table's rows at once.
    explicit Volltextindex(const LexikonTabelle &tabelle, QObject *parent = nullptr);
    ~Volltextindex() override;

    // The latest snapshot. While the index is being built anew (not bereit()), it is of the
    // table as it was before and must not be searched.
    [[nodiscard]] std::shared_ptr<const Stand> stand() const { return m_stand; }
    // After the rows were reordered or replaced, a large table is indexed anew in slices
    // between other events; geaendert() tells when it is done.
    [[nodiscard]] bool bereit() const { return !m_aufbau && !m_defekt; }
    // Finishes such a build at once.
    void fertigstellen();
    // The bytes the index holds: its text, the rows of its slots and what the blocks keep
    // beside them.
    [[nodiscard]] qint64 speicher() const;

    // The search on the index, completed from the table on this thread: the same result as
    // Volltext::suche and Volltext::sucheKlang give. The index must be bereit().
    [[nodiscard]] Volltext::Ergebnis suche(QStringView anfrage, qsizetype hoechstens = 1000) const;
    [[nodiscard]] Volltext::Ergebnis sucheKlang(QStringView wort, qsizetype hoechstens = 1000) const;

    // What Stand::finde found, checked against the table and with the place of each hit:
    // the result of Volltext::suche or sucheKlang for the query, while the table is as it
    // was when the snapshot searched was taken.
    [[nodiscard]] static Volltext::Ergebnis vervollstaendige(const LexikonTabelle &tabelle, QStringView anfrage,
                                                             bool klang, const Fund &fund, qsizetype hoechstens);

    // The fold of a cell's UTF-8 as the index holds it: that of Volltext::falte, as UTF-8.
    [[nodiscard]] static QByteArray falte(QByteArrayView utf8);
    // The same into aus, whose memory is reused: for passes over many cells.
    static void falte(QByteArrayView utf8, std::string &aus);

signals:
    // The table changed and the index with it, or a build anew is done: a search of an
    // earlier snapshot is out of date.
    void geaendert();

private:
    struct Aufbau;
    // At once, on two threads while this one waits.
    void aufbauen();
    // In slices, or at once when the table is small.
    void neuAufbauen();
    void baueWeiter();
    void veroeffentlichen();
    void zeilenGeaendert(const QModelIndex &oben, const QModelIndex &unten);
    void zeilenEingefuegt(const QModelIndex &parent, int erste, int letzte);
    void zeilenEntfernt(const QModelIndex &parent, int erste, int letzte);
    void zeilenVerschoben(const QModelIndex &parent, int erste, int letzte, const QModelIndex &ziel, int vor);
    // Gives each slot the row that neu() makes of its row (-1: none).
    template<typename F>
    void ordneZu(F neu);
    // Writes the rows as new slots at the end.
    void haengeAn(qint64 von, qint64 bis);
    // Leaves the slot of the row dead.
    void totLassen(qint64 row);
    // Whether the index still holds as many rows as the table; builds it anew if not.
    bool stimmt();

    const LexikonTabelle &m_tabelle;
    std::vector<VolltextindexIntern::Block> m_bloecke;
    qint64 m_zeilen = 0;
    qint64 m_slots = 0;
    qint64 m_tote = 0;
    quint64 m_nummer = 0;
    std::shared_ptr<const Stand> m_stand;
    std::unique_ptr<Aufbau> m_aufbau; // a build in slices under way
    quint64 m_aufbauten = 0;
    bool m_defekt = false; // a build failed for want of memory
};
