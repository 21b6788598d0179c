// The search as the user types: the result comes from other threads, only that of the
// last query and only for the table as it is.

#include "lexicon/LexikonTabelle.h"
#include "search/Volltext.h"
#include "search/Volltextsuche.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Rows "Taufe 0" … with every third also holding "Pate", and a meaning each.
Zeilenspeicher zeilen(int anzahl)
{
    Zeilenspeicher z;
    for (int i = 0; i < anzahl; ++i)
        z.emplace_back(u"Taufe %1"_s.arg(i), i % 3 == 0 ? u"Pate, Täufling"_s : u"Kirche"_s, u"Subst."_s, u"baptism"_s);
    return z;
}

QList<qint64> reihen(const Volltext::Ergebnis &e)
{
    QList<qint64> r;
    for (const Volltext::Treffer &t : e.treffer)
        r << t.row;
    return r;
}

Volltext::Ergebnis letztes(const QSignalSpy &spy)
{
    return spy.last().first().value<Volltext::Ergebnis>();
}

} // namespace

Q_DECLARE_METATYPE(Volltext::Ergebnis)

class VolltextsucheTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Volltext::Ergebnis>(); }

    void suche_query_reportsTheTableSearch_data()
    {
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<bool>("klang");
        QTest::newRow("folded") << u"pate"_s << false;
        QTest::newRow("two words") << u"taufling taufe 1"_s << false;
        QTest::newRow("exact word, checked against the table") << u"\"Täufling\" 2"_s << false;
        QTest::newRow("exact word nowhere as typed") << u"\"täufling\""_s << false;
        QTest::newRow("by sound") << u"Taufe"_s << true;
        QTest::newRow("no word") << u" "_s << false;
    }
    void suche_query_reportsTheTableSearch()
    {
        QFETCH(QString, anfrage);
        QFETCH(bool, klang);
        LexikonTabelle t;
        t.ersetzeAlle(zeilen(3000));
        Volltextsuche suche(t);
        QSignalSpy spy(&suche, &Volltextsuche::gefunden);
        suche.suche(anfrage, klang);
        QTRY_COMPARE(spy.size(), 1);
        QVERIFY(!suche.laeuft());
        const Volltext::Ergebnis soll = klang ? Volltext::sucheKlang(t, anfrage) : Volltext::suche(t, anfrage);
        const Volltext::Ergebnis ist = letztes(spy);
        QCOMPARE(ist.anzahl, soll.anzahl);
        QCOMPARE(reihen(ist), reihen(soll));
        for (size_t k = 0; k < ist.treffer.size(); ++k)
            QCOMPARE(ist.treffer[k].column, soll.treffer[k].column);
    }

    // A query typed over one still running: only the newer reports.
    void suche_newerQuery_olderGivenUp()
    {
        LexikonTabelle t;
        t.ersetzeAlle(zeilen(3000));
        Volltextsuche suche(t);
        QSignalSpy spy(&suche, &Volltextsuche::gefunden);
        suche.suche(u"t"_s, false);
        suche.suche(u"ta"_s, false);
        suche.suche(u"pate 12"_s, false);
        QTRY_COMPARE(spy.size(), 1);
        QTest::qWait(50);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(letztes(spy).anzahl, Volltext::suche(t, u"pate 12"_s).anzahl);
    }

    // The table changes while the search runs: what comes is the search of the changed
    // table, and each later change brings the last query's hits anew.
    void suche_tableChanges_searchedAgain()
    {
        LexikonTabelle t;
        t.ersetzeAlle(zeilen(3000));
        Volltextsuche suche(t);
        QSignalSpy spy(&suche, &Volltextsuche::gefunden);
        suche.suche(u"pate"_s, false);
        t.removeRows(0, 3);
        t.setCell(1, 1, u"Pate"_s);
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(reihen(letztes(spy)), reihen(Volltext::suche(t, u"pate"_s)));
        QCOMPARE(reihen(letztes(spy)).mid(0, 3), (QList<qint64>{0, 1, 3}));

        t.sortByColumn(0, Qt::DescendingOrder);
        QVERIFY(suche.laeuft());
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(reihen(letztes(spy)), reihen(Volltext::suche(t, u"pate"_s)));

        // An exact word, whose rows are checked against the table.
        suche.suche(u"\"Pate\""_s, false);
        t.setCell(0, 1, u"Pate"_s);
        QTRY_COMPARE(spy.size(), 3);
        QTest::qWait(50);
        QCOMPARE(spy.size(), 3);
        QCOMPARE(reihen(letztes(spy)), reihen(Volltext::suche(t, u"\"Pate\""_s)));
    }

    void halt_searchRunning_nothingReported()
    {
        LexikonTabelle t;
        t.ersetzeAlle(zeilen(3000));
        Volltextsuche suche(t);
        QSignalSpy spy(&suche, &Volltextsuche::gefunden);
        suche.suche(u"pate"_s, false);
        suche.halt();
        QVERIFY(!suche.laeuft());
        t.setCell(0, 0, u"Pate"_s);
        QTest::qWait(50);
        QCOMPARE(spy.size(), 0);
    }
};

QTEST_GUILESS_MAIN(VolltextsucheTest)
#include "tst_volltextsuche.moc"
