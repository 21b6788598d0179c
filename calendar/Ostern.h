#pragma once

#include <QStringView>
#include <QtGlobal>

#include <chrono>
#include <optional>

// The calendar selectors Osternberechnen knows. A further rule (the Julian one, say) gets its own
// selector here and its own entry in the table in Ostern.cpp; callers keep passing a selector.
namespace Kalenderregel {
inline constexpr QStringView Gregorianisch = u"g";
}

// Easter Sunday of a year by the rule the selector names ("g": the Gregorian rule, Gauss's
// formula completed by Lichtenberg), on the proleptic Gregorian calendar with a year 0.
// The selector is compared without regard to letter case.
// No value for an unknown selector or for a year outside the range std::chrono::year can hold.
// Reports nothing itself: the caller decides what "no date" means to the user.
[[nodiscard]] std::optional<std::chrono::year_month_day> Osternberechnen(qint64 year, QStringView selector);
