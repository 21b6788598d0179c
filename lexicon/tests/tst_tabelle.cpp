#include "lexicon/LexikonTabelle.h"
#include "lexicon/Sortierschluessel.h"

#include "TabellenText.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void fuelle(LexikonTabelle &t, const QStringList &begriffe)
{
    Zeilenspeicher z;
    for (const QString &b : begriffe)
        z.emplace_back(b, QString(u"d:" + b), QStringView(), QStringView());
    t.ersetzeAlle(std::move(z));
}

} // namespace

Q_DECLARE_METATYPE(LexikonTabelle::Ordnung)

class LexikonTabelleTest : public QObject
{
    Q_OBJECT

private slots:
    // The key of a cell as the table holds it (UTF-8) is the key of its text: eight ASCII
    // bytes at a time, letters at the edges of the alphabet, umlauts, ß, characters beyond
    // U+FFFF, and equal keys found for texts that differ only in letter case and accents.
    void schluesselAusUtf8_wieAusText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("edges of the alphabet") << u"@AZ[`az{~\x7f 09"_s;
        QTest::newRow("eight and more ASCII") << u"abcdefghijklmnopqrstuvwxyz ABCDEFGH"_s;
        QTest::newRow("umlauts between ASCII") << u"Häusler Straße Öl über Ärger"_s;
        QTest::newRow("beyond U+FFFF") << u"a\U0001F600b\U00010000"_s;
        QTest::newRow("Latin extended") << u"Łódź Œuvre Þing ıi Ĳ ẞ"_s;
        QTest::newRow("other scripts") << u"Ελλάδα Москва 東京"_s;
    }
    void schluesselAusUtf8_wieAusText()
    {
        QFETCH(QString, text);
        const QByteArray utf8 = text.toUtf8();
        QByteArray schluessel(2 * utf8.size() + 1, '\0');
        schluessel.truncate(Sortierschluessel::schreibenUtf8(utf8, schluessel.data()) - schluessel.constData());
        QCOMPARE(schluessel, Sortierschluessel::von(text));
        QCOMPARE(Sortierschluessel::gleichUtf8(utf8, text.toUpper().toUtf8()),
                 Sortierschluessel::von(text) == Sortierschluessel::von(text.toUpper()));
        QVERIFY(Sortierschluessel::gleichUtf8(utf8, utf8));
        // Against the beginnings of its own key and of others, as the typing search asks.
        const QByteArray ganz = Sortierschluessel::von(text);
        const QByteArrayList anfaenge{ganz.left(1), ganz.left(3), ganz,        QByteArray(ganz + "A"),
                                      "M",          "\x7f\x7f",   QByteArray()};
        for (const QByteArray &anfang : anfaenge) {
            const int erwartet = std::clamp(ganz.left(anfang.size()).compare(anfang), -1, 1);
            QCOMPARE(Sortierschluessel::vergleicheAnfangUtf8(utf8, anfang), erwartet);
        }
        QVERIFY(!Sortierschluessel::gleichUtf8(utf8, QByteArray(utf8 + "x")));
    }

    void leereTabelle()
    {
        LexikonTabelle t;
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(t.lastRow(), -1);
        QSignalSpy layout(&t, &QAbstractItemModel::layoutChanged);
        t.sortByColumn(0);
        QCOMPARE(layout.count(), 0);
    }

    // Reading a cell outside the table gives an empty text, as data() gives no value for
    // an invalid index, instead of reading memory that is not the table's.
    void cell_outsideTheTable_isEmpty_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("empty table, first cell") << 0 << 0 << 0;
        QTest::newRow("empty table, lastRow") << 0 << -1 << 0;
        QTest::newRow("one row, the second") << 1 << 1 << 0;
        QTest::newRow("many rows, one past the last") << 1000 << 1000 << 3;
        QTest::newRow("far past the last") << 2 << 1'000'000 << 1;
        QTest::newRow("column past the last") << 1 << 0 << 4;
        QTest::newRow("negative column") << 1 << 0 << -1;
    }
    void cell_outsideTheTable_isEmpty()
    {
        QFETCH(int, zeilen);
        QFETCH(int, row);
        QFETCH(int, column);
        LexikonTabelle t;
        QStringList begriffe;
        for (int i = 0; i < zeilen; ++i)
            begriffe << QString::number(i);
        fuelle(t, begriffe);
        QCOMPARE(t.cell(row, column), QStringView());
        QVERIFY(t.cell(row, column).isNull());
        // The cells inside are still there.
        if (zeilen > 0)
            QCOMPARE(t.cell(zeilen - 1, 0), QString::number(zeilen - 1));
    }

    void operationen()
    {
        LexikonTabelle t;
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        t.appendRow(u"Abt");
        QCOMPARE(t.lastRow(), 0);
        QCOMPARE(t.cell(0, 0), u"Abt");
        for (int c = 1; c < 4; ++c)
            QVERIFY(t.cell(0, c).isEmpty());

        t.appendRow(u"Ahne");
        t.appendRow(u"Amme");
        t.setCell(1, 1, u"Vorfahr\nzweite Zeile");
        t.setCell(1, 3, u"ancestor # with hash");
        QCOMPARE(t.cell(1, 0), u"Ahne");
        QCOMPARE(t.cell(1, 1), u"Vorfahr\nzweite Zeile");
        QCOMPARE(t.cell(1, 2), u"");
        QCOMPARE(t.cell(1, 3), u"ancestor # with hash");
        QCOMPARE(t.data(t.index(1, 3)).toString(), u"ancestor # with hash"_s);

        QVERIFY(t.removeRow(0));
        QCOMPARE(begriffe(t), (QStringList{"Ahne", "Amme"}));

        t.setHeadings(u"Term\tBedeutung");
        QCOMPARE(t.headerData(0, Qt::Horizontal).toString(), u"Term"_s);
        QCOMPARE(t.headerData(1, Qt::Horizontal).toString(), u"Bedeutung"_s);
        QCOMPARE(t.headerData(2, Qt::Horizontal).toString(), QString());

        t.removeAllRows();
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(t.heading(0), u"Term"_s);
    }

    // A cell written again and again, longer and shorter, in the row written last (which is
    // rewritten in its place) and in an earlier row (which is written anew): every other
    // cell and row stays as it was.
    void setCell_wiederholt_andereZellenBleiben()
    {
        LexikonTabelle t;
        t.ersetzeAlle(
            {Eintrag(u"Abt", u"Vorsteher", u"n", u"abbot"), Eintrag(u"Pate", u"Taufzeuge", u"", u"godparent")});
        const QStringList texte{u"Ä"_s, u"eine viel längere Bedeutung\nmit zwei Zeilen"_s, QString(), u"kurz"_s};
        for (const QString &text : texte) {
            for (int column = 0; column < Eintrag::Spalten; ++column) {
                const QStringList vorher = alsText(t);
                t.setCell(1, column, text);
                t.setCell(0, column, QString(text + u'!'));
                QStringList erwartet = vorher;
                for (int r = 0; r < 2; ++r) {
                    QStringList zellen = erwartet[r].split(u'|');
                    zellen[column] = r == 0 ? text + u'!' : text;
                    erwartet[r] = zellen.join(u'|');
                }
                QCOMPARE(alsText(t), erwartet);
            }
        }
    }

    void setDataSchreibtDieZelle()
    {
        LexikonTabelle t;
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fuelle(t, {"a", "b"});
        QSignalSpy geaendert(&t, &QAbstractItemModel::dataChanged);
        QVERIFY(t.setData(t.index(1, 2), u"Beruf"_s));
        QCOMPARE(t.cell(1, 2), u"Beruf");
        QCOMPARE(geaendert.count(), 1);
        QVERIFY(t.setData(t.index(1, 2), u"Beruf"_s));
        QCOMPARE(geaendert.count(), 1); // no signal for the same text
    }

    // A view is given a cell's beginning to show, whatever its size; editing gets it whole.
    void data_anzeige_nurDerAnfangEinerRiesigenZelle_data()
    {
        QTest::addColumn<QString>("zelle");
        QTest::addColumn<bool>("ganz");
        QTest::newRow("short") << u"Abt"_s << true;
        QTest::newRow("as long as shown") << QString(LexikonTabelle::GezeigtHoechstens, u'x') << true;
        QTest::newRow("one more") << QString(LexikonTabelle::GezeigtHoechstens + 1, u'x') << false;
        QTest::newRow("more bytes than shown, not more characters")
            << QString(LexikonTabelle::GezeigtHoechstens, u'€') << true;
        QTest::newRow("umlauts, one more") << QString(LexikonTabelle::GezeigtHoechstens + 1, u'ä') << false;
        QTest::newRow("megabytes") << QString(u"Anfang "_s + QString(3'000'000, u'z')) << false;
    }
    void data_anzeige_nurDerAnfangEinerRiesigenZelle()
    {
        QFETCH(QString, zelle);
        QFETCH(bool, ganz);
        LexikonTabelle t;
        Zeilenspeicher z;
        z.emplace_back(u"a", zelle, u"", u"");
        t.ersetzeAlle(std::move(z));
        const QString gezeigt = t.index(0, 1).data(Qt::DisplayRole).toString();
        QCOMPARE(gezeigt, ganz ? zelle : zelle.first(LexikonTabelle::GezeigtHoechstens) + u"…");
        QCOMPARE(t.index(0, 1).data(Qt::EditRole).toString(), zelle);
    }

    void sortierschluessel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("schluessel");
        QTest::newRow("lower case") << u"apfel"_s << QByteArray("APFEL");
        QTest::newRow("umlauts") << u"Ähre öde Über"_s << QByteArray("AHRE ODE UBER");
        QTest::newRow("sharp s") << u"Straße"_s << QByteArray("STRASSE");
        QTest::newRow("accents") << u"école Ça"_s << QByteArray("ECOLE CA");
        QTest::newRow("ligatures") << u"Æsop œuvre"_s << QByteArray("AESOP OEUVRE");
        QTest::newRow("no base letter") << u"a€b"_s
                                        << QByteArray("A\x7f"
                                                      "B");
    }

    void sortierschluessel()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, schluessel);
        QCOMPARE(Sortierschluessel::von(text), schluessel);
    }

    void gleicherSchluessel_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("gleich");
        QTest::newRow("other case") << "Taufe"
                                    << "TAUFE" << true;
        QTest::newRow("not letters that differ in bit 5") << "a@"
                                                          << "a`" << false;
        QTest::newRow("brackets") << "["
                                  << "{" << false;
        QTest::newRow("prefix") << "Tauf"
                                << "Taufe" << false;
        QTest::newRow("empty and not") << ""
                                       << "a" << false;
        QTest::newRow("umlaut and base letter") << u"Ärger"_s << "arger" << true;
        QTest::newRow("sharp s and SS") << u"Straße"_s << "STRASSE" << true;
        QTest::newRow("after the same ASCII start") << u"abß"_s << "abs" << false;
        QTest::newRow("scripts the key does not fold") << u"Москва"_s << u"Лондон"_s << true;
    }

    void gleicherSchluessel()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, gleich);
        QCOMPARE(Sortierschluessel::gleichUtf8(a.toUtf8(), b.toUtf8()), gleich);
        QCOMPARE(Sortierschluessel::gleichUtf8(b.toUtf8(), a.toUtf8()), gleich);
        QCOMPARE(Sortierschluessel::vergleiche(a, b) == 0, gleich);
    }

    // Comparing two cells as the table holds them (UTF-8) gives what comparing their keys
    // gives, also where the ASCII at the start ends and folding begins.
    void vergleicheUtf8_wieDieSchluessel_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("other case") << "Taufe"
                                    << "TAUFE";
        QTest::newRow("first letter") << "Abt"
                                      << "zunft";
        QTest::newRow("prefix") << "Tauf"
                                << "Taufe";
        QTest::newRow("empty and not") << ""
                                       << "a";
        QTest::newRow("not letters that differ in bit 5") << "a@"
                                                          << "a`";
        QTest::newRow("umlaut folds before the next letter") << u"Äbtissin"_s << "Ahne";
        QTest::newRow("sharp s as two letters") << u"abß"_s << "abst";
        QTest::newRow("sharp s against SS") << u"Straße"_s << "STRASSE";
        QTest::newRow("unknown character after the tilde") << u"aЖ"_s << "a~";
        QTest::newRow("beyond U+FFFF") << u"a😀"_s << u"aЖЖ"_s;
        QTest::newRow("umlauts that differ in their second byte") << u"Göttzaun"_s << u"Gätt"_s;
        QTest::newRow("same bytes up to an umlaut and its base letter") << u"Kornlingsä"_s << u"Kornlingsb"_s;
        QTest::newRow("difference after a long common start")
            << QString(u"x"_s.repeated(100) + u"ä") << QString(u"X"_s.repeated(100) + u"b");
    }
    void vergleicheUtf8_wieDieSchluessel()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        const int erwartet = std::clamp(Sortierschluessel::von(a).compare(Sortierschluessel::von(b)), -1, 1);
        QCOMPARE(std::clamp(Sortierschluessel::vergleicheUtf8(a.toUtf8(), b.toUtf8()), -1, 1), erwartet);
        QCOMPARE(std::clamp(Sortierschluessel::vergleicheUtf8(b.toUtf8(), a.toUtf8()), -1, 1), -erwartet);
        QCOMPARE(Sortierschluessel::vergleicheUtf8(a.toUtf8(), a.toUtf8()), 0);
    }

    // The table tells how its rows stand by a column, as a file put them: the typing search
    // relies on it.
    void ordnung_wieDieZeilenStehen_data()
    {
        using O = LexikonTabelle::Ordnung;
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<O>("ordnung");
        QTest::newRow("empty") << QStringList{} << O::Aufsteigend;
        QTest::newRow("one row") << QStringList{"Zunft"} << O::Aufsteigend;
        QTest::newRow("ascending") << QStringList{"Abt", "ahne", "Pate", "Zehnt"} << O::Aufsteigend;
        QTest::newRow("descending") << QStringList{"Zehnt", "Pate", "ahne", "Abt"} << O::Absteigend;
        QTest::newRow("descending with equal keys")
            << QStringList{"Zehnt", "pate", "Pate", "PATE", "Abt"} << O::Absteigend;
        QTest::newRow("all keys equal") << QStringList{"Pate", "PATE", "pate"} << O::Aufsteigend;
        QTest::newRow("neither") << QStringList{"Abt", "Zehnt", "Pate"} << O::Ungeordnet;
        QTest::newRow("out of order only in the last row")
            << QStringList{"Abt", "Ahne", "Pate", "Zehnt", "Meier"} << O::Ungeordnet;
        // Sorted by another rule (umlauts after z, as their bytes are): not by the list's.
        QTest::newRow("umlaut after z") << QStringList{"Abt", "Ahne", "Zunft", "Äbtissin"} << O::Ungeordnet;
        QTest::newRow("umlaut as its base letter") << QStringList{"Abt", "Äbtissin", "Ahne", "Zunft"} << O::Aufsteigend;
    }
    void ordnung_wieDieZeilenStehen()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(LexikonTabelle::Ordnung, ordnung);
        LexikonTabelle t;
        fuelle(t, zeilen);
        QCOMPARE(t.ordnung(0), ordnung);
        QCOMPARE(t.ordnung(0), ordnung); // asked again, known
    }

    // What the table knows of its order follows every change of the rows.
    void ordnung_folgtJederAenderung()
    {
        using O = LexikonTabelle::Ordnung;
        LexikonTabelle t;
        fuelle(t, {"Pate", "Abt", "Zehnt", "Meier"});
        QCOMPARE(t.ordnung(0), O::Ungeordnet);
        // The meanings "d:<term>" follow the terms: sorted by one, sorted by the other.
        t.sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(t.ordnung(0), O::Absteigend);
        QCOMPARE(t.ordnung(1), O::Absteigend);
        t.setCell(1, 1, u"a"_s); // another column: the terms stay in order
        QCOMPARE(t.ordnung(0), O::Absteigend);
        QCOMPARE(t.ordnung(1), O::Ungeordnet);
        t.setCell(3, 0, u"Zz"_s);
        QCOMPARE(t.ordnung(0), O::Ungeordnet);
        t.sortByColumn(0);
        QCOMPARE(t.ordnung(0), O::Aufsteigend);
        t.verschiebeZeilen({{0, 0}}, 4); // the first row dragged to the end
        QCOMPARE(t.ordnung(0), O::Ungeordnet);
        t.removeRow(3);
        QCOMPARE(t.ordnung(0), O::Aufsteigend);
        t.appendRow(u"Abt"_s);
        QCOMPARE(t.ordnung(0), O::Ungeordnet);
        fuelle(t, {"Zehnt", "Abt"});
        QCOMPARE(t.ordnung(0), O::Absteigend);
    }

    void sortiertNachDerVergleichsregel()
    {
        LexikonTabelle t;
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fuelle(t, {"9", "Zunft", "apfel", "10", "Äbtissin", " Leerzeichen", "Abt", "APFEL", "Apfel", "Ahne"});
        t.sortByColumn(0);
        const QStringList r = begriffe(t);
        QCOMPARE(r.first(), u" Leerzeichen"_s);
        QVERIFY(r.indexOf(u"10") < r.indexOf(u"9"));
        QVERIFY(r.indexOf(u"9") < r.indexOf(u"Abt"));
        // Ä folds to A: Äbtissin sorts between Abt and Ahne.
        QVERIFY(r.indexOf(u"Abt") < r.indexOf(u"Äbtissin"));
        QVERIFY(r.indexOf(u"Äbtissin") < r.indexOf(u"Ahne"));
        // apfel, Apfel and APFEL are equal keys and stand together, in their former order.
        const qsizetype a = r.indexOf(u"apfel");
        QCOMPARE(r.mid(a, 3), (QStringList{"apfel", "APFEL", "Apfel"}));
        QCOMPARE(r.last(), u"Zunft"_s);
        // The other cells go with their rows.
        for (qint64 i = 0; i < t.rowCount(); ++i)
            QCOMPARE(t.cell(i, 1), QString(u"d:" + t.cell(i, 0)));

        t.sortByColumn(0, Qt::DescendingOrder);
        const QStringList ab = begriffe(t);
        QCOMPARE(ab.first(), u"Zunft"_s);
        QCOMPARE(ab.last(), u" Leerzeichen"_s);
        // Equal keys keep their order in either direction.
        QCOMPARE(ab.mid(ab.indexOf(u"apfel"), 3), (QStringList{"apfel", "APFEL", "Apfel"}));
    }

    void sortierenNachAndererSpalte()
    {
        LexikonTabelle t;
        t.ersetzeAlle({Eintrag(u"a", u"", u"z", u""), Eintrag(u"b", u"", u"m", u""), Eintrag(u"c", u"", u"A", u"")});
        t.sortByColumn(2);
        QCOMPARE(begriffe(t), (QStringList{"c", "b", "a"}));
    }

    void sortierenHaeltPersistenteIndizes()
    {
        LexikonTabelle t;
        fuelle(t, {"c", "a", "b"});
        const QPersistentModelIndex c(t.index(0, 1));
        t.sortByColumn(0);
        QCOMPARE(c.row(), 2);
        QCOMPARE(c.data().toString(), u"d:c"_s);
    }

    void entferneBereiche_data()
    {
        QTest::addColumn<QList<int>>("bereiche"); // pairs first,last
        QTest::addColumn<QStringList>("rest");
        QTest::newRow("none") << QList<int>{} << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        QTest::newRow("one row") << QList<int>{0, 0} << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        QTest::newRow("rows 2, 5 and 7") << QList<int>{2, 2, 5, 5, 7, 7}
                                         << QStringList{"0", "1", "3", "4", "6", "8", "9"};
        QTest::newRow("many pieces (one pass)")
            << QList<int>{0, 0, 2, 2, 4, 4, 6, 6, 8, 8, 9, 9, 1, 1, 3, 3, 5, 5} << QStringList{"7"};
        QTest::newRow("all") << QList<int>{0, 9} << QStringList{};
    }

    void entferneBereiche()
    {
        QFETCH(QList<int>, bereiche);
        QFETCH(QStringList, rest);
        LexikonTabelle t;
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fuelle(t, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
        LexikonTabelle::Bereiche b;
        for (int i = 0; i + 1 < bereiche.size(); i += 2)
            b.emplace_back(bereiche[i], bereiche[i + 1]);
        std::sort(b.begin(), b.end());
        t.entferneBereiche(b);
        QCOMPARE(begriffe(t), rest);
    }

    void entferneWiederholungen_vergleichtMitDemUrspruenglichenVorgaenger()
    {
        LexikonTabelle t;
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fuelle(t, {"a", "a", "a", "b", "c", "c", "a"});
        t.entferneWiederholungen([](const Eintrag &x, const Eintrag &y) { return x.cell(0) == y.cell(0); });
        QCOMPARE(begriffe(t), (QStringList{"a", "b", "c", "a"}));
    }

    // The runs of equal keys that a sort finds are kept for the duplicate commands; every
    // change of the rows must forget them.
    void laufEnde_folgtJederAenderung_data()
    {
        QTest::addColumn<QString>("aenderung");
        for (const char *a : {"none", "setCell", "appendRow", "removeRow", "haengeAn", "entferneBereiche",
                              "verschiebeZeilen", "entferneWiederholungen", "sort by another column"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }

    void laufEnde_folgtJederAenderung()
    {
        QFETCH(QString, aenderung);
        LexikonTabelle t;
        fuelle(t, {"b", "A", "c", "B", "a"});
        t.sortByColumn(0);
        QCOMPARE(begriffe(t), (QStringList{"A", "a", "b", "B", "c"}));
        if (aenderung == u"setCell")
            t.setCell(1, 0, u"x");
        else if (aenderung == u"appendRow")
            t.appendRow(u"C");
        else if (aenderung == u"removeRow")
            QVERIFY(t.removeRow(0));
        else if (aenderung == u"haengeAn")
            t.haengeAn(Zeilenspeicher{Eintrag(u"C", u"", u"", u"")});
        else if (aenderung == u"entferneBereiche")
            t.entferneBereiche({{0, 0}});
        else if (aenderung == u"verschiebeZeilen")
            t.verschiebeZeilen({{4, 4}}, 1);
        else if (aenderung == u"entferneWiederholungen")
            t.entferneWiederholungen([](const Eintrag &x, const Eintrag &y) { return x.cell(0) == y.cell(0); });
        else if (aenderung == u"sort by another column")
            t.sortByColumn(1, Qt::DescendingOrder);

        // A table of the same rows that never saw a sort works the runs out from the texts.
        LexikonTabelle frisch;
        frisch.ersetzeAlle(t.zeilen());
        for (int column : {0, 1}) {
            for (qint64 i = 0; i < t.rowCount(); ++i)
                QCOMPARE(t.laufEnde(i, column), frisch.laufEnde(i, column));
        }
        if (aenderung == u"none")
            QCOMPARE(t.laufEnde(0, 0), 2);
    }

    void verschiebeZeilen()
    {
        LexikonTabelle t;
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fuelle(t, {"0", "1", "2", "3", "4", "5"});
        const QPersistentModelIndex vier(t.index(4, 0));
        t.verschiebeZeilen({{1, 1}, {4, 4}}, 3);
        QCOMPARE(begriffe(t), (QStringList{"0", "2", "1", "4", "3", "5"}));
        QCOMPARE(vier.row(), 3);
        t.verschiebeZeilen({{0, 1}}, t.rowCount());
        QCOMPARE(begriffe(t), (QStringList{"1", "4", "3", "5", "0", "2"}));
    }

    void haengeAn()
    {
        LexikonTabelle t;
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        fuelle(t, {"a"});
        Zeilenspeicher neu;
        neu.emplace_back(u"b", u"", u"", u"");
        t.haengeAn(std::move(neu));
        QCOMPARE(begriffe(t), (QStringList{"a", "b"}));
    }
};

QTEST_GUILESS_MAIN(LexikonTabelleTest)
#include "tst_tabelle.moc"
