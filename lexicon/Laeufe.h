#pragma once

#include "lexicon/LexikonTabelle.h"

#include <functional>
#include <vector>

// Runs of neighbouring rows whose cells in one column have equal sort keys. A sort by that
// column puts such rows side by side in no order of their own, so rows that are equal (Ärger
// and ärger, with Arger between them) are looked for within the whole run, not only among
// neighbours. A run is usually one to three rows long.
namespace Laeufe {

// A three-way comparison of two rows of the table's text: <0, 0 (equal) or >0. It orders
// all rows, so that a long run can be sorted by it.
using Vergleich = std::function<int(const Zeilenspeicher &zeilen, size_t a, size_t b)>;

// One past the last row of the run that begins at row von.
[[nodiscard]] size_t ende(const Zeilenspeicher &zeilen, size_t von, int column);

// Calls melde(erste, i) for every row i of the rows [von, bis) that vergleich finds equal
// to an earlier row among them; erste is the first of those rows. hilfe is scratch space,
// kept by the caller so that a pass over many runs allocates once.
void wiederholungen(const Zeilenspeicher &zeilen, size_t von, size_t bis, const Vergleich &vergleich,
                    std::vector<quint32> &hilfe, const std::function<void(size_t erste, size_t i)> &melde);

} // namespace Laeufe
