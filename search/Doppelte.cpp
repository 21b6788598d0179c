#include "search/Doppelte.h"

#include "lexicon/LexikonTabelle.h"

namespace {

bool gleich(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool gleicherBegriff(const Eintrag &a, const Eintrag &b)
{
    return gleich(a.cell(Eintrag::Begriff), b.cell(Eintrag::Begriff));
}

bool gleicherEintrag(const Eintrag &a, const Eintrag &b)
{
    for (int c = 0; c < Eintrag::Spalten; ++c) {
        if (!gleich(a.cell(c), b.cell(c)))
            return false;
    }
    return true;
}

qint64 naechsterDoppelterBegriff(const LexikonTabelle &tabelle, qint64 ausgewaehlt)
{
    const qint64 start = ausgewaehlt < 0 ? 1 : ausgewaehlt + 1;
    for (qint64 i = start; i <= tabelle.lastRow(); ++i) {
        if (gleicherBegriff(tabelle.eintrag(i - 1), tabelle.eintrag(i)))
            return i - 1;
    }
    return -1;
}

void entferneDoppelteBegriffe(LexikonTabelle &tabelle)
{
    tabelle.entferneWiederholungen(gleicherBegriff);
}

void entferneDoppelteEintraege(LexikonTabelle &tabelle)
{
    tabelle.entferneWiederholungen(gleicherEintrag);
}
