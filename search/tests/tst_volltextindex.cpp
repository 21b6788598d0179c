// The index of the full-text search: it finds what Volltext::suche and sucheKlang find on
// the table, also after the table changed, and a snapshot stays as it was taken.

#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"
#include "search/KoelnerPhonetik.h"
#include "search/Volltext.h"
#include "search/Volltextindex.h"

#include "TabellenText.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The hits as "row:column:position:length", and the count.
QStringList alsText(const Volltext::Ergebnis &e)
{
    QStringList r;
    for (const Volltext::Treffer &t : e.treffer)
        r << u"%1:%2:%3:%4"_s.arg(t.row).arg(t.column).arg(t.position).arg(t.laenge);
    r << u"anzahl %1"_s.arg(e.anzahl);
    return r;
}

const QStringList Lexikon{
    u"Häusler|Kleinbauer mit Haus,\nohne Land|Beruf|cottager"_s,
    u"Schultheiß|Dorfvorsteher|Amt|village mayor"_s,
    u"Paté|Pastete|Speise|pâté"_s,
    u"Pate|Taufzeuge|Kirche|godparent"_s,
    u"Anno Domini|im Jahr des Herrn|Abk.|in the year of the Lord"_s,
    u"Cafe\u0301|Kaffeehaus|Ort|café"_s,
    u"Meier|Hans Meier, Müller|Name|"_s,
    u"Mayr|||"_s,
    u"Hans Maier|Bauer||farmer"_s,
    u"  Maier  |Meier|Meier|Meier"_s,
    u"Æbelø|dänisch||"_s,
    u"Œuvre Mæhr|Werk|frz.|work"_s,
    u"Ǖber Meyer|||"_s,
    u"Maß|Mass, Maaß|Maßeinheit|measure"_s,
    u"ⱥ Ⱥ|Ⱥbc||"_s,
    u"Straße\u00A0Mayer|Weg||road"_s,
    u"Fischer|Vischer|Beruf|fisherman"_s,
    u"Johann Vischer|||"_s,
    u"Christ|Krist|||"_s,
    u"😀 Meier|Emoji 😀 Taufe||"_s,
    u"|||"_s,
    u"Ямщик|Kutscher||coachman"_s,
    u"Taufe|Taufe, Taufe|Taufe|baptism"_s,
};

// Queries of the full-text search and words of the search by sound.
const struct
{
    const char *name;
    const char16_t *text;
    bool klang;
} Anfragen[] = {
    {"folded term", u"hausler", false},
    {"typed with umlaut and upper case", u"HÄUSLER", false},
    {"sharp s typed as ss", u"schultheiss", false},
    {"match ends in the sharp s", u"heis", false},
    {"accent ignored", u"pate", false},
    {"combining mark", u"cafe", false},
    {"first column holding the word", u"haus", false},
    {"after a line break", u"land", false},
    {"words in different columns", u"taufzeuge godparent", false},
    {"column of the first word", u"lord anno year", false},
    {"every word needed", u"pate kirche", false},
    {"a word in no column", u"hausler mayor", false},
    {"one letter", u"e", false},
    {"two letters", u"ha", false},
    {"ligature", u"aebel", false},
    {"o with stroke", u"elo", false},
    {"lower case grows in UTF-8", u"ⱥbc", false},
    {"beyond 16 bits", u"😀", false},
    {"Cyrillic", u"ямщ", false},
    {"separator never found", u"|", false},
    {"exact word", u"\"Paté\"", false},
    {"exact word without accent", u"\"Pate\"", false},
    {"exact word in other case", u"\"pate\"", false},
    {"exact with spaces", u"\"Anno Domini\"", false},
    {"exact and folded", u"\"Haus\" ohne", false},
    {"folded and exact", u"ohne \"Haus\"", false},
    {"exact across the line break", u"\",\no\"", false},
    {"exact combining mark alone", u"\"\u0301\"", false},
    {"combining mark only", u"\u0301", false},
    {"lone surrogate", u"\xD83D", false},
    {"lone surrogate in a word", u"x\xD83Dy", false},
    {"empty", u"", false},
    {"white space", u"  ", false},
    {"sound of Meier", u"Meier", true},
    {"sound of Mayr", u"Mayr", true},
    {"sound of Maass", u"Maass", true},
    {"sound of Fischer", u"Fischer", true},
    {"sound of Christ", u"Christ", true},
    {"sound of two words", u"Anno Domini", true},
    {"sound of one word of a term", u"Domini", true},
    {"sound of Ober", u"Ober", true},
    {"sound of Ebel", u"Ebel", true},
    {"sound of Ebelo", u"Ebelo", true},
    {"sound of Uvre", u"Uvre", true},
    {"sound of Strasse", u"Strasse", true},
    {"sound without letters", u"1750", true},
    {"sound of nothing", u"", true},
};

void anfragenAlsDaten()
{
    QTest::addColumn<QString>("anfrage");
    QTest::addColumn<bool>("klang");
    for (const auto &a : Anfragen)
        QTest::newRow(a.name) << QString::fromUtf16(a.text) << a.klang;
}

// What the index finds, searched in one part and in two, against the search of the table.
void vergleiche(const LexikonTabelle &t, const Volltextindex &index, const QString &anfrage, bool klang,
                qsizetype hoechstens = 1000)
{
    const Volltext::Ergebnis soll =
        klang ? Volltext::sucheKlang(t, anfrage, hoechstens) : Volltext::suche(t, anfrage, hoechstens);
    const Volltext::Ergebnis ist = klang ? index.sucheKlang(anfrage, hoechstens) : index.suche(anfrage, hoechstens);
    QCOMPARE(alsText(ist), alsText(soll));

    const Volltextindex::Anfrage a(anfrage, klang, hoechstens);
    const auto stand = index.stand();
    // The index alone, before anything is checked against the table: the same rows, each once.
    const Volltextindex::Fund roh = stand->finde(a);
    if (!roh.pruefen) {
        QCOMPARE(roh.anzahl, soll.anzahl);
        QCOMPARE(roh.treffer.size(), soll.treffer.size());
        for (size_t k = 0; k < roh.treffer.size(); ++k) {
            QCOMPARE(roh.treffer[k].row, soll.treffer[k].row);
            QCOMPARE(roh.treffer[k].column, soll.treffer[k].column);
        }
    }
    const Volltextindex::Fund zwei = Volltextindex::Stand::vereine({stand->finde(a, 0, 2), stand->finde(a, 1, 2)}, a);
    QCOMPARE(alsText(Volltextindex::vervollstaendige(t, anfrage, klang, zwei, hoechstens)), alsText(soll));
}

} // namespace

class VolltextindexTest : public QObject
{
    Q_OBJECT

private slots:
    // Every unit of the Basic Multilingual Plane is folded as Volltext::falte folds it.
    void falte_everyUnit_asVolltext()
    {
        for (char32_t u = 1; u < 0x10000; ++u) {
            if (QChar::isSurrogate(u))
                continue;
            const char16_t c = char16_t(u);
            const QString text = u"A"_s + QChar(c) + u"ẞ"_s;
            const QByteArray soll = Volltext::falte(text).toUtf8();
            const QByteArray ist = Volltextindex::falte(text.toUtf8());
            if (ist != soll)
                QFAIL(qPrintable(u"U+%1: %2 instead of %3"_s.arg(uint(u), 4, 16, QChar(u'0'))
                                     .arg(QString::fromUtf8(ist), QString::fromUtf8(soll))));
        }
        // ASCII in runs, which are folded eight bytes at a time.
        QByteArray ascii;
        for (char c = 1; c > 0; ++c)
            ascii += QByteArray(9, c) + "Ab";
        QCOMPARE(Volltextindex::falte(ascii), Volltext::falte(QString::fromLatin1(ascii)).toUtf8());
    }

    void suche_fresh_asTableSearch_data() { anfragenAlsDaten(); }
    void suche_fresh_asTableSearch()
    {
        QFETCH(QString, anfrage);
        QFETCH(bool, klang);
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(Lexikon));
        const Volltextindex index(t);
        vergleiche(t, index, anfrage, klang);
        vergleiche(t, index, anfrage, klang, 2);
    }

    // The index follows every kind of change of the table, and finds what the table
    // search finds after each.
    void suche_afterChanges_asTableSearch_data() { anfragenAlsDaten(); }
    void suche_afterChanges_asTableSearch()
    {
        QFETCH(QString, anfrage);
        QFETCH(bool, klang);
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(Lexikon));
        const Volltextindex index(t);

        t.setCell(0, 1, u"Kleinbauer ohne Haus"_s);
        t.setCell(3, 0, u"Meyer"_s);
        t.setCell(3, 0, u"Pâte"_s);
        t.setCell(9, 3, QString());
        vergleiche(t, index, anfrage, klang);

        t.removeRows(2, 2);
        t.removeRows(0, 1);
        vergleiche(t, index, anfrage, klang);

        t.appendRow(u"Mair"_s);
        t.setCell(t.lastRow(), 1, u"Pate, Haus"_s);
        t.haengeAn(zeilenAus({u"Maja|Taufe||"_s, u"Pathé|Haus ohne Land||"_s}));
        vergleiche(t, index, anfrage, klang);

        t.sortByColumn(0);
        vergleiche(t, index, anfrage, klang);
        t.setCell(4, 2, u"Schultheiß"_s);
        t.sortByColumn(1, Qt::DescendingOrder);
        vergleiche(t, index, anfrage, klang);

        t.verschiebeZeilen({{1, 2}, {6, 6}}, 10);
        t.verschiebeZeilen({{12, 13}}, 0);
        vergleiche(t, index, anfrage, klang);

        t.entferneBereiche({{0, 0}, {5, 7}});
        vergleiche(t, index, anfrage, klang);

        t.removeAllRows();
        vergleiche(t, index, anfrage, klang);
        t.ersetzeAlle(zeilenAus(Lexikon));
        vergleiche(t, index, anfrage, klang);
    }

    // Many edits leave many slots dead; the index is built anew on the way and still
    // finds what the table search finds.
    void suche_manyEdits_asTableSearch()
    {
        QStringList z;
        for (int i = 0; i < 3000; ++i)
            z << u"Begriff %1|Bedeutung %2|Art|english %3"_s.arg(i).arg(i * 7 % 1000).arg(i % 13);
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(z));
        const Volltextindex index(t);
        for (int k = 0; k < 2000; ++k) {
            const qint64 row = (k * 7919) % t.rowCount();
            t.setCell(row, 1, u"Taufe %1 Mayer"_s.arg(k));
            if (k % 500 == 0)
                t.removeRows(int(row), 3);
            if (k % 700 == 0)
                t.appendRow(u"Meier %1"_s.arg(k));
        }
        for (const QString &q : {u"taufe 19"_s, u"bedeutung 99"_s, u"english 12"_s, u"begriff 1"_s})
            vergleiche(t, index, q, false);
        vergleiche(t, index, u"Meier"_s, true);
        // The dead slots of the edits are not kept for ever.
        QVERIFY(index.speicher() < 3 * 3000 * 60);
    }

    // A large table reordered is indexed anew in slices between events; rows changed
    // meanwhile are read as they are when the build comes to them, or it begins again.
    void neuAufbauen_largeTable_inSlicesThenAsTableSearch()
    {
        QStringList z;
        for (int i = 0; i < 60'000; ++i)
            z << u"Begriff %1|Bedeutung %2|Art|Taufe %3"_s.arg(i).arg(i % 977).arg(i % 13);
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(z));
        Volltextindex index(t);
        QVERIFY(index.bereit());
        int geaendert = 0;
        QObject::connect(&index, &Volltextindex::geaendert, &index, [&] { ++geaendert; });
        const quint64 vorher = index.stand()->nummer();

        t.sortByColumn(1);
        QVERIFY(!index.bereit());
        QCOMPARE(geaendert, 1);
        QCOMPARE(index.stand()->nummer(), vorher);
        t.setCell(59'999, 0, u"Nachzügler"_s); // not read yet
        QTRY_VERIFY(index.bereit());
        QCOMPARE(geaendert, 3);
        vergleiche(t, index, u"nachzugler"_s, false);
        vergleiche(t, index, u"bedeutung 97"_s, false);

        t.sortByColumn(0, Qt::DescendingOrder);
        QTRY_VERIFY(index.bereit());
        t.sortByColumn(3);
        QVERIFY(!index.bereit());
        QCoreApplication::processEvents(); // a slice: row 0 is read, the build begins again
        t.setCell(0, 2, u"Frühschicht"_s);
        QTRY_VERIFY(index.bereit());
        vergleiche(t, index, u"fruhschicht"_s, false);
        t.sortByColumn(3, Qt::DescendingOrder);
        t.removeRows(10, 5);
        QTRY_VERIFY(index.bereit());
        vergleiche(t, index, u"taufe 12 begriff 4"_s, false);
        vergleiche(t, index, u"Begriff"_s, true);

        // Finished at once when asked.
        t.sortByColumn(1, Qt::DescendingOrder);
        QVERIFY(!index.bereit());
        index.fertigstellen();
        QVERIFY(index.bereit());
        vergleiche(t, index, u"bedeutung 5"_s, false);
    }

    // Rows edited in a block that is not the last: the edited row's old slot stays
    // dead there however often the row is edited, and rows removed before it shift the rest.
    void suche_editsInFullBlocks_asTableSearch()
    {
        QStringList z;
        for (int i = 0; i < 60'000; ++i)
            z << u"Begriff %1|Bedeutung %2|Art|Taufe %3"_s.arg(i).arg(i % 977).arg(i % 13);
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(z));
        Volltextindex index(t); // three megabytes of text: more than one block
        t.setCell(10, 1, u"Meyer zuerst"_s);
        t.setCell(10, 1, u"Mayr danach"_s);
        t.setCell(11, 0, u"Meier"_s);
        vergleiche(t, index, u"meyer"_s, false);
        vergleiche(t, index, u"mayr"_s, false);
        vergleiche(t, index, u"Meier"_s, true);
        t.removeRows(5, 2);
        t.setCell(8, 1, u"Mayr zuletzt"_s);
        vergleiche(t, index, u"mayr"_s, false);
        vergleiche(t, index, u"bedeutung 9"_s, false);
        vergleiche(t, index, u"Meier"_s, true);
    }

    // A search on another thread reads a snapshot: a change of the table after it was
    // taken does not reach it, and its rows are those of the table as it was.
    void stand_tableChangesAfterwards_snapshotUnchanged()
    {
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(Lexikon));
        const Volltextindex index(t);
        int geaendert = 0;
        QObject::connect(&index, &Volltextindex::geaendert, &index, [&] { ++geaendert; });
        const auto vorher = index.stand();
        const Volltextindex::Anfrage a(u"taufe"_s, false);
        const Volltextindex::Fund alt = vorher->finde(a);

        t.removeRows(0, 4);
        t.setCell(0, 0, u"Taufe"_s);
        t.sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(geaendert, 3);
        QVERIFY(index.stand()->nummer() != vorher->nummer());

        const Volltextindex::Fund nochmal = vorher->finde(a);
        QCOMPARE(nochmal.anzahl, alt.anzahl);
        QCOMPARE(nochmal.treffer, alt.treffer);
        QCOMPARE(vorher->zeilen(), qint64(Lexikon.size()));
        const Volltextindex::Fund neu = index.stand()->finde(a);
        QCOMPARE(neu.anzahl, Volltext::suche(t, u"taufe"_s).anzahl);
    }

    void finde_abbruch_givesUp()
    {
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(Lexikon));
        const Volltextindex index(t);
        const std::atomic<bool> abbruch{true};
        const Volltextindex::Fund f = index.stand()->finde(Volltextindex::Anfrage(u"a"_s, false), 0, 1, &abbruch);
        QVERIFY(f.abgebrochen);
        QCOMPARE(f.anzahl, qint64(0));
    }

    // The sound of terms with letters of all kinds beside the ones the phonetics knows:
    // read from the fold, or kept where the fold does not keep the letters.
    void sucheKlang_termsWithAnyLetter_asTableSearch()
    {
        QStringList z;
        for (char32_t u = 0x80; u < 0x2500; u += (u < 0x250 ? 1 : 7)) {
            if (QChar::isSurrogate(u))
                continue;
            const QString c{QChar(char16_t(u))};
            z << u"Ma"_s + c + u"er"_s << c + u"ber "_s + c << u"C"_s + c + u"s Tx"_s;
        }
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(z));
        const Volltextindex index(t);
        for (const QString &w :
             {u"Maier"_s, u"Mar"_s, u"Maer"_s, u"Maser"_s, u"Ber"_s, u"Cs"_s, u"Ks"_s, u"Kx"_s, u"Tx"_s, u"Zx"_s})
            vergleiche(t, index, w, true);
    }

    // Short terms of the letters whose digits depend on their neighbours, each sought by
    // its own sound: the phonetics read from the fold gives what the table search gives.
    void sucheKlang_neighbouringLetters_asTableSearch()
    {
        const QString buchstaben = u"ACDHKLPQRSTXZÄß"_s;
        QStringList z;
        for (const QChar a : buchstaben) {
            z << QString(a);
            for (const QChar b : buchstaben) {
                z << QString(a) + b;
                for (const QChar c : buchstaben)
                    z << QString(a) + b + c << QString(a) + b + u' ' + c;
            }
        }
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(z));
        const Volltextindex index(t);
        for (qsizetype i = 0; i < z.size(); i += 23)
            vergleiche(t, index, z[i], true);
    }

    // The index takes no more memory than the lexicon file of the same rows.
    void speicher_atMostTheFile()
    {
        QStringList z;
        for (int i = 0; i < 20'000; ++i)
            z << u"Hufenbauer%1|Ein Bauer mit einer Hufe Land, später Vollbauer.\nVgl. Kätner %2.|Subst.|farmer"_s
                     .arg(i)
                     .arg(i % 97);
        LexikonTabelle t;
        t.ersetzeAlle(zeilenAus(z));
        const Volltextindex index(t);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"l.LEX"_s);
        QCOMPARE(LexikonDatei::schreiben(datei, t).status, LexikonDatei::Gesichert::Status::Gesichert);
        QVERIFY2(index.speicher() <= QFileInfo(datei).size(),
                 qPrintable(u"%1 bytes for a file of %2"_s.arg(index.speicher()).arg(QFileInfo(datei).size())));
    }
};

QTEST_GUILESS_MAIN(VolltextindexTest)
#include "tst_volltextindex.moc"
