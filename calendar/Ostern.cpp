#include "calendar/Ostern.h"

#include <array>

namespace {

using Ergebnis = std::optional<std::chrono::year_month_day>;

// floor(a / b) for b > 0.
constexpr qint64 abgerundet(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Gauss's Easter formula in Lichtenberg's form. The letters are those of the published formula.
// C++'s / truncates and % takes the sign of the dividend, which is exactly the trunc and rem of
// the formula; floor is spelt out. For years from 0 on every operand is non-negative and the
// distinction does not matter; below 0 the steps are taken as written.
Ergebnis gregorianisch(qint64 jahr)
{
    using namespace std::chrono;
    if (jahr < int(year::min()) || jahr > int(year::max()))
        return std::nullopt;

    const qint64 K = jahr / 100;
    const qint64 M = 15 + abgerundet(3 * K + 3, 4) - abgerundet(8 * K + 13, 25);
    const qint64 S = 2 - abgerundet(3 * K + 3, 4);
    const qint64 A = jahr % 19;
    const qint64 D = (19 * A + M) % 30;
    const qint64 R = (D + abgerundet(A, 11)) / 29;
    const qint64 OG = 21 + D - R;
    const qint64 SZ = 7 - ((jahr + abgerundet(jahr, 4) + S) % 7);
    const qint64 OE = 7 - ((OG - SZ) % 7);
    const qint64 OS = OG + OE;

    // OS counts days from 1 March; 32 is 1 April.
    const sys_days ostern = sys_days{year{int(jahr)} / March / 1} + days{OS - 1};
    const year_month_day datum{ostern};
    if (!datum.ok())
        return std::nullopt;
    return datum;
}

struct Osterregel
{
    QStringView selector;
    Ergebnis (*berechne)(qint64);
};

constexpr std::array Osterregeln{
    Osterregel{Kalenderregel::Gregorianisch, &gregorianisch},
};

} // namespace

std::optional<std::chrono::year_month_day> Osternberechnen(qint64 year, QStringView selector)
{
    for (const Osterregel &regel : Osterregeln) {
        if (selector.compare(regel.selector, Qt::CaseInsensitive) == 0)
            return regel.berechne(year);
    }
    return std::nullopt;
}
