#include "calendar/Datierung.h"
#include "calendar/Festtabellen.h"
#include "calendar/Gebiete.h"

#include <QTest>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The expected days are reckoned here without the program's date code: day numbers by Meeus
// (Astronomical Algorithms, ch. 7), Easter by Gauss for the Julian and by Meeus/Jones/Butcher
// for the Gregorian calendar, and the switch dates of the territories written out.

enum class Art { J, G };

bool schaltjahr(int j, Art a)
{
    return a == Art::J ? j % 4 == 0 : (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
}

// Meeus, chapter 7, in whole numbers.
qint64 jdn(int j, int m, int t, Art a)
{
    if (m <= 2) {
        --j;
        m += 12;
    }
    const int b = a == Art::G ? 2 - j / 100 + j / 400 : 0;
    return qint64(365.25 * (j + 4716)) + qint64(30.6001 * (m + 1)) + t + b - 1524;
}

QString iso(qint64 tag, Art a)
{
    const qint64 z = tag;
    qint64 aa = z;
    if (a == Art::G) {
        const qint64 alpha = qint64((double(z) - 1867216.25) / 36524.25);
        aa = z + 1 + alpha - alpha / 4;
    }
    const qint64 b = aa + 1524;
    const qint64 c = qint64((double(b) - 122.1) / 365.25);
    const qint64 d = qint64(365.25 * double(c));
    const qint64 e = qint64(double(b - d) / 30.6001);
    const qint64 t = b - d - qint64(30.6001 * double(e));
    const qint64 m = e < 14 ? e - 1 : e - 13;
    const qint64 j = m > 2 ? c - 4716 : c - 4715;
    return u"%1-%2-%3"_s.arg(j, 4, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0')).arg(t, 2, 10, QChar(u'0'));
}

int wt(qint64 tag)
{
    return int((tag + 1) % 7); // 0 Sunday
}

qint64 ersterNach(qint64 tag, int w)
{
    do
        ++tag;
    while (wt(tag) != w);
    return tag;
}

qint64 letzterVor(qint64 tag, int w)
{
    do
        --tag;
    while (wt(tag) != w);
    return tag;
}

// Gauss's Easter formula for the Julian calendar.
qint64 osternJulianisch(int j)
{
    const int a = j % 19;
    const int d = (19 * a + 15) % 30;
    const int e = (2 * (j % 4) + 4 * (j % 7) + 6 * d + 6) % 7;
    const int n = d + e + 1; // days after 21 March
    return jdn(j, 3, 21, Art::J) + n;
}

// Meeus/Jones/Butcher for the Gregorian calendar.
qint64 osternGregorianisch(int j)
{
    const int a = j % 19;
    const int b = j / 100;
    const int c = j % 100;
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
    return jdn(j, monat, tag, Art::G);
}

// The territories of the tests with their switch (the last Julian date; none for a plain one).
struct Regel
{
    QString name;
    int jahr = 0, monat = 0, tag = 0; // last Julian day
    Art immer = Art::G;
    bool verbessert = false;
};

const QList<Regel> &regeln()
{
    static const QList<Regel> r{
        {u"Evangelische Reichsstände"_s, 1700, 2, 18, Art::G, true},
        {u"Bayern"_s, 1583, 10, 5, Art::G, false},
        {u"Großbritannien"_s, 1752, 9, 2, Art::G, false},
        {u"julianisch"_s, 0, 0, 0, Art::J, false},
        {u"gregorianisch"_s, 0, 0, 0, Art::G, false},
    };
    return r;
}

const Regel &regel(const QString &name)
{
    for (const Regel &r : regeln()) {
        if (r.name == name)
            return r;
    }
    Q_UNREACHABLE();
}

// The calendar a day is written in, in the territory.
Art artAm(const Regel &r, qint64 tag)
{
    if (r.jahr == 0)
        return r.immer;
    return tag <= jdn(r.jahr, r.monat, r.tag, Art::J) ? Art::J : Art::G;
}

QString isoIn(const Regel &r, qint64 tag)
{
    return iso(tag, artAm(r, tag));
}

// A written date of the territory; no value for a day its switch skipped.
std::optional<qint64> tagIn(const Regel &r, int j, int m, int t)
{
    if (r.jahr == 0)
        return jdn(j, m, t, r.immer);
    const qint64 julianisch = jdn(j, m, t, Art::J);
    const qint64 letzter = jdn(r.jahr, r.monat, r.tag, Art::J);
    if (julianisch <= letzter)
        return julianisch;
    const qint64 gregorianisch = jdn(j, m, t, Art::G);
    if (gregorianisch > letzter)
        return gregorianisch;
    return std::nullopt;
}

qint64 ostern(const Regel &r, int j)
{
    // Easter of the Protestant "improved calendar" (stilkunst.de, "Ostern in den Jahren 1724
    // und 1744"): 9 April 1724 and 29 March 1744, a week before the Gregorian.
    if (r.verbessert && j == 1724)
        return jdn(1724, 4, 9, Art::G);
    if (r.verbessert && j == 1744)
        return jdn(1744, 3, 29, Art::G);
    const qint64 g = osternGregorianisch(j);
    return artAm(r, g) == Art::G ? g : osternJulianisch(j);
}

bool schaltjahrIn(const Regel &r, int j)
{
    const auto februar = tagIn(r, j, 2, 1);
    return schaltjahr(j, februar ? artAm(r, *februar) : Art::G);
}

const Gebiet &gebiet(const QString &name)
{
    const Gebiet *g = Gebiete::finde(name);
    Q_ASSERT(g);
    return *g;
}

QString isoDesProgramms(const Gebiet &g, qint64 tag)
{
    return Tagzaehlung::iso(Gebiete::datum(g, tag));
}

bool hatNamensform(QStringView gesucht)
{
    const QString g = gesucht.toString().toCaseFolded();
    for (const FesterTag &f : Festtabellen::festeTage()) {
        for (const QStringView form : f.namen.split(u'|')) {
            if (form.toString().toCaseFolded() == g)
                return true;
        }
    }
    return false;
}

} // namespace

class DatierungTest : public QObject
{
    Q_OBJECT

private slots:
    // Each formula in Protestant and Catholic territories, in both plain calendars and across
    // the switch years 1583, 1700 and 1752, against the days reckoned above. An empty expected
    // date: the day did not exist there (the switch skipped it).
    void lesen_formulaGivesTheDay_data()
    {
        QTest::addColumn<QString>("gebiet");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QString>("formel");
        QTest::addColumn<QString>("erwartet");

        const std::array<std::pair<QString, int>, 10> Faelle{{
            {u"Evangelische Reichsstände"_s, 1650},
            {u"Bayern"_s, 1650},
            {u"julianisch"_s, 1582},
            {u"gregorianisch"_s, 1582},
            {u"Bayern"_s, 1583},
            {u"Evangelische Reichsstände"_s, 1700},
            {u"Evangelische Reichsstände"_s, 1724},
            {u"Bayern"_s, 1724},
            {u"Großbritannien"_s, 1752},
            {u"gregorianisch"_s, 2020},
        }};
        for (const auto &[name, j] : Faelle) {
            const Regel &r = regel(name);
            const qint64 e = ostern(r, j);
            auto fest = [&](int m, int t) { return tagIn(r, j, m, t); };
            auto zeile = [&](const QString &formel, std::optional<qint64> tag) {
                const QString erwartet = tag ? isoIn(r, *tag) : QString();
                QTest::addRow("%s %d: %s", qPrintable(name), j, qPrintable(formel)) << name << j << formel << erwartet;
            };
            auto relativ = [&](std::optional<qint64> tag, qint64 abstand) -> std::optional<qint64> {
                if (!tag)
                    return std::nullopt;
                return *tag + abstand;
            };
            // The first Sunday of Advent: the Sunday on or after 27 November.
            const auto nov27 = fest(11, 27);
            const qint64 advent = nov27 ? (wt(*nov27) == 0 ? *nov27 : ersterNach(*nov27, 0)) : 0;
            // Sundays and their names: the table's introits, Easter + 7·n.
            zeile(u"Oculi"_s, e - 28);
            zeile(u"Lätare"_s, e - 21);
            zeile(u"Estomihi"_s, e - 49);
            zeile(u"Dominica in Albis"_s, e + 7);
            zeile(u"Ostern"_s, e);
            zeile(u"Pfingsten"_s, e + 49);
            zeile(u"Trinitatis"_s, e + 56);
            // Counted Sundays: the n-th Sunday after the day (Trinity + 7·n, Pentecost + 7·n).
            zeile(u"Dominica 5 post Trinitatis"_s, e + 56 + 35);
            zeile(u"5. Sonntag nach Trinitatis"_s, e + 56 + 35);
            zeile(u"Dnca. III post Trinit."_s, e + 56 + 21);
            zeile(u"Dominica sexta post Pentecosten"_s, e + 49 + 42);
            zeile(u"Dom. 2 post Epiphaniam"_s,
                  fest(1, 6) ? std::optional(ersterNach(*fest(1, 6), 0) + 7) : std::nullopt);
            zeile(u"1. Sonntag nach Ostern"_s, e + 7);
            zeile(u"3. Advent"_s, advent + 14);
            zeile(u"Dominica II Adventus"_s, advent + 7);
            zeile(u"Sonntag nach Weihnachten"_s,
                  fest(12, 25) ? std::optional(ersterNach(*fest(12, 25), 0)) : std::nullopt);
            // A weekday after or before a day: the first one strictly after or before it
            // (Wikipedia "Mittelalterliche Wochentagszählung" after Grotefend).
            zeile(u"feria tertia post Oculi"_s, e - 26);
            zeile(u"fer. 3tia p. Oculi"_s, e - 26);
            zeile(u"Mittwoch nach dem 5. Sonntag nach Trinitatis"_s, e + 56 + 35 + 3);
            zeile(u"Montag nach Jacobi"_s, fest(7, 25) ? std::optional(ersterNach(*fest(7, 25), 1)) : std::nullopt);
            zeile(u"Sonnabend vor Michaelis"_s,
                  fest(9, 29) ? std::optional(letzterVor(*fest(9, 29), 6)) : std::nullopt);
            zeile(u"feria sexta ante Pentecosten"_s, e + 49 - 2);
            zeile(u"feria II post Oculi"_s, e - 27);
            zeile(u"Sonntag Oculi"_s, e - 28);
            zeile(u"Dominica Laetare"_s, e - 21);
            zeile(u"Sonntag nach Trinitatis"_s, e + 63);
            zeile(u"Montag nechst nach Jacobi"_s,
                  fest(7, 25) ? std::optional(ersterNach(*fest(7, 25), 1)) : std::nullopt);
            zeile(u"dominica ante Michaelis"_s,
                  fest(9, 29) ? std::optional(letzterVor(*fest(9, 29), 0)) : std::nullopt);
            zeile(u"Dominica post Michaelis"_s,
                  fest(9, 29) ? std::optional(ersterNach(*fest(9, 29), 0)) : std::nullopt);
            zeile(u"in octava Epiphaniae"_s, relativ(fest(1, 6), 7));
            zeile(u"Quatember Luciae"_s, fest(12, 13) ? std::optional(ersterNach(*fest(12, 13), 3)) : std::nullopt);
            // Days counted from a feast (histadfontes glossary: vigilia the day before, octava the
            // eighth day, quindena the fourteenth day after).
            const auto laurentius = fest(8, 10);
            std::optional<qint64> vigil = relativ(laurentius, -1);
            if (vigil && wt(*vigil) == 0)
                vigil = *vigil - 1; // kept on the Saturday (Calendariographie, Wien 1826, S. 65)
            zeile(u"in vigilia Laurentii"_s, vigil);
            zeile(u"am Abend Martini"_s, relativ(fest(11, 11), -1));
            zeile(u"octava Martini"_s, relativ(fest(11, 11), 7));
            zeile(u"quindena Michaelis"_s, relativ(fest(9, 29), 14));
            zeile(u"crastino Johannis"_s, relativ(fest(6, 24), 1));
            zeile(u"3 Tage nach Martini"_s, relativ(fest(11, 11), 3));
            zeile(u"feria tertia Paschae"_s, e + 2);
            zeile(u"Osterdienstag"_s, e + 2);
            zeile(u"3. Pfingsttag"_s, e + 51);
            // The Ember days: Wednesday, Friday, Saturday after Invocavit, in Whitsun week, after
            // 14 September and 13 December (Calendariographie S. 65; Meyers 1888 "Quatember").
            zeile(u"Quatembermittwoch nach Pfingsten"_s, e + 52);
            zeile(u"feria quarta quatuor temporum post Pentecosten"_s, e + 52);
            zeile(u"sabbato quatuor temporum in Quadragesima"_s, e - 42 + 6);
            zeile(u"Quatember Crucis"_s, fest(9, 14) ? std::optional(ersterNach(*fest(9, 14), 3)) : std::nullopt);
            zeile(u"feria sexta quatuor temporum Luciae"_s,
                  fest(12, 13) ? std::optional(ersterNach(*fest(12, 13), 3) + 2) : std::nullopt);
            // Roman dates (Allen & Greenough §631).
            zeile(u"Kalendis Martii"_s, fest(3, 1));
            zeile(u"III Nonas Maii"_s, fest(5, 5));
            zeile(u"pridie Idus Martias"_s, fest(3, 14));
            zeile(u"a. d. IV Id. Oct."_s, fest(10, 12));
            zeile(u"ante diem VI Kalendas Martias"_s, fest(2, schaltjahrIn(r, j) ? 25 : 24));
            // Plain dates and saints' days.
            zeile(u"die vicesima tertia Octobris"_s, fest(10, 23));
            zeile(u"5. 7bris"_s, fest(9, 5));
            zeile(u"Petri et Pauli"_s, fest(6, 29));
            zeile(u"Matthiae"_s, fest(2, schaltjahrIn(r, j) ? 25 : 24));
            zeile(u"in festo Epiphaniae"_s, fest(1, 6));
        }

        // Single cases with their sources.
        // Wikipedia "Mittelalterliche Wochentagszählung", after Grotefend: feria tertia ante
        // festum pentecostes 1370 is 28 May.
        QTest::newRow("Grotefend 1370") << u"julianisch"_s << 1370 << u"feria tertia ante festum pentecostes"_s
                                        << u"1370-05-28"_s;
        // The week around the switch of 1700: Estomihi (Gregorian 21 February, Julian 11 February)
        // fell before it, Oculi after it.
        QTest::newRow("Estomihi 1700 Julian")
            << u"Evangelische Reichsstände"_s << 1700 << u"Estomihi"_s << u"1700-02-11"_s;
        QTest::newRow("Oculi 1700 Gregorian")
            << u"Evangelische Reichsstände"_s << 1700 << u"Oculi"_s << u"1700-03-14"_s;
        // Leap day doubled: 1652 is a Julian leap year; the inserted day is 24 February.
        QTest::newRow("bis sextum 1652") << u"julianisch"_s << 1652 << u"a. d. bis VI Kal. Mart."_s << u"1652-02-24"_s;
        QTest::newRow("VII Kal. Mart. 1652") << u"julianisch"_s << 1652 << u"VII Kal. Mart."_s << u"1652-02-23"_s;
        QTest::newRow("V Kal. Mart. 1652") << u"julianisch"_s << 1652 << u"V Kal. Mart."_s << u"1652-02-26"_s;
        // 1700 is a leap year only in the Julian calendar.
        QTest::newRow("Matthias 1700 Julian") << u"julianisch"_s << 1700 << u"Matthiae"_s << u"1700-02-25"_s;
        QTest::newRow("Matthias 1700 Gregorian") << u"gregorianisch"_s << 1700 << u"Matthiae"_s << u"1700-02-24"_s;
        // A vigil on a Sunday moves to Saturday: 9 August 2020 was a Sunday.
        QTest::newRow("vigil on a Sunday") << u"gregorianisch"_s << 2020 << u"vigilia Laurentii"_s << u"2020-08-08"_s;
        // Latin and German spellings and abbreviations.
        QTest::newRow("Dominica vicesima quarta post Pentecosten")
            << u"gregorianisch"_s << 2020 << u"Dominica vicesima quarta post Pentecosten"_s << u"2020-11-15"_s;
        QTest::newRow("die 3tia mensis Martii")
            << u"julianisch"_s << 1650 << u"die 3tia mensis Martii"_s << u"1650-03-03"_s;
        QTest::newRow("12.03.1650") << u"julianisch"_s << 0 << u"12.03.1650"_s << u"1650-03-12"_s;
        QTest::newRow("12. März 1650") << u"julianisch"_s << 0 << u"12. März 1650"_s << u"1650-03-12"_s;
        QTest::newRow("Hornung") << u"julianisch"_s << 1650 << u"20. Hornung"_s << u"1650-02-20"_s;
        QTest::newRow("Brachmonat") << u"julianisch"_s << 1650 << u"15. Brachmonat"_s << u"1650-06-15"_s;
        QTest::newRow("Xbris") << u"julianisch"_s << 1650 << u"24. Xbris"_s << u"1650-12-24"_s;
        QTest::newRow("10ber") << u"julianisch"_s << 1650 << u"24 10ber"_s << u"1650-12-24"_s;
        QTest::newRow("8bris") << u"julianisch"_s << 1650 << u"den 3. 8bris"_s << u"1650-10-03"_s;
        QTest::newRow("9ber") << u"julianisch"_s << 1650 << u"9. 9ber"_s << u"1650-11-09"_s;
        QTest::newRow("7ber") << u"julianisch"_s << 1650 << u"1. 7ber"_s << u"1650-09-01"_s;
        QTest::newRow("Sankt Jacobi Tag") << u"julianisch"_s << 1650 << u"Sankt Jacobi Tag"_s << u"1650-07-25"_s;
        QTest::newRow("festum S. Martini") << u"julianisch"_s << 1650 << u"festum S. Martini"_s << u"1650-11-11"_s;
        QTest::newRow("Martinitag") << u"julianisch"_s << 1650 << u"Martinitag"_s << u"1650-11-11"_s;
        QTest::newRow("Michaelis upper case") << u"julianisch"_s << 1650 << u"MICHAELIS"_s << u"1650-09-29"_s;
        QTest::newRow("Iacobi") << u"julianisch"_s << 1650 << u"Iacobi"_s << u"1650-07-25"_s;
        QTest::newRow("last Sunday after Epiphany 1651")
            << u"julianisch"_s << 1651 << u"Dominica 2 post Epiphaniam"_s << u"1651-01-19"_s;
        // The other cases of a feast's name and "Maria" for "Mariä".
        QTest::newRow("post Purificationem Mariae")
            << u"julianisch"_s << 1650 << u"feria sexta post Purificationem Mariae"_s << u"1650-02-08"_s;
        QTest::newRow("in vigilia Assumptionis")
            << u"julianisch"_s << 1650 << u"in vigilia Assumptionis Mariae"_s << u"1650-08-14"_s;
        QTest::newRow("Maria Verkündigung") << u"julianisch"_s << 1650 << u"Maria Verkündigung"_s << u"1650-03-25"_s;
        QTest::newRow("Cathedrae Petri") << u"julianisch"_s << 1650 << u"in festo Cathedrae Petri"_s << u"1650-02-22"_s;
        // A weekday after an Ember day: Quatember Crucis 1650 (Julian) is Wednesday 18 September.
        QTest::newRow("after an Ember day")
            << u"julianisch"_s << 1650 << u"Montag nach Quatember Crucis"_s << u"1650-09-23"_s;
        QTest::newRow("abbreviated name") << u"julianisch"_s << 1650 << u"Mich."_s << u"1650-09-29"_s;
        QTest::newRow("abbreviated name after post")
            << u"julianisch"_s << 1650 << u"fer. 2 p. Barthol."_s << u"1650-08-26"_s;
        QTest::newRow("abbreviation of several feasts") << u"julianisch"_s << 1650 << u"Joh."_s << QString();
        QTest::newRow("Weihnachten") << u"julianisch"_s << 1650 << u"Weihnachten"_s << u"1650-12-25"_s;
        QTest::newRow("2. Weihnachtstag") << u"julianisch"_s << 1650 << u"2. Weihnachtstag"_s << u"1650-12-26"_s;
        QTest::newRow("Dominica prima Adventus")
            << u"gregorianisch"_s << 2020 << u"Dominica prima Adventus"_s << u"2020-11-29"_s;
        QTest::newRow("Sonntag nach Neujahr")
            << u"gregorianisch"_s << 2020 << u"Sonntag nach Neujahr"_s << u"2020-01-05"_s;
        QTest::newRow("Montag nach Jacobi, Jacobi a Monday")
            << u"gregorianisch"_s << 2022 << u"Montag nach Jacobi"_s << u"2022-08-01"_s;
        QTest::newRow("Montag vor Jacobi, Jacobi a Monday")
            << u"gregorianisch"_s << 2022 << u"Montag vor Jacobi"_s << u"2022-07-18"_s;
        QTest::newRow("Kalends of January belong to the year")
            << u"julianisch"_s << 1650 << u"Kal. Ian."_s << u"1650-01-01"_s;
        QTest::newRow("before the Kalends of January: December")
            << u"julianisch"_s << 1650 << u"a. d. VIII Kal. Ian."_s << u"1650-12-25"_s;
        QTest::newRow("year in Latin words")
            << u"julianisch"_s << 0 << u"Martini anno millesimo sexcentesimo quinquagesimo"_s << u"1650-11-11"_s;
    }
    void lesen_formulaGivesTheDay()
    {
        QFETCH(QString, gebiet);
        QFETCH(int, jahr);
        QFETCH(QString, formel);
        QFETCH(QString, erwartet);
        const Gebiet &g = ::gebiet(gebiet);
        const Datierungsantwort a = Datierung::lesen(formel, g, jahr == 0 ? std::nullopt : std::optional<int>(jahr));
        if (erwartet.isEmpty()) {
            QVERIFY2(a.lesarten.isEmpty(), qPrintable(formel));
            QVERIFY(!a.fehler.isEmpty());
            return;
        }
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler));
        QCOMPARE(a.lesarten.size(), 1);
        QCOMPARE(isoDesProgramms(g, a.lesarten.front().tagnummer), erwartet);
    }

    void lesen_readingsInGermanAndLatin_data()
    {
        QTest::addColumn<QString>("formel");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("latein");
        QTest::newRow("feria tertia post Oculi")
            << u"feria tertia post Oculi"_s << u"Dienstag nach Oculi"_s << u"feria tertia post Oculi"_s;
        QTest::newRow("German weekday") << u"Dienstag nach Oculi"_s << u"Dienstag nach Oculi"_s
                                        << u"feria tertia post Oculi"_s;
        QTest::newRow("weekday after a counted Sunday")
            << u"Dienstag nach dem 5. Sonntag nach Trinitatis"_s << u"Dienstag nach dem 5. Sonntag nach Trinitatis"_s
            << u"feria tertia post Dominica quinta post Trinitatis"_s;
        QTest::newRow("counted Sunday") << u"Dominica 5 post Trinitatis"_s << u"5. Sonntag nach Trinitatis"_s
                                        << u"Dominica quinta post Trinitatis"_s;
        QTest::newRow("vigil") << u"in vigilia Laurentii"_s << u"Vigil von Laurentius"_s << u"in vigilia Laurentii"_s;
        QTest::newRow("Advent") << u"3. Advent"_s << u"3. Advent"_s << u"Gaudete"_s;
        QTest::newRow("Ember day") << u"Quatembermittwoch nach Pfingsten"_s << u"Quatembermittwoch nach Pfingsten"_s
                                   << u"Feria quarta Quatuor Temporum Pentecostes"_s;
        QTest::newRow("Roman") << u"III Nonas Maii"_s << u"5. Mai 1650"_s << u"ante diem III Nonas Maias"_s;
        QTest::newRow("feast") << u"Michaelis"_s << u"Michaelistag"_s << u"Michaelis"_s;
    }
    void lesen_readingsInGermanAndLatin()
    {
        QFETCH(QString, formel);
        QFETCH(QString, deutsch);
        QFETCH(QString, latein);
        const Datierungsantwort a = Datierung::lesen(formel, ::gebiet(u"julianisch"_s), 1650);
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler));
        QCOMPARE(a.lesarten.size(), 1);
        QCOMPARE(a.lesarten.front().deutsch, deutsch);
        QCOMPARE(a.lesarten.front().latein, latein);
        QVERIFY(a.lesarten.front().regel.isEmpty());
    }

    // The Roman form a reading gives is read back to the same day, for every day of a common and
    // of a leap year.
    void lesen_romanFormOfEveryDayReadsBack_data()
    {
        QTest::addColumn<QString>("gebiet");
        QTest::addColumn<int>("jahr");
        QTest::newRow("Julian leap year 1652") << u"julianisch"_s << 1652;
        QTest::newRow("Julian common year 1650") << u"julianisch"_s << 1650;
        QTest::newRow("Gregorian 1700, no leap year") << u"gregorianisch"_s << 1700;
        QTest::newRow("Gregorian leap year 2000") << u"gregorianisch"_s << 2000;
    }
    void lesen_romanFormOfEveryDayReadsBack()
    {
        QFETCH(QString, gebiet);
        QFETCH(int, jahr);
        const Gebiet &g = ::gebiet(gebiet);
        const Regel &r = regel(gebiet);
        const qint64 erster = *tagIn(r, jahr, 1, 1);
        const qint64 letzter = *tagIn(r, jahr, 12, 31);
        for (qint64 t = erster; t <= letzter; ++t) {
            const QString datum = isoIn(r, t);
            const QString deutsch = datum.mid(8, 2) + u'.' + datum.mid(5, 2) + u'.' + datum.left(4);
            const Datierungsantwort a = Datierung::lesen(deutsch, g);
            if (a.lesarten.size() != 1 || a.lesarten.front().tagnummer != t)
                QFAIL(qPrintable(deutsch + u": "_s + a.fehler));
            const QString roemisch = a.lesarten.front().latein;
            const Datierungsantwort zurueck = Datierung::lesen(roemisch, g, jahr);
            if (zurueck.lesarten.size() != 1 || zurueck.lesarten.front().tagnummer != t)
                QFAIL(qPrintable(u"%1 (%2): %3"_s.arg(roemisch, datum, zurueck.fehler)));
        }
    }

    void lesen_yearInTheFormulaWins_data()
    {
        QTest::addColumn<QString>("formel");
        QTest::addColumn<int>("jahr");
        QTest::newRow("trailing digits") << u"Martini 1652"_s << 1652;
        QTest::newRow("anno") << u"Martini anno 1652"_s << 1652;
        QTest::newRow("anno first") << u"anno 1652 Martini"_s << 1652;
        QTest::newRow("A. D.") << u"Martini A. D. 1652"_s << 1652;
        QTest::newRow("anno Domini") << u"Martini anno Domini 1652"_s << 1652;
        QTest::newRow("Roman") << u"Martini MDCLII"_s << 1652;
        QTest::newRow("Latin words") << u"Martini anno millesimo sexcentesimo quinquagesimo secundo"_s << 1652;
        QTest::newRow("in a date") << u"11.11.1652"_s << 1652;
        QTest::newRow("none: the argument") << u"Martini"_s << 1650;
        QTest::newRow("a season is no year") << u"sabbato quatuor temporum in Quadragesima"_s << 1650;
    }
    void lesen_yearInTheFormulaWins()
    {
        QFETCH(QString, formel);
        QFETCH(int, jahr);
        const Gebiet &g = ::gebiet(u"julianisch"_s);
        const Datierungsantwort a = Datierung::lesen(formel, g, 1650);
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler));
        QCOMPARE(a.jahr, jahr);
        QCOMPARE(a.lesarten.size(), 1);
        QCOMPARE(Gebiete::datum(g, a.lesarten.front().tagnummer).jahr, jahr);
    }

    void lesen_withoutYear_asksForOne()
    {
        const Datierungsantwort a = Datierung::lesen(u"Dominica 5 post Trinitatis", Gebiete::gregorianisch());
        QVERIFY(a.lesarten.isEmpty());
        QCOMPARE(a.fehler, u"Bitte ein Jahr angeben."_s);
    }

    void lesen_unknownWord_isNamed_data()
    {
        QTest::addColumn<QString>("formel");
        QTest::addColumn<QString>("wort");
        QTest::newRow("alone") << u"Oculy"_s << u"Oculy"_s;
        QTest::newRow("after feria") << u"feria tertia post Oculy"_s << u"Oculy"_s;
        QTest::newRow("German") << u"Montag nach Jacoby"_s << u"Jacoby"_s;
        QTest::newRow("in a vigil") << u"in vigilia Xyzzi"_s << u"Xyzzi"_s;
        QTest::newRow("Ember season") << u"Quatember Blasenfest"_s << u"Blasenfest"_s;
    }
    void lesen_unknownWord_isNamed()
    {
        QFETCH(QString, formel);
        QFETCH(QString, wort);
        const Datierungsantwort a = Datierung::lesen(formel, Gebiete::gregorianisch(), 1650);
        QVERIFY(a.lesarten.isEmpty());
        QCOMPARE(a.unverstanden, wort);
        QCOMPARE(a.fehler, u"„"_s + wort + u"“ wurde nicht verstanden."_s);
    }

    // A count past the church year is an error that says how many Sundays there were.
    void lesen_countBeyondTheChurchYear_isAnError_data()
    {
        QTest::addColumn<QString>("gebiet");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QString>("formel");
        QTest::addColumn<int>("hoechstens");
        for (const auto &[name, j] : {std::pair{u"Evangelische Reichsstände"_s, 1650}, std::pair{u"Bayern"_s, 1650},
                                      std::pair{u"gregorianisch"_s, 2020}}) {
            const Regel &r = regel(name);
            const qint64 trinitatis = ostern(r, j) + 56;
            const qint64 nov27 = *tagIn(r, j, 11, 27);
            const qint64 advent = wt(nov27) == 0 ? nov27 : ersterNach(nov27, 0);
            const int anzahl = int((advent - trinitatis) / 7) - 1;
            QTest::addRow("%s %d", qPrintable(name), j)
                << name << j << u"Dominica %1 post Trinitatis"_s.arg(anzahl + 1) << anzahl;
            QTest::addRow("%s %d, 27th", qPrintable(name), j)
                << name << j << u"27. Sonntag nach Trinitatis"_s << anzahl;
        }
    }
    void lesen_countBeyondTheChurchYear_isAnError()
    {
        QFETCH(QString, gebiet);
        QFETCH(int, jahr);
        QFETCH(QString, formel);
        QFETCH(int, hoechstens);
        const Datierungsantwort a = Datierung::lesen(formel, ::gebiet(gebiet), jahr);
        QVERIFY(a.lesarten.isEmpty());
        QVERIFY2(a.fehler.contains(u"nur %1 Sonntage nach Trinitatis"_s.arg(hoechstens)), qPrintable(a.fehler));
        // The count is the word named.
        QVERIFY2(formel.startsWith(a.unverstanden) || formel.contains(u' ' + a.unverstanden + u' '),
                 qPrintable(a.unverstanden));
        QVERIFY(!a.unverstanden.contains(u"Trinitatis"));
        // The last one there was is read.
        const Datierungsantwort letzter =
            Datierung::lesen(u"Dominica %1 post Trinitatis"_s.arg(hoechstens), ::gebiet(gebiet), jahr);
        QCOMPARE(letzter.lesarten.size(), 1);
    }

    void lesen_otherErrors_data()
    {
        QTest::addColumn<QString>("formel");
        QTest::newRow("fifth Advent") << u"5. Advent"_s;
        // Julian Easter 1651 is 30 March, Septuagesima 26 January: two Sundays after Epiphany.
        QTest::newRow("third Sunday after Epiphany 1651") << u"Dominica 3 post Epiphaniam"_s;
        QTest::newRow("seventh Sunday after Easter") << u"Dominica 7 post Pascha"_s;
        QTest::newRow("Ember Tuesday") << u"Quatemberdienstag nach Pfingsten"_s;
        QTest::newRow("Nones beyond their days") << u"VIII Nonas Maii"_s;
        QTest::newRow("bis outside a leap year") << u"a. d. bis VI Kal. Mart."_s;
        QTest::newRow("31 April") << u"31. April"_s;
        QTest::newRow("empty") << u"   "_s;
        QTest::newRow("a year alone") << u"1650"_s;
    }
    void lesen_otherErrors()
    {
        QFETCH(QString, formel);
        const Datierungsantwort a = Datierung::lesen(formel, ::gebiet(u"julianisch"_s), 1651);
        QVERIFY(a.lesarten.isEmpty());
        QVERIFY(!a.fehler.isEmpty());
    }

    // The day a switch skipped cannot be read: 24 February 1700 did not exist in the Protestant
    // estates, and Matthias fell out there.
    void lesen_daySkippedBySwitch_isAnError()
    {
        const Gebiet &g = ::gebiet(u"Evangelische Reichsstände"_s);
        for (const QString &formel : {u"24.02.1700"_s, u"Matthiae 1700"_s, u"a. d. VI Kal. Mart. 1700"_s}) {
            const Datierungsantwort a = Datierung::lesen(formel, g);
            QVERIFY2(a.lesarten.isEmpty(), qPrintable(formel));
            QVERIFY(!a.fehler.isEmpty());
        }
    }

    // A name with several rows gives one reading each, with its rule; rows of the other
    // confession are left out. Checked on whatever rows the table has.
    void lesen_rowsOfAName_oneReadingEachWhereKept()
    {
        QHash<QString, QList<const FesterTag *>> zeilen;
        for (const FesterTag &f : Festtabellen::festeTage())
            zeilen[f.namen.left(f.namen.indexOf(u'|')).toString()].append(&f);
        int geprueft = 0;
        for (auto it = zeilen.cbegin(); it != zeilen.cend(); ++it) {
            const bool mehrere = it->size() > 1;
            const bool konfession = std::any_of(it->cbegin(), it->cend(),
                                                [](const FesterTag *f) { return f->konfession != Konfession::Alle; });
            if (!mehrere && !konfession)
                continue;
            for (const QString &gebiet : {u"Evangelische Reichsstände"_s, u"Bayern"_s}) {
                const Gebiet &g = ::gebiet(gebiet);
                QStringList erwartet;
                for (const FesterTag *f : *it) {
                    if (f->konfession == Konfession::Alle
                        || (f->konfession == Konfession::Evangelisch) == g.evangelisch)
                        erwartet << f->regel.toString();
                }
                const Datierungsantwort a = Datierung::lesen(it.key(), g, 1800);
                QStringList regeln;
                for (const Lesart &l : a.lesarten)
                    regeln << l.regel;
                regeln.sort();
                erwartet.sort();
                QCOMPARE(regeln, erwartet);
                QCOMPARE(a.fehler.isEmpty(), !erwartet.isEmpty());
                ++geprueft;
            }
        }
        if (geprueft == 0)
            QSKIP("The feast table has no name with several rows or of one confession yet.");
    }

    // Forms the growing feast table is to bring; each is skipped until the table has it.
    void lesen_namesOfTheGrowingTable_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("formel");
        QTest::addColumn<QString>("erwartet");
        // Kilian 8 July, Lukas 18 October, Lucia 13 December, Valentin 14 February, Urban
        // 25 May (Grotefend, Heiligentage; heiligenlexikon.de).
        QTest::newRow("Kiliani") << u"Kiliani"_s << u"Kiliani 1650"_s << u"1650-07-08"_s;
        QTest::newRow("Lucae") << u"Lucae"_s << u"in festo S. Lucae 1650"_s << u"1650-10-18"_s;
        QTest::newRow("Luciae") << u"Luciae"_s << u"vigilia Luciae 1650"_s << u"1650-12-12"_s;
        QTest::newRow("Valentini") << u"Valentini"_s << u"Montag nach Valentini 1650"_s << u"1650-02-18"_s;
        QTest::newRow("Urbani") << u"Urbani"_s << u"Urbani 1650"_s << u"1650-05-25"_s;
        QTest::newRow("St. Martin") << u"Martin"_s << u"St. Martin 1650"_s << u"1650-11-11"_s;
    }
    void lesen_namesOfTheGrowingTable()
    {
        QFETCH(QString, form);
        QFETCH(QString, formel);
        QFETCH(QString, erwartet);
        if (!hatNamensform(form))
            QSKIP("The feast table has not got this form yet.");
        const Gebiet &g = ::gebiet(u"julianisch"_s);
        const Datierungsantwort a = Datierung::lesen(formel, g);
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler));
        QVERIFY(!a.lesarten.isEmpty());
        QCOMPARE(isoDesProgramms(g, a.lesarten.front().tagnummer), erwartet);
    }

    // The index of names is built once and serves every later formula and year alike (how fast
    // a formula is read, dorvak_bench measures).
    void lesen_manyYears_oneReadingEach()
    {
        const QStringList formeln{u"Dominica 5 post Trinitatis"_s,
                                  u"feria tertia post Oculi"_s,
                                  u"Mittwoch nach dem 5. Sonntag nach Trinitatis"_s,
                                  u"a. d. IV Id. Oct."_s,
                                  u"Quatember Crucis"_s,
                                  u"in vigilia Laurentii 1650"_s,
                                  u"Oculy"_s};
        const Gebiet &g = ::gebiet(u"Evangelische Reichsstände"_s);
        (void)Datierung::lesen(u"Martini", g, 1650); // builds the index
        constexpr int Runden = 300;
        qsizetype gelesen = 0;
        for (int i = 0; i < Runden; ++i) {
            for (const QString &f : formeln)
                gelesen += Datierung::lesen(f, g, 1600 + i).lesarten.size();
        }
        QCOMPARE(gelesen, Runden * (formeln.size() - 1));
    }
};

QTEST_GUILESS_MAIN(DatierungTest)
#include "tst_datierung.moc"
