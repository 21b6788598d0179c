// A cell of tens of megabytes is shown, selected and saved like any other; the list draws
// only what fits, the editor shows an over-long meaning's beginning read-only, and nothing
// of it is lost.

#include "mainwindow/EintragEditor.h"
#include "mainwindow/LexikonListe.h"
#include "mainwindow/Suchfenster.h"
#include "mainwindow/Trefferliste.h"

#include "TestDateien.h"
#include "TestFenster.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QTreeView>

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
        Zeilenspeicher z;
        z.emplace_back(begriff, bedeutung, u"", u"");
        z.emplace_back(u"Abt", u"Vorsteher", u"", u"abbot");
        f->tabelle().ersetzeAlle(std::move(z));
        QVERIFY(f.zeigen());
        LexikonListe *liste = f->liste();
        liste->viewport()->grab(); // the huge row is drawn

        liste->waehleZeile(0);
        auto *editor = f.control<EintragEditor>("EditField2");
        QVERIFY(editor->isReadOnly());
        QVERIFY2(editor->text().startsWith(u"Die Bedeutung hat "_s), qPrintable(editor->text().left(80)));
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

    // A file with a term and a meaning of megabytes: the row is selected, shown everywhere
    // and left again. Every control shows a bounded part; the cells stay as they were, byte
    // for byte; Ctrl+C copies the whole meaning and a save writes both whole.
    void riesigeZeileAusDatei_gezeigtUndVerlassen_bleibtGanz()
    {
        const QByteArray begriff = "Meier " + QByteArray("Wörter und Sätze ").repeated(200'000) + "Ende";
        const QByteArray bedeutung = "erste Zeile<br>" + QByteArray("Bedeutung ").repeated(300'000) + "Schluss";
        const QByteArray zeile = begriff + '#' + bedeutung + "#Beruf#steward\n";
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        schreibe(datei, Kopf + "\nAbdecker#Schinder##\n" + zeile + "Pate#Taufzeuge##\n");
        Fenster f(ordner.path());
        QVERIFY(f.zeigen());
        LexikonTabelle &t = f->tabelle();
        QCOMPARE(t.rowCount(), 3);
        const QByteArray inBegriff = t.utf8(1, Eintrag::Begriff).toByteArray();
        const QByteArray inBedeutung = t.utf8(1, Eintrag::Deutsch).toByteArray();
        QCOMPARE(inBegriff, begriff);
        QCOMPARE(inBedeutung, QByteArray(bedeutung).replace("<br>", "\n"));

        LexikonListe *liste = f->liste();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte(liste, 1, Eintrag::Begriff));
        liste->viewport()->grab();
        QCOMPARE(f.auswahl(), 1);
        auto *editor = f.control<EintragEditor>("EditField2");
        QVERIFY(editor->isReadOnly());
        QVERIFY(editor->text().size() <= ListenDelegate::GezeigterAnfang + 200);
        QVERIFY(f.control<QLabel>("Label3")->text().startsWith(u"Meier Wörter"_s));
        QVERIFY(f.control<QLabel>("Label3")->text().size() <= 2016);
        // What a view or a screen reader is given of the cell.
        QVERIFY(t.index(1, Eintrag::Begriff).data().toString().size() <= LexikonTabelle::GezeigtHoechstens + 1);
        QAccessibleInterface *tabelle = QAccessible::queryAccessibleInterface(liste);
        QVERIFY(tabelle && tabelle->tableInterface());
        QAccessibleInterface *zelle = tabelle->tableInterface()->cellAt(1, Eintrag::Begriff);
        QVERIFY(zelle);
        QVERIFY(zelle->text(QAccessible::Name).startsWith(u"Meier"_s));
        QVERIFY(zelle->text(QAccessible::Name).size() <= LexikonTabelle::GezeigtHoechstens + 1);

        // Ctrl+A and Ctrl+C copy the whole meaning; Ctrl+X and Ctrl+V change nothing.
        editor->setFocus();
        {
            ControlGehalten control;
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), inBedeutung);
            QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        }
        QTest::keyClicks(editor, u"xyz"_s);
        QVERIFY2(editor->text().startsWith(u"Die Bedeutung hat "_s), qPrintable(editor->text().left(80)));

        // The search window's hit shows a bounded part as well.
        taste(f, Qt::Key_F, Qt::ControlModifier);
        auto *suche = f->findChild<Suchfenster *>(u"Suchfenster"_s);
        QVERIFY(suche);
        QTest::keyClicks(suche->findChild<QLineEdit *>(u"Suchtext"_s), u"meier"_s);
        const QAbstractItemModel *treffer = suche->findChild<QTreeView *>(u"Trefferliste"_s)->model();
        QTRY_COMPARE(treffer->rowCount(), 1);
        for (int c = 0; c < treffer->columnCount(); ++c)
            QVERIFY(treffer->index(0, c).data().toString().size() <= 1000);
        suche->close();

        // The row above is selected: the editor edits it, the huge row stays as it was.
        f->activateWindow();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte(liste, 0, Eintrag::Begriff));
        liste->viewport()->grab();
        QCOMPARE(f.auswahl(), 0);
        QVERIFY(!editor->isReadOnly());
        QCOMPARE(editor->text(), u"Schinder"_s);
        QCOMPARE(t.utf8(1, Eintrag::Begriff), inBegriff);
        QCOMPARE(t.utf8(1, Eintrag::Deutsch), inBedeutung);
        QVERIFY(!f->lexChanged());

        f->_fileLexikonsichern_Action();
        QCOMPARE(lies(datei), Kopf + "\nAbdecker#Schinder##\n" + zeile + "Pate#Taufzeuge##\n");
    }
};

QTEST_MAIN(GrosseZelleTest)
#include "tst_grossezelle.moc"
