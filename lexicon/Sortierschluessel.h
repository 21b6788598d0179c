#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

// The list's compare rule: a cell is turned into an upper-cased 7-bit ASCII key and
// keys are compared byte by byte. Letters with diacritics fold to their base letter
// (ä -> A, é -> E), ß to SS; any other character outside ASCII becomes DEL (0x7F), so
// it sorts after every printable ASCII character.
namespace Sortierschluessel {

inline constexpr char Unbekannt = '\x7f';

// Writes the key of text from ziel on, which must have room for 2 × text.size() bytes
// (no character gives more than two); returns the end of what was written.
char *schreiben(QStringView text, char *ziel);

// The same for UTF-8 text, which must be valid; ziel must have room for 2 × utf8.size()
// bytes. A character beyond U+FFFF gives two DEL, as its two UTF-16 units do.
char *schreibenUtf8(QByteArrayView utf8, char *ziel);

// Compares the key of UTF-8 text, cut to the length of anfang, with anfang (a key): 0 when
// the key of text begins with anfang, else -1 or 1 as the keys compare (a shorter key
// first). Reads the text in place.
[[nodiscard]] int vergleicheAnfangUtf8(QByteArrayView utf8, QByteArrayView anfang);

// Compares the keys of the UTF-8 texts a and b, which must be valid, without building
// them: <0, 0 or >0. Reads no further than the first difference.
[[nodiscard]] int vergleicheUtf8(QByteArrayView a, QByteArrayView b);

// Whether the UTF-8 texts a and b have the same key.
[[nodiscard]] bool gleichUtf8(QByteArrayView a, QByteArrayView b);

// Appends the key of text to out.
void anhaengen(QStringView text, QByteArray &out);

[[nodiscard]] QByteArray von(QStringView text);

// Compares the keys of a and b without building them: <0, 0 or >0.
[[nodiscard]] int vergleiche(QStringView a, QStringView b);

} // namespace Sortierschluessel
