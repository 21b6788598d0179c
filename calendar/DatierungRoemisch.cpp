#include "calendar/DatierungIntern.h"

#include <QRegularExpression>
#include <QStringBuilder>

// Plain dates and the Roman reckoning by Kalends, Nones and Ides.

using namespace Qt::StringLiterals;
using namespace DatierungIntern;

namespace {

constexpr std::array<QStringView, 12> DeutscheMonate{u"Januar",    u"Februar", u"März",     u"April",
                                                     u"Mai",       u"Juni",    u"Juli",     u"August",
                                                     u"September", u"Oktober", u"November", u"Dezember"};
// The month adjectives after Kalendas/Nonas/Idus (accusative) and after Kalendis/Nonis/Idibus.
constexpr std::array<QStringView, 12> MonateAkkusativ{u"Ianuarias",  u"Februarias", u"Martias",   u"Apriles",
                                                      u"Maias",      u"Iunias",     u"Iulias",    u"Augustas",
                                                      u"Septembres", u"Octobres",   u"Novembres", u"Decembres"};
constexpr std::array<QStringView, 12> MonateAblativ{u"Ianuariis",    u"Februariis", u"Martiis",     u"Aprilibus",
                                                    u"Maiis",        u"Iuniis",     u"Iuliis",      u"Augustis",
                                                    u"Septembribus", u"Octobribus", u"Novembribus", u"Decembribus"};

// The Nones fall on the 7th and the Ides on the 15th in March, May, July and October, otherwise
// on the 5th and 13th (Allen & Greenough, Latin Grammar §631; histadfontes "Tagesbezeichnungen").
int nonen(int monat)
{
    return (monat == 3 || monat == 5 || monat == 7 || monat == 10) ? 7 : 5;
}
int iden(int monat)
{
    return nonen(monat) + 8;
}

QString deutschesDatum(Datum d)
{
    return QString::number(d.tag) % u". " % DeutscheMonate[size_t(d.monat - 1)] % u' ' % QString::number(d.jahr);
}

// The Roman form of a date of the Julian or Gregorian year: the Kalends, Nones or Ides it falls
// on or the count of days before the next of them, both ends counted; in a leap year 24 February
// is the doubled sixth day before the Kalends of March.
QString roemischesDatum(Datum d, bool schaltjahr)
{
    const int m = d.monat;
    auto vor = [](int n, QStringView wort, int monat) -> QString {
        const QString monatsname = MonateAkkusativ[size_t(monat - 1)].toString();
        if (n == 2)
            return u"pridie "_s % wort % u' ' % monatsname;
        return u"ante diem "_s % Zahlwoerter::roemisch(n) % u' ' % wort % u' ' % monatsname;
    };
    if (d.tag == 1)
        return u"Kalendis "_s + MonateAblativ[size_t(m - 1)];
    if (d.tag == nonen(m))
        return u"Nonis "_s + MonateAblativ[size_t(m - 1)];
    if (d.tag == iden(m))
        return u"Idibus "_s + MonateAblativ[size_t(m - 1)];
    if (d.tag < nonen(m))
        return vor(nonen(m) + 1 - d.tag, u"Nonas", m);
    if (d.tag < iden(m))
        return vor(iden(m) + 1 - d.tag, u"Idus", m);
    const int naechster = m == 12 ? 1 : m + 1;
    if (m == 2 && schaltjahr) {
        if (d.tag == 24)
            return u"ante diem bis VI Kalendas Martias"_s;
        if (d.tag >= 25)
            return vor(29 + 2 - d.tag, u"Kalendas", 3);
    }
    const int laenge = m == 2 ? 28 : Tagzaehlung::monatslaenge(2001, m, Kalenderart::Gregorianisch);
    return vor(laenge + 2 - d.tag, u"Kalendas", naechster);
}

} // namespace

namespace DatierungIntern {

Ergebnis Leser::tagAusDatum(Datum d, const QString &latein, size_t a, size_t b) const
{
    const auto tag = Gebiete::tagnummer(g, d);
    if (!tag) {
        const QString geschrieben = text(a, b);
        return Ergebnis::falsch(u"Den "_s % Tagzaehlung::text(d) % u" gab es in diesem Gebiet nicht.", geschrieben);
    }
    Treffer t;
    t.tag = *tag;
    t.deutsch = deutschesDatum(d);
    t.latein = latein;
    alsBezug(t);
    Ergebnis e;
    e.treffer.append(t);
    return e;
}

// Plain dates: "12.03.1650", "12. März", "die 3tia mensis Martii", "die vicesima tertia
// Octobris", "5. 7bris".
std::optional<Ergebnis> Leser::datum(size_t a, size_t b) const
{
    static const QRegularExpression Punkte(u"^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})?$"_s);
    Datum d{jahr, 0, 0};
    if (b == a + 1) {
        const auto m = Punkte.match(w[a].roh);
        if (!m.hasMatch())
            return std::nullopt;
        d.tag = m.captured(1).toInt();
        d.monat = m.captured(2).toInt();
        if (!m.captured(3).isEmpty())
            d.jahr = m.captured(3).toInt();
    } else {
        size_t i = a;
        while (ist(i, b, s.datumsVorsatz) && !zahl(i, b))
            ++i;
        const auto z = zahl(i, b);
        if (!z)
            return std::nullopt;
        i += size_t(z->woerter);
        while (ist(i, b, s.mensis) && !monat(w[i].f))
            ++i;
        if (i + 1 != b)
            return std::nullopt;
        const auto m = monat(w[i].f);
        if (!m)
            return std::nullopt;
        d.tag = z->wert;
        d.monat = *m;
    }
    if (d.monat < 1 || d.monat > 12 || d.tag < 1 || d.tag > 31)
        return Ergebnis::falsch(u"„"_s % text(a, b) % u"“ ist kein Datum.", text(a, b));
    const auto art = Gebiete::kalenderAm(g, d);
    return tagAusDatum(d, roemischesDatum(d, art && Tagzaehlung::schaltjahr(d.jahr, *art)), a, b);
}

// The Roman reckoning: "Kalendis Martii", "III Nonas Maii", "pridie Idus Martias", "ante diem VI
// Kalendas Apriles", "a. d. IV Id. Oct.", "a. d. bis VI Kal. Mart.". The days are counted back
// from the Kalends, Nones or Ides, both ends counted (Allen & Greenough §631).
std::optional<Ergebnis> Leser::roemisch(size_t a, size_t b) const
{
    size_t k = a;
    while (k < b && !s.kalenden.contains(w[k].f) && !s.nonenW.contains(w[k].f) && !s.idenW.contains(w[k].f))
        ++k;
    if (k + 2 != b)
        return std::nullopt;
    const auto m = monat(w[k + 1].f);
    if (!m)
        return std::nullopt;
    // What stands before the Kalends, Nones or Ides: nothing (the day itself), "pridie", or
    // "ante diem"/"a. d." with the count, maybe "bis" for the leap day.
    size_t i = a;
    int n = 1;
    bool doppelt = false;
    if (ist(i, k, s.pridie)) {
        n = 2;
        ++i;
    } else if (i < k) {
        if (ist(i, k, s.ante) && ist(i + 1, k, s.diem))
            i += 2;
        if (ist(i, k, s.bis)) {
            doppelt = true;
            ++i;
        }
        const auto z = zahl(i, k);
        if (!z)
            return std::nullopt;
        n = z->wert;
        i += size_t(z->woerter);
    }
    if (i != k)
        return std::nullopt;

    const QString geschrieben = text(a, b);
    auto ungueltig = [&] {
        return Ergebnis::falsch(u"„"_s % geschrieben % u"“ ist kein Tag des römischen Kalenders.", geschrieben);
    };
    Datum d{jahr, *m, 1};
    const auto artImFebruar = Gebiete::kalenderAm(g, Datum{jahr, 2, 1});
    const bool schalt = artImFebruar && Tagzaehlung::schaltjahr(jahr, *artImFebruar);
    if (doppelt && !(s.kalenden.contains(w[k].f) && *m == 3 && n == 6 && schalt))
        return ungueltig();
    if (s.kalenden.contains(w[k].f)) {
        if (n > 1) {
            // The days before the Kalends are those of the month before, after its Ides.
            d.monat = *m == 1 ? 12 : *m - 1;
            const int laenge = d.monat == 2 ? 28 : Tagzaehlung::monatslaenge(jahr, d.monat, Kalenderart::Gregorianisch);
            d.tag = laenge + 2 - n;
            // In a leap year the sixth day before the Kalends of March is kept twice: the
            // inserted day is 24 February ("bis sextum"), the sixth proper the 25th, and the
            // days nearer the Kalends move on by one. So Matthias, "a. d. VI Kal. Mart.", moves
            // to the 25th (Festtabellen; Allen & Greenough §630: "the 24th of February was
            // counted twice"). everything2 "Roman Calendar" calls the 24th the first sixth
            // day and the 25th the repeated one; the day the feasts follow is the same.
            if (d.monat == 2 && schalt) {
                if (doppelt)
                    d.tag = 24;
                else if (n <= 6)
                    d.tag += 1;
            }
            if (d.tag <= iden(d.monat))
                return ungueltig();
        }
    } else {
        const int fest = s.nonenW.contains(w[k].f) ? nonen(*m) : iden(*m);
        const int frueher = s.nonenW.contains(w[k].f) ? 1 : nonen(*m);
        d.tag = fest + 1 - n;
        if (d.tag <= frueher)
            return ungueltig();
    }
    return tagAusDatum(d, roemischesDatum(d, schalt), a, b);
}

} // namespace DatierungIntern
