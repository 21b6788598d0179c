#include "lexicon/Laeufe.h"

#include "lexicon/Sortierschluessel.h"

#include <algorithm>
#include <array>

namespace Laeufe {
namespace {

// Up to this length a run compares each row with the earlier rows that stay; longer runs
// (many terms in a script the key does not fold share one key) are sorted instead, so no
// run costs more than n log n comparisons.
constexpr size_t KurzerLauf = 8;

} // namespace

size_t ende(const Zeilenspeicher &zeilen, size_t von, int column)
{
    return zeilen.durchlaufe(von + 1, zeilen.size(), [&](size_t i) {
        return Sortierschluessel::gleichUtf8(zeilen.utf8(i - 1, column), zeilen.utf8(i, column));
    });
}

void wiederholungen(const Zeilenspeicher &zeilen, size_t von, size_t bis, const Vergleich &vergleich,
                    std::vector<quint32> &hilfe, const std::function<void(size_t erste, size_t i)> &melde)
{
    if (bis - von < 2)
        return;
    if (bis - von <= KurzerLauf) {
        std::array<bool, KurzerLauf> wiederholt{};
        for (size_t i = von + 1; i < bis; ++i) {
            for (size_t j = von; j < i; ++j) {
                if (!wiederholt[j - von] && vergleich(zeilen, j, i) == 0) {
                    wiederholt[i - von] = true;
                    melde(j, i);
                    break;
                }
            }
        }
        return;
    }
    // Sorted by the comparison and then by row, each set of equal rows stands together
    // with its first row in front.
    hilfe.clear();
    for (size_t i = von; i < bis; ++i)
        hilfe.push_back(quint32(i));
    std::sort(hilfe.begin(), hilfe.end(), [&](quint32 a, quint32 b) {
        const int r = vergleich(zeilen, a, b);
        return r != 0 ? r < 0 : a < b;
    });
    size_t erste = hilfe.front();
    for (size_t p = 1; p < hilfe.size(); ++p) {
        if (vergleich(zeilen, hilfe[p - 1], hilfe[p]) == 0)
            melde(erste, hilfe[p]);
        else
            erste = hilfe[p];
    }
}

} // namespace Laeufe
