// Readable colours: the WCAG contrast ratio, and how a described colour gives way on a
// background it cannot be read on.

#include "platform/Farben.h"

#include <QPainter>
#include <QPalette>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_farben : public QObject
{
    Q_OBJECT

private slots:
    void relativeLuminanz_data();
    void relativeLuminanz();
    void kontrast_data();
    void kontrast();
    void lesbar_keepsReadableDescribedColour_data();
    void lesbar_keepsReadableDescribedColour();
    void lesbar_unreadable_takesReplacementOrMixes_data();
    void lesbar_unreadable_takesReplacementOrMixes();
    void bildFuer_darkPalette_getsLightBacking();
};

void tst_farben::relativeLuminanz_data()
{
    QTest::addColumn<QColor>("farbe");
    QTest::addColumn<double>("luminanz");

    // The weights of the definition are the luminances of the pure primaries.
    // https://w3c.github.io/wcag/guidelines/relative-luminance.html
    QTest::newRow("black") << QColor(0, 0, 0) << 0.0;
    QTest::newRow("white") << QColor(255, 255, 255) << 1.0;
    QTest::newRow("red") << QColor(255, 0, 0) << 0.2126;
    QTest::newRow("green") << QColor(0, 255, 0) << 0.7152;
    QTest::newRow("blue") << QColor(0, 0, 255) << 0.0722;
    // 10 / 255 lies below the linear part's threshold: 10 / 255 / 12.92.
    QTest::newRow("linear part") << QColor(10, 10, 10) << 10 / 255.0 / 12.92;
    // 128 / 255: ((0.50196 + 0.055) / 1.055) ^ 2.4 = 0.21586.
    QTest::newRow("middle grey") << QColor(128, 128, 128) << 0.21586;
}

void tst_farben::relativeLuminanz()
{
    QFETCH(QColor, farbe);
    QFETCH(double, luminanz);
    QVERIFY2(std::abs(Farben::relativeLuminanz(farbe) - luminanz) < 1e-4,
             qPrintable(QString::number(Farben::relativeLuminanz(farbe), 'f', 6)));
}

void tst_farben::kontrast_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("verhaeltnis");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("equal colours") << QColor(40, 90, 200) << QColor(40, 90, 200) << 1.0;
    // The described link blue on white: 1.05 / 0.1222.
    QTest::newRow("link blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.592;
    // #767676 is the darkest grey that still fails nothing on white: 4.54 : 1.
    QTest::newRow("grey 118 on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.542;
    // The link blue on a dark window, as a dark theme has it: far below 4.5.
    QTest::newRow("link blue on dark grey") << QColor(0, 0, 255) << QColor(43, 43, 43) << 1.648;
}

void tst_farben::kontrast()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, verhaeltnis);
    QVERIFY2(std::abs(Farben::kontrast(a, b) - verhaeltnis) < 0.01,
             qPrintable(QString::number(Farben::kontrast(a, b), 'f', 4)));
}

void tst_farben::lesbar_keepsReadableDescribedColour_data()
{
    QTest::addColumn<QColor>("beschrieben");
    QTest::addColumn<QColor>("hintergrund");

    // Fusion's light window colour and pure white: what the windows were drawn for.
    QTest::newRow("black on light grey") << QColor(Qt::black) << QColor(239, 239, 239);
    QTest::newRow("link blue on light grey") << QColor(0, 0, 255) << QColor(239, 239, 239);
    QTest::newRow("link blue on white") << QColor(0, 0, 255) << QColor(Qt::white);
    QTest::newRow("white on dark") << QColor(Qt::white) << QColor(30, 30, 30);
}

void tst_farben::lesbar_keepsReadableDescribedColour()
{
    QFETCH(QColor, beschrieben);
    QFETCH(QColor, hintergrund);
    // The palette's colour would do too, but the described one is readable: it stays.
    QCOMPARE(Farben::lesbar(beschrieben, hintergrund, QColor(200, 0, 200)), beschrieben);
}

void tst_farben::lesbar_unreadable_takesReplacementOrMixes_data()
{
    QTest::addColumn<QColor>("beschrieben");
    QTest::addColumn<QColor>("hintergrund");
    QTest::addColumn<QColor>("ersatz");
    QTest::addColumn<bool>("ersatzGenommen");

    const QColor dunkel(43, 43, 43);
    QTest::newRow("black on dark, palette text") << QColor(Qt::black) << dunkel << QColor(230, 230, 230) << true;
    QTest::newRow("blue on dark, palette link") << QColor(0, 0, 255) << dunkel << QColor(100, 170, 255) << true;
    // A dark palette that keeps Qt's default link colour: the blue is made lighter.
    QTest::newRow("blue on dark, palette link blue too") << QColor(0, 0, 255) << dunkel << QColor(0, 0, 255) << false;
    QTest::newRow("red on dark, no replacement") << QColor(255, 0, 0) << dunkel << QColor() << false;
    QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << QColor() << false;
    // A middle grey, against which neither pole has much to spare.
    QTest::newRow("blue on middle grey") << QColor(0, 0, 255) << QColor(118, 118, 118) << QColor() << false;
    QTest::newRow("light cyan on white") << QColor(200, 255, 255) << QColor(Qt::white) << QColor(220, 220, 0) << false;
}

void tst_farben::lesbar_unreadable_takesReplacementOrMixes()
{
    QFETCH(QColor, beschrieben);
    QFETCH(QColor, hintergrund);
    QFETCH(QColor, ersatz);
    QFETCH(bool, ersatzGenommen);

    const QColor farbe = Farben::lesbar(beschrieben, hintergrund, ersatz);
    QVERIFY2(Farben::kontrast(farbe, hintergrund) >= Farben::Mindestkontrast,
             qPrintable(farbe.name() + u" "_s + QString::number(Farben::kontrast(farbe, hintergrund))));
    QCOMPARE(farbe == ersatz, ersatzGenommen);
    if (!ersatzGenommen && beschrieben != Qt::black) {
        // Mixed towards a pole, the colour keeps its hue: a link stays recognisably blue.
        QCOMPARE(farbe.hue(), beschrieben.hue());
    }
}

void tst_farben::bildFuer_darkPalette_getsLightBacking()
{
    // A dark green stroke on a transparent ground, as the logo has it.
    QPixmap bild(40, 20);
    bild.fill(Qt::transparent);
    {
        QPainter maler(&bild);
        maler.fillRect(10, 5, 20, 10, QColor(0x1f, 0x4d, 0x2b));
    }

    QPalette hell;
    hell.setColor(QPalette::Window, QColor(239, 239, 239));
    // Under a light palette the very picture comes back.
    QCOMPARE(Farben::bildFuer(bild, QSize(44, 20), hell).cacheKey(), bild.cacheKey());

    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(43, 43, 43));
    const QImage hinterlegt = Farben::bildFuer(bild, QSize(44, 20), dunkel).toImage();
    QCOMPARE(hinterlegt.size(), QSize(44, 20));
    // The transparent ground is light now, also beside the picture; the stroke is kept and
    // stands out against the window's background again.
    QCOMPARE(hinterlegt.pixelColor(5, 10), Farben::Bildgrund);
    QCOMPARE(hinterlegt.pixelColor(42, 10), Farben::Bildgrund);
    QCOMPARE(hinterlegt.pixelColor(20, 10), QColor(0x1f, 0x4d, 0x2b));
    QVERIFY(Farben::kontrast(QColor(0x1f, 0x4d, 0x2b), Farben::Bildgrund) >= Farben::Mindestkontrast);
    QVERIFY(Farben::kontrast(QColor(0x1f, 0x4d, 0x2b), QColor(43, 43, 43)) < 2.0);
}

QTEST_MAIN(tst_farben)
#include "tst_farben.moc"
