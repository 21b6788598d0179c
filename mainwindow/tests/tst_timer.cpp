// What the window's timer keeps up to date: the file buttons, which switch to "Sichern als"
// and "Lexikon hinzu" while Alt is held, and the row count.

#include "TabellenText.h"
#include "TestDateien.h"
#include "TestFenster.h"

#include <QLabel>

using fenstertest::Fenster;

class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Plattform::setzeTasten({}); }

    void sichernKnopf_mitAltZeigtDenDialog()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        QPushButton *sichern = f.knopf("sichern");
        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(Qt::AltModifier); });
        f->Timer1_Action();
        QCOMPARE(sichern->text(), QStringLiteral("Sichern als"));
        QCOMPARE(f.knopf("PushButton1")->text(), QStringLiteral("Lexikon hinzu"));
        const QString ziel = ordner.filePath(QStringLiteral("als.lex"));
        f.dialoge->sichernAntworten.push_back(ziel);
        f->setLexChanged(true);
        sichern->click();
        QCOMPARE(f.dialoge->sichernDialoge.size(), 1);
        QCOMPARE(lies(ziel), Kopf + "\n");
        QVERIFY(!f->lexChanged());
        QCOMPARE(sichern->text(), QStringLiteral("Lexikon sichern"));
        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(); });
        f->Timer1_Action();
        QCOMPARE(f.knopf("PushButton1")->text(), QStringLiteral("Lexikon laden"));
        QCOMPARE(sichern->text(), QStringLiteral("Lexikon sichern"));
    }

    void ladeKnopf_mitAltFuegtHinzu()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->tabelle().appendRow(u"b");
        const QString zweite = ordner.filePath(QStringLiteral("zweite.lex"));
        schreibe(zweite, Kopf + "\na\n");
        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(Qt::AltModifier); });
        f->Timer1_Action();
        f.dialoge->oeffnenAntworten.push_back(zweite);
        const QString vorher = f->lexikonDatei();
        f.knopf("PushButton1")->click();
        QCOMPARE(begriffe(f->tabelle()), (QStringList{"a", "b"}));
        QCOMPARE(f->lexikonDatei(), vorher);

        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(); });
        f->Timer1_Action();
        f.dialoge->oeffnenAntworten.push_back(zweite);
        f.knopf("PushButton1")->click();
        QCOMPARE(begriffe(f->tabelle()), QStringList{"a"});
        QCOMPARE(f->lexikonDatei(), zweite);
    }

    void zeilenzahlFolgtDemTimer()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        auto *zahl = f->findChild<QLabel *>(QStringLiteral("Label2"));
        f->tabelle().appendRow(u"a");
        QTRY_COMPARE(zahl->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TimerTest)
#include "tst_timer.moc"
