#include "calendar/Kalender.h"
#include "platform/Melder.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Records what the strip reports instead of showing dialogs.
class Protokoll final : public Melder
{
public:
    void hinweis(const QString &text) override { hinweise.append(text); }
    void Fehlerbehandlung(const QString &routineName, std::exception_ptr failure) override
    {
        fehler.append(routineName);
        fehlerMitAusnahme += failure ? 1 : 0;
    }

    QStringList hinweise;
    QStringList fehler;
    int fehlerMitAusnahme = 0;
};

// The strip's three controls in a bare window, as the lexicon window sets them up.
struct Streifen
{
    Streifen()
    {
        TextField1->setObjectName(u"TextField1"_s);
        PopupMenu1->setObjectName(u"PopupMenu1"_s);
        StaticText4->setObjectName(u"StaticText4"_s);
        kalender = new Kalender(TextField1, PopupMenu1, StaticText4, protokoll, &fenster);
        fenster.show();
        TextField1->setFocus();
    }

    QWidget fenster;
    QLineEdit *TextField1 = new QLineEdit(&fenster);
    QComboBox *PopupMenu1 = new QComboBox(&fenster);
    QLabel *StaticText4 = new QLabel(&fenster);
    Protokoll protokoll;
    Kalender *kalender = nullptr;

    [[nodiscard]] QStringList zeilen() const
    {
        QStringList texte;
        for (int i = 0; i < PopupMenu1->count(); ++i)
            texte.append(PopupMenu1->itemText(i));
        return texte;
    }
};

QString langesDatum(int jahr, int monat, int tag)
{
    return u"= "_s + QLocale().toString(QDate(jahr, monat, tag), QLocale::LongFormat);
}

} // namespace

class StreifenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shouldHaveDefaultValues();
    void typing2019_buildsListOnFourthDigit();
    void typedYear_data();
    void typedYear();
    void pickingRow_showsItsDate_data();
    void pickingRow_showsItsDate();
    void deletingDigit_keepsRows_andFollowsFieldText();
    void nonDigitKeys_areRefused();
    void programmaticTextWithNonDigit_isCutToDigits_noRebuild();
    void retypingYear_rebuildsList();
    void englishLocale_dateStaysGerman();

private:
    QLocale m_vorher;
};

void StreifenTest::initTestCase()
{
    // A fixed locale, so that the year-0 text below does not depend on the machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void StreifenTest::cleanupTestCase()
{
    QLocale::setDefault(m_vorher);
}

void StreifenTest::shouldHaveDefaultValues()
{
    Streifen s;
    QCOMPARE(s.TextField1->text(), QString());
    QCOMPARE(s.TextField1->maxLength(), 4);
    QVERIFY(s.TextField1->validator() != nullptr);
    QCOMPARE(s.zeilen(), QStringList{u"Pfingstsonntag (Pentecoste)"_s});
    QCOMPARE(s.PopupMenu1->currentIndex(), 0);
    QVERIFY(!s.PopupMenu1->isEnabled());
    QCOMPARE(s.StaticText4->text(), u"="_s);
    QVERIFY(s.protokoll.hinweise.isEmpty());
    QVERIFY(s.protokoll.fehler.isEmpty());
}

void StreifenTest::typing2019_buildsListOnFourthDigit()
{
    Streifen s;
    for (const QString &teil : {u"2"_s, u"20"_s, u"201"_s}) {
        QTest::keyClick(s.TextField1, teil.back().toLatin1());
        QCOMPARE(s.TextField1->text(), teil);
        QCOMPARE(s.StaticText4->text(), u"="_s);
        QCOMPARE(s.zeilen(), QStringList{u"Pfingstsonntag (Pentecoste)"_s});
        QVERIFY(!s.PopupMenu1->isEnabled());
    }

    QTest::keyClick(s.TextField1, '9');
    QCOMPARE(s.TextField1->text(), u"2019"_s);
    QCOMPARE(s.PopupMenu1->count(), 52);
    QCOMPARE(s.PopupMenu1->itemText(0), u"Epiphanias"_s);
    QCOMPARE(s.PopupMenu1->itemText(51), u"DominicaPostNativitas"_s);
    QCOMPARE(s.PopupMenu1->currentIndex(), 0);
    QVERIFY(s.PopupMenu1->isEnabled());
    QCOMPARE(s.StaticText4->text(), langesDatum(2019, 1, 6));
    QVERIFY(s.protokoll.hinweise.isEmpty());
    QVERIFY(s.protokoll.fehler.isEmpty());
}

void StreifenTest::typedYear_data()
{
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("letzte");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("2012") << u"2012"_s << 53 << u"Circumcisio"_s << u"DominicaPostNativitas"_s
                          << langesDatum(2012, 1, 1);
    QTest::newRow("2022") << u"2022"_s << 52 << u"DominicaPostCircumcisio"_s << u"NativitasDomini"_s
                          << langesDatum(2022, 1, 2);
    QTest::newRow("2018") << u"2018"_s << 52 << u"DominicaPostEpiphania"_s << u"DominicaPostNativitas"_s
                          << langesDatum(2018, 1, 7);
    // Year 0 is a leap year beginning on a Saturday; QDate has no year 0, so the text is spelt here.
    QTest::newRow("0000") << u"0000"_s << 53 << u"DominicaPostCircumcisio"_s << u"DominicaPostNativitas"_s
                          << u"= Sonntag, 2. Januar 0000"_s;
    QTest::newRow("9999") << u"9999"_s << 52 << u"DominicaPostCircumcisio"_s << u"DominicaPostNativitas"_s
                          << langesDatum(9999, 1, 3);
}

void StreifenTest::typedYear()
{
    QFETCH(QString, jahr);
    QFETCH(int, zeilen);
    QFETCH(QString, erste);
    QFETCH(QString, letzte);
    QFETCH(QString, ergebnis);

    Streifen s;
    QTest::keyClicks(s.TextField1, jahr);
    QCOMPARE(s.TextField1->text(), jahr);
    QCOMPARE(s.PopupMenu1->count(), zeilen);
    QCOMPARE(s.PopupMenu1->itemText(0), erste);
    QCOMPARE(s.PopupMenu1->itemText(zeilen - 1), letzte);
    QCOMPARE(s.PopupMenu1->currentIndex(), 0);
    QVERIFY(s.PopupMenu1->isEnabled());
    QCOMPARE(s.StaticText4->text(), ergebnis);
    QVERIFY(s.protokoll.hinweise.isEmpty());
    QVERIFY(s.protokoll.fehler.isEmpty());
}

void StreifenTest::pickingRow_showsItsDate_data()
{
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("2019 Pascha") << u"2019"_s << 15 << u"Pascha"_s << langesDatum(2019, 4, 21);
    QTest::newRow("2019 Trinitatis") << u"2019"_s << 23 << u"Trinitatis"_s << langesDatum(2019, 6, 16);
    QTest::newRow("2019 4Advent") << u"2019"_s << 50 << u"4Advent"_s << langesDatum(2019, 12, 22);
    QTest::newRow("2022 NativitasDomini") << u"2022"_s << 51 << u"NativitasDomini"_s << langesDatum(2022, 12, 25);
    QTest::newRow("2008 Circumdederunt") << u"2008"_s << 2 << u"Circumdederunt"_s << langesDatum(2008, 1, 20);
    QTest::newRow("0000 Pascha") << u"0000"_s << 14 << u"Pascha"_s << u"= Sonntag, 9. April 0000"_s;
    QTest::newRow("9999 last row") << u"9999"_s << 51 << u"DominicaPostNativitas"_s << langesDatum(9999, 12, 26);
}

void StreifenTest::pickingRow_showsItsDate()
{
    QFETCH(QString, jahr);
    QFETCH(int, zeile);
    QFETCH(QString, name);
    QFETCH(QString, ergebnis);

    Streifen s;
    QTest::keyClicks(s.TextField1, jahr);
    QCOMPARE(s.PopupMenu1->itemText(zeile), name);
    s.PopupMenu1->setCurrentIndex(zeile);
    QCOMPARE(s.StaticText4->text(), ergebnis);
}

void StreifenTest::deletingDigit_keepsRows_andFollowsFieldText()
{
    Streifen s;
    QTest::keyClicks(s.TextField1, u"2019"_s);
    const QStringList zeilen2019 = s.zeilen();
    s.PopupMenu1->setCurrentIndex(15);

    QTest::keyClick(s.TextField1, Qt::Key_Backspace);
    QCOMPARE(s.TextField1->text(), u"201"_s);
    QCOMPARE(s.StaticText4->text(), u"="_s);
    QCOMPARE(s.zeilen(), zeilen2019);
    QVERIFY(s.PopupMenu1->isEnabled());

    // Picking a row now reckons in year 201: its first Sunday plus 7 days a row.
    QDate erster(201, 1, 1);
    while (erster.dayOfWeek() != Qt::Sunday)
        erster = erster.addDays(1);
    s.PopupMenu1->setCurrentIndex(2);
    QCOMPARE(s.StaticText4->text(), u"= "_s + QLocale().toString(erster.addDays(14), QLocale::LongFormat));

    // An empty field counts as year 0; its rows can run into year 1.
    s.TextField1->clear();
    QCOMPARE(s.StaticText4->text(), u"="_s);
    s.PopupMenu1->setCurrentIndex(51);
    QCOMPARE(s.StaticText4->text(), u"= Sonntag, 24. Dezember 0000"_s);
    QVERIFY(s.protokoll.fehler.isEmpty());
}

void StreifenTest::nonDigitKeys_areRefused()
{
    Streifen s;
    QTest::keyClicks(s.TextField1, u"2a0-1 9"_s);
    QCOMPARE(s.TextField1->text(), u"2019"_s);
    QCOMPARE(s.PopupMenu1->count(), 52);

    // A fifth digit does not fit.
    QTest::keyClick(s.TextField1, '7');
    QCOMPARE(s.TextField1->text(), u"2019"_s);
    QCOMPARE(s.StaticText4->text(), langesDatum(2019, 1, 6));
}

void StreifenTest::programmaticTextWithNonDigit_isCutToDigits_noRebuild()
{
    Streifen s;
    QTest::keyClicks(s.TextField1, u"2019"_s);
    s.PopupMenu1->setCurrentIndex(15);
    const QStringList zeilen2019 = s.zeilen();

    // As a paste by the clipboard routine would set it, past the validator.
    s.TextField1->setText(u"19x5"_s);
    QCOMPARE(s.TextField1->text(), u"195"_s);
    QCOMPARE(s.StaticText4->text(), u"="_s);
    QCOMPARE(s.zeilen(), zeilen2019);
    QCOMPARE(s.PopupMenu1->currentIndex(), 15);
    QVERIFY(s.protokoll.hinweise.isEmpty());
    QVERIFY(s.protokoll.fehler.isEmpty());

    // Four characters that are all digits once more build at once.
    s.TextField1->setText(u"2022"_s);
    QCOMPARE(s.PopupMenu1->itemText(0), u"DominicaPostCircumcisio"_s);
    QCOMPARE(s.StaticText4->text(), langesDatum(2022, 1, 2));
}

void StreifenTest::retypingYear_rebuildsList()
{
    Streifen s;
    QTest::keyClicks(s.TextField1, u"2019"_s);
    s.PopupMenu1->setCurrentIndex(40);

    QTest::keyClick(s.TextField1, Qt::Key_Backspace);
    QTest::keyClick(s.TextField1, '2');
    QCOMPARE(s.TextField1->text(), u"2012"_s);
    QCOMPARE(s.PopupMenu1->count(), 53);
    QCOMPARE(s.PopupMenu1->itemText(0), u"Circumcisio"_s);
    QCOMPARE(s.PopupMenu1->currentIndex(), 0);
    QCOMPARE(s.StaticText4->text(), langesDatum(2012, 1, 1));
}

// The program is German: the long date does not follow an English locale. The first Sunday
// of 2019 was 6 January (Church in Wales lectionary, "The Epiphany of the Lord falls on
// Sunday 6th January 2019", https://www.churchinwales.org.uk/lectionary/?cat=Year%20B).
void StreifenTest::englishLocale_dateStaysGerman()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Streifen s;
    s.TextField1->setText(u"2019"_s);
    const QString text = s.StaticText4->text();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(text, u"= Sonntag, 6. Januar 2019"_s);
}

QTEST_MAIN(StreifenTest)
#include "tst_streifen.moc"
