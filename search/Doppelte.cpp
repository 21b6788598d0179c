#include "search/Doppelte.h"

#include "lexicon/Laeufe.h"
#include "lexicon/LexikonTabelle.h"

#include <algorithm>
#include <limits>

namespace {

int vergleiche(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

// Cells with the same bytes are equal; cells of ASCII alone are compared in place; only
// others are decoded, into buffers that are used again.
int vergleicheZelle(const Zeilenspeicher &zeilen, size_t a, size_t b, int column)
{
    const QByteArrayView x = zeilen.utf8(a, column);
    const QByteArrayView y = zeilen.utf8(b, column);
    if (x == y)
        return 0;
    if (Zeilenspeicher::istAscii(x) && Zeilenspeicher::istAscii(y))
        return QLatin1StringView(x).compare(QLatin1StringView(y), Qt::CaseInsensitive);
    thread_local QString textA;
    thread_local QString textB;
    zeilen.zelle(a, column, textA);
    zeilen.zelle(b, column, textB);
    return vergleiche(textA, textB);
}

} // namespace

int vergleicheBegriff(const Zeilenspeicher &zeilen, size_t a, size_t b)
{
    return vergleicheZelle(zeilen, a, b, Eintrag::Begriff);
}

int vergleicheEintrag(const Zeilenspeicher &zeilen, size_t a, size_t b)
{
    for (int c = 0; c < Eintrag::Spalten; ++c) {
        if (const int r = vergleicheZelle(zeilen, a, b, c))
            return r;
    }
    return 0;
}

int vergleicheBegriff(const Eintrag &a, const Eintrag &b)
{
    return vergleiche(a.cell(Eintrag::Begriff), b.cell(Eintrag::Begriff));
}

int vergleicheEintrag(const Eintrag &a, const Eintrag &b)
{
    for (int c = 0; c < Eintrag::Spalten; ++c) {
        if (const int r = vergleiche(a.cell(c), b.cell(c)))
            return r;
    }
    return 0;
}

bool gleicherBegriff(const Eintrag &a, const Eintrag &b)
{
    return vergleicheBegriff(a, b) == 0;
}

bool gleicherEintrag(const Eintrag &a, const Eintrag &b)
{
    return vergleicheEintrag(a, b) == 0;
}

qint64 naechsterDoppelterBegriff(const LexikonTabelle &tabelle, qint64 ausgewaehlt)
{
    const Zeilenspeicher &zeilen = tabelle.zeilen();
    std::vector<quint32> hilfe;
    const Laeufe::Vergleich begriffe = [](const Zeilenspeicher &z, size_t a, size_t b) {
        return vergleicheBegriff(z, a, b);
    };
    // A pair whose first row lies above the selection has been passed: the run of the
    // selected row is searched from the selected row on.
    for (size_t von = size_t(std::max<qint64>(0, ausgewaehlt)); von < zeilen.size();) {
        const size_t bis = size_t(tabelle.laufEnde(qint64(von), Eintrag::Begriff));
        size_t erste = std::numeric_limits<size_t>::max();
        if (bis - von > 1)
            Laeufe::wiederholungen(zeilen, von, bis, begriffe, hilfe,
                                   [&erste](size_t j, size_t) { erste = std::min(erste, j); });
        if (erste != std::numeric_limits<size_t>::max())
            return qint64(erste);
        von = bis;
    }
    return -1;
}

void entferneDoppelteBegriffe(LexikonTabelle &tabelle)
{
    tabelle.entferneWiederholungen(
        Eintrag::Begriff, [](const Zeilenspeicher &z, size_t a, size_t b) { return vergleicheBegriff(z, a, b); });
}

void entferneDoppelteEintraege(LexikonTabelle &tabelle)
{
    tabelle.entferneWiederholungen(
        Eintrag::Begriff, [](const Zeilenspeicher &z, size_t a, size_t b) { return vergleicheEintrag(z, a, b); });
}
