// The lexicon window's view: Ansicht scales the described layout and its fonts together,
// the choice is kept and a large system font is followed at the start; under a dark
// palette the list and the logo stay readable; in the narrowest window the soundex line
// keeps clear of the logo.

#include "about/aboutme.h"
#include "platform/Farben.h"
#include "platform/Massstab.h"
#include "resources/Bilder.h"

#include "TestFenster.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using namespace fenstertest;

namespace {

// The controls of the content area after the open step, with their described font size
// in pixels (0: none of their own).
struct Platz
{
    const char *name;
    QRect ort;
    int pixel;
};

constexpr Platz Plaetze[] = {
    {"neu", {20, 508, 100, 26}, 12},          {"loeschen", {137, 508, 105, 26}, 12},
    {"sichern", {510, 508, 120, 26}, 12},     {"EditField1", {262, 20, 275, 22}, 13},
    {"PushButton1", {358, 508, 135, 26}, 12}, {"Canvas1", {238, 341, 175, 21}, 0},
    {"ListBox1", {20, 80, 610, 254}, 13},     {"Label2", {20, 341, 100, 15}, 10},
    {"EditField2", {20, 374, 610, 119}, 12},  {"Label3", {25, 352, 605, 22}, 13},
    {"SuchenButton", {549, 17, 80, 28}, 12},  {"Canvas2", {20, 20, 230, 48}, 0},
    {"StaticText3", {262, 46, 183, 22}, 13},  {"Separator3", {20, 543, 610, 4}, 0},
    {"StaticText4", {325, 567, 212, 21}, 13}, {"StaticText7", {29, 549, 103, 18}, 10},
    {"StaticText6", {337, 550, 50, 13}, 10},  {"StaticText5", {279, 550, 50, 13}, 10},
    {"PopupMenu1", {23, 563, 230, 29}, 13},   {"TextField1", {266, 565, 50, 22}, 13},
};

QRect ortIn(const Lexikon &w, const QWidget *c)
{
    return {c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size()};
}

// The program's settings, in the test's own folder (QStandardPaths' test mode).
std::unique_ptr<QSettings> einstellungen()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, u"Dorvak"_s, u"Dorvak"_s);
}

// Gives the content area the described size at the window's scale, as a screen with room
// for it would; the offscreen screen is smaller than the largest scales need.
void inhaltSetzen(const Fenster &f, QSize beschrieben)
{
    Lexikon &w = *f.w;
    const int p = w.massstab();
    const int menue = w.height() - w.centralWidget()->height();
    w.resize(Massstab::skaliert(beschrieben.width(), p), Massstab::skaliert(beschrieben.height(), p) + menue);
}

// Pairs of named controls (grip lines included) whose places overlap.
QStringList ueberlappungen(const Fenster &f, const QList<std::pair<QString, QString>> &getrennt)
{
    QStringList paare;
    for (const auto &[a, b] : getrennt) {
        const QRect ra = ortIn(*f.w, f.w->findChild<QWidget *>(a));
        const QRect rb = ortIn(*f.w, f.w->findChild<QWidget *>(b));
        if (ra.intersects(rb))
            paare << a + u"/"_s + b;
    }
    return paare;
}

// The pairs of controls that keep apart in the window as built, at its built size.
QList<std::pair<QString, QString>> getrenntAlsGebaut()
{
    QList<std::pair<QString, QString>> paare;
    for (size_t i = 0; i < std::size(Plaetze); ++i) {
        for (size_t j = i + 1; j < std::size(Plaetze); ++j) {
            if (!Plaetze[i].ort.intersects(Plaetze[j].ort))
                paare.append({QLatin1StringView(Plaetze[i].name), QLatin1StringView(Plaetze[j].name)});
        }
    }
    return paare;
}

// A dark desktop theme that sets only the main colours, as a user's palette may.
QPalette dunklePalette()
{
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, QColor(43, 43, 43));
    p.setColor(QPalette::WindowText, QColor(225, 225, 225));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, QColor(225, 225, 225));
    p.setColor(QPalette::Button, QColor(55, 55, 55));
    p.setColor(QPalette::ButtonText, QColor(225, 225, 225));
    return p;
}

// The colour of a cell's background, sampled beside its text.
QColor zellgrund(LexikonListe *liste, const QImage &bild, int zeile)
{
    const QRect r = liste->visualRect(liste->model()->index(zeile, 2)); // the empty Art column
    return bild.pixelColor(r.left() + r.width() / 2, r.center().y());
}

} // namespace

class AnsichtTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menu_followsEditWithItsShortcuts();
    void keys_stepThroughTheScalesAndTheChoiceIsKept();
    void scaled_controlsGrowByTheFactorAndKeepApart_data();
    void scaled_controlsGrowByTheFactorAndKeepApart();
    void scaled_editorListAndDividerFollow();
    void start_followsChoiceOrLargeSystemFont_data();
    void start_followsChoiceOrLargeSystemFont();

    void narrowestWindow_soundexLineClearOfLogo_data();
    void narrowestWindow_soundexLineClearOfLogo();

    void darkPalette_listRowsAndLogoReadable();
    void lightPalette_listKeepsDescribedColours();
};

void AnsichtTest::initTestCase()
{
    // The settings go to a folder of the tests, never into the user's.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(einstellungen()->fileName().contains(u".qttest"_s));
}

void AnsichtTest::init()
{
    ControlGehalten::keineTasten();
    einstellungen()->clear();
}

void AnsichtTest::cleanup()
{
    Plattform::setzeTasten({});
    einstellungen()->clear();
    aboutme::setzeMassstab(Massstab::Normal);
}

void AnsichtTest::menu_followsEditWithItsShortcuts()
{
    Fenster f;
    QStringList menues;
    for (const QAction *a : f->menuBar()->actions())
        menues << a->menu()->objectName();
    QCOMPARE(menues.mid(0, 3), (QStringList{u"FileMenu"_s, u"EditMenu"_s, u"AnsichtMenu"_s}));
    auto *ansicht = f->findChild<QMenu *>(u"AnsichtMenu"_s);
    QCOMPARE(ansicht->title(), u"&Ansicht"_s);

    const struct
    {
        const char *name;
        QString text;
        QList<QKeySequence> kuerzel;
    } eintraege[] = {
        {"AnsichtGroesser", u"Größer"_s, {QKeySequence(u"Ctrl++"_s), QKeySequence(u"Ctrl+="_s)}},
        {"AnsichtKleiner", u"Kleiner"_s, {QKeySequence(u"Ctrl+-"_s)}},
        {"AnsichtNormalgroesse", u"Normalgröße"_s, {QKeySequence(u"Ctrl+0"_s)}},
    };
    QCOMPARE(ansicht->actions().size(), qsizetype(std::size(eintraege)));
    for (size_t i = 0; i < std::size(eintraege); ++i) {
        const QAction *a = ansicht->actions().at(qsizetype(i));
        QCOMPARE(a->objectName(), QLatin1StringView(eintraege[i].name));
        QCOMPARE(a->text().remove(u'&'), eintraege[i].text);
        QCOMPARE(a->shortcuts(), eintraege[i].kuerzel);
    }
    QCOMPARE(f->massstab(), 100);
}

void AnsichtTest::keys_stepThroughTheScalesAndTheChoiceIsKept()
{
    Fenster f;
    QVERIFY(f.zeigen());
    auto *groesser = f->findChild<QAction *>(u"AnsichtGroesser"_s);
    auto *kleiner = f->findChild<QAction *>(u"AnsichtKleiner"_s);
    QVERIFY(!kleiner->isEnabled());

    const struct
    {
        Qt::Key taste;
        int massstab;
    } schritte[] = {
        {Qt::Key_Plus, 110}, {Qt::Key_Equal, 125}, {Qt::Key_Plus, 150},  {Qt::Key_Minus, 125},
        {Qt::Key_0, 100},    {Qt::Key_Minus, 100}, {Qt::Key_Equal, 110}, {Qt::Key_Plus, 125},
        {Qt::Key_Plus, 150}, {Qt::Key_Plus, 175},  {Qt::Key_Plus, 200},
    };
    for (const auto &s : schritte) {
        taste(f, s.taste, Qt::ControlModifier);
        QCOMPARE(f->massstab(), s.massstab);
        QCOMPARE(einstellungen()->value(u"Ansicht/Massstab"_s).toInt(), s.massstab);
        QCOMPARE(aboutme::massstab(), s.massstab);
    }
    QVERIFY(!groesser->isEnabled());
    QVERIFY(kleiner->isEnabled());
    QCOMPARE(f.control("ListBox1")->font().pixelSize(), 26);

    // A window opened later starts at the chosen scale.
    Fenster zweites;
    zweites->ansichtWiederherstellen();
    QCOMPARE(zweites->massstab(), 200);
    QCOMPARE(zweites.control("ListBox1")->font().pixelSize(), 26);
}

void AnsichtTest::scaled_controlsGrowByTheFactorAndKeepApart_data()
{
    QTest::addColumn<int>("prozent");
    for (int p : {110, 125, 150, 175, 200})
        QTest::addRow("%d %%", p) << p;
}

void AnsichtTest::scaled_controlsGrowByTheFactorAndKeepApart()
{
    QFETCH(int, prozent);

    Fenster f(fuenfZeilen());
    QVERIFY(f.zeigen());
    // Room for the texts at normal size, to compare with.
    QHash<QString, int> textbreite;
    for (const Platz &p : Plaetze) {
        const QWidget *c = f.control(p.name);
        QString text;
        if (const auto *l = qobject_cast<const QLabel *>(c))
            text = l->text();
        else if (const auto *k = qobject_cast<const QAbstractButton *>(c))
            text = k->text();
        if (!text.isEmpty())
            textbreite.insert(QLatin1StringView(p.name), c->width() - c->fontMetrics().horizontalAdvance(text));
    }

    f->setzeMassstab(prozent);
    inhaltSetzen(f, {650, 600});
    QCOMPARE(f->centralWidget()->size(), QSize(Massstab::skaliert(650, prozent), Massstab::skaliert(600, prozent)));

    for (const Platz &p : Plaetze) {
        const QWidget *c = f.control(p.name);
        const QRect soll = Massstab::skaliert(p.ort, prozent);
        const QRect ist = ortIn(*f.w, c);
        // Each edge at the factor, within the pixel that rounding after a resize takes.
        QVERIFY2(std::abs(ist.left() - soll.left()) <= 1 && std::abs(ist.top() - soll.top()) <= 1
                     && std::abs(ist.right() - soll.right()) <= 1 && std::abs(ist.bottom() - soll.bottom()) <= 1,
                 qPrintable(QLatin1StringView(p.name) + u" "_s + QVariant(ist).toString()));
        if (p.pixel > 0)
            QCOMPARE(c->font().pixelSize(), Massstab::skaliert(p.pixel, prozent));
        // A text that fitted its control still does: font and place grew together.
        if (textbreite.contains(QLatin1StringView(p.name)) && textbreite[QLatin1StringView(p.name)] >= 0) {
            QString text = qobject_cast<const QLabel *>(c) ? qobject_cast<const QLabel *>(c)->text()
                                                           : qobject_cast<const QAbstractButton *>(c)->text();
            QVERIFY2(c->fontMetrics().horizontalAdvance(text) <= c->width(), p.name);
        }
    }
    QCOMPARE(f->minimumSize().width(),
             std::min(Massstab::skaliert(550, prozent), f->screen()->availableGeometry().width()));
    // Controls that keep apart as built keep apart at the scale.
    QCOMPARE(ueberlappungen(f, getrenntAlsGebaut()), QStringList());
    // The grip lines stay inside the divider, at the scale.
    const QWidget *trenner = f.control("Canvas1");
    for (const QWidget *griff : trenner->findChildren<QWidget *>()) {
        QVERIFY(trenner->rect().contains(griff->geometry()));
        QVERIFY(std::abs(griff->width() - Massstab::skaliert(63, prozent)) <= 1);
    }
    // The logo fills its larger area.
    QCOMPARE(f.control<QLabel>("Canvas2")->pixmap().width(), Massstab::skaliert(224, prozent));

    // And back: the window as built.
    taste(f, Qt::Key_0, Qt::ControlModifier);
    inhaltSetzen(f, {650, 600});
    for (const Platz &p : Plaetze) {
        QCOMPARE(ortIn(*f.w, f.control(p.name)), p.ort);
        if (p.pixel > 0)
            QCOMPARE(f.control(p.name)->font().pixelSize(), p.pixel);
    }
    QCOMPARE(f->minimumSize().width(), 550);
    QCOMPARE(f.control<QLabel>("Canvas2")->pixmap().cacheKey(), dorvakBild().cacheKey());
}

void AnsichtTest::scaled_editorListAndDividerFollow()
{
    Fenster f(fuenfZeilen());
    QVERIFY(f.zeigen());
    LexikonListe *liste = f->liste();
    const int kopf = liste->horizontalHeader()->height();
    const int kopfschrift = QFontInfo(liste->horizontalHeader()->font()).pixelSize();
    f->setzeMassstab(150);
    inhaltSetzen(f, {650, 600});
    QCOMPARE(liste->rowHeight(0), 29); // 19 × 1.5, rounded
    // The header's text grows with the list's.
    QVERIFY(liste->horizontalHeader()->height() > kopf);
    const int groessereKopfschrift = QFontInfo(liste->horizontalHeader()->font()).pixelSize();
    QVERIFY2(std::abs(groessereKopfschrift - 1.5 * kopfschrift) <= 1.0,
             qPrintable(QString::number(groessereKopfschrift)));

    // The meaning's first line bold, all of it at the editor's size: 13 × 1.5.
    f->zeileZeigen(1, 0);
    const QTextDocument *dokument = f.control<QTextEdit>("EditField2")->document();
    QCOMPARE(dokument->blockCount(), 2);
    for (QTextBlock b = dokument->firstBlock(); b.isValid(); b = b.next()) {
        const QTextCharFormat format = b.begin().fragment().charFormat();
        QCOMPARE(format.intProperty(QTextFormat::FontPixelSize), 20);
        QCOMPARE(format.fontWeight() >= QFont::Bold, b == dokument->firstBlock());
    }
    // The size follows a later change of the scale; the text is not changed by it.
    f->setzeMassstab(100);
    QCOMPARE(QFontInfo(liste->horizontalHeader()->font()).pixelSize(), kopfschrift);
    QCOMPARE(dokument->firstBlock().begin().fragment().charFormat().intProperty(QTextFormat::FontPixelSize), 13);
    QVERIFY(!f->lexChanged());
    f->setzeMassstab(150);
    inhaltSetzen(f, {650, 600});

    // The divider's limits are described pixels too: 150 from the top becomes 225.
    const int oben = ortIn(*f.w, f.control("Canvas1")).top();
    f->hoeheanpassen(225 - oben);
    QCOMPARE(ortIn(*f.w, f.control("Canvas1")).top(), oben);
    f->hoeheanpassen(226 - oben);
    QCOMPARE(ortIn(*f.w, f.control("Canvas1")).top(), 226);
    // ... and the editor keeps more than 50 × 1.5 pixels.
    const int editor = f.control("EditField2")->height();
    f->hoeheanpassen(editor - 75);
    QCOMPARE(f.control("EditField2")->height(), editor);
    f->hoeheanpassen(editor - 76);
    QCOMPARE(f.control("EditField2")->height(), 76);
}

void AnsichtTest::start_followsChoiceOrLargeSystemFont_data()
{
    QTest::addColumn<double>("punkte"); // the system font
    QTest::addColumn<QVariant>("gewaehlt");
    QTest::addColumn<int>("massstab");

    QTest::newRow("usual font") << 10.0 << QVariant() << 100;
    QTest::newRow("described size") << 13.0 << QVariant() << 100;
    QTest::newRow("16 pt") << 16.0 << QVariant() << 125;
    QTest::newRow("20 pt") << 20.0 << QVariant() << 150;
    QTest::newRow("16 pt, normal size chosen") << 16.0 << QVariant(100) << 100;
    QTest::newRow("usual font, 175 chosen") << 10.0 << QVariant(175) << 175;
    QTest::newRow("between steps stored") << 10.0 << QVariant(130) << 125;
    QTest::newRow("no number stored") << 16.0 << QVariant(u"groß"_s) << 125;
}

void AnsichtTest::start_followsChoiceOrLargeSystemFont()
{
    QFETCH(double, punkte);
    QFETCH(QVariant, gewaehlt);
    QFETCH(int, massstab);

    if (gewaehlt.isValid())
        einstellungen()->setValue(u"Ansicht/Massstab"_s, gewaehlt);
    const QFont vorher = QApplication::font();
    QFont system = vorher;
    system.setPointSizeF(punkte);
    QApplication::setFont(system);
    const auto zurueck = qScopeGuard([&vorher] { QApplication::setFont(vorher); });

    Fenster f;
    QCOMPARE(f->massstab(), 100); // a window as built, until the start asks
    f->ansichtWiederherstellen();
    QCOMPARE(f->massstab(), massstab);
    QCOMPARE(aboutme::massstab(), massstab);
    QCOMPARE(f.control("Label3")->font().pixelSize(), Massstab::skaliert(13, massstab));
    // Following the system font is no choice of the user's: nothing is stored for it.
    QCOMPARE(einstellungen()->value(u"Ansicht/Massstab"_s).toString(), gewaehlt.toString());
}

void AnsichtTest::narrowestWindow_soundexLineClearOfLogo_data()
{
    QTest::addColumn<int>("prozent");
    for (int p : {100, 150, 200})
        QTest::addRow("%d %%", p) << p;
}

void AnsichtTest::narrowestWindow_soundexLineClearOfLogo()
{
    QFETCH(int, prozent);

    Fenster f;
    QVERIFY(f.zeigen());
    f->setzeMassstab(prozent);
    f.control<QLineEdit>("EditField1")->setText(u"Taufpate"_s);
    inhaltSetzen(f, {550, 600});
    QCOMPARE(f->centralWidget()->width(), Massstab::skaliert(550, prozent));

    // Below the search field, clear of the logo, in full width.
    const QRect soundex = ortIn(*f.w, f.control("StaticText3"));
    QCOMPARE(soundex.left(), ortIn(*f.w, f.control("EditField1")).left());
    QVERIFY(std::abs(soundex.width() - Massstab::skaliert(183, prozent)) <= 1);
    QVERIFY(!soundex.intersects(ortIn(*f.w, f.control("Canvas2"))));
    const auto *label = f.control<QLabel>("StaticText3");
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    // Nothing else that keeps apart as built comes together.
    QCOMPARE(ueberlappungen(f, getrenntAlsGebaut()), QStringList());

    // Wider again, it follows the right edge as described.
    inhaltSetzen(f, {750, 600});
    QCOMPARE(ortIn(*f.w, f.control("StaticText3")).left(), Massstab::skaliert(362, prozent));
}

void AnsichtTest::darkPalette_listRowsAndLogoReadable()
{
    const QPalette vorher = QApplication::palette();
    QApplication::setPalette(dunklePalette());
    const auto zurueck = qScopeGuard([&vorher] {
        QApplication::setPalette(vorher);
        QCoreApplication::processEvents();
    });

    Fenster f(fuenfZeilen());
    QVERIFY(f.zeigen());
    LexikonListe *liste = f->liste();
    liste->waehleZeile(1);
    const QImage bild = liste->viewport()->grab().toImage();
    const QPalette palette = liste->palette();

    QSet<QRgb> zeilenfarben;
    for (int zeile = 0; zeile < 4; ++zeile) {
        const bool gewaehlt = zeile == 1;
        const ListenDelegate::Zeilenfarben farben = ListenDelegate::farben(zeile, gewaehlt, palette);
        const QColor grund = zellgrund(liste, bild, zeile);
        QCOMPARE(grund, farben.hintergrund);
        QVERIFY2(Farben::kontrast(farben.text, grund) >= Farben::Mindestkontrast, qPrintable(grund.name()));
        QVERIFY(grund != ListenDelegate::Hellcyan && grund != ListenDelegate::Hellgrau);
        if (!gewaehlt) {
            QVERIFY(Farben::dunkel(grund));
            zeilenfarben.insert(grund.rgb());
        }
    }
    // Rows still alternate.
    QCOMPARE(zeilenfarben.size(), 2);

    // Every label of the window reads its text colour from the palette.
    const QColor fenstergrund = f->palette().color(QPalette::Window);
    for (const QLabel *label : f->centralWidget()->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            QVERIFY2(Farben::kontrast(label->palette().color(QPalette::WindowText), fenstergrund)
                         >= Farben::Mindestkontrast,
                     qPrintable(label->objectName()));
    }

    // The dark green logo stands on a light backing; back on the light palette it does not.
    const auto *logo = f.control<QLabel>("Canvas2");
    QCOMPARE(logo->pixmap().toImage().pixelColor(logo->width() - 2, logo->height() / 2), Farben::Bildgrund);
    // The windows take a new application palette from the event loop.
    QApplication::setPalette(vorher);
    QCoreApplication::processEvents();
    QCOMPARE(logo->pixmap().cacheKey(), dorvakBild().cacheKey());
}

void AnsichtTest::lightPalette_listKeepsDescribedColours()
{
    const QPalette palette = QApplication::palette();
    const QColor markierung = palette.color(QPalette::Active, QPalette::Highlight);
    for (int zeile = 0; zeile < 4; ++zeile) {
        for (bool gewaehlt : {false, true}) {
            const auto farben = ListenDelegate::farben(zeile, gewaehlt, palette);
            QCOMPARE(farben.hintergrund, ListenDelegate::hintergrund(zeile, gewaehlt, markierung));
            QCOMPARE(farben.text, ListenDelegate::textfarbe(gewaehlt, markierung));
        }
    }
    QCOMPARE(ListenDelegate::farben(0, false, palette).hintergrund, QColor(200, 255, 255));
    QCOMPARE(ListenDelegate::farben(1, false, palette).hintergrund, QColor(230, 230, 230));
    QCOMPARE(ListenDelegate::farben(1, false, palette).text, QColor(0, 0, 0));
}

QTEST_MAIN(AnsichtTest)
#include "tst_ansicht.moc"
