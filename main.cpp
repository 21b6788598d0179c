#include "about/aboutme.h"
#include "app/Anwendung.h"
#include "app/Kommandozeile.h"
#include "app/Startlexikon.h"

#include <QApplication>
#include <QSessionManager>

using namespace Qt::StringLiterals;

namespace {

QStringList argumente(int argc, char *argv[])
{
    QStringList liste;
    for (int i = 0; i < argc; ++i)
        liste << QString::fromLocal8Bit(argv[i]);
    return liste;
}

// Whether a window could open: the environment names a display or a platform, or the
// command line asks Qt for a platform ("-platform NAME", Qt also takes "--platform").
bool anzeigeDa(const QStringList &argumente)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return argumente.contains(u"-platform"_s) || argumente.contains(u"--platform"_s);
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
    // Without any display the command line is read on it too, so that a wrong one gets
    // its message rather than Qt's abort at a display it cannot open.
    const bool ohneAnzeige = !anzeigeDa(argumente(argc, argv));
    if ((Kommandozeile::ohneBildschirm(argumente(argc, argv)) || ohneAnzeige)
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Anwendung::fensterEinrichten();
    // Read after QApplication has taken out Qt's own options (-platform, -style …).
    const Aufruf aufruf = Kommandozeile::auswerten(QCoreApplication::arguments());
    if (aufruf.art != Aufruf::Art::Fenster)
        return Kommandozeile::ausgeben(aufruf);
    if (ohneAnzeige) {
        return Kommandozeile::ausgeben({Aufruf::Art::Fehler, QString(),
                                        u"Das Lexikonfenster braucht eine grafische Oberfläche; es ist keine da "
                                        u"(DISPLAY und WAYLAND_DISPLAY sind leer)."_s});
    }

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
