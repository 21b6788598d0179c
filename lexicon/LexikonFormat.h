#pragma once

#include "lexicon/LexikonTabelle.h"
#include "lexicon/Zeilenspeicher.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <functional>
#include <memory>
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
// Written before a Begriff that begins with the title marker.
inline constexpr char16_t Titelschutz = u'\u2060';

enum class Kodierung { Utf8, Windows1252 };

struct Ergebnis
{
    bool kopfzeileOk = false;
    Zeilenspeicher zeilen;
    std::optional<QString> ueberschriften; // of the last title line, TAB-separated
    // Windows1252 when at least one line was not valid UTF-8 and was read as Windows-1252.
    Kodierung kodierung = Kodierung::Utf8;
    qsizetype windows1252Zeilen = 0;     // how many lines were read as Windows-1252
    qsizetype ersteWindows1252Zeile = 0; // the first of them, as a file line number from 1; 0: none
};

// Whether bytes, the start of a file, begin with the header line (after a UTF-8
// byte-order mark, if any). The first Kopfbytes bytes of a file decide it.
[[nodiscard]] bool beginntMitKopfzeile(QByteArrayView bytes);
inline constexpr qsizetype Kopfbytes = 3 + Kopfzeile.size() + 1; // mark, header, line end

// Where the lines after the header begin in bytes, the start of a file that holds at least
// the header and its line end (or the whole file); -1 when it does not begin with the header.
[[nodiscard]] qsizetype datenAnfang(QByteArrayView bytes);

// Reads the lines after the header of a file that comes in pieces into ergebnis.
class Zerleger
{
public:
    explicit Zerleger(Ergebnis &ergebnis);
    ~Zerleger();
    Zerleger(const Zerleger &) = delete;
    Zerleger &operator=(const Zerleger &) = delete;

    // Reads the complete lines at the start of daten, at the end of the file all of it, and
    // returns how many bytes it took; the rest comes again at the front of the next piece.
    qsizetype lies(QByteArrayView daten, bool dateiEnde);
    // Whether the end marker was read: nothing after it counts.
    [[nodiscard]] bool amEnde() const;
    // How many lines it has read (the end marker's included).
    [[nodiscard]] qsizetype zeilen() const;
    // Puts what was found about the encodings into the result.
    void abschliessen();
    // Says of the fields of an entry line (the bytes before a fourth "#") that hold a byte
    // beyond ASCII whether the line may hold the word of nurZeilenMit().
    using Vorpruefung = std::function<bool(QByteArrayView felder)>;
    // From now on only the entry lines that hold wort (ASCII, in any letter case) or a byte
    // beyond ASCII in their fields become rows: for a search that finds no other line; of
    // the latter, only those that nichtAscii (when given) lets through. The header, title
    // lines and the end marker are read as before. An empty wort keeps all.
    void nurZeilenMit(QByteArrayView wort, Vorpruefung nichtAscii = {});

private:
    struct Zustand;
    std::unique_ptr<Zustand> m_zustand;
};

// Whether the bytes are valid UTF-8, as Qt's decoder takes it; a line that is not is read
// as Windows-1252.
[[nodiscard]] bool istUtf8(QByteArrayView bytes);

// The UTF-8 of bytes read as Windows-1252, written to ziel, which has room for three bytes
// a byte; returns the end of what was written.
char *ausWindows1252(QByteArrayView bytes, char *ziel);

// The UTF-8 of a cell without white space at either end, as QString::trimmed() takes it away.
[[nodiscard]] QByteArrayView getrimmt(QByteArrayView utf8);

// The text of a line's bytes as the reader takes it: UTF-8, or Windows-1252 when they are not
// valid UTF-8. A byte-order mark at its start stays in the text.
[[nodiscard]] QString dekodieren(QByteArrayView zeile);

// Parses a whole file. Lines end in LF, CR LF or CR; a UTF-8 byte-order mark is skipped.
// Each line is decoded on its own: as UTF-8, or as Windows-1252 when it is not valid UTF-8.
// Empty lines are skipped, title lines give the headings and every other line up to the end
// marker is an entry. A load and a merge read a file alike: a load puts the headings into
// the table, a merge keeps the table's own.
[[nodiscard]] Ergebnis lesen(QByteArrayView bytes);

// The line written for an entry: its four cells trimmed and joined by "#". A line break
// (LF, CR LF, CR, U+2028 or U+2029) is written as "<br>" in deutsch and as a space in the
// other cells, so that no cell can end the line. A Begriff that begins with "<Title>" (any
// letter case) gets a WORD JOINER (U+2060, invisible) in front, so that the line is read
// back as an entry, not as a title line. "###" for an entry without text.
[[nodiscard]] QString zeile(const Eintrag &eintrag);

// Appends the file line of an entry (with its line end) to out; nothing for an empty entry.
void zeileAnhaengen(const Zeilenspeicher::Zeile &eintrag, QByteArray &out);
void zeileAnhaengen(const Eintrag &eintrag, QByteArray &out);

// The file's first two lines: the header and an empty line.
[[nodiscard]] QByteArray dateiAnfang();

} // namespace LexikonFormat
