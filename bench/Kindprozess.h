#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class Lexikon;

// A load measured the way a user meets it, in a fresh process whose memory was never
// touched: the benchmark starts itself again with --kind-lesen FILE (plain C open() and
// read() of the whole file into a fresh malloc buffer, the reference), --kind-kern FILE
// (LexikonDatei::lesen into a table, no window) or --kind-fenster FILE (the window's
// LexikonLaden until the list has painted). The child prints its figures on one line.
namespace Kindprozess {

enum Art { Lesen, Kern, Fenster };

struct Ergebnis
{
    qint64 hwmVorher = 0; // KiB, just before the timed part
    qint64 hwmNachher = 0;
    qint64 rssNachher = 0;
    qint64 menge = 0;  // rows loaded; for Lesen the bytes read
    double ms = 0;     // the timed part
    qint64 fehler = 0; // minor page faults in the timed part
};

// The mode of a command-line option, if it names one.
[[nodiscard]] std::optional<Art> artAus(const char *option);

// Runs as the child: loads pfad and prints the figures. The exit code.
int lauf(Art art, char **argv, const QString &pfad);

// Starts a child of this program and reads its figures; nothing when it failed.
[[nodiscard]] std::optional<Ergebnis> starte(Art art, const QString &pfad);

// Lets the window's events run until a file it reads in the background is in the table.
void bisGeladen(Lexikon &fenster);

} // namespace Kindprozess
