#pragma once

#include <QString>
#include <QStringList>

// What the program is asked to do by its command line.
struct Aufruf
{
    enum class Art {
        Fenster, // open the lexicon window
        Hilfe,   // print the help text
        Version, // print the name and version
        Ausgabe, // print the answer of a calendar subcommand or of a search
        Fehler,  // print the message and end with a failure
    };

    Art art = Art::Fenster;
    // Fenster: the lexicon file to open instead of the default one, as an absolute path;
    // empty: the default lexicon.
    QString datei;
    // Hilfe, Version and Ausgabe: the text to print; Fehler: the message.
    QString text;
};

namespace Kommandozeile {

// Whether the raw arguments (Qt's own options not yet taken out) ask for the help text, the
// version, a calendar subcommand ("kalender JAHR", "datum TT.MM.JJJJ") or a search ("suche
// [--klang] TEXT [Lexikon]"). These are answered without a window, so they need no display.
[[nodiscard]] bool nurText(const QStringList &argumente);

// Reads the arguments, the program's name first. Needs the application object, whose name
// and version the help and version texts show. A search reads the lexicon file (the
// default lexicon when none is named) and answers with the entries found, one line each:
// Begriff, deutsch, Art, englisch, separated by tabs, a line break within a cell written
// as "<br>" (as in the file), a tab within a cell as a space.
[[nodiscard]] Aufruf auswerten(const QStringList &argumente);

// Prints the text of a help, version or error answer (errors on the error output) and
// returns the program's exit code.
int ausgeben(const Aufruf &aufruf);

} // namespace Kommandozeile
