#pragma once

#include "lexicon/LexikonTabelle.h"

#include <QString>
#include <QtGlobal>

// Synthetic lexicons for the benchmark: German-ish terms with umlauts and ß, meanings of
// one to four lines, some empty Art and englisch cells, some repeated terms and some
// entries that occur twice. Each entry is a pure function of (seed, index), so a second
// lexicon can share entries with the first.
namespace LexikonErzeuger {

struct Auftrag
{
    quint64 saat = 1;
    qint64 anzahl = 0;
    // Share of rows taken over from another lexicon (for merging), and that lexicon.
    double fremdAnteil = 0.0;
    quint64 fremdSaat = 0;
    qint64 fremdAnzahl = 0;
};

// The entries, in the order of their index.
[[nodiscard]] Zeilenspeicher eintraege(const Auftrag &auftrag);

// Writes the entries to a lexicon file the way the program saves one.
// The file's size in bytes, or -1 when it could not be written.
[[nodiscard]] qint64 schreibe(const QString &pfad, const Auftrag &auftrag);

// A term of the vocabulary that no entry contains (letter case ignored).
[[nodiscard]] QString nirgendsEnthalten();

// A random search text of the kind a user might type: one to three syllables.
[[nodiscard]] QString suchtext(quint64 saat, qint64 i);

} // namespace LexikonErzeuger
