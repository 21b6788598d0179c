#pragma once

#include "lexicon/Zeilenspeicher.h"

#include <QtGlobal>

#include <vector>

// The order of the rows by the sort keys of one column (see Sortierschluessel.h). Rows with
// equal keys keep their order, in either direction.
//
// Each row's key is written once into a buffer, and the rows are sorted by sixteen key bytes
// at a time held in the sort's own records: rows whose keys agree so far are sorted again by
// the next sixteen bytes, so keys that share long beginnings cost no longer comparisons. In a
// large table two threads write the keys, half the rows each; the keys are then parted at a
// middle key, and each thread sorts one part.
namespace Schluesselsortierung {

struct Ergebnis
{
    // Row i of the new order is the former row reihenfolge[i].
    Reihenfolge reihenfolge;
    // For each row of the new order, whether its key equals that of the row before.
    std::vector<bool> gleichWieVorige;
};

// From this many rows on, the work is shared by two threads.
inline constexpr size_t ZweiFaedenAb = 1 << 15;

[[nodiscard]] Ergebnis sortiere(const Zeilenspeicher &zeilen, int column, Qt::SortOrder order);

} // namespace Schluesselsortierung
