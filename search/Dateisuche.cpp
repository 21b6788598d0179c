#include "search/Dateisuche.h"

#include "search/Volltext.h"
#include "search/Volltextindex.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Dateisuche {
namespace {

// The longest word of the query whose every hit lies in the bytes of a line of ASCII fields
// as that word in some letter case: a folded word (or one found exactly) of ASCII alone.
// Folding keeps every ASCII character but the capitals, which become small, and a line of
// ASCII decodes to the same characters with "<br>" as a line break, which no word holds.
// Empty when no word is like that (or the search is by sound): then every line is read.
QByteArray vorauswahl(QStringView anfrage, bool klang)
{
    QByteArray bestes;
    if (klang)
        return bestes;
    for (const Volltext::Wort &w : Volltext::woerter(anfrage)) {
        const QString text = w.genau ? w.text : Volltext::falte(w.text);
        const bool ascii = std::all_of(text.cbegin(), text.cend(),
                                       [](QChar c) { return c.unicode() < 0x80 && c != u'\n' && c != u'\r'; });
        if (ascii && text.size() > bestes.size())
            bestes = text.toLatin1();
    }
    return bestes;
}

} // namespace

LexikonDatei::Gelesen::Status suche(const QString &pfad, QStringView anfrage, bool klang, const Gefunden &gefunden)
{
    using Status = LexikonDatei::Gelesen::Status;
    Volltext::Pruefung pruefung(anfrage, klang);
    // A query that finds nothing still tells what is wrong with the file: its first piece
    // is read, no more.
    if (pruefung.findetNichts()) {
        const Status status = LexikonDatei::durchlaufen(pfad, [](const Zeilenspeicher &) { return false; });
        return status == Status::Abgebrochen ? Status::Gelesen : status;
    }
    // The word that lines must hold to be parsed: the lowercase ASCII of a query word.
    const QByteArray wort = vorauswahl(anfrage, klang).toLower();
    return LexikonDatei::durchlaufen(
        pfad,
        [&](const Zeilenspeicher &zeilen) {
            for (const Zeilenspeicher::Zeile &zeile : zeilen.zeilen()) {
                if (pruefung.treffer(zeile) && !gefunden(zeile))
                    return false;
            }
            return true;
        },
        wort,
        [&wort, falt = std::string()](QByteArrayView felder) mutable {
            // A line of Windows-1252 is left to the full check; a line of UTF-8 holds the
            // word in a cell only where the fold of its bytes holds it: the fold goes
            // character by character, and the cells are those bytes cut at "#" and "<br>".
            if (!LexikonFormat::istUtf8(felder))
                return true;
            Volltextindex::falte(felder, falt);
            return std::string_view(falt).find(std::string_view(wort.constData(), size_t(wort.size())))
                   != std::string_view::npos;
        });
}

} // namespace Dateisuche
