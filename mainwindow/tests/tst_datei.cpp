#include "lexicon/FileTypes.h"
#include "lexicon/LexikonTabelle.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "platform/Plattform.h"

#include "TestDialoge.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "TabellenText.h"

#include <sys/mount.h>

namespace {

const QByteArray Kopf = "Stammgeflecht - Lexikondatei\n";

void schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}


// A lexicon window on a program folder, with scripted dialogs.
struct Fenster
{
    explicit Fenster(const QString &ordner)
    {
        auto d = std::make_unique<TestDialoge>();
        dialoge = d.get();
        w = std::make_unique<Lexikon>(ordner, std::move(d));
    }
    TestDialoge *dialoge;
    std::unique_ptr<Lexikon> w;
    Lexikon *operator->() const { return w.get(); }
    QPushButton *knopf(const char *name) const { return w->findChild<QPushButton *>(QLatin1StringView(name)); }
};

// A small file system that is full after a few kilobytes; unmounted again when done.
class KleinesDateisystem
{
public:
    explicit KleinesDateisystem(const QString &pfad) : m_pfad(pfad.toLocal8Bit())
    {
        m_ok = ::mount("tmpfs", m_pfad.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~KleinesDateisystem()
    {
        if (m_ok)
            ::umount(m_pfad.constData());
    }
    [[nodiscard]] bool ok() const { return m_ok; }

private:
    QByteArray m_pfad;
    bool m_ok = false;
};

// Runs the saving child without root's permission overrides.
QStringList sichernOhneVorrechte(const QString &datei, bool *gestartet)
{
    QProcess p;
    p.start(QStringLiteral("setpriv"), {QStringLiteral("--bounding-set=-dac_override,-dac_read_search,-fowner"),
                                        QStringLiteral(DATEI_KIND), datei});
    *gestartet = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class DateiTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Plattform::setzeTasten({}); }

    // ---- Start-up ----

    void start_ohneDatei()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        QCOMPARE(f->windowTitle(), QStringLiteral("Dorvak"));
        QCOMPARE(f->lexikonDatei(), QDir(ordner.path()).filePath(QStringLiteral("Lexikon.LEX")));
        QCOMPARE(f->tabelle().rowCount(), 0);
        QCOMPARE(f->suchstart(), -1);
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
        QVERIFY(f.dialoge->oeffnenDialoge.isEmpty());
        QCOMPARE(f->tabelle().heading(0), QStringLiteral("Begriff"));
        QCOMPARE(f->tabelle().heading(3), QStringLiteral("Englisch"));

        // The first save creates the default file without a dialog.
        f->tabelle().appendRow(u"Abt");
        f->_fileLexikonsichern_Action();
        QVERIFY(f.dialoge->sichernDialoge.isEmpty());
        QCOMPARE(lies(f->lexikonDatei()), Kopf + "\nAbt###\n");
    }

    void start_mitDatei()
    {
        QTemporaryDir ordner;
        schreibe(ordner.filePath(QStringLiteral("Lexikon.LEX")),
                 Kopf + "<Title>#Term#Bedeutung#Typ#English\nZunft#Gilde##guild\nAbt#Vorsteher<br>eines Klosters##\n");
        Fenster f(ordner.path());
        QCOMPARE(begriffe(f->tabelle()), (QStringList{"Zunft", "Abt"})); // file order, not sorted
        QCOMPARE(f->tabelle().cell(1, 1), u"Vorsteher\neines Klosters");
        QCOMPARE(f->tabelle().heading(1), QStringLiteral("Bedeutung"));
        QVERIFY(!f->lexChanged());
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
        QCOMPARE(f->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("2"));
        f->close();
        QCOMPARE(f.dialoge->speicherfragen, 0);
    }

    void start_falscheKopfzeile()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Lexikon.LEX"));
        schreibe(datei, "Kein Lexikon\nA#b\n");
        Fenster f(ordner.path());
        QCOMPARE(f.dialoge->hinweise, QStringList{"Falsche Daten"});
        QCOMPARE(f->tabelle().rowCount(), 0);
        // The foreign file must not become the target of the next save.
        QVERIFY(f->lexikonDatei().isEmpty());
        f->tabelle().appendRow(u"x");
        f->_fileLexikonsichern_Action();
        QCOMPARE(f.dialoge->sichernDialoge.size(), 1);
        QCOMPARE(lies(datei), QByteArray("Kein Lexikon\nA#b\n"));
    }

    // ---- Loading ----

    void oeffnen_zeigtDenDialog()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        const QString datei = ordner.filePath(QStringLiteral("anders.lex"));
        schreibe(datei, Kopf + "\nB\nA\n");
        f->tabelle().appendRow(u"alt");
        f->setLexChanged(true);
        f.dialoge->oeffnenAntworten.push_back(datei);
        f->_fileLexikonOeffnen_Action();
        QCOMPARE(f.dialoge->oeffnenDialoge.size(), 1);
        QCOMPARE(f.dialoge->oeffnenDialoge[0].titel, QStringLiteral("Wähle Lexikon"));
        QCOMPARE(f.dialoge->oeffnenDialoge[0].filter, FileTypes::All());
        QCOMPARE(f.dialoge->oeffnenDialoge[0].ordner,
                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        QCOMPARE(begriffe(f->tabelle()), (QStringList{"B", "A"}));
        QCOMPARE(f->lexikonDatei(), datei);
        QVERIFY(!f->lexChanged());
    }

    void oeffnen_abgebrochen()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->tabelle().appendRow(u"bleibt");
        f->_fileLexikonOeffnen_Action();
        QCOMPARE(begriffe(f->tabelle()), QStringList{"bleibt"});
        QVERIFY(f->lexikonDatei().isEmpty());
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
    }

    void oeffnen_abgewiesen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("wrong header") << "fremd.txt" << QByteArray("Hallo\nWelt\n") << "Falsche Daten";
        QTest::newRow("empty file") << "leer.lex" << QByteArray() << "Falsche Daten";
        QTest::newRow("binary") << "bild.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << "Falsche Daten";
        QTest::newRow("folder") << "ordner" << QByteArray() << "Lexikon konnte nicht geöffnet werden";
    }

    void oeffnen_abgewiesen()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, hinweis);
        QTemporaryDir ordner;
        const QString aktuell = ordner.filePath(QStringLiteral("Lexikon.LEX"));
        schreibe(aktuell, Kopf + "\nAbt\n");
        Fenster f(ordner.path());
        f->setLexChanged(true);
        const QString fremd = ordner.filePath(name);
        if (name == u"ordner")
            QVERIFY(QDir(ordner.path()).mkdir(name));
        else
            schreibe(fremd, inhalt);
        f.dialoge->oeffnenAntworten.push_back(fremd);
        f->_fileLexikonOeffnen_Action();
        QCOMPARE(f.dialoge->hinweise, QStringList{hinweis});
        QCOMPARE(begriffe(f->tabelle()), QStringList{"Abt"});
        QVERIFY(f->lexChanged());
        QCOMPARE(f->lexikonDatei(), aktuell);
    }

    void oeffnen_windows1252()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        const QString datei = ordner.filePath(QStringLiteral("alt.lex"));
        schreibe(datei, "Stammgeflecht - Lexikondatei\r\n\r\nM\xFChle#\xC4hre##\r\n");
        f.dialoge->oeffnenAntworten.push_back(datei);
        f->_fileLexikonOeffnen_Action();
        QCOMPARE(f->tabelle().cell(0, 0), u"Mühle");
        QCOMPARE(f->tabelle().cell(0, 1), u"Ähre");
        QCOMPARE(f.dialoge->hinweise.size(), 1);
        QVERIFY(f.dialoge->hinweise[0].contains(u"Windows-1252"));
        // Saved as UTF-8.
        f->_fileLexikonsichern_Action();
        QCOMPARE(lies(datei), Kopf + "\n" + QStringLiteral("Mühle#Ähre##").toUtf8() + "\n");
    }

    // ---- Saving ----

    void sichern_leereTabelle_schreibtZweiZeilen()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->setLexChanged(true);
        f->_fileLexikonsichern_Action();
        QCOMPARE(lies(f->lexikonDatei()), Kopf + "\n");
        QVERIFY(!f->lexChanged());
    }

    void sichern_sortiertUndSchreibtZurueckLesbar()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        LexikonTabelle &t = f->tabelle();
        t.ersetzeAlle({Eintrag(u"Zunft ", u"Gilde\r\nder Handwerker", u"Beruf", u"guild"),
                       Eintrag(u"", u" ", u"", u""), Eintrag(u"Abt", u"Vorsteher", u"", u"abbot")});
        f->setLexChanged(true);
        f->_fileLexikonsichern_Action();
        QCOMPARE(lies(f->lexikonDatei()),
                 Kopf + "\nAbt#Vorsteher##abbot\nZunft#Gilde<br>der Handwerker#Beruf#guild\n");
        QVERIFY(!f->lexChanged());
        QCOMPARE(t.cell(2, 0), u"Zunft "); // the table keeps its spaces

        Fenster wieder(ordner.path());
        QCOMPARE(begriffe(wieder->tabelle()), (QStringList{"Abt", "Zunft"}));
        QCOMPARE(wieder->tabelle().cell(1, 1), u"Gilde\nder Handwerker");
    }

    void sichernAls_abgebrochen_laesstDenLexikonGeaendert()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->tabelle().appendRow(u"neu");
        f->setLexChanged(true);
        f->_fileLexikonsichernals_Action();
        QCOMPARE(f.dialoge->sichernDialoge.size(), 1);
        QCOMPARE(f.dialoge->sichernDialoge[0].ordner, FileTypes::StandardDatei);
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("Lexikon.LEX"))));
        QVERIFY(f->lexChanged());
        QVERIFY(f->lexikonDatei().isEmpty());

        // The next save asks again; the chosen file stays current.
        const QString ziel = ordner.filePath(QStringLiteral("neu.lex"));
        f.dialoge->sichernAntworten.push_back(ziel);
        f->_fileLexikonsichern_Action();
        QCOMPARE(f.dialoge->sichernDialoge.size(), 2);
        QCOMPARE(f->lexikonDatei(), ziel);
        QVERIFY(!f->lexChanged());
        f->tabelle().appendRow(u"noch");
        f->_fileLexikonsichern_Action();
        QCOMPARE(f.dialoge->sichernDialoge.size(), 2);
        QCOMPARE(lies(ziel), Kopf + "\nneu###\nnoch###\n");
    }

    void sichernKnopf_mitAltZeigtDenDialog()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        QPushButton *sichern = f.knopf("sichern");
        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(Qt::AltModifier); });
        f->Timer1_Action();
        QCOMPARE(sichern->text(), QStringLiteral("Sichern als"));
        QCOMPARE(f.knopf("PushButton1")->text(), QStringLiteral("Lexikon hinzu"));
        const QString ziel = ordner.filePath(QStringLiteral("als.lex"));
        f.dialoge->sichernAntworten.push_back(ziel);
        f->setLexChanged(true);
        sichern->click();
        QCOMPARE(f.dialoge->sichernDialoge.size(), 1);
        QCOMPARE(lies(ziel), Kopf + "\n");
        QVERIFY(!f->lexChanged());
        QCOMPARE(sichern->text(), QStringLiteral("Lexikon sichern"));
        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(); });
        f->Timer1_Action();
        QCOMPARE(f.knopf("PushButton1")->text(), QStringLiteral("Lexikon laden"));
        QCOMPARE(sichern->text(), QStringLiteral("Lexikon sichern"));
    }

    void sichernKnopf_nachHinweisWiederBereit()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        // A folder in place of the file: no writable file results.
        const QString ziel = ordner.filePath(QStringLiteral("ordner.lex"));
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner.lex")));
        f->setLexikonDatei(ziel);
        f->setLexChanged(true);
        QPushButton *sichern = f.knopf("sichern");
        sichern->click();
        QCOMPARE(f.dialoge->hinweise, QStringList{"Datei konnte nicht zum Schreiben geöffnet werden!"});
        QVERIFY(f->lexChanged());
        QVERIFY(sichern->isEnabled());
        QCOMPARE(sichern->text(), QStringLiteral("Lexikon sichern"));
    }

    void sichern_schreibgeschuetzteDatei()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Lexikon.LEX"));
        const QByteArray alt = Kopf + "\nalt###\n";
        schreibe(datei, alt);
        QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        bool gestartet = false;
        const QStringList aus = sichernOhneVorrechte(datei, &gestartet);
        if (!gestartet)
            QSKIP("setpriv cannot drop the permission overrides here");
        QCOMPARE(aus, (QStringList{"Meldung: Die Datei ist schreibgeschützt!", "LexChanged=1"}));
        QCOMPARE(lies(datei), alt);
    }

    void sichern_ordnerNichtBeschreibbar()
    {
        QTemporaryDir ordner;
        const QString unter = ordner.filePath(QStringLiteral("nur-lesen"));
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("nur-lesen")));
        const QString datei = unter + QStringLiteral("/Lexikon.LEX");
        schreibe(datei, Kopf + "\nalt###\n");
        QVERIFY(QFile::setPermissions(unter, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser
                                                 | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                 | QFile::ExeOther));
        bool gestartet = false;
        const QStringList aus = sichernOhneVorrechte(datei, &gestartet);
        QFile::setPermissions(unter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!gestartet)
            QSKIP("setpriv cannot drop the permission overrides here");
        QCOMPARE(aus, (QStringList{"Meldung: Sie haben keine Schreibrechte im Verzeichnis für die Lexikondatei. "
                                   "Bitte sichern Sie das Lexikon in einem anderen Verzeichnis.",
                                   "LexChanged=1"}));
        QCOMPARE(lies(datei), Kopf + "\nalt###\n");
        QCOMPARE(QDir(unter).entryList(QDir::Files | QDir::Hidden), QStringList{"Lexikon.LEX"});
    }

    void sichern_vollePlatte()
    {
        QTemporaryDir ordner;
        const KleinesDateisystem fs(ordner.path());
        if (!fs.ok())
            QSKIP("a small tmpfs cannot be mounted here");
        const QString datei = ordner.filePath(QStringLiteral("Lexikon.LEX"));
        const QByteArray alt = Kopf + "\nalt#bleibt##\n";
        schreibe(datei, alt);
        Fenster f(ordner.path());
        LexikonTabelle::Zeilen viele;
        for (int i = 0; i < 2000; ++i)
            viele.emplace_back(QStringLiteral("Begriff %1").arg(i, 5, 10, QChar(u'0')), QString(60, u'x'), u"", u"");
        f->tabelle().ersetzeAlle(std::move(viele));
        f->setLexChanged(true);
        f->_fileLexikonsichern_Action();
        QCOMPARE(f.dialoge->hinweise, QStringList{"Datei konnte nicht gesichert werden!"});
        QVERIFY(f->lexChanged());
        QCOMPARE(lies(datei), alt);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Lexikon.LEX"});
        QCOMPARE(f->tabelle().rowCount(), 2000);
    }

    // ---- The save question ----

    void speicherfrage_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geschlossen");
        QTest::addColumn<bool>("geschrieben");
        QTest::newRow("Abbrechen") << int(Dialoge::Antwort::Abbrechen) << false << false;
        QTest::newRow("Nicht sichern") << int(Dialoge::Antwort::NichtSichern) << true << false;
        QTest::newRow("Sichern") << int(Dialoge::Antwort::Sichern) << true << true;
    }

    void speicherfrage()
    {
        QFETCH(int, antwort);
        QFETCH(bool, geschlossen);
        QFETCH(bool, geschrieben);
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->show();
        f->tabelle().appendRow(u"Zunft");
        f->tabelle().appendRow(u"Abt");
        f->setLexChanged(true);
        f.dialoge->antworten.push_back(Dialoge::Antwort(antwort));
        QCOMPARE(f->close(), geschlossen);
        QCOMPARE(f.dialoge->speicherfragen, 1);
        QCOMPARE(f->isVisible(), !geschlossen);
        QCOMPARE(f->lexChanged(), true);
        // "Sichern" writes the rows in their current order, unsorted.
        QCOMPARE(lies(f->lexikonDatei()), geschrieben ? Kopf + "\nZunft###\nAbt###\n" : QByteArray("<missing>"));
    }

    void speicherfrage_sichernOhneDatei_bleibtOffen()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->show();
        f->setLexikonDatei(QString());
        f->setLexChanged(true);
        f.dialoge->antworten.push_back(Dialoge::Antwort::Sichern);
        QVERIFY(!f->close()); // the save dialog was cancelled: nothing is lost
        QVERIFY(f->isVisible());
        QCOMPARE(f.dialoge->sichernDialoge.size(), 1);
    }

    void escapeSchliesst()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
        f->setLexChanged(true);
        QTest::keyClick(f.w.get(), Qt::Key_Escape);
        QCOMPARE(f.dialoge->speicherfragen, 1);
        QVERIFY(f->isVisible()); // "Abbrechen"
        f->setLexChanged(false);
        QTest::keyClick(f.w.get(), Qt::Key_Escape);
        QVERIFY(!f->isVisible());
    }

    // ---- Merging ----

    void hinzu_sortiertUndEntferntDoppelte()
    {
        QTemporaryDir ordner;
        const QString aktuell = ordner.filePath(QStringLiteral("Lexikon.LEX"));
        schreibe(aktuell, Kopf + "\nTaufe#Sakrament##\nAbt#Vorsteher##\n");
        Fenster f(ordner.path());
        const QString zweite = ordner.filePath(QStringLiteral("zweite.lex"));
        schreibe(zweite, Kopf + "\nabt#vorsteher##\nAbt#anders##\nZunft#Gilde##\n");
        f.dialoge->oeffnenAntworten.push_back(zweite);
        f->_fileLexikonhinzu_Action();
        QCOMPARE(f.dialoge->oeffnenDialoge.size(), 1);
        QCOMPARE(f->tabelle().rowCount(), 4);
        const QStringList r = begriffe(f->tabelle());
        QCOMPARE(r.mid(2), (QStringList{"Taufe", "Zunft"}));
        QVERIFY(f->lexChanged());
        QCOMPARE(f->lexikonDatei(), aktuell);
        QCOMPARE(f->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("4"));

        // Merging the same file again: copies that become neighbours go. Of the Abt rows only
        // neighbours are compared, so copies with another Abt between them stay.
        f.dialoge->oeffnenAntworten.push_back(zweite);
        f->_fileLexikonhinzu_Action();
        QCOMPARE(begriffe(f->tabelle()), (QStringList{"Abt", "Abt", "abt", "Abt", "Taufe", "Zunft"}));
    }

    void hinzu_falscheKopfzeile_aendertNichts()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->tabelle().appendRow(u"b");
        f->tabelle().appendRow(u"a");
        const QString fremd = ordner.filePath(QStringLiteral("fremd.lex"));
        schreibe(fremd, "falsch\nx\n");
        f.dialoge->oeffnenAntworten.push_back(fremd);
        const QString vorher = f->lexikonDatei();
        f->_fileLexikonhinzu_Action();
        QCOMPARE(f.dialoge->hinweise, QStringList{"Falsche Daten"});
        QCOMPARE(begriffe(f->tabelle()), (QStringList{"b", "a"}));
        QVERIFY(!f->lexChanged());
        QCOMPARE(f->lexikonDatei(), vorher);
    }

    void ladeKnopf_mitAltFuegtHinzu()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->tabelle().appendRow(u"b");
        const QString zweite = ordner.filePath(QStringLiteral("zweite.lex"));
        schreibe(zweite, Kopf + "\na\n");
        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(Qt::AltModifier); });
        f->Timer1_Action();
        f.dialoge->oeffnenAntworten.push_back(zweite);
        const QString vorher = f->lexikonDatei();
        f.knopf("PushButton1")->click();
        QCOMPARE(begriffe(f->tabelle()), (QStringList{"a", "b"}));
        QCOMPARE(f->lexikonDatei(), vorher);

        Plattform::setzeTasten([] { return Qt::KeyboardModifiers(); });
        f->Timer1_Action();
        f.dialoge->oeffnenAntworten.push_back(zweite);
        f.knopf("PushButton1")->click();
        QCOMPARE(begriffe(f->tabelle()), QStringList{"a"});
        QCOMPARE(f->lexikonDatei(), zweite);
    }

    // ---- Rows ----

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
        QCOMPARE(f.knopf("loeschen")->text(), QStringLiteral("Zeilen löschen"));
        f.knopf("loeschen")->click();
        QCOMPARE(begriffe(f->tabelle()), (QStringList{"0", "1", "3", "4", "6", "8", "9"}));
        QVERIFY(!f.knopf("loeschen")->isEnabled());
    }

    // ---- Duplicates ----

    void doppelteBefehle_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QStringList>("rest");
        QTest::addColumn<int>("piepser");
        const QStringList alle{"Taufe|x", "abt|1", "Abt|1", "Zunft|", "abt|2"};
        QTest::newRow("next duplicate") << Lexikon::NaechsterDoppelterText << alle << 0;
        QTest::newRow("duplicate terms") << Lexikon::DoppelteBegriffeText
                                         << QStringList{"abt|1", "Taufe|x", "Zunft|"} << 0;
        QTest::newRow("duplicate entries") << Lexikon::DoppelteEintraegeText
                                           << QStringList{"abt|1", "abt|2", "Taufe|x", "Zunft|"} << 0;
        QTest::newRow("other text") << QStringLiteral("Entferne alles") << alle << 0;
    }

    void doppelteBefehle()
    {
        QFETCH(QString, befehl);
        QFETCH(QStringList, rest);
        QFETCH(int, piepser);
        int gepiept = 0;
        Plattform::setzePiepen([&gepiept] { ++gepiept; });
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->tabelle().ersetzeAlle({Eintrag(u"Taufe", u"x", u"", u""), Eintrag(u"abt", u"1", u"", u""),
                                  Eintrag(u"Abt", u"1", u"", u""), Eintrag(u"Zunft", u"", u"", u""),
                                  Eintrag(u"abt", u"2", u"", u"")});
        f->ContextualMenuAction(befehl);
        QStringList jetzt;
        for (qint64 i = 0; i < f->tabelle().rowCount(); ++i)
            jetzt << f->tabelle().cell(i, 0) + u'|' + f->tabelle().cell(i, 1);
        QCOMPARE(jetzt, rest);
        QCOMPARE(gepiept, piepser);
        QVERIFY(!f->lexChanged());
        if (befehl == Lexikon::NaechsterDoppelterText)
            QCOMPARE(f->liste()->ersteAusgewaehlte(), 1); // rows 1 and 2: abt and Abt
        Plattform::setzePiepen({});
    }

    void naechsterDoppelter_amEndePiepst()
    {
        int gepiept = 0;
        Plattform::setzePiepen([&gepiept] { ++gepiept; });
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        f->tabelle().ersetzeAlle({Eintrag(u"a", u"", u"", u""), Eintrag(u"A", u"", u"", u""), Eintrag(u"b", u"", u"", u"")});
        f->liste()->waehleZeile(2);
        f->NaechsterDoppelterBegriff();
        QCOMPARE(gepiept, 1);
        QCOMPARE(f->liste()->ersteAusgewaehlte(), 2);
        Plattform::setzePiepen({});
    }

    void zeilenzahlFolgtDemTimer()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        auto *zahl = f->findChild<QLabel *>(QStringLiteral("Label2"));
        f->tabelle().appendRow(u"a");
        QTRY_COMPARE(zahl->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(DateiTest)
#include "tst_datei.moc"
