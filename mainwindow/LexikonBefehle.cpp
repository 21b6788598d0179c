// The list, the entry editor, the searches and the row and duplicate commands.

#include "calendar/Kalenderrechner.h"
#include "history/Verlauf.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/Zellentext.h"
#include "mainwindow/Anker.h"
#include "mainwindow/EintragEditor.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "mainwindow/Suchfenster.h"
#include "mainwindow/Zwischenablage.h"
#include "platform/Massstab.h"
#include "platform/Plattform.h"
#include "search/Doppelte.h"
#include "search/Soundex.h"
#include "search/Suche.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStringBuilder>
#include <QTextBlock>
#include <QTextCursor>
#include <QValidator>

using namespace Qt::StringLiterals;

namespace {

// Keeps text out of a cell editor that the lexicon file could not hold: whatever way it
// comes in (typing and Ctrl+V are refused with a notice before they get here).
class ZellenPruefer final : public QValidator
{
public:
    ZellenPruefer(int spalte, QObject *parent) : QValidator(parent), m_spalte(spalte) {}
    State validate(QString &input, int &) const override
    {
        return Zellentext::problem(input, m_spalte).isEmpty() ? Acceptable : Invalid;
    }

private:
    int m_spalte;
};

constexpr int EditorPixel = 13;

// Whether only the first line of the editor is bold, all of it in the editor's size.
bool nurErsteZeileFett(const QTextDocument &dokument, int pixel)
{
    for (QTextBlock b = dokument.firstBlock(); b.isValid(); b = b.next()) {
        const bool fett = b == dokument.firstBlock();
        for (auto teil = b.begin(); !teil.atEnd(); ++teil) {
            const QTextCharFormat f = teil.fragment().charFormat();
            if ((f.fontWeight() >= QFont::Bold) != fett || f.intProperty(QTextFormat::FontPixelSize) != pixel)
                return false;
        }
    }
    return true;
}

} // namespace

// ---- The list ----

void Lexikon::ListBox1_Change()
{
    // Typing into another row is a step of its own.
    m_verlauf->trenne();
    try {
        m_CellRow = m_ListBox1->ersteAusgewaehlte();
        const qint64 anzahl = m_CellRow < 0 ? 0 : m_ListBox1->anzahlAusgewaehlte();
        m_loeschen->setEnabled(anzahl > 0);
        m_loeschen->setText(anzahl > 1 ? u"Zeilen löschen"_s : u"Zeile löschen"_s);
        if (m_CellRow < 0) {
            editorFuellen(-1);
        } else {
            m_Label3->setText(ListenDelegate::sichtbarerText(
                m_tabelle->anfang(m_CellRow, Eintrag::Begriff, ListenDelegate::anfangFuer(2000)), 2000));
            editorFuellen(m_CellRow);
        }
        m_EditField2->setEnabled(m_CellRow >= 0 && m_CellRow <= m_tabelle->lastRow());
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/Listbox1/Change"_s, std::current_exception());
    }
}

void Lexikon::ListBox1_HeaderPressed(int spalte)
{
    try {
        zelleUebernehmen();
        // Pressing the same heading again reverses the direction.
        const Qt::SortOrder richtung = m_sortierspalte == spalte && m_sortRichtung == Qt::AscendingOrder
                                           ? Qt::DescendingOrder
                                           : Qt::AscendingOrder;
        sortiereSicher(spalte, richtung);
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/Listbox1/CompareRows"_s, std::current_exception());
    }
}

bool Lexikon::sortiere(int spalte)
{
    return sortiereSicher(spalte, m_sortierspalte == spalte ? m_sortRichtung : Qt::AscendingOrder);
}

bool Lexikon::sortiereSicher(int spalte, Qt::SortOrder richtung)
{
    try {
        m_tabelle->sortByColumn(spalte, richtung);
    } catch (...) {
        // The table keeps its rows, and the list its order and heading.
        Fehlerbehandlung(u"Lexikon/Listbox1/CompareRows"_s, std::current_exception());
        return false;
    }
    // The typing search looks in the column the list is sorted by.
    m_sortierspalte = spalte;
    m_sortRichtung = richtung;
    m_ListBox1->horizontalHeader()->setSortIndicator(spalte, richtung);
    sortierungMerken();
    return true;
}

void Lexikon::ListBox1_DoubleClick()
{
    if (m_CellColumn < 0 || m_CellColumn >= LexikonTabelle::Spalten || m_CellRow < 0
        || m_CellRow >= m_tabelle->rowCount())
        return;
    const QModelIndex zelle = m_tabelle->index(int(m_CellRow), int(m_CellColumn));
    zeileBearbeiten(m_CellRow, m_CellColumn);
    m_ListBox1->scrollTo(zelle);
    m_ListBox1->edit(zelle);
}

void Lexikon::zeileBearbeiten(qint64 zeile, qint64 spalte)
{
    if (m_ListBox1->anzahlAusgewaehlte() != 1 || m_ListBox1->ersteAusgewaehlte() != zeile)
        m_ListBox1->waehleZeile(zeile);
    if (editorZeile() != zeile) {
        m_Label3->setText(ListenDelegate::sichtbarerText(
            m_tabelle->anfang(zeile, Eintrag::Begriff, ListenDelegate::anfangFuer(2000)), 2000));
        editorFuellen(zeile);
        m_EditField2->setEnabled(true);
    }
    m_ListBox1->selectionModel()->setCurrentIndex(m_tabelle->index(int(zeile), int(spalte)),
                                                  QItemSelectionModel::NoUpdate);
    m_CellRow = zeile;
    m_CellColumn = spalte;
}

void Lexikon::zeileZeigen(qint64 zeile, qint64 spalte)
{
    if (m_laden || zeile < 0 || zeile > m_tabelle->lastRow() || spalte < 0 || spalte >= LexikonTabelle::Spalten)
        return;
    zelleUebernehmen();
    zeileBearbeiten(zeile, spalte);
    m_ListBox1->scrollTo(m_tabelle->index(int(zeile), int(spalte)));
}

void Lexikon::zelleUebernehmen()
{
    m_ListBox1->zelleUebernehmen();
}

// The label and the editor show the row whose cell was edited.
void Lexikon::ListBox1_CellTextChange(int zeile, int spalte)
{
    m_Label3->setText(ListenDelegate::sichtbarerText(
        m_tabelle->anfang(zeile, Eintrag::Begriff, ListenDelegate::anfangFuer(2000)), 2000));
    if (spalte == Eintrag::Deutsch || editorZeile() != zeile)
        editorFuellen(zeile);
}

void Lexikon::zellenEditorErstellt(QLineEdit *editor, const QModelIndex &index)
{
    editor->setProperty("spalte", index.column());
    editor->setValidator(new ZellenPruefer(index.column(), editor));
    editor->installEventFilter(this);
}

// Control keys in a cell being edited in place: select all, cut, copy, paste.
bool Lexikon::steuertasteImZelleneditor(QLineEdit *editor, int spalte, const QString &key)
{
    bool erledigt = true;
    try {
        const QChar k = key.isEmpty() ? QChar() : key.front().toLower();
        erledigt = zeilenBefehl(editor, k, *this, u"Kein Text verfügbar"_s, [spalte](QString &neu) {
            const QString problem = Zellentext::problem(neu, spalte);
            // A meaning keeps its line breaks as LF, as the entry editor writes them.
            neu = EintragEditor::mitLF(neu);
            return problem;
        });
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/ListBox1/CellKeyDown"_s);
    }
    // Any Control key in a cell counts as a change, until the history says otherwise.
    m_LexChanged = true;
    return erledigt;
}

// ---- The entry editor ----

qint64 Lexikon::editorZeile() const
{
    return m_editorZeile.isValid() ? m_editorZeile.row() : -1;
}

// Shows the meaning of a row in the editor (-1: none) and binds the editor to that row:
// its text is only ever written back there.
void Lexikon::editorFuellen(qint64 zeile)
{
    m_EditField2->setzeGanzenText({});
    if (zeile < 0 || zeile > m_tabelle->lastRow()) {
        m_editorZeile = QPersistentModelIndex();
        m_EditField2->clear();
        m_EditField2->setEnabled(false);
        return;
    }
    const qsizetype laenge = m_tabelle->zeichenzahl(zeile, Eintrag::Deutsch);
    if (laenge > ListenDelegate::BearbeitbareLaenge) {
        // Too long to edit: its beginning is shown read-only, and nothing is written back.
        m_editorZeile = QPersistentModelIndex();
        m_EditField2->setzeGanzenText(
            [tabelle = m_tabelle, index = QPersistentModelIndex(m_tabelle->index(int(zeile), Eintrag::Deutsch))] {
                return tabelle->cell(index.row(), Eintrag::Deutsch);
            });
        m_EditField2->setReadOnly(true);
        m_EditField2->setPlainText(
            u"Die Bedeutung hat %1 Zeichen und ist zu lang, um sie hier zu bearbeiten. Ihr Anfang:\n"_s.arg(
                QLocale().toString(laenge))
            + m_tabelle->anfang(zeile, Eintrag::Deutsch, ListenDelegate::GezeigterAnfang));
        return;
    }
    // The same row again (a step of the history undone or redone, a sort): only what
    // changed is replaced, so that the caret stays where the user works.
    const bool selbeZeile = !m_EditField2->isReadOnly() && editorZeile() == zeile;
    m_EditField2->setReadOnly(false);
    m_editorZeile = QPersistentModelIndex(m_tabelle->index(int(zeile), 1));
    const QString bedeutung = m_tabelle->cell(zeile, Eintrag::Deutsch);
    if (selbeZeile)
        editorAngleichen(bedeutung);
    else
        m_EditField2->setPlainText(bedeutung);
}

void Lexikon::editorAngleichen(const QString &bedeutung)
{
    const QString bisher = m_EditField2->text();
    if (bisher == bedeutung)
        return;
    // Positions in the editor's text are those of its document: a line break is one
    // position there too.
    const qsizetype kuerzere = std::min(bisher.size(), bedeutung.size());
    qsizetype vorn = 0;
    while (vorn < kuerzere && bisher[vorn] == bedeutung[vorn])
        ++vorn;
    qsizetype hinten = 0;
    while (hinten < kuerzere - vorn && bisher[bisher.size() - 1 - hinten] == bedeutung[bedeutung.size() - 1 - hinten])
        ++hinten;
    QTextCursor c(m_EditField2->document());
    c.setPosition(int(vorn));
    c.setPosition(int(bisher.size() - hinten), QTextCursor::KeepAnchor);
    {
        // The editor follows the table here: nothing of it is written back.
        const QScopedValueRollback folgt(m_editorFolgt, true);
        c.insertText(bedeutung.mid(vorn, bedeutung.size() - vorn - hinten));
    }
    m_EditField2->setTextCursor(c);
    ErsteZeileHervorheben();
}

void Lexikon::EditField2_TextChange()
{
    if (m_hervorheben || m_editorFolgt)
        return; // the first line's formatting, or the table's text shown, is no change of the text
    try {
        if (const qint64 zeile = editorZeile(); zeile >= 0) {
            const Verlauf::Befehl tippen(*m_verlauf, u"Bedeutung ändern"_s, Verlauf::Art::Tippen);
            m_tabelle->setCell(zeile, Eintrag::Deutsch, m_EditField2->text());
        }
        ErsteZeileHervorheben();
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/EditField2/TextChange"_s);
    }
}

void Lexikon::EditField2_LostFocus()
{
    try {
        const qint64 zeile = editorZeile();
        if (zeile < 0)
            return;
        const Verlauf::Befehl tippen(*m_verlauf, u"Bedeutung ändern"_s, Verlauf::Art::Tippen);
        m_tabelle->setCell(zeile, Eintrag::Deutsch, m_EditField2->text());
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/EditField2/LostFocus"_s);
    }
}

void Lexikon::ErsteZeileHervorheben()
{
    // The editor's text size at the window's scale (Ansicht).
    const int pixel = Massstab::skaliert(EditorPixel, m_anker->massstab());
    if (nurErsteZeileFett(*m_EditField2->document(), pixel))
        return;
    m_hervorheben = true;
    try {
        // Only the first line is bold: bold typed or carried elsewhere goes. The
        // formatting belongs to the edit that called for it: the editor's undo takes back
        // both at once.
        QTextCursor c(m_EditField2->document());
        c.joinPreviousEditBlock();
        QTextCharFormat groesse;
        groesse.setProperty(QTextFormat::FontPixelSize, pixel);
        groesse.setFontWeight(QFont::Normal);
        c.select(QTextCursor::Document);
        c.mergeCharFormat(groesse);
        // The first line ends at the first line break: the first block of the document.
        const QTextBlock erste = m_EditField2->document()->firstBlock();
        c.setPosition(erste.position());
        c.setPosition(erste.position() + erste.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat fett;
        fett.setFontWeight(QFont::Bold);
        fett.setProperty(QTextFormat::FontPixelSize, pixel);
        c.mergeCharFormat(fett);
        c.endEditBlock();
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/ErsteZeileHervorheben"_s, std::current_exception());
    }
    m_hervorheben = false;
}

// ---- The search ----

void Lexikon::EditField1_TextChange()
{
    zelleUebernehmen();
    const QString text = m_EditField1->text();
    QString code;
    try {
        code = GetSoundexCode(text);
    } catch (...) {
        Fehlerbehandlung(u"GetSoundexCode"_s, std::current_exception());
    }
    m_StaticText3->setText(u"Soundexcode = " % code);
    Find(text, sortierspalte());
    if (text.size() <= 1)
        m_Suchstart = 0;
}

void Lexikon::Find(const QString &text, qint64 spalte)
{
    try {
        // The table knows how its rows stand: as the list sorted them, or as a file had them.
        const qint64 zeile = ::Find(*m_tabelle, text, int(spalte));
        if (zeile < 0)
            return;
        m_ListBox1->waehleZeile(zeile);
        m_ListBox1->scrollTo(m_tabelle->index(int(zeile), 0), QAbstractItemView::PositionAtTop);
    } catch (...) {
        Fehlerbehandlung(u"VariablenUndMethoden/Find"_s, std::current_exception());
    }
}

void Lexikon::SuchenButton_Action()
{
    zelleUebernehmen();
    try {
        const qint64 last = m_tabelle->lastRow();
        qint64 i = m_Suchstart;
        if (m_Suchstart <= last) {
            const qint64 treffer = sucheTeiltext(*m_tabelle, m_Suchstart, m_EditField1->text());
            if (treffer >= 0) {
                m_ListBox1->waehleZeile(treffer);
                m_Suchstart = treffer + 1;
                i = treffer;
            } else {
                i = last + 1;
            }
        }
        if (i >= last) {
            Plattform::piepen();
            m_Suchstart = 0;
        }
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/SuchenButton/Action"_s);
    }
}

// ---- Rows ----

void Lexikon::neu_Action()
{
    zelleUebernehmen();
    const Verlauf::Befehl befehl(*m_verlauf, u"Neue Zeile"_s);
    m_tabelle->appendRow(QString());
    const qint64 zeile = m_tabelle->lastRow();
    const QModelIndex begriff = m_tabelle->index(int(zeile), 0);
    // The new row is the one being edited: Tab moves on within it, and the label and the
    // editor show it.
    zeileBearbeiten(zeile, Eintrag::Begriff);
    m_ListBox1->zeigeGanz(begriff);
    m_ListBox1->edit(begriff);
}

void Lexikon::loeschen_Action()
{
    zelleUebernehmen();
    try {
        // All selected rows go in one pass, however many there are.
        const LexikonTabelle::Bereiche bereiche = m_ListBox1->ausgewaehlteBereiche();
        const bool mehrere = bereiche.size() > 1 || (bereiche.size() == 1 && bereiche[0].second > bereiche[0].first);
        const Verlauf::Befehl befehl(*m_verlauf, mehrere ? u"Zeilen löschen"_s : u"Zeile löschen"_s);
        m_tabelle->entferneBereiche(bereiche);
        ListBox1_Change();
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/loeschen/Action"_s, std::current_exception());
    }
    // Marked changed even when nothing was selected, until the history says otherwise.
    m_LexChanged = true;
}

void Lexikon::_editneueZeile_Action()
{
    neu_Action();
}

void Lexikon::_editzeileLoeschen_Action()
{
    loeschen_Action();
}

// ---- Duplicates ----

void Lexikon::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    try {
        for (const QStringView text : {NaechsterDoppelterText, DoppelteBegriffeText, DoppelteEintraegeText})
            menu.addAction(text.toString());
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/ConstructContextualMenu"_s, std::current_exception());
        return;
    }
    if (const QAction *gewaehlt = menu.exec(event->globalPos()))
        ContextualMenuAction(gewaehlt->text());
}

void Lexikon::ContextualMenuAction(const QString &eintrag)
{
    zelleUebernehmen();
    try {
        if (eintrag == NaechsterDoppelterText)
            NaechsterDoppelterBegriff();
        else if (eintrag == DoppelteBegriffeText)
            DoppelteBegriffeEntfernen();
        else if (eintrag == DoppelteEintraegeText)
            DoppelteEintraegeEntfernen();
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/ContextualMenuAction"_s, std::current_exception());
    }
}

void Lexikon::_extrasKalenderrechner_Action()
{
    // One calculator, kept open beside the lexicon while the user wants it.
    if (!m_rechner)
        m_rechner = new Kalenderrechner(this, m_dialoge.get());
    m_rechner->show();
    m_rechner->raise();
    m_rechner->activateWindow();
}

void Lexikon::_suchenVolltext_Action()
{
    sucheZeigen(false);
}

void Lexikon::_suchenKlang_Action()
{
    sucheZeigen(true);
}

void Lexikon::sucheZeigen(bool klang)
{
    // One search window, kept beside the lexicon while the user wants it.
    auto *fenster = qobject_cast<Suchfenster *>(m_suchfenster.data());
    if (!fenster)
        m_suchfenster = fenster = new Suchfenster(*this);
    fenster->zeigen(klang);
}

void Lexikon::NaechsterDoppelterBegriff()
{
    const qint64 zeile = naechsterDoppelterBegriff(*m_tabelle, m_ListBox1->ersteAusgewaehlte());
    if (zeile < 0)
        Plattform::piepen();
    else
        m_ListBox1->waehleZeile(zeile);
}

void Lexikon::DoppelteBegriffeEntfernen()
{
    // The lexicon does not count as changed by it.
    const Verlauf::Befehl befehl(*m_verlauf, u"Doppelte Begriffe entfernen"_s, Verlauf::Art::OhneVermerk);
    if (!sortiere(Eintrag::Begriff))
        return;
    entferneDoppelteBegriffe(*m_tabelle);
    ListBox1_Change();
}

void Lexikon::DoppelteEintraegeEntfernen()
{
    const Verlauf::Befehl befehl(*m_verlauf, u"Doppelte Einträge entfernen"_s, Verlauf::Art::OhneVermerk);
    if (!sortiere(Eintrag::Begriff))
        return;
    entferneDoppelteEintraege(*m_tabelle);
    ListBox1_Change();
}
