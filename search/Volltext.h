#pragma once

#include "lexicon/Zeilenspeicher.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

class LexikonTabelle;

// The full-text search over all four cells of the entries, and the search by sound.
namespace Volltext {

// The text as it is compared: lower case, accents dropped (the base letter of each
// letter's canonical decomposition is kept, combining marks are left out), ß and ẞ
// written as "ss", æ as "ae", œ as "oe", ø as "o". "Häusler" gives "hausler",
// "Schultheiß" "schultheiss", "Paté" "pate".
[[nodiscard]] QString falte(QStringView text);
// The same into aus, whose memory is reused. When herkunft is given, it receives for
// each unit of aus the position of the unit of text it came from, and one more entry:
// the end of the text. A unit of text that gives none (a combining mark) belongs to the
// unit before it.
void falte(QStringView text, QString &aus, std::vector<qsizetype> *herkunft = nullptr);

// One word of a query: folded, or (genau) to be found exactly as typed.
struct Wort
{
    QString text;
    bool genau = false;

    bool operator==(const Wort &) const = default;
};

// The words of a query: split at white space; text in double quotes is one word, white
// space included, that is found exactly as typed (letter case and accents count). A
// quote ends the word before it; a quote that is not closed runs to the end. Empty words
// are left out.
[[nodiscard]] std::vector<Wort> woerter(QStringView anfrage);

// Calls wort(anfang, laenge) for each word of text, split at white space, until it
// returns true: the words of a term whose sound is compared.
template<typename F>
void jedesWort(QStringView text, F &&wort)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text[i].isSpace())
            ++i;
        qsizetype e = i;
        while (e < n && !text[e].isSpace())
            ++e;
        if (e > i && wort(i, e - i))
            return;
        i = e;
    }
}

// A row found: the column where the first word of the query was found (the first of
// Begriff, deutsch, Art, englisch that holds it) and the place of that word in the
// cell's text as the table holds it, in UTF-16 units, to be marked.
struct Treffer
{
    qint64 row = -1;
    int column = 0;
    qsizetype position = 0;
    qsizetype laenge = 0;

    bool operator==(const Treffer &) const = default;
};

struct Ergebnis
{
    // The first rows found, in table order: at most as many as were asked for.
    std::vector<Treffer> treffer;
    // All rows found.
    qint64 anzahl = 0;
};

// The rows in which every word of the query occurs in one of the four cells (different
// words may be found in different cells). A query without words finds nothing.
[[nodiscard]] Ergebnis suche(const LexikonTabelle &tabelle, QStringView anfrage, qsizetype hoechstens = 1000);

// The rows whose term sounds like the word: the Cologne phonetics of the whole term, or of
// one of its words (split at white space), equals that of the word. The place found is
// the whole term or that word of it. A word without letters finds nothing.
[[nodiscard]] Ergebnis sucheKlang(const LexikonTabelle &tabelle, QStringView wort, qsizetype hoechstens = 1000);

// The check of single rows, by the rules of suche() (klang false) or sucheKlang() (klang
// true): for a search that has found its rows by other means and needs the hit as these
// functions give it, or a row checked exactly against the table.
class Pruefung
{
public:
    Pruefung(const LexikonTabelle &tabelle, QStringView anfrage, bool klang);
    // For rows that are in no table, such as the rows of a file read piece by piece: only
    // the check of a row given as its text.
    Pruefung(QStringView anfrage, bool klang);
    ~Pruefung();
    Pruefung(const Pruefung &) = delete;
    Pruefung &operator=(const Pruefung &) = delete;

    // Whether the query finds no row whatever the table holds: it has no word, or no letter.
    [[nodiscard]] bool findetNichts() const;
    // The hit in the row, none when the row is not found. Without stelle, the position and
    // length are left 0: for rows that are only counted.
    [[nodiscard]] std::optional<Treffer> treffer(qint64 row, bool stelle = true);
    // The same for a row given as its text; the hit's row is -1.
    [[nodiscard]] std::optional<Treffer> treffer(const Zeilenspeicher::Zeile &zeile, bool stelle = false);

private:
    struct Daten;
    std::unique_ptr<Daten> d;
};

} // namespace Volltext
