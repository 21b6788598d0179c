// What the program sets up around its windows: its name and desktop identity, Qt's own
// German texts in file dialogs, context menus and standard buttons, and its icon.

#include "app/Anwendung.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class AnwendungTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Anwendung::benennen();
        QVERIFY(Anwendung::fensterEinrichten());
    }

    void benennen_nameUndDesktopEintrag()
    {
        QCOMPARE(QCoreApplication::applicationName(), u"Dorvak"_s);
        QCOMPARE(QGuiApplication::desktopFileName(), u"de.stammgeflecht.Dorvak"_s);
        qputenv("XDG_DATA_HOME", "/daten");
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), u"/daten/Dorvak"_s);
    }

    void standardKnoepfe_sindDeutsch_data()
    {
        QTest::addColumn<QDialogButtonBox::StandardButton>("knopf");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << QDialogButtonBox::Cancel << u"Abbrechen"_s;
        QTest::newRow("Save") << QDialogButtonBox::Save << u"Speichern"_s;
        QTest::newRow("Yes") << QDialogButtonBox::Yes << u"&Ja"_s;
        QTest::newRow("No") << QDialogButtonBox::No << u"&Nein"_s;
        QTest::newRow("Open") << QDialogButtonBox::Open << u"Öffnen"_s;
    }
    void standardKnoepfe_sindDeutsch()
    {
        QFETCH(QDialogButtonBox::StandardButton, knopf);
        QFETCH(QString, text);
        QDialogButtonBox leiste(knopf);
        QCOMPARE(leiste.button(knopf)->text(), text);
    }

    void kontextmenueEinesTextfelds_istDeutsch()
    {
        QLineEdit feld(u"Ahne"_s);
        const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
        QStringList texte;
        for (const QAction *a : menue->actions()) {
            if (!a->isSeparator())
                texte << a->text().section(u'\t', 0, 0);
        }
        QCOMPARE(texte, (QStringList{u"&Rückgängig"_s, u"Wieder&herstellen"_s, u"&Ausschneiden"_s, u"&Kopieren"_s,
                                     u"Einf&ügen"_s, u"Löschen"_s, u"Alles auswählen"_s}));
    }

    void dateidialog_istDeutsch()
    {
        QFileDialog dialog(nullptr, u"Lexikon öffnen"_s);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto *name = dialog.findChild<QLabel *>(u"fileNameLabel"_s);
        QVERIFY(name);
        QCOMPARE(name->text(), u"Datei&name:"_s);
        const auto *knoepfe = dialog.findChild<QDialogButtonBox *>(u"buttonBox"_s);
        QVERIFY(knoepfe);
        QCOMPARE(knoepfe->button(QDialogButtonBox::Cancel)->text(), u"Abbrechen"_s);
    }

    // Every window, the lexicon window and the about window alike, shows the program's icon.
    void fensterSymbol_inAllenGroessen()
    {
        QWidget fenster;
        const QIcon symbol = fenster.windowIcon();
        const QList<QSize> groessen = symbol.availableSizes();
        for (const int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QVERIFY2(groessen.contains(QSize(n, n)), qPrintable(QString::number(n)));
            const QImage bild = symbol.pixmap(QSize(n, n)).toImage();
            QCOMPARE(bild.size(), QSize(n, n));
            // The tile fills the middle; the corners stay transparent.
            QCOMPARE(qAlpha(bild.pixel(n / 2, n / 2)), 255);
            QCOMPARE(qAlpha(bild.pixel(0, 0)), 0);
        }
    }
};

QTEST_MAIN(AnwendungTest)
#include "tst_anwendung.moc"
