#pragma once

#include <QString>
#include <QStringView>

// The Cologne phonetics ("Kölner Phonetik") of a word: a string of digits that German
// words of like sound share (Meier, Mayr, Maier; Fischer, Vischer; Christ, Krist).
//
// The letters are folded first (ä to A, ö to O, ü to U, ß to S, other accents dropped,
// upper case); everything that is then no letter A to Z is ignored, and the letters
// around it count as neighbours.
namespace KoelnerPhonetik {

// The letter A to Z that one UTF-16 unit counts as, or 0 for none: the letters of a word
// are those of its units, in order.
[[nodiscard]] char16_t buchstabe(char16_t c);

// One digit (or "48" for X) per letter, H giving none, before anything is merged:
// "Müller-Lüdenscheidt" gives "60550750206880022".
[[nodiscard]] QString ziffern(QStringView wort);

// The code: the digits with each run of equal digits written once and every "0" removed
// but a leading one: "Müller-Lüdenscheidt" gives "65752682". A word without letters
// gives the empty text.
[[nodiscard]] QString code(QStringView wort);
// The same into aus, whose memory is reused: for passes over many words.
void code(QStringView wort, QString &aus);

} // namespace KoelnerPhonetik
