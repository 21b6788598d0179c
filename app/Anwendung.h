#pragma once

#include <QIcon>
#include <QLatin1StringView>

#include <functional>

class QObject;

// What the program sets up around its windows: its name, version and desktop identity,
// Qt's own German texts and the window icon.
namespace Anwendung {

// The application id: the name of the desktop entry, the AppStream metainfo and the icon.
inline constexpr QLatin1StringView Kennung{DORVAK_KENNUNG};

// Sets the application's name ("Dorvak", which also names the user's data folder), its
// version and the desktop entry it belongs to. Runs before the application object exists.
void benennen();

// Installs Qt's own German translations (file dialogs, context menus, standard buttons),
// whatever the user's language: the whole program speaks German. Needs the application
// object; returns whether they were found.
bool qtDeutschLaden();

// The program's icon in all its sizes, from the resources.
[[nodiscard]] QIcon symbol();

// What a start with windows sets up once the QApplication exists: Qt's German texts and
// the icon of every window. Returns whether the German texts were found.
bool fensterEinrichten();

// Calls beenden in the event loop once the program is asked to end by a signal: SIGTERM
// (a logout, a shutdown, kill), SIGHUP (its terminal went) or SIGINT (Ctrl+C). The signal
// handler itself only writes a byte that wakes the event loop. Nothing once kontext is gone.
void beiEndesignal(QObject *kontext, std::function<void()> beenden);

} // namespace Anwendung
