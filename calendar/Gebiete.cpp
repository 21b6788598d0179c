#include "calendar/Gebiete.h"

#include "lexicon/Sortierschluessel.h"

#include <array>

namespace {

constexpr Gebiet plain(QStringView name, Kalenderart art)
{
    return {name, std::nullopt, std::nullopt, art, false, false};
}

constexpr Gebiet wechsel(QStringView name, Datum letzter, Datum erster, bool verbessert = false,
                         bool evangelisch = false)
{
    return {name, letzter, erster, Kalenderart::Gregorianisch, verbessert, evangelisch};
}

// Only switches that the sources agree on are listed; where a region's own date is not
// certain, it is left to the territory it belonged to.
const std::array Tabelle{
    plain(Gebiete::Gregorianisch, Kalenderart::Gregorianisch),
    plain(Gebiete::Julianisch, Kalenderart::Julianisch),
    wechsel(u"Kirchenstaat, Italien, Spanien, Portugal, Polen", {1582, 10, 4}, {1582, 10, 15}),
    wechsel(u"Frankreich", {1582, 12, 9}, {1582, 12, 20}),
    wechsel(u"Katholische Reichsstände (Bayern, Fürstbistümer)", {1583, 10, 5}, {1583, 10, 16}),
    wechsel(u"Bayern", {1583, 10, 5}, {1583, 10, 16}),
    wechsel(u"Tirol, Salzburg und Brixen", {1583, 10, 5}, {1583, 10, 16}),
    wechsel(u"Kärnten und Steiermark", {1583, 12, 14}, {1583, 12, 25}),
    wechsel(u"Böhmen, Mähren und Lausitz", {1584, 1, 6}, {1584, 1, 17}),
    wechsel(u"Schlesien", {1584, 1, 12}, {1584, 1, 23}),
    wechsel(u"Katholische Schweiz", {1584, 1, 11}, {1584, 1, 22}),
    wechsel(u"Ungarn", {1587, 10, 21}, {1587, 11, 1}),
    wechsel(u"Herzogtum Preußen", {1610, 8, 22}, {1610, 9, 2}, false, true),
    wechsel(u"Evangelische Reichsstände", {1700, 2, 18}, {1700, 3, 1}, true, true),
    wechsel(u"Dänemark-Norwegen", {1700, 2, 18}, {1700, 3, 1}, true, true),
    wechsel(u"Evangelische Schweiz (Zürich, Bern, Basel, Schaffhausen)", {1700, 12, 31}, {1701, 1, 12}, true, true),
    wechsel(u"Großbritannien", {1752, 9, 2}, {1752, 9, 14}, false, true),
    wechsel(u"Schweden", {1753, 2, 17}, {1753, 3, 1}, false, true),
};

// The Easter Sundays of the improved calendar that were not the Gregorian ones.
struct Abweichung
{
    int jahr;
    Datum ostern;
};
constexpr std::array VerbesserteOstern{Abweichung{1724, {1724, 4, 9}}, Abweichung{1744, {1744, 3, 29}}};

} // namespace

namespace Gebiete {

std::span<const Gebiet> alle()
{
    return Tabelle;
}

const Gebiet *finde(QStringView name)
{
    const QByteArray gesucht = Sortierschluessel::von(name.trimmed());
    for (const Gebiet &g : Tabelle) {
        if (Sortierschluessel::von(g.name) == gesucht)
            return &g;
    }
    return nullptr;
}

const Gebiet &gregorianisch()
{
    return Tabelle[0];
}

std::optional<Kalenderart> kalenderAm(const Gebiet &g, Datum d)
{
    if (!g.letzterJulianischerTag)
        return g.immer;
    if (d <= *g.letzterJulianischerTag)
        return Kalenderart::Julianisch;
    if (d >= *g.ersterGregorianischerTag)
        return Kalenderart::Gregorianisch;
    return std::nullopt;
}

Kalenderart kalenderAm(const Gebiet &g, qint64 tag)
{
    if (!g.letzterJulianischerTag)
        return g.immer;
    return tag <= Tagzaehlung::tagnummer(*g.letzterJulianischerTag, Kalenderart::Julianisch)
               ? Kalenderart::Julianisch
               : Kalenderart::Gregorianisch;
}

std::optional<qint64> tagnummer(const Gebiet &g, Datum d)
{
    const auto art = kalenderAm(g, d);
    if (!art || !Tagzaehlung::gueltig(d, *art))
        return std::nullopt;
    return Tagzaehlung::tagnummer(d, *art);
}

Datum datum(const Gebiet &g, qint64 tag)
{
    return Tagzaehlung::datum(tag, kalenderAm(g, tag));
}

qint64 ostern(const Gebiet &g, int jahr)
{
    if (g.verbesserterKalender && jahr >= 1700 && jahr <= 1775) {
        for (const Abweichung &a : VerbesserteOstern) {
            if (a.jahr == jahr)
                return Tagzaehlung::tagnummer(a.ostern, Kalenderart::Gregorianisch);
        }
    }
    // Easter falls between March and May; the calendar in force then decides the rule.
    const qint64 gregorianisch =
        Tagzaehlung::tagnummer(Tagzaehlung::ostern(jahr, Kalenderart::Gregorianisch), Kalenderart::Gregorianisch);
    if (kalenderAm(g, gregorianisch) == Kalenderart::Gregorianisch)
        return gregorianisch;
    return Tagzaehlung::tagnummer(Tagzaehlung::ostern(jahr, Kalenderart::Julianisch), Kalenderart::Julianisch);
}

} // namespace Gebiete
