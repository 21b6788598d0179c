// A cell of tens of megabytes is shown, selected and saved like any other; the list draws
// only what fits, the editor shows an over-long meaning's beginning read-only, and nothing
// of it is lost.

#include "mainwindow/EintragEditor.h"
#include "mainwindow/LexikonListe.h"

#include "TestFenster.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace fenstertest;

namespace {

constexpr qsizetype Riesig = 20'000'000;

} // namespace

class GrosseZelleTest : public QObject
{
    Q_OBJECT

private slots:
    void sichtbarerText_isBoundedByTheWidth_data()
    {
        QTest::addColumn<qsizetype>("laenge");
        QTest::addColumn<int>("breite");
        QTest::addColumn<qsizetype>("hoechstens");
        QTest::newRow("short cell") << qsizetype(5) << 200 << qsizetype(5);
        QTest::newRow("huge cell") << Riesig << 200 << qsizetype(216);
        QTest::newRow("no width") << Riesig << 0 << qsizetype(16);
    }
    void sichtbarerText_isBoundedByTheWidth()
    {
        QFETCH(qsizetype, laenge);
        QFETCH(int, breite);
        QFETCH(qsizetype, hoechstens);
        const QString zelle(laenge, u'x');
        const QString text = ListenDelegate::sichtbarerText(zelle, breite);
        QCOMPARE(text.size(), hoechstens);
        QCOMPARE(ListenDelegate::sichtbarerText(u"a\nb\r\nc", 100), u"a b  c"_s);
    }

    void riesigeZelle_ausgewaehlt_bleibtGanzUndWirdNichtBearbeitet()
    {
        Fenster f;
        const QString begriff(Riesig, u'B');
        const QString bedeutung = u"erste Zeile\n"_s + QString(Riesig, u'd');
        LexikonTabelle::Zeilen z;
        z.emplace_back(begriff, bedeutung, u"", u"");
        z.emplace_back(u"Abt", u"Vorsteher", u"", u"abbot");
        f->tabelle().ersetzeAlle(std::move(z));
        QVERIFY(f.zeigen());
        LexikonListe *liste = f->liste();
        liste->viewport()->grab(); // the huge row is drawn

        liste->waehleZeile(0);
        auto *editor = f.control<EintragEditor>("EditField2");
        QVERIFY(editor->isReadOnly());
        QVERIFY(editor->text().startsWith(u"Die Bedeutung hat "_s));
        QVERIFY(editor->text().contains(u"zu lang"_s));
        QVERIFY(editor->text().size() <= ListenDelegate::GezeigterAnfang + 200);
        QVERIFY(f.control<QLabel>("Label3")->text().size() <= 2016);

        // Typing into the read-only editor and leaving the row changes nothing.
        editor->setFocus();
        QTest::keyClicks(editor, u"xyz"_s);
        liste->waehleZeile(1);
        QVERIFY(!editor->isReadOnly());
        QCOMPARE(editor->text(), u"Vorsteher"_s);
        liste->waehleZeile(0);
        QCOMPARE(f->tabelle().cell(0, Eintrag::Begriff).size(), Riesig);
        QCOMPARE(f->tabelle().cell(0, Eintrag::Deutsch), QStringView(bedeutung));
        QVERIFY(!f->lexChanged());

        // The huge cell is not opened in place.
        QVERIFY(!zelleOeffnen(liste, 0, Eintrag::Begriff));
        QVERIFY(zelleOeffnen(liste, 1, Eintrag::Begriff));
    }
};

QTEST_MAIN(GrosseZelleTest)
#include "tst_grossezelle.moc"
