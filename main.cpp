#include "about/aboutme.h"
#include "mainwindow/Lexikon.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Dorvak"_s);

    // The lexicon window is the main window; the about window is shown once at start and
    // makes the lexicon window visible when it closes.
    Lexikon lexikon(QCoreApplication::applicationDirPath());
    lexikon.show();
    aboutme::zeigen(&lexikon);
    return QApplication::exec();
}
