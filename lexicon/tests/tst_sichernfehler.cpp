// A save that fails for want of memory at any allocation reports the failure and leaves the
// former file as it was (or, past the moment the new file took its place, the whole new one);
// it never hangs, also when the failure meets one of its two threads.
// This test replaces the global operator new, so it is an executable of its own.

#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"

#include "ScheiterndeAllokation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

extern "C" void *__libc_malloc(size_t groesse);
extern "C" void *__libc_realloc(void *p, size_t groesse);

namespace {
// From this size on, a block of the C library's allocator fails, as it does when the memory
// is short; 0: none fails. The text of a row's line grows its buffer that way.
std::atomic<size_t> grosseBloeckeScheitern{0};

bool scheitert(size_t groesse)
{
    const size_t ab = grosseBloeckeScheitern.load();
    return ab > 0 && groesse >= ab;
}
} // namespace

extern "C" void *malloc(size_t groesse) noexcept
{
    if (scheitert(groesse)) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(groesse);
}

extern "C" void *realloc(void *p, size_t groesse) noexcept
{
    if (scheitert(groesse)) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_realloc(p, groesse);
}

class SichernfehlerTest : public QObject
{
    Q_OBJECT

private slots:
    void schreiben_failedAllocation_keepsTheFormerFile()
    {
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(u"Lexikon.LEX"_s);
        const QByteArray alt = "Stammgeflecht - Lexikondatei\n\nalt#bleibt##\n";
        {
            QFile f(ziel);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(alt) == alt.size());
        }
        // Several pieces, so that both threads write.
        LexikonTabelle tabelle;
        Zeilenspeicher zeilen;
        for (int n = 0; n < 100'000; ++n)
            zeilen.emplace_back(u"Begriff %1"_s.arg(n), QString(90, u'b'), u"", u"");
        tabelle.ersetzeAlle(std::move(zeilen));

        auto lies = [&] {
            QFile f(ziel);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const qsizetype zeilenImNeuen = 2 + tabelle.rowCount();
        int fehlschlaege = 0;
        for (long erlaubt = 0;; ++erlaubt) {
            erlaubteAllokationen = erlaubt;
            LexikonDatei::Gesichert g;
            try {
                g = LexikonDatei::schreiben(ziel, tabelle);
            } catch (const std::bad_alloc &) {
                g.status = LexikonDatei::Gesichert::Status::Fehler;
            }
            const bool gescheitert = erlaubteAllokationen.load() < 0;
            erlaubteAllokationen = -1;
            const QByteArray jetzt = lies();
            if (!g.ok()) {
                // Whatever failed, the file is the former one or, when the failure came after
                // the new one took its place, the whole new one: never a part.
                QVERIFY(gescheitert);
                if (jetzt != alt)
                    QCOMPARE(jetzt.count('\n'), zeilenImNeuen);
                else
                    ++fehlschlaege;
                continue;
            }
            // Saved, in spite of a failure or without one: the whole new file.
            QCOMPARE(jetzt.count('\n'), zeilenImNeuen);
            if (!gescheitert)
                break;
            QFile f(ziel);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(alt) == alt.size());
        }
        QVERIFY(fehlschlaege > 0);
    }

    // The error report names the row whose line could not be made, in whichever piece and
    // on whichever thread it lies, and the last row.
    void schreiben_zeileScheitert_nenntIhreZeile_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::newRow("first row") << 0;
        QTest::newRow("in the first piece") << 1'000;
        QTest::newRow("in a later piece") << 60'000;
        QTest::newRow("last row") << 99'999;
    }
    void schreiben_zeileScheitert_nenntIhreZeile()
    {
        QFETCH(int, zeile);
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(u"Lexikon.LEX"_s);
        LexikonTabelle tabelle;
        Zeilenspeicher zeilen;
        for (int n = 0; n < 100'000; ++n) {
            if (n == zeile)
                zeilen.emplace_back(u"Lang", QString(6 << 20, u'x'), u"", u"long");
            else
                zeilen.emplace_back(u"Begriff %1"_s.arg(n), QString(90, u'b'), u"", u"");
        }
        tabelle.ersetzeAlle(std::move(zeilen));

        grosseBloeckeScheitern = 5 << 20;
        const LexikonDatei::Gesichert g = LexikonDatei::schreiben(ziel, tabelle);
        grosseBloeckeScheitern = 0;
        QCOMPARE(g.status, LexikonDatei::Gesichert::Status::Fehler);
        QCOMPARE(g.i, qint64(zeile));
        QCOMPARE(g.bis, qint64(99'999));
        QVERIFY(g.fehlerstelle == u"10"_s || g.fehlerstelle == u"12"_s);
        QVERIFY(!QFile::exists(ziel));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(SichernfehlerTest)
#include "tst_sichernfehler.moc"
