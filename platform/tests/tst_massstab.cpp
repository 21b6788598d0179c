// The scale steps of Ansicht and the described layout at a scale.

#include "platform/Massstab.h"

#include <QFont>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_massstab : public QObject
{
    Q_OBJECT

private slots:
    void groesserKleiner_data();
    void groesserKleiner();
    void naechsteStufe_data();
    void naechsteStufe();
    void ausSystemschrift_data();
    void ausSystemschrift();
    void punkte_pixelFontAtScreenResolution();
    void skaliert_keepsApartWhatIsApart();
    void controlSkalieren_remembersDescribedSizeAndPlace();
};

void tst_massstab::groesserKleiner_data()
{
    QTest::addColumn<int>("prozent");
    QTest::addColumn<int>("groesser");
    QTest::addColumn<int>("kleiner");

    QTest::newRow("normal") << 100 << 110 << 100;
    QTest::newRow("110") << 110 << 125 << 100;
    QTest::newRow("125") << 125 << 150 << 110;
    QTest::newRow("150") << 150 << 175 << 125;
    QTest::newRow("175") << 175 << 200 << 150;
    QTest::newRow("largest stays") << 200 << 200 << 175;
}

void tst_massstab::groesserKleiner()
{
    QFETCH(int, prozent);
    QFETCH(int, groesser);
    QFETCH(int, kleiner);
    QCOMPARE(Massstab::groesser(prozent), groesser);
    QCOMPARE(Massstab::kleiner(prozent), kleiner);
}

void tst_massstab::naechsteStufe_data()
{
    QTest::addColumn<double>("prozent");
    QTest::addColumn<int>("stufe");

    QTest::newRow("a step") << 150.0 << 150;
    QTest::newRow("between, nearer the lower") << 130.0 << 125;
    QTest::newRow("halfway goes up") << 137.5 << 150;
    QTest::newRow("below the smallest") << 20.0 << 100;
    QTest::newRow("above the largest") << 900.0 << 200;
}

void tst_massstab::naechsteStufe()
{
    QFETCH(double, prozent);
    QFETCH(int, stufe);
    QCOMPARE(Massstab::naechsteStufe(prozent), stufe);
}

void tst_massstab::ausSystemschrift_data()
{
    QTest::addColumn<double>("punkte");
    QTest::addColumn<int>("prozent");

    QTest::newRow("a usual desktop font") << 10.0 << 100;
    QTest::newRow("the described size") << 13.0 << 100;
    QTest::newRow("a little larger") << 13.5 << 100;
    QTest::newRow("14 pt") << 14.0 << 110;
    // 16 / 13 = 123 %.
    QTest::newRow("16 pt") << 16.0 << 125;
    QTest::newRow("20 pt") << 20.0 << 150;
    QTest::newRow("26 pt") << 26.0 << 200;
    QTest::newRow("huge") << 72.0 << 200;
    QTest::newRow("unknown") << 0.0 << 100;
}

void tst_massstab::ausSystemschrift()
{
    QFETCH(double, punkte);
    QFETCH(int, prozent);
    QCOMPARE(Massstab::ausSystemschrift(punkte), prozent);
}

void tst_massstab::punkte_pixelFontAtScreenResolution()
{
    QFont punktschrift;
    punktschrift.setPointSizeF(16);
    QCOMPARE(Massstab::punkte(punktschrift, 96), 16.0);
    QFont pixelschrift;
    pixelschrift.setPixelSize(32);
    QCOMPARE(Massstab::punkte(pixelschrift, 96), 24.0);
    QCOMPARE(Massstab::punkte(pixelschrift, 144), 16.0);
}

void tst_massstab::skaliert_keepsApartWhatIsApart()
{
    // Neighbours as the window has them: the loeschen button ends where PushButton1's
    // column would begin at 550 px, the term label lies one pixel below the list.
    const QRect links(137, 508, 105, 26);
    const QRect rechts(242, 508, 135, 26);
    const QRect oben(20, 80, 610, 254);
    const QRect unten(20, 334, 610, 22);
    for (int prozent : Massstab::Stufen) {
        const QRect a = Massstab::skaliert(links, prozent);
        const QRect b = Massstab::skaliert(rechts, prozent);
        QVERIFY(!a.intersects(b));
        QCOMPARE(a.right() + 1, b.left()); // they still touch
        QVERIFY(!Massstab::skaliert(oben, prozent).intersects(Massstab::skaliert(unten, prozent)));
        // Each side grows by the factor, within the pixel that rounding takes.
        QVERIFY(std::abs(a.width() - links.width() * prozent / 100.0) <= 1.0);
        QVERIFY(std::abs(a.top() - links.top() * prozent / 100.0) <= 0.5);
    }
    QCOMPARE(Massstab::skaliert(links, 100), links);
    QCOMPARE(Massstab::skaliert(links, 200), QRect(274, 1016, 210, 52));
}

void tst_massstab::controlSkalieren_remembersDescribedSizeAndPlace()
{
    QWidget fenster;
    auto *label = new QLabel(u"Jahr:"_s, &fenster);
    QFont font = label->font();
    font.setPixelSize(10);
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(279, 550, 50, 13);
    auto *ohneSchrift = new QLabel(&fenster);

    Massstab::schriftSkalieren(label, 150);
    Massstab::ortSkalieren(label, 150);
    QCOMPARE(label->font().pixelSize(), 15);
    QVERIFY(label->font().bold());
    QCOMPARE(label->geometry(), QRect(419, 825, 75, 20));

    // From the described size, not from the last one: no rounding piles up.
    for (int prozent : {110, 175, 125, 100}) {
        Massstab::schriftSkalieren(label, prozent);
        Massstab::ortSkalieren(label, prozent);
    }
    QCOMPARE(label->font().pixelSize(), 10);
    QCOMPARE(label->geometry(), QRect(279, 550, 50, 13));

    // A control in the desktop's font keeps it.
    const QFont system = ohneSchrift->font();
    Massstab::schriftSkalieren(ohneSchrift, 200);
    QCOMPARE(ohneSchrift->font(), system);
}

QTEST_MAIN(tst_massstab)
#include "tst_massstab.moc"
