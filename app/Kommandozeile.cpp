#include "Kommandozeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption hilfe;
    QCommandLineOption version;

    // Its own help option rather than Qt's, which would also offer --help-all, a text that
    // only QCommandLineParser::process() prints and that ends the process.
    Parser() : hilfe({u"h"_s, u"help"_s}, u"Zeigt diese Hilfe an."_s), version(parser.addVersionOption())
    {
        parser.addOption(hilfe);
        parser.setApplicationDescription(u"Lexikon genealogischer Begriffe mit Kirchenjahreskalender.\n"
                                         u"Ohne Lexikondatei wird das Standardlexikon geöffnet."_s);
        parser.addPositionalArgument(u"Lexikon"_s, u"Die Lexikondatei, die statt des Standardlexikons geöffnet wird."_s,
                                     u"[Lexikon]"_s);
    }
};

bool istTextOption(const QString &argument)
{
    static const QStringList namen{u"-h"_s, u"--help"_s, u"-v"_s, u"--version"_s};
    return namen.contains(argument);
}

} // namespace

namespace Kommandozeile {

bool nurText(const QStringList &argumente)
{
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        if (argumente[i] == u"--")
            return false; // what follows are file names
        if (istTextOption(argumente[i]))
            return true;
    }
    return false;
}

Aufruf auswerten(const QStringList &argumente)
{
    Parser p;
    const bool gelesen = p.parser.parse(argumente);
    if (p.parser.isSet(p.hilfe)) {
        return {Aufruf::Art::Hilfe, QString(), p.parser.helpText()};
    }
    if (p.parser.isSet(p.version)) {
        return {Aufruf::Art::Version, QString(),
                QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n'};
    }
    if (!gelesen)
        return {Aufruf::Art::Fehler, QString(), p.parser.errorText()};
    const QStringList dateien = p.parser.positionalArguments();
    if (dateien.size() > 1)
        return {Aufruf::Art::Fehler, QString(), u"Es kann nur eine Lexikondatei geöffnet werden."_s};
    if (dateien.isEmpty() || dateien[0].isEmpty())
        return {};
    return {Aufruf::Art::Fenster, QDir::cleanPath(QFileInfo(dateien[0]).absoluteFilePath()), QString()};
}

int ausgeben(const Aufruf &aufruf)
{
    switch (aufruf.art) {
    case Aufruf::Art::Fenster:
        return 0;
    case Aufruf::Art::Hilfe:
    case Aufruf::Art::Version:
        std::fputs(qPrintable(aufruf.text), stdout);
        std::fflush(stdout);
        return 0;
    case Aufruf::Art::Fehler: {
        const QString zeile =
            QCoreApplication::applicationName() + u": "_s + aufruf.text + u"\n"_s + u"Mehr dazu mit --help.\n"_s;
        std::fputs(qPrintable(zeile), stderr);
        return 1;
    }
    }
    return 1;
}

} // namespace Kommandozeile
