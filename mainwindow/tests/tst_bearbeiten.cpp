// Editing as a user does it, through keys on the window: a new row that is typed in place,
// the entry editor that shows the row being edited, the bold first line, line breaks,
// commands while a cell is open, Tab through the window, the column widths, the timer
// while a dialog is open, and the undo of the one-line fields.

#include "TabellenText.h"
#include "TestDateien.h"
#include "TestFenster.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace fenstertest;

namespace {

const QByteArray Datei = Kopf
                         + "\n"
                           "Abdecker#Schinder, Wasenmeister#Beruf#knacker\n"
                           "Ahne#Vorfahr#Verwandtschaft#ancestor\n"
                           "Zins#Abgabe##tax\n";

// Runs what the event loop would run next: posted events and due timers.
void ereignisse()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The formats of the editor's text, one letter per character: B bold, n plain; | between lines.
QString fettmuster(const QTextEdit *editor)
{
    QString muster;
    for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next()) {
        if (b != editor->document()->begin())
            muster += u'|';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            muster += QString(teil.length(), teil.charFormat().fontWeight() >= QFont::Bold ? u'B' : u'n');
        }
    }
    return muster;
}

void klicke(LexikonListe *liste, int row, int column, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, modifiers, mitte(liste, row, column));
}

// Scripted dialogs that let the test act while a dialog is open, as the event loop of a
// real modal dialog would.
class DialogeMitPause final : public Dialoge
{
public:
    explicit DialogeMitPause(std::function<void()> waehrend) : m_waehrend(std::move(waehrend)) {}

    TestDialoge skript;

    void hinweis(QWidget *p, const QString &text) override
    {
        m_waehrend();
        skript.hinweis(p, text);
    }
    void hinweisMitDetails(QWidget *p, const QString &text, const QString &details) override
    {
        m_waehrend();
        skript.hinweisMitDetails(p, text, details);
    }
    void fehlerbericht(QWidget *p, const QString &meldung) override
    {
        m_waehrend();
        skript.fehlerbericht(p, meldung);
    }
    Antwort speicherfrage(QWidget *p) override
    {
        m_waehrend();
        return skript.speicherfrage(p);
    }
    QString dateiOeffnen(QWidget *p, const QString &titel, const QString &ordner, const QString &filter) override
    {
        m_waehrend();
        return skript.dateiOeffnen(p, titel, ordner, filter);
    }
    QString dateiSichern(QWidget *p, const QString &vorschlag, const QString &filter, const QString &ordner) override
    {
        m_waehrend();
        return skript.dateiSichern(p, vorschlag, filter, ordner);
    }
    bool ueberschreiben(QWidget *p, const QString &datei) override
    {
        m_waehrend();
        return skript.ueberschreiben(p, datei);
    }
    bool trotzGroesseLaden(QWidget *p, qint64 groesse, qint64 bedarf, qint64 frei) override
    {
        m_waehrend();
        return skript.trotzGroesseLaden(p, groesse, bedarf, frei);
    }
    bool wiederherstellen(QWidget *p, const QString &beschreibung) override
    {
        m_waehrend();
        return skript.wiederherstellen(p, beschreibung);
    }
    bool erneutLaden(QWidget *p, const QString &datei) override
    {
        m_waehrend();
        return skript.erneutLaden(p, datei);
    }
    Sperrantwort gesperrt(QWidget *p, const QString &datei, const QString &rechner, qint64 prozess) override
    {
        m_waehrend();
        return skript.gesperrt(p, datei, rechner, prozess);
    }
    bool zeigen(QDialog &dialog) override
    {
        m_waehrend();
        return skript.zeigen(dialog);
    }

private:
    std::function<void()> m_waehrend;
};

// The colours of an image and how often each occurs.
QHash<QRgb, int> farben(const QImage &bild)
{
    QHash<QRgb, int> n;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ++n[bild.pixel(x, y)];
    return n;
}

} // namespace

class BearbeitenTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ControlGehalten::keineTasten(); }
    void cleanup() { Plattform::setzeTasten({}); }

    void neueZeile_tabBleibtInDerNeuenZeile_data();
    void neueZeile_tabBleibtInDerNeuenZeile();
    void neueZeile_editorSchreibtInDieNeueZeile();
    void doppelklick_editorZeigtDieBearbeiteteZeile();
    void neueZeile_ganzSichtbar_data();
    void neueZeile_ganzSichtbar();
    void fettNurDieErsteZeile_data();
    void fettNurDieErsteZeile();
    void zeilentrenner_werdenLF_data();
    void zeilentrenner_werdenLF();
    void befehl_uebernimmtOffeneZelle_data();
    void befehl_uebernimmtOffeneZelle();
    void tab_folgtDerReihenfolge();
    void liste_zeigtFokusUndAktuelleZelle();
    void editorAuswahl_ohneFokusVerborgen();
    void spaltenbreiten_folgenDemFenster_data();
    void spaltenbreiten_folgenDemFenster();
    void timer_wartetWaehrendDesDialogs();
    void ausschneidenEinfuegen_rueckgaengig_data();
    void ausschneidenEinfuegen_rueckgaengig();
};

void BearbeitenTest::neueZeile_tabBleibtInDerNeuenZeile_data()
{
    QTest::addColumn<int>("ausgewaehlt"); // the row clicked first, -1 for none
    QTest::newRow("nothing selected") << -1;
    QTest::newRow("first row selected") << 0;
    QTest::newRow("second row selected") << 1;
}

void BearbeitenTest::neueZeile_tabBleibtInDerNeuenZeile()
{
    QFETCH(int, ausgewaehlt);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
    schreibe(pfad, Datei);
    Fenster f(ordner.path());
    QVERIFY(f.zeigen());
    LexikonListe *liste = f->liste();
    if (ausgewaehlt >= 0)
        klicke(liste, ausgewaehlt, 2);

    taste(f, Qt::Key_N, Qt::ControlModifier);
    // The new row is the current cell's row and the only selected row.
    QCOMPARE(liste->currentIndex(), f->tabelle().index(3, 0));
    QCOMPARE(liste->anzahlAusgewaehlte(), 1);
    QCOMPARE(f.auswahl(), 3);
    tippe(f, u"Pfarrer"_s);
    taste(f, Qt::Key_Tab);
    QCOMPARE(liste->currentIndex(), f->tabelle().index(3, 1));
    tippe(f, u"Geistlicher"_s);
    taste(f, Qt::Key_Return);

    QCOMPARE(f.auswahl(), 3);
    QCOMPARE(liste->anzahlAusgewaehlte(), 1);
    QCOMPARE(f.control<QLabel>("Label3")->text(), u"Pfarrer"_s);
    QCOMPARE(f->editorZeile(), 3);
    QCOMPARE(f.control<EintragEditor>("EditField2")->text(), u"Geistlicher"_s);

    taste(f, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(lies(pfad), Kopf
                             + "\n"
                               "Abdecker#Schinder, Wasenmeister#Beruf#knacker\n"
                               "Ahne#Vorfahr#Verwandtschaft#ancestor\n"
                               "Pfarrer#Geistlicher##\n"
                               "Zins#Abgabe##tax\n");
    QVERIFY(f.dialoge->alleMeldungen().isEmpty());
}

void BearbeitenTest::neueZeile_editorSchreibtInDieNeueZeile()
{
    QTemporaryDir ordner;
    schreibe(ordner.filePath(u"Lexikon.LEX"_s), Datei);
    Fenster f(ordner.path());
    QVERIFY(f.zeigen());
    klicke(f->liste(), 1, 0);
    QCOMPARE(f.control<QLabel>("Label3")->text(), u"Ahne"_s);

    taste(f, Qt::Key_N, Qt::ControlModifier);
    tippe(f, u"Pfarrer"_s);
    taste(f, Qt::Key_Return);
    auto *editor = f.control<EintragEditor>("EditField2");
    // The term label and the editor show the same row: the one just typed.
    QCOMPARE(f.control<QLabel>("Label3")->text(), u"Pfarrer"_s);
    QCOMPARE(f->editorZeile(), 3);
    QVERIFY(editor->isEnabled());

    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(editor->hasFocus());
    tippe(f, u"Geistlicher"_s);
    QCOMPARE(alsText(f->tabelle()),
             (QStringList{u"Abdecker|Schinder, Wasenmeister|Beruf|knacker"_s, u"Ahne|Vorfahr|Verwandtschaft|ancestor"_s,
                          u"Zins|Abgabe||tax"_s, u"Pfarrer|Geistlicher||"_s}));
}

void BearbeitenTest::doppelklick_editorZeigtDieBearbeiteteZeile()
{
    Fenster f(fuenfZeilen());
    QVERIFY(f.zeigen());
    LexikonListe *liste = f->liste();
    auto *label3 = f.control<QLabel>("Label3");
    klicke(liste, 0, 0);
    // Control with the clicks adds row 3 to the selection and takes it out again.
    klicke(liste, 3, 0, Qt::ControlModifier);
    const QPoint p = mitte(liste, 3, 0);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, Qt::ControlModifier, p);

    auto *zelle = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(zelle);
    QVERIFY(zelle->property("spalte").isValid());
    const int bearbeitet = liste->currentIndex().row();
    QVERIFY(liste->indexWidget(f->tabelle().index(bearbeitet, 0)) == zelle);
    // Whatever row is being edited, the label and the editor show it.
    QCOMPARE(f->editorZeile(), bearbeitet);
    QCOMPARE(label3->text(), f->tabelle().cell(bearbeitet, 0));

    tippe(f, u"Muhme"_s);
    taste(f, Qt::Key_Return);
    QCOMPARE(f->tabelle().cell(bearbeitet, 0), u"Muhme");
    QCOMPARE(label3->text(), u"Muhme"_s);
    QCOMPARE(f->editorZeile(), bearbeitet);
    QCOMPARE(f.auswahl(), bearbeitet);
}

void BearbeitenTest::neueZeile_ganzSichtbar_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::newRow("empty list") << 0;
    QTest::newRow("the list just fills") << 10;
    QTest::newRow("a scrolled list") << 40;
    QTest::newRow("a long list") << 2000;
}

void BearbeitenTest::neueZeile_ganzSichtbar()
{
    QFETCH(int, zeilen);
    Fenster f;
    QStringList b;
    for (int i = 0; i < zeilen; ++i)
        b << u"Begriff %1"_s.arg(i);
    f.fuelle(b);
    QVERIFY(f.zeigen());
    ereignisse();

    taste(f, Qt::Key_N, Qt::ControlModifier);
    ereignisse();
    LexikonListe *liste = f->liste();
    const QRect neu = liste->visualRect(f->tabelle().index(zeilen, 0));
    QVERIFY2(
        liste->viewport()->rect().contains(neu),
        qPrintable(
            u"row at %1..%2, viewport height %3"_s.arg(neu.top()).arg(neu.bottom()).arg(liste->viewport()->height())));
    QVERIFY(liste->indexWidget(f->tabelle().index(zeilen, 0)));
}

void BearbeitenTest::fettNurDieErsteZeile_data()
{
    QTest::addColumn<bool>("umbruch"); // a line break typed into the first line first
    QTest::newRow("click into the bold line, then other rows") << false;
    QTest::newRow("line break typed into the bold line, then other rows") << true;
}

void BearbeitenTest::fettNurDieErsteZeile()
{
    QFETCH(bool, umbruch);
    Fenster f;
    f->tabelle().ersetzeAlle(zeilen({{u"Pate", u"Pate\nTaufzeuge", u"", u""},
                                     {u"Muhme", u"Tante\nBase", u"", u""},
                                     {u"Ohm", u"Onkel\nOheim", u"", u""}}));
    QVERIFY(f.zeigen());
    LexikonListe *liste = f->liste();
    auto *editor = f.control<EintragEditor>("EditField2");
    klicke(liste, 0, 0);
    // The caret goes into the bold first line.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
    QVERIFY(editor->hasFocus());
    QCOMPARE(editor->textCursor().blockNumber(), 0);
    if (umbruch) {
        QTextCursor c = editor->textCursor();
        c.setPosition(2);
        editor->setTextCursor(c);
        taste(f, Qt::Key_Return);
        QCOMPARE(f->tabelle().cell(0, 1), u"Pa\nte\nTaufzeuge");
        QCOMPARE(fettmuster(editor), u"BB|nn|nnnnnnnnn"_s);
        tippe(f, u"x"_s);
        QCOMPARE(fettmuster(editor), u"BB|nnn|nnnnnnnnn"_s);
    }
    klicke(liste, 1, 0);
    QCOMPARE(fettmuster(editor), u"BBBBB|nnnn"_s);
    klicke(liste, 2, 0);
    QCOMPARE(fettmuster(editor), u"BBBBB|nnnnn"_s);
    klicke(liste, 0, 0);
    QCOMPARE(fettmuster(editor), umbruch ? u"BB|nnn|nnnnnnnnn"_s : u"BBBB|nnnnnnnnn"_s);
}

void BearbeitenTest::zeilentrenner_werdenLF_data()
{
    QTest::addColumn<QString>("wie");
    QTest::addColumn<QString>("ablage");
    QTest::newRow("Shift+Return in the editor") << u"umschalt"_s << QString();
    QTest::newRow("program's paste, line separator") << u"control"_s << u"x\u2028y"_s;
    QTest::newRow("program's paste, paragraph separator") << u"control"_s << u"x\u2029y"_s;
    QTest::newRow("program's paste, CR LF") << u"control"_s << u"x\r\ny"_s;
    QTest::newRow("editor's own paste, line separator") << u"eigen"_s << u"x\u2028y"_s;
    QTest::newRow("editor's own paste, paragraph separator") << u"eigen"_s << u"x\u2029y"_s;
    QTest::newRow("drop, line separator") << u"ablegen"_s << u"x\u2028y"_s;
    QTest::newRow("cell, program's paste, line separator") << u"zelle"_s << u"x\u2028y"_s;
    QTest::newRow("cell, program's paste, paragraph separator") << u"zelle"_s << u"x\u2029y"_s;
}

void BearbeitenTest::zeilentrenner_werdenLF()
{
    QFETCH(QString, wie);
    QFETCH(QString, ablage);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
    schreibe(pfad, Kopf + "\nAbt#xy##\n");
    Fenster f(ordner.path());
    QVERIFY(f.zeigen());
    LexikonListe *liste = f->liste();
    auto *editor = f.control<EintragEditor>("EditField2");
    klicke(liste, 0, 0);
    if (!ablage.isNull())
        fenstertest::ablage(ablage);

    if (wie == u"zelle") {
        QLineEdit *zelle = zelleOeffnen(liste, 0, 1);
        QVERIFY(zelle);
        zelle->setCursorPosition(1);
        {
            const ControlGehalten control;
            taste(f, Qt::Key_V, Qt::ControlModifier);
        }
        taste(f, Qt::Key_Return);
    } else {
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(2, 8));
        QTextCursor c = editor->textCursor();
        c.setPosition(0);
        c.setPosition(2, QTextCursor::KeepAnchor);
        editor->setTextCursor(c);
        if (wie == u"umschalt") {
            c.setPosition(1);
            editor->setTextCursor(c);
            taste(f, Qt::Key_Return, Qt::ShiftModifier);
        } else if (wie == u"control") {
            const ControlGehalten control;
            taste(f, Qt::Key_V, Qt::ControlModifier);
        } else if (wie == u"eigen") {
            taste(f, Qt::Key_V, Qt::ControlModifier);
        } else {
            QMimeData daten;
            daten.setText(ablage);
            const QPoint p = editor->cursorRect().center();
            QDragEnterEvent hinein(p, Qt::CopyAction, &daten, Qt::LeftButton, {});
            QCoreApplication::sendEvent(editor->viewport(), &hinein);
            QDragMoveEvent ueber(p, Qt::CopyAction, &daten, Qt::LeftButton, {});
            QCoreApplication::sendEvent(editor->viewport(), &ueber);
            QDropEvent ab(p, Qt::CopyAction, &daten, Qt::LeftButton, {});
            QCoreApplication::sendEvent(editor->viewport(), &ab);
        }
    }

    const QString deutsch = f->tabelle().cell(0, 1);
    QVERIFY2(!deutsch.contains(QChar::LineSeparator) && !deutsch.contains(QChar::ParagraphSeparator)
                 && !deutsch.contains(u'\r'),
             qPrintable(deutsch.toUtf8().toPercentEncoding()));
    if (wie == u"zelle")
        QCOMPARE(deutsch, u"xx\nyy"_s);
    else if (wie == u"ablegen")
        QVERIFY(deutsch.contains(u"x\ny"_s));
    else
        QCOMPARE(deutsch, u"x\ny"_s);
    taste(f, Qt::Key_S, Qt::ControlModifier);
    const QByteArray gesichert = lies(pfad);
    QVERIFY2(gesichert.contains("x<br>y"), gesichert.constData());
}

void BearbeitenTest::befehl_uebernimmtOffeneZelle_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QStringList>("begriffe"); // empty: not checked
    QTest::addColumn<QByteArray>("datei");     // the file written, empty: none checked
    QTest::addColumn<bool>("geaendert");

    const QByteArray gesichert = Kopf + "\nAhne#a##\nZeder#b##\nZins#c##\n";
    QTest::newRow("Ctrl+S") << u"Ctrl+S"_s << QStringList{u"Ahne"_s, u"Zeder"_s, u"Zins"_s} << gesichert << false;
    QTest::newRow("Ctrl+Shift+S") << u"Ctrl+Shift+S"_s << QStringList{u"Ahne"_s, u"Zeder"_s, u"Zins"_s} << gesichert
                                  << false;
    QTest::newRow("close, Sichern") << u"schliessen"_s << QStringList()
                                    << QByteArray(Kopf + "\nZeder#b##\nAhne#a##\nZins#c##\n") << true;
    QTest::newRow("sort by the term header")
        << u"kopf"_s << QStringList{u"Ahne"_s, u"Zeder"_s, u"Zins"_s} << QByteArray() << true;
    QTest::newRow("Ctrl+Shift+O merge") << u"Ctrl+Shift+O"_s << QStringList{u"Ahne"_s, u"Bach"_s, u"Zeder"_s, u"Zins"_s}
                                        << QByteArray() << true;
    QTest::newRow("Ctrl+O cancelled") << u"Ctrl+O"_s << QStringList{u"Zeder"_s, u"Ahne"_s, u"Zins"_s} << QByteArray()
                                      << true;
    QTest::newRow("Ctrl+N") << u"Ctrl+N"_s << QStringList{u"Zeder"_s, u"Ahne"_s, u"Zins"_s, u""_s} << QByteArray()
                            << true;
    QTest::newRow("search button") << u"suchen"_s << QStringList{u"Zeder"_s, u"Ahne"_s, u"Zins"_s} << QByteArray()
                                   << true;
}

void BearbeitenTest::befehl_uebernimmtOffeneZelle()
{
    QFETCH(QString, befehl);
    QFETCH(QStringList, begriffe);
    QFETCH(QByteArray, datei);
    QFETCH(bool, geaendert);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
    schreibe(pfad, Kopf + "\nAbt#b##\nAhne#a##\nZins#c##\n");
    const QString zweite = ordner.filePath(u"zweite.lex"_s);
    schreibe(zweite, Kopf + "\nBach#d##\n");
    Fenster f(ordner.path());
    QVERIFY(f.zeigen());

    QLineEdit *zelle = zelleOeffnen(f->liste(), 0, 0);
    QVERIFY(zelle);
    QVERIFY(zelle->hasFocus());
    zelle->selectAll();
    tippe(f, u"Zeder"_s);
    QCOMPARE(zelle->text(), u"Zeder"_s);

    QString ziel = pfad;
    if (befehl == u"Ctrl+S") {
        taste(f, Qt::Key_S, Qt::ControlModifier);
    } else if (befehl == u"Ctrl+Shift+S") {
        ziel = ordner.filePath(u"als.lex"_s);
        f.dialoge->sichernAntworten.push_back(ziel);
        taste(f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (befehl == u"schliessen") {
        f.dialoge->antworten.push_back(Dialoge::Antwort::Sichern);
        QVERIFY(f->close());
    } else if (befehl == u"kopf") {
        QHeaderView *kopf = f->liste()->horizontalHeader();
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(0) + 10, kopf->height() / 2));
    } else if (befehl == u"Ctrl+Shift+O") {
        f.dialoge->oeffnenAntworten.push_back(zweite);
        taste(f, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (befehl == u"Ctrl+O") {
        taste(f, Qt::Key_O, Qt::ControlModifier);
    } else if (befehl == u"Ctrl+N") {
        taste(f, Qt::Key_N, Qt::ControlModifier);
    } else if (befehl == u"suchen") {
        f->SuchenButton_Action();
    }

    if (!begriffe.isEmpty())
        QCOMPARE(::begriffe(f->tabelle()), begriffe);
    if (!datei.isEmpty())
        QCOMPARE(lies(ziel), datei);
    if (befehl != u"schliessen") {
        QCOMPARE(f->lexChanged(), geaendert);
        // No cell of an earlier row stays open to write into the table later.
        for (int r = 0; r < 3; ++r)
            QVERIFY(!f->liste()->indexWidget(f->tabelle().index(r, 0)));
    }
}

void BearbeitenTest::tab_folgtDerReihenfolge()
{
    Fenster f(fuenfZeilen());
    QVERIFY(f.zeigen());
    klicke(f->liste(), 1, 0); // the editor and the delete button are enabled
    f.control<QLineEdit>("EditField1")->setFocus();
    QCOMPARE(fokus(), u"EditField1"_s);

    const QStringList vorwaerts{u"SuchenButton"_s, u"ListBox1"_s, u"EditField2"_s, u"neu"_s,       u"loeschen"_s,
                                u"PushButton1"_s,  u"sichern"_s,  u"TextField1"_s, u"EditField1"_s};
    QStringList gesehen;
    for (qsizetype i = 0; i < vorwaerts.size(); ++i) {
        taste(f, Qt::Key_Tab);
        gesehen << fokus();
    }
    QCOMPARE(gesehen, vorwaerts);

    gesehen.clear();
    // Backwards: the same controls in reverse order, back to the search field.
    QStringList rueckwaerts(vorwaerts.rbegin() + 1, vorwaerts.rend());
    rueckwaerts << u"EditField1"_s;
    for (qsizetype i = 0; i < rueckwaerts.size(); ++i) {
        taste(f, Qt::Key_Backtab, Qt::ShiftModifier);
        gesehen << fokus();
    }
    QCOMPARE(gesehen, rueckwaerts);
    // Tab on the list moved no cell and no selection.
    QCOMPARE(f.auswahl(), 1);
}

void BearbeitenTest::liste_zeigtFokusUndAktuelleZelle()
{
    Fenster f(fuenfZeilen());
    QVERIFY(f.zeigen());
    LexikonListe *liste = f->liste();
    f.control<QPushButton>("SuchenButton")->setFocus();
    taste(f, Qt::Key_Tab);
    QVERIFY(liste->hasFocus());
    const QModelIndex aktuell = liste->currentIndex();
    QVERIFY(aktuell.isValid());

    const QColor markierung = liste->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect zelle = liste->visualRect(aktuell);
    const QPoint unten(zelle.center().x(), zelle.bottom());
    const QImage mitFokus = liste->grab().toImage();
    const QImage innenMitFokus = liste->viewport()->grab().toImage();

    taste(f, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!liste->hasFocus());
    const QImage ohneFokus = liste->grab().toImage();
    const QImage innenOhneFokus = liste->viewport()->grab().toImage();

    // The frame shows the focus in the highlight colour, on every side.
    for (const QPoint p : {QPoint(0, liste->height() / 2), QPoint(liste->width() - 1, liste->height() / 2),
                           QPoint(liste->width() / 2, 0), QPoint(liste->width() / 2, liste->height() - 1)}) {
        QCOMPARE(QColor(mitFokus.pixel(p)), markierung);
        QVERIFY(QColor(ohneFokus.pixel(p)) != markierung);
    }
    // The current cell is outlined while the list has the focus.
    QVERIFY(innenMitFokus.pixel(unten) != innenOhneFokus.pixel(unten));
    QCOMPARE(QColor(innenOhneFokus.pixel(unten)), ListenDelegate::hintergrund(aktuell.row(), false, markierung));
}

void BearbeitenTest::editorAuswahl_ohneFokusVerborgen()
{
    Fenster f(fuenfZeilen());
    QVERIFY(f.zeigen());
    klicke(f->liste(), 0, 0);
    auto *editor = f.control<EintragEditor>("EditField2");
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
    QVERIFY(editor->hasFocus());
    const QImage ohneAuswahlMitFokus = editor->viewport()->grab().toImage();
    {
        const ControlGehalten control;
        taste(f, Qt::Key_A, Qt::ControlModifier);
    }
    QVERIFY(editor->textCursor().hasSelection());
    const QImage mitAuswahlMitFokus = editor->viewport()->grab().toImage();
    QVERIFY(farben(mitAuswahlMitFokus) != farben(ohneAuswahlMitFokus)); // the selection shows

    taste(f, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!editor->hasFocus());
    QVERIFY(editor->textCursor().hasSelection()); // kept, only hidden
    const QImage mitAuswahl = editor->viewport()->grab().toImage();
    QTextCursor c = editor->textCursor();
    c.clearSelection();
    editor->setTextCursor(c);
    const QImage ohneAuswahl = editor->viewport()->grab().toImage();
    QVERIFY(mitAuswahl == ohneAuswahl);
}

void BearbeitenTest::spaltenbreiten_folgenDemFenster_data()
{
    QTest::addColumn<QSize>("groesse"); // an empty size: maximised
    QTest::newRow("wider") << QSize(1000, 600);
    QTest::newRow("narrowest") << QSize(550, 600);
    QTest::newRow("wider and higher") << QSize(1300, 800);
    QTest::newRow("maximised") << QSize();
}

void BearbeitenTest::spaltenbreiten_folgenDemFenster()
{
    QFETCH(QSize, groesse);
    Fenster f(fuenfZeilen());
    QVERIFY(f.zeigen());
    LexikonListe *liste = f->liste();
    const int vorher = liste->width();
    if (groesse.isEmpty())
        f->showMaximized();
    else
        f->resize(groesse.width(), groesse.height() + f->menuBar()->height());
    ereignisse();
    if (groesse.isEmpty() && liste->width() == vorher)
        QSKIP("The platform does not maximise windows");
    QVERIFY(liste->width() != vorher);

    const int innen = liste->width() - 2 * liste->frameWidth();
    const int prozent[] = {28, 45, 20, 40};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(liste->columnWidth(c), innen * prozent[c] / 100);
}

void BearbeitenTest::timer_wartetWaehrendDesDialogs()
{
    QTemporaryDir ordner;
    QStringList waehrend;
    Lexikon *fenster = nullptr;
    auto d = std::make_unique<DialogeMitPause>([&] {
        // Alt is released while the dialog is open, and the timer ticks.
        ControlGehalten::keineTasten();
        auto *takt = fenster->findChild<QTimer *>(u"Timer1"_s);
        QTimerEvent tick(takt->timerId());
        QCoreApplication::sendEvent(takt, &tick);
        auto *sichern = fenster->findChild<QPushButton *>(u"sichern"_s);
        waehrend << sichern->text() << (sichern->isEnabled() ? u"enabled"_s : u"disabled"_s);
    });
    DialogeMitPause *dialoge = d.get();
    Lexikon w(ordner.path(), std::move(d));
    fenster = &w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *sichern = w.findChild<QPushButton *>(u"sichern"_s);
    QVERIFY(sichern->isEnabled());
    // The tick delivered this way runs the timer's handler.
    Plattform::setzeTasten([] { return Qt::KeyboardModifiers(Qt::AltModifier); });
    auto *takt = w.findChild<QTimer *>(u"Timer1"_s);
    QTimerEvent tick(takt->timerId());
    QCoreApplication::sendEvent(takt, &tick);
    QCOMPARE(sichern->text(), u"Sichern als"_s);

    const QString ziel = ordner.filePath(u"als.lex"_s);
    dialoge->skript.sichernAntworten.push_back(ziel);
    QTest::mouseClick(sichern, Qt::LeftButton);
    QCOMPARE(dialoge->skript.sichernDialoge.size(), 1);
    QCOMPARE(waehrend, (QStringList{u"Sichern"_s, u"disabled"_s}));
    QCOMPARE(lies(ziel), Kopf + "\n");
    QCOMPARE(sichern->text(), u"Lexikon sichern"_s);
    QVERIFY(sichern->isEnabled());
    // Once the dialog is closed the timer runs again.
    QCoreApplication::sendEvent(takt, &tick);
    QCOMPARE(w.findChild<QPushButton *>(u"PushButton1"_s)->text(), u"Lexikon laden"_s);
}

void BearbeitenTest::ausschneidenEinfuegen_rueckgaengig_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("danach");
    for (const char *feld : {"EditField1", "TextField1", "Zelle"}) {
        const bool jahr = qstrcmp(feld, "TextField1") == 0;
        QTest::addRow("%s, cut", feld) << QString::fromLatin1(feld) << int(Qt::Key_X) << (jahr ? u"14"_s : u"ad"_s);
        QTest::addRow("%s, paste", feld) << QString::fromLatin1(feld) << int(Qt::Key_V)
                                         << (jahr ? u"1994"_s : u"a99d"_s);
    }
}

void BearbeitenTest::ausschneidenEinfuegen_rueckgaengig()
{
    QFETCH(QString, feld);
    QFETCH(int, taste);
    QFETCH(QString, danach);
    Fenster f(fuenfZeilen());
    QVERIFY(f.zeigen());
    const QString vorher = feld == u"TextField1" ? u"1234"_s : u"abcd"_s;
    const Ziel z = bereitstellen(f, feld, vorher);
    QVERIFY(z.widget);
    z.waehle(1, 2);
    ablage(u"99"_s);
    {
        const ControlGehalten control;
        fenstertest::taste(f, Qt::Key(taste), Qt::ControlModifier);
    }
    QCOMPARE(z.text(), danach);
    fenstertest::taste(f, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(z.text(), vorher);
    fenstertest::taste(f, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(z.text(), danach);
}

QTEST_MAIN(BearbeitenTest)
#include "tst_bearbeiten.moc"
