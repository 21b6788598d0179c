#include "calendar/Tagzaehlung.h"

#include "calendar/Ostern.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Tagzaehlung {

bool schaltjahr(int jahr, Kalenderart art)
{
    if (art == Kalenderart::Julianisch)
        return jahr % 4 == 0;
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int monatslaenge(int jahr, int monat, Kalenderart art)
{
    constexpr std::array<int, 12> Laengen{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12)
        return 0;
    return Laengen[size_t(monat - 1)] + (monat == 2 && schaltjahr(jahr, art) ? 1 : 0);
}

bool gueltig(Datum d, Kalenderart art)
{
    return d.jahr >= ErstesJahr && d.jahr <= LetztesJahr && d.monat >= 1 && d.monat <= 12 && d.tag >= 1
           && d.tag <= monatslaenge(d.jahr, d.monat, art);
}

// The year is counted from March, so that the leap day ends it; all operands stay positive
// for the years 1 to 9999.
qint64 tagnummer(Datum d, Kalenderart art)
{
    const qint64 a = (14 - d.monat) / 12;
    const qint64 y = qint64(d.jahr) + 4800 - a;
    const qint64 m = d.monat + 12 * a - 3;
    const qint64 tageVorher = (153 * m + 2) / 5 + 365 * y + y / 4;
    if (art == Kalenderart::Julianisch)
        return d.tag + tageVorher - 32083;
    return d.tag + tageVorher - y / 100 + y / 400 - 32045;
}

Datum datum(qint64 tagnummer, Kalenderart art)
{
    qint64 b = 0;
    qint64 c = 0;
    if (art == Kalenderart::Gregorianisch) {
        const qint64 a = tagnummer + 32044;
        b = (4 * a + 3) / 146097;
        c = a - 146097 * b / 4;
    } else {
        c = tagnummer + 32082;
    }
    const qint64 d = (4 * c + 3) / 1461;
    const qint64 e = c - 1461 * d / 4;
    const qint64 m = (5 * e + 2) / 153;
    return {int(100 * b + d - 4800 + m / 10), int(m + 3 - 12 * (m / 10)), int(e - (153 * m + 2) / 5 + 1)};
}

int wochentag(qint64 tagnummer)
{
    // Day number 0 was a Monday.
    return int((tagnummer + 1) % 7);
}

QString wochentagsname(qint64 tagnummer)
{
    return Wochentagsnamen[size_t(wochentag(tagnummer))].toString();
}

Datum ostern(int jahr, Kalenderart art)
{
    if (art == Kalenderart::Julianisch) {
        // The Julian computus: the Paschal full moon from the 19-year cycle, then the Sunday.
        const int a = jahr % 4;
        const int b = jahr % 7;
        const int c = jahr % 19;
        const int d = (19 * c + 15) % 30;
        const int e = (2 * a + 4 * b - d + 34) % 7;
        const int f = d + e + 114;
        return {jahr, f / 31, f % 31 + 1};
    }
    // The Gregorian rule is the calendar strip's own.
    const auto gregorianisch = Osternberechnen(jahr, Kalenderregel::Gregorianisch);
    return {jahr, int(unsigned(gregorianisch->month())), int(unsigned(gregorianisch->day()))};
}

QString text(Datum d)
{
    return u"%1.%2.%3"_s.arg(d.tag, 2, 10, QLatin1Char('0'))
        .arg(d.monat, 2, 10, QLatin1Char('0'))
        .arg(d.jahr, 4, 10, QLatin1Char('0'));
}

QString iso(Datum d)
{
    return u"%1-%2-%3"_s.arg(d.jahr, 4, 10, QLatin1Char('0'))
        .arg(d.monat, 2, 10, QLatin1Char('0'))
        .arg(d.tag, 2, 10, QLatin1Char('0'));
}

} // namespace Tagzaehlung
