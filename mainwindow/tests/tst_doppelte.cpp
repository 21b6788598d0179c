// The window's duplicate commands from the list's context menu.

#include "TestFenster.h"

using namespace Qt::StringLiterals;

using fenstertest::Fenster;

class DoppelteTest : public QObject
{
    Q_OBJECT

private slots:
    void doppelteBefehle_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QStringList>("rest");
        QTest::addColumn<int>("piepser");
        const QStringList alle{"Taufe|x", "abt|1", "Abt|1", "Zunft|", "abt|2"};
        QTest::newRow("next duplicate") << Lexikon::NaechsterDoppelterText.toString() << alle << 0;
        QTest::newRow("duplicate terms") << Lexikon::DoppelteBegriffeText.toString()
                                         << QStringList{"abt|1", "Taufe|x", "Zunft|"} << 0;
        QTest::newRow("duplicate entries")
            << Lexikon::DoppelteEintraegeText.toString() << QStringList{"abt|1", "abt|2", "Taufe|x", "Zunft|"} << 0;
        QTest::newRow("other text") << u"Entferne alles"_s << alle << 0;
    }

    void doppelteBefehle()
    {
        QFETCH(QString, befehl);
        QFETCH(QStringList, rest);
        QFETCH(int, piepser);
        int gepiept = 0;
        Plattform::setzePiepen([&gepiept] { ++gepiept; });
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->tabelle().ersetzeAlle({Eintrag(u"Taufe", u"x", u"", u""), Eintrag(u"abt", u"1", u"", u""),
                                  Eintrag(u"Abt", u"1", u"", u""), Eintrag(u"Zunft", u"", u"", u""),
                                  Eintrag(u"abt", u"2", u"", u"")});
        f->ContextualMenuAction(befehl);
        QStringList jetzt;
        for (qint64 i = 0; i < f->tabelle().rowCount(); ++i)
            jetzt << f->tabelle().cell(i, 0) + u'|' + f->tabelle().cell(i, 1);
        QCOMPARE(jetzt, rest);
        QCOMPARE(gepiept, piepser);
        QVERIFY(!f->lexChanged());
        if (befehl == Lexikon::NaechsterDoppelterText)
            QCOMPARE(f->liste()->ersteAusgewaehlte(), 1); // rows 1 and 2: abt and Abt
        Plattform::setzePiepen({});
    }

    void naechsterDoppelter_amEndePiepst()
    {
        int gepiept = 0;
        Plattform::setzePiepen([&gepiept] { ++gepiept; });
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->tabelle().ersetzeAlle(
            {Eintrag(u"a", u"", u"", u""), Eintrag(u"A", u"", u"", u""), Eintrag(u"b", u"", u"", u"")});
        f->liste()->waehleZeile(2);
        f->NaechsterDoppelterBegriff();
        QCOMPARE(gepiept, 1);
        QCOMPARE(f->liste()->ersteAusgewaehlte(), 2);
        Plattform::setzePiepen({});
    }
};

QTEST_MAIN(DoppelteTest)
#include "tst_doppelte.moc"
