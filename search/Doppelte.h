#pragma once

#include <QtGlobal>

class Eintrag;
class LexikonTabelle;

// Terms and entries are compared letter case ignored; entries cell by cell, so that
// "ab"|"c" and "a"|"bc" stay different.
[[nodiscard]] bool gleicherBegriff(const Eintrag &a, const Eintrag &b);
[[nodiscard]] bool gleicherEintrag(const Eintrag &a, const Eintrag &b);

// The first row of the next pair of neighbours with the same term, searching from the
// row after the selected one (-1: nothing selected); -1 when there is none.
[[nodiscard]] qint64 naechsterDoppelterBegriff(const LexikonTabelle &tabelle, qint64 ausgewaehlt);

// Remove every row whose term (or whole entry) repeats the row before it; of each run
// the first row stays. The table is expected to be sorted by term.
void entferneDoppelteBegriffe(LexikonTabelle &tabelle);
void entferneDoppelteEintraege(LexikonTabelle &tabelle);
