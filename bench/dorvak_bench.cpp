// Speed and memory of the lexicon with a large file: loading, sorting, saving, merging,
// deleting many rows, removing duplicates, the typing and button searches and the
// Sunday list. Prints a table of measurements; it asserts nothing and returns 0.
//
//   dorvak_bench [entries]     (default 1000000)
//
// The peak memory of a load is measured in a fresh child process: the benchmark starts
// itself again with --kind-kern FILE or --kind-fenster FILE.

#include "LexikonErzeuger.h"
#include "Messung.h"

#include "TestDialoge.h"
#include "calendar/Sonntage.h"
#include "lexicon/LexikonFormat.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/SichereDatei.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "search/Doppelte.h"
#include "search/Suche.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>

#ifndef DORVAK_BENCH_CONFIG
#define DORVAK_BENCH_CONFIG "unknown"
#endif

using namespace Messung;

namespace {

constexpr double MiB = 1024.0 * 1024.0;
constexpr double Speicherfaktor = 4.0; // peak after loading, in file sizes
constexpr quint64 SaatA = 0x5EED0A;
constexpr quint64 SaatB = 0x5EED0B;

QString tausender(qint64 n)
{
    QString s = QString::number(n);
    for (qsizetype p = s.size() - 3; p > 0; p -= 3)
        s.insert(p, u',');
    return s;
}

QByteArray leseGanz(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// ---- Child processes: the peak memory of a load in a fresh process ----

int kindKern(const QString &pfad)
{
    const qint64 vorher = vmHwmKiB();
    QByteArray bytes = leseGanz(pfad);
    auto ergebnis = LexikonFormat::lesen(bytes, LexikonFormat::Modus::Laden);
    bytes = {};
    LexikonTabelle tabelle;
    tabelle.ersetzeAlle(std::move(ergebnis.zeilen));
    std::printf("%lld %lld %lld %d\n", vorher, vmHwmKiB(), vmRssKiB(), tabelle.rowCount());
    return 0;
}

int kindFenster(int &argc, char **argv, const QString &pfad)
{
    QApplication app(argc, argv);
    Lexikon w(QString(), std::make_unique<TestDialoge>());
    w.show();
    QCoreApplication::processEvents();
    const qint64 vorher = vmHwmKiB();
    w.setLexikonDatei(pfad);
    w.LexikonLaden();
    QCoreApplication::processEvents();
    std::printf("%lld %lld %lld %d\n", vorher, vmHwmKiB(), vmRssKiB(), w.tabelle().rowCount());
    return 0;
}

struct KindErgebnis
{
    qint64 hwmVorher = 0; // KiB
    qint64 hwmNachher = 0;
    qint64 rssNachher = 0;
    qint64 zeilen = 0;
};

std::optional<KindErgebnis> kind(const QString &modus, const QString &datei)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {modus, datei});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> teile = p.readAllStandardOutput().simplified().split(' ');
    if (teile.size() != 4)
        return std::nullopt;
    return KindErgebnis{teile[0].toLongLong(), teile[1].toLongLong(), teile[2].toLongLong(), teile[3].toLongLong()};
}

void speicherZeilen(Tabelle &tab, const QString &name, const std::optional<KindErgebnis> &k, qint64 dateiGroesse)
{
    if (!k) {
        tab.wert(name, -1, QStringLiteral("MiB"), keins(), QStringLiteral("child process failed"));
        return;
    }
    const double groesse = double(dateiGroesse) / MiB;
    const double spitze = double(k->hwmNachher) / 1024.0;
    tab.wert(name, spitze, QStringLiteral("MiB"), hoechstens(Speicherfaktor * groesse),
             u"VmHWM; before loading " + zahl(double(k->hwmVorher) / 1024.0) + u" MiB, RSS after "
                 + zahl(double(k->rssNachher) / 1024.0) + u" MiB, " + tausender(k->zeilen) + u" rows");
    tab.wert(QStringLiteral("  peak / file size"), spitze / groesse, QStringLiteral("×"), hoechstens(Speicherfaktor),
             u"growth by the load alone: " + zahl(double(k->hwmNachher - k->hwmVorher) / 1024.0 / groesse) + u"×");
}

void meldungenPruefen(TestDialoge &dialoge, const char *schritt)
{
    const QStringList alle = dialoge.alleMeldungen();
    for (const QString &m : alle)
        std::fprintf(stderr, "warning: %s: the window reported: %s\n", schritt, m.toUtf8().constData());
    dialoge.hinweise.clear();
    dialoge.fehlerberichte.clear();
}

int usage()
{
    std::fprintf(stderr, "usage: dorvak_bench [entries]   (default 1000000, at least 1000)\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (argc == 3 && qstrcmp(argv[1], "--kind-kern") == 0)
        return kindKern(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--kind-fenster") == 0) {
        int kindArgc = 1;
        return kindFenster(kindArgc, argv, QString::fromLocal8Bit(argv[2]));
    }

    qint64 anzahl = 1'000'000;
    if (argc > 2)
        return usage();
    if (argc == 2) {
        bool ok = false;
        anzahl = QByteArray(argv[1]).replace(',', "").replace('_', "").toLongLong(&ok);
        if (!ok || anzahl < 1000 || anzahl > 20'000'000)
            return usage();
    }
    int appArgc = 1;
    QApplication app(appArgc, argv);

    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        std::fprintf(stderr, "dorvak_bench: no temporary folder: %s\n", ordner.errorString().toUtf8().constData());
        return 1;
    }
    const QString dateiA = ordner.filePath(QStringLiteral("lexikon_a.txt"));
    const QString dateiB = ordner.filePath(QStringLiteral("lexikon_b.txt"));
    const QString gesichert = ordner.filePath(QStringLiteral("gesichert.txt"));
    const QString gesichert2 = ordner.filePath(QStringLiteral("gesichert2.txt"));
    const QString n = tausender(anzahl);
    const QString zehntel = tausender(anzahl / 10);

    Tabelle tab;
    std::mt19937_64 zufall(42);

    // ---- This machine ----
    tab.abschnitt(QStringLiteral("This machine"));
    const double fehlerKosten = seitenfehlerKosten();
    tab.setzeSeitenfehlerKosten(fehlerKosten);
    tab.wert(QStringLiteral("page fault (first touch of fresh memory)"), fehlerKosten, QStringLiteral("µs"), keins(),
             QStringLiteral("per 4 KiB page; column \"pf ms\" = median faults of a run × this"));

    // ---- The files ----
    tab.abschnitt(QStringLiteral("Files (generation is not a measurement)"));
    qint64 groesseA = -1;
    qint64 groesseB = -1;
    LexikonErzeuger::Auftrag auftragA;
    auftragA.saat = SaatA;
    auftragA.anzahl = anzahl;
    LexikonErzeuger::Auftrag auftragB;
    auftragB.saat = SaatB;
    auftragB.anzahl = anzahl;
    auftragB.fremdAnteil = 0.3;
    auftragB.fremdSaat = SaatA;
    auftragB.fremdAnzahl = anzahl;
    const double tErzeugen = ms([&] {
        groesseA = LexikonErzeuger::schreibe(dateiA, auftragA);
        groesseB = LexikonErzeuger::schreibe(dateiB, auftragB);
    });
    if (groesseA < 0 || groesseB < 0) {
        std::fprintf(stderr, "dorvak_bench: cannot write the lexicon files in %s\n", ordner.path().toUtf8().constData());
        return 1;
    }
    tab.wert(QStringLiteral("generate lexicon A and B"), tErzeugen, QStringLiteral("ms"), keins(),
             u"in " + ordner.path());
    tab.wert(QStringLiteral("file size A"), double(groesseA) / MiB, QStringLiteral("MiB"), keins(),
             n + u" entries, " + zahl(double(groesseA) / double(anzahl)) + u" bytes a line");
    tab.wert(QStringLiteral("file size B (to merge)"), double(groesseB) / MiB, QStringLiteral("MiB"), keins(),
             n + u" entries, 30% of them also in A");

    // ---- Peak memory of a load, each in a fresh process ----
    tab.abschnitt(QStringLiteral("Peak memory after loading A (fresh child process each)"));
    speicherZeilen(tab, QStringLiteral("peak: readAll + lesen + ersetzeAlle"),
                   kind(QStringLiteral("--kind-kern"), dateiA), groesseA);
    speicherZeilen(tab, QStringLiteral("peak: window, LexikonLaden + first paint"),
                   kind(QStringLiteral("--kind-fenster"), dateiA), groesseA);

    // ---- The table without a window ----
    tab.abschnitt(u"Lexicon table without a window (" + n + u" rows)");
    {
        LexikonTabelle tabelle;
        Reihe tRead, tLesen, tErsetze;
        const auto tLaden = wiederhole(
            5, [&] { tabelle.removeAllRows(); },
            [&] {
                QByteArray bytes;
                tRead.miss([&] { bytes = leseGanz(dateiA); });
                LexikonFormat::Ergebnis ergebnis;
                tLesen.miss([&] { ergebnis = LexikonFormat::lesen(bytes, LexikonFormat::Modus::Laden); });
                tErsetze.miss([&] { tabelle.ersetzeAlle(std::move(ergebnis.zeilen)); });
            });
        tab.zeiten(QStringLiteral("load: readAll + lesen + ersetzeAlle"), tLaden, hoechstens(500),
                   u"file in the page cache; " + tausender(tabelle.rowCount()) + u" rows");
        tab.zeiten(QStringLiteral("  of which QFile::readAll"), tRead, keins());
        tab.zeiten(QStringLiteral("  of which LexikonFormat::lesen"), tLesen, keins());
        tab.zeiten(QStringLiteral("  of which ersetzeAlle"), tErsetze, keins());

        LexikonTabelle::Zeilen unsortiert = tabelle.zeilen();
        tab.zeiten(QStringLiteral("sortByColumn(0), file order"),
                   wiederhole(5, [&] { tabelle.ersetzeAlle(unsortiert); }, [&] { tabelle.sortByColumn(0); }),
                   hoechstens(500));
        tab.zeiten(QStringLiteral("sortByColumn(0), already sorted"), wiederhole(3, {}, [&] { tabelle.sortByColumn(0); }),
                   keins());
        unsortiert = {};

        // Find: half existing terms, some of their beginnings, some other texts.
        std::vector<QString> texte;
        texte.reserve(100'000);
        std::uniform_int_distribution<qint64> zeile(0, tabelle.lastRow());
        for (qint64 k = 0; k < 100'000; ++k) {
            const QString begriff = tabelle.cell(zeile(zufall), 0).toString();
            if (k % 10 < 5)
                texte.push_back(begriff);
            else if (k % 10 < 8)
                texte.push_back(begriff.left(std::max<qsizetype>(1, begriff.size() / 2)));
            else
                texte.push_back(LexikonErzeuger::suchtext(SaatB, k));
        }
        volatile qint64 summe = 0;
        std::vector<double> tFind = wiederhole(5, {}, [&] {
            qint64 s = 0;
            for (const QString &t : texte)
                s += Find(tabelle, t, 0);
            summe = summe + s;
        }).werte;
        for (double &t : tFind)
            t = t * 1000.0 / double(texte.size());
        tab.zeiten(QStringLiteral("Find(table, text, 0), sorted"), tFind, QStringLiteral("µs"), hoechstens(5),
                   u"average of " + tausender(qint64(texte.size())) + u" texts a run");

        const QString nie = LexikonErzeuger::nirgendsEnthalten();
        qint64 treffer = 0;
        const std::vector<double> tTeil = wiederhole(5, {}, [&] { treffer = sucheTeiltext(tabelle, 0, nie); }).werte;
        std::vector<double> zellenJeSekunde;
        for (double t : tTeil)
            zellenJeSekunde.push_back(double(tabelle.rowCount()) / (t / 1000.0) / 1e6);
        tab.raten(QStringLiteral("sucheTeiltext, text in no term"), zellenJeSekunde, QStringLiteral("Mcells/s"),
                  mindestens(10),
                  u"\"" + nie + u"\": " + zahl(median(tTeil)) + u" ms a run, result " + QString::number(treffer));
    }

    // ---- The Sunday list ----
    tab.abschnitt(QStringLiteral("Sunday list"));
    {
        constexpr int JeRunde = 2000;
        volatile qint64 namen = 0;
        std::vector<double> tJahr = wiederhole(7, {}, [&] {
            qint64 s = 0;
            for (int k = 0; k < JeRunde; ++k) {
                if (const auto liste = Sonntagslisteerzeugen(1900 + k % 200))
                    s += liste->namen.size();
            }
            namen = namen + s;
        }).werte;
        for (double &t : tJahr)
            t = t * 1000.0 / JeRunde;
        tab.zeiten(QStringLiteral("Sonntagslisteerzeugen, one year"), tJahr, QStringLiteral("µs"), hoechstens(100),
                   QStringLiteral("average of 2,000 calls (years 1900-2099); 100 µs = 1 s / 9998 years"));
        qint64 fehlend = 0;
        const Reihe tAlle = wiederhole(3, {}, [&] {
            qint64 s = 0;
            fehlend = 0;
            for (qint64 jahr = 1; jahr <= 9998; ++jahr) {
                if (const auto liste = Sonntagslisteerzeugen(jahr))
                    s += liste->namen.size();
                else
                    ++fehlend;
            }
            namen = namen + s;
        });
        tab.zeiten(QStringLiteral("Sonntagslisteerzeugen, years 1..9998"), tAlle, hoechstens(1000),
                   fehlend ? QString::number(fehlend) + u" years without a list" : QString());
    }

    // ---- The window ----
    tab.abschnitt(u"Lexicon window (offscreen, shown; " + n + u" rows)");
    auto dialogeBesitz = std::make_unique<TestDialoge>();
    TestDialoge &dialoge = *dialogeBesitz;
    Lexikon w(QString(), std::move(dialogeBesitz));
    w.show();
    QCoreApplication::processEvents();
    LexikonTabelle &wt = w.tabelle();
    auto ladeA = [&] {
        w.setLexikonDatei(dateiA);
        w.LexikonLaden();
        QCoreApplication::processEvents();
    };

    {
        Reihe tLaden, tMalen;
        for (int k = 0; k < 5; ++k) {
            w.setLexikonDatei(dateiA);
            tLaden.miss([&] { w.LexikonLaden(); });
            tMalen.miss([] { QCoreApplication::processEvents(); });
        }
        meldungenPruefen(dialoge, "LexikonLaden");
        tab.zeiten(QStringLiteral("LexikonLaden()"), tLaden, hoechstens(500),
                   tausender(wt.rowCount()) + u" rows; the first run fills an empty table, the others replace "
                                              u"the rows loaded before");
        tab.zeiten(QStringLiteral("  then processEvents (first paint)"), tMalen, keins());
    }

    {
        w.setLexikonDatei(gesichert);
        bool allesGut = true;
        const auto tSichern = wiederhole(5, {}, [&] { allesGut = w.LexikonSichern() && allesGut; });
        meldungenPruefen(dialoge, "LexikonSichern");
        tab.zeiten(QStringLiteral("LexikonSichern()"), tSichern, hoechstens(500),
                   (allesGut ? QStringLiteral("written, ") : QStringLiteral("FAILED, "))
                       + zahl(double(QFileInfo(gesichert).size()) / MiB) + u" MiB, rows in file order");
        // The two halves of a save, rebuilt with the same functions.
        Reihe tBytes, tSchreiben;
        for (int k = 0; k < 3; ++k) {
            QByteArray inhalt;
            tBytes.miss([&] {
                inhalt = LexikonFormat::dateiAnfang();
                inhalt.reserve(inhalt.size() + qsizetype(wt.rowCount()) * 64);
                for (qint64 i = 0; i <= wt.lastRow(); ++i)
                    LexikonFormat::zeileAnhaengen(wt.eintrag(i), inhalt);
            });
            tSchreiben.miss([&] {
                SichereDatei datei(gesichert2);
                if (!datei.oeffnen() || !datei.schreiben(inhalt) || !datei.abschliessen())
                    std::fprintf(stderr, "warning: SichereDatei failed: %s\n", datei.fehler().toUtf8().constData());
            });
        }
        tab.zeiten(QStringLiteral("  of which the bytes (zeileAnhaengen)"), tBytes, keins());
        tab.zeiten(QStringLiteral("  of which SichereDatei write+sync+commit"), tSchreiben, keins());
        QFile::remove(gesichert2);
    }

    {
        Reihe tHinzu;
        qint64 vorher = 0;
        qint64 nachher = 0;
        for (int k = 0; k < 3; ++k) {
            ladeA();
            vorher = wt.rowCount();
            w.setLexikonDatei(dateiB);
            tHinzu.miss([&] { w.LexikonHinzu(); });
            nachher = wt.rowCount();
            QCoreApplication::processEvents();
        }
        meldungenPruefen(dialoge, "LexikonHinzu");
        tab.zeiten(QStringLiteral("LexikonHinzu() of B"), tHinzu, hoechstens(2000),
                   tausender(vorher) + u" + " + n + u" rows -> " + tausender(nachher)
                       + u"; read, sort and duplicate entries included");

        // The same steps one by one on a table without a window.
        LexikonTabelle t;
        Reihe tLesenB, tAnhaengen, tSortieren, tDoppelte;
        for (int k = 0; k < 3; ++k) {
            t.ersetzeAlle(LexikonFormat::lesen(leseGanz(dateiA), LexikonFormat::Modus::Laden).zeilen);
            LexikonFormat::Ergebnis b;
            tLesenB.miss([&] { b = LexikonFormat::lesen(leseGanz(dateiB), LexikonFormat::Modus::Hinzu); });
            tAnhaengen.miss([&] { t.haengeAn(std::move(b.zeilen)); });
            tSortieren.miss([&] { t.sortByColumn(0); });
            tDoppelte.miss([&] { entferneDoppelteEintraege(t); });
        }
        tab.zeiten(QStringLiteral("  of which readAll + lesen(B, Hinzu)"), tLesenB, keins());
        tab.zeiten(QStringLiteral("  of which haengeAn"), tAnhaengen, keins());
        tab.zeiten(u"  of which sortByColumn(0) of " + tausender(vorher + anzahl) + u" rows", tSortieren, keins());
        tab.zeiten(QStringLiteral("  of which entferneDoppelteEintraege"), tDoppelte, keins());
    }

    {
        Reihe tAuswahl, tLoeschen;
        qint64 entfernt = 0;
        for (int k = 0; k < 3; ++k) {
            ladeA();
            QItemSelectionModel *auswahlModell = w.liste()->selectionModel();
            auswahlModell->clearSelection();
            // Whole rows, selected with Select alone: with the Rows flag Qt merges the ranges
            // one by one into the expanded selection, which is quadratic in their number.
            QItemSelection auswahl;
            const int letzteSpalte = wt.columnCount() - 1;
            for (int r = 0; r < wt.rowCount(); r += 10)
                auswahl.append(QItemSelectionRange(wt.index(r, 0), wt.index(r, letzteSpalte)));
            tAuswahl.miss([&] { auswahlModell->select(auswahl, QItemSelectionModel::Select); });
            QCoreApplication::processEvents();
            const qint64 vorher = wt.rowCount();
            tLoeschen.miss([&] { w.loeschen_Action(); });
            entfernt = vorher - wt.rowCount();
            QCoreApplication::processEvents();
        }
        meldungenPruefen(dialoge, "loeschen_Action");
        tab.zeiten(QStringLiteral("loeschen_Action(), every 10th row selected"), tLoeschen, hoechstens(200),
                   tausender(entfernt) + u" rows removed");
        tab.zeiten(QStringLiteral("  (not in the above) selecting them"), tAuswahl, keins(),
                   u"one QItemSelection of " + zehntel + u" whole-row ranges, Select");
    }

    {
        Reihe tDoppelt, tSortiere, tEntferne;
        qint64 entfernt = 0;
        for (int k = 0; k < 3; ++k) {
            ladeA();
            const qint64 vorher = wt.rowCount();
            tDoppelt.miss([&] { w.DoppelteBegriffeEntfernen(); });
            entfernt = vorher - wt.rowCount();
            QCoreApplication::processEvents();
        }
        for (int k = 0; k < 3; ++k) {
            ladeA();
            tSortiere.miss([&] { w.sortiere(0); });
            tEntferne.miss([&] {
                entferneDoppelteBegriffe(wt);
                w.ListBox1_Change();
            });
            QCoreApplication::processEvents();
        }
        meldungenPruefen(dialoge, "DoppelteBegriffeEntfernen");
        tab.zeiten(QStringLiteral("DoppelteBegriffeEntfernen()"), tDoppelt, hoechstens(1000),
                   tausender(entfernt) + u" rows removed; starts from file order, so the sort is included");
        tab.zeiten(QStringLiteral("  of which sortiere(0)"), tSortiere, keins());
        tab.zeiten(QStringLiteral("  of which removal + ListBox1_Change"), tEntferne, keins());
    }

    {
        ladeA();
        w.sortiere(0);
        QCoreApplication::processEvents();
        auto *feld = w.findChild<QLineEdit *>(QStringLiteral("EditField1"));
        if (!feld) {
            std::fprintf(stderr, "warning: EditField1 not found\n");
        } else {
            std::uniform_int_distribution<qint64> zeile(0, wt.lastRow());
            auto tippe = [&](int woerter, bool malen) {
                std::vector<double> tasten;
                for (int k = 0; k < woerter; ++k) {
                    const QString begriff = wt.cell(zeile(zufall), 0).toString();
                    for (qsizetype l = 1; l <= std::min<qsizetype>(begriff.size(), 10); ++l) {
                        const QString getippt = begriff.left(l);
                        tasten.push_back(ms([&] {
                            feld->setText(getippt);
                            if (malen)
                                QCoreApplication::processEvents();
                        }));
                    }
                    feld->clear();
                    QCoreApplication::processEvents();
                }
                return tasten;
            };
            const auto notiz = [](const std::vector<double> &t) -> QString {
                return u"mean " + zahl(mittel(t)) + u", p99 " + zahl(quantil(t, 0.99)) + u", max " + zahl(maximum(t))
                       + u" ms over " + tausender(qint64(t.size())) + u" keystrokes";
            };
            const auto tTasten = tippe(300, false);
            tab.zeiten(QStringLiteral("keystroke: EditField1 setText"), tTasten, QStringLiteral("ms"), hoechstens(16),
                       notiz(tTasten));
            const auto tGemalt = tippe(100, true);
            tab.zeiten(QStringLiteral("keystroke: setText + processEvents (paint)"), tGemalt, QStringLiteral("ms"),
                       hoechstens(16), notiz(tGemalt));
            meldungenPruefen(dialoge, "EditField1");
        }
    }

    tab.abschnitt(QStringLiteral("Whole process"));
    tab.wert(QStringLiteral("peak memory of this benchmark process"), double(vmHwmKiB()) / 1024.0,
             QStringLiteral("MiB"), keins(), QStringLiteral("VmHWM; holds two tables at times"));

    std::printf("Dorvak benchmark: %s entries, Qt %s, %s build, %d cores, temporary folder %s\n",
                n.toUtf8().constData(), qVersion(), DORVAK_BENCH_CONFIG, QThread::idealThreadCount(),
                ordner.path().toUtf8().constData());
    std::printf("best = fastest run (largest for rates); status judged on the median; faults = median minor page\n"
                "faults of a run; pf ms = those faults × the measured cost of one page fault\n\n");
    tab.drucke();
    const int langsam = tab.langsame();
    std::printf("\n%d measurement(s) SLOW\n", langsam);
    return 0;
}
