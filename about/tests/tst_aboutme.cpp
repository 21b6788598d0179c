#include "about/aboutme.h"
#include "platform/Farben.h"
#include "platform/Massstab.h"
#include "platform/Melder.h"
#include "platform/Plattform.h"
#include "resources/Bilder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString mailAdresse = QString::fromUtf8(DORVAK_MAIL_ADDRESS);
const QString webAdresse = QString::fromUtf8(DORVAK_WEB_ADDRESS);

QColor textfarbe(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// The lexicon window as the about window sees it: a window that takes notices.
class Meldefenster final
    : public QWidget
    , public Melder
{
public:
    QStringList hinweise;
    void hinweis(const QString &text) override { hinweise << text; }
    void Fehlerbehandlung(const QString &routineName, std::exception_ptr) override { hinweise << routineName; }
};

// A dark desktop theme that sets only the main colours; links keep Qt's pure blue.
QPalette dunklePalette()
{
    QPalette p = QApplication::palette();
    for (const auto &[rolle, farbe] :
         {std::pair{QPalette::Window, QColor(43, 43, 43)}, std::pair{QPalette::WindowText, QColor(225, 225, 225)},
          std::pair{QPalette::Base, QColor(30, 30, 30)}, std::pair{QPalette::Text, QColor(225, 225, 225)},
          std::pair{QPalette::Button, QColor(55, 55, 55)}, std::pair{QPalette::ButtonText, QColor(225, 225, 225)}})
        p.setColor(rolle, farbe);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    return p;
}

// While it lives, the application has the dark palette. The windows take a new
// application palette from the event loop.
class DunklesThema
{
public:
    DunklesThema() : m_vorher(QApplication::palette())
    {
        QApplication::setPalette(dunklePalette());
        QCoreApplication::processEvents();
    }
    ~DunklesThema()
    {
        QApplication::setPalette(m_vorher);
        QCoreApplication::processEvents();
    }
    DunklesThema(const DunklesThema &) = delete;
    DunklesThema &operator=(const DunklesThema &) = delete;

private:
    QPalette m_vorher;
};

int anzahlAboutFenster()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<aboutme *>(w))
            ++n;
    return n;
}

} // namespace

class tst_aboutme : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void shouldHaveWindowDefaults();
    void labelsAsBuilt_data();
    void labelsAsBuilt();
    void labelTexts_data();
    void labelTexts();
    void programText_leavesThreeEmptyLinesUnderTheWebLink();
    void okButton_isDefaultAndGrownOnOpening();
    void pictures_shownFromTheSharedPictures_data();
    void pictures_shownFromTheSharedPictures();

    void mittigePosition_data();
    void mittigePosition();
    void opening_centresOnTheMainScreen();

    void zeigen_isModalAndDoesNotWait();
    void zeigenTwice_bringsTheSameWindowToTheFront();
    void zeigenAfterClosing_reopensTheSameWindow();
    void closing_showsTheLexiconWindow_data();
    void closing_showsTheLexiconWindow();
    void escape_doesNotClose();

    void link_turnsRedThenBlueAndOpensOnce_data();
    void link_turnsRedThenBlueAndOpensOnce();
    void links_reachedWithTabAndOpenedWithTheKeyboard();
    void link_notOpened_noticeShowsTheAddress_data();
    void link_notOpened_noticeShowsTheAddress();

    void darkPalette_everyTextReadableAndLogoBacked();
    void massstab_scalesPlacesFontsAndPictures_data();
    void massstab_scalesPlacesFontsAndPictures();
};

void tst_aboutme::cleanup()
{
    delete aboutme::instanz();
    Plattform::setzeAdresseOeffnen({});
    aboutme::setzeMassstab(Massstab::Normal);
}

void tst_aboutme::shouldHaveWindowDefaults()
{
    aboutme dlg;
    QCOMPARE(dlg.windowTitle(), u"Über Dorvak"_s);
    QCOMPARE(dlg.size(), QSize(400, 450));
    QCOMPARE(dlg.minimumSize(), QSize(400, 450));
    QCOMPARE(dlg.maximumSize(), QSize(400, 450));
    QCOMPARE(dlg.windowModality(), Qt::ApplicationModal);

    const Qt::WindowFlags flags = dlg.windowFlags();
    QCOMPARE(dlg.windowType(), Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowFullscreenButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
}

void tst_aboutme::labelsAsBuilt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<QColor>("farbe");
    QTest::addColumn<bool>("unterstrichen");
    QTest::addColumn<bool>("zentriert");

    const QColor schwarz(0, 0, 0);
    const QColor blau(0, 0, 255);
    QTest::newRow("program text") << u"StaticText1"_s << QRect(20, 82, 360, 224) << 13 << schwarz << false << true;
    QTest::newRow("web link") << u"StaticText5"_s << QRect(20, 126, 360, 20) << 13 << blau << true << true;
    QTest::newRow("version date") << u"Versionsdatum"_s << QRect(174, 306, 200, 16) << 14 << schwarz << false << false;
    QTest::newRow("mail caption") << u"StaticText4"_s << QRect(161, 353, 50, 15) << 12 << schwarz << false << false;
    QTest::newRow("mail link") << u"StaticText3"_s << QRect(161, 368, 205, 20) << 14 << blau << true << false;
}

void tst_aboutme::labelsAsBuilt()
{
    QFETCH(QString, name);
    QFETCH(QRect, ort);
    QFETCH(int, pixel);
    QFETCH(QColor, farbe);
    QFETCH(bool, unterstrichen);
    QFETCH(bool, zentriert);

    aboutme dlg;
    dlg.show();
    const auto *label = dlg.findChild<QLabel *>(name);
    QVERIFY(label);
    QVERIFY(label->isVisible());
    QCOMPARE(label->geometry(), ort);
    QCOMPARE(label->font().pixelSize(), pixel);
    QVERIFY(!label->font().bold());
    QCOMPARE(label->font().underline(), unterstrichen);
    QCOMPARE(textfarbe(label), farbe);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, zentriert ? Qt::AlignHCenter : Qt::AlignLeft);
    // Neither the links nor the texts change the pointer.
    QVERIFY(!label->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
}

void tst_aboutme::labelTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("version date") << u"Versionsdatum"_s << u"Version vom 02.05.2019"_s;
    QTest::newRow("mail caption") << u"StaticText4"_s << u"eMail:"_s;
    QTest::newRow("mail link") << u"StaticText3"_s << mailAdresse;
    QTest::newRow("web link") << u"StaticText5"_s << webAdresse;
}

void tst_aboutme::labelTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    aboutme dlg;
    const auto *label = dlg.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void tst_aboutme::programText_leavesThreeEmptyLinesUnderTheWebLink()
{
    aboutme dlg;
    dlg.show();
    const auto *text = dlg.findChild<QLabel *>(u"StaticText1"_s);
    const auto *web = dlg.findChild<QLabel *>(u"StaticText5"_s);
    QVERIFY(text);
    QVERIFY(web);
    QVERIFY(text->wordWrap());
    QCOMPARE(text->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);

    // First the origin, then exactly three empty lines, then the terms in two paragraphs.
    const QStringList zeilen = text->text().split(u'\n');
    QCOMPARE(zeilen.size(), 7);
    QVERIFY(zeilen.at(0).contains(u"Ableger"_s));
    QVERIFY(zeilen.at(0).contains(u"Stammgeflecht"_s));
    QCOMPARE(zeilen.mid(1, 3), QStringList({QString(), QString(), QString()}));
    QVERIFY(!zeilen.at(4).isEmpty());
    QVERIFY(zeilen.at(5).isEmpty());
    QVERIFY(!zeilen.at(6).isEmpty());

    // The web link lies over the program text, so it is the one that gets the mouse.
    QVERIFY(text->geometry().contains(web->geometry()));
    QCOMPARE(dlg.childAt(web->geometry().center()), web);
}

void tst_aboutme::okButton_isDefaultAndGrownOnOpening()
{
    aboutme dlg;
    const auto *ok = dlg.findChild<QPushButton *>(u"AboutOK"_s);
    QVERIFY(ok);
    QCOMPARE(ok->text(), u"OK"_s);
    // Default as built, not only because it is the focused auto-default button once shown.
    QVERIFY(ok->isDefault());
    dlg.show();
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->geometry(), QRect(314, 407, 60, 28));
    QCOMPARE(ok->font().pixelSize(), 12);
    QVERIFY(!ok->font().bold());
}

void tst_aboutme::pictures_shownFromTheSharedPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort");
    QTest::addColumn<QPixmap>("bild");

    QTest::newRow("logo") << u"Canvas2"_s << QRect(78, 20, 224, 50) << dorvakBild();
    QTest::newRow("emblem") << u"Canvas1"_s << QRect(20, 306, 128, 128) << sg128Bild();
}

void tst_aboutme::pictures_shownFromTheSharedPictures()
{
    QFETCH(QString, name);
    QFETCH(QRect, ort);
    QFETCH(QPixmap, bild);

    QVERIFY(!bild.isNull());
    QCOMPARE(bild.size(), ort.size());

    aboutme dlg;
    const auto *canvas = dlg.findChild<QLabel *>(name);
    QVERIFY(canvas);
    QCOMPARE(canvas->geometry(), ort);
    // Shows the program's shared picture.
    QCOMPARE(canvas->pixmap().cacheKey(), bild.cacheKey());
}

void tst_aboutme::mittigePosition_data()
{
    QTest::addColumn<QSize>("bildschirm");
    QTest::addColumn<QPoint>("erwartet");

    QTest::newRow("full HD") << QSize(1920, 1080) << QPoint(760, 315);
    QTest::newRow("odd sizes drop the half pixel") << QSize(1921, 1081) << QPoint(760, 315);
    QTest::newRow("laptop") << QSize(1366, 768) << QPoint(483, 159);
    QTest::newRow("window size") << QSize(400, 450) << QPoint(0, 0);
    // Below zero trunc goes towards zero: -0.5 becomes 0, -49.5 becomes -49.
    QTest::newRow("one pixel smaller") << QSize(399, 449) << QPoint(0, 0);
    QTest::newRow("smaller than the window") << QSize(301, 401) << QPoint(-49, -24);
}

void tst_aboutme::mittigePosition()
{
    QFETCH(QSize, bildschirm);
    QFETCH(QPoint, erwartet);
    QCOMPARE(aboutme::mittigePosition(bildschirm), erwartet);
}

void tst_aboutme::opening_centresOnTheMainScreen()
{
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    QVERIFY(bildschirm);
    const QRect flaeche = bildschirm->geometry();
    const QPoint erwartet = flaeche.topLeft() + aboutme::mittigePosition(flaeche.size());

    aboutme *dlg = aboutme::zeigen(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    QCOMPARE(dlg->geometry(), QRect(erwartet, QSize(400, 450)));
}

void tst_aboutme::zeigen_isModalAndDoesNotWait()
{
    QWidget lexikon;
    // Returning here at all shows that zeigen() does not run a local event loop.
    aboutme *dlg = aboutme::zeigen(&lexikon);
    QVERIFY(dlg);
    QVERIFY(dlg->isVisible());
    QVERIFY(!lexikon.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), dlg);
    QCOMPARE(dlg->lexikonFenster(), &lexikon);
}

void tst_aboutme::zeigenTwice_bringsTheSameWindowToTheFront()
{
    QWidget lexikon;
    aboutme *erstes = aboutme::zeigen(&lexikon);
    QVERIFY(QTest::qWaitForWindowActive(erstes));

    // Another window takes the focus, as the lexicon window does after start.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));

    aboutme *zweites = aboutme::zeigen(&lexikon);
    QCOMPARE(zweites, erstes);
    QCOMPARE(aboutme::instanz(), erstes);
    QCOMPARE(anzahlAboutFenster(), 1);
    QVERIFY(zweites->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(zweites));
    QCOMPARE(QApplication::activeWindow(), zweites);
}

void tst_aboutme::zeigenAfterClosing_reopensTheSameWindow()
{
    QWidget lexikon;
    aboutme *erstes = aboutme::zeigen(&lexikon);
    erstes->accept();
    QVERIFY(!erstes->isVisible());
    QVERIFY(lexikon.isVisible());

    aboutme *zweites = aboutme::zeigen(&lexikon);
    QCOMPARE(zweites, erstes);
    QCOMPARE(anzahlAboutFenster(), 1);
    QVERIFY(zweites->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), zweites);
}

void tst_aboutme::closing_showsTheLexiconWindow_data()
{
    QTest::addColumn<int>("weg");
    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Return") << 1;
    QTest::newRow("Enter") << 2;
    QTest::newRow("close request") << 3;
}

void tst_aboutme::closing_showsTheLexiconWindow()
{
    QFETCH(int, weg);

    QWidget lexikon;
    QVERIFY(!lexikon.isVisible());
    aboutme *dlg = aboutme::zeigen(&lexikon);
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    QVERIFY(!lexikon.isVisible());

    switch (weg) {
    case 0:
        QTest::mouseClick(dlg->findChild<QPushButton *>(u"AboutOK"_s), Qt::LeftButton);
        break;
    case 1:
        // Sent to the focus widget like a real key press; the default button takes it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dlg, Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(dlg, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case 3:
        QVERIFY(dlg->close());
        break;
    }

    QVERIFY(!dlg->isVisible());
    QVERIFY(lexikon.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_aboutme::escape_doesNotClose()
{
    QWidget lexikon;
    aboutme *dlg = aboutme::zeigen(&lexikon);
    QVERIFY(QTest::qWaitForWindowActive(dlg));

    QTest::keyClick(dlg, Qt::Key_Escape);

    QVERIFY(dlg->isVisible());
    QVERIFY(!lexikon.isVisible());
}

void tst_aboutme::link_turnsRedThenBlueAndOpensOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("adresse");

    QTest::newRow("mail") << u"StaticText3"_s << (u"mailto:"_s + mailAdresse + u"?subject=Dorvak"_s);
    QTest::newRow("web") << u"StaticText5"_s << webAdresse;
}

void tst_aboutme::link_turnsRedThenBlueAndOpensOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, adresse);

    aboutme dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto *label = dlg.findChild<QLabel *>(name);
    QVERIFY(label);

    struct Aufruf
    {
        QUrl adresse;
        QColor farbe;
    };
    std::vector<Aufruf> aufrufe;
    Plattform::setzeAdresseOeffnen([&aufrufe, label](const QUrl &url) { aufrufe.push_back({url, textfarbe(label)}); });
    const auto zuruecksetzen = qScopeGuard([] { Plattform::setzeAdresseOeffnen({}); });

    const QPoint mitte = label->rect().center();
    QTest::mousePress(label, Qt::LeftButton, {}, mitte);
    QCOMPARE(textfarbe(label), QColor(255, 0, 0));
    QVERIFY(aufrufe.empty());

    QTest::mouseRelease(label, Qt::LeftButton, {}, mitte);
    QCOMPARE(textfarbe(label), QColor(0, 0, 255));
    QCOMPARE(aufrufe.size(), std::size_t{1});
    QCOMPARE(aufrufe.front().adresse.toString(), adresse);
    QCOMPARE(aufrufe.front().adresse, QUrl(adresse));
    QVERIFY(aufrufe.front().adresse.isValid());
    // Blue again before the desktop handler is asked to open the address.
    QCOMPARE(aufrufe.front().farbe, QColor(0, 0, 255));
    QVERIFY(dlg.isVisible());
}

// Tab goes from the OK button to the two links; Return opens the web site, Space the mail.
void tst_aboutme::links_reachedWithTabAndOpenedWithTheKeyboard()
{
    aboutme dlg;
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QStringList geoeffnet;
    Plattform::setzeAdresseOeffnen([&geoeffnet](const QUrl &url) { geoeffnet << url.toString(); });
    QStringList erreicht;
    for (int k = 0; k < 3; ++k) {
        QWidget *fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        erreicht << fokus->objectName();
        if (fokus->objectName() == u"StaticText5")
            QTest::keyClick(fokus, Qt::Key_Return);
        else if (fokus->objectName() == u"StaticText3")
            QTest::keyClick(fokus, Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY2(erreicht.contains(u"StaticText5"_s) && erreicht.contains(u"StaticText3"_s),
             qPrintable(erreicht.join(u' ')));
    geoeffnet.sort();
    QCOMPARE(geoeffnet, (QStringList{webAdresse, u"mailto:"_s + mailAdresse + u"?subject=Dorvak"_s}));
    QVERIFY(dlg.isVisible());
    for (const QString &name : {u"StaticText3"_s, u"StaticText5"_s})
        QVERIFY(!dlg.findChild<QLabel *>(name)->accessibleName().isEmpty());
}

void tst_aboutme::link_notOpened_noticeShowsTheAddress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("adresse"); // as the notice shows it
    QTest::addColumn<QString>("grund");
    QTest::addColumn<bool>("tastatur");

    QTest::newRow("mail, clicked") << u"StaticText3"_s << mailAdresse << u"kein E-Mail-Programm"_s << false;
    QTest::newRow("mail, Space") << u"StaticText3"_s << mailAdresse << u"kein E-Mail-Programm"_s << true;
    QTest::newRow("web, clicked") << u"StaticText5"_s << webAdresse << u"Internetseite"_s << false;
}

void tst_aboutme::link_notOpened_noticeShowsTheAddress()
{
    QFETCH(QString, name);
    QFETCH(QString, adresse);
    QFETCH(QString, grund);
    QFETCH(bool, tastatur);

    Meldefenster lexikon;
    aboutme *dlg = aboutme::zeigen(&lexikon);
    QVERIFY(QTest::qWaitForWindowActive(dlg));
    auto *label = dlg->findChild<QLabel *>(name);
    QVERIFY(label);
    auto klicken = [&] {
        if (tastatur) {
            label->setFocus();
            QTest::keyClick(label, Qt::Key_Space);
        } else {
            QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        }
    };

    // Opened: nothing to say.
    int versuche = 0;
    Plattform::setzeAdresseOeffnenErgebnis([&versuche](const QUrl &) {
        ++versuche;
        return true;
    });
    klicken();
    QCOMPARE(versuche, 1);
    QVERIFY(lexikon.hinweise.isEmpty());

    // No program for the address: the notice says so and shows the address to copy.
    Plattform::setzeAdresseOeffnenErgebnis([&versuche](const QUrl &) {
        ++versuche;
        return false;
    });
    klicken();
    QCOMPARE(versuche, 2);
    QCOMPARE(lexikon.hinweise.size(), 1);
    QVERIFY2(lexikon.hinweise.front().contains(grund), qPrintable(lexikon.hinweise.front()));
    QVERIFY2(lexikon.hinweise.front().endsWith(u'\n' + adresse), qPrintable(lexikon.hinweise.front()));
    // The link is blue again and the window stays open.
    QCOMPARE(textfarbe(label), QColor(0, 0, 255));
    QVERIFY(dlg->isVisible());
}

void tst_aboutme::darkPalette_everyTextReadableAndLogoBacked()
{
    const QStringList texte{u"StaticText1"_s, u"Versionsdatum"_s, u"StaticText4"_s};
    const QStringList verweise{u"StaticText5"_s, u"StaticText3"_s};
    const QPoint nebenDemBild(222, 25); // right of the word, where the logo is transparent

    aboutme dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QImage hellesLogo = dlg.findChild<QLabel *>(u"Canvas2"_s)->pixmap().toImage();
    QCOMPARE(hellesLogo.pixelColor(nebenDemBild).alpha(), 0);
    {
        const DunklesThema thema;
        const QColor grund = dlg.palette().color(QPalette::Window);
        QCOMPARE(grund, QColor(43, 43, 43));
        for (const QString &name : texte + verweise) {
            const auto *label = dlg.findChild<QLabel *>(name);
            QVERIFY2(Farben::kontrast(textfarbe(label), grund) >= Farben::Mindestkontrast, qPrintable(name));
        }
        // Texts take the palette's text colour; links stay a blue, only lighter.
        QCOMPARE(textfarbe(dlg.findChild<QLabel *>(u"StaticText1"_s)), QColor(225, 225, 225));
        const QColor verweis = textfarbe(dlg.findChild<QLabel *>(u"StaticText3"_s));
        QCOMPARE(verweis.hue(), 240);

        // Held down, a link is red, and readable too.
        auto *mail = dlg.findChild<QLabel *>(u"StaticText3"_s);
        Plattform::setzeAdresseOeffnen([](const QUrl &) {});
        QTest::mousePress(mail, Qt::LeftButton, {}, mail->rect().center());
        QCOMPARE(textfarbe(mail).hue(), 0);
        QVERIFY(Farben::kontrast(textfarbe(mail), grund) >= Farben::Mindestkontrast);
        QTest::mouseRelease(mail, Qt::LeftButton, {}, mail->rect().center());
        QCOMPARE(textfarbe(mail), verweis);

        // The dark green logo has a light backing; the emblem brings its own ground.
        const auto *logo = dlg.findChild<QLabel *>(u"Canvas2"_s);
        QCOMPARE(logo->pixmap().toImage().pixelColor(nebenDemBild), Farben::Bildgrund);
        QCOMPARE(dlg.findChild<QLabel *>(u"Canvas1"_s)->pixmap().cacheKey(), sg128Bild().cacheKey());
    }
    // Back on the light palette the described colours and the picture return.
    QCOMPARE(textfarbe(dlg.findChild<QLabel *>(u"StaticText1"_s)), QColor(0, 0, 0));
    for (const QString &name : verweise)
        QCOMPARE(textfarbe(dlg.findChild<QLabel *>(name)), QColor(0, 0, 255));
    QCOMPARE(dlg.findChild<QLabel *>(u"Canvas2"_s)->pixmap().cacheKey(), dorvakBild().cacheKey());
}

void tst_aboutme::massstab_scalesPlacesFontsAndPictures_data()
{
    QTest::addColumn<int>("prozent");
    QTest::addColumn<bool>("offen"); // the scale changes while the window is open
    QTest::newRow("150, opened after") << 150 << false;
    QTest::newRow("200, opened after") << 200 << false;
    QTest::newRow("125, while open") << 125 << true;
}

void tst_aboutme::massstab_scalesPlacesFontsAndPictures()
{
    QFETCH(int, prozent);
    QFETCH(bool, offen);

    const struct
    {
        const char *name;
        QRect ort;
        int pixel;
    } controls[] = {
        {"StaticText1", {20, 82, 360, 224}, 13},    {"StaticText5", {20, 126, 360, 20}, 13},
        {"Versionsdatum", {174, 306, 200, 16}, 14}, {"StaticText4", {161, 353, 50, 15}, 12},
        {"StaticText3", {161, 368, 205, 20}, 14},   {"AboutOK", {314, 407, 60, 28}, 12},
        {"Canvas2", {78, 20, 224, 50}, 0},          {"Canvas1", {20, 306, 128, 128}, 0},
    };

    QWidget lexikon;
    if (!offen)
        aboutme::setzeMassstab(prozent);
    aboutme *dlg = aboutme::zeigen(&lexikon);
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    const QPoint mitte = dlg->geometry().center();
    if (offen)
        aboutme::setzeMassstab(prozent);

    QCOMPARE(aboutme::massstab(), prozent);
    const QSize groesse(Massstab::skaliert(400, prozent), Massstab::skaliert(450, prozent));
    QCOMPARE(dlg->size(), groesse);
    QCOMPARE(dlg->minimumSize(), groesse);
    QCOMPARE(dlg->maximumSize(), groesse);
    if (offen)
        QVERIFY((dlg->geometry().center() - mitte).manhattanLength() <= 1);
    for (const auto &c : controls) {
        const auto *w = dlg->findChild<QWidget *>(QLatin1StringView(c.name));
        QVERIFY2(w, c.name);
        QCOMPARE(w->geometry(), Massstab::skaliert(c.ort, prozent));
        if (c.pixel > 0)
            QCOMPARE(w->font().pixelSize(), Massstab::skaliert(c.pixel, prozent));
    }
    // The links stay underlined, the pictures fill their larger areas.
    QVERIFY(dlg->findChild<QLabel *>(u"StaticText3"_s)->font().underline());
    QCOMPARE(dlg->findChild<QLabel *>(u"Canvas1"_s)->pixmap().size(),
             QSize(Massstab::skaliert(128, prozent), Massstab::skaliert(128, prozent)));
    // The web link still lies over the program text's empty lines.
    const auto *web = dlg->findChild<QLabel *>(u"StaticText5"_s);
    QCOMPARE(dlg->childAt(web->geometry().center()), web);

    // Back to normal size: everything as described.
    aboutme::setzeMassstab(Massstab::Normal);
    QCOMPARE(dlg->size(), QSize(400, 450));
    for (const auto &c : controls)
        QCOMPARE(dlg->findChild<QWidget *>(QLatin1StringView(c.name))->geometry(), c.ort);
    QCOMPARE(dlg->findChild<QLabel *>(u"Canvas2"_s)->pixmap().cacheKey(), dorvakBild().cacheKey());
}

QTEST_MAIN(tst_aboutme)
#include "tst_aboutme.moc"
