#include "search/Suche.h"

#include "lexicon/LexikonTabelle.h"
#include "lexicon/Sortierschluessel.h"

#include <algorithm>

qint64 Find(const LexikonTabelle &tabelle, QStringView text, int column)
{
    const qint64 anzahl = tabelle.rowCount();
    if (anzahl <= 1)
        return -1;
    auto vergleich = [&](qint64 zeile) { return Sortierschluessel::vergleiche(tabelle.cell(zeile, column), text); };

    const qint64 last = anzahl - 1;
    qint64 step = last / 2;
    qint64 i = step;
    for (;;) {
        step = std::max<qint64>(1, step / 2);
        const int c = vergleich(i);
        if (c < 0) {
            if (i + 1 > last)
                return last;
            if (vergleich(i + 1) > 0)
                return i + 1;
            i = std::min(last, i + step);
        } else {
            if (c == 0)
                return i;
            if (i - 1 < 0)
                return 0;
            if (vergleich(i - 1) < 0)
                return i;
            i = std::max<qint64>(0, i - step);
        }
    }
}

qint64 sucheTeiltext(const LexikonTabelle &tabelle, qint64 start, QStringView text)
{
    if (text.isEmpty())
        return -1;
    const qint64 anzahl = tabelle.rowCount();
    for (qint64 i = std::max<qint64>(0, start); i < anzahl; ++i) {
        if (tabelle.cell(i, 0).contains(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
