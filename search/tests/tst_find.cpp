#include "lexicon/LexikonTabelle.h"
#include "search/Suche.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

LexikonTabelle *tabelle(const QStringList &begriffe, QObject *parent)
{
    auto *t = new LexikonTabelle(parent);
    Zeilenspeicher z;
    for (const QString &b : begriffe)
        z.emplace_back(b, u"", u"", u"");
    t->ersetzeAlle(std::move(z));
    return t;
}

const QStringList Sortiert{"", "Abt", "Ahne", "Äbtissin", "Pate", "Taufe", "Taufzeuge", "Zunft"};

} // namespace

class SucheTest : public QObject
{
    Q_OBJECT

private slots:
    void find_data()
    {
        QTest::addColumn<QStringList>("begriffe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zeile");
        QTest::newRow("empty list") << QStringList{} << "a" << qint64(-1);
        QTest::newRow("one row") << QStringList{"Abt"} << "Abt" << qint64(-1);
        QTest::newRow("two rows, second") << QStringList{"a", "b"} << "b" << qint64(1);
        QTest::newRow("equal in other case") << QStringList{"Abt", "Pate", "Taufe", "Zunft"} << "taufe" << qint64(2);
        QTest::newRow("below all") << QStringList{"b", "c", "d"} << "a" << qint64(0);
        QTest::newRow("above all") << QStringList{"b", "c", "d"} << "zz" << qint64(2);
        QTest::newRow("empty text selects first empty cell") << Sortiert << "" << qint64(0);
        QTest::newRow("prefix lands on the first term with it") << Sortiert << "tau" << qint64(5);
        QTest::newRow("longer prefix") << Sortiert << "taufz" << qint64(6);
        QTest::newRow("between terms") << Sortiert << "Q" << qint64(5);
        // The sort puts Äbtissin among the A terms (Ä folds to A); typing agrees with it.
        QTest::newRow("umlaut as sorted") << QStringList{"Abt", "Äbtissin", "Ahne", "Zunft"} << "äbti" << qint64(1);
        QTest::newRow("umlaut folds to its base letter")
            << QStringList{"Abt", "Äbtissin", "Ahne", "Zunft"} << "Äbt" << qint64(0);
        QTest::newRow("umlaut typed as base letter")
            << QStringList{"Abt", "Äbtissin", "Ahne", "Zunft"} << "Abti" << qint64(1);
        // Of equal terms the first is found, whether the text is a prefix or the whole term.
        QTest::newRow("prefix of equal terms")
            << QStringList{"Abend", "Taufe", "Taufe", "Taufe", "Zeuge"} << "Tauf" << qint64(1);
        QTest::newRow("whole term of equal terms")
            << QStringList{"Abend", "Taufe", "taufe", "Taufe", "Zeuge"} << "Taufe" << qint64(1);
    }

    void find()
    {
        QFETCH(QStringList, begriffe);
        QFETCH(QString, text);
        QFETCH(qint64, zeile);
        const LexikonTabelle *t = tabelle(begriffe, this);
        QCOMPARE(Find(*t, text, 0), zeile);
    }

    // Sorted descending, the search runs the same way: the first row that begins with the
    // text or stands after it (is less).
    void find_absteigend_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zeile");
        QTest::newRow("whole term") << "abend" << qint64(5);
        QTest::newRow("first of equal terms") << "Taufe" << qint64(1);
        QTest::newRow("prefix lands on the first term with it") << "tau" << qint64(1);
        QTest::newRow("prefix of a term and its extension") << "Pate" << qint64(3);
        QTest::newRow("between terms") << "Q" << qint64(3);
        QTest::newRow("above all") << "zz" << qint64(0);
        QTest::newRow("below all") << "0" << qint64(7);
        QTest::newRow("empty text") << "" << qint64(0);
        QTest::newRow("umlaut folds to its base letter") << "Äbend" << qint64(5);
    }

    void find_absteigend()
    {
        QFETCH(QString, text);
        QFETCH(qint64, zeile);
        const QStringList begriffe{"Zeuge", "Taufe", "taufe", "Patenschaft", "Pate", "Abend", "Abbau", "Abb"};
        const LexikonTabelle *t = tabelle(begriffe, this);
        QCOMPARE(Find(*t, text, 0, Qt::DescendingOrder), zeile);
    }

    // Without a direction Find asks the table how its rows stand: a file may come in
    // either direction, or in none (written by hand, merged, sorted by another rule). It
    // lands on the first row that begins with the text, else where the text would stand.
    void find_ordnungDerTabelle_data()
    {
        QTest::addColumn<QStringList>("begriffe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("zeile");
        const QStringList absteigend{"Zeuge", "Taufe", "taufe", "Patenschaft", "Pate", "Abend", "Abbau", "Abb"};
        QTest::newRow("descending, whole term") << absteigend << "abend" << qint64(5);
        QTest::newRow("descending, first of equal terms") << absteigend << "Taufe" << qint64(1);
        QTest::newRow("descending, extension before the term") << absteigend << "abb" << qint64(6);
        QTest::newRow("descending, between terms") << absteigend << "Q" << qint64(3);
        const QStringList ungeordnet{"Pate", "Zehnt", "Abdecker", "Meier", "Ahne"};
        QTest::newRow("no order, whole term") << ungeordnet << "meier" << qint64(3);
        QTest::newRow("no order, prefix") << ungeordnet << "Ah" << qint64(4);
        QTest::newRow("no order, first row") << ungeordnet << "Pate" << qint64(0);
        QTest::newRow("no order, first of two with the prefix") << ungeordnet << "A" << qint64(2);
        QTest::newRow("no order, umlaut folds") << ungeordnet << u"Äh"_s << qint64(4);
        QTest::newRow("no order, between terms: the next one after it") << ungeordnet << "b" << qint64(3);
        QTest::newRow("no order, above all: the greatest") << ungeordnet << "zz" << qint64(1);
        QTest::newRow("no order, below all: the least") << ungeordnet << "0" << qint64(2);
        QTest::newRow("no order, empty text") << ungeordnet << "" << qint64(0);
        QTest::newRow("no order, first of equal greatest")
            << QStringList{"Abt", "taufe", "Ahne", "Taufe"} << "Taufen" << qint64(1);
        QTest::newRow("no order, first of equal next ones")
            << QStringList{"Zehnt", "pate", "Abt", "Pate"} << "B" << qint64(1);
        // Umlauts after z, as their bytes sort: a binary search would miss the term.
        const QStringList andereRegel{"Abt", "Ahne", "Zunft", "Äbtissin"};
        QTest::newRow("other rule, umlaut term") << andereRegel << "abti" << qint64(3);
        QTest::newRow("other rule, the term before it") << andereRegel << "abt" << qint64(0);
    }
    void find_ordnungDerTabelle()
    {
        QFETCH(QStringList, begriffe);
        QFETCH(QString, text);
        QFETCH(qint64, zeile);
        const LexikonTabelle *t = tabelle(begriffe, this);
        QCOMPARE(Find(*t, text, 0), zeile);
    }

    // A term changed after a sort puts the column out of order: Find still finds every term.
    void find_nachAenderungEinesBegriffs_findetJedenBegriff()
    {
        LexikonTabelle *t = tabelle({"Abt", "Ahne", "Meier", "Pate", "Zehnt"}, this);
        t->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(Find(*t, u"ahne"_s, 0), qint64(3));
        t->setCell(3, 0, u"Zins"_s); // Zehnt, Pate, Meier, Zins, Abt
        for (qint64 i = 0; i < t->rowCount(); ++i)
            QCOMPARE(Find(*t, t->cell(i, 0), 0), i);
        QCOMPARE(Find(*t, u"Ahne"_s, 0), qint64(2)); // gone: the next term after it
    }

    void findTrifftJedenBegriffEinerGrossenListe()
    {
        QStringList begriffe;
        for (int i = 0; i < 1000; ++i)
            begriffe << u"B%1"_s.arg(i, 4, 10, QChar(u'0'));
        const LexikonTabelle *t = tabelle(begriffe, this);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(Find(*t, begriffe[i].toLower(), 0), qint64(i));
        QCOMPARE(Find(*t, u"B0499x"_s, 0), qint64(500));

        std::reverse(begriffe.begin(), begriffe.end());
        const LexikonTabelle *ab = tabelle(begriffe, this);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(Find(*ab, begriffe[i].toLower(), 0, Qt::DescendingOrder), qint64(i));
        QCOMPARE(Find(*ab, u"B0499x"_s, 0, Qt::DescendingOrder), qint64(500));
        // Found in that order without being told it.
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(Find(*ab, begriffe[i], 0), qint64(i));

        // In no order at all: every term is found where it is.
        QStringList gemischt;
        for (int i = 0; i < 1000; ++i)
            gemischt << u"B%1"_s.arg(i * 7 % 1000, 4, 10, QChar(u'0'));
        const LexikonTabelle *ungeordnet = tabelle(gemischt, this);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(Find(*ungeordnet, gemischt[i].toLower(), 0), qint64(i));
        QCOMPARE(ungeordnet->cell(Find(*ungeordnet, u"B0499x"_s, 0), 0), u"B0500"_s);
    }

    void teiltext_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("treffer");
        QTest::newRow("from the top") << qint64(0) << "auf" << qint64(5);
        QTest::newRow("next hit") << qint64(6) << "auf" << qint64(6);
        QTest::newRow("no further hit") << qint64(7) << "auf" << qint64(-1);
        QTest::newRow("case ignored") << qint64(0) << "ZUNFT" << qint64(7);
        QTest::newRow("start -1 reads from row 0") << qint64(-1)
                                                   << ""
                                                      "Abt"
                                                   << qint64(1);
        QTest::newRow("start beyond the list") << qint64(100) << "a" << qint64(-1);
        QTest::newRow("empty text matches nothing") << qint64(0) << "" << qint64(-1);
    }

    void teiltext()
    {
        QFETCH(qint64, start);
        QFETCH(QString, text);
        QFETCH(qint64, treffer);
        const LexikonTabelle *t = tabelle(Sortiert, this);
        QCOMPARE(sucheTeiltext(*t, start, text), treffer);
    }

    // Terms of ASCII alone are searched as they are stored, others as text: both find what
    // the case-blind comparison finds, also across the two kinds.
    void teiltext_asciiUndAndere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("treffer");
        QTest::newRow("at the end of an ASCII term") << "GERN" << qint64(2);
        QTest::newRow("longer than every term") << "Zunftmeisterinnen" << qint64(-1);
        QTest::newRow("small letters of an umlaut") << "äR" << qint64(1);
        QTest::newRow("ASCII in a term with an umlaut") << "RGER" << qint64(1);
        QTest::newRow("umlaut in no ASCII term") << "ü" << qint64(-1);
        QTest::newRow("Kelvin sign folds to k") << "KK" << qint64(3);
        QTest::newRow("punctuation") << "-g" << qint64(0);
    }
    void teiltext_asciiUndAndere()
    {
        QFETCH(QString, text);
        QFETCH(qint64, treffer);
        const LexikonTabelle *t = tabelle({u"Zu-gang"_s, u"Ärger"_s, u"vergern"_s, u"K\u212A"_s}, this);
        QCOMPARE(sucheTeiltext(*t, 0, text), treffer);
    }
};

QTEST_GUILESS_MAIN(SucheTest)
#include "tst_find.moc"
