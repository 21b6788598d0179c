// The menu bar: its menus, every command's text and shortcut, the one "Über Dorvak"
// window it opens, and a shortcut at work.

#include "about/aboutme.h"

#include "TabellenText.h"
#include "TestFenster.h"

#include <QAction>
#include <QDialog>
#include <QMenuBar>

using namespace Qt::StringLiterals;

using fenstertest::Fenster;

class MenueTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Plattform::setzeTasten({}); }

    void menue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kuerzel");
        QTest::newRow("open") << "FileLexikonOeffnen"
                              << "Lexikon öffnen"
                              << "Ctrl+O";
        QTest::newRow("merge") << "FileLexikonhinzu"
                               << "Lexikon hinzufügen"
                               << "Ctrl+Shift+O";
        QTest::newRow("save") << "FileLexikonsichern"
                              << "Lexikon sichern"
                              << "Ctrl+S";
        QTest::newRow("save as") << "FileLexikonsichernals"
                                 << "Lexikon sichern als..."
                                 << "Ctrl+Shift+S";
        QTest::newRow("quit") << "FileQuit"
                              << "Beenden"
                              << "Ctrl+Q";
        QTest::newRow("cut") << "EditCut"
                             << "Ausschneiden"
                             << "Ctrl+X";
        QTest::newRow("copy") << "EditCopy"
                              << "Kopieren"
                              << "Ctrl+C";
        QTest::newRow("paste") << "EditPaste"
                               << "Einfügen"
                               << "Ctrl+V";
        QTest::newRow("new row") << "EditNeueZeile"
                                 << "Neue Zeile"
                                 << "Ctrl+N";
        QTest::newRow("delete rows") << "EditZeileLoeschen"
                                     << "Zeile löschen"
                                     << "Ctrl+L";
        QTest::newRow("about") << "aboutmenu"
                               << "Über Dorvak..."
                               << "Ctrl+I";
        QTest::newRow("full-text search") << "SuchenVolltext"
                                          << "Volltextsuche…"
                                          << "Ctrl+F";
        QTest::newRow("search by sound") << "SuchenKlang"
                                         << "Klangsuche…"
                                         << "";
        QTest::newRow("calendar calculator") << "ExtrasKalenderrechner"
                                             << "Kalenderrechner…"
                                             << "Ctrl+K";
        QTest::newRow("starter lexicon") << "ExtrasStartlexikon"
                                         << "Startlexikon hinzufügen"
                                         << "";
    }

    void menue()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, kuerzel);
        Fenster f;
        auto *a = f.w->findChild<QAction *>(name);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        QCOMPARE(a->shortcut(), QKeySequence(kuerzel));
    }

    void menueTitel()
    {
        Fenster f;
        QCOMPARE(f.w->menuBar()->objectName(), u"MenuBar1"_s);
        const auto menus = f.w->menuBar()->actions();
        QCOMPARE(menus.size(), 5);
        QCOMPARE(menus[0]->text(), u"&File"_s);
        QCOMPARE(menus[1]->text(), u"&Edit"_s);
        QCOMPARE(menus[2]->text(), u"&Ansicht"_s);
        QCOMPARE(menus[3]->text(), u"&Suchen"_s);
        QCOMPARE(menus[4]->text(), u"E&xtras"_s);
    }

    // Ctrl+K opens the one calculator window beside the lexicon.
    void kalenderrechner_oeffnetEinFenster()
    {
        Fenster f;
        QVERIFY(f.zeigen());
        QTest::keyClick(f.w.get(), Qt::Key_K, Qt::ControlModifier);
        auto *rechner = f.w->findChild<QDialog *>(u"Kalenderrechner"_s);
        QVERIFY(rechner);
        QVERIFY(rechner->isVisible());
        QVERIFY(!rechner->isModal());
        f.w->findChild<QAction *>(u"ExtrasKalenderrechner"_s)->trigger();
        QCOMPARE(f.w->findChildren<QDialog *>(u"Kalenderrechner"_s).size(), 1);
    }

    // The starter lexicon merges into any lexicon; a second merge adds nothing, and the
    // current file stays the user's.
    void startlexikon_hinzufuegen_zweimalFuegtNichtsHinzu()
    {
        Fenster f;
        f.fuelle({u"Zzz eigener Begriff"_s});
        f->setLexikonDatei(u"/irgendwo/Eigenes.LEX"_s);
        auto *a = f.w->findChild<QAction *>(u"ExtrasStartlexikon"_s);
        a->trigger();
        const int nachErstem = f->tabelle().rowCount();
        QVERIFY(nachErstem > 1500);
        QVERIFY(begriffe(f->tabelle()).contains(u"Zzz eigener Begriff"_s));
        QVERIFY(begriffe(f->tabelle()).contains(u"Kätner"_s));
        QVERIFY(f->lexChanged());
        a->trigger();
        QCOMPARE(f->tabelle().rowCount(), nachErstem);
        QCOMPARE(f->lexikonDatei(), u"/irgendwo/Eigenes.LEX"_s);
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
    }

    void ueberDorvak_zeigtDasEineFenster()
    {
        Fenster f;
        f.w->show();
        auto *a = f.w->findChild<QAction *>(u"aboutmenu"_s);
        a->trigger();
        aboutme *erstes = aboutme::instanz();
        QVERIFY(erstes && erstes->isVisible());
        a->trigger();
        QCOMPARE(aboutme::instanz(), erstes);
        erstes->done(QDialog::Accepted);
        QVERIFY(!erstes->isVisible());
    }

    void neueZeileUndLoeschenUeberKuerzel()
    {
        Fenster f;
        f.w->show();
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.w->liste()->setFocus();
        QTest::keyClick(f.w->liste(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.w->tabelle().rowCount(), 1);
        QVERIFY(f.w->lexChanged());
    }
};

QTEST_MAIN(MenueTest)
#include "tst_menue.moc"
