// The lexicon window's layout: the controls as built, anchoring on resize, and the divider.

#include "mainwindow/Anker.h"

#include "TestFenster.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace fenstertest;

namespace {

// Every placed control in creation order: its place in the content area after the open
// step (buttons 3 up and 6 taller, the popup 3 up and 8 taller) and its anchors.
struct Platz
{
    const char *name;
    QRect ort;
    const char *anker; // L, O(ben), R, U(nten)
};

constexpr Platz Plaetze[] = {
    {"neu", {20, 508, 100, 26}, "LU"},          {"loeschen", {137, 508, 105, 26}, "LU"},
    {"sichern", {510, 508, 120, 26}, "RU"},     {"EditField1", {262, 20, 275, 22}, "LOR"},
    {"PushButton1", {358, 508, 135, 26}, "RU"}, {"Canvas1", {238, 341, 175, 21}, "LRU"},
    {"ListBox1", {20, 80, 610, 254}, "LORU"},   {"Label2", {20, 341, 100, 15}, "LU"},
    {"EditField2", {20, 374, 610, 119}, "LRU"}, {"Label3", {25, 352, 605, 22}, "LRU"},
    {"SuchenButton", {549, 17, 80, 28}, "OR"},  {"Canvas2", {20, 20, 230, 48}, "LO"},
    {"StaticText3", {262, 46, 183, 22}, "OR"},  {"Separator3", {20, 543, 610, 4}, "LRU"},
    {"StaticText4", {325, 567, 212, 21}, "LU"}, {"StaticText7", {29, 549, 103, 18}, "LU"},
    {"StaticText6", {337, 550, 50, 13}, "LU"},  {"StaticText5", {279, 550, 50, 13}, "LU"},
    {"PopupMenu1", {23, 563, 230, 29}, "LU"},   {"TextField1", {266, 565, 50, 22}, "LU"},
};

// The grip lines inside the divider, in window coordinates as built.
constexpr struct
{
    const char *name;
    QRect ort;
} Griffe[] = {
    {"Sep", {244, 349, 63, 4}},
    {"Separator1", {244, 352, 63, 4}},
    {"Separator2", {244, 346, 63, 4}},
};

// Where a control anchored as given stands when the content area grows by dx, dy.
QRect verankert(const Platz &p, int dx, int dy)
{
    const QString a = QLatin1StringView(p.anker);
    QRect r = p.ort;
    if (a.contains(u'R')) {
        if (a.contains(u'L'))
            r.setWidth(r.width() + dx);
        else
            r.translate(dx, 0);
    }
    if (a.contains(u'U')) {
        if (a.contains(u'O'))
            r.setHeight(r.height() + dy);
        else
            r.translate(0, dy);
    }
    // The soundex line stops below the search field's left edge rather than slide over
    // the logo in a narrower window.
    if (QLatin1StringView(p.name) == "StaticText3" && r.left() < 262)
        r.moveLeft(262);
    return r;
}

// The place of a control in the content area.
QRect ortIn(const Lexikon &w, const QWidget *c)
{
    return {c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size()};
}

QString textVon(const QWidget *c)
{
    if (const auto *l = qobject_cast<const QLabel *>(c))
        return l->text();
    if (const auto *b = qobject_cast<const QAbstractButton *>(c))
        return b->text();
    if (const auto *e = qobject_cast<const QLineEdit *>(c))
        return e->text();
    if (const auto *t = qobject_cast<const QTextEdit *>(c))
        return t->toPlainText();
    if (const auto *p = qobject_cast<const QComboBox *>(c))
        return p->itemText(0);
    return {};
}

// The named controls that the Tab key reaches, in the order it reaches them from EditField1.
QStringList tabFolge(const Lexikon &w)
{
    const QWidget *start = w.findChild<QWidget *>(u"EditField1"_s);
    QStringList folge;
    const QWidget *c = start;
    do {
        if (c->focusPolicy() & Qt::TabFocus && !c->objectName().isEmpty() && c->parentWidget() == w.centralWidget())
            folge << c->objectName();
        c = c->nextInFocusChain();
    } while (c && c != start && folge.size() < 100);
    return folge;
}

} // namespace

class FensterTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ControlGehalten::keineTasten(); }
    void cleanup() { Plattform::setzeTasten({}); }

    void windowAsBuilt();
    void controls_haveAccessibleNames_data();
    void controls_haveAccessibleNames();
    void shouldHaveDefaultValues_data();
    void shouldHaveDefaultValues();
    void listAsBuilt();

    void windowResized_controlsKeepAnchoredDistances_data();
    void windowResized_controlsKeepAnchoredDistances();
    void smallestWindow_noNegativeSizes_andLayoutComesBack();

    void divider_showsSplitterCursorAndGrips();
    void hoeheanpassen_data();
    void hoeheanpassen();
    void dividerDrag_refusedStepKeepsGrabPoint();
    void dividerMoved_thenWindowTaller_extraHeightGoesToList();
};

void FensterTest::windowAsBuilt()
{
    Fenster f;
    Lexikon &w = *f.w;
    QCOMPARE(w.windowTitle(), u"Dorvak"_s);
    QCOMPARE(w.centralWidget()->size(), QSize(650, 600));
    QVERIFY(w.menuBar());
    QCOMPARE(w.menuBar()->objectName(), u"MenuBar1"_s);
    QCOMPARE(w.minimumWidth(), 550);
    QCOMPARE(w.maximumWidth(), 32000);

    // Document and view state
    QCOMPARE(w.cellRow(), 0);
    QCOMPARE(w.cellColumn(), 0);
    QCOMPARE(w.sortierspalte(), 0);
    QCOMPARE(w.alty(), 0);
    QVERIFY(!w.lexChanged());
    QCOMPARE(w.tabelle().rowCount(), 0);

    // Every control of the layout, by name, once.
    for (const Platz &p : Plaetze) {
        const auto gefunden = w.findChildren<QWidget *>(QLatin1StringView(p.name));
        QVERIFY2(gefunden.size() == 1, p.name);
    }
    for (const auto &g : Griffe)
        QVERIFY2(f.control("Canvas1")->findChild<QFrame *>(QLatin1StringView(g.name)), g.name);

    // Later controls lie on top of earlier ones: creation order is stacking order.
    QStringList stapel;
    for (const QObject *c : w.centralWidget()->children()) {
        for (const Platz &p : Plaetze) {
            if (c->objectName() == QLatin1StringView(p.name))
                stapel << c->objectName();
        }
    }
    QStringList erwartet;
    for (const Platz &p : Plaetze)
        erwartet << QLatin1StringView(p.name);
    QCOMPARE(stapel, erwartet);

    // The Tab key's order; labels, separators, the divider and the logo take no focus.
    QCOMPARE(tabFolge(w),
             (QStringList{u"EditField1"_s, u"SuchenButton"_s, u"ListBox1"_s, u"EditField2"_s, u"neu"_s, u"loeschen"_s,
                          u"PushButton1"_s, u"sichern"_s, u"PopupMenu1"_s, u"TextField1"_s}));

    // Controls only the program fills
    auto *suchen = f.control<QPushButton>("SuchenButton");
    QVERIFY(suchen->isDefault());
    auto *jahr = f.control<QLineEdit>("TextField1");
    QCOMPARE(jahr->maxLength(), 4);
    auto *editor = f.control<QTextEdit>("EditField2");
    QVERIFY(editor->tabChangesFocus());
    QCOMPARE(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(editor->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(!f.control<QLabel>("Canvas2")->pixmap().isNull());
    QVERIFY(!f.control<QWidget>("Canvas1")->autoFillBackground());
    QVERIFY(f.dialoge->alleMeldungen().isEmpty());
}

void FensterTest::shouldHaveDefaultValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort");
    QTest::addColumn<int>("pixel"); // 0: no font of its own
    QTest::addColumn<bool>("fett");
    QTest::addColumn<QString>("text"); // null: not a text control
    QTest::addColumn<bool>("fokus");
    QTest::addColumn<bool>("aktiv");

    const QString keiner;
    auto zeile = [](const char *name, QRect ort, int pixel, const QString &text, bool fokus, bool aktiv = true,
                    bool fett = false) {
        QTest::newRow(name) << QString::fromLatin1(name) << ort << pixel << fett << text << fokus << aktiv;
    };
    zeile("neu", {20, 508, 100, 26}, 12, u"Neue Zeile"_s, true);
    zeile("loeschen", {137, 508, 105, 26}, 12, u"Zeile löschen"_s, true);
    zeile("sichern", {510, 508, 120, 26}, 12, u"Lexikon sichern"_s, true);
    zeile("EditField1", {262, 20, 275, 22}, 13, u""_s, true);
    zeile("PushButton1", {358, 508, 135, 26}, 12, u"Lexikon laden"_s, true);
    zeile("Canvas1", {238, 341, 175, 21}, 0, keiner, false);
    zeile("Sep", {244, 349, 63, 4}, 0, keiner, false);
    zeile("Separator1", {244, 352, 63, 4}, 0, keiner, false);
    zeile("Separator2", {244, 346, 63, 4}, 0, keiner, false);
    zeile("ListBox1", {20, 80, 610, 254}, 13, keiner, true);
    zeile("Label2", {20, 341, 100, 15}, 10, u"8888"_s, false);
    // The editor stays disabled until a row is shown in it.
    zeile("EditField2", {20, 374, 610, 119}, 12, u""_s, true, false);
    zeile("Label3", {25, 352, 605, 22}, 13, u""_s, false, true, true);
    zeile("SuchenButton", {549, 17, 80, 28}, 12, u"Suchen"_s, true);
    zeile("Canvas2", {20, 20, 230, 48}, 0, keiner, false);
    zeile("StaticText3", {262, 46, 183, 22}, 13, u"Soundexcode ="_s, false);
    zeile("Separator3", {20, 543, 610, 4}, 0, keiner, false);
    zeile("StaticText4", {325, 567, 212, 21}, 13, u"="_s, false);
    zeile("StaticText7", {29, 549, 103, 18}, 10, u"Bezeichnung:"_s, false);
    zeile("StaticText6", {337, 550, 50, 13}, 10, u"Datum:"_s, false);
    zeile("StaticText5", {279, 550, 50, 13}, 10, u"Jahr:"_s, false);
    zeile("PopupMenu1", {23, 563, 230, 29}, 13, u"Pfingstsonntag (Pentecoste)"_s, true, false);
    zeile("TextField1", {266, 565, 50, 22}, 13, u""_s, true);
}

void FensterTest::shouldHaveDefaultValues()
{
    QFETCH(QString, name);
    QFETCH(QRect, ort);
    QFETCH(int, pixel);
    QFETCH(bool, fett);
    QFETCH(QString, text);
    QFETCH(bool, fokus);
    QFETCH(bool, aktiv);

    Fenster f;
    const auto *c = f.w->findChild<QWidget *>(name);
    QVERIFY(c);
    QCOMPARE(ortIn(*f.w, c), ort);
    if (pixel > 0) {
        QCOMPARE(c->font().pixelSize(), pixel);
        QCOMPARE(c->font().bold(), fett);
    }
    if (!text.isNull())
        QCOMPARE(textVon(c), text);
    QCOMPARE(bool(c->focusPolicy() & Qt::TabFocus), fokus);
    QCOMPARE(c->isEnabled(), aktiv);
    QVERIFY(c->isVisibleTo(f.w.get()));
}

void FensterTest::listAsBuilt()
{
    Fenster f;
    LexikonListe *liste = f.w->liste();
    QCOMPARE(liste, f.control<LexikonListe>("ListBox1"));
    QCOMPARE(liste->model(), &f.w->tabelle());
    const QStringList koepfe{u"Begriff"_s, u"Deutsch"_s, u"Art"_s, u"Englisch"_s};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(f.w->tabelle().headerData(c, Qt::Horizontal).toString(), koepfe[c]);
    QVERIFY(!liste->horizontalHeader()->isHidden());
    QVERIFY(liste->verticalHeader()->isHidden());
    QVERIFY(!liste->isSortingEnabled());
    QCOMPARE(liste->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(liste->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(liste->dragDropMode(), QAbstractItemView::InternalMove);
    QVERIFY(!liste->showGrid());
    QCOMPARE(liste->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QCOMPARE(liste->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(liste->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    f.w->tabelle().ersetzeAlle(fuenfZeilen());
    for (int r = 0; r < 5; ++r)
        QCOMPARE(liste->rowHeight(r), 19);

    // Column widths in percent of the inner width; together wider than the list.
    QVERIFY(f.zeigen());
    const int innen = liste->viewport()->width();
    QCOMPARE(innen, 610 - 2 * liste->frameWidth());
    const int prozent[] = {28, 45, 20, 40};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(liste->columnWidth(c), innen * prozent[c] / 100);
    // Shown in table order: no sort when the window opens.
    QCOMPARE(liste->horizontalHeader()->sortIndicatorSection(), -1);
    QCOMPARE(f.w->tabelle().cell(0, 0), u"Abt");
    QCOMPARE(f.w->tabelle().cell(1, 0), u"Pate");
}

void FensterTest::windowResized_controlsKeepAnchoredDistances_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("as built") << QSize(650, 600);
    QTest::newRow("100 wider and taller") << QSize(750, 700);
    QTest::newRow("wider only") << QSize(950, 600);
    QTest::newRow("taller only") << QSize(650, 850);
    QTest::newRow("smaller") << QSize(560, 500);
}

void FensterTest::windowResized_controlsKeepAnchoredDistances()
{
    QFETCH(QSize, groesse);
    Fenster f;
    Lexikon &w = *f.w;
    QVERIFY(f.zeigen());
    QCOMPARE(w.centralWidget()->size(), QSize(650, 600));
    const int menue = w.height() - w.centralWidget()->height();
    w.resize(groesse.width(), groesse.height() + menue);
    QCOMPARE(w.centralWidget()->size(), groesse);

    const int dx = groesse.width() - 650;
    const int dy = groesse.height() - 600;
    for (const Platz &p : Plaetze) {
        const auto *c = f.control(p.name);
        QVERIFY2(ortIn(w, c) == verankert(p, dx, dy), p.name);
    }
    // The grip lines keep their place within the divider.
    const QRect trenner = ortIn(w, f.control("Canvas1"));
    for (const auto &g : Griffe)
        QCOMPARE(ortIn(w, f.control(g.name)), g.ort.translated(0, trenner.top() - 341));
}

void FensterTest::smallestWindow_noNegativeSizes_andLayoutComesBack()
{
    Fenster f;
    Lexikon &w = *f.w;
    QVERIFY(f.zeigen());
    const int menue = w.height() - w.centralWidget()->height();

    w.resize(1, 1);
    QCOMPARE(w.centralWidget()->size(), QSize(550, 64));
    for (const Platz &p : Plaetze) {
        const QSize s = f.control(p.name)->size();
        QVERIFY2(s.width() >= 0 && s.height() >= 0, p.name);
    }
    QCOMPARE(f.control("ListBox1")->height(), 0);

    // The largest size is that of the content area, as the smallest is.
    QCOMPARE(w.maximumSize(), QSize(32000, 32000 + menue));
    QCOMPARE(w.minimumSize(), QSize(550, 64 + menue));

    // Growing back, every control returns to its built place: anchoring keeps the
    // distances even while they do not fit.
    w.resize(650, 600 + menue);
    for (const Platz &p : Plaetze)
        QVERIFY2(ortIn(w, f.control(p.name)) == p.ort, p.name);
}

void FensterTest::divider_showsSplitterCursorAndGrips()
{
    Fenster f;
    auto *trenner = f.control("Canvas1");
    QCOMPARE(trenner->cursor().shape(), Qt::SplitVCursor);
    QCOMPARE(trenner->focusPolicy(), Qt::NoFocus);
    // Only over the divider: the window and the controls around it keep the arrow.
    QCOMPARE(f.w->centralWidget()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(f.control("Label3")->cursor().shape(), Qt::ArrowCursor);
    for (const auto &g : Griffe) {
        const auto *griff = f.control<QFrame>(g.name);
        QCOMPARE(griff->parentWidget(), trenner);
        QCOMPARE(griff->frameShape(), QFrame::HLine);
    }
    // The term label over the divider lets presses through to it.
    QVERIFY(f.control("Label3")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void FensterTest::hoeheanpassen_data()
{
    QTest::addColumn<int>("hoeher"); // the window made taller by this much first
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("angenommen");

    // As built: the divider's top is 341, the editor 119 high.
    QTest::newRow("up to top 151") << 0 << -190 << true;
    QTest::newRow("up to top 150 refused") << 0 << -191 << false;
    QTest::newRow("up far refused") << 0 << -400 << false;
    QTest::newRow("down, editor 51 high") << 0 << 68 << true;
    QTest::newRow("down, editor 50 high refused") << 0 << 69 << false;
    QTest::newRow("down to top 450 refused") << 0 << 109 << false;
    QTest::newRow("one step down") << 0 << 1 << true;
    // 100 taller: the list took the height, the editor kept its 119.
    QTest::newRow("taller, up to top 151") << 100 << -290 << true;
    QTest::newRow("taller, up to top 150 refused") << 100 << -291 << false;
    QTest::newRow("taller, editor 51 high") << 100 << 68 << true;
    QTest::newRow("taller, editor 50 high refused") << 100 << 69 << false;
}

void FensterTest::hoeheanpassen()
{
    QFETCH(int, hoeher);
    QFETCH(int, dy);
    QFETCH(bool, angenommen);

    Fenster f;
    Lexikon &w = *f.w;
    QVERIFY(f.zeigen());
    const int menue = w.height() - w.centralWidget()->height();
    w.resize(650, 600 + hoeher + menue);
    QCOMPARE(w.centralWidget()->height(), 600 + hoeher);

    const QStringList namen{u"Canvas1"_s, u"ListBox1"_s,   u"Label2"_s,     u"Label3"_s, u"EditField2"_s,
                            u"Sep"_s,     u"Separator1"_s, u"Separator2"_s, u"neu"_s};
    QHash<QString, QRect> vorher;
    for (const QString &n : namen)
        vorher[n] = ortIn(w, w.findChild<QWidget *>(n));
    QCOMPARE(vorher[u"ListBox1"_s].height(), 254 + hoeher);
    QCOMPARE(vorher[u"EditField2"_s].height(), 119);

    w.hoeheanpassen(dy);

    const int d = angenommen ? dy : 0;
    auto ort = [&w](const QString &n) { return ortIn(w, w.findChild<QWidget *>(n)); };
    QCOMPARE(ort(u"Canvas1"_s), vorher[u"Canvas1"_s].translated(0, d));
    for (const QString &griff : {u"Sep"_s, u"Separator1"_s, u"Separator2"_s})
        QCOMPARE(ort(griff), vorher[griff].translated(0, d));
    QCOMPARE(ort(u"ListBox1"_s), vorher[u"ListBox1"_s].adjusted(0, 0, 0, d));
    QCOMPARE(ort(u"Label2"_s), vorher[u"Label2"_s].translated(0, d));
    QCOMPARE(ort(u"Label3"_s), vorher[u"Label3"_s].translated(0, d));
    // The editor's top moves, its bottom edge stays.
    QCOMPARE(ort(u"EditField2"_s), vorher[u"EditField2"_s].adjusted(0, d, 0, 0));
    QCOMPARE(ort(u"neu"_s), vorher[u"neu"_s]);
}

void FensterTest::dividerDrag_refusedStepKeepsGrabPoint()
{
    Fenster f;
    Lexikon &w = *f.w;
    QVERIFY(f.zeigen());
    QWidget *trenner = f.control("Canvas1");
    const QPoint griff(50, 10);
    const QPoint start = trenner->mapToGlobal(griff);

    QTest::mousePress(trenner, Qt::LeftButton, {}, griff);
    QCOMPARE(w.alty(), 10);

    // The mouse moves to these heights relative to where it grabbed; each drag event
    // arrives in the divider's own coordinates, wherever the divider stands by then.
    const struct
    {
        int maus;
        int trennerOben;
    } schritte[] = {
        {-200, 341},            // top 141: refused, the divider stays
        {-100, 241},            // back within the limits: it follows without a new press
        {-150, 191}, {80, 191}, // top 421 would leave the editor 39 high: refused
        {60, 401},   {60, 401}, // no move at all
    };
    for (const auto &s : schritte) {
        const QPoint lokal = trenner->mapFromGlobal(start + QPoint(0, s.maus));
        QTest::mouseMove(trenner, lokal);
        QCOMPARE(ortIn(w, trenner).top(), s.trennerOben);
        QCOMPARE(w.alty(), 10);
    }
    QTest::mouseRelease(trenner, Qt::LeftButton, {}, trenner->mapFromGlobal(start + QPoint(0, 60)));
    QCOMPARE(ortIn(w, f.control("ListBox1")).height(), 254 + 60);
    QCOMPARE(ortIn(w, f.control("EditField2")), QRect(20, 434, 610, 59));
}

void FensterTest::dividerMoved_thenWindowTaller_extraHeightGoesToList()
{
    Fenster f;
    Lexikon &w = *f.w;
    QVERIFY(f.zeigen());
    const int menue = w.height() - w.centralWidget()->height();
    w.hoeheanpassen(-50);
    w.resize(650, 700 + menue);

    QCOMPARE(ortIn(w, f.control("ListBox1")), QRect(20, 80, 610, 254 - 50 + 100));
    QCOMPARE(ortIn(w, f.control("Canvas1")), QRect(238, 341 - 50 + 100, 175, 21));
    QCOMPARE(ortIn(w, f.control("EditField2")), QRect(20, 374 - 50 + 100, 610, 119 + 50));
    QCOMPARE(ortIn(w, f.control("Label3")).top(), 352 - 50 + 100);
    QCOMPARE(ortIn(w, f.control("Label2")).top(), 341 - 50 + 100);
}

// A screen reader names every control by the caption of its label or its purpose; the
// calendar strip's labels belong to their fields.
void FensterTest::controls_haveAccessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschriftung");
    QTest::newRow("search field") << u"EditField1"_s << u"Suchtext"_s << QString();
    QTest::newRow("list") << u"ListBox1"_s << u"Lexikon"_s << QString();
    QTest::newRow("meaning") << u"EditField2"_s << u"Bedeutung"_s << QString();
    QTest::newRow("year") << u"TextField1"_s << u"Jahr"_s << u"StaticText5"_s;
    QTest::newRow("Sunday names") << u"PopupMenu1"_s << u"Bezeichnung"_s << u"StaticText7"_s;
    QTest::newRow("Sunday date") << u"StaticText4"_s << u"Datum"_s << QString();
    QTest::newRow("row count") << u"Label2"_s << u"Zeilenzahl"_s << QString();
    QTest::newRow("term") << u"Label3"_s << u"Begriff"_s << QString();
    QTest::newRow("soundex") << u"StaticText3"_s << u"Soundexcode"_s << QString();
    QTest::newRow("divider") << u"Canvas1"_s << u"Trenner zwischen Liste und Bedeutung"_s << QString();
    QTest::newRow("logo") << u"Canvas2"_s << u"Dorvak"_s << QString();
    QTest::newRow("search button") << u"SuchenButton"_s << u"Suchen"_s << QString();
    QTest::newRow("new row") << u"neu"_s << u"Neue Zeile"_s << QString();
    QTest::newRow("delete rows") << u"loeschen"_s << u"Zeile löschen"_s << QString();
    QTest::newRow("load") << u"PushButton1"_s << u"Lexikon laden"_s << QString();
    QTest::newRow("save") << u"sichern"_s << u"Lexikon sichern"_s << QString();
}

void FensterTest::controls_haveAccessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, beschriftung);
    Fenster f;
    auto *w = f.w->findChild<QWidget *>(control);
    QVERIFY(w);
    // What a screen reader is told: the name of a field; an output label's purpose is its
    // description, its name what it shows.
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(w);
    QVERIFY(zugang);
    if (auto *label = qobject_cast<QLabel *>(w); label && label->pixmap().isNull()) {
        QCOMPARE(zugang->text(QAccessible::Description), name);
        QCOMPARE(zugang->text(QAccessible::Name), label->text());
    } else if (auto *popup = qobject_cast<QComboBox *>(w)) {
        // Qt names a popup on Linux by its value and its label by the label relation.
        QCOMPARE(w->accessibleName(), name);
        QCOMPARE(zugang->text(QAccessible::Value), popup->currentText());
    } else {
        QCOMPARE(zugang->text(QAccessible::Name), name);
    }
    if (!beschriftung.isEmpty())
        QCOMPARE(f.w->findChild<QLabel *>(beschriftung)->buddy(), w);
}

QTEST_MAIN(FensterTest)
#include "tst_layout.moc"
