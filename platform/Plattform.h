#pragma once

#include <QUrl>
#include <Qt>

#include <functional>

// The few platform facilities the program asks for directly. Each goes through one
// function that tests replace.
namespace Plattform {

// The present state of the modifier keys, read from the keyboard, not from an event.
[[nodiscard]] Qt::KeyboardModifiers tasten();
[[nodiscard]] inline bool controlGedrueckt()
{
    return tasten().testFlag(Qt::ControlModifier);
}
[[nodiscard]] inline bool altGedrueckt()
{
    return tasten().testFlag(Qt::AltModifier);
}

// The audible beep.
void piepen();

// Opens an address (mailto: or a web address) with the desktop's handler; false when it
// could not be opened, for instance because no mail program is set up for mailto:.
bool adresseOeffnen(const QUrl &adresse);

// Replacements for tests; an empty function restores the real one.
void setzeTasten(std::function<Qt::KeyboardModifiers()> f);
void setzePiepen(std::function<void()> f);
// An address opener that always succeeds, or one that says whether it could open the address.
void setzeAdresseOeffnen(std::function<void(const QUrl &)> f);
void setzeAdresseOeffnenErgebnis(std::function<bool(const QUrl &)> f);

} // namespace Plattform
