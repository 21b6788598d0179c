#include "lexicon/SichereDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A device that takes some bytes and then fails, as a full disk does.
class ScheiterndeDatei final : public SichereDatei
{
public:
    ScheiterndeDatei(const QString &pfad, qint64 bisZumFehler) : SichereDatei(pfad), m_rest(bisZumFehler) {}

protected:
    qint64 schreibeBlock(QSaveFile &datei, QByteArrayView bytes) override
    {
        if (m_rest <= 0)
            return -1;
        const qint64 n = std::min<qint64>(m_rest, bytes.size());
        m_rest -= n;
        return SichereDatei::schreibeBlock(datei, bytes.first(n));
    }

private:
    qint64 m_rest;
};

// A disk whose sync fails: the bytes were written but cannot be made sure of.
class SyncScheitert final : public SichereDatei
{
public:
    using SichereDatei::SichereDatei;

protected:
    bool synchronisiere(int) override { return false; }
};

// Records the folder sync and what the target held at that moment; may make it fail.
class OrdnerSync final : public SichereDatei
{
public:
    OrdnerSync(const QString &pfad, bool gelingt) : SichereDatei(pfad), m_pfad(pfad), m_gelingt(gelingt) {}

    QStringList ordner;
    QByteArray zielDabei;

protected:
    bool synchronisiereOrdner(const QString &o) override
    {
        ordner << o;
        QFile f(m_pfad);
        zielDabei = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        return m_gelingt && SichereDatei::synchronisiereOrdner(o);
    }

private:
    QString m_pfad;
    bool m_gelingt;
};

// A file system without anonymous temporary files: the temporary file has a name.
class BenannteTemporaere final : public SichereDatei
{
public:
    BenannteTemporaere(const QString &pfad, QString temporaer) : SichereDatei(pfad), m_temporaer(std::move(temporaer))
    {}

protected:
    QString temporaererPfad(int) const override { return m_temporaer; }

private:
    QString m_temporaer;
};

// A save that is killed right before its temporary file takes the target's place.
class StirbtVorDemErsetzen final : public SichereDatei
{
public:
    using SichereDatei::SichereDatei;

protected:
    bool ersetze(const QString &, const QString &) override { ::_exit(3); }
};

// Shows what the real lookup finds for an open file.
class TemporaererPfad final : public SichereDatei
{
public:
    using SichereDatei::SichereDatei;
    QString fuer(int handle) const { return temporaererPfad(handle); }
};

void schreibeDatei(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(pfad));
    QCOMPARE(f.write(bytes), bytes.size());
}

struct stat statVon(const QString &pfad)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class SichereDateiTest : public QObject
{
    Q_OBJECT

private slots:
    void schreibtUndErsetzt()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        {
            QFile alt(pfad);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        SichereDatei d(pfad);
        QVERIFY(d.oeffnen());
        QVERIFY(d.schreiben("neuer Inhalt"));
        QVERIFY(d.abschliessen());
        QCOMPARE(inhalt(pfad), QByteArray("neuer Inhalt"));
        // rw-r----- as before, not the default rw-r--r--
        QCOMPARE(QFile::permissions(pfad) & 0x0FFF, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{"Lexikon.LEX"});
    }

    // The new file has the former file's permission bits exactly, also when root saves a
    // read-only file (Qt would count root's right to write as the owner's).
    void ersetzt_behaeltDieRechte_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("0444 read-only") << 0444;
        QTest::newRow("0640") << 0640;
        QTest::newRow("0604") << 0604;
        QTest::newRow("0400 owner reads only") << 0400;
        QTest::newRow("0000 nobody") << 0000;
        QTest::newRow("0755") << 0755;
        QTest::newRow("02640 set-group-ID") << 02640;
        QTest::newRow("04755 set-user-ID") << 04755;
        QTest::newRow("01644 sticky") << 01644;
        QTest::newRow("06750 both set-IDs") << 06750;
    }
    void ersetzt_behaeltDieRechte()
    {
        QFETCH(int, modus);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        {
            QFile alt(pfad);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        QCOMPARE(::chmod(QFile::encodeName(pfad).constData(), mode_t(modus)), 0);
        if (::geteuid() != 0 && (modus & 0200) == 0)
            QSKIP("Only root can replace a file it may not write here");
        SichereDatei d(pfad);
        QVERIFY(d.oeffnen());
        QVERIFY(d.schreiben("neu"));
        QVERIFY(d.abschliessen());
        QCOMPARE(inhalt(pfad), QByteArray("neu"));
        QCOMPARE(int(statVon(pfad).st_mode & 07777), modus);
    }

    // Root saving another user's file leaves it that user's, in that user's group.
    void ersetztAlsRoot_behaeltBesitzerUndGruppe()
    {
        if (::geteuid() != 0)
            QSKIP("Only root can give a file to another user");
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        {
            QFile alt(pfad);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        QCOMPARE(::chown(QFile::encodeName(pfad).constData(), 4321, 4322), 0);
        QCOMPARE(::chmod(QFile::encodeName(pfad).constData(), 0640), 0);
        SichereDatei d(pfad);
        QVERIFY(d.oeffnen());
        QVERIFY(d.schreiben("neu"));
        QVERIFY(d.abschliessen());
        QCOMPARE(inhalt(pfad), QByteArray("neu"));
        const struct stat st = statVon(pfad);
        QCOMPARE(st.st_uid, uid_t(4321));
        QCOMPARE(st.st_gid, gid_t(4322));
        QCOMPARE(int(st.st_mode & 07777), 0640);
    }

    // When the written bytes cannot be synced to the disk, the save fails and the former
    // file stays as it was, with no temporary file left.
    void syncFehler_laesstDieAlteDateiUnberuehrt_data()
    {
        QTest::addColumn<QByteArray>("neu");
        QTest::newRow("a few bytes") << QByteArray("neu");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("more than a buffer") << QByteArray(100'000, 'x');
    }
    void syncFehler_laesstDieAlteDateiUnberuehrt()
    {
        QFETCH(QByteArray, neu);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        const QByteArray alt = "Stammgeflecht - Lexikondatei\n\nalt#bleibt##\n";
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(alt);
        }
        SyncScheitert d(pfad);
        QVERIFY(d.oeffnen());
        QVERIFY(d.schreiben(neu));
        QVERIFY(!d.abschliessen());
        QCOMPARE(inhalt(pfad), alt);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Lexikon.LEX"});
    }

    // The folder is synced once the new file is in place; a save whose folder cannot be
    // synced is not reported as done.
    void ordnerSync_nachDemErsetzen_data()
    {
        QTest::addColumn<bool>("gelingt");
        QTest::newRow("synced") << true;
        QTest::newRow("sync fails") << false;
    }
    void ordnerSync_nachDemErsetzen()
    {
        QFETCH(bool, gelingt);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        OrdnerSync d(pfad, gelingt);
        QVERIFY(d.oeffnen());
        QVERIFY(d.schreiben("neu"));
        QCOMPARE(d.abschliessen(), gelingt);
        QCOMPARE(d.ordner, QStringList{QFileInfo(pfad).absolutePath()});
        QCOMPARE(d.zielDabei, QByteArray("neu"));
    }

    void schreibfehler_laesstDieAlteDateiUnberuehrt()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        const QByteArray alt = "Stammgeflecht - Lexikondatei\n\nalt#bleibt##\n";
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(alt);
        }
        ScheiterndeDatei d(pfad, 10);
        QVERIFY(d.oeffnen());
        QVERIFY(!d.schreiben(QByteArray(100'000, 'x')));
        QVERIFY(!d.abschliessen());
        QCOMPARE(inhalt(pfad), alt);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Lexikon.LEX"});
    }

    void abbrechen_hinterlaesstNichts()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"neu.lex"_s);
        {
            SichereDatei d(pfad);
            QVERIFY(d.oeffnen());
            QVERIFY(d.schreiben("halb"));
            d.abbrechen();
        }
        QVERIFY(!QFile::exists(pfad));
        QVERIFY(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // The real lookup: a named file is found under its name, the anonymous temporary file
    // that this file system gives a save is not.
    void temporaererPfad_benanntOderAnonym()
    {
        QTemporaryDir ordner;
        const QString benannt = ordner.filePath(u"Lexikon.LEX.Ab12Cd"_s);
        QFile f(benannt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        TemporaererPfad d(ordner.filePath(u"Lexikon.LEX"_s));
        QCOMPARE(d.fuer(f.handle()), QFileInfo(benannt).canonicalFilePath());

        QSaveFile anonym(ordner.filePath(u"Lexikon.LEX"_s));
        QVERIFY(anonym.open(QIODevice::WriteOnly));
        if (QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden) != QStringList{u"Lexikon.LEX.Ab12Cd"_s})
            QSKIP("This file system gives no anonymous temporary files");
        QCOMPARE(d.fuer(anonym.handle()), QString());
    }

    // A named temporary file has a note beside it while it is written; the note goes with
    // the save, whether it succeeds or is dropped.
    void benannteTemporaereDatei_hatEineNotizSolangeSieGeschriebenWird_data()
    {
        QTest::addColumn<bool>("abschliessen");
        QTest::newRow("saved") << true;
        QTest::newRow("dropped") << false;
    }
    void benannteTemporaereDatei_hatEineNotizSolangeSieGeschriebenWird()
    {
        QFETCH(bool, abschliessen);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        const QString temporaer = ordner.filePath(u"Lexikon.LEX.Ab12Cd"_s);
        schreibeDatei(temporaer, "wie von der Speicherung angelegt");
        const QString notiz = ordner.filePath(u".Lexikon.LEX.Ab12Cd.sichern"_s);
        {
            BenannteTemporaere d(pfad, temporaer);
            QVERIFY(d.oeffnen());
            QVERIFY(QFile::exists(notiz));
            QCOMPARE(inhalt(notiz).split('\n').value(1), QByteArray::number(qint64(::getpid())));
            QVERIFY(d.schreiben("neu"));
            if (abschliessen)
                QVERIFY(d.abschliessen());
            else
                d.abbrechen();
            QVERIFY(!QFile::exists(notiz));
        }
        QCOMPARE(QFile::exists(pfad), abschliessen);
    }

    // What a killed save left is removed at the next save of the same file: the temporary
    // files whose writer is gone, and nothing else.
    void resteEinesAbgebrochenenSicherns_werdenBeimNaechstenEntfernt()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        const QByteArray tot = host + "\n2147483646\n"; // beyond any process number
        const QByteArray lebt = host + '\n' + QByteArray::number(qint64(::getpid())) + '\n';
        schreibeDatei(pfad, "alt");
        // killed mid-write: removed with its note
        schreibeDatei(ordner.filePath(u"Lexikon.LEX.Ab12Cd"_s), "Stammgeflecht - Lexikondatei\n\nhal");
        schreibeDatei(ordner.filePath(u".Lexikon.LEX.Ab12Cd.sichern"_s), tot);
        // killed before the note was written: removed as well
        schreibeDatei(ordner.filePath(u"Lexikon.LEX.Kk00Kk"_s), "");
        schreibeDatei(ordner.filePath(u".Lexikon.LEX.Kk00Kk.sichern"_s), "");
        // a save that is still running here, or on another machine: stays
        schreibeDatei(ordner.filePath(u"Lexikon.LEX.Xy98Zz"_s), "laeuft");
        schreibeDatei(ordner.filePath(u".Lexikon.LEX.Xy98Zz.sichern"_s), lebt);
        schreibeDatei(ordner.filePath(u"Lexikon.LEX.Qq11Ww"_s), "laeuft anderswo");
        schreibeDatei(ordner.filePath(u".Lexikon.LEX.Qq11Ww.sichern"_s), "ein-anderer-rechner\n1\n");
        // an anonymous file named for its rename, its writer gone: removed; still at work
        // here or on another machine: stays
        const QByteArray rechner = QSysInfo::machineHostName().toUtf8();
        schreibeDatei(ordner.filePath(u".Lexikon.LEX.AbCdEf.2147483646."_s + rechner + u".sichern"_s), "halb");
        schreibeDatei(ordner.filePath(u".Lexikon.LEX.GhIjKl.%1."_s.arg(::getpid()) + rechner + u".sichern"_s),
                      "laeuft");
        schreibeDatei(ordner.filePath(u".Lexikon.LEX.MnOpQr.1.ein-anderer-rechner.sichern"_s), "laeuft anderswo");
        // the user's own files that look alike: stay
        schreibeDatei(ordner.filePath(u"Lexikon.LEX.backup"_s), "Sicherheitskopie");
        schreibeDatei(ordner.filePath(u"Lexikon.LEX.Ab12Cd.alt"_s), "eigene Datei");
        // another file's leftover: stays until that file is saved
        schreibeDatei(ordner.filePath(u"Andere.LEX.Ab12Cd"_s), "fremd");
        schreibeDatei(ordner.filePath(u".Andere.LEX.Ab12Cd.sichern"_s), tot);
        // a note beside a link: the note goes, the link and what it points to stay
        QVERIFY(QFile::link(u"Andere.LEX.Ab12Cd"_s, ordner.filePath(u"Lexikon.LEX.Ln12Ln"_s)));
        schreibeDatei(ordner.filePath(u".Lexikon.LEX.Ln12Ln.sichern"_s), tot);

        SichereDatei d(pfad);
        QVERIFY(d.oeffnen());
        QVERIFY(d.schreiben("neu"));
        QVERIFY(d.abschliessen());

        QStringList bleibt = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        bleibt.sort();
        QStringList erwartet{u".Lexikon.LEX.GhIjKl.%1."_s.arg(::getpid()) + rechner + u".sichern"_s,
                             u".Lexikon.LEX.MnOpQr.1.ein-anderer-rechner.sichern"_s,
                             u".Andere.LEX.Ab12Cd.sichern"_s,
                             u".Lexikon.LEX.Qq11Ww.sichern"_s,
                             u".Lexikon.LEX.Xy98Zz.sichern"_s,
                             u"Andere.LEX.Ab12Cd"_s,
                             u"Lexikon.LEX"_s,
                             u"Lexikon.LEX.Ab12Cd.alt"_s,
                             u"Lexikon.LEX.Ln12Ln"_s,
                             u"Lexikon.LEX.Qq11Ww"_s,
                             u"Lexikon.LEX.Xy98Zz"_s,
                             u"Lexikon.LEX.backup"_s};
        erwartet.sort();
        QCOMPARE(bleibt, erwartet);
        QCOMPARE(inhalt(pfad), QByteArray("neu"));
        QCOMPARE(inhalt(ordner.filePath(u"Andere.LEX.Ab12Cd"_s)), QByteArray("fremd"));
    }

    // When the temporary file cannot take the target's place (another program put a
    // folder there meanwhile), the save is not reported as done and leaves nothing behind.
    void ersetzenScheitert_meldetEsUndHinterlaesstNichts()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        schreibeDatei(pfad, "alt");
        SichereDatei d(pfad);
        QVERIFY(d.oeffnen());
        QVERIFY(d.schreiben("neu"));
        QVERIFY(QFile::remove(pfad));
        QVERIFY(QDir(ordner.path()).mkpath(u"Lexikon.LEX/belegt"_s));
        QVERIFY(!d.abschliessen());
        QVERIFY(QFileInfo(pfad).isDir());
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{u"Lexikon.LEX"_s});
    }

    // A save killed after its temporary file got its name and before it took the target's
    // place leaves the former file whole, and the file beside it has a note: the next save
    // removes both.
    void getoetetVorDemErsetzen_derNaechsteRaeumtAuf()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        schreibeDatei(pfad, "alt");
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            StirbtVorDemErsetzen d(pfad);
            if (!d.oeffnen() || !d.schreiben("neu"))
                ::_exit(1);
            (void)d.abschliessen();
            ::_exit(2); // the temporary file had a name from the start
        }
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 2)
            QSKIP("This file system gives no anonymous temporary files");
        QCOMPARE(WEXITSTATUS(status), 3);
        QCOMPARE(inhalt(pfad), QByteArray("alt"));
        QStringList rest = QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        rest.removeAll(u"Lexikon.LEX"_s);
        QCOMPARE(rest.size(), 1);
        const QRegularExpression name(u"^\\.Lexikon\\.LEX\\.[A-Za-z]{6}\\.%1\\.[A-Za-z0-9.-]+\\.sichern$"_s.arg(kind));
        QVERIFY2(name.match(rest[0]).hasMatch(), qPrintable(rest[0]));
        QCOMPARE(inhalt(ordner.filePath(rest[0])), QByteArray("neu"));

        SichereDatei d(pfad);
        QVERIFY(d.oeffnen());
        QVERIFY(d.schreiben("neuer"));
        QVERIFY(d.abschliessen());
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"Lexikon.LEX"_s});
        QCOMPARE(inhalt(pfad), QByteArray("neuer"));
    }

    void ordnerFehlt_oeffnenScheitert()
    {
        QTemporaryDir ordner;
        SichereDatei d(ordner.filePath(u"fehlt/Lexikon.LEX"_s));
        QVERIFY(!d.oeffnen());
    }
};

QTEST_GUILESS_MAIN(SichereDateiTest)
#include "tst_sicheredatei.moc"
