// Closing the window: the save question for a changed lexicon, and Escape.

#include "TestDateien.h"
#include "TestFenster.h"

using fenstertest::Fenster;

class SchliessenTest : public QObject
{
    Q_OBJECT

private slots:
    void speicherfrage_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<bool>("geschrieben");
        QTest::newRow("Abbrechen") << int(Dialoge::Antwort::Abbrechen) << false << false;
        QTest::newRow("Nicht sichern") << int(Dialoge::Antwort::NichtSichern) << true << false;
        QTest::newRow("Sichern") << int(Dialoge::Antwort::Sichern) << true << true;
    }

    void speicherfrage()
    {
        QFETCH(int, antwort);
        QFETCH(bool, geschlossen);
        QFETCH(bool, geschrieben);
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->show();
        f->tabelle().appendRow(u"Zunft");
        f->tabelle().appendRow(u"Abt");
        f->setLexChanged(true);
        f.dialoge->antworten.push_back(Dialoge::Antwort(antwort));
        QCOMPARE(f->close(), geschlossen);
        QCOMPARE(f.dialoge->speicherfragen, 1);
        QCOMPARE(f->isVisible(), !geschlossen);
        QCOMPARE(f->lexChanged(), true);
        // "Sichern" writes the rows in their current order, unsorted.
        QCOMPARE(lies(f->lexikonDatei()), geschrieben ? Kopf + "\nZunft###\nAbt###\n" : QByteArray("<missing>"));
    }

    void speicherfrage_sichernOhneDatei_bleibtOffen()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->show();
        f->setLexikonDatei(QString());
        f->setLexChanged(true);
        f.dialoge->antworten.push_back(Dialoge::Antwort::Sichern);
        QVERIFY(!f->close()); // the save dialog was cancelled: nothing is lost
        QVERIFY(f->isVisible());
        QCOMPARE(f.dialoge->sichernDialoge.size(), 1);
    }

    void escapeSchliesst()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
        f->setLexChanged(true);
        QTest::keyClick(f.w.get(), Qt::Key_Escape);
        QCOMPARE(f.dialoge->speicherfragen, 1);
        QVERIFY(f->isVisible()); // "Abbrechen"
        f->setLexChanged(false);
        QTest::keyClick(f.w.get(), Qt::Key_Escape);
        QVERIFY(!f->isVisible());
    }
};

QTEST_MAIN(SchliessenTest)
#include "tst_schliessen.moc"
