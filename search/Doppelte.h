#pragma once

#include <QtGlobal>

#include <cstddef>

class Eintrag;
class Zeilenspeicher;
class LexikonTabelle;

// Terms and entries are compared letter case ignored; entries cell by cell, so that
// "ab"|"c" and "a"|"bc" stay different. The comparisons give <0, 0 (equal) or >0.
[[nodiscard]] int vergleicheBegriff(const Eintrag &a, const Eintrag &b);
[[nodiscard]] int vergleicheEintrag(const Eintrag &a, const Eintrag &b);
[[nodiscard]] bool gleicherBegriff(const Eintrag &a, const Eintrag &b);
[[nodiscard]] bool gleicherEintrag(const Eintrag &a, const Eintrag &b);
// The same for rows a and b of the table's text, which are decoded only when their bytes differ.
[[nodiscard]] int vergleicheBegriff(const Zeilenspeicher &zeilen, size_t a, size_t b);
[[nodiscard]] int vergleicheEintrag(const Zeilenspeicher &zeilen, size_t a, size_t b);

// Equal terms are looked for among the rows whose terms have equal sort keys, the rows a
// sort by term keeps together in no order of their own (Ärger, Arger, ärger): equal terms
// need not be neighbours.

// The first row, from the selected one on (from row 0 when nothing is selected, -1), that
// has an equal term further down among the rows with its sort key; -1 when there is none.
[[nodiscard]] qint64 naechsterDoppelterBegriff(const LexikonTabelle &tabelle, qint64 ausgewaehlt);

// Remove every row whose term (or whole entry) equals that of an earlier row with the same
// sort key; of each set of equal rows the first stays. The table is expected to be sorted
// by term.
void entferneDoppelteBegriffe(LexikonTabelle &tabelle);
void entferneDoppelteEintraege(LexikonTabelle &tabelle);
