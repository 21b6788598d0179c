#pragma once

#include "history/Wiederherstellung.h"
#include "lexicon/Eintrag.h"
#include "lexicon/LexikonDatei.h"
#include "lexicon/Lexikonsperre.h"
#include "platform/Dialoge.h"
#include "platform/Melder.h"

#include <QHash>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QPointer>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Anker;
class EintragEditor;
class Kalender;
class Kalenderrechner;
class LexikonListe;
struct Hintergrundladen;
class LexikonTabelle;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class Trenner;
class Verlauf;
class QAction;
class QMenu;
class QPagedPaintDevice;
enum class Umfang;
namespace Austauschformat {
struct Schreibweise;
}
namespace Glossar {
struct Ergebnis;
}

// The lexicon window: the list of entries with its search field, the entry editor, the
// file buttons and the church-year calendar strip. It owns the lexicon table and the
// document state (the current file, the change flag).
class Lexikon final
    : public QMainWindow
    , public Melder
{
    Q_OBJECT

public:
    // Counts a modal dialog of the window's own as open while it lives: the timer's tick waits.
    class DialogOffen
    {
    public:
        explicit DialogOffen(int &n) : m_n(n) { ++m_n; }
        ~DialogOffen() { --m_n; }
        DialogOffen(const DialogOffen &) = delete;
        DialogOffen &operator=(const DialogOffen &) = delete;

    private:
        int &m_n;
    };

    // programmOrdner: the folder that holds the program and its default lexicon file
    // (empty when it cannot be determined). The window runs its open step at once.
    explicit Lexikon(const QString &programmOrdner, std::unique_ptr<Dialoge> dialoge = nullptr,
                     QWidget *parent = nullptr);
    ~Lexikon() override;

    // Notices and error reports
    void hinweis(const QString &text) override;
    // A notice with what it concerns below its text.
    void hinweisMitDetails(const QString &text, const QString &details);
    void Fehlerbehandlung(const QString &routineName, std::exception_ptr failure = nullptr) override;

    // Document and view state
    [[nodiscard]] LexikonTabelle &tabelle() const { return *m_tabelle; }
    [[nodiscard]] LexikonListe *liste() const { return m_ListBox1; }
    [[nodiscard]] QString lexikonDatei() const { return m_LexikonDatei; }
    void setLexikonDatei(const QString &datei) { m_LexikonDatei = datei; }
    // Whether the table differs from what was last loaded or saved. It follows the
    // history: undoing back to that state clears it.
    [[nodiscard]] bool lexChanged() const { return m_LexChanged; }
    void setLexChanged(bool geaendert);
    // The history of the table's changes, for undo and redo.
    [[nodiscard]] Verlauf &verlauf() const { return *m_verlauf; }
    // The record of the changes not yet saved, which a crash leaves for the next start.
    [[nodiscard]] Wiederherstellung &wiederherstellung() const { return *m_wiederherstellung; }
    // At a start: changes that a program which ended without saving them left behind are
    // described and, when the user wants them, restored onto the file they were made to.
    void wiederherstellungAnbieten();
    // The program must end now, without questions (a signal to end, the session's end):
    // the unsaved changes stay recorded for the next start.
    void sofortBeenden();
    [[nodiscard]] qint64 cellRow() const { return m_CellRow; }
    [[nodiscard]] qint64 cellColumn() const { return m_CellColumn; }
    // The column the typing search looks in: the one the list is sorted by, the term before
    // the first sort.
    [[nodiscard]] qint64 sortierspalte() const { return m_sortierspalte.value_or(Eintrag::Begriff); }
    [[nodiscard]] qint64 suchstart() const { return m_Suchstart; }
    void setSuchstart(qint64 zeile) { m_Suchstart = zeile; }
    [[nodiscard]] qint64 alty() const { return m_alty; }
    // A lexicon file from this size on is read in the background, with its progress in
    // the row count, while the window stays responsive and its commands wait; a smaller
    // one takes a moment and is read at once. Tests lower it.
    void setzeHintergrundAb(qint64 bytes) { m_hintergrundAb = bytes; }
    [[nodiscard]] bool laedt() const { return m_laden != nullptr; }
    // Whether the current file is open only to read, because another window has it open.
    [[nodiscard]] bool nurLesen() const { return m_zugriff == Zugriff::NurLesen; }

    // Loading, saving, merging
    // zurueck: the file that becomes current again when the chosen one is rejected or
    // cannot be read.
    void LexikonLaden(const QString &zurueck = {});
    // Writes the table into LexikonDatei; true when the file was written.
    bool LexikonSichern();
    void LexikonHinzu();

    // Menu commands
    void _fileLexikonOeffnen_Action();
    void _fileLexikonhinzu_Action();
    void _fileLexikonsichern_Action();
    void _fileLexikonsichernals_Action();
    void _editneueZeile_Action();
    void _editzeileLoeschen_Action();
    void _editRueckgaengig_Action();
    void _editWiederholen_Action();
    // The Extras menu: the calendar calculator, and the starter lexicon merged in.
    void _extrasKalenderrechner_Action();
    void _extrasStartlexikon_Action();
    // The Suchen menu: the one search window, with the full-text search or the search by sound.
    void _suchenVolltext_Action();
    void _suchenKlang_Action();
    // Exchange and print (LexikonAustausch.cpp): the lexicon, the selected rows or the search
    // window's hits out as CSV or tab-separated text; a spreadsheet's rows in, replacing the
    // rows or added as a merge adds, as one step of the history; the rows as a printed
    // glossary, on paper or as a PDF file.
    void _fileExportieren_Action();
    void _fileImportieren_Action();
    void _fileDrucken_Action();
    void _fileAlsPdf_Action();

    // The starter lexicon that comes with the program; it is read, never written.
    static constexpr QStringView StartlexikonDatei = u":/startlexikon/Startlexikon.LEX";
    // Shows the starter lexicon's entries when the user has no lexicon yet; the current
    // file stays, so the first save makes them the user's own lexicon.
    void startlexikonZeigen();

    // Buttons
    void neu_Action();
    void loeschen_Action();
    void sichern_Action();
    void PushButton1_Action();
    void SuchenButton_Action();
    void Timer1_Action();

    // The list
    void ListBox1_Change();
    void ListBox1_HeaderPressed(int spalte);
    void ListBox1_DoubleClick();
    void ListBox1_CellTextChange(int zeile, int spalte);
    // Sorts by a column in the direction the list holds for it; false when the sort failed
    // (it is reported, and the rows stay as they were).
    bool sortiere(int spalte);

    // The entry editor
    void EditField2_TextChange();
    void EditField2_LostFocus();
    void ErsteZeileHervorheben();
    // The row whose meaning the editor shows, -1 for none.
    [[nodiscard]] qint64 editorZeile() const;
    // Makes the row the selected one as a click on its cell does, scrolls to it and shows
    // it in the editor: for a row found elsewhere.
    void zeileZeigen(qint64 zeile, qint64 spalte);

    // The search
    void EditField1_TextChange();
    void Find(const QString &text, qint64 spalte);

    // Duplicates (context menu)
    void ContextualMenuAction(const QString &eintrag);
    void NaechsterDoppelterBegriff();
    void DoppelteBegriffeEntfernen();
    void DoppelteEintraegeEntfernen();

    // Control keys in the text controls: select all, cut, copy, paste, caret to start or end.
    // Returns whether the key was one of them.
    bool Clipboardfunktionen(const QString &key, EintragEditor *textArea, QLineEdit *textField);

    // The divider
    void hoeheanpassen(qint64 dy);

    // Keyboard ways to what the mouse does, and what the window tells of itself
    // (LexikonTastatur.cpp).
    // Moves the selected rows one place up (-1) or down (1), as dragging them does.
    void zeilenVerschieben(int schritt);
    // Sorts by a column in a direction, as the "Sortieren nach" menu does.
    void sortiereNach(int spalte, Qt::SortOrder richtung);
    // Moves the divider by this many pixels, as dragging it does.
    static constexpr int TrennerSchritt = 10;
    // The current file as the user reads it: its path, or what stands in for one.
    [[nodiscard]] QString dateiBeschreibung() const;
    // The default lexicon file, which the window was opened on.
    [[nodiscard]] QString standardDatei() const { return m_standardDatei; }
    // The folder a save dialog starts in: the desktop, or the default lexicon's folder
    // when there is no desktop folder.
    [[nodiscard]] QString sichernOrdner() const;

    [[nodiscard]] Anker &anker() const { return *m_anker; }

    // The view (LexikonAnsicht.cpp): the scale of the window's described layout and fonts in
    // percent, one of Massstab::Stufen, chosen in the Ansicht menu and kept in the settings.
    // The about window follows it.
    [[nodiscard]] int massstab() const;
    void setzeMassstab(int prozent);
    // At a start: the scale the user chose last; before any choice, the one that matches a
    // system font larger than the described text size.
    void ansichtWiederherstellen();
    [[nodiscard]] Kalender &kalender() const { return *m_kalender; }

    // Texts of the context menu
    static constexpr QStringView NaechsterDoppelterText = u"Nächster doppelter Begriff";
    static constexpr QStringView DoppelteBegriffeText = u"Entferne Doppelte Begriffe";
    static constexpr QStringView DoppelteEintraegeText = u"Entferne doppelte Einträge";

signals:
    // A file began (true) or ended (false) to be read in the background.
    void hintergrundLaedt(bool laedt);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void menueAnlegen();
    // The Ansicht menu, and the logo that follows the scale and the palette (LexikonAnsicht.cpp).
    void ansichtMenueAnlegen();
    void logoZeigen();
    void Event_Open(const QString &programmOrdner);
    bool Event_CancelClose();
    // Before a changed table is closed or replaced: the save question, and the save when the
    // user wants it. routine names the place in an error report.
    enum class NachDerFrage {
        Weiter,    // nothing was changed, or the user gives the changes up
        Gesichert, // the changes are in their file
        Bleiben    // cancelled, or the save failed: the table must stay as it is
    };
    NachDerFrage speicherfrageStellen(const QString &routine);
    // Before a load replaces the table: the save question. True when the load may go on.
    bool vorDemErsetzen();
    // The captions of the two file buttons, from m_dateiknoepfe.
    void dateiknoepfeBeschriften();
    // Sorts and reports a failure of the sort, which then leaves the rows as they were.
    bool sortiereSicher(int spalte, Qt::SortOrder richtung);
    void zeigeZeilenzahl();
    void leseDatei(bool hinzu, const QString &zurueck);
    // What a read gave, into the table and the notices.
    // datei: the file that was read.
    void uebernimm(LexikonDatei::Gelesen &gelesen, bool hinzu, const QString &zurueck, const QString &datei);
    void ladeImHintergrund(bool hinzu, const QString &zurueck, qint64 groesse);
    // A file read while it changed on the disk: the user may read it again.
    void geaendertBeimLesen(bool hinzu, const QString &zurueck);
    void wiederherstellen(const Wiederherstellung::Fund &fund);
    void hintergrundFertig();
    // Stops a read in the background and waits for its thread; the table stays as it was.
    void brichLadenAb();
    // Takes the reading out of the window once its thread has ended (stopped first when
    // abbrechen), and lets the commands act again.
    std::unique_ptr<Hintergrundladen> beendeLaden(bool abbrechen);
    void sperreBefehle(Hintergrundladen &laden);
    // Undo and redo: their captions name the step, and they are enabled when there is one.
    void verlaufsAktionenAktualisieren();
    // In a text control, undo and redo act on the control's own history while it has one.
    bool verlaufstasteImTextfeld(QObject *feld, QKeyEvent *taste);
    void sortiertSichern(const QString &routine);
    // The lock of the current file (LexikonSperren.cpp). Before a file is loaded: its lock,
    // and the question when another window has it open; false when the user cancels.
    bool sperreZumLaden(const QString &pfad);
    // After a load: the lock follows the current file, the loaded one or the one before.
    void sperreNachfuehren();
    // Before a save into the current file: its lock; false, with a notice, when another
    // window has it open and this one only reads it.
    bool sperreZumSichern();
    void sperreFreigeben();
    void zugriffZeigen();
    QString waehleDatei();
    void editorFuellen(qint64 zeile);
    // The editor shows the meaning of its row as the table now holds it, replacing only
    // the part that differs, with the caret after it.
    void editorAngleichen(const QString &bedeutung);
    // Makes a row the current and only selected one, shown by the label and the editor.
    void zeileBearbeiten(qint64 zeile, qint64 spalte);
    // An open cell editor writes its text into its cell and closes, before a command
    // reads or replaces the table.
    void zelleUebernehmen();
    bool steuertasteImZelleneditor(QLineEdit *editor, int spalte, const QString &key);
    void zellenEditorErstellt(QLineEdit *editor, const QModelIndex &index);
    // Opens or raises the search window with the search chosen.
    void sucheZeigen(bool klang);
    // Keyboard ways, menu letters and the file shown (LexikonTastatur.cpp).
    void tastaturAnlegen();
    void dateiZeigen();
    // The sort column and direction follow the history: a step undone brings back the
    // sort the list had then.
    void sortierungMerken();
    void sortierungWiederherstellen();
    // The text below "Falsche Daten": which file, and what its beginning holds.
    [[nodiscard]] static QString falscheDatenDetails(const QString &datei);
    // Exchange and print (LexikonAustausch.cpp).
    void austauschMenueAnlegen(QMenu *datei);
    // The rows of the search window's hits, in its order; none while it is not shown.
    [[nodiscard]] std::vector<qint64> trefferZeilen() const;
    [[nodiscard]] std::vector<qint64> zeilenFuer(Umfang umfang) const;
    [[nodiscard]] QList<Eintrag> eintraegeFuer(Umfang umfang) const;
    // Which rows (and for an export, the form), chosen by the user; none when cancelled.
    std::optional<std::pair<Umfang, Austauschformat::Schreibweise>> umfangWaehlen(const QString &titel, bool mitFormat);
    // A file name in the current file's folder, named as it, with the ending given.
    [[nodiscard]] QString vorschlag(const QString &endung) const;
    // Lays the entries out as a glossary on the device, with a progress dialog that can stop it.
    Glossar::Ergebnis glossarSetzen(QPagedPaintDevice &geraet, const QList<Eintrag> &eintraege);

    std::unique_ptr<Dialoge> m_dialoge;
    std::unique_ptr<Hintergrundladen> m_laden; // while a file is read in the background
    qint64 m_hintergrundAb = 16 << 20;
    int m_dialogeOffen = 0; // modal dialogs that a handler has open
    LexikonTabelle *m_tabelle;
    Verlauf *m_verlauf;
    Wiederherstellung *m_wiederherstellung = nullptr;
    Anker *m_anker = nullptr;
    Kalender *m_kalender = nullptr;
    QPointer<Kalenderrechner> m_rechner;
    QPointer<QWidget> m_suchfenster; // the search window (Suchfenster), once opened

    // Document state
    QString m_LexikonDatei;  // empty: none
    QString m_standardDatei; // the default lexicon file, empty when there is none
    // The file as it was when this window last read or wrote it, and which file that was:
    // a save asks before it replaces a version that another program wrote meanwhile.
    QString m_bekannteDatei;
    LexikonDatei::Stand m_bekannterStand;
    // How this window has its current file: with its lock, only to read it, or against the
    // lock another window holds. The lock of a file being loaded waits in m_ladeSperre until
    // the file is loaded.
    enum class Zugriff { Eigen, NurLesen, Trotzdem };
    std::unique_ptr<Lexikonsperre> m_sperre;
    Zugriff m_zugriff = Zugriff::Eigen;
    std::unique_ptr<Lexikonsperre> m_ladeSperre;
    Zugriff m_ladeZugriff = Zugriff::Eigen;
    bool m_LexChanged = false;

    // View state
    qint64 m_CellRow = 0;
    qint64 m_CellColumn = 0;
    qint64 m_Suchstart = -1;
    qint64 m_alty = 0;
    QPersistentModelIndex m_editorZeile; // the row whose meaning the editor shows

    // Controls
    QPushButton *m_neu = nullptr;
    QPushButton *m_loeschen = nullptr;
    QPushButton *m_sichern = nullptr;
    QLineEdit *m_EditField1 = nullptr;
    QPushButton *m_PushButton1 = nullptr;
    Trenner *m_Canvas1 = nullptr;
    LexikonListe *m_ListBox1 = nullptr;
    QLabel *m_Label2 = nullptr;
    EintragEditor *m_EditField2 = nullptr;
    QLabel *m_Label3 = nullptr;
    QPushButton *m_SuchenButton = nullptr;
    QLabel *m_Canvas2 = nullptr;
    QLabel *m_StaticText3 = nullptr;
    QFrame *m_Separator3 = nullptr;
    QLabel *m_StaticText4 = nullptr;
    QComboBox *m_PopupMenu1 = nullptr;
    QLineEdit *m_TextField1 = nullptr;
    QTimer *m_Timer1 = nullptr;
    QAction *m_rueckgaengig = nullptr;
    QAction *m_wiederholen = nullptr;
    bool m_hervorheben = false;         // the first line is being formatted
    bool m_editorFolgt = false;         // the editor is given the table's text
    std::optional<int> m_sortierspalte; // the column the list is sorted by, with its direction
    Qt::SortOrder m_sortRichtung = Qt::AscendingOrder;
    // The sort after each state of the history, by the history's index; none: unsorted.
    QHash<int, std::optional<std::pair<int, Qt::SortOrder>>> m_sortNachStand;
    bool m_imVerlauf = false;          // a step is being undone or redone
    QAction *m_dateiEintrag = nullptr; // the File menu's line that names the current file
    // What the two file buttons do. While Alt is held, PushButton1 adds a lexicon to the
    // table and the save button asks for a new file; the timer follows the key.
    enum class Dateiknoepfe { LadenSichern, HinzuSichernAls };
    Dateiknoepfe m_dateiknoepfe = Dateiknoepfe::LadenSichern;
};
