#include "about/aboutme.h"

#include "app/Anwendung.h"
#include "app/Kommandozeile.h"
#include "app/Startlexikon.h"

#include <QApplication>

namespace {

QStringList argumente(int argc, char *argv[])
{
    QStringList liste;
    for (int i = 0; i < argc; ++i)
        liste << QString::fromLocal8Bit(argv[i]);
    return liste;
}

} // namespace

int main(int argc, char *argv[])
{
    Anwendung::benennen();

    // The help and the version are printed without a window, so they need no display.
    if (Kommandozeile::nurText(argumente(argc, argv))) {
        const QCoreApplication app(argc, argv);
        Anwendung::qtDeutschLaden();
        return Kommandozeile::ausgeben(Kommandozeile::auswerten(QCoreApplication::arguments()));
    }

    QApplication app(argc, argv);
    Anwendung::fensterEinrichten();
    // Read after QApplication has taken out Qt's own options (-platform, -style …).
    const Aufruf aufruf = Kommandozeile::auswerten(QCoreApplication::arguments());
    if (aufruf.art != Aufruf::Art::Fenster)
        return Kommandozeile::ausgeben(aufruf);

    // The lexicon window is the main window; the about window is shown once at start and
    // makes the lexicon window visible when it closes.
    const auto lexikon = Startlexikon::oeffnen(aufruf, QCoreApplication::applicationDirPath());
    lexikon->show();
    aboutme::zeigen(lexikon.get());
    return QApplication::exec();
}
