#pragma once

#include "lexicon/LexikonDatei.h"
#include "lexicon/Zeilenspeicher.h"

#include <QString>
#include <QStringView>

#include <functional>

// The full-text search and the search by sound in a lexicon file that is not loaded into a
// table: for the command line, which answers once and ends.
namespace Dateisuche {

// Told of each row found, in file order; false stops the search.
using Gefunden = std::function<bool(const Zeilenspeicher::Zeile &zeile)>;

// Finds the entries of the file by the rules of Volltext::suche() (klang false) or
// Volltext::sucheKlang() (klang true): the same rows in the same order as a search of the
// file loaded into a table. The file is read piece by piece (LexikonDatei::durchlaufen), so
// the memory stays bounded whatever its number of lines. Gelesen when the whole file was
// searched (also when nothing was found), Abgebrochen when gefunden stopped it, otherwise
// what kept the file from being read (Fehlt, NichtGeoeffnet, FalscheDaten).
[[nodiscard]] LexikonDatei::Gelesen::Status suche(const QString &pfad, QStringView anfrage, bool klang,
                                                  const Gefunden &gefunden);

} // namespace Dateisuche
