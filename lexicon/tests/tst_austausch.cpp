#include "lexicon/Austauschformat.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Austauschformat;

namespace {

constexpr Zuordnung Geradeaus{0, 1, 2, 3};

// Entries that try every rule of the two formats: the separators, quotes, line breaks in a
// meaning, umlauts, a letter beyond the BMP, an empty cell and a long one.
QList<Eintrag> knifflige()
{
    const QString lang = QString(20000, u'x') + u";,\"";
    return {
        Eintrag(u"Pate", u"Taufzeuge; auch: Gevatter", u"Kirche", u"godfather, sponsor"),
        Eintrag(u"\"Hof\"", u"der „Hof“ und \"Gut\"", u"Land und Abgaben", u"farm \"estate\""),
        Eintrag(u"Büdner", u"Kleinbauer\nmit Haus\nund Garten", u"Stand", u"cottager"),
        Eintrag(u"Fraktur 𝔊", u"Zeichen außerhalb der BMP: 𝔊𝔢𝔫", u"", u"𝔊"),
        Eintrag(u"lang", lang, u"Allgemein", u"long"),
        Eintrag(u"leer", u"", u"", u""),
    };
}

QList<Eintrag> zurueck(const QByteArray &datei, Format format)
{
    const Gelesen g = lesen(datei);
    if (!g.fehler.isEmpty() || g.format != format)
        return {};
    return eintraege(g, Geradeaus, true).eintraege;
}

} // namespace

Q_DECLARE_METATYPE(Schreibweise)

class AustauschTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_sameRows_data()
    {
        QTest::addColumn<Schreibweise>("weise");
        QTest::newRow("CSV with ;") << Schreibweise{Format::Csv, u';', true};
        QTest::newRow("CSV with ,") << Schreibweise{Format::Csv, u',', true};
        QTest::newRow("tab-separated") << Schreibweise{Format::Tsv, u';', true};
    }
    void roundTrip_sameRows()
    {
        QFETCH(Schreibweise, weise);
        const QList<Eintrag> vorher = knifflige();
        const QByteArray datei = schreiben(vorher, weise);
        QCOMPARE(zurueck(datei, weise.format), vorher);
    }

    // What RFC 4180 asks, byte for byte: CR LF records, quotes doubled, only the fields that need
    // it quoted, a line break kept inside its field; the byte-order mark for the umlauts.
    void csv_writesRfc4180()
    {
        const QList<Eintrag> e{Eintrag(u"Pate", u"Taufzeuge\nbei \"der\" Taufe", u"Kirche", u"a; b")};
        QCOMPARE(schreiben(e, {Format::Csv, u';', true}),
                 QByteArray("\xEF\xBB\xBF"
                            "Begriff;deutsch;Art;englisch\r\n"
                            "Pate;\"Taufzeuge\nbei \"\"der\"\" Taufe\";Kirche;\"a; b\"\r\n"));
        QCOMPARE(schreiben(e, {Format::Csv, u',', false}),
                 QByteArray("\xEF\xBB\xBF"
                            "Pate,\"Taufzeuge\nbei \"\"der\"\" Taufe\",Kirche,a; b\r\n"));
    }

    // A tab in a cell becomes a space and a line break "<br>": nothing can end a field or a line.
    void tsv_writesTabAsSpaceAndBreakAsBr()
    {
        const QList<Eintrag> e{Eintrag(u"a\tb", u"eins\r\nzwei\nd", u"", u"e")};
        QCOMPARE(schreiben(e, {Format::Tsv, u';', false}), QByteArray("a b\teins<br>zwei<br>d\t\te\n"));
    }

    // As a German spreadsheet program saves a sheet as CSV: ";" without a byte-order mark, CR LF,
    // a multi-line cell quoted; one line in Windows-1252 ("Müller" with the byte 0xFC).
    void spreadsheetFile_importsAsExpected()
    {
        const QByteArray datei = "Begriff;Bedeutung;Art;Englisch\r\n"
                                 "Pate;\"Taufzeuge,\r\nGevatter\";Kirche;godfather\r\n"
                                 "M\xFCller;Beruf des M\xFCllers;Beruf;miller\r\n"
                                 "\r\n"
                                 "Hufe;\"\"\"Hube\"\", Bauerngut\";Land und Abgaben;\r\n";
        const Gelesen g = lesen(datei);
        QVERIFY(g.fehler.isEmpty());
        QCOMPARE(g.trenner, u';');
        QCOMPARE(g.windows1252Zeilen, 1);
        const Uebernommen u = eintraege(g, Geradeaus, true);
        QVERIFY(u.abgelehnt.isEmpty());
        const QList<Eintrag> erwartet{
            Eintrag(u"Pate", u"Taufzeuge,\r\nGevatter", u"Kirche", u"godfather"),
            Eintrag(u"Müller", u"Beruf des Müllers", u"Beruf", u"miller"),
            Eintrag(u"Hufe", u"\"Hube\", Bauerngut", u"Land und Abgaben", u""),
        };
        QCOMPARE(u.eintraege, erwartet);
        QCOMPARE(g.saetze[2].zeile, 4); // after the record of two lines
    }

    void trenner_isDetectedFromTheFirstRecord_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QChar>("trenner");
        QTest::newRow("semicolon") << QByteArray("a;b;c,d\n") << QChar(u';');
        QTest::newRow("comma") << QByteArray("a,b,c;d\n") << QChar(u',');
        QTest::newRow("tab") << QByteArray("a\tb\tc,d\n") << QChar(u'\t');
        QTest::newRow("commas inside quotes do not count") << QByteArray("\"a,b,c\";d\n") << QChar(u';');
        QTest::newRow("after a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                               "a,b\n")
                                                 << QChar(u',');
        QTest::newRow("none: semicolon") << QByteArray("abc\n") << QChar(u';');
    }
    void trenner_isDetectedFromTheFirstRecord()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QChar, trenner);
        QCOMPARE(trennerErkennen(datei), trenner);
    }

    // Rows the lexicon file cannot hold are listed with their lines, never dropped silently.
    void rowsThatCannotBeTaken_areListedWithTheirLines()
    {
        const QByteArray datei = "Begriff;deutsch;Art;englisch\n"
                                 "gut;eins;;\n"
                                 "Nr. #5;zwei;;\n"
                                 ";ohne Begriff;;\n"
                                 "\"zwei\nZeilen\";drei;;\n"
                                 "<title>x;vier;;\n"
                                 "auch gut;fünf;;\n";
        const Uebernommen u = eintraege(lesen(datei), Geradeaus, true);
        QCOMPARE(u.eintraege.size(), 3);
        QCOMPARE(u.abgelehnt.size(), 3);
        QCOMPARE(u.abgelehnt[0].zeile, 3);
        QVERIFY(u.abgelehnt[0].grund.contains(u"#"));
        QCOMPARE(u.abgelehnt[1].zeile, 4);
        QCOMPARE(u.abgelehnt[2].zeile, 7);
    }

    // The columns chosen: a source column to each of the four, or none.
    void zuordnung_takesTheChosenColumns()
    {
        const Gelesen g = lesen("englisch,Begriff,x\nmiller,Müller,1\n");
        const Uebernommen u = eintraege(g, {1, -1, -1, 0}, true);
        QCOMPARE(u.eintraege, QList<Eintrag>{Eintrag(u"Müller", u"", u"", u"miller")});
    }

    // U+FEFF at the start of a line inside a quoted field is text; only the file's first
    // byte-order mark is skipped. (Found by the fuzzer: it was dropped on the way back.)
    void byteOrderMarkInsideAField_staysText()
    {
        const Eintrag e(u"a", u"eins\n\uFEFFzwei", u"", u"");
        const QByteArray datei = schreiben(QList<Eintrag>{e}, {Format::Csv, u',', false});
        const Gelesen g = lesen(datei);
        QCOMPARE(eintraege(g, Geradeaus, false).eintraege, QList<Eintrag>{e});
    }

    // The corners of the reader: what a quote does and does not start, line ends of every kind,
    // each line decoded by itself, "<br>" in tab-separated text. An import, which reads the bytes
    // straight into the rows, takes the same fields.
    void lesen_cornersOfTheFormat_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QChar>("trenner");
        QTest::addColumn<QList<QStringList>>("felder");
        QTest::addColumn<QList<qsizetype>>("zeilen");
        QTest::newRow("a quoted field over a UTF-8 and a Windows-1252 line")
            << QByteArray("a;\"K\xC3\xBCr\r\nM\xFCller\"\nb;c") << QChar(u';')
            << QList<QStringList>{{u"a"_s, u"Kür\r\nMüller"_s}, {u"b"_s, u"c"_s}} << QList<qsizetype>{1, 3};
        QTest::newRow("text after the closing quote belongs to the field")
            << QByteArray("\"ab\"c\"d;e\n") << QChar(u';') << QList<QStringList>{{u"abc\"d"_s, u"e"_s}}
            << QList<qsizetype>{1};
        QTest::newRow("a quote inside a field is text")
            << QByteArray("a\"b;\"\"\"\"\n") << QChar(u';') << QList<QStringList>{{u"a\"b"_s, u"\""_s}}
            << QList<qsizetype>{1};
        QTest::newRow("CR alone ends a line, a quoted empty line is no record")
            << QByteArray("a,b\r\"\"\rc,\r\n\r\nd") << QChar(u',')
            << QList<QStringList>{{u"a"_s, u"b"_s}, {u"c"_s, QString()}, {u"d"_s}} << QList<qsizetype>{1, 3, 5};
        QTest::newRow("tab-separated: <br> in any case, quotes are text")
            << QByteArray("a\tx<BR>y<bR><br/>\t\"b\n") << QChar(u'\t')
            << QList<QStringList>{{u"a"_s, u"x\ny\n<br/>"_s, u"\"b"_s}} << QList<qsizetype>{1};
    }
    void lesen_cornersOfTheFormat()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QChar, trenner);
        QFETCH(QList<QStringList>, felder);
        QFETCH(QList<qsizetype>, zeilen);
        const Gelesen g = lesen(datei);
        QVERIFY(g.fehler.isEmpty());
        QCOMPARE(g.trenner, trenner);
        QList<QStringList> gelesen;
        QList<qsizetype> anfaenge;
        for (const Datensatz &d : g.saetze) {
            gelesen.append(d.felder);
            anfaenge.append(d.zeile);
        }
        QCOMPARE(gelesen, felder);
        QCOMPARE(anfaenge, zeilen);

        const Eingelesen e = einlesen(datei, {1, 0, -1, -1}, false);
        const Uebernommen u = eintraege(g, {1, 0, -1, -1}, false);
        QCOMPARE(qsizetype(e.zeilen.size()), u.eintraege.size());
        for (qsizetype i = 0; i < u.eintraege.size(); ++i)
            QCOMPARE(e.zeilen.eintrag(size_t(i)), u.eintraege[i]);
        QCOMPARE(e.abgelehnt.size(), u.abgelehnt.size());
        for (qsizetype i = 0; i < u.abgelehnt.size(); ++i)
            QCOMPARE(e.abgelehnt[i].zeile, u.abgelehnt[i].zeile);
    }

    void unclosedQuote_isAnErrorWithItsLine()
    {
        const Gelesen g = lesen("a;b\nc;\"d\ne;f\n");
        QVERIFY(!g.fehler.isEmpty());
        QCOMPARE(g.fehlerzeile, 2);
    }
};

QTEST_GUILESS_MAIN(AustauschTest)
#include "tst_austausch.moc"
