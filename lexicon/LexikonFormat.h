#pragma once

#include "lexicon/LexikonTabelle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <optional>

// The lexicon file: the header line, then data lines of "#"-separated fields
// (Begriff#deutsch#Art#englisch, "<br>" for a line break in deutsch), optional title
// lines "<Title>#h1#h2#h3#h4", empty lines, and an optional end marker.
namespace LexikonFormat {

// The markers are ASCII and compared without regard to letter case.
inline constexpr QLatin1StringView Kopfzeile{"Stammgeflecht - Lexikondatei"};
inline constexpr QLatin1StringView Endemarke{"<Ende Zeilentabelle>"};
inline constexpr QLatin1StringView Titelmarke{"<Title>"};
inline constexpr QLatin1StringView Umbruch{"<br>"};

enum class Modus {
    Laden, // title lines set the headings, empty lines are skipped
    Hinzu, // the second line is skipped; every other line up to the end marker is an entry
};

enum class Kodierung { Utf8, Windows1252 };

struct Ergebnis
{
    bool kopfzeileOk = false;
    LexikonTabelle::Zeilen zeilen;
    std::optional<QString> ueberschriften; // of the last title line, TAB-separated
    Kodierung kodierung = Kodierung::Utf8;
};

// Parses a whole file. Lines end in LF, CR LF or CR; a UTF-8 byte-order mark is skipped.
// Bytes that are not valid UTF-8 are read as Windows-1252.
[[nodiscard]] Ergebnis lesen(QByteArrayView bytes, Modus modus);

// The line written for an entry: its four cells trimmed and joined by "#". A line break
// (LF, CR LF, CR, U+2028 or U+2029) is written as "<br>" in deutsch and as a space in the
// other cells, so that no cell can end the line. "###" for an entry without text.
[[nodiscard]] QString zeile(const Eintrag &eintrag);

// Appends the file line of an entry (with its line end) to out; nothing for an empty entry.
void zeileAnhaengen(const Eintrag &eintrag, QByteArray &out);

// The file's first two lines: the header and an empty line.
[[nodiscard]] QByteArray dateiAnfang();

} // namespace LexikonFormat
