#include "calendar/Sonntage.h"

#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// The checks below reckon without std::chrono: their own leap-year rule, weekday formula and
// Easter (Meeus/Jones/Butcher), so that a fault in the program's date handling cannot cancel out.

bool schaltjahr(int jahr)
{
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int tageImMonat(int jahr, int monat)
{
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 && schaltjahr(jahr) ? 29 : tage[monat - 1];
}

// Sakamoto's weekday: 0 = Sunday. Weekdays repeat every 400 years, so year 0 is reckoned as 400.
int wochentag(int jahr, int monat, int tag)
{
    static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int y = jahr + 400;
    if (monat < 3)
        --y;
    return (y + y / 4 - y / 100 + y / 400 + t[monat - 1] + tag) % 7;
}

int tagImJahr(int jahr, int monat, int tag)
{
    int n = tag;
    for (int m = 1; m < monat; ++m)
        n += tageImMonat(jahr, m);
    return n;
}

// Day of the year of Easter, after Meeus/Jones/Butcher.
int osterTag(int jahr)
{
    const int a = jahr % 19, b = jahr / 100, c = jahr % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return tagImJahr(jahr, monat, tag);
}

int ersterSonntagTag(int jahr)
{
    int tag = 1;
    while (wochentag(jahr, 1, tag) != 0)
        ++tag;
    return tag;
}

int sonntageImJahr(int jahr)
{
    int anzahl = 0;
    for (int monat = 1; monat <= 12; ++monat) {
        for (int tag = 1; tag <= tageImMonat(jahr, monat); ++tag) {
            if (wochentag(jahr, monat, tag) == 0)
                ++anzahl;
        }
    }
    return anzahl;
}

QStringList gezaehlt(int von, int bis, QStringView name)
{
    QStringList namen;
    for (int n = von; n <= bis; ++n)
        namen.append(QString::number(n) + u". " + name);
    return namen;
}

} // namespace

class SonntageTest : public QObject
{
    Q_OBJECT

private slots:
    void year2019_wholeList();
    void openingAndEnding_data();
    void openingAndEnding();
    void sixthSundayAfterEpiphany_data();
    void sixthSundayAfterEpiphany();
    void everyYear_oneRowPerSunday();
    void yearOutsideDateRange_givesNoList();
    void jahrestext_data();
    void jahrestext();
    void sonntagDatum_data();
    void sonntagDatum();
    void sonntagDatum_noDate_data();
    void sonntagDatum_noDate();
};

void SonntageTest::year2019_wholeList()
{
    QStringList erwartet{u"Epiphanias"_s, u"DominicaPostEpiphania"_s};
    erwartet += gezaehlt(2, 5, u"PostEpiphania");
    erwartet += QStringList{u"Circumdederunt"_s,  u"Exsurge"_s,       u"Estomihi"_s,  u"Invocavit"_s, u"Reminiscere"_s,
                            u"Oculi"_s,           u"Laetare"_s,       u"Judica"_s,    u"Palmarum"_s,  u"Pascha"_s,
                            u"Quasimodogeniti"_s, u"Misericordias"_s, u"Jubilate"_s,  u"Cantate"_s,   u"Rogate"_s,
                            u"Exaudi"_s,          u"Pentecoste"_s,    u"Trinitatis"_s};
    erwartet += gezaehlt(1, 23, u"PostTrinitatis");
    erwartet += QStringList{u"1Advent"_s, u"2Advent"_s, u"3Advent"_s, u"4Advent"_s, u"DominicaPostNativitas"_s};

    const auto liste = Sonntagslisteerzeugen(2019);
    QVERIFY(liste.has_value());
    QCOMPARE(liste->namen, erwartet);
    QCOMPARE(liste->namen.size(), 52);
    QCOMPARE(liste->namen.at(15), u"Pascha"_s);
    QCOMPARE(liste->namen.at(23), u"Trinitatis"_s);
    QCOMPARE(liste->namen.at(47), u"1Advent"_s);
    QVERIFY(liste->hinweise.isEmpty());
}

void SonntageTest::openingAndEnding_data()
{
    QTest::addColumn<qint64>("jahr");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QStringList>("anfang");
    QTest::addColumn<QStringList>("ende");

    QTest::newRow("2012, 1 January a Sunday")
        << qint64(2012) << 53 << QStringList{u"Circumcisio"_s,      u"DominicaPostEpiphania"_s, u"2. PostEpiphania"_s,
                                             u"3. PostEpiphania"_s, u"4. PostEpiphania"_s,      u"Circumdederunt"_s}
        << QStringList{u"1Advent"_s, u"2Advent"_s, u"3Advent"_s, u"4Advent"_s, u"DominicaPostNativitas"_s};
    QTest::newRow("2022, Christmas a Sunday")
        << qint64(2022) << 52 << QStringList{u"DominicaPostCircumcisio"_s, u"DominicaPostEpiphania"_s}
        << QStringList{u"1Advent"_s, u"2Advent"_s, u"3Advent"_s, u"4Advent"_s, u"NativitasDomini"_s};
    QTest::newRow("2018, first Sunday 7 January")
        << qint64(2018) << 52 << QStringList{u"DominicaPostEpiphania"_s, u"2. PostEpiphania"_s}
        << QStringList{u"4Advent"_s, u"DominicaPostNativitas"_s};
    QTest::newRow("2008, Easter 23 March")
        << qint64(2008) << 52 << QStringList{u"Epiphanias"_s, u"DominicaPostEpiphania"_s, u"Circumdederunt"_s}
        << QStringList{u"26. PostTrinitatis"_s,
                       u"27. PostTrinitatis"_s,
                       u"1Advent"_s,
                       u"2Advent"_s,
                       u"3Advent"_s,
                       u"4Advent"_s,
                       u"DominicaPostNativitas"_s};
}

void SonntageTest::openingAndEnding()
{
    QFETCH(qint64, jahr);
    QFETCH(int, zeilen);
    QFETCH(QStringList, anfang);
    QFETCH(QStringList, ende);

    const auto liste = Sonntagslisteerzeugen(jahr);
    QVERIFY(liste.has_value());
    QCOMPARE(liste->namen.size(), zeilen);
    QCOMPARE(liste->namen.first(anfang.size()), anfang);
    QCOMPARE(liste->namen.last(ende.size()), ende);
    QVERIFY(liste->hinweise.isEmpty());
}

void SonntageTest::sixthSundayAfterEpiphany_data()
{
    QTest::addColumn<qint64>("jahr");
    QTest::newRow("2000") << qint64(2000);
    QTest::newRow("2011") << qint64(2011);
}

void SonntageTest::sixthSundayAfterEpiphany()
{
    QFETCH(qint64, jahr);

    const auto liste = Sonntagslisteerzeugen(jahr);
    QVERIFY(liste.has_value());
    const qsizetype sechster = liste->namen.indexOf(u"6. PostEpiphania"_s);
    QVERIFY(sechster > 0);
    QCOMPARE(liste->namen.at(sechster - 1), u"5. PostEpiphania"_s);
    QCOMPARE(liste->namen.at(sechster + 1), u"Circumdederunt"_s);
}

void SonntageTest::everyYear_oneRowPerSunday()
{
    for (int jahr = 0; jahr <= 9999; ++jahr) {
        const QByteArray wo = "year " + QByteArray::number(jahr);
        const auto liste = Sonntagslisteerzeugen(jahr);
        QVERIFY2(liste.has_value(), wo.constData());
        const QStringList &namen = liste->namen;
        QVERIFY2(liste->hinweise.isEmpty(), wo.constData());
        if (namen.size() != sonntageImJahr(jahr))
            QFAIL(QByteArray(wo + " has " + QByteArray::number(namen.size()) + " rows").constData());

        // Row i lies 7·i days after the first Sunday.
        const int erster = ersterSonntagTag(jahr);
        const auto zeileAm = [&](int tagImJahr) { return (tagImJahr - erster) / 7; };

        const QStringList anfang{u"Circumcisio"_s,
                                 u"DominicaPostCircumcisio"_s,
                                 u"DominicaPostCircumcisio"_s,
                                 u"DominicaPostCircumcisio"_s,
                                 u"DominicaPostCircumcisio"_s,
                                 u"Epiphanias"_s,
                                 u"DominicaPostEpiphania"_s};
        if (namen.first() != anfang.at(erster - 1))
            QFAIL(QByteArray(wo + " opens with " + namen.first().toUtf8()).constData());

        const int ostern = osterTag(jahr);
        if (namen.value(zeileAm(ostern)) != u"Pascha")
            QFAIL(QByteArray(wo + ": Easter's row is " + namen.value(zeileAm(ostern)).toUtf8()).constData());
        if (namen.value(zeileAm(ostern - 63)) != u"Circumdederunt")
            QFAIL(QByteArray(wo + ": no Circumdederunt at Easter - 63").constData());

        int advent = tagImJahr(jahr, 11, 27);
        while (wochentag(jahr, 11, advent - tagImJahr(jahr, 11, 1) + 1) != 0)
            ++advent;
        if (namen.value(zeileAm(advent)) != u"1Advent")
            QFAIL(QByteArray(wo + ": no 1Advent on the first Sunday from 27 November").constData());

        const QString letzter = wochentag(jahr, 12, 25) == 0 ? u"NativitasDomini"_s : u"DominicaPostNativitas"_s;
        if (namen.last() != letzter)
            QFAIL(QByteArray(wo + " ends with " + namen.last().toUtf8()).constData());
    }
}

void SonntageTest::yearOutsideDateRange_givesNoList()
{
    QVERIFY(!Sonntagslisteerzeugen(int(year::max()) + 1).has_value());
    QVERIFY(!Sonntagslisteerzeugen(std::numeric_limits<qint64>::min()).has_value());
}

void SonntageTest::jahrestext_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("jahrestext");
    QTest::addColumn<qint64>("jahreszahl");

    QTest::newRow("digits") << u"2019"_s << u"2019"_s << qint64(2019);
    QTest::newRow("non-digit inside") << u"19x5"_s << u"195"_s << qint64(195);
    QTest::newRow("leading zeros") << u"0201"_s << u"0201"_s << qint64(201);
    QTest::newRow("empty counts as 0") << QString() << QString() << qint64(0);
    QTest::newRow("no digits") << u"abcd"_s << QString() << qint64(0);
    QTest::newRow("blank and sign") << u" -12"_s << u"12"_s << qint64(12);
    QTest::newRow("slash and colon (47, 58) dropped") << u"/1:2"_s << u"12"_s << qint64(12);
    QTest::newRow("Arabic-Indic digits dropped") << u"٢٠١٩9"_s << u"9"_s << qint64(9);
    QTest::newRow("fullwidth digits dropped") << u"２０19"_s << u"19"_s << qint64(19);
}

void SonntageTest::jahrestext()
{
    QFETCH(QString, feld);
    QFETCH(QString, jahrestext);
    QFETCH(qint64, jahreszahl);

    QCOMPARE(Jahrestext(feld), jahrestext);
    QCOMPARE(Jahreszahl(feld), jahreszahl);
}

void SonntageTest::sonntagDatum_data()
{
    QTest::addColumn<QString>("jahrestext");
    QTest::addColumn<qint64>("zeile");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");

    QTest::newRow("2019 row 0") << u"2019"_s << qint64(0) << 2019 << 1 << 6;
    QTest::newRow("2019 row 1") << u"2019"_s << qint64(1) << 2019 << 1 << 13;
    QTest::newRow("2019 Pascha") << u"2019"_s << qint64(15) << 2019 << 4 << 21;
    QTest::newRow("2019 Trinitatis") << u"2019"_s << qint64(23) << 2019 << 6 << 16;
    QTest::newRow("2019 4Advent") << u"2019"_s << qint64(50) << 2019 << 12 << 22;
    QTest::newRow("2019 last row") << u"2019"_s << qint64(51) << 2019 << 12 << 29;
    QTest::newRow("2019 row 52 runs into 2020") << u"2019"_s << qint64(52) << 2020 << 1 << 5;
    QTest::newRow("2012 first Sunday 1 January") << u"2012"_s << qint64(0) << 2012 << 1 << 1;
    QTest::newRow("2018 first Sunday 7 January") << u"2018"_s << qint64(0) << 2018 << 1 << 7;
    QTest::newRow("201, from a shortened field") << u"201"_s << qint64(1) << 201 << 1 << 11;
    QTest::newRow("empty text is year 0") << QString() << qint64(0) << 0 << 1 << 2;
    QTest::newRow("0000 Pascha") << u"0000"_s << qint64(14) << 0 << 4 << 9;
    QTest::newRow("9999 row 0") << u"9999"_s << qint64(0) << 9999 << 1 << 3;
    QTest::newRow("9999 row 52 runs into 10000") << u"9999"_s << qint64(52) << 10000 << 1 << 2;
}

void SonntageTest::sonntagDatum()
{
    QFETCH(QString, jahrestext);
    QFETCH(qint64, zeile);
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);

    const auto datum = SonntagDatum(jahrestext, zeile);
    QVERIFY(datum.has_value());
    QCOMPARE(*datum, year{jahr} / month{unsigned(monat)} / day{unsigned(tag)});
    QCOMPARE(weekday{sys_days{*datum}}, Sunday);
}

void SonntageTest::sonntagDatum_noDate_data()
{
    QTest::addColumn<QString>("jahrestext");
    QTest::addColumn<qint64>("zeile");

    QTest::newRow("negative row") << u"2019"_s << qint64(-1);
    QTest::newRow("year beyond year::max") << u"40000"_s << qint64(0);
    QTest::newRow("endless digits") << QString(40, u'9') << qint64(0);
    QTest::newRow("last year, row past its end") << u"32767"_s << qint64(60);
    QTest::newRow("huge row") << u"2019"_s << std::numeric_limits<qint64>::max();
}

void SonntageTest::sonntagDatum_noDate()
{
    QFETCH(QString, jahrestext);
    QFETCH(qint64, zeile);
    QVERIFY(!SonntagDatum(jahrestext, zeile).has_value());
}

QTEST_APPLESS_MAIN(SonntageTest)
#include "tst_sonntage.moc"
