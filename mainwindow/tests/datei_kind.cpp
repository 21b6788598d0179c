// Saves a one-row lexicon into the file named on the command line with "Lexikon sichern"
// and prints the notices shown and the change flag afterwards, one per line.

#include "lexicon/LexikonTabelle.h"
#include "mainwindow/Lexikon.h"

#include "TestDialoge.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    auto dialoge = std::make_unique<TestDialoge>();
    TestDialoge *d = dialoge.get();
    Lexikon w(QString(), std::move(dialoge));
    w.tabelle().appendRow(u"neu");
    w.setLexChanged(true);
    w.setLexikonDatei(QString::fromLocal8Bit(argv[1]));
    w._fileLexikonsichern_Action();
    QTextStream aus(stdout);
    for (const QString &m : d->alleMeldungen())
        aus << "Meldung: " << m << '\n';
    aus << "LexChanged=" << (w.lexChanged() ? 1 : 0) << '\n';
    return 0;
}
