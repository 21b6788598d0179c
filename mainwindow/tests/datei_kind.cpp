// Saves a one-row lexicon into the file named on the command line with "Lexikon sichern"
// and prints the notices shown and the change flag afterwards, one per line.

#include "TestFenster.h"

#include <QTextStream>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const fenstertest::Fenster f{QString()};
    f->tabelle().appendRow(u"neu");
    f->setLexChanged(true);
    f->setLexikonDatei(QString::fromLocal8Bit(argv[1]));
    f->_fileLexikonsichern_Action();
    QTextStream aus(stdout);
    for (const QString &m : f.dialoge->alleMeldungen())
        aus << "Meldung: " << m << '\n';
    aus << "LexChanged=" << (f->lexChanged() ? 1 : 0) << '\n';
    return 0;
}
