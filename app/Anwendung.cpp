#include "Anwendung.h"

#include "resources/Symbol.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace Anwendung {

void benennen()
{
    QCoreApplication::setApplicationName(u"Dorvak"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(DORVAK_VERSION));
    QGuiApplication::setDesktopFileName(Kennung.toString());
}

bool qtDeutschLaden()
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return false;
    auto *uebersetzung = new QTranslator(app);
    if (!uebersetzung->load(u"qtbase_de"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzung);
}

QIcon symbol()
{
    return programmSymbol();
}

bool fensterEinrichten()
{
    QGuiApplication::setWindowIcon(symbol());
    return qtDeutschLaden();
}

namespace {

// The pair of sockets between the signal handler and the event loop.
int signalPaar[2] = {-1, -1};

extern "C" void endesignalErhalten(int signal)
{
    const int fehler = errno;
    const char byte = char(signal);
    (void)!::write(signalPaar[0], &byte, 1);
    errno = fehler;
}

} // namespace

void beiEndesignal(QObject *kontext, std::function<void()> beenden)
{
    if (signalPaar[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPaar) != 0)
        return;
    auto *melder = new QSocketNotifier(qintptr(signalPaar[1]), QSocketNotifier::Read, kontext);
    QObject::connect(melder, &QSocketNotifier::activated, kontext, [beenden = std::move(beenden)] {
        char bytes[16];
        while (::read(signalPaar[1], bytes, sizeof bytes) > 0) {}
        beenden();
    });
    struct sigaction aktion = {};
    aktion.sa_handler = endesignalErhalten;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        (void)::sigaction(signal, &aktion, nullptr);
}

} // namespace Anwendung
