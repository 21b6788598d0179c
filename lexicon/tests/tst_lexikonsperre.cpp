// The lock of an open lexicon file.

#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/Lexikonsperre.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Kopf = "Stammgeflecht - Lexikondatei\n";

bool schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

QStringList dateienIn(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class LexikonsperreTest : public QObject
{
    Q_OBJECT

private slots:
    // The lock lies beside the file itself, so that every name of the file finds the same one.
    void sperrdatei_nebenDerEchtenDatei_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("sperre");
        QTest::newRow("the file") << u"echt/Lexikon.LEX"_s << u"echt/.~lock.Lexikon.LEX#"_s;
        QTest::newRow("a link to it") << u"verweis.LEX"_s << u"echt/.~lock.Lexikon.LEX#"_s;
        QTest::newRow("through a linked folder") << u"ordner/Lexikon.LEX"_s << u"echt/.~lock.Lexikon.LEX#"_s;
        QTest::newRow("a file not written yet") << u"ordner/Neu.LEX"_s << u"echt/.~lock.Neu.LEX#"_s;
        QTest::newRow("with a dot and a dot-dot") << u"echt/./../echt/Lexikon.LEX"_s << u"echt/.~lock.Lexikon.LEX#"_s;
    }
    void sperrdatei_nebenDerEchtenDatei()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, sperre);
        QTemporaryDir wurzel;
        const QDir d(wurzel.path());
        QVERIFY(d.mkdir(u"echt"_s));
        QVERIFY(schreibe(d.filePath(u"echt/Lexikon.LEX"_s), Kopf));
        QVERIFY(QFile::link(d.filePath(u"echt/Lexikon.LEX"_s), d.filePath(u"verweis.LEX"_s)));
        QVERIFY(QFile::link(d.filePath(u"echt"_s), d.filePath(u"ordner"_s)));
        const QString echt = QDir(QFileInfo(wurzel.path()).canonicalFilePath()).filePath(sperre);
        QCOMPARE(Lexikonsperre::sperrdatei(d.filePath(pfad)), echt);
    }

    void nehmen_zweiteSperre_belegtBisZurFreigabe()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(schreibe(datei, Kopf));
        QVERIFY(QFile::link(datei, ordner.filePath(u"Verweis.LEX"_s)));
        Lexikonsperre erste(datei);
        Lexikonsperre zweite(ordner.filePath(u"Verweis.LEX"_s));
        QCOMPARE(erste.nehmen(), Lexikonsperre::Ergebnis::Genommen);
        QCOMPARE(erste.nehmen(), Lexikonsperre::Ergebnis::Genommen); // held already
        QCOMPARE(zweite.nehmen(), Lexikonsperre::Ergebnis::Belegt);
        QVERIFY(!zweite.gehalten());
        const Lexikonsperre::Halter h = zweite.halter();
        QVERIFY(h.bekannt);
        QCOMPARE(h.rechner, QSysInfo::machineHostName());
        QCOMPARE(h.prozess, QCoreApplication::applicationPid());

        erste.freigeben();
        QCOMPARE(dateienIn(ordner.path()), (QStringList{u"Lexikon.LEX"_s, u"Verweis.LEX"_s}));
        QCOMPARE(zweite.nehmen(), Lexikonsperre::Ergebnis::Genommen);
        QVERIFY(zweite.gehalten());
    }

    // A window keeps its file for hours: a lock does not grow stale with age while its
    // holder lives.
    void alteSperre_lebenderHalter_bleibtBelegt()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(schreibe(datei, Kopf));
        Lexikonsperre erste(datei);
        QCOMPARE(erste.nehmen(), Lexikonsperre::Ergebnis::Genommen);
        QFile sperre(Lexikonsperre::sperrdatei(datei));
        QVERIFY(sperre.open(QIODevice::ReadWrite));
        QVERIFY(
            sperre.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-6 * 3600), QFileDevice::FileModificationTime));
        sperre.close();
        Lexikonsperre zweite(datei);
        QCOMPARE(zweite.nehmen(), Lexikonsperre::Ergebnis::Belegt);
        QVERIFY(erste.gehalten());
    }

    // A lock file that names no holder (another kind of program wrote it) is a lock all the
    // same; nobody is named.
    void fremdeSperrdatei_belegtOhneHalter()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(schreibe(datei, Kopf));
        QVERIFY(schreibe(Lexikonsperre::sperrdatei(datei), ",Jemand,rechner,01.01.2026 10:00,file:///home/jemand;\n"));
        Lexikonsperre sperre(datei);
        QCOMPARE(sperre.nehmen(), Lexikonsperre::Ergebnis::Belegt);
        QVERIFY(!sperre.halter().bekannt);
    }
};

QTEST_MAIN(LexikonsperreTest)
#include "tst_lexikonsperre.moc"
