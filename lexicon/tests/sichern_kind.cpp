// Saves a generated lexicon into the file named on the command line, as the program does.
// Arguments: the file, the number of entries and a seed for their texts. Prints "bereit"
// once the table is made, right before the save starts, and "gesichert" after it; the
// exit code is 0 only when the save succeeded.

#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"

#include <QString>

#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    if (argc < 4)
        return 2;
    const QString pfad = QString::fromLocal8Bit(argv[1]);
    const qint64 anzahl = QByteArray(argv[2]).toLongLong();
    std::mt19937 zufall(unsigned(QByteArray(argv[3]).toUInt()));
    auto wort = [&](int laenge) {
        QString w(laenge, Qt::Uninitialized);
        for (QChar &c : w)
            c = QChar(u'a' + char16_t(zufall() % 26));
        return w;
    };
    Zeilenspeicher zeilen;
    zeilen.reserve(size_t(anzahl));
    for (qint64 i = 0; i < anzahl; ++i)
        zeilen.emplace_back(wort(8 + int(zufall() % 12)), wort(20 + int(zufall() % 60)), u"n"_s, wort(10));
    LexikonTabelle tabelle;
    tabelle.ersetzeAlle(std::move(zeilen));
    std::fputs("bereit\n", stdout);
    std::fflush(stdout);
    if (!LexikonDatei::schreiben(pfad, tabelle).ok())
        return 1;
    std::fputs("gesichert\n", stdout);
    return 0;
}
