#include "lexicon/SichereDatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

    void ordnerFehlt_oeffnenScheitert()
    {
        QTemporaryDir ordner;
        SichereDatei d(ordner.filePath(u"fehlt/Lexikon.LEX"_s));
        QVERIFY(!d.oeffnen());
    }
};

QTEST_GUILESS_MAIN(SichereDateiTest)
#include "tst_sicheredatei.moc"
