#include "lexicon/LexikonTabelle.h"
#include "search/Volltext.h"

#include "TabellenText.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The hits as "row:column:position:length".
QStringList alsText(const std::vector<Volltext::Treffer> &treffer)
{
    QStringList r;
    for (const Volltext::Treffer &t : treffer)
        r << u"%1:%2:%3:%4"_s.arg(t.row).arg(t.column).arg(t.position).arg(t.laenge);
    return r;
}

const QStringList Lexikon{
    u"Häusler|Kleinbauer mit Haus,\nohne Land|Beruf|cottager"_s,
    u"Schultheiß|Dorfvorsteher|Amt|village mayor"_s,
    u"Paté|Pastete|Speise|pâté"_s,
    u"Pate|Taufzeuge|Kirche|godparent"_s,
    u"Anno Domini|im Jahr des Herrn|Abk.|in the year of the Lord"_s,
    u"Cafe\u0301|Kaffeehaus|Ort|café"_s,
};

const QStringList Namen{
    u"Meier"_s,
    u"Mayr"_s,
    u"Hans Maier"_s,
    u"Fischer"_s,
    u"Johann Vischer"_s,
    u"Christ"_s,
    u"Krist"_s,
    u"Müller"_s,
    u""_s,
    u"Anno Domini"_s,
    u"  Meier  |Meier|Meier|Meier"_s,
};

} // namespace

class VolltextTest : public QObject
{
    Q_OBJECT

private slots:
    void falte_text_comparable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gefaltet");
        const struct
        {
            const char *name;
            const char16_t *text;
            const char16_t *gefaltet;
        } faelle[] = {
            {"umlaut", u"Häusler", u"hausler"},
            {"upper-case umlauts", u"ÄÖÜ", u"aou"},
            {"sharp s", u"Schultheiß", u"schultheiss"},
            {"capital sharp s", u"SCHULTHEIẞ", u"schultheiss"},
            {"acute", u"Paté", u"pate"},
            {"circumflex", u"pâté", u"pate"},
            {"ae ligature", u"Æbelæ", u"aebelae"},
            {"oe ligature", u"Œuvre cœur", u"oeuvre coeur"},
            {"o with stroke", u"Øre ø", u"ore o"},
            {"cedilla", u"ÇA", u"ca"},
            {"ring", u"Ångström", u"angstrom"},
            {"two accents", u"Ǖ", u"u"},
            {"Latin Extended Additional", u"Ạ", u"a"},
            {"Greek tonos", u"Ά", u"α"},
            {"combining mark left out", u"Cafe\u0301", u"cafe"},
            {"combining mark first", u"\u0301a", u"a"},
            {"no letter", u"Anno 1750, Nr. 3!", u"anno 1750, nr. 3!"},
            {"line break kept", u"A\nB", u"a\nb"},
            {"compatibility ligature kept", u"ﬁ", u"ﬁ"},
            {"Hangul kept", u"한", u"한"},
            {"beyond 16 bits kept", u"😀x", u"😀x"},
            {"empty", u"", u""},
        };
        for (const auto &f : faelle)
            QTest::newRow(f.name) << QString::fromUtf16(f.text) << QString::fromUtf16(f.gefaltet);
    }
    void falte_text_comparable()
    {
        QFETCH(QString, text);
        QFETCH(QString, gefaltet);
        QCOMPARE(Volltext::falte(text), gefaltet);
        // Into a buffer that held a longer text before.
        QString puffer = u"ein viel längerer Text von vorher"_s;
        Volltext::falte(text, puffer);
        QCOMPARE(puffer, gefaltet);
    }

    void falte_herkunft_unitOfTextForEachUnit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("herkunft");
        QTest::newRow("plain") << u"Abc"_s << QList<qsizetype>{0, 1, 2, 3};
        QTest::newRow("sharp s gives two") << u"Maß!"_s << QList<qsizetype>{0, 1, 2, 2, 3, 4};
        QTest::newRow("ligature gives two") << u"Œx"_s << QList<qsizetype>{0, 0, 1, 2};
        QTest::newRow("combining mark gives none") << u"e\u0301x"_s << QList<qsizetype>{0, 2, 3};
        QTest::newRow("empty") << QString() << QList<qsizetype>{0};
    }
    void falte_herkunft_unitOfTextForEachUnit()
    {
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, herkunft);
        QString aus;
        std::vector<qsizetype> h{7, 7, 7, 7, 7, 7, 7, 7, 7};
        Volltext::falte(text, aus, &h);
        QCOMPARE(QList<qsizetype>(h.begin(), h.end()), herkunft);
        QCOMPARE(qsizetype(h.size()), aus.size() + 1);
    }

    void woerter_query_splitAtSpaceAndQuotes_data()
    {
        QTest::addColumn<QString>("anfrage");
        // Words found exactly are written in quotes.
        QTest::addColumn<QStringList>("woerter");
        QTest::newRow("two words") << u"Pate Taufe"_s << QStringList{u"Pate"_s, u"Taufe"_s};
        QTest::newRow("any white space") << u"  Pate\t\nTaufe  "_s << QStringList{u"Pate"_s, u"Taufe"_s};
        QTest::newRow("quoted words are one")
            << u"\"Anno Domini\" Jahr"_s << QStringList{u"\"Anno Domini\""_s, u"Jahr"_s};
        QTest::newRow("quote ends the word before") << u"a\"b c\"d"_s << QStringList{u"a"_s, u"\"b c\""_s, u"d"_s};
        QTest::newRow("quote not closed") << u"x \"offen Ende"_s << QStringList{u"x"_s, u"\"offen Ende\""_s};
        QTest::newRow("spaces kept in quotes") << u"\" a \""_s << QStringList{u"\" a \""_s};
        QTest::newRow("empty quotes") << u"\"\" \"\""_s << QStringList{};
        QTest::newRow("white space only") << u" \t "_s << QStringList{};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void woerter_query_splitAtSpaceAndQuotes()
    {
        QFETCH(QString, anfrage);
        QFETCH(QStringList, woerter);
        QStringList r;
        for (const Volltext::Wort &w : Volltext::woerter(anfrage))
            r << (w.genau ? u'"' + w.text + u'"' : w.text);
        QCOMPARE(r, woerter);
    }

    void suche_query_rowsWithEveryWord_data()
    {
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<QStringList>("treffer");
        QTest::newRow("folded term") << u"hausler"_s << QStringList{u"0:0:0:7"_s};
        QTest::newRow("typed with umlaut and upper case") << u"HÄUSLER"_s << QStringList{u"0:0:0:7"_s};
        QTest::newRow("sharp s typed as ss") << u"schultheiss"_s << QStringList{u"1:0:0:10"_s};
        QTest::newRow("match ends in the sharp s") << u"heis"_s << QStringList{u"1:0:6:4"_s};
        QTest::newRow("match is the sharp s") << u"ss"_s << QStringList{u"1:0:9:1"_s};
        QTest::newRow("accent ignored") << u"pate"_s << QStringList{u"2:0:0:4"_s, u"3:0:0:4"_s};
        QTest::newRow("combining mark marked with its letter") << u"cafe"_s << QStringList{u"5:0:0:5"_s};
        QTest::newRow("first column holding the word") << u"haus"_s << QStringList{u"0:0:0:4"_s, u"5:1:6:4"_s};
        QTest::newRow("in deutsch after a line break") << u"land"_s << QStringList{u"0:1:26:4"_s};
        QTest::newRow("words in different columns") << u"taufzeuge godparent"_s << QStringList{u"3:1:0:9"_s};
        QTest::newRow("column of the first word") << u"lord anno year"_s << QStringList{u"4:3:19:4"_s};
        QTest::newRow("every word needed") << u"pate kirche"_s << QStringList{u"3:0:0:4"_s};
        QTest::newRow("a word in no column") << u"hausler mayor"_s << QStringList{};
        QTest::newRow("substring of a word") << u"ahr herr"_s << QStringList{u"4:1:4:3"_s};
        QTest::newRow("exact word") << u"\"Paté\""_s << QStringList{u"2:0:0:4"_s};
        QTest::newRow("exact word without accent") << u"\"Pate\""_s << QStringList{u"3:0:0:4"_s};
        QTest::newRow("exact word in other case") << u"\"pate\""_s << QStringList{};
        QTest::newRow("exact with spaces") << u"\"Anno Domini\""_s << QStringList{u"4:0:0:11"_s};
        QTest::newRow("exact with spaces in other case") << u"\"anno domini\""_s << QStringList{};
        QTest::newRow("exact in a later column") << u"\"pâté\""_s << QStringList{u"2:3:0:4"_s};
        QTest::newRow("exact and folded") << u"\"Haus\" ohne"_s << QStringList{u"0:1:15:4"_s};
        QTest::newRow("exact across the line break") << u"\",\no\""_s << QStringList{u"0:1:19:3"_s};
        QTest::newRow("exact lone surrogate") << QString(QChar(0xD83D)) << QStringList{};
        QTest::newRow("combining mark only") << u"\u0301"_s << QStringList{};
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("white space") << u"  "_s << QStringList{};
    }
    void suche_query_rowsWithEveryWord()
    {
        QFETCH(QString, anfrage);
        QFETCH(QStringList, treffer);
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(Lexikon));
        const Volltext::Ergebnis e = Volltext::suche(t, anfrage);
        QCOMPARE(alsText(e.treffer), treffer);
        QCOMPARE(e.anzahl, qint64(treffer.size()));
        // The hit marks the word as the cell holds it.
        for (const Volltext::Treffer &h : e.treffer) {
            const QString zelle = t.cell(h.row, h.column);
            QVERIFY(h.position >= 0 && h.laenge > 0 && h.position + h.laenge <= zelle.size());
        }
    }

    void suche_hoechstens_listsFirstCountsAll_data()
    {
        QTest::addColumn<qsizetype>("hoechstens");
        QTest::addColumn<QList<qint64>>("rows");
        QTest::newRow("fewer than found") << qsizetype(3) << QList<qint64>{0, 2, 4};
        QTest::newRow("one") << qsizetype(1) << QList<qint64>{0};
        QTest::newRow("as many as found") << qsizetype(5) << QList<qint64>{0, 2, 4, 6, 8};
        QTest::newRow("more than found") << qsizetype(1000) << QList<qint64>{0, 2, 4, 6, 8};
        QTest::newRow("none") << qsizetype(0) << QList<qint64>{};
        QTest::newRow("below none") << qsizetype(-1) << QList<qint64>{};
    }
    void suche_hoechstens_listsFirstCountsAll()
    {
        QFETCH(qsizetype, hoechstens);
        QFETCH(QList<qint64>, rows);
        QStringList z;
        for (int i = 0; i < 10; ++i)
            z << (i % 2 == 0 ? u"Taufe %1|||"_s : u"Pate %1|Taufzeuge||"_s).arg(i);
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(z));
        const Volltext::Ergebnis e = Volltext::suche(t, u"taufe"_s, hoechstens);
        QList<qint64> gelistet;
        for (const Volltext::Treffer &h : e.treffer)
            gelistet << h.row;
        QCOMPARE(gelistet, rows);
        QCOMPARE(e.anzahl, qint64(5));

        const Volltext::Ergebnis k = Volltext::sucheKlang(t, u"Taufe"_s, hoechstens);
        QCOMPARE(k.treffer.size(), size_t(rows.size()));
        QCOMPARE(k.anzahl, qint64(5));
    }

    void sucheKlang_wort_termsOfLikeSound_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QStringList>("treffer");
        QTest::newRow("Meyer") << u"Meyer"_s << QStringList{u"0:0:0:5"_s, u"1:0:0:4"_s, u"2:0:5:5"_s, u"10:0:0:9"_s};
        QTest::newRow("Fischer") << u"Fischer"_s << QStringList{u"3:0:0:7"_s, u"4:0:7:7"_s};
        QTest::newRow("Christ") << u"Christ"_s << QStringList{u"5:0:0:6"_s, u"6:0:0:5"_s};
        QTest::newRow("Krist") << u"Krist"_s << QStringList{u"5:0:0:6"_s, u"6:0:0:5"_s};
        QTest::newRow("umlaut written out") << u"Mueller"_s << QStringList{u"7:0:0:6"_s};
        QTest::newRow("whole term of two words") << u"Anno Domini"_s << QStringList{u"9:0:0:11"_s};
        QTest::newRow("one word of a term") << u"Domini"_s << QStringList{u"9:0:5:6"_s};
        QTest::newRow("no like sound") << u"Zunft"_s << QStringList{};
        QTest::newRow("no letters") << u"1750"_s << QStringList{};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void sucheKlang_wort_termsOfLikeSound()
    {
        QFETCH(QString, wort);
        QFETCH(QStringList, treffer);
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(Namen));
        const Volltext::Ergebnis e = Volltext::sucheKlang(t, wort);
        QCOMPARE(alsText(e.treffer), treffer);
        QCOMPARE(e.anzahl, qint64(treffer.size()));
    }

    void suche_emptyTable_nothing()
    {
        LexikonTabelle t;
        QCOMPARE(Volltext::suche(t, u"a"_s).anzahl, qint64(0));
        QCOMPARE(Volltext::sucheKlang(t, u"Meier"_s).anzahl, qint64(0));
    }
};

QTEST_GUILESS_MAIN(VolltextTest)
#include "tst_volltext.moc"
