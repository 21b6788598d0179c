#include "about/aboutme.h"
#include "app/Anwendung.h"
#include "app/Kommandozeile.h"
#include "app/Startlexikon.h"

#include <QApplication>
#include <QSessionManager>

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

    // A PDF needs fonts but no display: the offscreen platform, unless one is asked for.
    if (Kommandozeile::ohneBildschirm(argumente(argc, argv)) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Anwendung::fensterEinrichten();
    // Read after QApplication has taken out Qt's own options (-platform, -style …).
    const Aufruf aufruf = Kommandozeile::auswerten(QCoreApplication::arguments());
    if (aufruf.art != Aufruf::Art::Fenster)
        return Kommandozeile::ausgeben(aufruf);

    // The lexicon window is the main window; the about window is shown once at start and
    // makes the lexicon window visible when it closes.
    const auto lexikon = Startlexikon::oeffnen(aufruf, QCoreApplication::applicationDirPath());
    // Asked to end from outside, the program ends at once, without the save question:
    // what is not saved stays recorded and is offered at the next start.
    Anwendung::beiEndesignal(lexikon.get(), [&lexikon] {
        lexikon->sofortBeenden();
        // exit(), not quit(): quit() closes the windows first, and a close asks.
        QCoreApplication::exit(0);
    });
#if QT_CONFIG(sessionmanager)
    // At the session's end nothing may wait for the user: the record is written instead.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, lexikon.get(),
                     [&lexikon](QSessionManager &) { lexikon->sofortBeenden(); });
#endif
    // The scale chosen last in Ansicht, or the one that matches a large system font.
    lexikon->ansichtWiederherstellen();
    lexikon->show();
    lexikon->wiederherstellungAnbieten();
    aboutme::zeigen(lexikon.get());
    return QApplication::exec();
}
