// Saving the lexicon: what is written, "Sichern als", and every way a save can fail while
// the former file survives.

#include "lexicon/FileTypes.h"

#include "TabellenText.h"
#include "TestDateien.h"
#include "TestFenster.h"

#include <QDir>
#include <QProcess>

#include <sys/mount.h>

using namespace Qt::StringLiterals;

namespace {

// A small file system that is full after a few kilobytes; unmounted again when done.
class KleinesDateisystem
{
public:
    explicit KleinesDateisystem(const QString &pfad, const char *groesse = "64k") : m_pfad(pfad.toLocal8Bit())
    {
        m_ok = ::mount("tmpfs", m_pfad.constData(), "tmpfs", 0, QByteArray("size=").append(groesse).constData()) == 0;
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
    p.start(u"setpriv"_s,
            {u"--bounding-set=-dac_override,-dac_read_search,-fowner"_s, QString::fromUtf8(DATEI_KIND), datei});
    *gestartet = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

using fenstertest::Fenster;

class SichernTest : public QObject
{
    Q_OBJECT

private slots:
    // Another program rewrote the file after it was loaded: saving asks before it replaces
    // that version; "Abbrechen" keeps the other version and the change flag.
    void sichern_fremdGeaendert_fragtVorDemUeberschreiben_data()
    {
        QTest::addColumn<bool>("ueberschreiben");
        QTest::newRow("overwrite") << true;
        QTest::newRow("keep the other version") << false;
    }
    void sichern_fremdGeaendert_fragtVorDemUeberschreiben()
    {
        QFETCH(bool, ueberschreiben);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        schreibe(datei, Kopf + "\nAbt###\n");
        Fenster f(ordner.path());
        QCOMPARE(begriffe(f->tabelle()), QStringList{u"Abt"_s});
        const QByteArray fremd = Kopf + "\nAbt###\nFremd###\n";
        schreibe(datei, fremd);
        f->tabelle().appendRow(u"Eigen");
        f->setLexChanged(true);
        f.dialoge->ueberschreibAntworten.push_back(ueberschreiben);
        f->_fileLexikonsichern_Action();
        QCOMPARE(f.dialoge->ueberschreibFragen, QStringList{datei});
        QCOMPARE(lies(datei), ueberschreiben ? Kopf + "\nAbt###\nEigen###\n" : fremd);
        QCOMPARE(f->lexChanged(), !ueberschreiben);
    }

    // The window's own saves and an untouched file ask nothing.
    void sichern_eigeneVersion_fragtNicht()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        schreibe(datei, Kopf + "\nAbt###\n");
        Fenster f(ordner.path());
        for (const char16_t *begriff : {u"Ahne", u"Zunft"}) {
            f->tabelle().appendRow(QStringView(begriff));
            f->setLexChanged(true);
            f->_fileLexikonsichern_Action();
            QVERIFY(!f->lexChanged());
        }
        QVERIFY(f.dialoge->ueberschreibFragen.isEmpty());
        QCOMPARE(lies(datei), Kopf + "\nAbt###\nAhne###\nZunft###\n");
        // Saved under another name, the next save there asks nothing either.
        const QString andere = ordner.filePath(u"Andere.LEX"_s);
        f.dialoge->sichernAntworten.push_back(andere);
        f->_fileLexikonsichernals_Action();
        f->_fileLexikonsichern_Action();
        QVERIFY(f.dialoge->ueberschreibFragen.isEmpty());
        QCOMPARE(lies(andere), lies(datei));
    }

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
        t.ersetzeAlle({Eintrag(u"Zunft ", u"Gilde\r\nder Handwerker", u"Beruf", u"guild"), Eintrag(u"", u" ", u"", u""),
                       Eintrag(u"Abt", u"Vorsteher", u"", u"abbot")});
        f->setLexChanged(true);
        f->_fileLexikonsichern_Action();
        QCOMPARE(lies(f->lexikonDatei()), Kopf + "\nAbt#Vorsteher##abbot\nZunft#Gilde<br>der Handwerker#Beruf#guild\n");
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
        QCOMPARE(f.dialoge->sichernDialoge[0].ordner, FileTypes::StandardDatei.toString());
        QVERIFY(!QFile::exists(ordner.filePath(u"Lexikon.LEX"_s)));
        QVERIFY(f->lexChanged());
        QVERIFY(f->lexikonDatei().isEmpty());

        // The next save asks again; the chosen file stays current.
        const QString ziel = ordner.filePath(u"neu.lex"_s);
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

    void sichernKnopf_nachHinweisWiederBereit()
    {
        QTemporaryDir ordner;
        Fenster f(ordner.path());
        // A folder in place of the file: no writable file results.
        const QString ziel = ordner.filePath(u"ordner.lex"_s);
        QVERIFY(QDir(ordner.path()).mkdir(u"ordner.lex"_s));
        f->setLexikonDatei(ziel);
        f->setLexChanged(true);
        QPushButton *sichern = f.knopf("sichern");
        sichern->click();
        QCOMPARE(f.dialoge->hinweise, QStringList{"Datei konnte nicht zum Schreiben geöffnet werden!"});
        QVERIFY(f->lexChanged());
        QVERIFY(sichern->isEnabled());
        QCOMPARE(sichern->text(), u"Lexikon sichern"_s);
    }

    // A link in the lexicon's place that leads to no file is not replaced by a file of
    // its own: the save says why and the lexicon stays changed.
    void sichern_verweisOhneDatei_laesstDenVerweis_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("loop") << u"Lexikon.LEX"_s;
        QTest::newRow("dangling") << u"fehlt.LEX"_s;
        QTest::newRow("folder") << u"."_s;
    }
    void sichern_verweisOhneDatei_laesstDenVerweis()
    {
        QFETCH(QString, ziel);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(QFile::link(ordner.filePath(ziel), datei));
        Fenster f;
        f->setLexikonDatei(datei);
        f.fuelle({u"Abt"_s});
        f->setLexChanged(true);
        f->_fileLexikonsichern_Action();
        QCOMPARE(f.dialoge->hinweise, QStringList{u"Die Lexikondatei ist ein Verweis, der auf keine Datei führt: "_s
                                                  + QDir::toNativeSeparators(datei)});
        QVERIFY(f->lexChanged());
        QCOMPARE(QFile::symLinkTarget(datei), QFileInfo(ordner.filePath(ziel)).absoluteFilePath());
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"Lexikon.LEX"_s});
    }

    // A link to a lexicon stays a link: the save replaces the file it leads to.
    void sichern_verweisAufDatei_ersetztDieDatei()
    {
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(u"echt"_s));
        const QString echt = ordner.filePath(u"echt/Ahnen.LEX"_s);
        schreibe(echt, Kopf + "\nalt###\n");
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(QFile::link(echt, datei));
        Fenster f(ordner.path());
        f->setLexikonDatei(datei);
        f->LexikonLaden();
        QCOMPARE(begriffe(f->tabelle()), QStringList{u"alt"_s});
        f->tabelle().setCell(0, 0, u"neu"_s);
        f->_fileLexikonsichern_Action();
        QVERIFY(f.dialoge->alleMeldungen().isEmpty());
        QVERIFY(!f->lexChanged());
        QCOMPARE(QFile::symLinkTarget(datei), echt);
        QCOMPARE(lies(echt), Kopf + "\nneu###\n");
        QCOMPARE(f.dialoge->ueberschreibFragen, QStringList());
    }

    void sichern_schreibgeschuetzteDatei()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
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
        const QString unter = ordner.filePath(u"nur-lesen"_s);
        QVERIFY(QDir(ordner.path()).mkdir(u"nur-lesen"_s));
        const QString datei = unter + u"/Lexikon.LEX"_s;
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

    // A disk that fills up while the lexicon is written: in its first block, or while the
    // lines of a later block are being made and an earlier one is being written.
    void sichern_vollePlatte_data()
    {
        QTest::addColumn<QByteArray>("platte");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("full after a few kilobytes") << QByteArray("64k") << 2000;
        QTest::newRow("full in the second of several blocks") << QByteArray("6m") << 120'000;
    }
    void sichern_vollePlatte()
    {
        QFETCH(QByteArray, platte);
        QFETCH(int, zeilen);
        QTemporaryDir ordner;
        const KleinesDateisystem fs(ordner.path(), platte.constData());
        if (!fs.ok())
            QSKIP("a small tmpfs cannot be mounted here");
        const QString datei = ordner.filePath(u"Lexikon.LEX"_s);
        const QByteArray alt = Kopf + "\nalt#bleibt##\n";
        schreibe(datei, alt);
        Fenster f(ordner.path());
        Zeilenspeicher viele;
        for (int i = 0; i < zeilen; ++i)
            viele.emplace_back(u"Begriff %1"_s.arg(i, 6, 10, QChar(u'0')), QString(60, u'x'), u"", u"");
        f->tabelle().ersetzeAlle(std::move(viele));
        f->setLexChanged(true);
        f->_fileLexikonsichern_Action();
        QCOMPARE(f.dialoge->hinweise, QStringList{"Datei konnte nicht gesichert werden!"});
        QVERIFY(f->lexChanged());
        QCOMPARE(lies(datei), alt);
        // Nothing of the save is left; the lock is the window's, which still has the file open.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{".~lock.Lexikon.LEX#", "Lexikon.LEX"}));
        QCOMPARE(f->tabelle().rowCount(), zeilen);
    }
};

QTEST_MAIN(SichernTest)
#include "tst_sichern.moc"
