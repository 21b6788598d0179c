// New rows and deleting rows, by command and by button.

#include "TabellenText.h"
#include "TestFenster.h"

using namespace Qt::StringLiterals;

using fenstertest::Fenster;

class ZeilenTest : public QObject
{
    Q_OBJECT

private slots:
    void neueZeile()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->show();
        f->_editneueZeile_Action();
        QCOMPARE(f->tabelle().rowCount(), 1);
        QVERIFY(f->lexChanged());
        QVERIFY(f->liste()->viewport()->findChild<QLineEdit *>() != nullptr); // the term cell is open
    }

    void zeilenLoeschen()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        QStringList zehn;
        for (int i = 0; i < 10; ++i) {
            f->tabelle().appendRow(QString::number(i));
            zehn << QString::number(i);
        }
        f->_editzeileLoeschen_Action(); // nothing selected: nothing removed, but marked changed
        QCOMPARE(begriffe(f->tabelle()), zehn);
        QVERIFY(f->lexChanged());

        auto *auswahl = f->liste()->selectionModel();
        for (int r : {2, 5, 7})
            auswahl->select(f->tabelle().index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(f.knopf("loeschen")->text(), u"Zeilen löschen"_s);
        f.knopf("loeschen")->click();
        QCOMPARE(begriffe(f->tabelle()), (QStringList{"0", "1", "3", "4", "6", "8", "9"}));
        QVERIFY(!f.knopf("loeschen")->isEnabled());
    }
};

QTEST_MAIN(ZeilenTest)
#include "tst_zeilen.moc"
