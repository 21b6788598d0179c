#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

constexpr auto Eintraege = "200000";

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QByteArray pruefsumme(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Starts the child that saves the lexicon of seed into pfad and waits until it is about
// to save.
bool starte(QProcess &kind, const QString &pfad, const char *seed)
{
    kind.start(QString::fromUtf8(SICHERN_KIND), {pfad, QString::fromLatin1(Eintraege), QString::fromLatin1(seed)});
    if (!kind.waitForStarted(10000))
        return false;
    while (!kind.canReadLine())
        if (!kind.waitForReadyRead(60000))
            return false;
    return kind.readLine() == "bereit\n";
}

bool laufeDurch(const QString &pfad, const char *seed)
{
    QProcess kind;
    return starte(kind, pfad, seed) && kind.waitForFinished(120000) && kind.exitStatus() == QProcess::NormalExit
           && kind.exitCode() == 0;
}

} // namespace

// A save killed at any moment leaves the file complete: the old version or the new one,
// never a mixture or a shortened file; nothing beside it that the next save leaves.
class AbbruchTest : public QObject
{
    Q_OBJECT

private slots:
    void getoetetesSichern_hinterlaesstAltOderNeu()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        const QString neuPfad = ordner.filePath(u"erwartet/Lexikon.LEX"_s);
        QVERIFY(QDir(ordner.path()).mkdir(u"erwartet"_s));
        QVERIFY(laufeDurch(pfad, "1"));
        QVERIFY(laufeDurch(neuPfad, "2"));
        const QByteArray alt = inhalt(pfad);
        const QByteArray neu = inhalt(neuPfad);
        QVERIFY(alt.size() > 10'000'000 && neu.size() > 10'000'000 && alt != neu);
        const QByteArray altSumme = pruefsumme(alt);
        const QByteArray neuSumme = pruefsumme(neu);

        // How long a whole save takes, to spread the kills over it.
        QElapsedTimer uhr;
        {
            QProcess kind;
            QVERIFY(starte(kind, pfad, "2"));
            uhr.start();
            QVERIFY(kind.waitForFinished(120000));
            QCOMPARE(kind.exitCode(), 0);
        }
        const qint64 dauer = std::max<qint64>(uhr.elapsed(), 20);

        int alteGesehen = 0;
        int neueGesehen = 0;
        int resteGesehen = 0;
        const QRegularExpression rest(u"^\\.Lexikon\\.LEX\\.[A-Za-z]{6}\\.[0-9]+\\.[A-Za-z0-9.-]+\\.sichern$"_s);
        constexpr int Schritte = 12;
        for (int schritt = 0; schritt <= Schritte * 3 / 2; ++schritt) {
            {
                QFile f(pfad);
                QVERIFY(f.open(QIODevice::WriteOnly));
                QCOMPARE(f.write(alt), alt.size());
            }
            QProcess kind;
            QVERIFY(starte(kind, pfad, "2"));
            QTest::qSleep(int(dauer * schritt / Schritte));
            if (const qint64 pid = kind.processId(); pid > 0)
                ::kill(pid_t(pid), SIGKILL);
            QVERIFY(kind.waitForFinished(60000));

            const QByteArray summe = pruefsumme(inhalt(pfad));
            QVERIFY2(
                summe == altSumme || summe == neuSumme,
                qPrintable(u"killed after %1 of %2 ms: the file is neither version"_s.arg(dauer * schritt / Schritte)
                               .arg(dauer)));
            (summe == altSumme ? alteGesehen : neueGesehen) += 1;
            // Beside it at most what a save killed between naming its temporary file and
            // the rename leaves: the whole new version under a hidden name that says whose
            // it is. The next save removes it.
            for (const QString &name : QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                if (name == u"Lexikon.LEX")
                    continue;
                QVERIFY2(rest.match(name).hasMatch(), qPrintable(name));
                QCOMPARE(pruefsumme(inhalt(ordner.filePath(name))), neuSumme);
                ++resteGesehen;
            }
        }
        // A save that runs to its end leaves the file alone in its folder.
        QVERIFY(laufeDurch(pfad, "2"));
        QCOMPARE(pruefsumme(inhalt(pfad)), neuSumme);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"Lexikon.LEX"_s});
        // The first kills came before the save could end.
        QVERIFY(alteGesehen > 0);
        qInfo("old file kept %d times, new file in place %d times, %d leftovers", alteGesehen, neueGesehen,
              resteGesehen);
    }
};

QTEST_GUILESS_MAIN(AbbruchTest)
#include "tst_abbruch.moc"
