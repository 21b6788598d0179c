// The search window: opened with Ctrl+F or from the Suchen menu, hits as the user types,
// by full text or by sound, their number, a hit shown in the lexicon window, and hits that
// follow the table when it changes or a file is read.

#include "mainwindow/Suchfenster.h"
#include "mainwindow/Trefferliste.h"

#include "TestFenster.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTreeView>

using namespace Qt::StringLiterals;
using fenstertest::Fenster;

namespace {

// Eight entries with terms of like sound, umlauts, a sharp s and a meaning of two lines.
Zeilenspeicher lexikon()
{
    return fenstertest::zeilen({
        {u"Häusler", u"Kleinbauer mit Haus,\nohne Land", u"Beruf", u"cottager"},
        {u"Schultheiß", u"Dorfvorsteher", u"Amt", u"village mayor"},
        {u"Meier", u"Verwalter eines Hofes", u"Beruf", u"steward"},
        {u"Pate", u"Taufzeuge", u"", u"godparent"},
        {u"Mayr", u"Schreibweise von Meier", u"Name", u""},
        {u"Hans Maier", u"Bauer im Dorf", u"Name", u"farmer"},
        {u"Hausmann", u"Hausbesitzer", u"", u"householder"},
        {u"Müller", u"betreibt eine Mühle", u"Beruf", u"miller"},
    });
}

// Rows "Taufe 0" … "Taufe n-1", each followed by a row that holds no "taufe".
Zeilenspeicher taufen(int n)
{
    Zeilenspeicher z;
    for (int i = 0; i < n; ++i) {
        z.emplace_back(u"Taufe %1"_s.arg(i), u"Kirchenbuch"_s, QString(), u"baptism"_s);
        z.emplace_back(u"Pate %1"_s.arg(i), u"Zeuge"_s, QString(), u"godparent"_s);
    }
    return z;
}

// The search window of a lexicon window, opened as the user does it: Ctrl+F.
struct Suche
{
    explicit Suche(Fenster &f) : fenster(f)
    {
        if (!f.zeigen())
            return;
        fenstertest::taste(f, Qt::Key_F, Qt::ControlModifier);
        w = f.w->findChild<Suchfenster *>(u"Suchfenster"_s);
        if (!w || !QTest::qWaitForWindowActive(w))
            w = nullptr;
    }

    [[nodiscard]] QLineEdit *feld() const { return w->findChild<QLineEdit *>(u"Suchtext"_s); }
    [[nodiscard]] QTreeView *liste() const { return w->findChild<QTreeView *>(u"Trefferliste"_s); }
    [[nodiscard]] Trefferliste *treffer() const { return static_cast<Trefferliste *>(liste()->model()); }
    [[nodiscard]] QString zahl() const { return w->findChild<QLabel *>(u"Trefferzahl"_s)->text(); }

    // Each hit as "term | column | text found with the hit in <b>".
    [[nodiscard]] QStringList zeilen() const
    {
        QStringList r;
        const Trefferliste *t = treffer();
        for (int i = 0; i < t->rowCount(); ++i) {
            r << t->index(i, Trefferliste::Begriff).data().toString() + u" | "_s
                     + t->index(i, Trefferliste::Spalte).data().toString() + u" | "_s
                     + t->index(i, Trefferliste::Fundstelle).data(Trefferliste::MarkiertRolle).toString();
        }
        return r;
    }
    // The term each hit shows, and the term of the table row it points at: equal while
    // no hit points at a wrong row.
    [[nodiscard]] bool zeigenAufIhreZeilen() const
    {
        const Trefferliste *t = treffer();
        for (int i = 0; i < t->rowCount(); ++i) {
            const QModelIndex z = t->zelle(i);
            if (!z.isValid()
                || t->index(i, Trefferliste::Begriff).data().toString()
                       != fenster.w->tabelle().cell(z.row(), Eintrag::Begriff))
                return false;
        }
        return true;
    }

    void tippe(const QString &text) const { QTest::keyClicks(feld(), text); }

    Fenster &fenster;
    Suchfenster *w = nullptr;
};

QString schreibeLexikon(const QTemporaryDir &ordner, int n)
{
    QByteArray inhalt = "Stammgeflecht - Lexikondatei\n\n";
    for (int i = 0; i < n; ++i)
        inhalt += "Begriff" + QByteArray::number(i) + "#Bedeutung " + QByteArray::number(i) + "##\n";
    const QString pfad = ordner.filePath(u"Gross.LEX"_s);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        return {};
    return pfad;
}

} // namespace

class SuchfensterTest : public QObject
{
    Q_OBJECT

private slots:
    // Ctrl+F opens the one window, not modal, with the full-text search and the focus in
    // its field; the menu's "Klangsuche…" raises the same window with the search by sound.
    void ctrlF_opensTheOneSearchWindow()
    {
        Fenster f;
        Suche s(f);
        QVERIFY(s.w);
        QVERIFY(s.w->isVisible());
        QVERIFY(!s.w->isModal());
        QVERIFY(s.w->isWindow());
        QVERIFY(s.w->findChild<QRadioButton *>(u"Volltext"_s)->isChecked());
        QCOMPARE(fenstertest::fokus(), u"Suchtext"_s);

        auto *klang = f->findChild<QAction *>(u"SuchenKlang"_s);
        QVERIFY(klang);
        klang->trigger();
        QVERIFY(s.w->findChild<QRadioButton *>(u"Klang"_s)->isChecked());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        fenstertest::taste(f, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(s.w->findChild<QRadioButton *>(u"Volltext"_s)->isChecked());
        QCOMPARE(f->findChildren<Suchfenster *>().size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(s.w));
    }

    // A screen reader meets the search window as a window of its own, which opens beside the
    // lexicon on its screen; the number of hits is read as it stands.
    void suchfenster_istFensterNebenDemLexikon()
    {
        Fenster f(taufen(3));
        Suche s(f);
        QVERIFY(s.w);
        QAccessibleInterface *fenster = QAccessible::queryAccessibleInterface(s.w);
        QVERIFY(fenster);
        QVERIFY(fenster->role() == QAccessible::Dialog || fenster->role() == QAccessible::Window);
        QCOMPARE(s.w->screen(), f->screen());
        const QRect bildschirm = f->screen()->availableGeometry();
        // The lexicon is wider than the room beside it here: the window stands at the
        // screen's right edge, over the lexicon's right part, not over the list's start.
        QVERIFY(bildschirm.contains(s.w->frameGeometry().topLeft()));
        QVERIFY(s.w->x() > bildschirm.left() + bildschirm.width() / 10);

        s.tippe(u"taufe"_s);
        auto *zahl = s.w->findChild<QLabel *>(u"Trefferzahl"_s);
        QTRY_VERIFY(!zahl->text().isEmpty() && !zahl->text().endsWith(u"…"_s));
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(zahl);
        QCOMPARE(label->text(QAccessible::Name), zahl->text());
        QCOMPARE(label->text(QAccessible::Description), u"Trefferzahl"_s);
    }

    // Beside the lexicon where there is room, right first; never above the screen.
    void platzNeben_data()
    {
        QTest::addColumn<QRect>("fenster");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QPoint>("platz");
        const QRect schirm(0, 0, 1920, 1080);
        QTest::newRow("room on the right") << QRect(100, 50, 650, 600) << QSize(640, 420) << QPoint(750, 50);
        QTest::newRow("room on the left only") << QRect(1200, 50, 650, 600) << QSize(640, 420) << QPoint(560, 50);
        QTest::newRow("no room: at the right edge") << QRect(500, 50, 1000, 600) << QSize(640, 420) << QPoint(1280, 50);
        QTest::newRow("low window: lifted onto the screen")
            << QRect(100, 900, 650, 600) << QSize(640, 420) << QPoint(750, 660);
        QTest::newRow("window above the screen") << QRect(100, -40, 650, 600) << QSize(640, 420) << QPoint(750, 0);
        QTest::newRow("second screen") << QRect(2000, 100, 650, 600) << QSize(640, 420) << QPoint(2650, 100);
    }

    void platzNeben()
    {
        QFETCH(QRect, fenster);
        QFETCH(QSize, groesse);
        QFETCH(QPoint, platz);
        const QRect schirm = fenster.left() >= 1920 ? QRect(1920, 0, 1920, 1080) : QRect(0, 0, 1920, 1080);
        QCOMPARE(Suchfenster::platzNeben(fenster, groesse, schirm), platz);
    }

    void tippen_query_listsHits_data()
    {
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<bool>("klang");
        QTest::addColumn<QStringList>("treffer");
        QTest::addColumn<QString>("zahl");
        QTest::newRow("part of terms") << u"haus"_s << false
                                       << QStringList{u"Häusler | Begriff | <b>Häus</b>ler"_s,
                                                      u"Hausmann | Begriff | <b>Haus</b>mann"_s}
                                       << u"2 Treffer"_s;
        QTest::newRow("upper case and umlaut")
            << u"HÄUSLER"_s << false << QStringList{u"Häusler | Begriff | <b>Häusler</b>"_s} << u"1 Treffer"_s;
        QTest::newRow("sharp s typed as ss")
            << u"schultheiss"_s << false << QStringList{u"Schultheiß | Begriff | <b>Schultheiß</b>"_s}
            << u"1 Treffer"_s;
        QTest::newRow("meaning, line break as a blank")
            << u"ohne land"_s << false << QStringList{u"Häusler | Deutsch | Kleinbauer mit Haus, <b>ohne</b> Land"_s}
            << u"1 Treffer"_s;
        QTest::newRow("words in two columns")
            << u"dorf mayor"_s << false << QStringList{u"Schultheiß | Deutsch | <b>Dorf</b>vorsteher"_s}
            << u"1 Treffer"_s;
        QTest::newRow("English") << u"miller"_s << false << QStringList{u"Müller | Englisch | <b>miller</b>"_s}
                                 << u"1 Treffer"_s;
        QTest::newRow("exact word") << u"\"Hof\""_s << false
                                    << QStringList{u"Meier | Deutsch | Verwalter eines <b>Hof</b>es"_s}
                                    << u"1 Treffer"_s;
        QTest::newRow("nothing") << u"zunft"_s << false << QStringList{} << u"0 Treffer"_s;
        QTest::newRow("sound of Meier") << u"Meier"_s << true
                                        << QStringList{u"Meier | Begriff | <b>Meier</b>"_s,
                                                       u"Mayr | Begriff | <b>Mayr</b>"_s,
                                                       u"Hans Maier | Begriff | Hans <b>Maier</b>"_s}
                                        << u"3 Treffer"_s;
        QTest::newRow("sound of Maier") << u"Maier"_s << true
                                        << QStringList{u"Meier | Begriff | <b>Meier</b>"_s,
                                                       u"Mayr | Begriff | <b>Mayr</b>"_s,
                                                       u"Hans Maier | Begriff | Hans <b>Maier</b>"_s}
                                        << u"3 Treffer"_s;
        QTest::newRow("sound of Mueller")
            << u"Mueller"_s << true << QStringList{u"Müller | Begriff | <b>Müller</b>"_s} << u"1 Treffer"_s;
    }
    void tippen_query_listsHits()
    {
        QFETCH(QString, anfrage);
        QFETCH(bool, klang);
        QFETCH(QStringList, treffer);
        QFETCH(QString, zahl);
        Fenster f(lexikon());
        Suche s(f);
        QVERIFY(s.w);
        if (klang)
            QTest::mouseClick(s.w->findChild<QRadioButton *>(u"Klang"_s), Qt::LeftButton);
        s.feld()->setFocus();
        s.tippe(anfrage);
        QTRY_COMPARE(s.zahl(), zahl);
        QCOMPARE(s.zeilen(), treffer);
    }

    // The hits follow the typing: each key searches anew.
    void tippen_keyByKey_hitsOfTheText()
    {
        Fenster f(lexikon());
        Suche s(f);
        QVERIFY(s.w);
        s.tippe(u"ha"_s);
        QTRY_COMPARE(s.zahl(), u"3 Treffer"_s);
        s.tippe(u"usm"_s);
        QTRY_COMPARE(s.zahl(), u"1 Treffer"_s);
        QCOMPARE(s.zeilen(), QStringList{u"Hausmann | Begriff | <b>Hausm</b>ann"_s});
        QTest::keyClick(s.feld(), Qt::Key_Backspace);
        QTRY_COMPARE(s.zahl(), u"2 Treffer"_s);
        s.feld()->clear();
        QTRY_COMPARE(s.treffer()->rowCount(), 0);
        QCOMPARE(s.zahl(), QString());
    }

    // Down and Return in the field show the second hit in the lexicon window: its row
    // selected, the label and the editor showing it; the field keeps the focus.
    void downReturn_secondHit_shownInTheLexicon()
    {
        Fenster f(lexikon());
        Suche s(f);
        QVERIFY(s.w);
        s.tippe(u"haus"_s);
        QTRY_COMPARE(s.treffer()->rowCount(), 2);
        QTest::keyClick(s.feld(), Qt::Key_Down);
        QTest::keyClick(s.feld(), Qt::Key_Return);
        QCOMPARE(f.auswahl(), 6);
        QCOMPARE(f->liste()->anzahlAusgewaehlte(), 1);
        QCOMPARE(f.control<QLabel>("Label3")->text(), u"Hausmann"_s);
        QCOMPARE(f.control<EintragEditor>("EditField2")->text(), u"Hausbesitzer"_s);
        QCOMPARE(f->editorZeile(), 6);
        QCOMPARE(fenstertest::fokus(), u"Suchtext"_s);

        // Up goes back; Return in the list shows that hit.
        QTest::keyClick(s.feld(), Qt::Key_Up);
        s.liste()->setFocus();
        QTest::keyClick(s.liste(), Qt::Key_Return);
        QCOMPARE(f.auswahl(), 0);
        QCOMPARE(f.control<EintragEditor>("EditField2")->text(), u"Kleinbauer mit Haus,\nohne Land"_s);
    }

    void doppelklick_hit_shownInTheLexicon()
    {
        Fenster f(lexikon());
        Suche s(f);
        QVERIFY(s.w);
        s.tippe(u"Maier"_s);
        QTest::mouseClick(s.w->findChild<QRadioButton *>(u"Klang"_s), Qt::LeftButton);
        QTRY_COMPARE(s.treffer()->rowCount(), 3);
        const QRect r = s.liste()->visualRect(s.treffer()->index(2, Trefferliste::Fundstelle));
        // As a mouse delivers it: the first click, then the second as a double click.
        QTest::mouseClick(s.liste()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(f.auswahl(), -1);
        QTest::mouseDClick(s.liste()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(s.liste()->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(f.auswahl(), 5);
        QCOMPARE(f.control<QLabel>("Label3")->text(), u"Hans Maier"_s);
    }

    // A hit far down the list is scrolled into view.
    void return_hitFarDown_scrolledTo()
    {
        Fenster f;
        Zeilenspeicher z = taufen(200);
        z.emplace_back(u"Zielwort"_s, u"ganz unten"_s, QString(), QString());
        f->tabelle().ersetzeAlle(std::move(z));
        Suche s(f);
        QVERIFY(s.w);
        s.tippe(u"zielwort"_s);
        QTRY_COMPARE(s.treffer()->rowCount(), 1);
        QTest::keyClick(s.feld(), Qt::Key_Return);
        QCOMPARE(f.auswahl(), 400);
        const QRect zeile = f->liste()->visualRect(f->tabelle().index(400, 0));
        QVERIFY(f->liste()->viewport()->rect().intersects(zeile));
        QCOMPARE(f.control<EintragEditor>("EditField2")->text(), u"ganz unten"_s);
    }

    void anzahl_manyHits_firstThousandListed_data()
    {
        QTest::addColumn<int>("taufen");
        QTest::addColumn<QString>("zahl");
        QTest::newRow("two") << 2 << u"2 Treffer"_s;
        QTest::newRow("a thousand") << 1000 << u"1.000 Treffer"_s;
        QTest::newRow("one more") << 1001 << u"1.001 Treffer, die ersten 1.000 angezeigt"_s;
        QTest::newRow("many") << 12345 << u"12.345 Treffer, die ersten 1.000 angezeigt"_s;
    }
    void anzahl_manyHits_firstThousandListed()
    {
        QFETCH(int, taufen);
        QFETCH(QString, zahl);
        Fenster f;
        f->tabelle().ersetzeAlle(::taufen(taufen));
        Suche s(f);
        QVERIFY(s.w);
        s.tippe(u"taufe"_s);
        QTRY_COMPARE(s.zahl(), zahl);
        const int gelistet = std::min(taufen, 1000);
        QCOMPARE(s.treffer()->rowCount(), gelistet);
        // The first rows of the table, in its order.
        QCOMPARE(s.treffer()->zelle(0).row(), 0);
        QCOMPARE(s.treffer()->zelle(gelistet - 1).row(), 2 * (gelistet - 1));
        QCOMPARE(s.treffer()->index(gelistet - 1, Trefferliste::Begriff).data().toString(),
                 u"Taufe %1"_s.arg(gelistet - 1));
    }

    // A long cell shows the text around the hit, not its beginning.
    void fundstelle_longCell_textAroundTheHit()
    {
        Fenster f;
        const QString lang = QString(300, u'x') + u" Taufzeuge "_s + QString(300, u'y');
        f->tabelle().ersetzeAlle(fenstertest::zeilen({{u"Pate", u"", u"", u""}}));
        f->tabelle().setCell(0, 1, lang);
        Suche s(f);
        QVERIFY(s.w);
        s.tippe(u"zeuge"_s);
        QTRY_COMPARE(s.treffer()->rowCount(), 1);
        const QString text = s.treffer()->index(0, Trefferliste::Fundstelle).data().toString();
        QCOMPARE(text, u"…"_s + QString(Trefferliste::Davor - 5, u'x') + u" Taufzeuge "_s
                           + QString(Trefferliste::Danach - 1, u'y') + u"…"_s);
        QVERIFY(s.treffer()
                    ->index(0, Trefferliste::Fundstelle)
                    .data(Trefferliste::MarkiertRolle)
                    .toString()
                    .contains(u"Tauf<b>zeuge</b> "_s));
    }

    // When the table changes, every hit still shows and points at its own row at once;
    // a hit whose row is gone leaves the list at once; the new search follows.
    void tabelleAendert_hitsFollow()
    {
        Fenster f;
        f->tabelle().ersetzeAlle(taufen(10));
        Suche s(f);
        QVERIFY(s.w);
        s.tippe(u"taufe"_s);
        QTRY_COMPARE(s.zahl(), u"10 Treffer"_s);
        LexikonTabelle &t = f->tabelle();

        // A row deleted in the lexicon window: "Taufe 1" goes from the list at once.
        f->liste()->waehleZeile(2);
        f.knopf("loeschen")->click();
        QCOMPARE(s.treffer()->rowCount(), 9);
        QVERIFY(s.zeigenAufIhreZeilen());
        QVERIFY(!s.zeilen().join(u'\n').contains(u"Taufe 1 |"_s));
        QTRY_COMPARE(s.zahl(), u"9 Treffer"_s);

        // Rows removed and sorted: the hits point at their rows before the new search comes.
        t.removeRows(0, 2);
        QVERIFY(s.zeigenAufIhreZeilen());
        QCOMPARE(s.treffer()->rowCount(), 8);
        // Sorted twice by the term's heading: descending.
        f->ListBox1_HeaderPressed(0);
        f->ListBox1_HeaderPressed(0);
        QVERIFY(s.zeigenAufIhreZeilen());
        QTRY_COMPARE(s.treffer()->index(0, Trefferliste::Begriff).data().toString(), u"Taufe 9"_s);
        QVERIFY(s.zeigenAufIhreZeilen());

        // A cell edited so that it no longer holds the word: its hit goes with the new search.
        const int zeile = s.treffer()->zelle(0).row();
        t.setCell(zeile, 0, u"Tauf 9"_s);
        QTRY_COMPARE(s.zahl(), u"7 Treffer"_s);
        QCOMPARE(s.treffer()->index(0, Trefferliste::Begriff).data().toString(), u"Taufe 8"_s);
        // And one edited so that it does.
        t.setCell(t.lastRow(), 1, u"Nottaufe"_s);
        QTRY_COMPARE(s.zahl(), u"8 Treffer"_s);

        // Other rows altogether: no hit of the old ones stays.
        t.ersetzeAlle(lexikon());
        QCOMPARE(s.treffer()->rowCount(), 0);
        QTRY_COMPARE(s.zahl(), u"0 Treffer"_s);
    }

    // Undo and redo in the lexicon window change the table as any command does: the hits
    // follow them both ways.
    void rueckgaengig_hitsFollowUndoAndRedo()
    {
        Fenster f;
        f->tabelle().ersetzeAlle(taufen(10));
        Suche s(f);
        QVERIFY(s.w);
        s.tippe(u"taufe"_s);
        QTRY_COMPARE(s.zahl(), u"10 Treffer"_s);
        auto *zurueck = f->findChild<QAction *>(u"EditRueckgaengig"_s);
        auto *nochmal = f->findChild<QAction *>(u"EditWiederholen"_s);
        QVERIFY(zurueck && nochmal);

        // "Taufe 1" and "Taufe 2" deleted, brought back, deleted again.
        QItemSelectionModel *auswahl = f->liste()->selectionModel();
        auswahl->clearSelection();
        for (int r : {2, 4})
            auswahl->select(f->tabelle().index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        f.knopf("loeschen")->click();
        QTRY_COMPARE(s.zahl(), u"8 Treffer"_s);
        zurueck->trigger();
        QVERIFY(s.zeigenAufIhreZeilen());
        QTRY_COMPARE(s.zahl(), u"10 Treffer"_s);
        QCOMPARE(s.treffer()->index(2, Trefferliste::Begriff).data().toString(), u"Taufe 2"_s);
        QCOMPARE(s.treffer()->zelle(2).row(), 4);
        nochmal->trigger();
        QVERIFY(s.zeigenAufIhreZeilen());
        QTRY_COMPARE(s.zahl(), u"8 Treffer"_s);

        // A term edited in its cell so that it no longer holds the word, and taken back.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        QLineEdit *zelle = fenstertest::zelleOeffnen(f->liste(), 0, 0);
        QVERIFY(zelle);
        zelle->selectAll();
        QTest::keyClicks(zelle, u"Tauf null"_s);
        QTest::keyClick(zelle, Qt::Key_Return);
        QTRY_COMPARE(s.zahl(), u"7 Treffer"_s);
        zurueck->trigger();
        QTRY_COMPARE(s.zahl(), u"8 Treffer"_s);
        QCOMPARE(s.treffer()->index(0, Trefferliste::Begriff).data().toString(), u"Taufe 0"_s);
    }

    // While a file is read in the background the window shows no hits and says so;
    // afterwards it searches the new lexicon.
    void hintergrundLaden_waitsThenSearchesTheNewTable()
    {
        QTemporaryDir ordner;
        const QString datei = schreibeLexikon(ordner, 200'000);
        QVERIFY(!datei.isEmpty());
        Fenster f(fenstertest::fuenfZeilen());
        Suche s(f);
        QVERIFY(s.w);
        s.tippe(u"begriff1999"_s);
        QTRY_COMPARE(s.zahl(), u"0 Treffer"_s);
        s.feld()->clear();
        s.tippe(u"ahne"_s);
        QTRY_COMPARE(s.treffer()->rowCount(), 1);

        f->setzeHintergrundAb(1024);
        f->setLexikonDatei(datei);
        f->LexikonLaden();
        QVERIFY(f->laedt());
        QCOMPARE(s.treffer()->rowCount(), 0);
        QCOMPARE(s.zahl(), u"Das Lexikon wird geladen …"_s);
        s.feld()->clear();
        s.tippe(u"begriff1999"_s);
        QCOMPARE(s.treffer()->rowCount(), 0);

        QTRY_VERIFY_WITH_TIMEOUT(!f->laedt(), 60000);
        QTRY_COMPARE(s.zahl(), u"111 Treffer"_s);
        QCOMPARE(s.treffer()->index(0, Trefferliste::Begriff).data().toString(), u"Begriff1999"_s);
        QVERIFY(s.zeigenAufIhreZeilen());
    }

    // Escape closes the search window, and only it.
    void escape_closesTheSearchWindowOnly()
    {
        Fenster f;
        Suche s(f);
        QVERIFY(s.w);
        QTest::keyClick(s.feld(), Qt::Key_Escape);
        QVERIFY(!s.w->isVisible());
        QVERIFY(f->isVisible());
    }

    void trefferText_numbersInGerman_data()
    {
        QTest::addColumn<qint64>("anzahl");
        QTest::addColumn<qsizetype>("gelistet");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << qint64(1) << qsizetype(1) << u"1 Treffer"_s;
        QTest::newRow("thousands") << qint64(1234) << qsizetype(1234) << u"1.234 Treffer"_s;
        QTest::newRow("more than listed")
            << qint64(1'234'567) << qsizetype(1000) << u"1.234.567 Treffer, die ersten 1.000 angezeigt"_s;
    }
    void trefferText_numbersInGerman()
    {
        QFETCH(qint64, anzahl);
        QFETCH(qsizetype, gelistet);
        QFETCH(QString, text);
        QCOMPARE(Suchfenster::trefferText(anzahl, gelistet), text);
    }
};

QTEST_MAIN(SuchfensterTest)
#include "tst_suchfenster.moc"
