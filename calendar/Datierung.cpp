#include "calendar/DatierungIntern.h"

#include <QRegularExpression>

#include <algorithm>

// The top of the reader: the year of a formula, then the forms of a day tried in turn.

using namespace Qt::StringLiterals;
using namespace DatierungIntern;

namespace DatierungIntern {

Ergebnis Leser::ausdruck(size_t a, size_t b) const
{
    if (a >= b)
        return Ergebnis::falsch(u"Bitte eine Datierung angeben."_s, QString());
    if (auto e = name(a, b, false))
        return *e;
    for (auto form : {&Leser::quatember, &Leser::roemisch, &Leser::datum, &Leser::verschoben, &Leser::festtagDerWoche,
                      &Leser::wochentagsform}) {
        if (auto e = (this->*form)(a, b))
            return *e;
    }
    if (auto e = name(a, b, true))
        return *e;
    return fehler(a, b);
}

} // namespace DatierungIntern

namespace {

bool nurZiffern(QStringView t)
{
    if (t.isEmpty())
        return false;
    for (const QChar c : t) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// The year a formula names at its end ("1650", "anno 1650", "A. D. 1650", "MDCL", "anno
// millesimo sexcentesimo quinquagesimo") or in a date "12.03.1650"; `ende` becomes the end of
// the words before it. A year after "anno" may also open the formula; `beginn` then moves past it.
std::optional<int> jahrDerFormel(const std::vector<Wort> &w, size_t &beginn, size_t &ende)
{
    static const QRegularExpression Punkte(u"^\\d{1,2}\\.\\d{1,2}\\.(\\d{1,4})$"_s);
    for (const Wort &x : w) {
        if (const auto m = Punkte.match(x.roh); m.hasMatch())
            return m.captured(1).toInt();
    }
    const Sprachschatz &s = sprachschatz();
    // A small number is a year only after "anno"; a bare one from 1000 on ("in Quadragesima" is
    // the season, not the year 40).
    auto markiert = [&](size_t i) { return i > 0 && s.jahrMarke.contains(w[i - 1].f); };
    std::optional<int> jahr;
    size_t anfang = ende;
    if (ende == 0)
        return std::nullopt;
    QStringView letztes = w[ende - 1].roh;
    if (letztes.endsWith(u'.'))
        letztes.chop(1);
    if (nurZiffern(letztes) && (letztes.size() >= 3 || markiert(ende - 1))) {
        jahr = letztes.toInt();
        anfang = ende - 1;
    } else if (const auto r = Zahlwoerter::roemisch(letztes); r && (*r >= 1000 || markiert(ende - 1))) {
        jahr = *r;
        anfang = ende - 1;
    } else {
        std::vector<QString> roh;
        roh.reserve(w.size());
        for (const Wort &x : w)
            roh.push_back(x.roh);
        for (size_t i = ende > 8 ? ende - 8 : 0; i < ende; ++i) {
            const auto z = Zahlwoerter::lesen(std::span<const QString>(roh.data() + i, ende - i));
            if (z && size_t(z->woerter) == ende - i && (z->wert >= 1000 || markiert(i)) && !nurZiffern(roh[i])) {
                jahr = z->wert;
                anfang = i;
                break;
            }
        }
    }
    if (!jahr) {
        // "anno 1650 Martini": the year before the day.
        if (ende > 2 && s.jahrMarke.contains(w[0].f)) {
            QStringView zweites = w[1].roh;
            if (zweites.endsWith(u'.'))
                zweites.chop(1);
            if (nurZiffern(zweites)) {
                beginn = 2;
                return zweites.toInt();
            }
        }
        return std::nullopt;
    }
    while (anfang > 0 && s.jahrVorsatz.contains(w[anfang - 1].f))
        --anfang;
    ende = anfang;
    return jahr;
}

} // namespace

namespace Datierung {

Datierungsantwort lesen(QStringView formel, const Gebiet &gebiet, std::optional<int> jahr)
{
    Datierungsantwort antwort;
    const std::vector<Wort> woerter = zerlegen(formel);
    if (woerter.empty()) {
        antwort.fehler = u"Bitte eine Datierung angeben."_s;
        return antwort;
    }
    size_t beginn = 0;
    size_t ende = woerter.size();
    if (const auto j = jahrDerFormel(woerter, beginn, ende))
        jahr = j;
    if (!jahr) {
        antwort.fehler = u"Bitte ein Jahr angeben."_s;
        return antwort;
    }
    if (*jahr < Tagzaehlung::ErstesJahr + 1 || *jahr > Tagzaehlung::LetztesJahr - 1) {
        antwort.fehler = u"Das Jahr %1 liegt außerhalb der Jahre 2 bis 9998."_s.arg(*jahr);
        antwort.unverstanden = QString::number(*jahr);
        return antwort;
    }
    antwort.jahr = *jahr;
    if (ende <= beginn) {
        antwort.fehler = u"Bitte zum Jahr einen Tag angeben."_s;
        return antwort;
    }
    const Leser leser(woerter, gebiet, *jahr);
    const Ergebnis e = leser.ausdruck(beginn, ende);
    if (!e.gelesen()) {
        antwort.fehler = e.fehler;
        antwort.unverstanden = e.unverstanden;
        return antwort;
    }
    for (const Treffer &t : e.treffer)
        antwort.lesarten.append({t.tag, t.deutsch, t.latein, t.regel});
    // The day of the general calendar first, then the regional ones by date.
    std::stable_sort(antwort.lesarten.begin(), antwort.lesarten.end(), [](const Lesart &a, const Lesart &b) {
        return a.regel.isEmpty() != b.regel.isEmpty() ? a.regel.isEmpty() : a.tagnummer < b.tagnummer;
    });
    return antwort;
}

} // namespace Datierung
