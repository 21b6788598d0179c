#include "search/Dateisuche.h"

#include "search/Volltext.h"

namespace Dateisuche {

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
    return LexikonDatei::durchlaufen(pfad, [&](const Zeilenspeicher &zeilen) {
        for (const Zeilenspeicher::Zeile &zeile : zeilen.zeilen()) {
            if (pruefung.treffer(zeile) && !gefunden(zeile))
                return false;
        }
        return true;
    });
}

} // namespace Dateisuche
