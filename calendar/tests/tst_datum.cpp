#include "calendar/LangesDatum.h"

#include <QDate>
#include <QTest>

using namespace std::chrono;
using namespace Qt::StringLiterals;

class DatumTest : public QObject
{
    Q_OBJECT

private slots:
    void fromYearOne_asQLocale_data();
    void fromYearOne_asQLocale();
    void belowYearOne_data();
    void belowYearOne();
    void defaultLocale_isUsed();
};

void DatumTest::fromYearOne_asQLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");

    const QStringList locales{u"C"_s, u"de_DE"_s, u"en_US"_s, u"es_ES"_s, u"hu_HU"_s, u"ja_JP"_s, u"ar_EG"_s};
    for (const QString &name : locales) {
        const QByteArray n = name.toUtf8();
        QTest::newRow(QByteArray(n + " 2019-01-06").constData()) << name << 2019 << 1 << 6;
        QTest::newRow(QByteArray(n + " 1-01-01").constData()) << name << 1 << 1 << 1;
        QTest::newRow(QByteArray(n + " 201-01-11").constData()) << name << 201 << 1 << 11;
        QTest::newRow(QByteArray(n + " 10000-01-02").constData()) << name << 10000 << 1 << 2;
    }
}

void DatumTest::fromYearOne_asQLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);

    const QLocale l(locale);
    QCOMPARE(LangesDatum(year{jahr} / month{unsigned(monat)} / day{unsigned(tag)}, l),
             l.toString(QDate(jahr, monat, tag), QLocale::LongFormat));
}

void DatumTest::belowYearOne_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("text");

    // 1 January of year 0 is a Saturday, as in 2000; year 0 is a leap year.
    QTest::newRow("C, first Sunday of 0") << u"C"_s << 0 << 1 << 2 << u"Sunday, 2 January 0000"_s;
    QTest::newRow("de, first Sunday of 0") << u"de_DE"_s << 0 << 1 << 2 << u"Sonntag, 2. Januar 0000"_s;
    QTest::newRow("de, Easter of 0") << u"de_DE"_s << 0 << 4 << 9 << u"Sonntag, 9. April 0000"_s;
    QTest::newRow("de, leap day of 0") << u"de_DE"_s << 0 << 2 << 29 << u"Dienstag, 29. Februar 0000"_s;
    QTest::newRow("en_US, month first") << u"en_US"_s << 0 << 1 << 2 << u"Sunday, January 2, 0000"_s;
    QTest::newRow("hu, year first") << u"hu_HU"_s << 0 << 1 << 2 << u"0000. január 2., vasárnap"_s;
    QTest::newRow("es, quoted words kept") << u"es_ES"_s << 0 << 1 << 2 << u"domingo, 2 de enero de 0000"_s;
    QTest::newRow("ar, locale digits") << u"ar_EG"_s << 0 << 1 << 2 << u"الأحد، ٢ يناير ٠٠٠٠"_s;
    QTest::newRow("C, day before year 0") << u"C"_s << -1 << 12 << 31 << u"Friday, 31 December -0001"_s;
    QTest::newRow("C, year -10") << u"C"_s << -10 << 1 << 1 << u"Monday, 1 January -0010"_s;
    QTest::newRow("C, year -401") << u"C"_s << -401 << 12 << 31 << u"Friday, 31 December -0401"_s;
}

void DatumTest::belowYearOne()
{
    QFETCH(QString, locale);
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);
    QFETCH(QString, text);

    QCOMPARE(LangesDatum(year{jahr} / month{unsigned(monat)} / day{unsigned(tag)}, QLocale(locale)), text);
}

void DatumTest::defaultLocale_isUsed()
{
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString jahr2019 = LangesDatum(year{2019} / January / 6);
    const QString jahr0 = LangesDatum(year{0} / January / 2);
    QLocale::setDefault(vorher);

    QCOMPARE(jahr2019, u"Sonntag, 6. Januar 2019"_s);
    QCOMPARE(jahr0, u"Sonntag, 2. Januar 0000"_s);
}

QTEST_APPLESS_MAIN(DatumTest)
#include "tst_datum.moc"
