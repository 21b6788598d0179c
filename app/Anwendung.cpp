#include "Anwendung.h"

#include "resources/Symbol.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

} // namespace Anwendung
