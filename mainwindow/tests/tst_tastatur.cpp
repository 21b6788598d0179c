// The lexicon window without a mouse and with a screen reader: every menu command by its
// keys, the labels' keys, sorting, moving rows and the divider from the keyboard, quitting
// during a load; what the output labels read, which file is current, and the sort arrow,
// the term label and the notice of a file that is no lexicon.

#include "TestFenster.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using fenstertest::Fenster;

namespace {

QString begriffeText(const LexikonTabelle &t)
{
    QStringList b;
    for (qint64 i = 0; i < t.rowCount(); ++i)
        b << t.cell(i, 0);
    return b.join(u',');
}

// The letter that opens a menu of the menu bar ("&Edit": e).
QChar menueBuchstabe(const QAction *titel)
{
    const QKeySequence s = QKeySequence::mnemonic(titel->text());
    return s.isEmpty() ? QChar() : QChar(char16_t(s[0].key())).toLower();
}

// The letter that chooses an entry of an open menu: its "&", or the one the window gave it.
QChar eintragBuchstabe(const QAction *a)
{
    const QKeySequence s = QKeySequence::mnemonic(a->text());
    if (!s.isEmpty())
        return QChar(char16_t(s[0].key())).toLower();
    const QString b = a->property("zugriffsbuchstabe").toString();
    return b.isEmpty() ? QChar() : b.front();
}

Qt::Key tasteFuer(QChar c)
{
    return Qt::Key(Qt::Key_A + (c.unicode() - u'a'));
}

// The path of menu titles to every command of the menu bar, as object names.
QList<QStringList> allePfade(QMenu *menu, const QStringList &davor)
{
    QList<QStringList> pfade;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            pfade += allePfade(a->menu(), davor + QStringList{a->menu()->objectName()});
        else if (!a->objectName().isEmpty())
            pfade.append(davor + QStringList{a->objectName()});
    }
    return pfade;
}

QString schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        return {};
    return pfad;
}

// What a screen reader is told of a widget.
QString zugaenglich(QWidget *w, QAccessible::Text was)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(was) : u"(keine Schnittstelle)"_s;
}

} // namespace

class TastaturTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Plattform::setzeTasten({});
        QStandardPaths::setTestModeEnabled(false);
    }

    // Every command of the menus, reached by keys alone: Alt and the menu's letter, then
    // the entry's letter (and a submenu's); it reaches its action exactly once.
    void jederBefehl_perTasten_erreichtSeineAktion_data()
    {
        QTest::addColumn<QStringList>("pfad");
        Fenster f;
        for (QAction *titel : f->menuBar()->actions()) {
            if (!titel->menu())
                continue;
            for (const QStringList &p : allePfade(titel->menu(), {titel->menu()->objectName()})) {
                // The line that names the current file is no command.
                if (p.back() != u"FileAktuelleDatei")
                    QTest::newRow(qPrintable(p.join(u'/'))) << p;
            }
        }
    }

    void jederBefehl_perTasten_erreichtSeineAktion()
    {
        QFETCH(QStringList, pfad);
        Fenster f(fenstertest::fuenfZeilen());
        QVERIFY(f.zeigen());
        auto *ziel = f->findChild<QAction *>(pfad.back());
        QVERIFY(ziel);
        // A state in which the command can act: a row selected, a step to undo or redo, the
        // focus in a text field for the editing commands.
        f->liste()->waehleZeile(2);
        f->tabelle().setCell(2, 2, u"geändert"_s);
        if (pfad.back() == u"EditWiederholen")
            f->verlauf().rueckgaengig();
        // The scale is stored in the settings: in a folder of the tests, never the user's.
        if (pfad.front() == u"AnsichtMenu")
            QStandardPaths::setTestModeEnabled(true);
        if (pfad.back() == u"AnsichtKleiner")
            f->findChild<QAction *>(u"AnsichtGroesser"_s)->trigger();
        f.control("EditField1")->setFocus();
        QSignalSpy ausgeloest(ziel, &QAction::triggered);

        auto *titel = f->findChild<QMenu *>(pfad.front());
        QVERIFY(titel);
        fenstertest::taste(f, tasteFuer(menueBuchstabe(titel->menuAction())), Qt::AltModifier);
        for (qsizetype i = 1; i < pfad.size(); ++i) {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY2(menu, qPrintable(u"kein Menü offen vor "_s + pfad[i]));
            QAction *eintrag =
                i + 1 < pfad.size() ? f->findChild<QMenu *>(pfad[i])->menuAction() : f->findChild<QAction *>(pfad[i]);
            QVERIFY2(eintrag->isEnabled(), qPrintable(pfad[i]));
            const QChar b = eintragBuchstabe(eintrag);
            QVERIFY2(!b.isNull(), qPrintable(pfad[i]));
            // No other entry of the menu answers to the letter.
            for (const QAction *anderer : menu->actions())
                QVERIFY2(anderer == eintrag || eintragBuchstabe(anderer) != b, qPrintable(anderer->text()));
            QTest::keyClick(menu, tasteFuer(b));
        }
        QCOMPARE(ausgeloest.size(), 1);
        // Windows that a command opened go with the test.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != f.w.get() && w->isVisible() && !qobject_cast<QMenu *>(w))
                w->close();
        }
    }

    // Opened from the keyboard while the editor has the focus, the Edit menu offers cut,
    // copy and paste for the editor, and they act on it.
    void editMenue_mitAltE_imEditor_bietetTextbefehle()
    {
        Fenster f(fenstertest::fuenfZeilen());
        QVERIFY(f.zeigen());
        f->liste()->waehleZeile(0);
        auto *editor = f.control<EintragEditor>("EditField2");
        editor->setFocus();
        QVERIFY(editor->hasFocus());
        editor->selectAll();
        fenstertest::taste(f, Qt::Key_E, Qt::AltModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (const char *name : {"EditCut", "EditCopy", "EditPaste"})
            QVERIFY2(f->findChild<QAction *>(QLatin1StringView(name))->isEnabled(), name);
        fenstertest::ablage(QString());
        QTest::keyClick(menu, tasteFuer(eintragBuchstabe(f->findChild<QAction *>(u"EditCopy"_s))));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Vorsteher eines Klosters"_s);
    }

    // The labels of the calendar strip lead to their fields.
    void beschriftung_altBuchstabe_fuehrtZumFeld_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("feld");
        QTest::newRow("Bezeichnung") << int(Qt::Key_B) << u"PopupMenu1"_s;
        QTest::newRow("Jahr") << int(Qt::Key_J) << u"TextField1"_s;
    }

    void beschriftung_altBuchstabe_fuehrtZumFeld()
    {
        QFETCH(int, taste);
        QFETCH(QString, feld);
        Fenster f;
        QVERIFY(f.zeigen());
        f.control<QComboBox>("PopupMenu1")->setEnabled(true);
        f.control("ListBox1")->setFocus();
        fenstertest::taste(f, Qt::Key(taste), Qt::AltModifier);
        QCOMPARE(fenstertest::fokus(), feld);
    }

    // Alt+Down and Alt+Up move the selected rows as a drag does, one step of the history each.
    void zeilen_altPfeil_verschiebtUndRueckgaengig()
    {
        Fenster f(fenstertest::fuenfZeilen());
        QVERIFY(f.zeigen());
        f->liste()->setFocus();
        f->liste()->waehleZeile(1);
        fenstertest::taste(f, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(begriffeText(f->tabelle()), u"Abt,Amme,Pate,Ahne,Zins"_s);
        QCOMPARE(f.auswahl(), 2);
        fenstertest::taste(f, Qt::Key_Down, Qt::AltModifier);
        fenstertest::taste(f, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(begriffeText(f->tabelle()), u"Abt,Amme,Ahne,Zins,Pate"_s);
        // At the end there is no further place.
        fenstertest::taste(f, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(begriffeText(f->tabelle()), u"Abt,Amme,Ahne,Zins,Pate"_s);
        fenstertest::taste(f, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(begriffeText(f->tabelle()), u"Abt,Amme,Ahne,Pate,Zins"_s);
        QCOMPARE(f->verlauf().stapel().undoText(), u"Zeilen verschieben"_s);
        QVERIFY(!f->lexChanged()); // as a drag: the order alone is no change
        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(begriffeText(f->tabelle()), u"Abt,Amme,Ahne,Zins,Pate"_s);
    }

    // Several rows move together.
    void zeilen_mehrere_wandernZusammen()
    {
        Fenster f(fenstertest::fuenfZeilen());
        QVERIFY(f.zeigen());
        f->liste()->selectionModel()->select(
            QItemSelection(f->tabelle().index(2, 0), f->tabelle().index(3, LexikonTabelle::Spalten - 1)),
            QItemSelectionModel::ClearAndSelect);
        fenstertest::taste(f, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(begriffeText(f->tabelle()), u"Abt,Amme,Ahne,Pate,Zins"_s);
        QCOMPARE(f->liste()->anzahlAusgewaehlte(), 2);
        QCOMPARE(f.auswahl(), 1);
    }

    // The divider moves by keys within the limits a drag has.
    void trenner_altShiftPfeil_verschiebtIhn()
    {
        Fenster f;
        QVERIFY(f.zeigen());
        QWidget *trenner = f.control("Canvas1");
        const int oben = trenner->y();
        fenstertest::taste(f, Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(trenner->y(), oben - Lexikon::TrennerSchritt);
        fenstertest::taste(f, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
        fenstertest::taste(f, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(trenner->y(), oben + Lexikon::TrennerSchritt);
        for (int i = 0; i < 60; ++i)
            fenstertest::taste(f, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
        // The editor keeps more than 50 pixels.
        QVERIFY(f.control("EditField2")->height() > 50);
    }

    // "Sortieren nach" sorts by a column in a direction and shows it in the heading; undoing
    // the step the sort joined takes the arrow back with the order.
    void sortierenNach_spalteUndRichtung_undRueckgaengig()
    {
        Fenster f(fenstertest::fuenfZeilen());
        QVERIFY(f.zeigen());
        f->tabelle().setCell(0, 2, u"x"_s); // a step the sort joins
        f->findChild<QAction *>(u"SortierenAbsteigend"_s)->trigger();
        QCOMPARE(begriffeText(f->tabelle()), u"Zins,Pate,Amme,Ahne,Abt"_s);
        QHeaderView *kopf = f->liste()->horizontalHeader();
        QCOMPARE(kopf->sortIndicatorSection(), 0);
        QCOMPARE(kopf->sortIndicatorOrder(), Qt::DescendingOrder);
        f->findChild<QAction *>(u"SortierenSpalte3"_s)->trigger();
        // By the English meaning, descending: wet nurse, tax, godfather, ancestor, abbot.
        QCOMPARE(begriffeText(f->tabelle()), u"Amme,Zins,Pate,Ahne,Abt"_s);
        QCOMPARE(kopf->sortIndicatorSection(), 3);
        QCOMPARE(f->sortierspalte(), 3);

        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(begriffeText(f->tabelle()), u"Abt,Pate,Amme,Ahne,Zins"_s);
        QCOMPARE(kopf->sortIndicatorSection(), -1);
        QCOMPARE(f->sortierspalte(), 0);
        // Made again, the sort comes back with its arrow.
        fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(begriffeText(f->tabelle()), u"Amme,Zins,Pate,Ahne,Abt"_s);
        QCOMPARE(kopf->sortIndicatorSection(), 3);
        QCOMPARE(kopf->sortIndicatorOrder(), Qt::DescendingOrder);
    }

    // A sort by the heading, undone, leaves the arrow of the sort before it.
    void kopfSortierung_rueckgaengig_bringtVorigenPfeil()
    {
        Fenster f(fenstertest::fuenfZeilen());
        QVERIFY(f.zeigen());
        QHeaderView *kopf = f->liste()->horizontalHeader();
        f->ListBox1_HeaderPressed(0);
        f->tabelle().setCell(0, 2, u"x"_s);
        f->ListBox1_HeaderPressed(3);
        QCOMPARE(kopf->sortIndicatorSection(), 3);
        f->_editRueckgaengig_Action();
        QCOMPARE(kopf->sortIndicatorSection(), 0);
        QCOMPARE(kopf->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(begriffeText(f->tabelle()), u"Abt,Ahne,Amme,Pate,Zins"_s);
    }

    // During a long load the program can always be left: the load is given up.
    void beenden_waehrendLaden_gibtLadenAuf_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifier");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    }

    void beenden_waehrendLaden_gibtLadenAuf()
    {
        QFETCH(int, taste);
        QFETCH(int, modifier);
        QTemporaryDir ordner;
        QByteArray inhalt = "Stammgeflecht - Lexikondatei\n\n";
        for (int i = 0; i < 300'000; ++i)
            inhalt += "Begriff" + QByteArray::number(i) + "#Bedeutung##\n";
        const QString datei = schreibe(ordner.filePath(u"Gross.LEX"_s), inhalt);
        Fenster f;
        QVERIFY(f.zeigen());
        f->setzeHintergrundAb(1024);
        f->setLexikonDatei(datei);
        f->LexikonLaden();
        QVERIFY(f->laedt());
        QVERIFY(f->findChild<QAction *>(u"FileQuit"_s)->isEnabled());
        fenstertest::taste(f, Qt::Key(taste), Qt::KeyboardModifiers(modifier));
        QVERIFY(!f->laedt());
        QVERIFY(!f->isVisible());
        QCOMPARE(f->tabelle().rowCount(), 0);
    }

    // The output labels are read by what they show; their purpose is the description.
    void ausgaben_lesenIhrenInhalt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("zweck");
        QTest::newRow("row count") << u"Label2"_s << u"Zeilenzahl"_s;
        QTest::newRow("term") << u"Label3"_s << u"Begriff"_s;
        QTest::newRow("soundex") << u"StaticText3"_s << u"Soundexcode"_s;
        QTest::newRow("Sunday date") << u"StaticText4"_s << u"Datum"_s;
    }

    void ausgaben_lesenIhrenInhalt()
    {
        QFETCH(QString, control);
        QFETCH(QString, zweck);
        Fenster f(fenstertest::fuenfZeilen());
        QVERIFY(f.zeigen());
        f->liste()->waehleZeile(1);
        f.control<QLineEdit>("EditField1")->setText(u"pate"_s);
        f.control<QLineEdit>("TextField1")->setText(u"2019"_s);
        f->Timer1_Action();
        auto *label = f.control<QLabel>(qPrintable(control));
        const QString vorher = label->text();
        QVERIFY(!vorher.isEmpty());
        QCOMPARE(zugaenglich(label, QAccessible::Name), vorher);
        QCOMPARE(zugaenglich(label, QAccessible::Description), zweck);
        // A new value is read at once.
        f->liste()->waehleZeile(4);
        f.control<QLineEdit>("EditField1")->setText(u"zins"_s);
        f->tabelle().appendRow(u"Neu"_s);
        f->Timer1_Action();
        f.control<QComboBox>("PopupMenu1")->setCurrentIndex(1);
        QVERIFY(label->text() != vorher);
        QCOMPARE(zugaenglich(label, QAccessible::Name), label->text());
    }

    // The current file: the row count's tooltip and a line of the File menu; the title stays.
    void aktuelleDatei_imTooltipUndDateimenue()
    {
        QTemporaryDir ordner;
        const QString datei = schreibe(ordner.filePath(u"Eigenes.LEX"_s), "Stammgeflecht - Lexikondatei\n\nAbt#x##\n");
        Fenster f(ordner.path());
        f->setLexikonDatei(datei);
        f->LexikonLaden();
        f->Timer1_Action();
        const QString gezeigt = QDir::toNativeSeparators(datei);
        QCOMPARE(f.control<QLabel>("Label2")->toolTip(), gezeigt);
        auto *eintrag = f->findChild<QAction *>(u"FileAktuelleDatei"_s);
        QVERIFY(eintrag);
        QVERIFY(!eintrag->isEnabled());
        QCOMPARE(eintrag->text(), u"Datei: "_s + gezeigt);
        QCOMPARE(f->windowTitle(), u"Dorvak"_s);
    }

    // After a cancelled "Lexikon öffnen" the save dialog starts where the default lexicon
    // is when there is no desktop folder, and on the desktop when there is one.
    void sichernNachAbbruch_startetImStandardordner()
    {
        QTemporaryDir heim;
        QTemporaryDir programm;
        const QByteArray heimVorher = qgetenv("HOME");
        const QByteArray xdgVorher = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", heim.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", heim.filePath(u".config"_s).toUtf8());
        Fenster f(programm.path());
        f->_fileLexikonOeffnen_Action(); // cancelled
        f->_fileLexikonsichern_Action(); // cancelled too
        QDir(heim.path()).mkdir(u"Desktop"_s);
        f->_fileLexikonsichern_Action();
        qputenv("HOME", heimVorher);
        if (xdgVorher.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", xdgVorher);
        QCOMPARE(f.dialoge->sichernDialoge.size(), 2);
        QCOMPARE(f.dialoge->sichernDialoge[0].ordner, u"Lexikon.LEX"_s);
        QCOMPARE(f.dialoge->sichernDialoge[0].startordner, QFileInfo(programm.path()).absoluteFilePath());
        QCOMPARE(f.dialoge->sichernDialoge[1].startordner, heim.filePath(u"Desktop"_s));
    }

    // Opening another lexicon empties the term label: the former term is no row of it.
    void andereDatei_geladen_leertBegriff()
    {
        QTemporaryDir ordner;
        const QString datei = schreibe(ordner.filePath(u"B.LEX"_s), "Stammgeflecht - Lexikondatei\n\nZunft#x##\n");
        Fenster f(fenstertest::fuenfZeilen());
        f->liste()->waehleZeile(1);
        QCOMPARE(f.control<QLabel>("Label3")->text(), u"Pate"_s);
        f.dialoge->oeffnenAntworten.push_back(datei);
        f->_fileLexikonOeffnen_Action();
        QCOMPARE(f->tabelle().rowCount(), 1);
        QCOMPARE(f.control<QLabel>("Label3")->text(), QString());
    }

    // "Falsche Daten" stays the notice's text; below it stand the file and what it holds.
    void falscheDaten_nenntDateiUndFehler_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund");
        QTest::newRow("other text") << QByteArray("Hallo\nWelt\n") << u"Ihre erste Zeile lautet „Hallo“."_s;
        QTest::newRow("empty") << QByteArray() << u"Die Datei ist leer."_s;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << u"Die Datei beginnt nicht mit Text"_s;
    }

    void falscheDaten_nenntDateiUndFehler()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const QString datei = schreibe(ordner.filePath(u"fremd.lex"_s), inhalt);
        Fenster f;
        f.dialoge->oeffnenAntworten.push_back(datei);
        f->_fileLexikonOeffnen_Action();
        QCOMPARE(f.dialoge->hinweise, QStringList{u"Falsche Daten"_s});
        QCOMPARE(f.dialoge->hinweisDetails.size(), 1);
        const QString details = f.dialoge->hinweisDetails.front();
        QVERIFY2(details.contains(QDir::toNativeSeparators(datei)), qPrintable(details));
        QVERIFY2(details.contains(grund), qPrintable(details));
        QVERIFY2(details.contains(u"„Stammgeflecht - Lexikondatei“"_s), qPrintable(details));
    }
};

QTEST_MAIN(TastaturTest)
#include "tst_tastatur.moc"
