// A second program instance for the lock tests: a lexicon window that loads the file named
// on the command line and answers the lock question as the second argument says
// ("nur-lesen", "trotzdem", "abbrechen"). It prints "geladen", the rows and the lock
// questions, then waits for one line on its standard input:
//
//   sichern <moment> <term>  adds a row with the term, waits until the moment (milliseconds
//                            since the epoch), saves with the command behind Ctrl+S, answers
//                            "Abbrechen" when asked whether to overwrite, and prints the outcome;
//   sterben                  ends at once, without giving up the lock, as a crash does;
//   (end of input)           ends as the window closes.

#include "TestFenster.h"

#include <QAction>
#include <QKeySequence>
#include <QTextStream>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The command that Ctrl+S starts, as the menu holds it.
QAction *sichernAktion(const Lexikon &w)
{
    for (QAction *a : w.findChildren<QAction *>()) {
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S))
            return a;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString datei = QString::fromLocal8Bit(argv[1]);
    const QByteArray antwort = argv[2];
    const fenstertest::Fenster f{QString()};
    f.dialoge->sperrAntworten.push_back(antwort == "nur-lesen"  ? Dialoge::Sperrantwort::NurLesen
                                        : antwort == "trotzdem" ? Dialoge::Sperrantwort::TrotzdemOeffnen
                                                                : Dialoge::Sperrantwort::Abbrechen);
    f->setLexikonDatei(datei);
    f->LexikonLaden();
    const LexikonDatei::Stand geladen = LexikonDatei::stand(datei);

    QTextStream aus(stdout);
    aus << "geladen zeilen=" << f->tabelle().rowCount() << " sperrfragen=" << f.dialoge->sperrFragen.size()
        << " nurLesen=" << (f->nurLesen() ? 1 : 0) << Qt::endl;

    std::string befehl;
    if (!std::getline(std::cin, befehl))
        return 0;
    if (befehl == "sterben")
        ::_exit(0);
    const QStringList teile = QString::fromStdString(befehl).split(u' ');
    if (teile.size() != 3 || teile[0] != u"sichern")
        return 2;
    QAction *sichern = sichernAktion(*f.w);
    if (!sichern)
        return 3;
    f->tabelle().appendRow(teile[2]);
    f->setLexChanged(true);
    const std::chrono::system_clock::time_point moment{std::chrono::milliseconds(teile[1].toLongLong())};
    std::this_thread::sleep_until(moment);
    // Whether the file was still as loaded when the save began, so that only the look right
    // before the replace can find another window's save.
    const bool vorherUnveraendert = LexikonDatei::stand(datei) == geladen;
    const auto anfang = std::chrono::steady_clock::now();
    sichern->trigger();
    const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - anfang);
    aus << "gesichert=" << (f->lexChanged() ? 0 : 1) << " ueberschreibfragen=" << f.dialoge->ueberschreibFragen.size()
        << " vorherUnveraendert=" << (vorherUnveraendert ? 1 : 0) << " dauer=" << dauer.count() << Qt::endl;
    for (const QString &m : f.dialoge->alleMeldungen())
        aus << "Meldung: " << m << Qt::endl;
    return 0;
}
