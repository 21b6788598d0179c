// The File menu's exchange and print: export to CSV and tab-separated text, import with its
// preview and column choice, and the glossary as a PDF, driven through the scripted dialogs.

#include "history/Verlauf.h"
#include "lexicon/Austauschformat.h"

#include "PdfText.h"
#include "TestFenster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace fenstertest;

namespace {

QAction *aktion(const Fenster &f, const char *name)
{
    return f.w->findChild<QAction *>(QLatin1StringView(name));
}

// The rows of the table, one text a row with its cells joined by "|".
QStringList zeilenText(const Fenster &f)
{
    QStringList r;
    for (int z = 0; z < f->tabelle().rowCount(); ++z) {
        QStringList zellen;
        for (int s = 0; s < Eintrag::Spalten; ++s)
            zellen << f->tabelle().cell(z, s);
        r << zellen.join(u'|');
    }
    return r;
}

void schreibe(const QString &pfad, const QByteArray &bytes)
{
    QFile d(pfad);
    QVERIFY(d.open(QIODevice::WriteOnly));
    QCOMPARE(d.write(bytes), bytes.size());
}

QByteArray lies(const QString &pfad)
{
    QFile d(pfad);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

// A dialog answer that checks the named radio button and accepts.
std::function<bool(QDialog &)> waehle(const QStringList &knoepfe)
{
    return [knoepfe](QDialog &d) {
        for (const QString &name : knoepfe) {
            auto *k = d.findChild<QRadioButton *>(name);
            if (!k || !k->isEnabled())
                return false;
            k->setChecked(true);
        }
        return true;
    };
}

// The rows selected in the list.
void markiere(const Fenster &f, std::initializer_list<int> zeilen)
{
    QItemSelectionModel *s = f->liste()->selectionModel();
    s->clearSelection();
    for (int r : zeilen)
        s->select(f->tabelle().index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Every control a user operates in the dialog can be reached with Tab and is named for a
// screen reader.
void pruefeZugang(QDialog &d)
{
    const QList<QWidget *> kinder = d.findChildren<QWidget *>();
    for (QWidget *w : kinder) {
        if (!qobject_cast<QRadioButton *>(w) && !qobject_cast<QComboBox *>(w) && !qobject_cast<QCheckBox *>(w)
            && !qobject_cast<QTableWidget *>(w))
            continue;
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(w->focusPolicy() & Qt::TabFocus, qPrintable(w->objectName()));
    }
}

// Cancels the glossary's progress dialog when it is shown.
class Abbrecher : public QObject
{
public:
    bool gezeigt = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == u"Glossarfortschritt"_s) {
            if (auto *d = qobject_cast<QProgressDialog *>(o)) {
                gezeigt = true;
                d->cancel();
            }
        }
        return false;
    }
};

} // namespace

class AustauschTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed; scripts/abhaengigkeiten.sh installs it");
    }

    // The new entries stand in the File menu after the file commands and before "Beenden"
    // (the line naming the current file closes the menu).
    void menu_newEntries_standBeforeQuit()
    {
        Fenster f;
        auto *datei = f->findChild<QMenu *>(u"FileMenu"_s);
        QVERIFY(datei);
        QStringList namen;
        for (QAction *a : datei->actions())
            if (!a->isSeparator())
                namen << a->objectName();
        QCOMPARE(namen, (QStringList{u"FileLexikonOeffnen"_s, u"FileLexikonhinzu"_s, u"FileLexikonsichern"_s,
                                     u"FileLexikonsichernals"_s, u"FileExportieren"_s, u"FileImportieren"_s,
                                     u"FileDrucken"_s, u"FileAlsPdf"_s, u"FileQuit"_s, u"FileAktuelleDatei"_s}));
        QCOMPARE(aktion(f, "FileExportieren")->text(), u"Exportieren…"_s);
        QCOMPARE(aktion(f, "FileImportieren")->text(), u"Importieren…"_s);
        QCOMPARE(aktion(f, "FileDrucken")->text(), u"Drucken…"_s);
        QCOMPARE(aktion(f, "FileAlsPdf")->text(), u"Als PDF speichern…"_s);
    }

    void export_chosenFormAndRows_writeTheFile_data()
    {
        QTest::addColumn<QStringList>("wahl");
        QTest::addColumn<QByteArray>("erwartet");
        const QByteArray bom("\xEF\xBB\xBF");
        QTest::newRow("all, CSV with ;") << QStringList{u"UmfangAlle"_s, u"FormatSemikolon"_s}
                                         << bom
                                                + "Begriff;deutsch;Art;englisch\r\n"
                                                  "Abt;\"Vorsteher; eines \"\"Klosters\"\"\";Titel;abbot, prior\r\n"
                                                  "Pate;\"Pate\nTaufzeuge\";;godfather\r\n"
                                                  "M\xC3\xBChle;Ort, wo gemahlen wird;;mill\r\n";
        QTest::newRow("selection, CSV with ,")
            << QStringList{u"UmfangAuswahl"_s, u"FormatKomma"_s}
            << bom
                   + "Begriff,deutsch,Art,englisch\r\n"
                     "Abt,\"Vorsteher; eines \"\"Klosters\"\"\",Titel,\"abbot, prior\"\r\n"
                     "M\xC3\xBChle,\"Ort, wo gemahlen wird\",,mill\r\n";
        QTest::newRow("all, tab-separated") << QStringList{u"UmfangAlle"_s, u"FormatTabulator"_s}
                                            << QByteArray("Begriff\tdeutsch\tArt\tenglisch\n"
                                                          "Abt\tVorsteher; eines \"Klosters\"\tTitel\tabbot, prior\n"
                                                          "Pate\tPate<br>Taufzeuge\t\tgodfather\n"
                                                          "M\xC3\xBChle\tOrt, wo gemahlen wird\t\tmill\n");
    }
    void export_chosenFormAndRows_writeTheFile()
    {
        QFETCH(QStringList, wahl);
        QFETCH(QByteArray, erwartet);
        Fenster f(zeilen({{u"Abt", u"Vorsteher; eines \"Klosters\"", u"Titel", u"abbot, prior"},
                          {u"Pate", u"Pate\nTaufzeuge", u"", u"godfather"},
                          {u"Mühle", u"Ort, wo gemahlen wird", u"", u"mill"}}));
        markiere(f, {0, 2});
        const QString ziel = f.eigenerOrdner->filePath(u"aus.csv"_s);
        f.dialoge->dialogAntworten.push_back(waehle(wahl));
        f.dialoge->sichernAntworten.push_back(ziel);
        aktion(f, "FileExportieren")->trigger();
        QCOMPARE(f.dialoge->gezeigteDialoge, QStringList{u"Exportdialog"_s});
        QCOMPARE(lies(ziel), erwartet);
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
        QVERIFY(!f->lexChanged());
    }

    // Cancelled at the choice, the export asks for no file and writes none.
    void export_cancelled_writesNothing()
    {
        Fenster f(fuenfZeilen());
        aktion(f, "FileExportieren")->trigger();
        QCOMPARE(f.dialoge->gezeigteDialoge.size(), 1);
        QVERIFY(f.dialoge->sichernDialoge.isEmpty());
        QCOMPARE(QDir(f.eigenerOrdner->path()).entryList(QDir::Files), QStringList());
    }

    // A target that cannot be written is named in a notice; a file already there stays whole.
    void export_unwritableTarget_keepsFormerFileAndTells()
    {
        Fenster f(fuenfZeilen());
        // A folder in the place of the target's folder: nothing can be created there, also for root.
        const QString ordner = f.eigenerOrdner->filePath(u"datei"_s);
        schreibe(ordner, "kein Ordner");
        f.dialoge->dialogAntworten.push_back(waehle({u"FormatSemikolon"_s}));
        f.dialoge->sichernAntworten.push_back(ordner + u"/aus.csv"_s);
        aktion(f, "FileExportieren")->trigger();
        QCOMPARE(f.dialoge->hinweise.size(), 1);
        QVERIFY(f.dialoge->hinweise.front().contains(u"konnte nicht geschrieben werden"_s));
        QCOMPARE(lies(ordner), QByteArray("kein Ordner"));
    }

    // The preview shows the first rows as read with the detected separator, named in the
    // dialog; the columns chosen put each source column where it belongs.
    void import_previewAndColumnChoice_placeTheColumns()
    {
        Fenster f;
        const QString quelle = f.eigenerOrdner->filePath(u"fremd.csv"_s);
        // As a spreadsheet program saves with the English list separator: a header of its
        // own words, the columns in another order, a quoted field over two lines.
        schreibe(quelle, "English,Term,Kind,German\r\n"
                         "abbot,Abt,Titel,Vorsteher eines Klosters\r\n"
                         "godfather,Pate,,\"Pate\nTaufzeuge\"\r\n"
                         "tax,Zins,,\"Abgabe, j\xC3\xA4hrlich\"\r\n");
        f.dialoge->oeffnenAntworten.push_back(quelle);
        QString erkannt;
        int vorschauZeilen = -1;
        QString vorschauZelle;
        f.dialoge->dialogAntworten.push_back([&](QDialog &d) {
            pruefeZugang(d);
            erkannt = d.findChild<QLabel *>(u"ErkannterTrenner"_s)->text();
            d.findChild<QCheckBox *>(u"Kopfzeile"_s)->setChecked(true);
            auto *vorschau = d.findChild<QTableWidget *>(u"Vorschau"_s);
            vorschauZeilen = vorschau->rowCount();
            vorschauZelle = vorschau->item(2, 3)->text();
            const auto quelleFuer = [&d](const QString &name, int spalte) {
                auto *box = d.findChild<QComboBox *>(name);
                box->setCurrentIndex(box->findData(spalte));
            };
            quelleFuer(u"QuelleBegriff"_s, 1);
            quelleFuer(u"QuelleDeutsch"_s, 3);
            quelleFuer(u"QuelleArt"_s, 2);
            quelleFuer(u"QuelleEnglisch"_s, 0);
            return true;
        });
        aktion(f, "FileImportieren")->trigger();
        QCOMPARE(f.dialoge->gezeigteDialoge, QStringList{u"Importdialog"_s});
        QCOMPARE(erkannt, u"Erkannt: Komma (,)"_s);
        QCOMPARE(vorschauZeilen, 3); // the header row names the columns, it is no row
        QCOMPARE(vorschauZelle, u"Abgabe, jährlich"_s);
        QCOMPARE(zeilenText(f), (QStringList{u"Abt|Vorsteher eines Klosters|Titel|abbot"_s,
                                             u"Pate|Pate\nTaufzeuge||godfather"_s, u"Zins|Abgabe, jährlich||tax"_s}));
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
        QVERIFY(f->lexChanged());
    }

    // Replacing leaves only the file's rows; adding goes through the merge's duplicate
    // handling. Either way one undo brings back the rows as they were.
    void import_replaceOrAdd_isOneUndoStep_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QStringList>("begriffe");
        QTest::newRow("ersetzen") << u"Ersetzen"_s << QStringList{u"Abt"_s, u"Kaplan"_s};
        QTest::newRow("hinzufügen") << u"Hinzufuegen"_s
                                    << QStringList{u"Abt"_s, u"Ahne"_s, u"Amme"_s, u"Kaplan"_s, u"Pate"_s, u"Zins"_s};
    }
    void import_replaceOrAdd_isOneUndoStep()
    {
        QFETCH(QString, art);
        QFETCH(QStringList, begriffe);
        Fenster f(fuenfZeilen());
        const QStringList vorher = zeilenText(f);
        const QString quelle = f.eigenerOrdner->filePath(u"neu.csv"_s);
        // "abt" repeats the first row but for letter case, which the duplicate test ignores.
        schreibe(quelle, "\xEF\xBB\xBF"
                         "Begriff;deutsch;Art;englisch\r\n"
                         "abt;Vorsteher eines Klosters;;abbot\r\n"
                         "Kaplan;Hilfsgeistlicher;;chaplain\r\n");
        f.dialoge->oeffnenAntworten.push_back(quelle);
        f.dialoge->dialogAntworten.push_back(waehle({art}));
        const int schritte = f->verlauf().stapel().count();
        aktion(f, "FileImportieren")->trigger();

        QStringList nachher;
        for (int z = 0; z < f->tabelle().rowCount(); ++z)
            nachher << f->tabelle().cell(z, Eintrag::Begriff);
        QCOMPARE(nachher.size(), begriffe.size());
        for (int i = 0; i < nachher.size(); ++i)
            QCOMPARE(nachher[i].toLower(), begriffe[i].toLower());
        QVERIFY(f->lexChanged());
        QCOMPARE(f->verlauf().stapel().count(), schritte + 1);

        aktion(f, "EditRueckgaengig")->trigger();
        QCOMPARE(zeilenText(f), vorher);
    }

    // Rows the lexicon file cannot hold are named with their file lines; the others come in.
    void import_refusedRows_areListedWithTheirLines()
    {
        Fenster f;
        const QString quelle = f.eigenerOrdner->filePath(u"gemischt.csv"_s);
        schreibe(quelle, "Begriff;deutsch;Art;englisch\r\n"               // line 1
                         "Abt;\"Vorsteher\r\neines Klosters\";;abbot\r\n" // lines 2-3
                         "Nummer;Zeichen #;;hash\r\n"                     // line 4
                         ";ohne Begriff;;\r\n"                            // line 5
                         "<Title>Kapitel;;;\r\n"                          // line 6
                         "Zins;Abgabe;;tax\r\n");                         // line 7
        f.dialoge->oeffnenAntworten.push_back(quelle);
        f.dialoge->dialogAntworten.push_back(waehle({}));
        aktion(f, "FileImportieren")->trigger();
        QCOMPARE(f->tabelle().rowCount(), 2);
        QCOMPARE(f.dialoge->hinweise.size(), 1);
        const QStringList meldung = f.dialoge->hinweise.front().split(u'\n');
        QCOMPARE(meldung.size(), 4);
        QCOMPARE(meldung[0], u"3 Zeilen wurden nicht übernommen:"_s);
        QVERIFY2(meldung[1].startsWith(u"Zeile 4: "_s) && meldung[1].contains(u'#'), qPrintable(meldung[1]));
        QVERIFY2(meldung[2].startsWith(u"Zeile 5: "_s), qPrintable(meldung[2]));
        QVERIFY2(meldung[3].startsWith(u"Zeile 6: "_s) && meldung[3].contains(u"<Title>"_s), qPrintable(meldung[3]));
    }

    // A quote left open: the import takes nothing and says where.
    void import_unclosedQuote_changesNothing()
    {
        Fenster f(fuenfZeilen());
        const QString quelle = f.eigenerOrdner->filePath(u"kaputt.csv"_s);
        schreibe(quelle, "Abt;Vorsteher;;abbot\r\nPate;\"Taufzeuge;;godfather\r\n");
        f.dialoge->oeffnenAntworten.push_back(quelle);
        f.dialoge->dialogAntworten.push_back(waehle({u"Ersetzen"_s}));
        aktion(f, "FileImportieren")->trigger();
        QCOMPARE(f->tabelle().rowCount(), 5);
        QCOMPARE(f.dialoge->hinweise.size(), 1);
        QVERIFY2(f.dialoge->hinweise.front().startsWith(u"Zeile 2: "_s), qPrintable(f.dialoge->hinweise.front()));
        QVERIFY(!f->lexChanged());
    }

    // The PDF of the selection holds the selected terms and no other.
    void pdf_ofSelection_holdsOnlyTheSelectedTerms()
    {
        Fenster f(fuenfZeilen());
        markiere(f, {1, 3});
        const QString ziel = f.eigenerOrdner->filePath(u"auswahl.pdf"_s);
        f.dialoge->sichernAntworten.push_back(ziel);
        f.dialoge->dialogAntworten.push_back([](QDialog &d) {
            pruefeZugang(d);
            return waehle({u"UmfangAuswahl"_s})(d);
        });
        aktion(f, "FileAlsPdf")->trigger();
        QCOMPARE(f.dialoge->gezeigteDialoge, QStringList{u"Druckdialog"_s});
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
        const QString text = pdftest::text(ziel);
        QVERIFY2(text.contains(u"Seite 1 von 1"_s), qPrintable(text));
        for (const QString &gewaehlt : {u"Pate"_s, u"Ahne"_s, u"Taufzeuge"_s, u"Vorfahr"_s})
            QVERIFY2(text.contains(gewaehlt), qPrintable(gewaehlt));
        for (const QString &andere : {u"Abt"_s, u"Amme"_s, u"Zins"_s, u"abbot"_s})
            QVERIFY2(!text.contains(andere), qPrintable(andere));
    }

    // The hits of the search window, as it lists them, and no other row.
    void pdf_ofSearchHits_holdsOnlyTheHits()
    {
        Fenster f(fuenfZeilen());
        QVERIFY(f.zeigen());
        taste(f, Qt::Key_F, Qt::ControlModifier);
        auto *suche = f->findChild<QWidget *>(u"Suchfenster"_s);
        QVERIFY(suche && suche->isVisible());
        auto *feld = suche->findChild<QLineEdit *>(u"Suchtext"_s);
        QTest::keyClicks(feld, u"father"_s);
        QTRY_COMPARE(suche->findChild<QLabel *>(u"Trefferzahl"_s)->text(), u"1 Treffer"_s);

        const QString ziel = f.eigenerOrdner->filePath(u"treffer.pdf"_s);
        f.dialoge->sichernAntworten.push_back(ziel);
        f.dialoge->dialogAntworten.push_back(waehle({u"UmfangTreffer"_s}));
        aktion(f, "FileAlsPdf")->trigger();
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
        const QString text = pdftest::text(ziel);
        QVERIFY2(text.contains(u"godfather"_s), qPrintable(text));
        for (const QString &andere : {u"Abt"_s, u"Amme"_s, u"Ahne"_s, u"Zins"_s})
            QVERIFY2(!text.contains(andere), qPrintable(andere));
    }

    // Cancelled in its progress dialog, the PDF is not written and nothing is reported.
    void pdf_cancelledWhileLaidOut_writesNothing()
    {
        Fenster f;
        QStringList begriffe;
        // Enough rows that the whole layout would last far longer than the progress dialog
        // waits before it shows, on a fast machine too; the cancel ends it early.
        for (int i = 0; i < 50000; ++i)
            begriffe << u"Wort%1"_s.arg(i);
        f.fuelle(begriffe);
        const QString ziel = f.eigenerOrdner->filePath(u"abgebrochen.pdf"_s);
        f.dialoge->sichernAntworten.push_back(ziel);
        f.dialoge->dialogAntworten.push_back(waehle({u"UmfangAlle"_s}));
        // The user presses "Abbrechen" as soon as the progress shows.
        Abbrecher abbrecher;
        qApp->installEventFilter(&abbrecher);
        aktion(f, "FileAlsPdf")->trigger();
        qApp->removeEventFilter(&abbrecher);
        QVERIFY(abbrecher.gezeigt);
        QVERIFY(!QFileInfo::exists(ziel));
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
    }

    // Printing shows the preview of an A4 page.
    void print_showsPreviewOnA4()
    {
        Fenster f(fuenfZeilen());
        QPageSize::PageSizeId groesse = QPageSize::Custom;
        f.dialoge->dialogAntworten.push_back(waehle({u"UmfangAlle"_s}));
        f.dialoge->dialogAntworten.push_back([&groesse](QDialog &d) {
            if (auto *vorschau = qobject_cast<QPrintPreviewDialog *>(&d))
                groesse = vorschau->printer()->pageLayout().pageSize().id();
            return false;
        });
        aktion(f, "FileDrucken")->trigger();
        QCOMPARE(f.dialoge->gezeigteDialoge, (QStringList{u"Druckdialog"_s, u"Druckvorschau"_s}));
        QCOMPARE(groesse, QPageSize::A4);
    }
};

QTEST_MAIN(AustauschTest)
#include "tst_austausch.moc"
