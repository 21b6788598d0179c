#include "Startlexikon.h"

#include "lexicon/FileTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Startlexikon {

namespace {

// The folder ordner() chooses, without creating it.
QString ordnerOhneAnlegen(const QString &programmOrdner)
{
    const QString name = FileTypes::StandardDatei.toString();
    if (!programmOrdner.isEmpty() && QFileInfo::exists(QDir(programmOrdner).filePath(name)))
        return programmOrdner;
    // An installed program's folder is not the user's to write in.
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return daten.isEmpty() ? programmOrdner : daten;
}

} // namespace

QString ordner(const QString &programmOrdner)
{
    const QString o = ordnerOhneAnlegen(programmOrdner);
    if (o != programmOrdner)
        QDir().mkpath(o);
    return o;
}

QString gezeigteDatei(const QString &programmOrdner)
{
    const QString datei = QDir(ordnerOhneAnlegen(programmOrdner)).filePath(FileTypes::StandardDatei.toString());
    return QFileInfo::exists(datei) ? datei : Lexikon::StartlexikonDatei.toString();
}

std::unique_ptr<Lexikon> oeffnen(const Aufruf &aufruf, const QString &programmOrdner, std::unique_ptr<Dialoge> dialoge)
{
    if (aufruf.datei.isEmpty()) {
        const QString standardOrdner = ordner(programmOrdner);
        auto fenster = std::make_unique<Lexikon>(standardOrdner, std::move(dialoge));
        // A user without any lexicon yet starts with the starter lexicon's words.
        if (gezeigteDatei(programmOrdner) == Lexikon::StartlexikonDatei)
            fenster->startlexikonZeigen();
        return fenster;
    }
    // No default lexicon: a file that is rejected leaves the window without a current
    // file, so that the next save asks where to write rather than overwriting the default.
    auto fenster = std::make_unique<Lexikon>(QString(), std::move(dialoge));
    fenster->setLexikonDatei(aufruf.datei);
    fenster->LexikonLaden();
    return fenster;
}

} // namespace Startlexikon
