// A save that fails for want of memory at any allocation reports the failure and leaves the
// former file as it was (or, past the moment the new file took its place, the whole new one);
// it never hangs, also when the failure meets one of its two threads.
// This test replaces the global operator new, so it is an executable of its own.

#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"

#include "ScheiterndeAllokation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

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
        LexikonTabelle::Zeilen zeilen;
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
};

QTEST_GUILESS_MAIN(SichernfehlerTest)
#include "tst_sichernfehler.moc"
