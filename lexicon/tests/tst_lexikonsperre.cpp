// The lock of an open lexicon file, and a save that must not replace a file another
// writer put in place after the save began.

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

QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

QStringList dateienIn(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

std::unique_ptr<LexikonTabelle> tabelleMit(const QString &begriff)
{
    auto t = std::make_unique<LexikonTabelle>();
    t->appendRow(begriff);
    return t;
}

// The lock that saves in one folder take between their last look at the target and its
// replacement, held here as another program's save would hold it.
class Ordnersperre
{
public:
    explicit Ordnersperre(const QString &ordner)
        : m_fd(::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        m_ok = m_fd >= 0 && ::flock(m_fd, LOCK_EX) == 0;
    }
    ~Ordnersperre() { freigeben(); }
    Ordnersperre(const Ordnersperre &) = delete;
    Ordnersperre &operator=(const Ordnersperre &) = delete;
    [[nodiscard]] bool ok() const { return m_ok; }
    void freigeben()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
    bool m_ok = false;
};

} // namespace

Q_DECLARE_METATYPE(LexikonDatei::Gesichert::Status)

class LexikonsperreTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        LexikonDatei::setzeVorDemErsetzen({});
        LexikonDatei::setzeSicherungsWartezeit(std::chrono::seconds(5));
    }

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

    // Another writer changes the file while the save is under way: the save keeps that
    // version and says so; the file as expected is replaced.
    void schreiben_andererSchreiberDazwischen_ersetztNicht_data()
    {
        QTest::addColumn<bool>("vorher");      // a file is there when the save begins
        QTest::addColumn<QByteArray>("fremd"); // what the other writer leaves; "-" removes it
        QTest::addColumn<LexikonDatei::Gesichert::Status>("status");
        using S = LexikonDatei::Gesichert::Status;
        QTest::newRow("replaced") << true << Kopf + "\nFremd###\n" << S::FremdGeaendert;
        QTest::newRow("removed") << true << QByteArray("-") << S::FremdGeaendert;
        QTest::newRow("created where there was none") << false << Kopf + "\nFremd###\n" << S::FremdGeaendert;
        QTest::newRow("left alone") << true << QByteArray() << S::Gesichert;
        QTest::newRow("none before, none after") << false << QByteArray() << S::Gesichert;
    }
    void schreiben_andererSchreiberDazwischen_ersetztNicht()
    {
        QFETCH(bool, vorher);
        QFETCH(QByteArray, fremd);
        QFETCH(LexikonDatei::Gesichert::Status, status);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        if (vorher)
            QVERIFY(schreibe(datei, Kopf + "\nAlt###\n"));
        const LexikonDatei::Stand erwartet = LexikonDatei::stand(datei);
        bool einmal = false; // the other writer comes once
        LexikonDatei::setzeVorDemErsetzen([&](const QString &pfad) {
            if (std::exchange(einmal, true))
                return;
            if (fremd == "-")
                QFile::remove(pfad);
            else if (!fremd.isEmpty())
                (void)schreibe(pfad, fremd);
        });
        const LexikonDatei::Gesichert g = LexikonDatei::schreiben(datei, *tabelleMit(u"Eigen"_s), erwartet);
        QCOMPARE(g.status, status);
        if (status == LexikonDatei::Gesichert::Status::Gesichert) {
            QCOMPARE(lies(datei), Kopf + "\nEigen###\n");
            QCOMPARE(g.stand, LexikonDatei::stand(datei));
        } else {
            QCOMPARE(lies(datei), fremd == "-" ? QByteArray("<missing>") : fremd);
            // The state found, so that a save the user allows expects that one.
            QCOMPARE(g.stand, LexikonDatei::stand(datei));
            QCOMPARE(LexikonDatei::schreiben(datei, *tabelleMit(u"Eigen"_s), g.stand).status,
                     LexikonDatei::Gesichert::Status::Gesichert);
            QCOMPARE(lies(datei), Kopf + "\nEigen###\n");
        }
        QCOMPARE(dateienIn(ordner.path()), QStringList{u"Lexikon.LEX"_s});
    }

    // While another save in the folder is between its last look and its replace, a save
    // waits: it neither replaces the file meanwhile nor gives up.
    void schreiben_andereSicherungImGange_wartet()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(schreibe(datei, Kopf + "\nAlt###\n"));
        auto andere = std::make_unique<Ordnersperre>(ordner.path());
        QVERIFY(andere->ok());
        std::atomic<bool> amZiel{false};
        LexikonDatei::setzeVorDemErsetzen([&](const QString &) { amZiel = true; });
        QByteArray waehrendDessen;
        std::thread anderer([&] {
            while (!amZiel)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            waehrendDessen = lies(datei);
            andere->freigeben();
        });
        const LexikonDatei::Gesichert g =
            LexikonDatei::schreiben(datei, *tabelleMit(u"Eigen"_s), LexikonDatei::stand(datei));
        anderer.join();
        QCOMPARE(waehrendDessen, Kopf + "\nAlt###\n");
        QCOMPARE(g.status, LexikonDatei::Gesichert::Status::Gesichert);
        QCOMPARE(lies(datei), Kopf + "\nEigen###\n");
    }

    // A save that never ends in that folder: after the wait the file stays as it is.
    void schreiben_andereSicherungEndetNicht_gibtAuf()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(schreibe(datei, Kopf + "\nAlt###\n"));
        const Ordnersperre andere(ordner.path());
        QVERIFY(andere.ok());
        LexikonDatei::setzeSicherungsWartezeit(std::chrono::milliseconds(50));
        const LexikonDatei::Gesichert g = LexikonDatei::schreiben(datei, *tabelleMit(u"Eigen"_s));
        QCOMPARE(g.status, LexikonDatei::Gesichert::Status::AndereSicherung);
        QCOMPARE(lies(datei), Kopf + "\nAlt###\n");
        QCOMPARE(dateienIn(ordner.path()), QStringList{u"Lexikon.LEX"_s});
    }
};

QTEST_MAIN(LexikonsperreTest)
#include "tst_lexikonsperre.moc"
