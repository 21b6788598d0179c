#include "lexicon/LexikonFormat.h"
#include "lexicon/Zellentext.h"

#include "TabellenText.h"

#include <QStringDecoder>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace LexikonFormat;

class LexikonFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void laden_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("kopfOk");
        QTest::addColumn<QStringList>("zeilen");

        const QByteArray kopf = "Stammgeflecht - Lexikondatei\n";
        QTest::newRow("only header") << QByteArray("Stammgeflecht - Lexikondatei") << true << QStringList();
        QTest::newRow("header and newline") << kopf << true << QStringList();
        QTest::newRow("header in capitals")
            << QByteArray("STAMMGEFLECHT - LEXIKONDATEI\nA#b#c#d\n") << true << QStringList{"A|b|c|d"};
        QTest::newRow("empty file") << QByteArray() << false << QStringList();
        QTest::newRow("wrong header") << QByteArray("Lexikon\nA#b#c#d\n") << false << QStringList();
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe\x01\x02#\x03", 7) << false << QStringList();
        QTest::newRow("term only") << kopf + "Abt\n" << true << QStringList{"Abt|||"};
        QTest::newRow("text after fourth # ignored") << kopf + "Abt#Vorsteher#Titel#abbot#extra\n"
                                                     << true << QStringList{"Abt|Vorsteher|Titel|abbot"};
        QTest::newRow("empty lines skipped") << kopf + "\nA\n\n\nB\n" << true << QStringList{"A|||", "B|||"};
        QTest::newRow("blank line is an entry") << kopf + " \n" << true << QStringList{" |||"};
        QTest::newRow("whitespace kept") << kopf + " a # b #c#d \n" << true << QStringList{" a | b |c|d "};
        QTest::newRow("br in deutsch, any case") << kopf + "Ahne#Vorfahr<br>auch<BR>x<Br>y#V#\n"
                                                 << true << QStringList{"Ahne|Vorfahr\nauch\nx\ny|V|"};
        QTest::newRow("br literal in other fields") << kopf + "a<br>b#x#c<br>#d<br>\n"
                                                    << true << QStringList{"a<br>b|x|c<br>|d<br>"};
        QTest::newRow("end marker stops reading") << kopf + "A\n<Ende Zeilentabelle>\nB\n"
                                                  << true << QStringList{"A|||"};
        QTest::newRow("end marker in other case") << kopf + "A\n<ende ZEILENtabelle>\nB\n"
                                                  << true << QStringList{"A|||"};
        QTest::newRow("CR LF") << QByteArray("Stammgeflecht - Lexikondatei\r\nA#b\r\n\r\nC#d#e#f\r\n") << true
                               << QStringList{"A|b||", "C|d|e|f"};
        QTest::newRow("CR only") << QByteArray("Stammgeflecht - Lexikondatei\rA#b\rC\r") << true
                                 << QStringList{"A|b||", "C|||"};
        QTest::newRow("no final line end") << kopf + "A#b" << true << QStringList{"A|b||"};
        QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBFStammgeflecht - Lexikondatei\nÄhre#ß\n") << true
                                   << QStringList{u"Ähre|ß||"_s};
        QTest::newRow("BOM at the start of a later line is text")
            << kopf
                   + "\xEF\xBB\xBF\n\xEF\xBB\xBF"
                     "Abt#x\n\xEF\xBB\xBF<Title>#T\n"
            << true << QStringList{u"\uFEFF|||"_s, u"\uFEFFAbt|x||"_s, u"\uFEFF<Title>|T||"_s};
        QTest::newRow("NUL bytes kept") << kopf + QByteArray("a\0b#c\n", 6) << true
                                        << QStringList{QString(u"a"_s) + QChar(0) + u"b|c||"};
        QTest::newRow("one huge line") << kopf + QByteArray(2'000'000, 'x') + "#y\n"
                                       << true << QStringList{QString(2'000'000, u'x') + u"|y||"};
    }

    void laden()
    {
        QFETCH(QByteArray, datei);
        QFETCH(bool, kopfOk);
        QFETCH(QStringList, zeilen);
        const Ergebnis e = lesen(datei);
        QCOMPARE(e.kopfzeileOk, kopfOk);
        QCOMPARE(alsText(e.zeilen), zeilen);
    }

    void titelzeile_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QString>("ueberschriften");
        QTest::newRow("four headings") << QByteArray("<Title>#Term#Bedeutung#Typ#English")
                                       << u"Term\tBedeutung\tTyp\tEnglish"_s;
        QTest::newRow("fewer fields") << QByteArray("<Title>#Term") << u"Term\t\t\t"_s;
        QTest::newRow("any case, extra ignored") << QByteArray("<TITLE>#a#b#c#d#e") << u"a\tb\tc\td"_s;
    }

    void titelzeile()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(QString, ueberschriften);
        const QByteArray datei = "Stammgeflecht - Lexikondatei\nA\n" + zeile + "\nB\n";
        const Ergebnis e = lesen(datei);
        QVERIFY(e.ueberschriften.has_value());
        QCOMPARE(*e.ueberschriften, ueberschriften);
        QCOMPARE(alsText(e.zeilen), (QStringList{"A|||", "B|||"}));
    }

    void zeilenarten_ergebenDieEintraege_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("ersteWindows1252Zeile");
        const QByteArray kopf = "Stammgeflecht - Lexikondatei\n";
        QTest::newRow("empty second line skipped") << kopf + "\nA#b\n" << QStringList{"A|b||"} << 0;
        QTest::newRow("entry in the second line merged") << kopf + "X#zweite\nA#b\n"
                                                         << QStringList{"X|zweite||", "A|b||"} << 0;
        QTest::newRow("title line in the second line is no entry") << kopf + "<Title>#T#B#A#E\nA#b\n"
                                                                   << QStringList{"A|b||"} << 0;
        QTest::newRow("ends after header") << kopf << QStringList{} << 0;
        QTest::newRow("ends after second line") << kopf + "\n" << QStringList{} << 0;
        QTest::newRow("empty and title lines are no entries") << kopf + "\nA\n\n<Title>#x\n"
                                                              << QStringList{"A|||"} << 0;
        QTest::newRow("end marker") << kopf + "\nA\n<ENDE ZEILENTABELLE>\nB\n" << QStringList{"A|||"} << 0;
        // CR LF is one line end: no field keeps a CR, no line is read twice or lost.
        QTest::newRow("CR LF") << QByteArray("Stammgeflecht - Lexikondatei\r\n\r\nA#b\r\nC#d#e#f\r\n")
                               << QStringList{"A|b||", "C|d|e|f"} << 0;
        QTest::newRow("CR LF, no empty second line, no final line end")
            << QByteArray("Stammgeflecht - Lexikondatei\r\nA\r\nB#x\r\nC#d#e#f")
            << QStringList{"A|||", "B|x||", "C|d|e|f"} << 0;
        QTest::newRow("CR LF, title line and end marker")
            << QByteArray("Stammgeflecht - Lexikondatei\r\n\r\n<Title>#T\r\nA#b\r\n<Ende Zeilentabelle>\r\nB\r\n")
            << QStringList{"A|b||"} << 0;
        QTest::newRow("CR LF, the Windows-1252 line numbered once per line end")
            << QByteArray("Stammgeflecht - Lexikondatei\r\n\r\nA#b\r\n\r\nM\xE4hre\r\n")
            << QStringList{"A|b||", u"M\u00E4hre|||"_s} << 5;
        QTest::newRow("CR LF, LF and CR mixed")
            << QByteArray("Stammgeflecht - Lexikondatei\r\n\nA#b\r\nB#c\nC#d\rD#e\r\n")
            << QStringList{"A|b||", "B|c||", "C|d||", "D|e||"} << 0;
    }

    void zeilenarten_ergebenDieEintraege()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, zeilen);
        QFETCH(int, ersteWindows1252Zeile);
        const Ergebnis e = lesen(datei);
        QVERIFY(e.kopfzeileOk);
        QCOMPARE(alsText(e.zeilen), zeilen);
        QCOMPARE(e.ersteWindows1252Zeile, qsizetype(ersteWindows1252Zeile));
    }

    // Each line is decoded on its own: only lines that are not valid UTF-8 are read as
    // Windows-1252, and the outcome counts them and names the first by its line number.
    void kodierung_jeZeile_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("windows1252Zeilen");
        QTest::addColumn<int>("ersteWindows1252Zeile");
        const QByteArray kopf = "Stammgeflecht - Lexikondatei\n";
        QTest::newRow("UTF-8") << kopf + "\xC3\xA4\n" << QStringList{u"ä|||"_s} << 0 << 0;
        QTest::newRow("one Windows-1252 line among UTF-8")
            << kopf + "\nUmlaut#\xC3\xA4rger##\nAlt#M\xFChle##\n"
            << QStringList{u"Umlaut|ärger||"_s, u"Alt|Mühle||"_s} << 1 << 4;
        QTest::newRow("Windows-1252 only") << kopf
                                                  + "Gro\xDF"
                                                    "e#M\xFChle \x80\n"
                                           << QStringList{u"Große|Mühle €||"_s} << 1 << 2;
        QTest::newRow("line numbers count every kind of line end")
            << QByteArray("Stammgeflecht - Lexikondatei\r\n\r\nA\rB#\xE4\r\nC\n\xFC\n")
            << QStringList{"A|||", u"B|ä||"_s, "C|||", u"ü|||"_s} << 2 << 4;
        QTest::newRow("ignored text after the fourth # is not judged") << kopf + "A#b#c#d#\xFF\n"
                                                                       << QStringList{"A|b|c|d"} << 0 << 0;
        QTest::newRow("a stray byte after the fourth # keeps the umlauts")
            << kopf + "\nM\xC3\xBChle#M\xC3\xBCller#Beruf#miller#\xFF\xFE\n"
            << QStringList{u"Mühle|Müller|Beruf|miller"_s} << 0 << 0;
        QTest::newRow("a stray byte after the fourth #, Windows-1252 fields")
            << kopf + "\nM\xFChle#M\xFCller#Beruf#miller#\xC3\xBC\n"
            << QStringList{u"Mühle|Müller|Beruf|miller"_s} << 1 << 3;
    }

    void kodierung_jeZeile()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, zeilen);
        QFETCH(int, windows1252Zeilen);
        QFETCH(int, ersteWindows1252Zeile);
        const Ergebnis e = lesen(datei);
        QVERIFY(e.kopfzeileOk);
        QCOMPARE(alsText(e.zeilen), zeilen);
        QCOMPARE(e.windows1252Zeilen, qsizetype(windows1252Zeilen));
        QCOMPARE(e.ersteWindows1252Zeile, qsizetype(ersteWindows1252Zeile));
        QCOMPARE(e.kodierung, windows1252Zeilen > 0 ? Kodierung::Windows1252 : Kodierung::Utf8);
    }

    void schreiben_data()
    {
        QTest::addColumn<QStringList>("zellen");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("plain") << QStringList{"Abdecker", "Schinder, Wasenmeister", "Beruf", "knacker"}
                               << u"Abdecker#Schinder, Wasenmeister#Beruf#knacker"_s;
        QTest::newRow("trimmed") << QStringList{"  a ", "\tb \n", " c", "d  "} << u"a#b#c#d"_s;
        QTest::newRow("line ends to br") << QStringList{"x", "a\r\nb\nc\rd", "", ""} << u"x#a<br>b<br>c<br>d##"_s;
        QTest::newRow("empty entry") << QStringList{"", " ", "\t", ""} << u"###"_s;
        QTest::newRow("only the kind") << QStringList{"", "", "Beruf", ""} << u"##Beruf#"_s;
        QTest::newRow("only the English meaning") << QStringList{"", "", "", "abbot"} << u"###abbot"_s;
        QTest::newRow("only the German meaning") << QStringList{"", "Vorfahr", "", ""} << u"#Vorfahr##"_s;
        QTest::newRow("only the kind, between spaces") << QStringList{" ", "\n", " Beruf ", "\t"} << u"##Beruf#"_s;
        QTest::newRow("only the English meaning, between spaces")
            << QStringList{" ", " ", " ", " abbot "} << u"###abbot"_s;
        QTest::newRow("line and paragraph separators in deutsch to br")
            << QStringList{"x", u"a\u2028b\u2029c"_s, "", ""} << u"x#a<br>b<br>c##"_s;
        QTest::newRow("LF in the kind and the English meaning to a space, nothing else to do")
            << QStringList{"Abt", "Vorsteher", "Be\nruf", "ab\nbot"} << u"Abt#Vorsteher#Be ruf#ab bot"_s;
        QTest::newRow("LF in the term to a space, nothing else to do")
            << QStringList{"Ab\nt", "Vor\nsteher", "Beruf", "abbot"} << u"Ab t#Vor<br>steher#Beruf#abbot"_s;
        QTest::newRow("LF in the English meaning only, after one in deutsch")
            << QStringList{"Abt", "a\nb", "", "c\nd"} << u"Abt#a<br>b##c d"_s;
        QTest::newRow("line breaks in the one-line cells to a space")
            << QStringList{u"a\u2028b"_s, "", u"c\u2029d"_s, "e\r\nf\ng\rh"} << u"a b##c d#e f g h"_s;
    }

    void schreiben()
    {
        QFETCH(QStringList, zellen);
        QFETCH(QString, zeile);
        const Eintrag e(zellen[0], zellen[1], zellen[2], zellen[3]);
        QCOMPARE(LexikonFormat::zeile(e), zeile);
        QByteArray out;
        zeileAnhaengen(e, out);
        QCOMPARE(out, zeile == u"###" ? QByteArray() : zeile.toUtf8() + '\n');
    }

    // A row whose term looks like a marker of the file survives a save and a load: it is
    // read back as the same row (a term that would make a title line with an invisible
    // WORD JOINER in front), and saved again it gives the same line.
    void zeileWieEineMarke_ueberstehtSichernUndLaden_data()
    {
        QTest::addColumn<QStringList>("zellen");
        QTest::addColumn<QString>("gelesen");
        const QString schutz{QChar(Titelschutz)};
        QTest::newRow("title marker alone") << QStringList{"<Title>", "", "", ""} << schutz + u"<Title>|||"_s;
        QTest::newRow("title marker with more, other cells") << QStringList{"<Title>Abt", "Vorsteher", "Titel", "abbot"}
                                                             << schutz + u"<Title>Abt|Vorsteher|Titel|abbot"_s;
        QTest::newRow("title marker in capitals after spaces")
            << QStringList{"  <TITLE>", "x", "", ""} << schutz + u"<TITLE>|x||"_s;
        QTest::newRow("title marker in small letters")
            << QStringList{"<title>", "", "", "e"} << schutz + u"<title>|||e"_s;
        QTest::newRow("title marker in deutsch stays as it is")
            << QStringList{"a", "<Title>", "<Title>", "<Title>"} << u"a|<Title>|<Title>|<Title>"_s;
        QTest::newRow("end marker as term")
            << QStringList{"<Ende Zeilentabelle>", "", "", ""} << u"<Ende Zeilentabelle>|||"_s;
        QTest::newRow("end marker in other case, with meaning")
            << QStringList{"<ende ZEILENTABELLE>", "x", "", ""} << u"<ende ZEILENTABELLE>|x||"_s;
        QTest::newRow("byte-order mark before the term")
            << QStringList{u"\uFEFFAbt"_s, "x", "", ""} << u"\uFEFFAbt|x||"_s;
        QTest::newRow("byte-order mark alone") << QStringList{u"\uFEFF"_s, "", "", ""} << u"\uFEFF|||"_s;
        QTest::newRow("byte-order mark before a title marker")
            << QStringList{u"\uFEFF<Title>"_s, "", "", ""} << u"\uFEFF<Title>|||"_s;
        QTest::newRow("header as term") << QStringList{"Stammgeflecht - Lexikondatei", "", "", ""}
                                        << u"Stammgeflecht - Lexikondatei|||"_s;
        QTest::newRow("almost a title marker") << QStringList{"<Titl>", "", "", ""} << u"<Titl>|||"_s;
    }
    void zeileWieEineMarke_ueberstehtSichernUndLaden()
    {
        QFETCH(QStringList, zellen);
        QFETCH(QString, gelesen);
        // The row between two others, so that a lost row or an early end shows.
        QByteArray datei = dateiAnfang();
        zeileAnhaengen(Eintrag(u"A", u"", u"", u""), datei);
        zeileAnhaengen(Eintrag(zellen[0], zellen[1], zellen[2], zellen[3]), datei);
        zeileAnhaengen(Eintrag(u"Z", u"", u"", u""), datei);
        const Ergebnis wieder = lesen(datei);
        QVERIFY(wieder.kopfzeileOk);
        QVERIFY(!wieder.ueberschriften.has_value());
        QCOMPARE(alsText(wieder.zeilen), (QStringList{u"A|||"_s, gelesen, u"Z|||"_s}));
        // Saved again: the same bytes, nothing added a second time.
        QByteArray nochmal = dateiAnfang();
        for (const Eintrag &e : wieder.zeilen)
            zeileAnhaengen(e, nochmal);
        QCOMPARE(nochmal, datei);
    }

    // What a cell may hold. A term that begins with "<Title>" is refused: the file would
    // hold it as a title line.
    void zellentext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("problem");
        const QString raute = u"Das Zeichen # kann im Lexikon nicht gespeichert werden. "
                              "Der Text wurde nicht übernommen."_s;
        const QString umbruch = u"Begriff, Art und Englisch können keinen Zeilenumbruch enthalten. "
                                "Der Text wurde nicht übernommen."_s;
        const QString titel = u"Ein Begriff, der mit <Title> beginnt, kann im Lexikon nicht gespeichert werden. "
                              "Der Text wurde nicht übernommen."_s;
        QTest::newRow("plain term") << u"Abt"_s << 0 << QString();
        QTest::newRow("# in deutsch") << u"a#b"_s << 1 << raute;
        QTest::newRow("line break in deutsch") << u"a\nb"_s << 1 << QString();
        QTest::newRow("line break in the term") << u"a\nb"_s << 0 << umbruch;
        QTest::newRow("title marker as term") << u"<Title>"_s << 0 << titel;
        QTest::newRow("title marker in small letters, more behind") << u"<title>Abt"_s << 0 << titel;
        QTest::newRow("title marker after spaces") << u" \t<TITLE>"_s << 0 << titel;
        QTest::newRow("title marker in deutsch") << u"<Title>"_s << 1 << QString();
        QTest::newRow("title marker in the kind") << u"<Title>"_s << 2 << QString();
        QTest::newRow("title marker in English") << u"<Title>"_s << 3 << QString();
        QTest::newRow("title marker later in the term") << u"Abt <Title>"_s << 0 << QString();
        QTest::newRow("part of the title marker") << u"<Title"_s << 0 << QString();
        QTest::newRow("end marker as term, read back as a row") << u"<Ende Zeilentabelle>"_s << 0 << QString();
    }
    void zellentext()
    {
        QFETCH(QString, text);
        QFETCH(int, spalte);
        QFETCH(QString, problem);
        QCOMPARE(Zellentext::problem(text, spalte), problem);
    }

    void geschriebenUndGelesen_ergibtDieselbenZeilen()
    {
        const Zeilenspeicher zeilen{
            Eintrag(u"Ahne", u"Vorfahr\nauch: Großmutter", u"Verwandtschaft", u""),
            Eintrag(u" Taufe ", u"  ", u"", u"baptism"),
            Eintrag(u"", u"", u"", u""),
            Eintrag(u"x<br>y", u"a <br> b", u"é", u"ß"),
        };
        QByteArray datei = dateiAnfang();
        for (const Eintrag &e : zeilen)
            zeileAnhaengen(e, datei);
        const Ergebnis wieder = lesen(datei);
        QVERIFY(wieder.kopfzeileOk);
        // Trimmed, the empty row dropped, a literal <br> in deutsch read back as a line break.
        QCOMPARE(alsText(wieder.zeilen), (QStringList{u"Ahne|Vorfahr\nauch: Großmutter|Verwandtschaft|"_s,
                                                      u"Taufe|||baptism"_s, u"x<br>y|a \n b|é|ß"_s}));
        QVERIFY(datei.startsWith("Stammgeflecht - Lexikondatei\n\n"));
    }

    // A line is read as UTF-8 exactly when Qt's decoder takes it without an error.
    void utf8Pruefung_wieQtsDekodierer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QByteArray("Abt#Vorsteher##abbot");
        QTest::newRow("umlaut") << QByteArray("Gro\xC3\x9F");
        QTest::newRow("Windows-1252 umlaut") << QByteArray("Gro\xDF");
        QTest::newRow("cut off at the end") << QByteArray("ab\xC3");
        QTest::newRow("cut off three") << QByteArray("ab\xE2\x82");
        QTest::newRow("stray continuation") << QByteArray("a\x80"
                                                          "b");
        QTest::newRow("overlong two") << QByteArray("\xC0\xAF");
        QTest::newRow("overlong C1") << QByteArray("\xC1\xBF");
        QTest::newRow("overlong three") << QByteArray("\xE0\x80\xAF");
        QTest::newRow("smallest three") << QByteArray("\xE0\xA0\x80");
        QTest::newRow("overlong four") << QByteArray("\xF0\x8F\xBF\xBF");
        QTest::newRow("smallest four") << QByteArray("\xF0\x90\x80\x80");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80");
        QTest::newRow("last before surrogates") << QByteArray("\xED\x9F\xBF");
        QTest::newRow("U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
        QTest::newRow("F5") << QByteArray("\xF5\x80\x80\x80");
        QTest::newRow("FF") << QByteArray("\xFF");
        QTest::newRow("noncharacter U+FFFE") << QByteArray("\xEF\xBF\xBE");
        QTest::newRow("noncharacter U+FDD0") << QByteArray("\xEF\xB7\x90");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "Abt");
        QTest::newRow("continuation missing inside") << QByteArray("\xE2\x28\xA1xxxxxxxxx");
        QTest::newRow("NUL") << QByteArray("a\0b", 3);
    }
    void utf8Pruefung_wieQtsDekodierer()
    {
        QFETCH(QByteArray, bytes);
        // Also amid ASCII, which the check passes many bytes at a time, and at every place
        // of such a stretch.
        const QByteArray ascii(17, 'x');
        QList<QByteArray> faelle{bytes, ascii + bytes, bytes + ascii, ascii + bytes + ascii};
        for (qsizetype k = 1; k < 16; ++k)
            faelle.append(ascii.first(k) + bytes + ascii);
        for (const QByteArray &fall : faelle) {
            QStringDecoder qt(QStringDecoder::Utf8,
                              QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            const QString text = qt.decode(fall);
            if (istUtf8(fall) == qt.hasError())
                QFAIL(qPrintable(u"disagrees with Qt on "_s + QString::fromLatin1(fall.toHex(' '))));
        }
    }

    // A file read in pieces gives what the whole file gives, wherever the pieces end: in a
    // line, between CR and LF, in a UTF-8 character, in a "<br>", right after the header.
    void inStueckenGelesen_wieAmStueck_data()
    {
        QTest::addColumn<int>("stueck");
        for (const int n : {1, 2, 3, 5, 8, 13, 64, 1000})
            QTest::addRow("pieces of %d bytes", n) << n;
    }
    void inStueckenGelesen_wieAmStueck()
    {
        QFETCH(int, stueck);
        const QByteArray datei = "\xEF\xBB\xBFStammgeflecht - Lexikondatei\r\n\r\n"
                                 "Ahne#Vorfahr<br>auch: Gro\xC3\x9Fmutter#Verwandtschaft#\r\n"
                                 "Taufe#Taufe <BR>Taufbuch##baptism\r"
                                 "<Title>#Begriff#Bedeutung#Art#Englisch\n"
                                 "\n\n"
                                 "Gevatter#Pate (alt: Gev\xE4tter)#Kirche#godfather\n"
                                 "a#b#c#d#e#f\r\n"
                                 "\xE2\x81\xA0<title>##\r"
                                 "<Ende Zeilentabelle>\n"
                                 "Danach#nicht mehr##\n";
        const Ergebnis ganz = lesen(datei);
        QCOMPARE(ganz.zeilen.size(), size_t(5));

        Ergebnis e;
        Zerleger zerleger(e);
        const qsizetype anfang = datenAnfang(datei);
        QVERIFY(anfang > 0);
        QByteArray rest;
        for (qsizetype pos = anfang; pos < datei.size() && !zerleger.amEnde();) {
            rest += datei.mid(pos, stueck);
            pos += stueck;
            rest.remove(0, zerleger.lies(rest, pos >= datei.size()));
        }
        if (!zerleger.amEnde())
            (void)zerleger.lies(rest, true);
        zerleger.abschliessen();
        QCOMPARE(alsText(e.zeilen), alsText(ganz.zeilen));
        QCOMPARE(e.ueberschriften, ganz.ueberschriften);
        QCOMPARE(e.windows1252Zeilen, qsizetype(1));
        QCOMPARE(e.ersteWindows1252Zeile, qsizetype(8)); // Gevatter
        QCOMPARE(ganz.ersteWindows1252Zeile, qsizetype(8));
    }
};

QTEST_GUILESS_MAIN(LexikonFormatTest)
#include "tst_format.moc"
