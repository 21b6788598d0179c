// Undo and redo through the window: each kind of step, the change flag, the captions and
// the keys in text controls.

#include "history/Verlauf.h"

#include "TabellenText.h"
#include "TestDateien.h"
#include "TestFenster.h"

#include <QAction>

#include <functional>

using namespace Qt::StringLiterals;

using fenstertest::Fenster;

namespace {

using Befehl = std::function<void(Fenster &)>;

// Eight rows: two terms twice (once equal entries), unsorted.
Zeilenspeicher achtZeilen()
{
    return fenstertest::zeilen({{u"Zins", u"Abgabe", u"f", u"tax"},
                                {u"Abt", u"Vorsteher eines Klosters", u"m", u"abbot"},
                                {u"Pate", u"Pate\nTaufzeuge", u"m", u"godfather"},
                                {u"abt", u"Vorsteher eines Klosters", u"m", u"abbot"},
                                {u"Amme", u"Frau, die ein fremdes Kind stillt", u"f", u"wet nurse"},
                                {u"Abt", u"Vorsteher eines Klosters", u"m", u"abbot"},
                                {u"Ahne", u"Vorfahr", u"m", u"ancestor"},
                                {u"Zunft", u"Gilde", u"f", u"guild"}});
}

QAction *aktion(const Fenster &f, const char *name)
{
    return f->findChild<QAction *>(QLatin1StringView(name));
}

void waehleZeilen(const Fenster &f, std::initializer_list<int> zeilen)
{
    auto *modell = f->liste()->selectionModel();
    modell->clearSelection();
    for (int r : zeilen)
        modell->select(f->tabelle().index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The cell editor that is open in the list.
QLineEdit *offeneZelle(const Fenster &)
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

} // namespace

Q_DECLARE_METATYPE(Befehl)

class RueckgaengigTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { fenstertest::ControlGehalten::keineTasten(); }

    // Each kind of step, undone with Ctrl+Z and redone with Ctrl+Y and Ctrl+Shift+Z: every
    // cell of every row is as it was, both ways, and the selection of the step comes back.
    void jederSchritt_data()
    {
        QTest::addColumn<Befehl>("vorbereiten");
        QTest::addColumn<Befehl>("befehl");
        QTest::addColumn<QString>("name");
        const Befehl nichts = [](Fenster &) {};
        QTest::newRow("cell edited in place") << Befehl([](Fenster &f) {
            QVERIFY(fenstertest::zelleOeffnen(f->liste(), 2, 3));
        }) << Befehl([](Fenster &f) {
            QLineEdit *zelle = offeneZelle(f);
            QVERIFY(zelle);
            zelle->selectAll();
            QTest::keyClicks(zelle, u"sponsor"_s);
            QTest::keyClick(zelle, Qt::Key_Return);
        }) << u"Zelle ändern"_s;
        QTest::newRow("Control-key paste into a cell") << Befehl([](Fenster &f) {
            QVERIFY(fenstertest::zelleOeffnen(f->liste(), 4, 0));
        }) << Befehl([](Fenster &f) {
            QLineEdit *zelle = offeneZelle(f);
            QVERIFY(zelle);
            fenstertest::ablage(u"Säugamme"_s);
            {
                const fenstertest::ControlGehalten control;
                QTest::keyClick(zelle, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(zelle, Qt::Key_V, Qt::ControlModifier);
            }
            QTest::keyClick(zelle, Qt::Key_Return);
        }) << u"Zelle ändern"_s;
        QTest::newRow("meaning typed in the editor") << Befehl([](Fenster &f) {
            f->liste()->waehleZeile(6);
            f.control<EintragEditor>("EditField2")->setFocus();
        }) << Befehl([](Fenster &f) {
            auto *editor = f.control<EintragEditor>("EditField2");
            editor->moveCursor(QTextCursor::End);
            QTest::keyClicks(editor, u", Urahn"_s);
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, u"Vorvater"_s);
        }) << u"Bedeutung ändern"_s;
        QTest::newRow("new row") << nichts << Befehl([](Fenster &f) { f->_editneueZeile_Action(); }) << u"Neue Zeile"_s;
        QTest::newRow("rows deleted") << Befehl([](Fenster &f) {
            waehleZeilen(f, {1, 2, 5, 7});
        }) << Befehl([](Fenster &f) { f.knopf("loeschen")->click(); })
                                      << u"Zeilen löschen"_s;
        QTest::newRow("duplicate terms") << nichts << Befehl([](Fenster &f) {
            f->ContextualMenuAction(Lexikon::DoppelteBegriffeText.toString());
        }) << u"Doppelte Begriffe entfernen"_s;
        QTest::newRow("duplicate entries")
            << nichts << Befehl([](Fenster &f) { f->ContextualMenuAction(Lexikon::DoppelteEintraegeText.toString()); })
            << u"Doppelte Einträge entfernen"_s;
        QTest::newRow("merge") << nichts << Befehl([](Fenster &f) {
            const QString datei = f.eigenerOrdner->filePath(u"zweite.lex"_s);
            schreibe(datei, Kopf + "Abt#Vorsteher eines Klosters#m#abbot\nKüster#Kirchendiener##sexton\n");
            f.dialoge->oeffnenAntworten.push_back(datei);
            f->_fileLexikonhinzu_Action();
        }) << u"Lexikon hinzufügen"_s;
        QTest::newRow("rows dragged") << Befehl([](Fenster &f) {
            waehleZeilen(f, {0, 3});
        }) << Befehl([](Fenster &f) { f->liste()->verschiebeAusgewaehlteNach(6); })
                                      << u"Zeilen verschieben"_s;
    }
    void jederSchritt()
    {
        QFETCH(Befehl, vorbereiten);
        QFETCH(Befehl, befehl);
        QFETCH(QString, name);
        Fenster f(achtZeilen());
        QVERIFY(f.zeigen());
        f->liste()->waehleZeile(1);
        vorbereiten(f);
        const LexikonTabelle::Bereiche auswahlVorher = f->liste()->ausgewaehlteBereiche();
        const QStringList vorher = alsText(f->tabelle());

        befehl(f);
        QCoreApplication::processEvents();
        const QStringList nachher = alsText(f->tabelle());
        QVERIFY(nachher != vorher);
        QCOMPARE(aktion(f, "EditRueckgaengig")->text(), u"Rückgängig: "_s + name);

        f->liste()->setFocus();
        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(alsText(f->tabelle()), vorher);
        QCOMPARE(f->liste()->ausgewaehlteBereiche(), auswahlVorher);
        QCOMPARE(aktion(f, "EditWiederholen")->text(), u"Wiederholen: "_s + name);

        fenstertest::taste(f, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(alsText(f->tabelle()), nachher);
        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(alsText(f->tabelle()), vorher);
        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(alsText(f->tabelle()), nachher);
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
    }

    // Undoing back to the state loaded clears the flag, and closing asks nothing; a step
    // away from it, or undoing past the state saved, sets it.
    void aenderungsvermerk_folgtDemVerlauf()
    {
        Fenster f(achtZeilen());
        QVERIFY(f.zeigen());
        QVERIFY(!f->lexChanged());
        waehleZeilen(f, {2});
        f.knopf("loeschen")->click();
        QVERIFY(f->lexChanged());
        aktion(f, "EditRueckgaengig")->trigger();
        QVERIFY(!f->lexChanged());
        aktion(f, "EditWiederholen")->trigger();
        QVERIFY(f->lexChanged());

        // Saved (the save sorts first), then undone: changed against the file.
        f->setLexikonDatei(f.eigenerOrdner->filePath(u"Lexikon.LEX"_s));
        f->_fileLexikonsichern_Action();
        QVERIFY(!f->lexChanged());
        const QStringList gesichert = alsText(f->tabelle());
        aktion(f, "EditRueckgaengig")->trigger();
        QVERIFY(f->lexChanged());
        aktion(f, "EditWiederholen")->trigger();
        QVERIFY(!f->lexChanged());
        QCOMPARE(alsText(f->tabelle()), gesichert);

        QVERIFY(f->close());
        QCOMPARE(f.dialoge->speicherfragen, 0);
    }

    // Loading a file starts a new history; with nothing to undo or redo the commands are
    // disabled and carry their plain names.
    void ladenBeginntNeu_leereBefehle()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        schreibe(datei, Kopf + "Abt#Vorsteher##abbot\n");
        Fenster f(ordner.path());
        QAction *rueck = aktion(f, "EditRueckgaengig");
        QAction *vor = aktion(f, "EditWiederholen");
        QVERIFY(!rueck->isEnabled());
        QCOMPARE(rueck->text(), u"Rückgängig"_s);
        QCOMPARE(vor->text(), u"Wiederholen"_s);
        f->_editneueZeile_Action();
        QVERIFY(rueck->isEnabled());
        f->setLexChanged(false);
        f.dialoge->oeffnenAntworten.push_back(datei);
        f->_fileLexikonOeffnen_Action();
        QCOMPARE(begriffe(f->tabelle()), QStringList{"Abt"});
        QVERIFY(!rueck->isEnabled());
        QVERIFY(!vor->isEnabled());
        QCOMPARE(rueck->text(), u"Rückgängig"_s);
    }

    // In a text control the keys act on its own undo first; once it has none, on the
    // lexicon's.
    void tastenImTextfeld_zuerstDessenEigene()
    {
        Fenster f(achtZeilen());
        QVERIFY(f.zeigen());
        waehleZeilen(f, {0});
        f.knopf("loeschen")->click();
        const QStringList nachLoeschen = alsText(f->tabelle());

        auto *suchfeld = f.control<QLineEdit>("EditField1");
        suchfeld->setFocus();
        QTest::keyClicks(suchfeld, u"Pa"_s);
        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(suchfeld->text() != u"Pa"_s);
        QCOMPARE(alsText(f->tabelle()), nachLoeschen);
        while (suchfeld->isUndoAvailable())
            fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(suchfeld->text(), QString());
        QCOMPARE(alsText(f->tabelle()), nachLoeschen);
        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->tabelle().cell(0, 0), u"Zins"_s); // the deletion is undone

        // The entry editor keeps no history of its own: the keys take back the typing
        // step of the lexicon's history, and the editor follows the cell.
        f->liste()->waehleZeile(2);
        auto *editor = f.control<EintragEditor>("EditField2");
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        const QString bedeutung = f->tabelle().cell(2, 1);
        QTest::keyClicks(editor, u" und Zeuge"_s);
        QCOMPARE(f->tabelle().cell(2, 1), bedeutung + u" und Zeuge"_s);
        QVERIFY(!editor->document()->isUndoAvailable());
        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->text(), bedeutung);
        QCOMPARE(f->tabelle().cell(2, 1), bedeutung);
        QCOMPARE(f->tabelle().rowCount(), 8);
    }

    // Typing in the editor, saving, and undo and redo in the editor: one sequence with the
    // list's, whatever rows the typing went to.
    void editor_undoUndRedo_sindSchritteDesLexikons_data()
    {
        QTest::addColumn<bool>("sichern");
        QTest::newRow("one row, saved between") << true;
        QTest::newRow("one row") << false;
    }
    void editor_undoUndRedo_sindSchritteDesLexikons()
    {
        QFETCH(bool, sichern);
        Fenster f(achtZeilen());
        f->setLexikonDatei(f.eigenerOrdner->filePath(u"Lexikon.LEX"_s));
        QVERIFY(f.zeigen());
        f->sortiere(Eintrag::Begriff);
        f->setLexChanged(false);
        auto *editor = f.control<EintragEditor>("EditField2");
        QAction *vor = aktion(f, "EditWiederholen");
        QVERIFY(vor);

        // " XY" at the end of a meaning, Ctrl+S, then Ctrl+Z three times.
        f->liste()->waehleZeile(1);
        const QString erste = f->tabelle().cell(1, 1);
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, u" XY"_s);
        if (sichern) {
            fenstertest::taste(f, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!f->lexChanged());
            QVERIFY(QString::fromUtf8(lies(f->lexikonDatei())).contains(erste + u" XY"_s));
        }
        QCOMPARE(editor->text(), erste + u" XY"_s);
        for (int i = 0; i < 3; ++i) {
            fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(editor->text(), erste);
            QCOMPARE(f->tabelle().cell(1, 1), erste);
        }
        QCOMPARE(f->lexChanged(), sichern); // the saved state had XY
        // The caret stays at the place of the change.
        QCOMPARE(editor->textCursor().position(), int(erste.size()));
        fenstertest::taste(f, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(editor->text(), erste + u" XY"_s);
        QCOMPARE(f->lexChanged(), !sichern);

        // " AAA" in one row, " BBB" in another, then Ctrl+Z, Ctrl+Z, Ctrl+Y, Ctrl+Y.
        f->liste()->waehleZeile(3);
        const QString dritte = f->tabelle().cell(3, 1);
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, u" AAA"_s);
        f->liste()->waehleZeile(5);
        const QString fuenfte = f->tabelle().cell(5, 1);
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, u" BBB"_s);

        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->tabelle().cell(5, 1), fuenfte);
        QCOMPARE(f->tabelle().cell(3, 1), dritte + u" AAA"_s);
        QVERIFY(vor->isEnabled());
        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->tabelle().cell(3, 1), dritte);
        QCOMPARE(f->editorZeile(), 3);
        QCOMPARE(editor->text(), dritte);
        QVERIFY(vor->isEnabled());
        fenstertest::taste(f, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f->tabelle().cell(3, 1), dritte + u" AAA"_s);
        QCOMPARE(editor->text(), dritte + u" AAA"_s);
        fenstertest::taste(f, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f->tabelle().cell(5, 1), fuenfte + u" BBB"_s);
        QCOMPARE(f->editorZeile(), 5);
        QCOMPARE(editor->text(), fuenfte + u" BBB"_s);
        QVERIFY(!vor->isEnabled());
    }
};

QTEST_MAIN(RueckgaengigTest)
#include "tst_rueckgaengig.moc"
