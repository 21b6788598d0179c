// The search field EditField1 and the "Suchen" button: typing selects the first match and
// shows its soundex code, the button steps through the matches.

#include "TabellenText.h"
#include "TestDateien.h"
#include "TestFenster.h"

#include <QHeaderView>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// The window with the search field and the soundex label under it at hand.
struct Suchfenster : fenstertest::Fenster
{
    using fenstertest::Fenster::Fenster;

    // Types the text into the emptied search field; the term of the row it selects.
    [[nodiscard]] QString tippe(const QString &text) const
    {
        suchfeld->clear();
        QTest::keyClicks(suchfeld, text);
        return w->tabelle().cell(auswahl(), Eintrag::Begriff);
    }

    QLineEdit *suchfeld = control<QLineEdit>("EditField1");
    QLabel *soundex = control<QLabel>("StaticText3");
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
        Suchfenster f;
        f.w->show();
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        QCOMPARE(QApplication::focusWidget(), f.suchfeld);
        QCOMPARE(f.soundex->text(), u"Soundexcode ="_s);
        QCOMPARE(f.w->suchstart(), -1);
    }

    void tippen_zeigtSoundexUndWaehltAus()
    {
        Suchfenster f;
        f.fuelle({"", "Abt", "Pate", "Taufe", "Taufzeuge", "Zunft"});
        f.w->show();
        QTest::keyClicks(f.suchfeld, u"tauf"_s);
        QCOMPARE(f.soundex->text(), u"Soundexcode = t100"_s);
        QCOMPARE(f.auswahl(), 3);
        QTest::keyClick(f.suchfeld, Qt::Key_Z);
        QCOMPARE(f.auswahl(), 4);
        f.w->setSuchstart(3);
        QTest::keyClick(f.suchfeld, Qt::Key_Backspace); // still longer than one character
        QCOMPARE(f.w->suchstart(), 3);

        f.suchfeld->clear();
        QCOMPARE(f.soundex->text(), u"Soundexcode = 000"_s);
        QCOMPARE(f.auswahl(), 0); // the empty cell sorts first
        QCOMPARE(f.w->suchstart(), 0);
        QCOMPARE(f.w->liste()->rowAt(0), 0); // scrolled to the top
    }

    void tippen_inEinzeiligerListe_aendertNurDasEtikett()
    {
        Suchfenster f;
        f.fuelle({"Abt"});
        QTest::keyClicks(f.suchfeld, u"Ab"_s);
        QCOMPARE(f.soundex->text(), u"Soundexcode = A100"_s);
        QCOMPARE(f.auswahl(), -1);
    }

    // After the "Begriff" header was pressed twice the list is descending, and typing finds
    // the first matching row in that direction.
    void tippen_nachAbsteigenderSortierung_findetInDieserRichtung()
    {
        Suchfenster f;
        f.fuelle({"Abend", "Taufe", "Zeuge", "Pate", "Abt"});
        f.w->show();
        QHeaderView *kopf = f.w->liste()->horizontalHeader();
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(0) + 5, 5));
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(0) + 5, 5));
        QCOMPARE(begriffe(f.w->tabelle()), (QStringList{"Zeuge", "Taufe", "Pate", "Abt", "Abend"}));
        QTest::keyClicks(f.suchfeld, u"abend"_s);
        QCOMPARE(f.auswahl(), 4);
        f.suchfeld->clear();
        QTest::keyClicks(f.suchfeld, u"p"_s);
        QCOMPARE(f.auswahl(), 2);
    }

    // Sorted Z→A and saved, the lexicon is written in that order; opened again, typing
    // finds each term in it.
    void tippen_absteigendGesichert_findetNachDemOeffnen()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        schreibe(datei, Kopf + "\nAbdecker#Schinder##\nMeier#Verwalter##\nPate#Taufzeuge##\nZehnt#Abgabe##\n");
        {
            Suchfenster f(ordner.path());
            f.w->show();
            QHeaderView *kopf = f.w->liste()->horizontalHeader();
            QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(0) + 5, 5));
            QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(0) + 5, 5));
            f.w->_fileLexikonsichern_Action();
        }
        QCOMPARE(lies(datei), Kopf + "\nZehnt#Abgabe##\nPate#Taufzeuge##\nMeier#Verwalter##\nAbdecker#Schinder##\n");

        Suchfenster f(ordner.path());
        QCOMPARE(f.tippe(u"Meier"_s), u"Meier"_s);
        QCOMPARE(f.tippe(u"Pate"_s), u"Pate"_s);
        QCOMPARE(f.tippe(u"Zehnt"_s), u"Zehnt"_s);
        QCOMPARE(f.tippe(u"abd"_s), u"Abdecker"_s);
        QCOMPARE(f.tippe(u"N"_s), u"Meier"_s); // between terms: the one after it in this order
    }

    // A file in another order than the list's, or in none, is searched as it stands.
    void tippen_dateiInAndererOrdnung_findetDenBegriff_data()
    {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("begriff");
        const QByteArray absteigend = "Zehnt###\nPate###\nMeier###\nAhne###\nAbdecker###\n";
        QTest::newRow("descending, middle") << absteigend << "mei"
                                            << "Meier";
        QTest::newRow("descending, last") << absteigend << "Abdecker"
                                          << "Abdecker";
        const QByteArray vonHand = "Pate###\nZehnt###\nAbdecker###\nMeier###\nAhne###\n";
        QTest::newRow("by hand, whole term") << vonHand << "meier"
                                             << "Meier";
        QTest::newRow("by hand, prefix") << vonHand << "ah"
                                         << "Ahne";
        QTest::newRow("by hand, last") << vonHand << "Ahne"
                                       << "Ahne";
        QTest::newRow("by hand, first") << vonHand << "Pa"
                                        << "Pate";
        QTest::newRow("umlauts after z") << QByteArray("Abt###\nAhne###\nZunft###\n\xc3\x84"
                                                       "btissin###\n")
                                         << u"Äbti"_s << u"Äbtissin"_s;
    }
    void tippen_dateiInAndererOrdnung_findetDenBegriff()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(QString, text);
        QFETCH(QString, begriff);
        QTemporaryDir ordner;
        schreibe(ordner.filePath(u"Lexikon.LEX"_s), Kopf + "\n" + zeilen);
        Suchfenster f(ordner.path());
        QCOMPARE(f.tippe(text), begriff);
    }

    // After a descending sort another file is opened: it is searched in its own order.
    void tippen_nachOeffnenEinerAnderenDatei_findetInIhrerOrdnung()
    {
        QTemporaryDir ordner;
        const QString andere = ordner.filePath(u"Andere.LEX"_s);
        schreibe(andere, Kopf + "\nAbt###\nAhne###\nMeier###\nPate###\nZehnt###\n");
        Suchfenster f;
        f.fuelle({"Abend", "Taufe", "Zeuge"});
        f.w->show();
        f.w->ListBox1_HeaderPressed(Eintrag::Begriff);
        f.w->ListBox1_HeaderPressed(Eintrag::Begriff);
        QCOMPARE(begriffe(f.w->tabelle()), (QStringList{"Zeuge", "Taufe", "Abend"}));
        f.dialoge->oeffnenAntworten.push_back(andere);
        f.w->_fileLexikonOeffnen_Action();
        QCOMPARE(f.w->tabelle().rowCount(), 5);
        QCOMPARE(f.tippe(u"Meier"_s), u"Meier"_s);
        QCOMPARE(f.tippe(u"ahn"_s), u"Ahne"_s);
    }

    // Of equal rows the first is found, also when the typed text becomes the whole term.
    void tippen_gleicheZeilen_ersteBleibtGewaehlt()
    {
        Suchfenster f;
        f.fuelle({"Abend", "Taufe", "Taufe", "Taufe"});
        QTest::keyClicks(f.suchfeld, u"Tauf"_s);
        QCOMPARE(f.auswahl(), 1);
        QTest::keyClick(f.suchfeld, Qt::Key_E);
        QCOMPARE(f.auswahl(), 1);
    }

    // The duplicate commands sort by Begriff: the typing search then looks in that column.
    void doppelteEntfernen_setztDieSortierspalte()
    {
        Suchfenster f;
        Zeilenspeicher z;
        for (const auto &[b, a] : {std::pair{u"Zunft", u"a"}, {u"Abt", u"z"}, {u"Abt", u"z"}, {u"Pate", u"m"}})
            z.emplace_back(QStringView(b), u"", QStringView(a), u"");
        f.w->tabelle().ersetzeAlle(std::move(z));
        f.w->ListBox1_HeaderPressed(Eintrag::Art);
        QCOMPARE(f.w->sortierspalte(), Eintrag::Art);
        f.w->ContextualMenuAction(Lexikon::DoppelteEintraegeText.toString());
        QCOMPARE(begriffe(f.w->tabelle()), (QStringList{"Abt", "Pate", "Zunft"}));
        QCOMPARE(f.w->sortierspalte(), Eintrag::Begriff);
        QTest::keyClicks(f.suchfeld, u"pa"_s);
        QCOMPARE(f.auswahl(), 1);
    }

    void tippen_sortierspalteBestimmtDieSpalte()
    {
        Suchfenster f;
        f.w->tabelle().ersetzeAlle(
            {Eintrag(u"z", u"", u"Beruf", u""), Eintrag(u"a", u"", u"Titel", u""), Eintrag(u"m", u"", u"Amt", u"")});
        f.w->ListBox1_HeaderPressed(2);
        QCOMPARE(f.w->sortierspalte(), 2);
        f.suchfeld->setText(u"titel"_s);
        QCOMPARE(f.w->tabelle().cell(f.auswahl(), 0), u"a");
    }

    void knopf_folgeDerTreffer()
    {
        Suchfenster f;
        f.fuelle({"Taufe", "Abt", "Taufzeuge", "Pate", "Notaufnahme"});
        f.suchfeld->setText(u"tauf"_s);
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
        Suchfenster f;
        f.fuelle({"Taufe", "Abt", "Pate"});
        f.suchfeld->setText(u"zunft"_s);
        f.w->liste()->waehleZeile(1);
        f.w->setSuchstart(0);
        f.w->SuchenButton_Action();
        QCOMPARE(m_piepser, 1);
        QCOMPARE(f.auswahl(), 1);
        QCOMPARE(f.w->suchstart(), 0);
    }

    void knopf_suchstartHinterDerListe()
    {
        Suchfenster f;
        f.fuelle({"Taufe", "Abt"});
        f.suchfeld->setText(u"tauf"_s);
        f.w->liste()->waehleZeile(1);
        f.w->setSuchstart(10); // rows were deleted after a search
        f.w->SuchenButton_Action();
        QCOMPARE(m_piepser, 1);
        QCOMPARE(f.auswahl(), 1);
        QCOMPARE(f.w->suchstart(), 0);
    }

    void knopf_leererText_trifftNichts()
    {
        Suchfenster f;
        f.fuelle({"Taufe", "Abt"});
        f.w->setSuchstart(0);
        f.w->SuchenButton_Action();
        QCOMPARE(m_piepser, 1);
        QCOMPARE(f.auswahl(), -1);
    }

    void eingabetaste_loestDenSuchknopfAus()
    {
        Suchfenster f;
        f.fuelle({"Abt", "Taufe"});
        f.w->show();
        QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
        f.suchfeld->setText(u"tauf"_s);
        f.w->setSuchstart(0);
        QTest::keyClick(f.suchfeld, Qt::Key_Return);
        QCOMPARE(f.auswahl(), 1);
        QCOMPARE(m_piepser, 1); // a hit in the last row
    }
};

QTEST_MAIN(SuchfeldTest)
#include "tst_suchfeld.moc"
