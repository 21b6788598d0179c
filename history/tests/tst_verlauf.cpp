#include "history/Verlauf.h"

#include "TabellenText.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Schritt = std::function<void(LexikonTabelle &)>;

// Twenty rows with repeated terms, so that the duplicate removals find some.
Zeilenspeicher beispiel()
{
    Zeilenspeicher z;
    for (int i = 0; i < 20; ++i) {
        const QString b = u"Begriff %1"_s.arg((i * 7) % 13);
        z.emplace_back(b, u"Bedeutung %1\nzweite Zeile"_s.arg(i % 5), i % 3 ? u"m"_s : u"f"_s, u"meaning %1"_s.arg(i));
    }
    return z;
}

Zeilenspeicher weitere(int n)
{
    Zeilenspeicher z;
    for (int i = 0; i < n; ++i)
        z.emplace_back(u"Neu %1"_s.arg(i % 4), u"neu"_s, QString(), u"new"_s);
    return z;
}

// Every second row of the table, as ranges: more ranges than the table sends one signal each.
LexikonTabelle::Bereiche jedeZweite(const LexikonTabelle &t)
{
    LexikonTabelle::Bereiche b;
    for (qint64 r = 1; r <= t.lastRow(); r += 2)
        b.emplace_back(r, r);
    return b;
}

int gleicheBegriffe(const Zeilenspeicher &z, size_t a, size_t b)
{
    return z.zelle(a, 0).compare(z.zelle(b, 0));
}

} // namespace

Q_DECLARE_METATYPE(Schritt)

class VerlaufTest : public QObject
{
    Q_OBJECT

private slots:
    // Each kind of change, undone and redone: the table is cell for cell and row for row
    // what it was, both ways, and the views hear of it correctly (the model tester).
    void jedeAenderung_zurueckUndNochmal_data()
    {
        QTest::addColumn<Schritt>("schritt");
        QTest::newRow("cell") << Schritt([](LexikonTabelle &t) { t.setCell(3, 1, u"neu\nzweite"_s); });
        QTest::newRow("cell emptied") << Schritt([](LexikonTabelle &t) { t.setCell(0, 0, QString()); });
        QTest::newRow("new row") << Schritt([](LexikonTabelle &t) { t.appendRow(u"Zuletzt"_s); });
        QTest::newRow("new row then its cells") << Schritt([](LexikonTabelle &t) {
            t.appendRow(QString());
            t.setCell(t.lastRow(), 0, u"Zuletzt"_s);
            t.setCell(t.lastRow(), 1, u"eine Bedeutung"_s);
        });
        QTest::newRow("removeRows") << Schritt([](LexikonTabelle &t) { t.removeRows(4, 3); });
        QTest::newRow("few ranges") << Schritt([](LexikonTabelle &t) {
            t.entferneBereiche({{0, 1}, {5, 5}, {19, 19}});
        });
        QTest::newRow("many ranges") << Schritt([](LexikonTabelle &t) { t.entferneBereiche(jedeZweite(t)); });
        QTest::newRow("all rows") << Schritt([](LexikonTabelle &t) { t.entferneBereiche({{0, t.lastRow()}}); });
        QTest::newRow("repeated neighbours") << Schritt([](LexikonTabelle &t) {
            t.sortByColumn(0);
            t.entferneWiederholungen([](const Eintrag &a, const Eintrag &b) { return a.cell(0) == b.cell(0); });
        });
        QTest::newRow("equal keys") << Schritt([](LexikonTabelle &t) {
            t.sortByColumn(0);
            t.entferneWiederholungen(0, gleicheBegriffe);
        });
        QTest::newRow("merge, sort, duplicates") << Schritt([](LexikonTabelle &t) {
            t.haengeAn(weitere(12));
            t.sortByColumn(0, Qt::DescendingOrder);
            t.entferneWiederholungen(0, gleicheBegriffe);
        });
        QTest::newRow("rows dragged down") << Schritt([](LexikonTabelle &t) {
            t.verschiebeZeilen({{0, 2}, {7, 7}}, 15);
        });
        QTest::newRow("rows dragged to the end") << Schritt([](LexikonTabelle &t) {
            t.verschiebeZeilen({{10, 12}}, t.rowCount());
        });
    }
    void jedeAenderung_zurueckUndNochmal()
    {
        QFETCH(Schritt, schritt);
        LexikonTabelle t;
        QAbstractItemModelTester pruefer(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        t.ersetzeAlle(beispiel());
        Verlauf v(t);
        const QStringList vorher = alsText(t);
        {
            Verlauf::Befehl befehl(v, u"Befehl"_s);
            schritt(t);
        }
        const QStringList nachher = alsText(t);
        QVERIFY(nachher != vorher);
        QCOMPARE(v.stapel().count(), 1);
        QCOMPARE(v.stapel().undoText(), u"Befehl"_s);
        for (int runde = 0; runde < 2; ++runde) {
            v.rueckgaengig();
            QCOMPARE(alsText(t), vorher);
            v.wiederholen();
            QCOMPARE(alsText(t), nachher);
        }
    }

    // A long chain of changes of every kind, each a step of its own or made without a
    // command, with undo and redo between them: each undo and redo gives the state the
    // table had at that place of the history; in the end, undone to the start, the table
    // is the one loaded, and redone, the last one.
    void langeKette_ganzZurueckUndVor()
    {
        LexikonTabelle t;
        QAbstractItemModelTester pruefer(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        t.ersetzeAlle(beispiel());
        Verlauf v(t);
        QRandomGenerator zufall(4711);
        std::vector<QStringList> staende{alsText(t)};
        for (int i = 0; i < 400; ++i) {
            const int n = t.rowCount();
            const auto r = [&] { return qint64(zufall.bounded(std::max(n, 1))); };
            switch (zufall.bounded(10)) {
            case 0:
                if (n > 0)
                    t.setCell(r(), int(zufall.bounded(4)), u"Text %1"_s.arg(i));
                break;
            case 1:
                t.appendRow(u"Zeile %1"_s.arg(i));
                break;
            case 2:
                if (n > 2) {
                    const qint64 a = r();
                    t.entferneBereiche({{a, std::min<qint64>(a + 1, n - 1)}});
                }
                break;
            case 3:
                if (n > 4)
                    t.entferneBereiche(jedeZweite(t));
                break;
            case 4:
                t.sortByColumn(int(zufall.bounded(4)), zufall.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder);
                break;
            case 5:
                t.haengeAn(weitere(int(zufall.bounded(1, 9))));
                break;
            case 6:
                if (n > 3)
                    t.verschiebeZeilen({{0, 0}, {2, 2}}, n);
                break;
            case 7: {
                Verlauf::Befehl b(v, u"Doppelte"_s);
                t.sortByColumn(0);
                t.entferneWiederholungen(0, gleicheBegriffe);
                break;
            }
            case 8:
            case 9:
                if (zufall.bounded(2))
                    v.rueckgaengig();
                else
                    v.wiederholen();
                QCOMPARE(alsText(t), staende[size_t(v.stapel().index())]);
                continue;
            }
            // A new step drops the steps undone before it; a sort joins the step before it,
            // so the state that step leaves is the sorted one.
            staende.resize(size_t(v.stapel().count()) + 1);
            staende[size_t(v.stapel().index())] = alsText(t);
        }
        for (int i = v.stapel().index(); i > 0; --i) {
            v.rueckgaengig();
            QCOMPARE(alsText(t), staende[size_t(i - 1)]);
        }
        while (v.stapel().canRedo()) {
            v.wiederholen();
            QCOMPARE(alsText(t), staende[size_t(v.stapel().index())]);
        }
        QCOMPARE(alsText(t), staende.back());
    }

    // A sort is no step: undoing the edit before it brings back the order the edit left
    // as well, and redoing it sorts again.
    void sortierung_gehoertZumSchrittDavor()
    {
        LexikonTabelle t;
        t.ersetzeAlle(beispiel());
        Verlauf v(t);
        const QStringList geladen = alsText(t);
        t.setCell(0, 0, u"Zzz"_s);
        const QStringList bearbeitet = alsText(t);
        t.sortByColumn(0);
        t.sortByColumn(2, Qt::DescendingOrder);
        const QStringList sortiert = alsText(t);
        QCOMPARE(v.stapel().count(), 1);
        v.rueckgaengig();
        QCOMPARE(alsText(t), geladen);
        v.wiederholen();
        QCOMPARE(alsText(t), sortiert);
        QVERIFY(sortiert != bearbeitet);
    }

    // Sorting after an undo: the undone step was made on the former order and can no
    // longer be redone; the step before it can still be undone exactly.
    void sortierungNachRueckgaengig_verwirftWiederholbares()
    {
        LexikonTabelle t;
        t.ersetzeAlle(beispiel());
        Verlauf v(t);
        t.setCell(1, 0, u"Erster"_s);
        const QStringList nachErstem = alsText(t);
        t.removeRows(0, 5);
        v.rueckgaengig();
        QCOMPARE(alsText(t), nachErstem);
        t.sortByColumn(3);
        QVERIFY(!v.stapel().canRedo());
        QCOMPARE(v.stapel().count(), 1);
        v.rueckgaengig();
        QCOMPARE(t.cell(1, 0), u"Begriff 7"_s);
        QCOMPARE(alsText(t), alsText([] {
                     LexikonTabelle g;
                     g.ersetzeAlle(beispiel());
                     return Zeilenspeicher(g.zeilen());
                 }()));
    }

    // Merged rows taken back and then dropped by a new step give their text's memory back;
    // removed rows a step still holds keep theirs, so that undo brings them back whole.
    void verworfeneZeilen_gebenIhrenTextFrei()
    {
        LexikonTabelle t;
        t.ersetzeAlle(beispiel());
        Verlauf v(t);
        const size_t vorher = t.zeilen().textspeicher();
        const QStringList allein = alsText(t);
        Zeilenspeicher hinzu;
        for (int i = 0; i < 5000; ++i)
            hinzu.emplace_back(u"Hinzu %1"_s.arg(i), QString(200, u'h'), QString(), u"added"_s);
        const QStringList zusammen = allein + alsText(hinzu);
        {
            Verlauf::Befehl befehl(v, u"Lexikon hinzufügen"_s);
            t.haengeAn(std::move(hinzu));
        }
        QVERIFY(t.zeilen().textspeicher() > vorher + 5000 * 200);

        // Rows removed by a step that can be undone keep their text.
        t.entferneBereiche({{20, t.lastRow()}});
        QCOMPARE(t.gibUnbenutztenTextFrei(), size_t(0));
        v.rueckgaengig();
        QCOMPARE(alsText(t), zusammen);

        // Undone, the merge can still be redone: its rows keep their text.
        v.rueckgaengig();
        QCOMPARE(alsText(t), allein);
        QCOMPARE(t.gibUnbenutztenTextFrei(), size_t(0));
        v.wiederholen();
        QCOMPARE(alsText(t), zusammen);

        // Undone and dropped by a new step: their text goes.
        v.rueckgaengig();
        t.setCell(0, 0, u"Neu"_s);
        QVERIFY(!v.stapel().canRedo());
        QCOMPARE(t.zeilen().textspeicher(), vorher);
        QStringList erwartet = allein;
        erwartet[0] = alsText(t).first();
        QVERIFY(erwartet[0].startsWith(u"Neu|"));
        QCOMPARE(alsText(t), erwartet);
        v.rueckgaengig();
        QCOMPARE(alsText(t), allein);
    }

    // Typing into one cell is one step until trenne(); typing back to the text it had
    // leaves no step.
    void tippen_eineZelleEinSchritt()
    {
        LexikonTabelle t;
        t.ersetzeAlle(beispiel());
        Verlauf v(t);
        const QString alt = t.cell(2, 1);
        for (const QString &text : {u"a"_s, u"ab"_s, u"abc"_s}) {
            Verlauf::Befehl b(v, u"Bedeutung ändern"_s, Verlauf::Art::Tippen);
            t.setCell(2, 1, text);
        }
        QCOMPARE(v.stapel().count(), 1);
        {
            Verlauf::Befehl b(v, u"Bedeutung ändern"_s, Verlauf::Art::Tippen);
            t.setCell(3, 1, u"andere Zeile"_s);
        }
        QCOMPARE(v.stapel().count(), 2);
        v.trenne();
        {
            Verlauf::Befehl b(v, u"Bedeutung ändern"_s, Verlauf::Art::Tippen);
            t.setCell(3, 1, u"andere Zeile, neuer Schritt"_s);
        }
        QCOMPARE(v.stapel().count(), 3);
        v.rueckgaengig();
        v.rueckgaengig();
        v.rueckgaengig();
        QCOMPARE(t.cell(2, 1), alt);
        QCOMPARE(v.stapel().index(), 0);

        v.trenne();
        for (const QString &text : {u"x"_s, alt}) {
            Verlauf::Befehl b(v, u"Bedeutung ändern"_s, Verlauf::Art::Tippen);
            t.setCell(2, 1, text);
        }
        QCOMPARE(v.stapel().count(), 0);
    }

    // The saved state: undoing back to it makes the stack clean again; a sort after the
    // save keeps it clean; a file loaded starts a new, clean history.
    void sauberNachRueckgaengigUndLaden()
    {
        LexikonTabelle t;
        t.ersetzeAlle(beispiel());
        Verlauf v(t);
        t.setCell(0, 1, u"eins"_s);
        v.stapel().setClean();
        t.sortByColumn(1);
        QVERIFY(v.stapel().isClean());
        t.appendRow(u"zwei"_s);
        QVERIFY(!v.stapel().isClean());
        v.rueckgaengig();
        QVERIFY(v.stapel().isClean());
        v.rueckgaengig();
        QVERIFY(!v.stapel().isClean());
        t.ersetzeAlle(beispiel());
        QVERIFY(v.stapel().isClean());
        QCOMPARE(v.stapel().count(), 0);
    }

    // Whether closing must ask: a change since the save counts, also when the saved state
    // can no longer be reached because a new step took the place of an undone one.
    void veraendert_seitDemSichern_data()
    {
        QTest::addColumn<QStringList>("schritte"); // a: a cell changed, s: saved, z: undo, w: redo
        QTest::addColumn<bool>("veraendert");
        QTest::newRow("nothing") << QStringList{} << false;
        QTest::newRow("saved") << QStringList{u"s"_s} << false;
        QTest::newRow("changed, saved") << QStringList{u"a"_s, u"s"_s} << false;
        QTest::newRow("changed") << QStringList{u"a"_s} << true;
        QTest::newRow("changed, saved, undone") << QStringList{u"a"_s, u"s"_s, u"z"_s} << true;
        QTest::newRow("changed, saved, undone, redone") << QStringList{u"a"_s, u"s"_s, u"z"_s, u"w"_s} << false;
        QTest::newRow("changed, saved, undone, changed anew") << QStringList{u"a"_s, u"s"_s, u"z"_s, u"a"_s} << true;
        QTest::newRow("changed twice, saved, undone twice, changed anew")
            << QStringList{u"a"_s, u"a"_s, u"s"_s, u"z"_s, u"z"_s, u"a"_s} << true;
        QTest::newRow("saved, changed, undone") << QStringList{u"s"_s, u"a"_s, u"z"_s} << false;
    }
    void veraendert_seitDemSichern()
    {
        QFETCH(QStringList, schritte);
        QFETCH(bool, veraendert);
        LexikonTabelle t;
        t.ersetzeAlle(beispiel());
        Verlauf v(t);
        int n = 0;
        for (const QString &s : schritte) {
            if (s == u"a") {
                ++n;
                t.setCell(n % 5, 1, u"Änderung %1"_s.arg(n));
            } else if (s == u"s")
                v.stapel().setClean();
            else if (s == u"z")
                v.rueckgaengig();
            else
                v.wiederholen();
        }
        QCOMPARE(v.veraendert(), veraendert);
    }

    // The selection of a step comes back with it: the one before when undone, the one
    // after when redone.
    void auswahl_kommtMitDemSchritt()
    {
        LexikonTabelle t;
        t.ersetzeAlle(beispiel());
        Verlauf v(t);
        Verlauf::Auswahl jetzt{{{2, 4}, {9, 9}}, 9, 1};
        Verlauf::Auswahl gesetzt;
        v.setzeAuswahlWege([&] { return jetzt; }, [&](const Verlauf::Auswahl &a) { gesetzt = a; });
        const Verlauf::Auswahl vorher = jetzt;
        {
            Verlauf::Befehl b(v, u"Zeilen löschen"_s);
            t.entferneBereiche(jetzt.zeilen);
            jetzt = {{{2, 2}}, 2, 0};
        }
        v.rueckgaengig();
        QCOMPARE(gesetzt, vorher);
        v.wiederholen();
        QCOMPARE(gesetzt, (Verlauf::Auswahl{{{2, 2}}, 2, 0}));
    }
};

QTEST_GUILESS_MAIN(VerlaufTest)
#include "tst_verlauf.moc"
