#pragma once

#include "calendar/Tagzaehlung.h"

#include <QStringView>

#include <optional>
#include <span>

// The territories whose church books a researcher reads, with the day each of them left the
// Julian calendar: its last Julian day is followed at once by its first Gregorian day.
struct Gebiet
{
    QStringView name;
    // Both unset: a plain calendar, the same all the time.
    std::optional<Datum> letzterJulianischerTag;
    std::optional<Datum> ersterGregorianischerTag;
    Kalenderart immer = Kalenderart::Gregorianisch; // the plain calendar's kind
    // The Protestant estates of the Empire, Denmark–Norway and the Protestant Swiss reckoned
    // Easter by their "improved calendar" from 1700 to 1775, which fell a week before the
    // Gregorian Easter in 1724 and 1744.
    bool verbesserterKalender = false;
    bool evangelisch = false;
};

namespace Gebiete {

inline constexpr QStringView Gregorianisch = u"gregorianisch";
inline constexpr QStringView Julianisch = u"julianisch";

[[nodiscard]] std::span<const Gebiet> alle();
// By name, letter case and umlauts ignored; nullptr when there is none.
[[nodiscard]] const Gebiet *finde(QStringView name);
[[nodiscard]] const Gebiet &gregorianisch();

// The calendar a date of the territory is written in; no value for a day the switch skipped.
[[nodiscard]] std::optional<Kalenderart> kalenderAm(const Gebiet &gebiet, Datum datum);
// The calendar in force on a day.
[[nodiscard]] Kalenderart kalenderAm(const Gebiet &gebiet, qint64 tagnummer);
// The day number of a date as the territory writes it; no value for a skipped day or a date
// the calendar in force does not have.
[[nodiscard]] std::optional<qint64> tagnummer(const Gebiet &gebiet, Datum datum);
// The date of a day as the territory writes it.
[[nodiscard]] Datum datum(const Gebiet &gebiet, qint64 tagnummer);

// Easter Sunday of a year in the territory, as a day number.
[[nodiscard]] qint64 ostern(const Gebiet &gebiet, int jahr);

} // namespace Gebiete
