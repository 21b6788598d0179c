// The lexicon window's controls, their places and anchoring, the divider and the menus.

#include "about/aboutme.h"
#include "calendar/Kalender.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/Zellentext.h"
#include "mainwindow/Anker.h"
#include "mainwindow/EintragEditor.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "mainwindow/Trenner.h"
#include "platform/Massstab.h"
#include "platform/Schrift.h"
#include "resources/Bilder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize Entwurf{650, 600};

template<typename W>
W *control(QWidget *flaeche, const char *name, int pixel = 0)
{
    auto *w = new W(flaeche);
    w->setObjectName(QLatin1StringView(name));
    if (pixel > 0)
        w->setFont(systemschrift(pixel));
    return w;
}

// Push buttons move 3 up and grow 6 taller when they open; their row then stands at
// top 508 with height 26.
QRect knopf(int left, int top, int width, int height)
{
    return {left, top - 3, width, height + 6};
}

} // namespace

void Lexikon::Layout()
{
    using K = Anker::Kante;
    setWindowTitle(u"Stammgeflecht - Lexikon"_s);
    auto *flaeche = new QWidget(this);
    flaeche->setObjectName(u"Flaeche"_s);
    flaeche->resize(Entwurf);
    setCentralWidget(flaeche);
    m_anker = new Anker(flaeche);

    // Created in the order in which they lie on top of each other.
    m_neu = control<QPushButton>(flaeche, "neu", 12);
    m_neu->setText(u"Neue Zeile"_s);
    m_anker->setze(m_neu, knopf(20, 511, 100, 20), K::Links | K::Unten);

    m_loeschen = control<QPushButton>(flaeche, "loeschen", 12);
    m_loeschen->setText(u"Zeile löschen"_s);
    m_anker->setze(m_loeschen, knopf(137, 511, 105, 20), K::Links | K::Unten);

    m_sichern = control<QPushButton>(flaeche, "sichern", 12);
    m_sichern->setText(u"Lexikon sichern"_s);
    m_anker->setze(m_sichern, knopf(510, 511, 120, 20), K::Rechts | K::Unten);

    m_EditField1 = control<QLineEdit>(flaeche, "EditField1", 13);
    m_anker->setze(m_EditField1, {262, 20, 275, 22}, K::Links | K::Oben | K::Rechts);

    m_PushButton1 = control<QPushButton>(flaeche, "PushButton1", 12);
    m_PushButton1->setText(u"Lexikon laden"_s);
    m_anker->setze(m_PushButton1, knopf(358, 511, 135, 20), K::Rechts | K::Unten);

    m_Canvas1 = control<Trenner>(flaeche, "Canvas1");
    m_anker->setze(m_Canvas1, {238, 341, 175, 21}, K::Links | K::Rechts | K::Unten);

    m_ListBox1 = control<LexikonListe>(flaeche, "ListBox1", 13);
    m_ListBox1->setModel(m_tabelle);
    m_anker->setze(m_ListBox1, {20, 80, 610, 254}, K::Links | K::Oben | K::Rechts | K::Unten);

    m_Label2 = control<QLabel>(flaeche, "Label2", 10);
    m_Label2->setText(u"8888"_s);
    m_anker->setze(m_Label2, {20, 341, 100, 15}, K::Links | K::Unten);

    m_EditField2 = control<EintragEditor>(flaeche, "EditField2", 12);
    m_anker->setze(m_EditField2, {20, 374, 610, 119}, K::Links | K::Rechts | K::Unten);

    m_Label3 = control<QLabel>(flaeche, "Label3");
    m_Label3->setFont(systemschrift(13, true));
    m_Label3->setAttribute(Qt::WA_TransparentForMouseEvents); // the divider below stays grabbable
    m_anker->setze(m_Label3, {25, 352, 605, 22}, K::Links | K::Rechts | K::Unten);

    m_SuchenButton = control<QPushButton>(flaeche, "SuchenButton", 12);
    m_SuchenButton->setText(u"Suchen"_s);
    m_SuchenButton->setDefault(true);
    m_anker->setze(m_SuchenButton, knopf(549, 20, 80, 22), K::Oben | K::Rechts);

    m_Canvas2 = control<QLabel>(flaeche, "Canvas2");
    m_Canvas2->setPixmap(dorvakBild());
    m_Canvas2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_anker->setze(m_Canvas2, {20, 20, 230, 48}, K::Links | K::Oben);

    m_StaticText3 = control<QLabel>(flaeche, "StaticText3", 13);
    m_StaticText3->setText(u"Soundexcode ="_s);
    m_anker->setze(m_StaticText3, {262, 46, 183, 22}, K::Oben | K::Rechts);
    // In a window narrower than built it would slide over the logo: it stops below the
    // search field's left edge.
    m_anker->setzeLinkeGrenze(m_StaticText3, m_EditField1);

    m_Separator3 = control<QFrame>(flaeche, "Separator3");
    m_Separator3->setFrameShape(QFrame::HLine);
    m_Separator3->setFrameShadow(QFrame::Sunken);
    m_anker->setze(m_Separator3, {20, 543, 610, 4}, K::Links | K::Rechts | K::Unten);

    m_StaticText4 = control<QLabel>(flaeche, "StaticText4", 13);
    m_anker->setze(m_StaticText4, {325, 567, 212, 21}, K::Links | K::Unten);

    const struct
    {
        const char *name;
        const char *text;
        QRect ort;
    } beschriftungen[] = {{"StaticText7", "Bezeichnung:", {29, 549, 103, 18}},
                          {"StaticText6", "Datum:", {337, 550, 50, 13}},
                          {"StaticText5", "Jahr:", {279, 550, 50, 13}}};
    for (const auto &b : beschriftungen) {
        auto *label = control<QLabel>(flaeche, b.name, 10);
        label->setText(QString::fromUtf8(b.text));
        m_anker->setze(label, b.ort, K::Links | K::Unten);
    }

    m_PopupMenu1 = control<QComboBox>(flaeche, "PopupMenu1", 13);
    m_anker->setze(m_PopupMenu1, {23, 563, 230, 29}, K::Links | K::Unten); // 3 up, 8 taller on open

    m_TextField1 = control<QLineEdit>(flaeche, "TextField1", 13);
    m_anker->setze(m_TextField1, {266, 565, 50, 22}, K::Links | K::Unten);

    m_kalender = new Kalender(m_TextField1, m_PopupMenu1, m_StaticText4, *this, this);

    // What a screen reader says of each control: the caption of its label or its purpose.
    const std::pair<QWidget *, QString> namen[] = {
        {m_EditField1, u"Suchtext"_s},  {m_ListBox1, u"Lexikon"_s},
        {m_EditField2, u"Bedeutung"_s}, {m_PopupMenu1, u"Bezeichnung"_s},
        {m_TextField1, u"Jahr"_s},      {m_Canvas1, u"Trenner zwischen Liste und Bedeutung"_s},
        {m_Canvas2, u"Dorvak"_s},
    };
    for (const auto &[w, name] : namen)
        w->setAccessibleName(name);
    // An output label is read by what it shows, which is its accessible name as long as it
    // has none of its own; its purpose is the description.
    const std::pair<QLabel *, QString> ausgaben[] = {
        {m_Label3, u"Begriff"_s},
        {m_Label2, u"Zeilenzahl"_s},
        {m_StaticText3, u"Soundexcode"_s},
        {m_StaticText4, u"Datum"_s},
    };
    for (const auto &[label, zweck] : ausgaben) {
        label->setAccessibleDescription(zweck);
        label->setTextFormat(Qt::PlainText);
    }
    findChild<QLabel *>(u"StaticText7"_s)->setBuddy(m_PopupMenu1);
    findChild<QLabel *>(u"StaticText5"_s)->setBuddy(m_TextField1);

    // Labels, separators, the divider and the logo take no focus.
    for (QWidget *w : {static_cast<QWidget *>(m_Label2), static_cast<QWidget *>(m_Label3),
                       static_cast<QWidget *>(m_Canvas2), static_cast<QWidget *>(m_StaticText3),
                       static_cast<QWidget *>(m_StaticText4), static_cast<QWidget *>(m_Separator3)})
        w->setFocusPolicy(Qt::NoFocus);
    const QWidget *reihenfolge[] = {m_EditField1, m_SuchenButton, m_ListBox1, m_EditField2, m_neu,
                                    m_loeschen,   m_PushButton1,  m_sichern,  m_PopupMenu1, m_TextField1};
    for (size_t i = 0; i + 1 < std::size(reihenfolge); ++i)
        setTabOrder(const_cast<QWidget *>(reihenfolge[i]), const_cast<QWidget *>(reihenfolge[i + 1]));

    menueAnlegen();

    // The window's size and its limits are those of its content area; the menu bar comes on top.
    const int menue = menuBar()->sizeHint().height();
    setMinimumSize(550, 64 + menue);
    setMaximumSize(32000, 32000 + menue);
    resize(Entwurf.width(), Entwurf.height() + menue);
    flaeche->resize(Entwurf);

    // The list's open step: headings and column widths.
    try {
        m_tabelle->setHeadings(u"Begriff\tDeutsch\tArt\tEnglisch"_s);
        m_ListBox1->setzeSpaltenbreiten(u"28%,45%,20%,40%"_s);
    } catch (...) {
        Fehlerbehandlung(u"Lexikon/ListBox1/Open"_s);
    }
}

void Lexikon::menueAnlegen()
{
    QMenuBar *leiste = menuBar();
    leiste->setObjectName(u"MenuBar1"_s);

    auto eintrag = [this](QMenu *menu, const char *name, const QString &text, const char *kuerzel, auto handler) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1StringView(name));
        a->setShortcut(QKeySequence(QLatin1StringView(kuerzel)));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    QMenu *datei = leiste->addMenu(u"&File"_s);
    datei->setObjectName(u"FileMenu"_s);
    eintrag(datei, "FileLexikonOeffnen", u"Lexikon öffnen"_s, "Ctrl+O", &Lexikon::_fileLexikonOeffnen_Action);
    eintrag(datei, "FileLexikonhinzu", u"Lexikon hinzufügen"_s, "Ctrl+Shift+O", &Lexikon::_fileLexikonhinzu_Action);
    eintrag(datei, "FileLexikonsichern", u"Lexikon sichern"_s, "Ctrl+S", &Lexikon::_fileLexikonsichern_Action);
    eintrag(datei, "FileLexikonsichernals", u"Lexikon sichern als..."_s, "Ctrl+Shift+S",
            &Lexikon::_fileLexikonsichernals_Action);
    austauschMenueAnlegen(datei);
    datei->addSeparator();
    QAction *beenden = eintrag(datei, "FileQuit", u"Beenden"_s, "Ctrl+Q", [this] {
        // The close check runs first; a refused close stops the quit.
        if (close())
            QCoreApplication::quit();
    });
    beenden->setMenuRole(QAction::QuitRole);

    QMenu *bearbeiten = leiste->addMenu(u"&Edit"_s);
    bearbeiten->setObjectName(u"EditMenu"_s);
    m_rueckgaengig =
        eintrag(bearbeiten, "EditRueckgaengig", u"Rückgängig"_s, "Ctrl+Z", &Lexikon::_editRueckgaengig_Action);
    m_wiederholen =
        eintrag(bearbeiten, "EditWiederholen", u"Wiederholen"_s, "Ctrl+Shift+Z", &Lexikon::_editWiederholen_Action);
    m_wiederholen->setShortcuts({QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)});
    bearbeiten->addSeparator();
    // The standard editing commands act on the focused text control and are enabled only
    // while one has the focus; inside it, the control's own keys take precedence.
    auto textControl = [] { return QApplication::focusWidget(); };
    enum class Befehl { Ausschneiden, Kopieren, Einfuegen };
    auto ausfuehren = [this, textControl](Befehl b) {
        if (auto *zeile = qobject_cast<QLineEdit *>(textControl())) {
            // A cell being edited takes no text that the lexicon file could not hold.
            if (b == Befehl::Einfuegen && zeile->property("spalte").isValid()) {
                const QString problem =
                    Zellentext::problem(QGuiApplication::clipboard()->text(), zeile->property("spalte").toInt());
                if (!problem.isEmpty()) {
                    hinweis(problem);
                    return;
                }
            }
            b == Befehl::Ausschneiden ? zeile->cut() : b == Befehl::Kopieren ? zeile->copy() : zeile->paste();
        } else if (auto *bereich = qobject_cast<QTextEdit *>(textControl())) {
            b == Befehl::Ausschneiden ? bereich->cut() : b == Befehl::Kopieren ? bereich->copy() : bereich->paste();
        }
    };
    // Enabled only while a text control has the focus (tastaturAnlegen keeps that up to date,
    // also when the Edit menu is opened from the keyboard).
    for (QAction *a : {
             eintrag(bearbeiten, "EditCut", u"Ausschneiden"_s, "Ctrl+X",
                     [ausfuehren] { ausfuehren(Befehl::Ausschneiden); }),
             eintrag(bearbeiten, "EditCopy", u"Kopieren"_s, "Ctrl+C", [ausfuehren] { ausfuehren(Befehl::Kopieren); }),
             eintrag(bearbeiten, "EditPaste", u"Einfügen"_s, "Ctrl+V", [ausfuehren] { ausfuehren(Befehl::Einfuegen); }),
         })
        a->setEnabled(false);
    bearbeiten->addSeparator();
    eintrag(bearbeiten, "EditNeueZeile", u"Neue Zeile"_s, "Ctrl+N", &Lexikon::_editneueZeile_Action);
    eintrag(bearbeiten, "EditZeileLoeschen", u"Zeile löschen"_s, "Ctrl+L", &Lexikon::_editzeileLoeschen_Action);
    QAction *ueber = eintrag(bearbeiten, "aboutmenu", u"Über Dorvak..."_s, "Ctrl+I", [this] { aboutme::zeigen(this); });
    ueber->setMenuRole(QAction::AboutRole);

    QMenu *suchen = leiste->addMenu(u"&Suchen"_s);
    suchen->setObjectName(u"SuchenMenu"_s);
    eintrag(suchen, "SuchenVolltext", u"Volltextsuche…"_s, "Ctrl+F", &Lexikon::_suchenVolltext_Action);
    eintrag(suchen, "SuchenKlang", u"Klangsuche…"_s, "", &Lexikon::_suchenKlang_Action);

    QMenu *extras = leiste->addMenu(u"E&xtras"_s);
    extras->setObjectName(u"ExtrasMenu"_s);
    eintrag(extras, "ExtrasKalenderrechner", u"Kalenderrechner…"_s, "Ctrl+K", &Lexikon::_extrasKalenderrechner_Action);
    eintrag(extras, "ExtrasStartlexikon", u"Startlexikon hinzufügen"_s, "", &Lexikon::_extrasStartlexikon_Action);

    ansichtMenueAnlegen();
    tastaturAnlegen();
}

void Lexikon::hoeheanpassen(qint64 dy)
{
    const int d = int(dy);
    const QRect trenner = m_anker->geometrie(m_Canvas1);
    const QRect editor = m_anker->geometrie(m_EditField2);
    const qint64 t = trenner.top() + dy;
    const int fensterhoehe = centralWidget()->height();
    // The limits are described pixels and grow with the window's scale (Ansicht).
    const int rand = Massstab::skaliert(150, m_anker->massstab());
    const int editorMindestens = Massstab::skaliert(50, m_anker->massstab());
    if (!(t > rand && t < fensterhoehe - rand && editor.height() - dy > editorMindestens))
        return;
    m_anker->setzeGeometrie(m_Canvas1, trenner.translated(0, d));
    QRect liste = m_anker->geometrie(m_ListBox1);
    liste.setHeight(liste.height() + d);
    m_anker->setzeGeometrie(m_ListBox1, liste);
    m_anker->setzeGeometrie(m_Label2, m_anker->geometrie(m_Label2).translated(0, d));
    m_anker->setzeGeometrie(m_Label3, m_anker->geometrie(m_Label3).translated(0, d));
    m_anker->setzeGeometrie(m_EditField2, editor.adjusted(0, d, 0, 0));
}
