#include "Kommandozeile.h"

#include "calendar/Datierung.h"
#include "calendar/Festkalender.h"
#include "calendar/Lebensalter.h"
#include "calendar/Republikanisch.h"
#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonFormat.h"
#include "search/Dateisuche.h"

#include "Startlexikon.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption hilfe;
    QCommandLineOption version;
    QCommandLineOption gebiet;
    QCommandLineOption klang;
    QCommandLineOption format;
    QCommandLineOption trenner;
    QCommandLineOption spalten;
    QCommandLineOption ohneKopfzeile;
    QCommandLineOption ersetzen;

    // Its own help option rather than Qt's, which would also offer --help-all, a text that
    // only QCommandLineParser::process() prints and that ends the process.
    Parser()
        : hilfe({u"h"_s, u"help"_s}, u"Zeigt diese Hilfe an."_s), version(parser.addVersionOption()),
          gebiet(u"gebiet"_s, u"Das Gebiet, dessen Kalender gilt (für kalender, datum, alter und republikanisch)."_s,
                 u"Name"_s, Gebiete::Gregorianisch.toString()),
          klang(u"klang"_s, u"Sucht Begriffe, die wie TEXT klingen (Kölner Phonetik; für suche)."_s),
          format(u"format"_s, u"csv oder tsv (für export; Vorgabe csv)."_s, u"Format"_s, u"csv"_s),
          trenner(u"trenner"_s, u"Das Trennzeichen der CSV-Datei, \";\" oder \",\" (für export und import)."_s,
                  u"Zeichen"_s),
          spalten(u"spalten"_s,
                  u"Welche Spalten der Quelle Begriff, deutsch, Art und englisch werden, gezählt ab 1, 0 für keine "
                  u"(für import; Vorgabe 1,2,3,4)."_s,
                  u"Liste"_s),
          ohneKopfzeile(u"ohne-kopfzeile"_s,
                        u"Die Datei hat keine Zeile mit Spaltenüberschriften (für export und import)."_s),
          ersetzen(u"ersetzen"_s, u"Eine vorhandene Zieldatei wird ersetzt (für import)."_s)
    {
        parser.addOption(hilfe);
        parser.addOption(gebiet);
        parser.addOption(klang);
        for (const QCommandLineOption *o : {&format, &trenner, &spalten, &ohneKopfzeile, &ersetzen})
            parser.addOption(*o);
        parser.setApplicationDescription(
            u"Lexikon genealogischer Begriffe mit Kirchenjahreskalender.\n"
            u"Ohne Lexikondatei wird das Standardlexikon geöffnet.\n\n"
            u"  dorvaklin kalender JAHR [--gebiet Name]      die Feste des Jahres\n"
            u"  dorvaklin datum TT.MM.JJJJ [--gebiet Name]   was dieser Tag war\n"
            u"  dorvaklin datum \"FORMEL\" [--gebiet Name]    der Tag einer Datierung mit Jahr\n"
            u"                                               (\"feria tertia post Oculi 1650\", \"Montag nach Jacobi "
            u"1712\")\n"
            u"Die Zeilen sind durch Tabulatoren geteilt: gregorianisches und julianisches Datum, Wochentag, Namen.\n"
            u"Das Gebiet darf auch mit einem anderen Namen (Sachsen, Tirol, England) oder einem Teil des Namens "
            u"angegeben werden.\n\n"
            u"  dorvaklin alter TT.MM.JJJJ \"ALTER\" [--gebiet Name]\n"
            u"                                               der Geburtstag aus Todestag und Alter (\"63 J 4 M 2 T\",\n"
            u"                                               \"aetatis suae 45 annorum\", \"im 12. Lebensjahr\")\n"
            u"  dorvaklin alter TT.MM.JJJJ TT.MM.JJJJ [--gebiet Name]\n"
            u"                                               das Alter zwischen zwei Tagen\n"
            u"Der Geburtstag: geboren (frühestens und spätestens beim Lebensjahr), gregorianisch, julianisch, "
            u"Wochentag, Datum wie im Gebiet geschrieben. Das Alter: Jahre, Monate, Tage und in Worten. Abgezogen "
            u"wird im Kalender, der beim Tod galt: Jahre, dann Monate, dann Wochen und Tage; fehlt ein Tag im "
            u"Monat, gilt sein letzter.\n\n"
            u"  dorvaklin republikanisch \"3 Floréal an XII\"   der Tag eines Datums des Republikanischen Kalenders\n"
            u"  dorvaklin republikanisch TT.MM.JJJJ [--gebiet Name]\n"
            u"                                               ein Tag vom 22.09.1792 bis 31.12.1805 republikanisch\n"
            u"Die Zeile: gregorianisch, julianisch, Wochentag, republikanisch, Name des Tages, deutsch.\n\n"
            u"  dorvaklin gebiete                            die Gebiete, eines je Zeile\n"
            u"Name, letzter julianischer und erster gregorianischer Tag, andere Namen und Anmerkung, durch "
            u"Tabulatoren geteilt.\n\n"
            u"  dorvaklin export [--format csv|tsv] [--trenner ;] Lexikon [Ziel]\n"
            u"                                               das Lexikon als CSV (UTF-8, RFC 4180) oder durch "
            u"Tabulatoren geteilt\n"
            u"  dorvaklin import [--trenner ;] [--spalten 1,2,3,4] [--ohne-kopfzeile] [--ersetzen] Quelle Ziel\n"
            u"                                               eine CSV-Datei als neue Lexikondatei\n"
            u"  dorvaklin pdf Lexikon Ziel.pdf               das Lexikon als Glossar zum Drucken (A4)\n\n"
            u"  dorvaklin suche [--klang] TEXT [Lexikon]     die Einträge, in denen jedes Wort von TEXT vorkommt\n"
            u"Ohne Lexikon wird im Standardlexikon gesucht, solange es keines gibt im Startlexikon. Groß- und "
            u"Kleinschreibung und Akzente zählen nicht; "
            u"ein Teil in \"Anführungszeichen\" wird genau so gesucht. Jeder Eintrag ist eine Zeile: Begriff, deutsch, "
            u"Art, englisch, durch Tabulatoren geteilt; Zeilenumbrüche stehen als <br>, Tabulatoren als Leerzeichen."_s);
        parser.addPositionalArgument(u"Lexikon"_s, u"Die Lexikondatei, die statt des Standardlexikons geöffnet wird."_s,
                                     u"[Lexikon]"_s);
    }
};

bool istTextOption(const QString &argument)
{
    static const QStringList namen{u"-h"_s, u"--help"_s, u"-v"_s, u"--version"_s};
    return namen.contains(argument);
}

bool istUnterbefehl(const QString &argument)
{
    return argument == u"kalender" || argument == u"datum" || argument == u"suche" || argument == u"gebiete"
           || argument == u"alter" || argument == u"republikanisch" || argument == u"export" || argument == u"import";
}

Aufruf fehler(const QString &text)
{
    return {Aufruf::Art::Fehler, QString(), text};
}

// "datum TT.MM.JJJJ" or "datum FORMEL": a date written in the territory's calendar, or a dating
// formula with its year. A formula with several readings gives each its line, after a "#" line
// that says for whom it holds.
Aufruf datum(const QString &text, const Gebiet &gebiet)
{
    static const QRegularExpression Muster(u"^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{1,4})$"_s);
    if (const auto treffer = Muster.match(text.trimmed()); treffer.hasMatch()) {
        const Datum d{treffer.captured(3).toInt(), treffer.captured(2).toInt(), treffer.captured(1).toInt()};
        const auto tag = Festkalender::tag(d, gebiet);
        if (!tag)
            return fehler(u"Den "_s + text.trimmed() + u" gab es im Kalender von "_s + gebiet.name.toString()
                          + u" nicht."_s);
        return {Aufruf::Art::Ausgabe, QString(), Festkalender::tagesZeile(*tag) + u'\n'};
    }
    const Datierungsantwort antwort = Datierung::lesen(text, gebiet);
    if (antwort.lesarten.isEmpty()) {
        const bool mitWort = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
        return fehler(mitWort ? antwort.fehler
                              : u"Das Datum muss als TT.MM.JJJJ oder als Datierung mit Jahr angegeben werden."_s);
    }
    QString zeilen;
    for (const Lesart &l : antwort.lesarten) {
        if (antwort.lesarten.size() > 1)
            zeilen += u"# "_s + l.deutsch + (l.regel.isEmpty() ? QString() : u": "_s + l.regel) + u'\n';
        zeilen += Festkalender::tagesZeile(Festkalender::tag(l.tagnummer, gebiet)) + u'\n';
    }
    return {Aufruf::Art::Ausgabe, QString(), zeilen};
}

// "geboren 1732-02-22 1732-02-11 Freitag 11.02.1731/32 julianisch".
QString tageszeile(const QString &was, qint64 tag, const Gebiet &gebiet)
{
    return was + u'\t' + Tagzaehlung::iso(Tagzaehlung::datum(tag, Kalenderart::Gregorianisch)) + u'\t'
           + Tagzaehlung::iso(Tagzaehlung::datum(tag, Kalenderart::Julianisch)) + u'\t'
           + Tagzaehlung::wochentagsname(tag) + u'\t' + Lebensalter::wieImGebiet(tag, gebiet) + u'\n';
}

// "alter TT.MM.JJJJ ALTER": the birth; "alter TT.MM.JJJJ TT.MM.JJJJ": the age between the two.
Aufruf alter(const QStringList &argumente, const Gebiet &gebiet)
{
    const GeschriebenerTag erster = Lebensalter::tagLesen(argumente[1], gebiet);
    if (!erster.tag)
        return fehler(erster.fehler);
    const QString rest = argumente.mid(2).join(u' ');
    static const QRegularExpression Datumsform(
        u"^\\s*\\d{1,2}\\.\\d{1,2}\\.(\\d{1,4}|[ivxlcdmj]+)(\\s*/\\s*\\d{1,4})?\\s*$"_s,
        QRegularExpression::CaseInsensitiveOption);
    if (Datumsform.match(rest).hasMatch()) {
        const GeschriebenerTag zweiter = Lebensalter::tagLesen(rest, gebiet);
        if (!zweiter.tag)
            return fehler(zweiter.fehler);
        const auto a = Lebensalter::alter(*erster.tag, *zweiter.tag, gebiet);
        if (!a)
            return fehler(u"Der Tag der Geburt muss vor dem des Todes liegen: erst die Geburt, dann der Tod."_s);
        return {Aufruf::Art::Ausgabe, QString(),
                u"%1\t%2\t%3\t"_s.arg(a->jahre).arg(a->monate).arg(a->tage) + Lebensalter::text(*a) + u'\n'};
    }
    const Altersangabe angabe = Lebensalter::lesen(rest);
    if (angabe.lebensjahr) {
        const auto spanne = Lebensalter::geburtImLebensjahr(*erster.tag, *angabe.lebensjahr, gebiet);
        if (!spanne)
            return fehler(u"Die Geburt fiele vor das Jahr 1."_s);
        return {Aufruf::Art::Ausgabe, QString(),
                tageszeile(u"frühestens"_s, spanne->von, gebiet) + tageszeile(u"spätestens"_s, spanne->bis, gebiet)};
    }
    if (!angabe.alter)
        return fehler(angabe.fehler);
    const auto geburt = Lebensalter::geburt(*erster.tag, *angabe.alter, gebiet);
    if (!geburt)
        return fehler(u"Die Geburt fiele vor das Jahr 1."_s);
    return {Aufruf::Art::Ausgabe, QString(), tageszeile(u"geboren"_s, *geburt, gebiet)};
}

// "republikanisch DATUM": a Republican date and its day, or a day and its Republican date.
Aufruf republikanisch(const QStringList &argumente, const Gebiet &gebiet)
{
    const QString text = argumente.mid(1).join(u' ');
    std::optional<qint64> tag;
    static const QRegularExpression Datumsform(u"^\\s*\\d{1,2}\\.\\d{1,2}\\.\\d{1,4}\\s*$"_s);
    if (Datumsform.match(text).hasMatch()) {
        const GeschriebenerTag getippt = Lebensalter::tagLesen(text, gebiet);
        if (!getippt.tag)
            return fehler(getippt.fehler);
        tag = getippt.tag;
    } else {
        const RepublikanischGelesen gelesen = Republikanisch::lesen(text);
        if (!gelesen.datum)
            return fehler(gelesen.fehler);
        tag = Republikanisch::tagnummer(*gelesen.datum);
    }
    const auto r = Republikanisch::datum(*tag);
    if (!r)
        return fehler(u"Der Republikanische Kalender galt vom 22.09.1792 bis zum 31.12.1805."_s);
    const QString zeile = Tagzaehlung::iso(Tagzaehlung::datum(*tag, Kalenderart::Gregorianisch)) + u'\t'
                          + Tagzaehlung::iso(Tagzaehlung::datum(*tag, Kalenderart::Julianisch)) + u'\t'
                          + Tagzaehlung::wochentagsname(*tag) + u'\t' + Republikanisch::text(*r) + u'\t'
                          + Republikanisch::tagesname(*r) + u'\t' + Republikanisch::deutsch(*r) + u'\n';
    return {Aufruf::Art::Ausgabe, QString(), zeile};
}

// The lines of "gebiete": one a territory.
QString gebietszeilen(const QList<const Gebiet *> &gebiete)
{
    QString text;
    for (const Gebiet *g : gebiete)
        text += Gebiete::zeile(*g) + u'\n';
    return text;
}

QList<const Gebiet *> alleGebiete()
{
    QList<const Gebiet *> alle;
    for (const Gebiet &g : Gebiete::alle())
        alle.append(&g);
    return alle;
}

// "gebiete": every territory with its switch, its aliases and its note.
Aufruf gebiete(const QStringList &argumente)
{
    if (argumente.size() != 1)
        return fehler(u"gebiete nimmt keine weiteren Argumente."_s);
    return {Aufruf::Art::Ausgabe, QString(), gebietszeilen(alleGebiete())};
}

// "kalender JAHR" and "datum TT.MM.JJJJ", in the territory the option names.
Aufruf unterbefehl(const QStringList &argumente, const QString &gebietsname)
{
    const Gebietssuche suche = Gebiete::suche(gebietsname);
    const Gebiet *gebiet = suche.gebiet;
    if (!gebiet && !suche.kandidaten.isEmpty()) {
        return fehler(u"Das Gebiet "_s + gebietsname + u" ist mehrdeutig: es passt auf\n"_s
                      + gebietszeilen(suche.kandidaten) + u"Bitte genauer angeben."_s);
    }
    if (!gebiet) {
        return fehler(u"Unbekanntes Gebiet: "_s + gebietsname + u". Bekannt sind:\n"_s
                      + gebietszeilen(alleGebiete()).chopped(1));
    }
    if (argumente[0] == u"alter") {
        if (argumente.size() < 3)
            return fehler(u"Bitte Todestag und Alter oder zwei Tage angeben: alter TT.MM.JJJJ \"63 J 4 M 2 T\""_s);
        return alter(argumente, *gebiet);
    }
    if (argumente[0] == u"republikanisch") {
        if (argumente.size() < 2)
            return fehler(u"Bitte ein Datum angeben: republikanisch \"3 Floréal an XII\" oder TT.MM.JJJJ"_s);
        return republikanisch(argumente, *gebiet);
    }
    if (argumente.size() < 2 || (argumente[0] == u"kalender" && argumente.size() != 2))
        return fehler(argumente[0] == u"kalender" ? u"Bitte ein Jahr angeben: kalender JAHR"_s
                                                  : u"Bitte ein Datum angeben: datum TT.MM.JJJJ"_s);
    if (argumente[0] == u"kalender") {
        bool zahl = false;
        const int jahr = argumente[1].toInt(&zahl);
        if (!zahl || jahr < Tagzaehlung::ErstesJahr || jahr > Tagzaehlung::LetztesJahr)
            return fehler(u"Das Jahr muss eine Zahl von 1 bis 9999 sein."_s);
        return {Aufruf::Art::Ausgabe, QString(), Festkalender::jahresZeilen(jahr, *gebiet).join(u'\n') + u'\n'};
    }
    return datum(argumente.mid(1).join(u' '), *gebiet);
}

// "suche [--klang] TEXT [Lexikon]": which file is searched for what.
Aufruf suche(const QStringList &argumente, bool nachKlang)
{
    if (argumente.size() < 2 || argumente[1].trimmed().isEmpty())
        return fehler(u"Bitte einen Suchtext angeben: suche [--klang] TEXT [Lexikon]"_s);
    if (argumente.size() > 3)
        return fehler(u"Es kann nur in einer Lexikondatei gesucht werden."_s);
    // Without a file, what a start shows: the default lexicon, or the starter lexicon while
    // there is none.
    const QString pfad = argumente.size() == 3 ? QDir::cleanPath(QFileInfo(argumente[2]).absoluteFilePath())
                                               : Startlexikon::gezeigteDatei(QCoreApplication::applicationDirPath());
    Aufruf a{Aufruf::Art::Suche, pfad, argumente[1]};
    a.klang = nachKlang;
    return a;
}

// The lines of the entries found, handed on in pieces of about Stueck bytes; a long cell
// goes on in parts as it is, never copied whole.
class Trefferzeilen
{
public:
    explicit Trefferzeilen(const std::function<bool(QByteArrayView)> &ausgabe) : m_ausgabe(ausgabe)
    {
        m_puffer.reserve(Stueck);
    }

    // The line of a row: its cells separated by tabs, a line break written as "<br>", a tab as
    // a space. False once the output failed.
    bool zeile(const Zeilenspeicher::Zeile &zeile)
    {
        for (int spalte = 0; spalte < Eintrag::Spalten; ++spalte) {
            if (spalte > 0)
                schreibe("\t");
            feld(zeile.zelle(spalte));
        }
        schreibe("\n");
        return m_ok;
    }
    bool leere()
    {
        if (!m_puffer.isEmpty() && m_ok)
            m_ok = m_ausgabe(m_puffer);
        m_puffer.truncate(0);
        return m_ok;
    }

private:
    static constexpr qsizetype Stueck = 64 << 10;

    void feld(QByteArrayView zelle)
    {
        const char *p = zelle.data();
        const char *const ende = p + zelle.size();
        const char *von = p;
        for (; p < ende; ++p) {
            const char c = *p;
            if (c != '\t' && c != '\n' && c != '\r')
                continue;
            schreibe(QByteArrayView(von, p - von));
            if (c == '\t') {
                schreibe(" ");
            } else {
                schreibe(LexikonFormat::Umbruch);
                if (c == '\r' && p + 1 < ende && p[1] == '\n')
                    ++p;
            }
            von = p + 1;
        }
        schreibe(QByteArrayView(von, ende - von));
    }
    void schreibe(QByteArrayView bytes)
    {
        if (m_puffer.size() + bytes.size() > Stueck) {
            leere();
            if (bytes.size() > Stueck) {
                if (m_ok)
                    m_ok = m_ausgabe(bytes);
                return;
            }
        }
        m_puffer.append(bytes);
    }

    const std::function<bool(QByteArrayView)> &m_ausgabe;
    QByteArray m_puffer;
    bool m_ok = true;
};

} // namespace

namespace Kommandozeile {

// "export [--format csv|tsv] [--trenner ;] DATEI [ZIEL]" and "import [--trenner ;] [--spalten 1,2,3,4]
// [--ohne-kopfzeile] [--ersetzen] QUELLE ZIEL.LEX".
Aufruf austausch(const QStringList &argumente, const Parser &p)
{
    const bool ausfuhr = argumente[0] == u"export";
    std::optional<QChar> trenner;
    if (p.parser.isSet(p.trenner)) {
        const QString t = p.parser.value(p.trenner);
        if (t != u";" && t != u",")
            return fehler(u"Das Trennzeichen muss \";\" oder \",\" sein."_s);
        trenner = t.front();
    }
    if (ausfuhr) {
        if (argumente.size() < 2 || argumente.size() > 3)
            return fehler(u"Bitte angeben: export [--format csv|tsv] [--trenner ;] DATEI [ZIEL]"_s);
        if (p.parser.isSet(p.spalten) || p.parser.isSet(p.ersetzen))
            return fehler(u"--spalten und --ersetzen gelten nur für import."_s);
        const QString format = p.parser.value(p.format);
        if (format != u"csv" && format != u"tsv")
            return fehler(u"Das Format muss csv oder tsv sein."_s);
        Aufruf a{Aufruf::Art::Export, QDir::cleanPath(QFileInfo(argumente[1]).absoluteFilePath()), QString()};
        if (argumente.size() == 3)
            a.ziel = QDir::cleanPath(QFileInfo(argumente[2]).absoluteFilePath());
        a.weise = {format == u"tsv" ? Austauschformat::Format::Tsv : Austauschformat::Format::Csv,
                   trenner.value_or(u';'), !p.parser.isSet(p.ohneKopfzeile)};
        return a;
    }
    if (argumente.size() != 3)
        return fehler(u"Bitte angeben: import [--trenner ;] [--spalten 1,2,3,4] QUELLE ZIEL.LEX"_s);
    if (p.parser.isSet(p.format))
        return fehler(u"--format gilt nur für export; die Quelle wird erkannt."_s);
    Aufruf a{Aufruf::Art::Import, QString(), QString()};
    a.einfuhr.quelle = argumente[1];
    a.einfuhr.ziel = QDir::cleanPath(QFileInfo(argumente[2]).absoluteFilePath());
    a.einfuhr.trenner = trenner;
    a.einfuhr.mitKopfzeile = !p.parser.isSet(p.ohneKopfzeile);
    a.einfuhr.ersetzen = p.parser.isSet(p.ersetzen);
    if (p.parser.isSet(p.spalten)) {
        const QStringList teile = p.parser.value(p.spalten).split(u',');
        if (teile.size() != Eintrag::Spalten)
            return fehler(u"--spalten braucht vier Zahlen, durch Kommas getrennt: Begriff,deutsch,Art,englisch."_s);
        for (int s = 0; s < Eintrag::Spalten; ++s) {
            bool zahl = false;
            const int n = teile[s].trimmed().toInt(&zahl);
            if (!zahl || n < 0)
                return fehler(u"--spalten braucht Spaltennummern ab 1, oder 0 für keine."_s);
            a.einfuhr.zuordnung[size_t(s)] = n - 1;
        }
        if (a.einfuhr.zuordnung[Eintrag::Begriff] < 0)
            return fehler(u"Der Begriff braucht eine Spalte der Quelle."_s);
    }
    return a;
}

bool ohneBildschirm(const QStringList &argumente)
{
    return argumente.size() > 1 && argumente[1] == u"pdf";
}

bool nurText(const QStringList &argumente)
{
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        if (argumente[i] == u"--")
            return false; // what follows are file names
        if (istTextOption(argumente[i]))
            return true;
    }
    return argumente.size() > 1 && istUnterbefehl(argumente[1]);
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
    const bool istSuche =
        !dateien.isEmpty() && dateien[0] == u"suche" && argumente.size() > 1 && argumente[1] == dateien[0];
    const bool istAustausch = !dateien.isEmpty() && (dateien[0] == u"export" || dateien[0] == u"import")
                              && argumente.size() > 1 && argumente[1] == dateien[0];
    const bool austauschOption = p.parser.isSet(p.format) || p.parser.isSet(p.trenner) || p.parser.isSet(p.spalten)
                                 || p.parser.isSet(p.ohneKopfzeile) || p.parser.isSet(p.ersetzen);
    if (austauschOption && !istAustausch)
        return fehler(u"--format, --trenner, --spalten, --ohne-kopfzeile und --ersetzen gelten nur für export und "
                      u"import."_s);
    if (p.parser.isSet(p.klang) && !istSuche)
        return fehler(u"--klang gilt nur für suche."_s);
    const bool istUnterbefehlsaufruf =
        !dateien.isEmpty() && istUnterbefehl(dateien[0]) && argumente.size() > 1 && argumente[1] == dateien[0];
    // Only the subcommands that work in a territory's calendar take one.
    static const QStringList MitGebiet{u"kalender"_s, u"datum"_s, u"alter"_s, u"republikanisch"_s};
    const bool mitGebiet = istUnterbefehlsaufruf && MitGebiet.contains(dateien[0]);
    if (p.parser.isSet(p.gebiet) && !mitGebiet)
        return fehler(u"--gebiet gilt nur für kalender, datum, alter und republikanisch."_s);
    if (istSuche)
        return suche(dateien, p.parser.isSet(p.klang));
    if (!dateien.isEmpty() && dateien[0] == u"pdf" && argumente.size() > 1 && argumente[1] == dateien[0]) {
        if (dateien.size() != 3)
            return fehler(u"Bitte angeben: pdf Lexikon Ziel.pdf"_s);
        Aufruf a{Aufruf::Art::Pdf, QDir::cleanPath(QFileInfo(dateien[1]).absoluteFilePath()), QString()};
        a.ziel = QDir::cleanPath(QFileInfo(dateien[2]).absoluteFilePath());
        return a;
    }
    if (istAustausch)
        return austausch(dateien, p);
    if (istUnterbefehlsaufruf && dateien[0] == u"gebiete")
        return gebiete(dateien);
    if (istUnterbefehlsaufruf)
        return unterbefehl(dateien, p.parser.value(p.gebiet));
    if (dateien.size() > 1)
        return {Aufruf::Art::Fehler, QString(), u"Es kann nur eine Lexikondatei geöffnet werden."_s};
    if (dateien.isEmpty() || dateien[0].isEmpty())
        return {};
    return {Aufruf::Art::Fenster, QDir::cleanPath(QFileInfo(dateien[0]).absoluteFilePath()), QString()};
}

Aufruf suchen(const Aufruf &suche, const std::function<bool(QByteArrayView)> &ausgabe)
{
    Trefferzeilen zeilen(ausgabe);
    const auto status = Dateisuche::suche(suche.datei, suche.text, suche.klang,
                                          [&](const Zeilenspeicher::Zeile &zeile) { return zeilen.zeile(zeile); });
    const bool geschrieben = zeilen.leere();
    const QString pfad = QDir::toNativeSeparators(suche.datei);
    switch (status) {
    case LexikonDatei::Gelesen::Status::Gelesen:
        break;
    case LexikonDatei::Gelesen::Status::Fehlt:
        return fehler(u"Die Lexikondatei gibt es nicht: "_s + pfad);
    case LexikonDatei::Gelesen::Status::NichtGeoeffnet:
        return fehler(u"Die Lexikondatei kann nicht gelesen werden: "_s + pfad);
    case LexikonDatei::Gelesen::Status::FalscheDaten:
        return fehler(u"Das ist keine Lexikondatei: "_s + pfad);
    case LexikonDatei::Gelesen::Status::Abgebrochen:
        break; // only the output stops a search
    case LexikonDatei::Gelesen::Status::VerweisOhneDatei:
        return fehler(u"Die Lexikondatei ist ein Verweis, der auf keine Datei führt: "_s + pfad);
    }
    if (!geschrieben)
        return fehler(u"Die gefundenen Einträge konnten nicht ausgegeben werden."_s);
    return {Aufruf::Art::Ausgabe, QString(), QString()};
}

int ausgeben(const Aufruf &aufruf)
{
    switch (aufruf.art) {
    case Aufruf::Art::Fenster:
        return 0;
    case Aufruf::Art::Suche: {
        const Aufruf ergebnis = suchen(aufruf, [](QByteArrayView bytes) {
            return std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
        });
        if (std::fflush(stdout) != 0 && ergebnis.art != Aufruf::Art::Fehler)
            return ausgeben(fehler(u"Die gefundenen Einträge konnten nicht ausgegeben werden."_s));
        return ausgeben(ergebnis);
    }
    case Aufruf::Art::Export: {
        const Austausch::Ergebnis e =
            Austausch::exportieren(aufruf.datei, aufruf.ziel, aufruf.weise, [](QByteArrayView bytes) {
                return std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
            });
        if (std::fflush(stdout) != 0 || !e.ok)
            return ausgeben(fehler(e.ok ? u"Die Einträge konnten nicht ausgegeben werden."_s : e.meldung));
        return 0;
    }
    case Aufruf::Art::Pdf: {
        const Austausch::Ergebnis e = Austausch::alsPdf(aufruf.datei, aufruf.ziel);
        return e.ok ? 0 : ausgeben(fehler(e.meldung));
    }
    case Aufruf::Art::Import: {
        const Austausch::Ergebnis e = Austausch::importieren(aufruf.einfuhr);
        if (!e.ok)
            return ausgeben(fehler(e.meldung));
        std::fputs(qPrintable(e.meldung + u'\n'), stdout);
        std::fflush(stdout);
        return 0;
    }
    case Aufruf::Art::Hilfe:
    case Aufruf::Art::Version:
    case Aufruf::Art::Ausgabe:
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
