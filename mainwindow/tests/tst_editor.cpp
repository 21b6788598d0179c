// The entry editor EditField2 and the Control keys of the window's text controls: the
// editor, the search field, the year field and a list cell being edited.

#include "tst_fenster_hilfe.h"

#include <QAction>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace fenstertest;

namespace {

// The year field takes digits only: the same cases with digits for letters.
QString ziffern(QString text)
{
    if (text.isNull())
        return text;
    const QString buchstaben = u"abcdxy"_s;
    for (QChar &c : text) {
        if (const auto i = buchstaben.indexOf(c); i >= 0)
            c = QChar(char16_t(u'1' + i));
    }
    return text;
}

// One text control of the window under test, seen the same way whatever its kind.
struct Ziel
{
    QWidget *widget = nullptr;
    QLineEdit *zeile = nullptr;
    EintragEditor *bereich = nullptr;

    [[nodiscard]] QString text() const { return zeile ? zeile->text() : bereich->text(); }
    [[nodiscard]] QString auswahl() const
    {
        if (zeile)
            return zeile->selectedText();
        return bereich->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    [[nodiscard]] int anfang() const
    {
        if (zeile)
            return zeile->hasSelectedText() ? zeile->selectionStart() : zeile->cursorPosition();
        return bereich->textCursor().selectionStart();
    }
    void waehle(int start, int laenge) const
    {
        if (zeile) {
            if (laenge > 0)
                zeile->setSelection(start, laenge);
            else
                zeile->setCursorPosition(start);
            return;
        }
        QTextCursor c = bereich->textCursor();
        c.setPosition(start);
        c.setPosition(start + laenge, QTextCursor::KeepAnchor);
        bereich->setTextCursor(c);
    }
};

// Makes the named control show text and gives it the focus. "Zelle" is the Begriff cell
// of row 2, opened by a double click; the editor shows the meaning of row 2.
Ziel bereitstellen(Fenster &f, const QString &name, const QString &text)
{
    Ziel z;
    LexikonTabelle &t = f.w->tabelle();
    if (name == u"Zelle") {
        t.setCell(2, 0, text);
        z.zeile = zelleOeffnen(f.w->liste(), 2, 0);
        z.widget = z.zeile;
    } else if (name == u"EditField2") {
        t.setCell(2, 1, text);
        f.w->liste()->waehleZeile(2);
        z.bereich = f.control<EintragEditor>("EditField2");
        z.widget = z.bereich;
    } else {
        z.zeile = f.w->findChild<QLineEdit *>(name);
        z.zeile->setText(text);
        z.widget = z.zeile;
    }
    if (z.widget) {
        z.widget->setFocus();
        if (!z.widget->hasFocus())
            z.widget = nullptr;
    }
    return z;
}

// The character formats of the editor's text, one letter per character: B bold, n plain,
// and whether every character has the given pixel size.
QString fettmuster(const QTextEdit *editor, int pixel, bool *groesseStimmt)
{
    QString muster;
    *groesseStimmt = true;
    for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next()) {
        if (b != editor->document()->begin())
            muster += u'|';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            const QTextCharFormat format = teil.charFormat();
            muster += QString(teil.length(), format.fontWeight() >= QFont::Bold ? u'B' : u'n');
            if (format.intProperty(QTextFormat::FontPixelSize) != pixel)
                *groesseStimmt = false;
        }
    }
    return muster;
}

} // namespace

class EditorTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ControlGehalten::keineTasten(); }
    void cleanup() { Plattform::setzeTasten({}); }

    void firstLineBold_data();
    void firstLineBold();
    void typing_writesIntoRowAtOnce();
    void caseOnlyChange_notMarkedChanged();
    void editor_writesOnlyIntoTheRowItShows();
    void focusLeavingTheWindow_isNoLossOfFocus();

    void controlKeys_data();
    void controlKeys();
    void controlKeys_withoutControlHeld_leaveItToTheControl();
    void caretKeys_data();
    void caretKeys();
    void pasteWithCarriageReturns_selectsWhatWasPasted();

    void unstorableText_refused_data();
    void unstorableText_refused();
};

void EditorTest::firstLineBold_data()
{
    QTest::addColumn<QString>("deutsch");
    QTest::addColumn<QString>("muster");

    QTest::newRow("two lines") << u"Pate\nTaufzeuge"_s << u"BBBB|nnnnnnnnn"_s;
    QTest::newRow("one line, all bold") << u"Pate"_s << u"BBBB"_s;
    QTest::newRow("three lines") << u"Erste\nzwei\ndrei"_s << u"BBBBB|nnnn|nnnn"_s;
    QTest::newRow("empty first line") << u"\nzweite"_s << u"|nnnnnn"_s;
    QTest::newRow("carriage return ends the line") << u"Pate\rTaufzeuge"_s << u"BBBB|nnnnnnnnn"_s;
}

void EditorTest::firstLineBold()
{
    QFETCH(QString, deutsch);
    QFETCH(QString, muster);

    Fenster f;
    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    f.w->tabelle().setCell(3, 1, deutsch);
    f.w->liste()->waehleZeile(3);

    auto *editor = f.control<EintragEditor>("EditField2");
    bool groesseStimmt = false;
    QCOMPARE(fettmuster(editor, 13, &groesseStimmt), muster);
    QVERIFY(groesseStimmt);
    // The term above the editor is bold.
    auto *label3 = f.control<QLabel>("Label3");
    QCOMPARE(label3->text(), u"Ahne"_s);
    QVERIFY(label3->font().bold());
    QCOMPARE(label3->font().pixelSize(), 13);
    // The bold line is formatting only.
    QCOMPARE(f.w->tabelle().data(f.w->tabelle().index(3, 1)).toString().remove(u'\r').remove(u'\n'),
             QString(deutsch).remove(u'\r').remove(u'\n'));
}

void EditorTest::typing_writesIntoRowAtOnce()
{
    Fenster f;
    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    QVERIFY(f.zeigen());
    f.w->liste()->waehleZeile(1);
    QVERIFY(!f.w->lexChanged());
    Ziel z{nullptr, nullptr, f.control<EintragEditor>("EditField2")};
    z.bereich->setFocus();
    z.waehle(4, 0);

    QTest::keyClick(z.bereich, Qt::Key_N);
    QCOMPARE(f.w->tabelle().cell(1, 1), u"Paten\nTaufzeuge");
    QCOMPARE(z.anfang(), 5);
    QVERIFY(f.w->lexChanged());

    // A line break typed into the first line: what follows it is no longer the first line.
    QTest::keyClick(z.bereich, Qt::Key_Return);
    QCOMPARE(f.w->tabelle().cell(1, 1), u"Paten\n\nTaufzeuge");
    QCOMPARE(z.anfang(), 6);
    bool groesseStimmt = false;
    QVERIFY(fettmuster(z.bereich, 13, &groesseStimmt).startsWith(u"BBBBB|"));
    QVERIFY(groesseStimmt);
    // The other rows are untouched.
    QCOMPARE(f.w->tabelle().cell(0, 1), u"Vorsteher eines Klosters");
    QCOMPARE(f.w->tabelle().cell(2, 1), u"Frau, die ein fremdes Kind stillt");
}

void EditorTest::caseOnlyChange_notMarkedChanged()
{
    Fenster f;
    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    QVERIFY(f.zeigen());
    f.w->liste()->waehleZeile(3);
    auto *editor = f.control<EintragEditor>("EditField2");
    editor->setFocus();
    ablage(u"VORFAHR"_s);
    {
        const ControlGehalten control;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(editor->text(), u"VORFAHR"_s);
    // Leaving the editor compares without regard to case as well.
    f.w->liste()->setFocus();
    QVERIFY(!editor->hasFocus());
    QVERIFY(!f.w->lexChanged());
}

void EditorTest::editor_writesOnlyIntoTheRowItShows()
{
    Fenster f;
    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    const auto original = f.w->tabelle().zeilen();
    QVERIFY(f.zeigen());
    auto *editor = f.control<EintragEditor>("EditField2");

    // Before any row is shown, CellRow is 0, but the editor is bound to no row.
    QCOMPARE(f.w->cellRow(), 0);
    QCOMPARE(f.w->editorZeile(), -1);
    QVERIFY(!editor->isEnabled());
    f.w->EditField2_LostFocus();
    f.w->EditField2_TextChange();
    QVERIFY(f.w->tabelle().zeilen() == original);
    QVERIFY(!f.w->lexChanged());

    f.w->liste()->waehleZeile(0);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_Exclam);
    QCOMPARE(f.w->tabelle().cell(0, 1), u"Vorsteher eines Klosters!");

    // A click on another cell moves CellRow before the selection change refills the editor.
    emit f.w->liste()->zelleGeklickt(2, 1);
    QCOMPARE(f.w->cellRow(), 2);
    QTest::keyClick(editor, Qt::Key_Question);
    f.w->EditField2_LostFocus();
    QCOMPARE(f.w->tabelle().cell(0, 1), u"Vorsteher eines Klosters!?");
    QCOMPARE(f.w->tabelle().cell(2, 1), original[2].cell(1));

    // A real click elsewhere: the editor loses the focus and then shows the clicked row.
    LexikonListe *liste = f.w->liste();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte(liste, 3, 0));
    QVERIFY(!editor->hasFocus());
    QCOMPARE(f.w->editorZeile(), 3);
    QCOMPARE(editor->text(), u"Vorfahr"_s);
    QCOMPARE(f.w->tabelle().cell(0, 1), u"Vorsteher eines Klosters!?");
    for (int r = 1; r < 5; ++r)
        QCOMPARE(f.w->tabelle().cell(r, 1), original[size_t(r)].cell(1));
}

void EditorTest::focusLeavingTheWindow_isNoLossOfFocus()
{
    Fenster f;
    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    QVERIFY(f.zeigen());
    f.w->liste()->waehleZeile(1);
    auto *editor = f.control<EintragEditor>("EditField2");
    editor->setFocus();
    QVERIFY(editor->hasFocus());
    QSignalSpy verloren(editor, &EintragEditor::fokusVerloren);

    // Another window comes to the front and goes again: the editor keeps its place.
    {
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        QCOMPARE(verloren.count(), 0);
    }
    f.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    QVERIFY(editor->hasFocus());

    // Tab moves the focus on within the window: that is a loss of focus.
    QTest::keyClick(editor, Qt::Key_Tab);
    QVERIFY(!editor->hasFocus());
    QCOMPARE(verloren.count(), 1);

    // The window is destroyed while the editor has the focus: nothing may reach the
    // window's handlers any more.
    editor->setFocus();
    QVERIFY(editor->hasFocus());
    f.w.reset();
    QCOMPARE(verloren.count(), 1);
}

void EditorTest::controlKeys_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("auswahlStart");
    QTest::addColumn<int>("auswahlLaenge");
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("gross"); // with Shift: an upper-case letter
    QTest::addColumn<QString>("ablageVorher"); // null: no text on the clipboard
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("auswahl"); // null: not checked
    QTest::addColumn<int>("anfang");      // selection start or caret; -1: not checked
    QTest::addColumn<QString>("ablageNachher"); // null: no text on the clipboard
    QTest::addColumn<bool>("hinweis");

    struct Fall
    {
        const char *name;
        QString start;
        int auswahlStart;
        int auswahlLaenge;
        int taste;
        bool gross;
        QString ablageVorher;
        QString text;
        QString auswahl;
        int anfang;
        QString ablageNachher;
        bool hinweis;
    };
    const QString vorher = u"vorher"_s;
    const QString leer;
    const Fall faelle[] = {
        {"select all", u"abcd"_s, 1, 0, Qt::Key_A, false, vorher, u"abcd"_s, u"abcd"_s, 0, vorher, false},
        {"select all, upper case", u"abcd"_s, 1, 0, Qt::Key_A, true, vorher, u"abcd"_s, u"abcd"_s, 0, vorher, false},
        {"cut bc", u"abcd"_s, 1, 2, Qt::Key_X, false, vorher, u"ad"_s, u""_s, 1, u"bc"_s, false},
        {"cut, upper case", u"abcd"_s, 1, 2, Qt::Key_X, true, vorher, u"ad"_s, u""_s, 1, u"bc"_s, false},
        {"cut nothing selected", u"abcd"_s, 2, 0, Qt::Key_X, false, vorher, u"abcd"_s, u""_s, 2, u""_s, false},
        {"copy", u"abcd"_s, 1, 2, Qt::Key_C, false, vorher, u"abcd"_s, u"bc"_s, 1, u"bc"_s, false},
        {"paste over bc", u"abcd"_s, 1, 2, Qt::Key_V, false, u"xy"_s, u"axyd"_s, u"xy"_s, 1, u"xy"_s, false},
        {"paste, upper case", u"abcd"_s, 1, 2, Qt::Key_V, true, u"xy"_s, u"axyd"_s, u"xy"_s, 1, u"xy"_s, false},
        {"paste at caret", u"abcd"_s, 2, 0, Qt::Key_V, false, u"xy"_s, u"abxycd"_s, u"xy"_s, 2, u"xy"_s, false},
        {"paste, clipboard empty", u"abcd"_s, 1, 2, Qt::Key_V, false, leer, u"abcd"_s, u"bc"_s, 1, leer, true},
        {"other key", u"abcd"_s, 1, 2, Qt::Key_B, false, vorher, u"abcd"_s, QString(), -1, vorher, false},
    };
    for (const QString &ziel : {u"Zelle"_s, u"EditField2"_s, u"EditField1"_s, u"TextField1"_s}) {
        const bool jahr = ziel == u"TextField1";
        for (const Fall &c : faelle) {
            auto z = [jahr](const QString &s) { return jahr ? ziffern(s) : s; };
            if (jahr && c.text.size() > 4)
                continue; // the year field holds four digits
            QTest::addRow("%s: %s", qPrintable(ziel), c.name)
                << ziel << z(c.start) << c.auswahlStart << c.auswahlLaenge << c.taste << c.gross
                << z(c.ablageVorher) << z(c.text) << z(c.auswahl) << c.anfang << z(c.ablageNachher) << c.hinweis;
        }
    }
}

void EditorTest::controlKeys()
{
    QFETCH(QString, ziel);
    QFETCH(QString, start);
    QFETCH(int, auswahlStart);
    QFETCH(int, auswahlLaenge);
    QFETCH(int, taste);
    QFETCH(bool, gross);
    QFETCH(QString, ablageVorher);
    QFETCH(QString, text);
    QFETCH(QString, auswahl);
    QFETCH(int, anfang);
    QFETCH(QString, ablageNachher);
    QFETCH(bool, hinweis);

    Fenster f;
    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    QVERIFY(f.zeigen());
    const Ziel z = bereitstellen(f, ziel, start);
    QVERIFY(z.widget);
    z.waehle(auswahlStart, auswahlLaenge);
    ablage(ablageVorher);
    QVERIFY(!f.w->lexChanged());

    {
        const ControlGehalten control;
        const Qt::KeyboardModifiers mods = Qt::ControlModifier | (gross ? Qt::ShiftModifier : Qt::NoModifier);
        QTest::keyClick(z.widget, Qt::Key(taste), mods);
    }

    // Each key acts once: the control's own handling of the same key does not follow.
    QCOMPARE(z.text(), text);
    if (!auswahl.isNull())
        QCOMPARE(z.auswahl(), auswahl);
    if (anfang >= 0)
        QCOMPARE(z.anfang(), anfang);
    const QMimeData *daten = QGuiApplication::clipboard()->mimeData();
    if (ablageNachher.isNull())
        QVERIFY(!daten || !daten->hasText());
    else
        QCOMPARE(QGuiApplication::clipboard()->text(), ablageNachher);

    const QString meldung = ziel == u"Zelle" ? u"Kein Text verfügbar"_s : u"Kein Text zum Einfügen verfügbar."_s;
    QCOMPARE(f.dialoge->hinweise, hinweis ? QStringList{meldung} : QStringList());
    QVERIFY(f.dialoge->fehlerberichte.isEmpty());

    // Any Control key in a list cell marks the lexicon changed; in the editor only a
    // changed meaning does, in the two fields nothing does.
    const bool geaendert = ziel == u"Zelle" || (ziel == u"EditField2" && text != start);
    QCOMPARE(f.w->lexChanged(), geaendert);
    if (ziel == u"EditField2")
        QCOMPARE(f.w->tabelle().cell(2, 1), text);
}

void EditorTest::controlKeys_withoutControlHeld_leaveItToTheControl()
{
    // The event says Control, the keyboard does not: the window does nothing, the cell
    // editor pastes by itself, once, and nothing is marked changed.
    Fenster f;
    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    QVERIFY(f.zeigen());
    const Ziel z = bereitstellen(f, u"Zelle"_s, u"abcd"_s);
    QVERIFY(z.widget);
    z.waehle(1, 2);
    ablage(u"xy"_s);
    QTest::keyClick(z.widget, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(z.text(), u"axyd"_s);
    QVERIFY(f.dialoge->hinweise.isEmpty());
    QVERIFY(!f.w->lexChanged());
}

void EditorTest::caretKeys_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("anfang");

    // The caret goes to the start or end of the whole text, not of the line or word.
    QTest::newRow("editor, left") << u"EditField2"_s << u"ab cd\nef gh"_s << int(Qt::Key_Left) << 0;
    QTest::newRow("editor, right") << u"EditField2"_s << u"ab cd\nef gh"_s << int(Qt::Key_Right) << 11;
    QTest::newRow("search field, left") << u"EditField1"_s << u"ab cd ef"_s << int(Qt::Key_Left) << 0;
    QTest::newRow("search field, right") << u"EditField1"_s << u"ab cd ef"_s << int(Qt::Key_Right) << 8;
    QTest::newRow("year field, left") << u"TextField1"_s << u"123"_s << int(Qt::Key_Left) << 0;
    QTest::newRow("year field, right") << u"TextField1"_s << u"123"_s << int(Qt::Key_Right) << 3;
    // A Control key the clipboard functions do not know reaches the control itself.
    QTest::newRow("editor, Ctrl+End is the editor's") << u"EditField2"_s << u"ab cd\nef gh"_s << int(Qt::Key_End)
                                                      << 11;
}

void EditorTest::caretKeys()
{
    QFETCH(QString, ziel);
    QFETCH(QString, start);
    QFETCH(int, taste);
    QFETCH(int, anfang);

    Fenster f;
    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    QVERIFY(f.zeigen());
    const Ziel z = bereitstellen(f, ziel, start);
    QVERIFY(z.widget);
    z.waehle(4, 0);
    {
        const ControlGehalten control;
        QTest::keyClick(z.widget, Qt::Key(taste), Qt::ControlModifier);
    }
    QCOMPARE(z.anfang(), anfang);
    QCOMPARE(z.auswahl(), QString());
    QCOMPARE(z.text(), start);
}

void EditorTest::pasteWithCarriageReturns_selectsWhatWasPasted()
{
    // The editor turns CR LF and CR into its own line breaks; the selection covers what
    // was pasted, not the clipboard's length.
    Fenster f;
    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    QVERIFY(f.zeigen());
    const Ziel z = bereitstellen(f, u"EditField2"_s, u"abcd"_s);
    QVERIFY(z.widget);
    z.waehle(1, 2);
    ablage(u"x\r\ny\rz"_s);
    {
        const ControlGehalten control;
        QTest::keyClick(z.widget, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(z.text(), u"ax\ny\nzd"_s);
    QCOMPARE(z.auswahl(), u"x\ny\nz"_s);
    QCOMPARE(z.anfang(), 1);
    QCOMPARE(f.w->tabelle().cell(2, 1), u"ax\ny\nzd");
}

void EditorTest::unstorableText_refused_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<int>("column"); // of the cell being edited
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("abgelehnt");

    const QString tippen = u"typed"_s;
    const QString strgV = u"Ctrl+V"_s;
    const QString menue = u"Edit menu"_s;
    QTest::newRow("cell Begriff, # typed") << u"Zelle"_s << 0 << tippen << u"#"_s << true;
    QTest::newRow("cell deutsch, # typed") << u"Zelle"_s << 1 << tippen << u"#"_s << true;
    QTest::newRow("cell Begriff, # pasted") << u"Zelle"_s << 0 << strgV << u"x#y"_s << true;
    QTest::newRow("cell Begriff, line break pasted") << u"Zelle"_s << 0 << strgV << u"x\ny"_s << true;
    QTest::newRow("cell Art, carriage return pasted") << u"Zelle"_s << 2 << strgV << u"x\ry"_s << true;
    QTest::newRow("cell englisch, line break pasted") << u"Zelle"_s << 3 << strgV << u"x\r\ny"_s << true;
    QTest::newRow("cell deutsch, line break pasted") << u"Zelle"_s << 1 << strgV << u"x\ny"_s << false;
    QTest::newRow("cell Begriff, plain text pasted") << u"Zelle"_s << 0 << strgV << u"xy"_s << false;
    QTest::newRow("editor, # typed") << u"EditField2"_s << 1 << tippen << u"#"_s << true;
    QTest::newRow("editor, # pasted") << u"EditField2"_s << 1 << strgV << u"x#y"_s << true;
    QTest::newRow("editor, # from the Edit menu") << u"EditField2"_s << 1 << menue << u"x#y"_s << true;
    QTest::newRow("editor, line break pasted") << u"EditField2"_s << 1 << strgV << u"x\ny"_s << false;
    QTest::newRow("editor, line break from the Edit menu") << u"EditField2"_s << 1 << menue << u"x\ny"_s << false;
}

void EditorTest::unstorableText_refused()
{
    QFETCH(QString, ziel);
    QFETCH(int, column);
    QFETCH(QString, weg);
    QFETCH(QString, eingabe);
    QFETCH(bool, abgelehnt);

    Fenster f;
    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    QVERIFY(f.zeigen());
    Ziel z;
    if (ziel == u"Zelle") {
        f.w->tabelle().setCell(2, column, u"ab");
        z.zeile = zelleOeffnen(f.w->liste(), 2, column);
        z.widget = z.zeile;
    } else {
        z = bereitstellen(f, ziel, u"ab"_s);
    }
    QVERIFY(z.widget);
    QVERIFY(z.widget->hasFocus());
    z.waehle(2, 0);

    if (weg == u"typed") {
        QTest::keyClick(z.widget, eingabe.front().toLatin1());
    } else if (weg == u"Ctrl+V") {
        ablage(eingabe);
        const ControlGehalten control;
        QTest::keyClick(z.widget, Qt::Key_V, Qt::ControlModifier);
    } else {
        ablage(eingabe);
        f.w->findChild<QAction *>(u"EditPaste"_s)->trigger();
    }

    if (abgelehnt) {
        // The text is refused with a notice; what the control held stays.
        QCOMPARE(f.dialoge->hinweise.size(), 1);
        QVERIFY(f.dialoge->hinweise.front().contains(u"nicht übernommen"));
        QCOMPARE(z.text(), u"ab"_s);
    } else {
        QCOMPARE(f.dialoge->hinweise, QStringList());
        QCOMPARE(z.text(), QString(u"ab"_s + eingabe));
    }
    if (ziel == u"EditField2")
        QCOMPARE(f.w->tabelle().cell(2, 1), z.text());
}

QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
