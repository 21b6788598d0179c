#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <chrono>
#include <optional>

// The eighteen Sundays from nine weeks before Easter to Trinity, in their order.
inline constexpr std::array<QStringView, 18> Osterkreisnamen{
    u"Circumdederunt", u"Exsurge", u"Estomihi", u"Invocavit", u"Reminiscere",     u"Oculi",
    u"Laetare",        u"Judica",  u"Palmarum", u"Pascha",    u"Quasimodogeniti", u"Misericordias",
    u"Jubilate",       u"Cantate", u"Rogate",   u"Exaudi",    u"Pentecoste",      u"Trinitatis",
};

// The notices the Sunday list can give. They guard against a date reckoning that never reaches
// the expected day; with the std::chrono calendar they do not occur.
namespace Kalenderhinweis {
inline constexpr QStringView KeinSonntag = u"Kein Sonntag?";
inline constexpr QStringView SonntagNichtGefunden = u"Der Sonntag konnte nicht gefunden werden.";
} // namespace Kalenderhinweis

// The Sundays of one year by their church names, one per Sunday in date order: row 0 is the
// first Sunday of the year, row i lies 7·i days after it.
struct Sonntagsliste
{
    QStringList namen;
    // Notices met while building, in the order they arose; the caller shows them.
    QStringList hinweise;
};

// Builds the Sunday list of a year around its Gregorian Easter. No value when the year has no
// Easter date (a year outside the range std::chrono::year can hold).
// Pure and cheap (well under a millisecond a year), so it also serves the benchmark.
[[nodiscard]] std::optional<Sonntagsliste> Sonntagslisteerzeugen(qint64 year);

// The year text of the year field: its ASCII digits "0" to "9" in their order, nothing else.
[[nodiscard]] QString Jahrestext(QStringView fieldText);

// The whole-number value of the digits of a text; no digits count as 0. Very long digit runs
// stop growing beyond any year a date can hold.
[[nodiscard]] qint64 Jahreszahl(QStringView fieldText);

// The first Sunday of a year (1 to 7 January). No value outside std::chrono::year's range.
[[nodiscard]] std::optional<std::chrono::year_month_day> ErsterSonntag(qint64 year);

// The date of row `row` of the Sunday list for the year the text names (its digits): the first
// Sunday of that year plus 7·row days, which may run into the next year. No value for a negative
// row or when the date falls outside std::chrono::year's range.
[[nodiscard]] std::optional<std::chrono::year_month_day> SonntagDatum(QStringView yearText, qint64 row);
