#include "calendar/Sonntage.h"

#include "calendar/Ostern.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace std::chrono;

namespace {

// The counted Sundays stop here; a correct calendar never gets near it.
constexpr int Zaehlgrenze = 400;

constexpr days Woche{7};

bool imBereich(qint64 jahr)
{
    return jahr >= int(year::min()) && jahr <= int(year::max());
}

// Day of the year, from 1.
int tagImJahr(sys_days tag)
{
    const year_month_day datum{tag};
    return int((tag - sys_days{datum.year() / January / 1}).count()) + 1;
}

// The counted Sundays between two fixed ones: append "<n>. <name>" for every Sunday W before
// the limit. The comparison is by day of the year, as W never leaves the year before the limit.
void zaehle(Sonntagsliste &liste, sys_days &w, sys_days grenze, int n, QStringView name)
{
    const int grenzTag = tagImJahr(grenze);
    while (tagImJahr(w) < grenzTag) {
        ++n;
        if (n > Zaehlgrenze) {
            liste.hinweise.append(Kalenderhinweis::SonntagNichtGefunden.toString());
            return;
        }
        liste.namen.append(QString::number(n) % u". " % name);
        w += Woche;
    }
}

} // namespace

std::optional<Sonntagsliste> Sonntagslisteerzeugen(qint64 jahr)
{
    const std::optional<year_month_day> ostern = Osternberechnen(jahr, Kalenderregel::Gregorianisch);
    if (!ostern)
        return std::nullopt;

    Sonntagsliste liste;
    liste.namen.reserve(53);
    const year y{int(jahr)};

    // W walks from Sunday to Sunday through the year.
    sys_days w{y / January / 1};
    while (weekday{w} != Sunday) {
        if (year_month_day{w}.month() == February) {
            liste.hinweise.append(Kalenderhinweis::KeinSonntag.toString());
            break;
        }
        w += days{1};
    }

    // At most one of the three opening names; a first Sunday on 7 January has none.
    const unsigned ersterTag{year_month_day{w}.day()};
    if (ersterTag == 1) {
        liste.namen.append(u"Circumcisio"_s);
        w += Woche;
    } else if (ersterTag >= 2 && ersterTag <= 5) {
        liste.namen.append(u"DominicaPostCircumcisio"_s);
        w += Woche;
    } else if (ersterTag == 6) {
        liste.namen.append(u"Epiphanias"_s);
        w += Woche;
    }

    liste.namen.append(u"DominicaPostEpiphania"_s);
    w += Woche;
    zaehle(liste, w, sys_days{*ostern} - 9 * Woche, 1, u"PostEpiphania");

    for (QStringView name : Osterkreisnamen) {
        liste.namen.append(name.toString());
        w += Woche;
    }

    // W is now the first Sunday after Trinity; the Sundays after Trinity run up to 27 November.
    const sys_days november27 = sys_days{y / December / 25} - 4 * Woche;
    zaehle(liste, w, november27, 0, u"PostTrinitatis");

    liste.namen.append({u"1Advent"_s, u"2Advent"_s, u"3Advent"_s, u"4Advent"_s});
    // When 27 November is a Sunday, so is Christmas Day, and it is the last Sunday of the year.
    liste.namen.append(weekday{november27} == Sunday ? u"NativitasDomini"_s : u"DominicaPostNativitas"_s);
    return liste;
}

QString Jahrestext(QStringView fieldText)
{
    QString text;
    text.reserve(fieldText.size());
    for (const QChar c : fieldText) {
        if (c.unicode() > 47 && c.unicode() < 58)
            text.append(c);
    }
    return text;
}

qint64 Jahreszahl(QStringView fieldText)
{
    // Beyond this the value is out of every date's reach; stop before it could overflow.
    constexpr qint64 Obergrenze = Q_INT64_C(1'000'000'000'000);
    qint64 wert = 0;
    for (const QChar c : fieldText) {
        if (c.unicode() > 47 && c.unicode() < 58 && wert < Obergrenze)
            wert = wert * 10 + (c.unicode() - 48);
    }
    return wert;
}

std::optional<year_month_day> ErsterSonntag(qint64 jahr)
{
    if (!imBereich(jahr))
        return std::nullopt;
    const sys_days neujahr{year{int(jahr)} / January / 1};
    // weekday difference is taken modulo 7: 0 to 6 days after 1 January.
    return year_month_day{neujahr + (Sunday - weekday{neujahr})};
}

std::optional<year_month_day> SonntagDatum(QStringView yearText, qint64 row)
{
    // More rows than any list has is no row; the bound also keeps 7·row far from overflow.
    constexpr qint64 HoechsteZeile = 100'000;
    if (row < 0 || row > HoechsteZeile)
        return std::nullopt;
    const std::optional<year_month_day> erster = ErsterSonntag(Jahreszahl(yearText));
    if (!erster)
        return std::nullopt;
    const sys_days tag = sys_days{*erster} + Woche * row;
    if (tag > sys_days{year::max() / December / 31})
        return std::nullopt;
    return year_month_day{tag};
}
