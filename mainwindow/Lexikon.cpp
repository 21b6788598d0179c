#include "mainwindow/Lexikon.h"

#include "history/Verlauf.h"
#include "history/Wiederherstellung.h"
#include "lexicon/FileTypes.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/Zellentext.h"
#include "mainwindow/Anker.h"
#include "mainwindow/EintragEditor.h"
#include "mainwindow/Hintergrundladen.h"
#include "mainwindow/LexikonListe.h"
#include "mainwindow/Trenner.h"
#include "mainwindow/Zwischenablage.h"
#include "platform/Fehlermeldung.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringBuilder>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Hides every window but the frontmost while a message is shown, when more than two
// windows are open, and shows them again afterwards.
class AndereFensterVerbergen
{
public:
    AndereFensterVerbergen()
    {
        QList<QWidget *> offen;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->isWindow() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
                offen << w;
        }
        if (offen.size() <= 2)
            return;
        QWidget *vorne = QApplication::activeWindow();
        for (QWidget *w : offen) {
            if (w != vorne) {
                w->hide();
                m_verborgen << w;
            }
        }
    }
    ~AndereFensterVerbergen()
    {
        for (const auto &w : m_verborgen) {
            if (w)
                w->show();
        }
    }
    AndereFensterVerbergen(const AndereFensterVerbergen &) = delete;
    AndereFensterVerbergen &operator=(const AndereFensterVerbergen &) = delete;

private:
    QList<QPointer<QWidget>> m_verborgen;
};

// Counts the dialogs that are open, for the timer, which waits while a handler shows one.
class GezaehlteDialoge final : public Dialoge
{
public:
    GezaehlteDialoge(std::unique_ptr<Dialoge> dialoge, int &offen) : m_dialoge(std::move(dialoge)), m_offen(offen) {}

    void hinweis(QWidget *parent, const QString &text) override
    {
        const Lexikon::DialogOffen o(m_offen);
        m_dialoge->hinweis(parent, text);
    }
    void hinweisMitDetails(QWidget *parent, const QString &text, const QString &details) override
    {
        const Lexikon::DialogOffen o(m_offen);
        m_dialoge->hinweisMitDetails(parent, text, details);
    }
    void fehlerbericht(QWidget *parent, const QString &meldung) override
    {
        const Lexikon::DialogOffen o(m_offen);
        m_dialoge->fehlerbericht(parent, meldung);
    }
    Antwort speicherfrage(QWidget *parent) override
    {
        const Lexikon::DialogOffen o(m_offen);
        return m_dialoge->speicherfrage(parent);
    }
    QString dateiOeffnen(QWidget *parent, const QString &titel, const QString &ordner, const QString &filter) override
    {
        const Lexikon::DialogOffen o(m_offen);
        return m_dialoge->dateiOeffnen(parent, titel, ordner, filter);
    }
    QString dateiSichern(QWidget *parent, const QString &vorschlag, const QString &filter,
                         const QString &ordner) override
    {
        const Lexikon::DialogOffen o(m_offen);
        return m_dialoge->dateiSichern(parent, vorschlag, filter, ordner);
    }
    bool ueberschreiben(QWidget *parent, const QString &datei) override
    {
        const Lexikon::DialogOffen o(m_offen);
        return m_dialoge->ueberschreiben(parent, datei);
    }
    bool trotzGroesseLaden(QWidget *parent, qint64 groesse, qint64 bedarf, qint64 frei) override
    {
        const Lexikon::DialogOffen o(m_offen);
        return m_dialoge->trotzGroesseLaden(parent, groesse, bedarf, frei);
    }
    bool wiederherstellen(QWidget *parent, const QString &beschreibung) override
    {
        const Lexikon::DialogOffen o(m_offen);
        return m_dialoge->wiederherstellen(parent, beschreibung);
    }
    bool erneutLaden(QWidget *parent, const QString &datei) override
    {
        const Lexikon::DialogOffen o(m_offen);
        return m_dialoge->erneutLaden(parent, datei);
    }
    Sperrantwort gesperrt(QWidget *parent, const QString &datei, const QString &rechner, qint64 prozess) override
    {
        const Lexikon::DialogOffen o(m_offen);
        return m_dialoge->gesperrt(parent, datei, rechner, prozess);
    }
    bool zeigen(QDialog &dialog) override
    {
        const Lexikon::DialogOffen o(m_offen);
        return m_dialoge->zeigen(dialog);
    }

private:
    std::unique_ptr<Dialoge> m_dialoge;
    int &m_offen;
};

// The key as the clipboard functions know it: the letter, or 28 and 29 for the arrows.
QString tastentext(const QKeyEvent *event)
{
    const int k = event->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) {
        const QChar buchstabe(u'a' + (k - Qt::Key_A));
        return event->modifiers().testFlag(Qt::ShiftModifier) ? buchstabe.toUpper() : buchstabe;
    }
    if (k == Qt::Key_Left)
        return QString(QChar(28));
    if (k == Qt::Key_Right)
        return QString(QChar(29));
    return event->text();
}

} // namespace

Lexikon::Lexikon(const QString &programmOrdner, std::unique_ptr<Dialoge> dialoge, QWidget *parent)
    : QMainWindow(parent), m_dialoge(dialoge ? std::move(dialoge) : std::make_unique<QtDialoge>()),
      m_tabelle(new LexikonTabelle(this)), m_verlauf(new Verlauf(*m_tabelle, this))
{
    m_dialoge = std::make_unique<GezaehlteDialoge>(std::move(m_dialoge), m_dialogeOffen);
    m_wiederherstellung = new Wiederherstellung(Wiederherstellung::ordner(), *m_tabelle, *m_verlauf, this);
    m_wiederherstellung->setzeZielfrage([this] { return m_LexikonDatei; });
    Layout();

    // A step undone or redone brings back its selection, and the label, the editor and the
    // row count show it.
    m_verlauf->setzeAuswahlWege(
        [this] {
            const QModelIndex aktuell = m_ListBox1->selectionModel()->currentIndex();
            return Verlauf::Auswahl{m_ListBox1->ausgewaehlteBereiche(), aktuell.isValid() ? aktuell.row() : -1,
                                    aktuell.isValid() ? aktuell.column() : 0};
        },
        [this](const Verlauf::Auswahl &auswahl) {
            QItemSelection s;
            for (const auto &[erste, letzte] : auswahl.zeilen) {
                if (erste >= 0 && letzte < m_tabelle->rowCount())
                    s.select(m_tabelle->index(int(erste), 0),
                             m_tabelle->index(int(letzte), LexikonTabelle::Spalten - 1));
            }
            QItemSelectionModel *modell = m_ListBox1->selectionModel();
            const QSignalBlocker still(modell);
            modell->select(s, QItemSelectionModel::ClearAndSelect);
            if (auswahl.zeile >= 0 && auswahl.zeile < m_tabelle->rowCount()) {
                const QModelIndex aktuell = m_tabelle->index(int(auswahl.zeile), auswahl.spalte);
                modell->setCurrentIndex(aktuell, QItemSelectionModel::NoUpdate);
                m_ListBox1->scrollTo(aktuell);
            }
            m_ListBox1->viewport()->update();
            ListBox1_Change();
            zeigeZeilenzahl();
        });
    connect(m_verlauf, &Verlauf::stand, this, [this] {
        m_LexChanged = m_verlauf->veraendert();
        m_wiederherstellung->setzeVeraendert(m_LexChanged);
        verlaufsAktionenAktualisieren();
    });
    verlaufsAktionenAktualisieren();

    connect(m_ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Lexikon::ListBox1_Change);
    connect(m_ListBox1, &LexikonListe::zelleGeklickt, this, [this](int zeile, int spalte) {
        m_CellRow = zeile;
        m_CellColumn = spalte;
    });
    connect(m_ListBox1, &QAbstractItemView::doubleClicked, this, &Lexikon::ListBox1_DoubleClick);
    connect(m_ListBox1->horizontalHeader(), &QHeaderView::sectionClicked, this, &Lexikon::ListBox1_HeaderPressed);
    connect(m_ListBox1->delegate(), &ListenDelegate::zelleGeaendert, this, &Lexikon::ListBox1_CellTextChange);
    connect(m_ListBox1->delegate(), &ListenDelegate::editorErstellt, this, &Lexikon::zellenEditorErstellt);
    // A report is a modal dialog: it is shown after the paint event, not inside it.
    m_ListBox1->delegate()->setzeFehlermelder([this](const QString &routine, std::exception_ptr failure) {
        QTimer::singleShot(0, this, [this, routine, failure] { Fehlerbehandlung(routine, failure); });
    });

    m_EditField2->setEnabled(false); // until a row is shown
    m_EditField2->setzeAblehnung([this](const QString &grund) { hinweis(grund); });
    connect(m_EditField2, &QTextEdit::textChanged, this, &Lexikon::EditField2_TextChange);
    connect(m_EditField2, &EintragEditor::fokusVerloren, this, &Lexikon::EditField2_LostFocus);

    connect(m_EditField1, &QLineEdit::textChanged, this, &Lexikon::EditField1_TextChange);
    for (QWidget *w : {static_cast<QWidget *>(m_EditField1), static_cast<QWidget *>(m_EditField2),
                       static_cast<QWidget *>(m_TextField1)})
        w->installEventFilter(this);

    connect(m_neu, &QPushButton::clicked, this, &Lexikon::neu_Action);
    connect(m_loeschen, &QPushButton::clicked, this, &Lexikon::loeschen_Action);
    connect(m_sichern, &QPushButton::clicked, this, &Lexikon::sichern_Action);
    connect(m_PushButton1, &QPushButton::clicked, this, &Lexikon::PushButton1_Action);
    connect(m_SuchenButton, &QPushButton::clicked, this, &Lexikon::SuchenButton_Action);

    connect(m_Canvas1, &Trenner::gedrueckt, this, [this](int y) { m_alty = y; });
    connect(m_Canvas1, &Trenner::gezogen, this, [this](int y) {
        if (y != m_alty)
            hoeheanpassen(y - m_alty);
    });

    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(u"Timer1"_s);
    m_Timer1->setInterval(100);
    connect(m_Timer1, &QTimer::timeout, this, &Lexikon::Timer1_Action);
    m_Timer1->start();

    Event_Open(programmOrdner);
    m_EditField1->setFocus();
}

Lexikon::~Lexikon()
{
    brichLadenAb();
    // The search window follows the table: it goes first.
    delete m_suchfenster;
    // The controls outlive this part of the window while it is taken down (an open cell
    // editor still commits, the editor still loses its focus); their signals must not
    // reach the handlers of a window that is half gone.
    for (QObject *o : findChildren<QObject *>())
        o->disconnect(this);
    // Nor the application's: a control losing its focus on the way out reports it there.
    qApp->disconnect(this);
    // What the table still does while it is taken down is no step, and reads no selection.
    // The record goes first: it hears of the history's changes.
    delete m_wiederherstellung;
    m_wiederherstellung = nullptr;
    delete m_verlauf;
    m_verlauf = nullptr;
}

void Lexikon::Event_Open(const QString &programmOrdner)
{
    try {
        setWindowTitle(u"Dorvak"_s);
        m_Label3->clear();
        m_LexikonDatei =
            programmOrdner.isEmpty() ? QString() : QDir(programmOrdner).filePath(FileTypes::StandardDatei.toString());
        m_standardDatei = m_LexikonDatei;
        // A link there that leads to no file is read too, so that the window says so.
        if (!m_LexikonDatei.isEmpty() && (QFileInfo::exists(m_LexikonDatei) || QFileInfo(m_LexikonDatei).isSymLink()))
            LexikonLaden();
        m_Suchstart = -1;
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/Open"_s);
    }
}

void Lexikon::hinweis(const QString &text)
{
    const AndereFensterVerbergen verbergen;
    m_dialoge->hinweis(this, text);
}

void Lexikon::hinweisMitDetails(const QString &text, const QString &details)
{
    const AndereFensterVerbergen verbergen;
    m_dialoge->hinweisMitDetails(this, text, details);
}

void Lexikon::Fehlerbehandlung(const QString &routineName, std::exception_ptr failure)
{
    const AndereFensterVerbergen verbergen;
    m_dialoge->fehlerbericht(this, fehlermeldung(routineName, failure));
}

void Lexikon::closeEvent(QCloseEvent *event)
{
    // A file still being read is given up: the table is as it was before.
    brichLadenAb();
    zelleUebernehmen();
    if (Event_CancelClose()) {
        // Saved, or given up by the user: nothing is left to restore.
        m_wiederherstellung->verwerfen();
        event->accept();
        // Another window may have the file now.
        sperreFreigeben();
    } else {
        event->ignore();
    }
}

void Lexikon::sofortBeenden()
{
    zelleUebernehmen();
    m_wiederherstellung->behalten();
    m_wiederherstellung->jetztSchreiben();
}

bool Lexikon::Event_CancelClose()
{
    if (!m_LexChanged)
        return true;
    try {
        // The application's windows come to the front before the question.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                w->raise();
        }
        raise();
        activateWindow();
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/CancelClose"_s, std::current_exception());
        return false;
    }
    // Closing is allowed only when the lexicon is safely in its file or given up. The change
    // flag stays: the window and its record of unsaved changes go with the close.
    return speicherfrageStellen(u"Lexikon/CancelClose"_s) != NachDerFrage::Bleiben;
}

void Lexikon::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Keys that no control took: the default button answers Return.
        m_SuchenButton->click();
        break;
    default:
        break;
    }
    QMainWindow::keyPressEvent(event);
}

void Lexikon::setLexChanged(bool geaendert)
{
    QUndoStack &stapel = m_verlauf->stapel();
    if (!geaendert)
        stapel.setClean();
    else if (stapel.isClean())
        stapel.resetClean(); // no state of the history is the saved one
    m_LexChanged = geaendert;
    m_wiederherstellung->setzeVeraendert(geaendert);
}

void Lexikon::verlaufsAktionenAktualisieren()
{
    if (!m_rueckgaengig)
        return;
    const QUndoStack &stapel = m_verlauf->stapel();
    m_rueckgaengig->setEnabled(!laedt() && stapel.canUndo());
    m_rueckgaengig->setText(stapel.canUndo() ? u"Rückgängig: "_s + stapel.undoText() : u"Rückgängig"_s);
    m_wiederholen->setEnabled(!laedt() && stapel.canRedo());
    m_wiederholen->setText(stapel.canRedo() ? u"Wiederholen: "_s + stapel.redoText() : u"Wiederholen"_s);
}

void Lexikon::_editRueckgaengig_Action()
{
    if (laedt())
        return;
    try {
        // What an open cell editor holds becomes a step first, and is the first undone.
        zelleUebernehmen();
        const QScopedValueRollback imVerlauf(m_imVerlauf, true);
        m_verlauf->rueckgaengig();
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/Rueckgaengig"_s, std::current_exception());
    }
}

void Lexikon::_editWiederholen_Action()
{
    if (laedt())
        return;
    try {
        zelleUebernehmen();
        const QScopedValueRollback imVerlauf(m_imVerlauf, true);
        m_verlauf->wiederholen();
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/Wiederholen"_s, std::current_exception());
    }
}

bool Lexikon::verlaufstasteImTextfeld(QObject *feld, QKeyEvent *taste)
{
    const QKeyCombination k = taste->keyCombination();
    const bool rueck = taste->matches(QKeySequence::Undo);
    const bool vor = taste->matches(QKeySequence::Redo) || k == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
                     || k == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    if (!rueck && !vor)
        return false;
    bool eigene = false;
    if (const auto *zeile = qobject_cast<QLineEdit *>(feld))
        eigene = !zeile->isReadOnly() && (rueck ? zeile->isUndoAvailable() : zeile->isRedoAvailable());
    else if (const auto *bereich = qobject_cast<QTextEdit *>(feld))
        eigene = !bereich->isReadOnly()
                 && (rueck ? bereich->document()->isUndoAvailable() : bereich->document()->isRedoAvailable());
    // Without a history of its own the control leaves the key to the lexicon's.
    return !eigene;
}

bool Lexikon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && verlaufstasteImTextfeld(watched, static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress && Plattform::controlGedrueckt()) {
        const auto *taste = static_cast<QKeyEvent *>(event);
        bool erledigt = false;
        if (watched == m_EditField2)
            erledigt = Clipboardfunktionen(tastentext(taste), m_EditField2, nullptr);
        else if (watched == m_EditField1 || watched == m_TextField1)
            erledigt = Clipboardfunktionen(tastentext(taste), nullptr, static_cast<QLineEdit *>(watched));
        else if (auto *zelle = qobject_cast<QLineEdit *>(watched); zelle && zelle->property("spalte").isValid())
            erledigt = steuertasteImZelleneditor(zelle, zelle->property("spalte").toInt(), tastentext(taste));
        // A key the routine acted on is not handed on as well: the control would act a second time.
        if (erledigt)
            return true;
    } else if (event->type() == QEvent::KeyPress) {
        auto *zelle = qobject_cast<QLineEdit *>(watched);
        const QString getippt = static_cast<QKeyEvent *>(event)->text();
        // A line edit types printable text only: Return ends the editing, it adds no line break.
        if (zelle && zelle->property("spalte").isValid() && !getippt.isEmpty() && getippt.front().isPrint()) {
            // Judged as the cell would read after the key: the last letter of "<Title>"
            // is refused with a notice, as a "#" is.
            QString danach = zelle->text();
            if (zelle->hasSelectedText())
                danach.replace(zelle->selectionStart(), zelle->selectedText().size(), getippt);
            else
                danach.insert(zelle->cursorPosition(), getippt);
            const QString problem = Zellentext::problem(danach, zelle->property("spalte").toInt());
            if (!problem.isEmpty()) {
                hinweis(problem);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Lexikon::zeigeZeilenzahl()
{
    dateiZeigen();
    if (m_laden) {
        const qint64 gesamt = std::max<qint64>(m_laden->gesamt, 1);
        m_Label2->setText(u"Lädt … %1 %"_s.arg(std::min<qint64>(100, 100 * m_laden->gelesen / gesamt)));
        m_Label2->setVisible(true);
        return;
    }
    m_Label2->setText(QString::number(m_tabelle->rowCount()));
    m_Label2->setVisible(true);
    m_Label2->repaint();
}

void Lexikon::dateiknoepfeBeschriften()
{
    const bool mitAlt = m_dateiknoepfe == Dateiknoepfe::HinzuSichernAls;
    m_PushButton1->setText(mitAlt ? u"Lexikon hinzu"_s : u"Lexikon laden"_s);
    m_sichern->setText(mitAlt ? u"Sichern als"_s : u"Lexikon sichern"_s);
}

void Lexikon::Timer1_Action()
{
    // A tick never runs inside a handler: while one shows a modal dialog, the tick waits.
    if (m_dialogeOffen > 0)
        return;
    try {
        const Dateiknoepfe soll =
            Plattform::altGedrueckt() ? Dateiknoepfe::HinzuSichernAls : Dateiknoepfe::LadenSichern;
        if (soll != m_dateiknoepfe) {
            m_dateiknoepfe = soll;
            dateiknoepfeBeschriften();
            m_PushButton1->repaint();
            m_sichern->repaint();
        }
        zeigeZeilenzahl();
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/Timer1/Action"_s, std::current_exception());
    }
}

bool Lexikon::Clipboardfunktionen(const QString &key, EintragEditor *textArea, QLineEdit *textField)
{
    try {
        QClipboard *ablage = QGuiApplication::clipboard();
        if (!textArea && !textField)
            return false;
        const QChar k = key.isEmpty() ? QChar() : key.front().toLower();
        if (textArea) {
            QTextCursor c = textArea->textCursor();
            if (textArea->isReadOnly() && (k == u'x' || k == u'c' || k == u'v')) {
                // A meaning too long to edit shows its beginning: nothing is cut or pasted,
                // and copying all of it copies the whole meaning.
                if (k != u'v')
                    textArea->copy();
                return true;
            }
            switch (k.unicode()) {
            case 28:
                c.movePosition(QTextCursor::Start);
                break;
            case 29:
                c.movePosition(QTextCursor::End);
                break;
            case u'a':
                c.select(QTextCursor::Document);
                break;
            case u'x':
                ablage->setText(textArea->text().mid(c.selectionStart(), c.selectionEnd() - c.selectionStart()));
                c.removeSelectedText();
                break;
            case u'c':
                ablage->setText(textArea->text().mid(c.selectionStart(), c.selectionEnd() - c.selectionStart()));
                return true;
            case u'v': {
                if (!ablage->mimeData() || !ablage->mimeData()->hasText()) {
                    hinweis(u"Kein Text zum Einfügen verfügbar."_s);
                    return true;
                }
                const QString neu = EintragEditor::mitLF(ablage->text());
                if (const QString problem = Zellentext::problem(neu, 1); !problem.isEmpty()) {
                    hinweis(problem);
                    return true;
                }
                const int p = c.selectionStart();
                c.insertText(neu);
                // The pasted text is selected as the editor holds it: CR LF became one line break.
                const int ende = c.position();
                c.setPosition(p);
                c.setPosition(ende, QTextCursor::KeepAnchor);
                break;
            }
            default:
                return false;
            }
            textArea->setTextCursor(c);
            return true;
        }

        switch (k.unicode()) {
        case 28:
            textField->setCursorPosition(0);
            return true;
        case 29:
            textField->setCursorPosition(int(textField->text().size()));
            return true;
        default:
            return zeilenBefehl(textField, k, *this, u"Kein Text zum Einfügen verfügbar."_s);
        }
    } catch (...) {
        const QString schluessel =
            !key.isEmpty() && key.front().unicode() < 30 ? QString::number(key.front().unicode()) : key;
        Fehlerbehandlung(u"Clipboardfunktionen\nFeld="_s % (textArea ? textArea->text() : u"nil"_s) % u"\nFeld1="_s
                             % (textField ? textField->text() : u"nil"_s) % u"\nKey="_s % schluessel,
                         std::current_exception());
        return true;
    }
}
