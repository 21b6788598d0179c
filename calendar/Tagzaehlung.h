#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <compare>

// Days counted across the two calendars of the church books. A day number is the Julian Day
// Number of a day (the count of days since 1 January 4713 BC in the Julian calendar): the
// same day has the same number whichever calendar names it, so converting a date is reading
// its number in one calendar and writing it in the other.
//
// The arithmetic is this program's own and covers the years 1 to 9999 of both calendars.

enum class Kalenderart { Julianisch, Gregorianisch };

struct Datum
{
    int jahr = 1;
    int monat = 1; // 1 to 12
    int tag = 1;   // 1 to the month's length

    auto operator<=>(const Datum &) const = default;
};

namespace Tagzaehlung {

inline constexpr int ErstesJahr = 1;
inline constexpr int LetztesJahr = 9999;

[[nodiscard]] bool schaltjahr(int jahr, Kalenderart art);
[[nodiscard]] int monatslaenge(int jahr, int monat, Kalenderart art);
// A date of the years 1 to 9999 that the calendar has.
[[nodiscard]] bool gueltig(Datum datum, Kalenderart art);

[[nodiscard]] qint64 tagnummer(Datum datum, Kalenderart art);
[[nodiscard]] Datum datum(qint64 tagnummer, Kalenderart art);

// 0 Sunday, 1 Monday, … 6 Saturday.
[[nodiscard]] int wochentag(qint64 tagnummer);
// The German weekdays in that order: every German weekday name of the calendar comes from here.
inline constexpr std::array<QStringView, 7> Wochentagsnamen{u"Sonntag",    u"Montag",  u"Dienstag", u"Mittwoch",
                                                            u"Donnerstag", u"Freitag", u"Samstag"};
[[nodiscard]] QString wochentagsname(qint64 tagnummer);

// Easter Sunday of a year by the calendar's own rule, as a date of that calendar.
[[nodiscard]] Datum ostern(int jahr, Kalenderart art);

// "18.02.1700" and the ISO form "1700-02-18".
[[nodiscard]] QString text(Datum datum);
[[nodiscard]] QString iso(Datum datum);

} // namespace Tagzaehlung
