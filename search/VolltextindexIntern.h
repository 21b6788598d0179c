#pragma once

// The inside of the full-text index, shared by its files alone: the blocks of slots and
// their rows, the fold of a cell's UTF-8 (VolltextindexFalten.cpp), writing rows into
// blocks (VolltextindexAufbau.cpp), the search of a snapshot (VolltextindexSuche.cpp) and
// following the table's model (VolltextindexModell.cpp). Nothing outside search/ includes it.

#include "lexicon/Grossspeicher.h"
#include "search/Volltextindex.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class LexikonTabelle;

namespace VolltextindexIntern {

// A block holds no more text than this (but a longer row of its own); a last block shorter
// than OffenBis takes the slots of rows written anew.
inline constexpr qsizetype Blockgroesse = 2 << 20;
inline constexpr qsizetype OffenBis = 64 << 10;
// From this many rows on, a build folds the second half on a thread of its own.
inline constexpr qint64 ZweiFaedenAb = 50'000;
// From this many rows on, a build after a change of the table runs in slices between
// other events, each this many milliseconds long.
inline constexpr qint64 ScheibenAb = 50'000;
inline constexpr qint64 ScheibeMs = 6;

// Every this many slots, a block notes where the slot begins.
inline constexpr quint32 MarkeJe = 16;

inline constexpr char Zellende = '\xFE';
inline constexpr char Slotende = '\xFF';

// The text of a block: its slots one after the other.
struct Text
{
    Text() = default;
    ~Text() { Grossspeicher::gibSeiten(daten, platz); }
    Text(const Text &) = delete;
    Text &operator=(const Text &) = delete;

    // From Grossspeicher::holeSeiten(), in huge pages where the kernel offers them, so that
    // writing it costs few page faults; a closed block gives the pages it does not fill back.
    char *daten = nullptr;
    size_t platz = 0;
    qsizetype groesse = 0;
    quint32 slotzahl = 0;
    // For each slot, the first digits the code of its term or of one of its words may
    // begin with (Klangvergleich::zeichen()): a search by sound looks no further into
    // most slots.
    std::unique_ptr<quint8[]> zeichen;
    // Where every MarkeJe-th slot begins: the others are found from there.
    std::vector<quint32> marken;
    // The slots whose term's sound cannot be read from its folded text, ascending, with
    // the codes of the term and, when it has more than one word, of each word, each code
    // ended by '.'.
    std::vector<std::pair<quint32, QByteArray>> klang;

    [[nodiscard]] qint64 speicher() const
    {
        qint64 n = qint64(sizeof(Text) + platz) + slotzahl + qint64(marken.capacity() * sizeof(quint32))
                   + qint64(klang.capacity() * sizeof(klang[0]));
        for (const auto &k : klang)
            n += k.second.capacity();
        return n;
    }
};

// The rows of a block's slots.
struct Zuordnung
{
    // When zeilen is empty, slot s belongs to row erste + s, but for the dead slots in
    // totListe (ascending): after a build, as long as the rows have not moved among each
    // other; an edited row leaves its slot here dead.
    qint64 erste = 0;
    std::vector<quint32> totListe;
    // Otherwise the row of each slot, -1 for a dead slot.
    std::vector<qint32> zeilen;
    quint32 tote = 0;

    [[nodiscard]] bool folge() const { return zeilen.empty(); }
    [[nodiscard]] bool tot(quint32 slot) const
    {
        return !totListe.empty() && std::binary_search(totListe.begin(), totListe.end(), slot);
    }
    [[nodiscard]] qint64 zeile(quint32 slot) const
    {
        if (!zeilen.empty())
            return zeilen[slot];
        return tot(slot) ? -1 : erste + qint64(slot);
    }
    [[nodiscard]] qint64 speicher() const
    {
        return qint64(sizeof(Zuordnung) + zeilen.capacity() * sizeof(qint32) + totListe.capacity() * sizeof(quint32));
    }
};

// The slots of a block and the rows they belong to: each part is shared among the
// snapshots until a change replaces it.
struct Block
{
    std::shared_ptr<const Text> text;
    std::shared_ptr<const Zuordnung> zuordnung;
};

// What each UTF-16 unit of the Basic Multilingual Plane folds to, and whether the
// Cologne phonetics sees the same letters in it and in its fold.
class Tafel
{
public:
    struct Einheit
    {
        char16_t a = 0;
        char16_t b = 0;
        quint8 n = 0;            // units of the fold: 0, 1 or 2
        bool klangSicher = true; // the letters of the fold are those of the unit
    };

    Tafel();

    [[nodiscard]] const Einheit &operator[](char32_t u) const { return m_einheiten[u]; }

private:
    std::vector<Einheit> m_einheiten;
};

// Built once, on first use.
const Tafel &tafel();

// Appends the fold of a cell's UTF-8 to aus, as UTF-8. False, with aus as it was, when
// the bytes hold what the table's decoder would replace or keep otherwise (no valid
// UTF-8, a noncharacter): such a cell is folded from its decoded text.
bool falteUtf8(QByteArrayView zelle, std::string &aus, bool &klangSicher);

// Writes rows into blocks: each row is folded into a buffer of its own, then copied to
// the end of the block; a row that does not fit closes the block.
class Schreiber
{
public:
    Schreiber(const LexikonTabelle &tabelle, std::vector<Block> &bloecke) : m_tabelle(tabelle), m_bloecke(bloecke) {}
    ~Schreiber();
    Schreiber(const Schreiber &) = delete;
    Schreiber &operator=(const Schreiber &) = delete;

    // Goes on with the slots of a block.
    void beginneMit(const Block &b);
    void schreibe(qint64 row);
    // Closes the last block.
    void abschliessen();

private:
    // Room for n bytes in the block; only an empty one or one begun with beginneMit() grows.
    void platzFuer(qsizetype n);
    void schliesse();

    const LexikonTabelle &m_tabelle;
    std::vector<Block> &m_bloecke;
    // The block being written.
    char *m_daten = nullptr;
    size_t m_platz = 0;
    qsizetype m_groesse = 0;
    std::vector<std::pair<quint32, QByteArray>> m_klang;
    std::vector<quint8> m_zeichen;
    std::vector<quint32> m_marken;
    std::vector<qint32> m_zeilen;
    quint32 m_tote = 0;
    // The row being folded.
    std::string m_zeile;
    QString m_zelle;
    QString m_falt;
};

} // namespace VolltextindexIntern

// A build in slices: the rows in two parts, the second written on a thread of its own
// while this one writes the first and waits for it. The blocks written so far, and the
// next row of each part.
struct Volltextindex::Aufbau
{
    struct Teil
    {
        Teil(const LexikonTabelle &tabelle, qint64 anfang, qint64 ende)
            : von(anfang), naechste(anfang), bis(ende), schreiber(tabelle, bloecke)
        {}
        // Writes rows until the slice's time is up; whether all are written.
        bool schreibe(const QElapsedTimer &uhr);

        qint64 von;
        qint64 naechste;
        qint64 bis;
        std::vector<VolltextindexIntern::Block> bloecke;
        VolltextindexIntern::Schreiber schreiber;
    };

    explicit Aufbau(const LexikonTabelle &tabelle);
    // Whether the build has read the row: a change of it begins the build again.
    [[nodiscard]] bool gelesen(qint64 row) const
    {
        return row < erster->naechste || (row >= zweiter->von && row < zweiter->naechste);
    }

    qint64 zeilen;
    std::unique_ptr<Teil> erster;
    std::unique_ptr<Teil> zweiter;
};
