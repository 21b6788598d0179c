#pragma once

#include <QLocale>
#include <QString>

#include <chrono>

// The long date text of a day in a locale (by default the user's), as QLocale's long date format
// gives it: "Sonntag, 6. Januar 2019" in German.
//
// QDate knows no year 0 (its year before 1 is -1), while the calendar here reckons the proleptic
// Gregorian years with a year 0. Years below 1 are therefore written with the locale's own
// weekday and month names and its long format, and the year as it is numbered here: year 0 reads
// "0000" where the format shows four-digit years, -5 reads "-0005".
[[nodiscard]] QString LangesDatum(std::chrono::year_month_day date, const QLocale &locale = QLocale());
