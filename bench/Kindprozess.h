#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The peak memory of a load is measured in a fresh process: the benchmark starts itself
// again with --kind-kern FILE (parse into a table) or --kind-fenster FILE (the window's
// LexikonLaden and first paint). The child prints its figures on one line.
namespace Kindprozess {

enum Art { Kern, Fenster };

struct Ergebnis
{
    qint64 hwmVorher = 0; // KiB
    qint64 hwmNachher = 0;
    qint64 rssNachher = 0;
    qint64 zeilen = 0;
};

// The mode of a command-line option, if it names one.
[[nodiscard]] std::optional<Art> artAus(const char *option);

// Runs as the child: loads pfad and prints the figures. The exit code.
int lauf(Art art, char **argv, const QString &pfad);

// Starts a child of this program and reads its figures; nothing when it failed.
[[nodiscard]] std::optional<Ergebnis> starte(Art art, const QString &pfad);

} // namespace Kindprozess
