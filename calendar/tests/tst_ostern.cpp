#include "calendar/Ostern.h"

#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// Easter after Meeus/Jones/Butcher, written independently of the program's formula.
year_month_day meeus(int jahr)
{
    const int a = jahr % 19;
    const int b = jahr / 100;
    const int c = jahr % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return year{jahr} / month{unsigned(monat)} / day{unsigned(tag)};
}

} // namespace

class OsternTest : public QObject
{
    Q_OBJECT

private slots:
    void workedYears_data();
    void workedYears();
    void everyYear_matchesMeeusJonesButcher();
    void selector_data();
    void selector();
    void yearOutsideDateRange_givesNoDate_data();
    void yearOutsideDateRange_givesNoDate();
};

void OsternTest::workedYears_data()
{
    QTest::addColumn<qint64>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");

    QTest::newRow("1700") << qint64(1700) << 4 << 11;
    QTest::newRow("1800") << qint64(1800) << 4 << 13;
    QTest::newRow("1900") << qint64(1900) << 4 << 15;
    QTest::newRow("2000, OS 54 carries into April") << qint64(2000) << 4 << 23;
    QTest::newRow("2019") << qint64(2019) << 4 << 21;
    QTest::newRow("2008") << qint64(2008) << 3 << 23;
    QTest::newRow("2285, earliest") << qint64(2285) << 3 << 22;
    QTest::newRow("2038, latest") << qint64(2038) << 4 << 25;
    QTest::newRow("1500, OS 32, proleptic") << qint64(1500) << 4 << 1;
    QTest::newRow("year 0") << qint64(0) << 4 << 9;
}

void OsternTest::workedYears()
{
    QFETCH(qint64, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);

    const auto ostern = Osternberechnen(jahr, Kalenderregel::Gregorianisch);
    QVERIFY(ostern.has_value());
    QCOMPARE(int(ostern->year()), int(jahr));
    QCOMPARE(unsigned(ostern->month()), unsigned(monat));
    QCOMPARE(unsigned(ostern->day()), unsigned(tag));
    QCOMPARE(weekday{sys_days{*ostern}}, Sunday);
}

void OsternTest::everyYear_matchesMeeusJonesButcher()
{
    for (int jahr = 0; jahr <= 9999; ++jahr) {
        const auto ostern = Osternberechnen(jahr, u"g");
        QVERIFY2(ostern.has_value(), qPrintable(QString::number(jahr)));
        if (*ostern != meeus(jahr))
            QFAIL(qPrintable(u"Easter differs in year "_s + QString::number(jahr)));
    }
}

void OsternTest::selector_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<bool>("datum");

    QTest::newRow("g") << u"g"_s << true;
    QTest::newRow("G, letter case ignored") << u"G"_s << true;
    QTest::newRow("julian not known") << u"j"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("g with trailing blank") << u"g "_s << false;
}

void OsternTest::selector()
{
    QFETCH(QString, selector);
    QFETCH(bool, datum);

    const auto ostern = Osternberechnen(2019, selector);
    QCOMPARE(ostern.has_value(), datum);
    if (datum)
        QCOMPARE(*ostern, year{2019} / April / 21);
}

void OsternTest::yearOutsideDateRange_givesNoDate_data()
{
    QTest::addColumn<qint64>("jahr");

    QTest::newRow("above year::max") << qint64(int(year::max()) + 1);
    QTest::newRow("below year::min") << qint64(int(year::min()) - 1);
    QTest::newRow("largest 64-bit") << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest 64-bit") << std::numeric_limits<qint64>::min();
}

void OsternTest::yearOutsideDateRange_givesNoDate()
{
    QFETCH(qint64, jahr);
    QVERIFY(!Osternberechnen(jahr, Kalenderregel::Gregorianisch).has_value());
}

QTEST_APPLESS_MAIN(OsternTest)
#include "tst_ostern.moc"
