#pragma once

#include "Austausch.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

// What the program is asked to do by its command line.
struct Aufruf
{
    enum class Art {
        Fenster, // open the lexicon window
        Hilfe,   // print the help text
        Version, // print the name and version
        Ausgabe, // print the answer of a calendar subcommand
        Suche,   // search the lexicon datei for text and print the entries found
        Export,  // write the lexicon datei as CSV or tab-separated text
        Import,  // make a lexicon file of a CSV or tab-separated file
        Pdf,     // lay the lexicon datei out as a glossary in the PDF file ziel
        Fehler,  // print the message and end with a failure
    };

    Art art = Art::Fenster;
    // Fenster: the lexicon file to open instead of the default one, as an absolute path;
    // empty: the default lexicon. Suche: the lexicon file searched, as an absolute path, or
    // the starter lexicon (a resource path) while the user has no default lexicon.
    QString datei;
    // Hilfe, Version and Ausgabe: the text to print; Suche: the text sought; Fehler: the
    // message.
    QString text;
    // Suche: by the sound of the text.
    bool klang = false;
    // Export: the file written (empty: the standard output) and its form; Pdf: the PDF file.
    QString ziel = {};
    Austauschformat::Schreibweise weise = {};
    // Import: what is read and how.
    Austausch::Einfuhr einfuhr = {};
};

namespace Kommandozeile {

// Whether the raw arguments (Qt's own options not yet taken out) ask for the help text, the
// version, a calendar subcommand ("kalender JAHR", "datum TT.MM.JJJJ", "gebiete") or a search ("suche
// [--klang] TEXT [Lexikon]"). These are answered without a window, so they need no display.
[[nodiscard]] bool nurText(const QStringList &argumente);

// Whether the arguments ask for work that paints but shows nothing (a PDF file): the program
// then needs fonts but no display.
[[nodiscard]] bool ohneBildschirm(const QStringList &argumente);

// Reads the arguments, the program's name first. Needs the application object, whose name
// and version the help and version texts show. A search names the lexicon file (when none
// is named, the one a start shows: Startlexikon::gezeigteDatei()); suchen() runs it.
[[nodiscard]] Aufruf auswerten(const QStringList &argumente);

// Runs a search (Suche): reads the lexicon file piece by piece and hands the lines of the
// entries found to ausgabe as they are found, in file order, one line each: Begriff,
// deutsch, Art, englisch, separated by tabs, a line break within a cell written as "<br>"
// (as in the file), a tab within a cell as a space; the text as UTF-8, whatever bytes it
// holds. ausgabe returns false when it could not take them. The answer is an Ausgabe
// without text, or the Fehler that ended the search (a file that is missing, unreadable or
// no lexicon, or the output refused).
[[nodiscard]] Aufruf suchen(const Aufruf &suche, const std::function<bool(QByteArrayView)> &ausgabe);

// Prints the text of a help, version or error answer (errors on the error output), or runs
// a search onto the standard output, and returns the program's exit code.
int ausgeben(const Aufruf &aufruf);

} // namespace Kommandozeile
