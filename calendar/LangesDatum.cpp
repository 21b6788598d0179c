#include "calendar/LangesDatum.h"

#include <QDate>

namespace {

// A number in the locale's digits, padded with its zero digit to at least `stellen` digits.
QString ziffern(const QLocale &locale, int zahl, int stellen)
{
    QLocale ohneGruppen = locale;
    ohneGruppen.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = ohneGruppen.toString(zahl);
    for (int n = 10; stellen > 1; n *= 10, --stellen) {
        if (zahl < n)
            text.prepend(locale.zeroDigit());
    }
    return text;
}

// The format with each year field ("yyyy", "yy") replaced by the year as numbered here. Digits and
// the minus sign are no field letters, so they stand in the format as themselves. Quoted passages
// stay as they are; a single "y" is no field and stays too.
QString mitJahr(const QString &format, int jahr, const QLocale &locale)
{
    const int betrag = jahr < 0 ? -jahr : jahr;
    const QString vorzeichen = jahr < 0 ? locale.negativeSign() : QString();
    QString ergebnis;
    ergebnis.reserve(format.size() + 8);
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            // Copy the quoted passage with its quotes; "''" inside it is one quote.
            qsizetype ende = i + 1;
            while (ende < format.size()) {
                if (format.at(ende) == u'\'') {
                    if (ende + 1 < format.size() && format.at(ende + 1) == u'\'') {
                        ende += 2;
                        continue;
                    }
                    break;
                }
                ++ende;
            }
            ergebnis.append(QStringView(format).sliced(i, qMin(ende + 1, format.size()) - i));
            i = ende + 1;
            continue;
        }
        if (c != u'y') {
            ergebnis.append(c);
            ++i;
            continue;
        }
        qsizetype lauf = 0;
        while (i + lauf < format.size() && format.at(i + lauf) == u'y')
            ++lauf;
        i += lauf;
        for (; lauf >= 4; lauf -= 4)
            ergebnis.append(vorzeichen + ziffern(locale, betrag, 4));
        for (; lauf >= 2; lauf -= 2)
            ergebnis.append(ziffern(locale, betrag % 100, 2));
        if (lauf == 1)
            ergebnis.append(u'y');
    }
    return ergebnis;
}

} // namespace

QString LangesDatum(std::chrono::year_month_day date, const QLocale &locale)
{
    const int jahr{date.year()};
    const int monat = int(unsigned{date.month()});
    const int tag = int(unsigned{date.day()});
    if (jahr >= 1)
        return locale.toString(QDate(jahr, monat, tag), QLocale::LongFormat);

    // Weekdays and leap years repeat every 400 years: a year shifted by a multiple of 400 has
    // the same weekday on the same date, so QDate can supply the names.
    const int verschoben = jahr + 400 * ((400 - jahr) / 400);
    const QString format = mitJahr(locale.dateFormat(QLocale::LongFormat), jahr, locale);
    return locale.toString(QDate(verschoben, monat, tag), format);
}
