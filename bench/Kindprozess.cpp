#include "Kindprozess.h"

#include "lexicon/LexikonFormat.h"
#include "lexicon/LexikonTabelle.h"
#include "mainwindow/Lexikon.h"

#include "Messung.h"
#include "TestDialoge.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <memory>

namespace Kindprozess {
namespace {

constexpr const char *KernOption = "--kind-kern";
constexpr const char *FensterOption = "--kind-fenster";

int kindKern(const QString &pfad)
{
    const qint64 vorher = Messung::vmHwmKiB();
    QByteArray bytes;
    {
        QFile f(pfad);
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
    }
    auto ergebnis = LexikonFormat::lesen(bytes, LexikonFormat::Modus::Laden);
    bytes = {};
    LexikonTabelle tabelle;
    tabelle.ersetzeAlle(std::move(ergebnis.zeilen));
    std::printf("%lld %lld %lld %d\n", vorher, Messung::vmHwmKiB(), Messung::vmRssKiB(), tabelle.rowCount());
    return 0;
}

int kindFenster(char **argv, const QString &pfad)
{
    int argc = 1;
    QApplication app(argc, argv);
    Lexikon w(QString(), std::make_unique<TestDialoge>());
    w.show();
    QCoreApplication::processEvents();
    const qint64 vorher = Messung::vmHwmKiB();
    w.setLexikonDatei(pfad);
    w.LexikonLaden();
    QCoreApplication::processEvents();
    std::printf("%lld %lld %lld %d\n", vorher, Messung::vmHwmKiB(), Messung::vmRssKiB(), w.tabelle().rowCount());
    return 0;
}

} // namespace

std::optional<Art> artAus(const char *option)
{
    if (qstrcmp(option, KernOption) == 0)
        return Kern;
    if (qstrcmp(option, FensterOption) == 0)
        return Fenster;
    return std::nullopt;
}

int lauf(Art art, char **argv, const QString &pfad)
{
    return art == Kern ? kindKern(pfad) : kindFenster(argv, pfad);
}

std::optional<Ergebnis> starte(Art art, const QString &pfad)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(art == Kern ? KernOption : FensterOption), pfad});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> teile = p.readAllStandardOutput().simplified().split(' ');
    if (teile.size() != 4)
        return std::nullopt;
    return Ergebnis{teile[0].toLongLong(), teile[1].toLongLong(), teile[2].toLongLong(), teile[3].toLongLong()};
}

} // namespace Kindprozess
