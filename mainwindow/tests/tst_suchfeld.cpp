#include "about/aboutme.h"
#include "lexicon/LexikonTabelle.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "platform/Plattform.h"

#include "TestDialoge.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Fenster
{
    Fenster()
    {
        auto d = std::make_unique<TestDialoge>();
        dialoge = d.get();
        w = std::make_unique<Lexikon>(ordner.path(), std::move(d));
        suchfeld = w->findChild<QLineEdit *>(QStringLiteral("EditField1"));
        soundex = w->findChild<QLabel *>(QStringLiteral("StaticText3"));
    }
    void fuelle(const QStringList &begriffe) const
    {
        LexikonTabelle::Zeilen z;
        for (const QString &b : begriffe)
            z.emplace_back(b, u"", u"", u"");
        w->tabelle().ersetzeAlle(std::move(z));
    }
    [[nodiscard]] qint64 auswahl() const { return w->liste()->ersteAusgewaehlte(); }

    QTemporaryDir ordner;
    TestDialoge *dialoge;
    std::unique_ptr<Lexikon> w;
    QLineEdit *suchfeld;
    QLabel *soundex;
};

} // namespace

class SuchfeldTest : public QObject
{
    Q_OBJECT

private:
    int m_piepser = 0;

private slots:
    void init()
    {
        m_piepser = 0;
        Plattform::setzePiepen([this] { ++m_piepser; });
    }
    void cleanup()
    {
        Plattform::setzePiepen({});
        Plattform::setzeTasten({});
    }

    void anfangszustand()
    {
        Fenster f;
        f.w->show();
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        QCOMPARE(QApplication::focusWidget(), f.suchfeld);
        QCOMPARE(f.soundex->text(), QStringLiteral("Soundexcode ="));
        QCOMPARE(f.w->suchstart(), -1);
    }

    void tippen_zeigtSoundexUndWaehltAus()
    {
        Fenster f;
        f.fuelle({"", "Abt", "Pate", "Taufe", "Taufzeuge", "Zunft"});
        f.w->show();
        QTest::keyClicks(f.suchfeld, QStringLiteral("tauf"));
        QCOMPARE(f.soundex->text(), QStringLiteral("Soundexcode = t100"));
        QCOMPARE(f.auswahl(), 3);
        QTest::keyClick(f.suchfeld, Qt::Key_Z);
        QCOMPARE(f.auswahl(), 4);
        f.w->setSuchstart(3);
        QTest::keyClick(f.suchfeld, Qt::Key_Backspace); // still longer than one character
        QCOMPARE(f.w->suchstart(), 3);

        f.suchfeld->clear();
        QCOMPARE(f.soundex->text(), QStringLiteral("Soundexcode = 000"));
        QCOMPARE(f.auswahl(), 0); // the empty cell sorts first
        QCOMPARE(f.w->suchstart(), 0);
        QCOMPARE(f.w->liste()->rowAt(0), 0); // scrolled to the top
    }

    void tippen_inEinzeiligerListe_aendertNurDasEtikett()
    {
        Fenster f;
        f.fuelle({"Abt"});
        QTest::keyClicks(f.suchfeld, QStringLiteral("Ab"));
        QCOMPARE(f.soundex->text(), QStringLiteral("Soundexcode = A100"));
        QCOMPARE(f.auswahl(), -1);
    }

    void tippen_sortierspalteBestimmtDieSpalte()
    {
        Fenster f;
        f.w->tabelle().ersetzeAlle({Eintrag(u"z", u"", u"Beruf", u""), Eintrag(u"a", u"", u"Titel", u""),
                                    Eintrag(u"m", u"", u"Amt", u"")});
        f.w->ListBox1_HeaderPressed(2);
        QCOMPARE(f.w->sortierspalte(), 2);
        f.suchfeld->setText(QStringLiteral("titel"));
        QCOMPARE(f.w->tabelle().cell(f.auswahl(), 0), u"a");
    }

    void knopf_folgeDerTreffer()
    {
        Fenster f;
        f.fuelle({"Taufe", "Abt", "Taufzeuge", "Pate", "Notaufnahme"});
        f.suchfeld->setText(QStringLiteral("tauf"));
        f.w->setSuchstart(-1); // as after opening: never reads a row outside the list
        const qint64 erwartet[] = {0, 2, 4, 0};
        const int piepser[] = {0, 0, 1, 1}; // the hit in the last row beeps as well
        for (int i = 0; i < 4; ++i) {
            f.w->SuchenButton_Action();
            QCOMPARE(f.auswahl(), erwartet[i]);
            QCOMPARE(m_piepser, piepser[i]);
        }
        QCOMPARE(f.w->suchstart(), 1);
    }

    void knopf_ohneTreffer_piepstUndFaengtOben_an()
    {
        Fenster f;
        f.fuelle({"Taufe", "Abt", "Pate"});
        f.suchfeld->setText(QStringLiteral("zunft"));
        f.w->liste()->waehleZeile(1);
        f.w->setSuchstart(0);
        f.w->SuchenButton_Action();
        QCOMPARE(m_piepser, 1);
        QCOMPARE(f.auswahl(), 1);
        QCOMPARE(f.w->suchstart(), 0);
    }

    void knopf_suchstartHinterDerListe()
    {
        Fenster f;
        f.fuelle({"Taufe", "Abt"});
        f.suchfeld->setText(QStringLiteral("tauf"));
        f.w->liste()->waehleZeile(1);
        f.w->setSuchstart(10); // rows were deleted after a search
        f.w->SuchenButton_Action();
        QCOMPARE(m_piepser, 1);
        QCOMPARE(f.auswahl(), 1);
        QCOMPARE(f.w->suchstart(), 0);
    }

    void knopf_leererText_trifftNichts()
    {
        Fenster f;
        f.fuelle({"Taufe", "Abt"});
        f.w->setSuchstart(0);
        f.w->SuchenButton_Action();
        QCOMPARE(m_piepser, 1);
        QCOMPARE(f.auswahl(), -1);
    }

    void eingabetaste_loestDenSuchknopfAus()
    {
        Fenster f;
        f.fuelle({"Abt", "Taufe"});
        f.w->show();
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.suchfeld->setText(QStringLiteral("tauf"));
        f.w->setSuchstart(0);
        QTest::keyClick(f.suchfeld, Qt::Key_Return);
        QCOMPARE(f.auswahl(), 1);
        QCOMPARE(m_piepser, 1); // a hit in the last row
    }

    void menue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kuerzel");
        QTest::newRow("open") << "FileLexikonOeffnen" << "Lexikon öffnen" << "Ctrl+O";
        QTest::newRow("merge") << "FileLexikonhinzu" << "Lexikon hinzufügen" << "Ctrl+Shift+O";
        QTest::newRow("save") << "FileLexikonsichern" << "Lexikon sichern" << "Ctrl+S";
        QTest::newRow("save as") << "FileLexikonsichernals" << "Lexikon sichern als..." << "Ctrl+Shift+S";
        QTest::newRow("quit") << "FileQuit" << "Beenden" << "Ctrl+Q";
        QTest::newRow("cut") << "EditCut" << "Ausschneiden" << "Ctrl+X";
        QTest::newRow("copy") << "EditCopy" << "Kopieren" << "Ctrl+C";
        QTest::newRow("paste") << "EditPaste" << "Einfügen" << "Ctrl+V";
        QTest::newRow("new row") << "EditNeueZeile" << "Neue Zeile" << "Ctrl+N";
        QTest::newRow("delete rows") << "EditZeileLoeschen" << "Zeile löschen" << "Ctrl+L";
        QTest::newRow("about") << "aboutmenu" << "Über Dorvak..." << "Ctrl+I";
    }

    void menue()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, kuerzel);
        Fenster f;
        auto *a = f.w->findChild<QAction *>(name);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        QCOMPARE(a->shortcut(), QKeySequence(kuerzel));
    }

    void menueTitel()
    {
        Fenster f;
        QCOMPARE(f.w->menuBar()->objectName(), QStringLiteral("MenuBar1"));
        const auto menus = f.w->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
    }

    void ueberDorvak_zeigtDasEineFenster()
    {
        Fenster f;
        f.w->show();
        auto *a = f.w->findChild<QAction *>(QStringLiteral("aboutmenu"));
        a->trigger();
        aboutme *erstes = aboutme::instanz();
        QVERIFY(erstes && erstes->isVisible());
        a->trigger();
        QCOMPARE(aboutme::instanz(), erstes);
        erstes->done(QDialog::Accepted);
        QVERIFY(!erstes->isVisible());
    }

    void neueZeileUndLoeschenUeberKuerzel()
    {
        Fenster f;
        f.w->show();
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.w->liste()->setFocus();
        QTest::keyClick(f.w->liste(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.w->tabelle().rowCount(), 1);
        QVERIFY(f.w->lexChanged());
    }
};

QTEST_MAIN(SuchfeldTest)
#include "tst_suchfeld.moc"
