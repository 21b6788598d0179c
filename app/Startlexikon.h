#pragma once

#include "mainwindow/Lexikon.h"

#include "Kommandozeile.h"

#include <memory>

// Which lexicon the program opens at start, and the lexicon window that shows it.
namespace Startlexikon {

// The folder of the default lexicon "Lexikon.LEX": the program's folder when the file is
// there (a portable copy), otherwise the user's data folder, created when missing so that
// the first save can write the file there. The program's folder also when there is no
// data folder.
[[nodiscard]] QString ordner(const QString &programmOrdner);

// The lexicon file a start without a file shows: the default lexicon when it exists,
// otherwise the starter lexicon (Lexikon::StartlexikonDatei). Looks only, and creates
// nothing, not even the data folder.
[[nodiscard]] QString gezeigteDatei(const QString &programmOrdner);

// The lexicon window of a start: on the default lexicon, or on the file named on the
// command line, which is loaded as "Lexikon öffnen" loads a file, with the same notices.
[[nodiscard]] std::unique_ptr<Lexikon> oeffnen(const Aufruf &aufruf, const QString &programmOrdner,
                                               std::unique_ptr<Dialoge> dialoge = nullptr);

} // namespace Startlexikon
