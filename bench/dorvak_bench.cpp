// Speed and memory of the lexicon with a large file: loading, sorting, saving, merging,
// deleting many rows, removing duplicates, the typing and button searches, the search
// window and the Sunday list. Prints a table of measurements, each beside its reference and target; it
// asserts nothing and returns 0.
//
//   dorvak_bench [entries]                 (default 1000000)
//   dorvak_bench --volltext [entries]      only the search window (and the files it needs)
//   dorvak_bench --austausch [entries]     only Ctrl+S, CSV export and import
//   dorvak_bench --tabelle [entries]       only the table without a window: load, sort, find
//   dorvak_bench --erzeuge FILE [entries]  writes the generated lexicon A and exits
//
// The start with a file and its memory are measured in fresh child processes, as a user
// meets them: the benchmark starts itself again with --kind-lesen FILE (the reference: a
// plain read() of the file), --kind-kern FILE or --kind-fenster FILE.

#include "app/Austausch.h"
#include "calendar/Datierung.h"
#include "calendar/Festkalender.h"
#include "calendar/Sonntage.h"
#include "history/Verlauf.h"
#include "history/Wiederherstellung.h"
#include "lexicon/Austauschformat.h"
#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonFormat.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/SichereDatei.h"
#include "mainwindow/EintragEditor.h"
#include "mainwindow/Lexikon.h"
#include "mainwindow/LexikonListe.h"
#include "mainwindow/Suchfenster.h"
#include "search/Doppelte.h"
#include "search/Suche.h"
#include "search/Volltextindex.h"

#include "Kindprozess.h"
#include "LexikonErzeuger.h"
#include "Messung.h"
#include "TestDialoge.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <random>
#include <unistd.h>

using namespace Qt::StringLiterals;

#ifndef DORVAK_BENCH_CONFIG
#define DORVAK_BENCH_CONFIG "unknown"
#endif

using namespace Messung;

namespace {

constexpr double MiB = 1024.0 * 1024.0;
constexpr double Spitzenfaktor = 1.5; // peak memory of a load, in file sizes
constexpr double Restfaktor = 1.3;    // resident memory after a load, in file sizes
constexpr double Startfaktor = 1.5;   // the start with a file against a plain read of it
constexpr double Sicherfaktor = 2.0;  // a save against plain writes of the same bytes
constexpr double Sortierziel = 400;   // ms, a sort by any column
constexpr double Trefferziel = 50;    // ms, from a key in the search window to its hit list
constexpr int Kinderlaeufe = 5;       // fresh processes of each kind, interleaved
constexpr qsizetype Schreibblock = 4 << 20;
constexpr quint64 SaatA = 0x5EED0A;
constexpr quint64 SaatB = 0x5EED0B;

QString tausender(qint64 n)
{
    QString s = QString::number(n);
    for (qsizetype p = s.size() - 3; p > 0; p -= 3)
        s.insert(p, u',');
    return s;
}

// What every measurement shares: the table of figures, the files and the random numbers.
// The random numbers are drawn in the order of the measurements, so each run of the
// benchmark picks the same rows.
struct Lauf
{
    explicit Lauf(qint64 n, const QTemporaryDir &ordner)
        : anzahl(n), anzahlText(tausender(n)), ordnerPfad(ordner.path()), dateiA(ordner.filePath(u"lexikon_a.txt"_s)),
          dateiB(ordner.filePath(u"lexikon_b.txt"_s)), gesichert(ordner.filePath(u"gesichert.txt"_s)),
          gesichert2(ordner.filePath(u"gesichert2.txt"_s)), ladeZiel(n >= 4'000'000 ? 2000 : 500)
    {}

    Tabelle tab;
    std::mt19937_64 zufall{42};
    qint64 anzahl;
    QString anzahlText; // anzahl with thousands separators
    QString ordnerPfad;
    QString dateiA;
    QString dateiB; // to merge into A
    QString gesichert;
    QString gesichert2;
    double ladeZiel; // ms, a load of the whole file
    qint64 groesseA = -1;
    qint64 groesseB = -1;
};

// The lexicon window with its scripted dialogs, shown offscreen.
struct Fenster
{
    explicit Fenster(std::unique_ptr<TestDialoge> d) : dialoge(*d), w(QString(), std::move(d))
    {
        w.show();
        QCoreApplication::processEvents();
    }

    [[nodiscard]] LexikonTabelle &tabelle() const { return w.tabelle(); }

    void lade(const QString &datei)
    {
        w.setLexikonDatei(datei);
        w.LexikonLaden();
        Kindprozess::bisGeladen(w);
        QCoreApplication::processEvents();
    }

    // Prints what the window reported during a step as a warning, and forgets it.
    void meldungenPruefen(const char *schritt)
    {
        const QStringList alle = dialoge.alleMeldungen();
        for (const QString &m : alle)
            std::fprintf(stderr, "warning: %s: the window reported: %s\n", schritt, m.toUtf8().constData());
        dialoge.hinweise.clear();
        dialoge.fehlerberichte.clear();
    }

    TestDialoge &dialoge; // owned by w
    Lexikon w;
};

QByteArray leseGanz(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// ---- This machine and the files ----

void messeSeitenfehler(Lauf &l)
{
    const double fehlerKosten = seitenfehlerKosten();
    l.tab.setzeSeitenfehlerKosten(fehlerKosten);
    l.tab.wert(u"page fault (first touch of fresh memory)"_s, fehlerKosten, u"µs"_s, keins(),
               u"per 4 KiB page; column \"pf ms\" = median faults of a run × this"_s);
}

bool erzeugeDateien(Lauf &l)
{
    LexikonErzeuger::Auftrag auftragA;
    auftragA.saat = SaatA;
    auftragA.anzahl = l.anzahl;
    LexikonErzeuger::Auftrag auftragB;
    auftragB.saat = SaatB;
    auftragB.anzahl = l.anzahl;
    auftragB.fremdAnteil = 0.3;
    auftragB.fremdSaat = SaatA;
    auftragB.fremdAnzahl = l.anzahl;
    const double tErzeugen = ms([&] {
        l.groesseA = LexikonErzeuger::schreibe(l.dateiA, auftragA);
        l.groesseB = LexikonErzeuger::schreibe(l.dateiB, auftragB);
    });
    if (l.groesseA < 0 || l.groesseB < 0) {
        std::fprintf(stderr, "dorvak_bench: cannot write the lexicon files in %s\n", l.ordnerPfad.toUtf8().constData());
        return false;
    }
    l.tab.wert(u"generate lexicon A and B"_s, tErzeugen, u"ms"_s, keins(), u"in " + l.ordnerPfad);
    l.tab.wert(u"file size A"_s, double(l.groesseA) / MiB, u"MiB"_s, keins(),
               l.anzahlText + u" entries, " + zahl(double(l.groesseA) / double(l.anzahl)) + u" bytes a line");
    l.tab.wert(u"file size B (to merge)"_s, double(l.groesseB) / MiB, u"MiB"_s, keins(),
               l.anzahlText + u" entries, 30% of them also in A");
    return true;
}

// ---- The start with a file, each in a fresh process ----

struct Kinder
{
    std::vector<Kindprozess::Ergebnis> laeufe;
    int fehlgeschlagen = 0;

    [[nodiscard]] Reihe zeiten() const
    {
        Reihe r;
        for (const auto &e : laeufe) {
            r.werte.push_back(e.ms);
            r.fehler.push_back(e.fehler);
        }
        return r;
    }
    // The median of one figure over the runs.
    template<typename F>
    [[nodiscard]] double median(F &&feld) const
    {
        std::vector<double> werte;
        for (const auto &e : laeufe)
            werte.push_back(double(feld(e)));
        return Messung::median(werte);
    }
    [[nodiscard]] QString fehlerText() const
    {
        return fehlgeschlagen ? u"; "_s + QString::number(fehlgeschlagen) + u" child process(es) failed" : QString();
    }
};

// The peak and the resident memory after the load, against the file size.
void speicherZeilen(Lauf &l, const QString &wer, const Kinder &k)
{
    const double datei = double(l.groesseA) / MiB;
    const double spitze = k.median([](const auto &e) { return e.hwmNachher; }) / 1024.0;
    const double vorher = k.median([](const auto &e) { return e.hwmVorher; }) / 1024.0;
    const double rest = k.median([](const auto &e) { return e.rssNachher; }) / 1024.0;
    l.tab.wert(u"  peak / file size (" + wer + u")", spitze / datei, u"×"_s, hoechstens(Spitzenfaktor),
               u"VmHWM " + zahl(spitze) + u" MiB, file " + zahl(datei) + u" MiB; growth by the load alone "
                   + zahl(spitze - vorher) + u" MiB = " + zahl((spitze - vorher) / datei) + u"×");
    l.tab.wert(u"  after the load: RSS / file size (" + wer + u")", rest / datei, u"×"_s, hoechstens(Restfaktor),
               u"VmRSS " + zahl(rest) + u" MiB; VmHWM before loading " + zahl(vorher) + u" MiB");
}

void messeStart(Lauf &l)
{
    Kinder lesen, kern, fenster;
    for (int k = 0; k < Kinderlaeufe; ++k) {
        for (auto [art, kinder] : {std::pair{Kindprozess::Lesen, &lesen}, std::pair{Kindprozess::Fenster, &fenster},
                                   std::pair{Kindprozess::Kern, &kern}}) {
            if (const auto e = Kindprozess::starte(art, l.dateiA))
                kinder->laeufe.push_back(*e);
            else
                ++kinder->fehlgeschlagen;
        }
    }
    const auto zeilen = [](const Kinder &k) {
        return tausender(qint64(k.median([](const auto &e) { return e.menge; })));
    };
    const bool alle = !lesen.laeufe.empty() && !fenster.laeufe.empty() && !kern.laeufe.empty();
    if (!alle) {
        l.tab.wert(u"start with file A"_s, -1, u"ms"_s, keins(), u"child processes failed"_s);
        return;
    }
    const Reihe tFenster = fenster.zeiten();
    const Reihe tLesen = lesen.zeiten();
    l.tab.zeiten(u"start until every row shows (window)"_s, tFenster, hoechstens(l.ladeZiel),
                 u"setLexikonDatei + LexikonLaden + processEvents until the list painted; " + zeilen(fenster) + u" rows"
                     + fenster.fehlerText());
    l.tab.zeiten(u"reference: open + read() into fresh malloc"_s, tLesen, keins(),
                 u"plain C, the whole file into a buffer of its size; " + zeilen(lesen) + u" bytes"
                     + lesen.fehlerText());
    std::vector<double> paare;
    for (size_t k = 0; k < std::min(tFenster.werte.size(), tLesen.werte.size()); ++k)
        paare.push_back(tFenster.werte[k] / tLesen.werte[k]);
    l.tab.wert(u"  start / reference"_s, median(tFenster.werte) / median(tLesen.werte), u"×"_s, hoechstens(Startfaktor),
               u"of the medians; run by run " + zahl(minimum(paare)) + u" to " + zahl(maximum(paare)) + u"×");
    speicherZeilen(l, u"window"_s, fenster);

    l.tab.zeiten(u"table alone: LexikonDatei::lesen + ersetzeAlle"_s, kern.zeiten(), hoechstens(l.ladeZiel),
                 u"no window; " + zeilen(kern) + u" rows" + kern.fehlerText());
    speicherZeilen(l, u"table"_s, kern);
}

// ---- The table without a window ----

void messeLaden(Lauf &l, LexikonTabelle &tabelle)
{
    Reihe tDatei, tErsetze;
    const auto tLaden = wiederhole(
        5, [&] { tabelle.removeAllRows(); },
        [&] {
            LexikonDatei::Gelesen gelesen;
            tDatei.miss([&] { gelesen = LexikonDatei::lesen(l.dateiA); });
            tErsetze.miss([&] { tabelle.ersetzeAlle(std::move(gelesen.inhalt.zeilen)); });
        });
    l.tab.zeiten(u"load: LexikonDatei::lesen + ersetzeAlle"_s, tLaden, hoechstens(l.ladeZiel),
                 u"file in the page cache, memory used before; " + tausender(tabelle.rowCount()) + u" rows");
    l.tab.zeiten(u"  of which LexikonDatei::lesen"_s, tDatei, keins(), u"4 MiB pieces straight into the blocks"_s);
    l.tab.zeiten(u"  of which ersetzeAlle"_s, tErsetze, keins());

    // The parser alone, on bytes already in memory.
    const QByteArray bytes = leseGanz(l.dateiA);
    LexikonFormat::Ergebnis ergebnis;
    l.tab.zeiten(u"  (not in the above) LexikonFormat::lesen"_s,
                 wiederhole(
                     5, [&] { ergebnis = {}; }, [&] { ergebnis = LexikonFormat::lesen(bytes); }),
                 keins(), u"the file's bytes already in memory"_s);
}

void messeSortieren(Lauf &l, LexikonTabelle &tabelle)
{
    static constexpr std::array<QStringView, LexikonTabelle::Spalten> Namen{u"Begriff", u"deutsch", u"Art",
                                                                            u"englisch"};
    const Zeilenspeicher unsortiert = tabelle.zeilen();
    for (int spalte = 0; spalte < LexikonTabelle::Spalten; ++spalte) {
        l.tab.zeiten(u"sortByColumn(" + QString::number(spalte) + u"), file order",
                     wiederhole(
                         5, [&] { tabelle.ersetzeAlle(unsortiert); }, [&] { tabelle.sortByColumn(spalte); }),
                     hoechstens(Sortierziel), Namen[size_t(spalte)].toString());
    }
    // How the rows stand, asked once after a load by the first keystroke of the typing
    // search: a sorted file is the longest pass, a file in no order ends at once.
    tabelle.ersetzeAlle(unsortiert);
    tabelle.sortByColumn(0);
    const Zeilenspeicher sortiert = tabelle.zeilen();
    volatile int ordnung = 0;
    l.tab.zeiten(u"ordnung(0), a sorted file: one pass"_s,
                 wiederhole(
                     5, [&] { tabelle.ersetzeAlle(sortiert); }, [&] { ordnung = int(tabelle.ordnung(0)); }),
                 keins(), u"once after a load"_s);
    l.tab.zeiten(u"ordnung(0), file order"_s,
                 wiederhole(
                     5, [&] { tabelle.ersetzeAlle(unsortiert); }, [&] { ordnung = int(tabelle.ordnung(0)); }),
                 keins());
    // The typing search in a file in no order looks at every row.
    tabelle.ersetzeAlle(unsortiert);
    std::vector<QString> texte;
    for (qint64 k = 0; k < 20; ++k)
        texte.push_back(k % 2 ? tabelle.cell(k * 4999 % tabelle.rowCount(), 0).left(4)
                              : LexikonErzeuger::suchtext(SaatB, k));
    volatile qint64 summe = 0;
    std::vector<double> tUngeordnet = wiederhole(3, {}, [&] {
                                          qint64 s = 0;
                                          for (const QString &t : texte)
                                              s += Find(tabelle, t, 0);
                                          summe = summe + s;
                                      }).werte;
    for (double &t : tUngeordnet)
        t /= double(texte.size());
    l.tab.zeiten(u"Find(table, text, 0), file order"_s, tUngeordnet, u"ms"_s, keins(),
                 u"a keystroke in a file in no order; average of "_s + QString::number(texte.size()) + u" texts"_s);
    // Find below works on the table sorted by its first column.
    tabelle.ersetzeAlle(unsortiert);
    tabelle.sortByColumn(0);
    l.tab.zeiten(u"sortByColumn(0), already sorted"_s, wiederhole(3, {}, [&] { tabelle.sortByColumn(0); }), keins());
}

// Find in the sorted table: half existing terms, some of their beginnings, some other texts.
void messeFind(Lauf &l, const LexikonTabelle &tabelle)
{
    std::vector<QString> texte;
    texte.reserve(100'000);
    std::uniform_int_distribution<qint64> zeile(0, tabelle.lastRow());
    for (qint64 k = 0; k < 100'000; ++k) {
        const QString begriff = tabelle.cell(zeile(l.zufall), 0);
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
    l.tab.zeiten(u"Find(table, text, 0), sorted"_s, tFind, u"µs"_s, hoechstens(5),
                 u"average of " + tausender(qint64(texte.size())) + u" texts a run");
}

void messeTeiltext(Lauf &l, const LexikonTabelle &tabelle)
{
    const QString nie = LexikonErzeuger::nirgendsEnthalten();
    qint64 treffer = 0;
    const std::vector<double> tTeil = wiederhole(5, {}, [&] { treffer = sucheTeiltext(tabelle, 0, nie); }).werte;
    std::vector<double> zellenJeSekunde;
    for (double t : tTeil)
        zellenJeSekunde.push_back(double(tabelle.rowCount()) / (t / 1000.0) / 1e6);
    l.tab.raten(u"sucheTeiltext, text in no term"_s, zellenJeSekunde, u"Mcells/s"_s, mindestens(10),
                u"\"" + nie + u"\": " + zahl(median(tTeil)) + u" ms a run, result " + QString::number(treffer));
}

// ---- The Sunday list ----

void messeSonntagslisteJahr(Lauf &l)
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
    l.tab.zeiten(u"Sonntagslisteerzeugen, one year"_s, tJahr, u"µs"_s, hoechstens(100),
                 u"average of 2,000 calls (years 1900-2099); 100 µs = 1 s / 9998 years"_s);
}

void messeSonntagslisteAlle(Lauf &l)
{
    volatile qint64 namen = 0;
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
    l.tab.zeiten(u"Sonntagslisteerzeugen, years 1..9998"_s, tAlle, hoechstens(1000),
                 fehlend ? QString::number(fehlend) + u" years without a list" : QString());
}

// The calculator's list of a year: Sundays, movable and fixed feasts, in a territory that
// changed its calendar.
void messeFestjahr(Lauf &l)
{
    constexpr int JeRunde = 500;
    const Gebiet &gebiet = *Gebiete::finde(u"Evangelische Reichsstände");
    volatile qint64 feste = 0;
    std::vector<double> t = wiederhole(7, {}, [&] {
                                qint64 s = 0;
                                for (int k = 0; k < JeRunde; ++k)
                                    s += Festkalender::jahr(1600 + k % 200, gebiet).feste.size();
                                feste = feste + s;
                            }).werte;
    for (double &w : t)
        w = w * 1000.0 / JeRunde;
    l.tab.zeiten(u"Festkalender::jahr, one year"_s, t, u"µs"_s, hoechstens(1000),
                 u"average of 500 calls (years 1600-1799, Protestant estates)"_s);
}

// A dating formula as the calculator's name field reads it, at each key the user types.
void messeDatierung(Lauf &l)
{
    const std::array<QStringView, 8> Formeln{
        u"feria tertia post Oculi 1650",
        u"Dominica 5 post Trinitatis 1712",
        u"Montag nach Jacobi 1650",
        u"in vigilia Laurentii 1700",
        u"III Nonas Maii 1655",
        u"Michaelis 1752",
        u"sabbato quatuor temporum Pentecostes 1690",
        u"Jahrmarkt 1650",
    };
    constexpr int JeRunde = 2000;
    const Gebiet &gebiet = *Gebiete::finde(u"Evangelische Reichsstände");
    volatile qint64 gelesen = 0;
    std::vector<double> t = wiederhole(7, {}, [&] {
                                qint64 s = 0;
                                for (int k = 0; k < JeRunde; ++k)
                                    s += Datierung::lesen(Formeln[size_t(k) % Formeln.size()], gebiet).lesarten.size();
                                gelesen = gelesen + s;
                            }).werte;
    for (double &w : t)
        w = w * 1000.0 / JeRunde;
    l.tab.zeiten(u"Datierung::lesen, one formula"_s, t, u"µs"_s, hoechstens(1000),
                 u"average of 2,000 calls over 8 formulas, one not understood; 1000 µs = 1 ms"_s);
}

// ---- The window ----

void messeLexikonLaden(Lauf &l, Fenster &f)
{
    Reihe tLaden, tMalen;
    for (int k = 0; k < 5; ++k) {
        f.w.setLexikonDatei(l.dateiA);
        tLaden.miss([&] {
            f.w.LexikonLaden();
            Kindprozess::bisGeladen(f.w);
        });
        tMalen.miss([] { QCoreApplication::processEvents(); });
    }
    f.meldungenPruefen("LexikonLaden");
    l.tab.zeiten(u"LexikonLaden()"_s, tLaden, hoechstens(l.ladeZiel),
                 tausender(f.tabelle().rowCount())
                     + u" rows; the first run fills an empty table, the others replace the rows loaded before");
    l.tab.zeiten(u"  then processEvents (first paint)"_s, tMalen, keins());
}

// The reference of a save: the same bytes with plain POSIX calls into a temporary file in
// the target's folder, in blocks as the save writes them, on the disk, then renamed over
// the target.
bool schreibeSchlicht(const QString &ziel, QByteArrayView bytes)
{
    const QByteArray zielName = QFile::encodeName(ziel);
    const QByteArray neuName = zielName + ".neu";
    const int fd = ::open(neuName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    for (qsizetype von = 0; ok && von < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + von, size_t(std::min(Schreibblock, bytes.size() - von)));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            von += qsizetype(n);
    }
    ok = ok && ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(neuName.constData(), zielName.constData()) == 0;
    if (!ok)
        ::unlink(neuName.constData());
    return ok;
}

void messeSichern(Lauf &l, Fenster &f)
{
    f.w.setLexikonDatei(l.gesichert);
    bool allesGut = true;
    bool schlichtGut = true;
    QByteArray inhalt; // what the save wrote
    Reihe tSichern, tSchlicht;
    for (int k = 0; k < 5; ++k) {
        tSichern.miss([&] { allesGut = f.w.LexikonSichern() && allesGut; });
        if (k == 0)
            inhalt = leseGanz(l.gesichert);
        tSchlicht.miss([&] { schlichtGut = schreibeSchlicht(l.gesichert2, inhalt) && schlichtGut; });
    }
    f.meldungenPruefen("LexikonSichern");
    const QString megabytes = zahl(double(inhalt.size()) / MiB) + u" MiB";
    l.tab.zeiten(u"LexikonSichern()"_s, tSichern, keins(),
                 (allesGut ? u"written, "_s : u"FAILED, "_s) + megabytes
                     + u", rows in file order; its target is the ratio below");
    l.tab.zeiten(u"reference: POSIX write + fdatasync + rename"_s, tSchlicht, keins(),
                 (schlichtGut ? u"the same "_s : u"FAILED, the same "_s) + megabytes
                     + u" into a temporary file in the folder, 4 MiB blocks");
    l.tab.wert(u"  save / reference"_s, median(tSichern.werte) / median(tSchlicht.werte), u"×"_s,
               hoechstens(Sicherfaktor), u"of the medians, runs interleaved"_s);

    // The two halves of a save, rebuilt with the same functions: the lines made block by
    // block from the table's rows, and the writing of the bytes.
    const LexikonTabelle &wt = f.tabelle();
    const Zeilenspeicher &zeilen = wt.zeilen();
    Reihe tBytes, tSchreiben;
    qint64 erzeugt = 0;
    for (int k = 0; k < 3; ++k) {
        tBytes.miss([&] {
            QByteArray block = LexikonFormat::dateiAnfang();
            block.reserve(Schreibblock + (64 << 10));
            erzeugt = 0;
            for (size_t i = 0; i < zeilen.size(); ++i) {
                LexikonFormat::zeileAnhaengen(zeilen.zeile(i), block);
                if (block.size() >= Schreibblock) {
                    erzeugt += block.size();
                    block.truncate(0);
                }
            }
            erzeugt += block.size();
        });
        tSchreiben.miss([&] {
            SichereDatei datei(l.gesichert2);
            bool ok = datei.oeffnen();
            for (qsizetype von = 0; ok && von < inhalt.size(); von += Schreibblock)
                ok = datei.schreiben(QByteArrayView(inhalt).sliced(von, std::min(Schreibblock, inhalt.size() - von)));
            if (!ok || !datei.abschliessen())
                std::fprintf(stderr, "warning: SichereDatei failed: %s\n", datei.fehler().toUtf8().constData());
        });
    }
    l.tab.zeiten(u"  of which the bytes (zeileAnhaengen)"_s, tBytes, keins(),
                 u"Zeilenspeicher::Zeile, a 4 MiB block used again"_s
                     + (erzeugt == inhalt.size() ? QString() : u"; bytes DIFFER from the saved file"_s));
    l.tab.zeiten(u"  of which SichereDatei write+sync+commit"_s, tSchreiben, keins(), u"4 MiB blocks"_s);
    QFile::remove(l.gesichert2);
}

// ---- Exchange with spreadsheet programs, against a save ----

// Ctrl+S as the user waits for it (the sort by term, then the save), and the export and
// import of the same rows on the command line: each should take at most about twice that.
void messeAustausch(Lauf &l, Fenster &f)
{
    const QString csv = QDir(l.ordnerPfad).filePath(u"austausch.csv"_s);
    const QString eingefuehrt = QDir(l.ordnerPfad).filePath(u"eingefuehrt.LEX"_s);
    const auto frischGeladen = [&] {
        f.lade(l.dateiA);
        f.w.setLexikonDatei(l.gesichert);
    };
    Reihe tStrgS, tStrgSSortiert;
    for (int k = 0; k < 5; ++k) {
        frischGeladen();
        tStrgS.miss([&] { f.w._fileLexikonsichern_Action(); });
        QCoreApplication::processEvents();
        tStrgSSortiert.miss([&] { f.w._fileLexikonsichern_Action(); });
        QCoreApplication::processEvents();
    }
    f.meldungenPruefen("Strg+S");
    const double sichern = std::min(median(tStrgS.werte), median(tStrgSSortiert.werte));
    l.tab.zeiten(u"Ctrl+S, rows in file order"_s, tStrgS, keins(),
                 u"sortiere(0) + LexikonSichern(), the first save after a load"_s);
    l.tab.zeiten(u"Ctrl+S, rows already sorted"_s, tStrgSSortiert, keins(),
                 u"the same again: the save the figures below are held to"_s);

    // The command line: the file read, then the CSV written into its file.
    const Austauschformat::Schreibweise weise{Austauschformat::Format::Csv, u';', true};
    bool ausGut = true;
    const Reihe tExport =
        wiederhole(5, {}, [&] { ausGut = Austausch::exportieren(l.dateiA, csv, weise, {}).ok && ausGut; });
    const QByteArray bytes = leseGanz(csv);
    l.tab.zeiten(u"export A as CSV (dorvaklin export)"_s, tExport, keins(),
                 (ausGut ? QString() : u"FAILED, "_s) + zahl(double(bytes.size()) / MiB)
                     + u" MiB; LexikonDatei::durchlaufen, the CSV lines, SichereDatei"_s);
    l.tab.wert(u"  export / Ctrl+S"_s, median(tExport.werte) / sichern, u"×"_s, hoechstens(2.0),
               u"of the medians, against the faster Ctrl+S"_s);

    // The export's lines alone, from the rows of the window's table, as a save makes its own.
    const Zeilenspeicher &zeilen = f.tabelle().zeilen();
    qint64 erzeugt = 0;
    const Reihe tZeilen = wiederhole(3, {}, [&] {
        QByteArray block = Austauschformat::anfang(weise);
        block.reserve(Schreibblock + (64 << 10));
        erzeugt = 0;
        (void)zeilen.durchlaufe(0, zeilen.size(), [&](size_t i) {
            Austauschformat::anhaengen(zeilen.zeile(i), weise, block);
            if (block.size() >= Schreibblock) {
                erzeugt += block.size();
                block.truncate(0);
            }
            return true;
        });
        erzeugt += block.size();
    });
    l.tab.zeiten(u"  (not in the above) the CSV lines from the table's rows"_s, tZeilen, keins(),
                 u"Austauschformat::anhaengen in a row walk, a 4 MiB block used again; "_s + zahl(double(erzeugt) / MiB)
                     + u" MiB"_s);

    // The same CSV file in as a new lexicon file.
    Austausch::Einfuhr einfuhr;
    einfuhr.quelle = csv;
    einfuhr.ziel = eingefuehrt;
    einfuhr.ersetzen = true;
    Austausch::Ergebnis ein;
    const Reihe tImport = wiederhole(5, {}, [&] { ein = Austausch::importieren(einfuhr); });
    l.tab.zeiten(u"import of that CSV (dorvaklin import)"_s, tImport, keins(),
                 (ein.ok ? QString() : u"FAILED, "_s) + ein.meldung.section(u'\n', 0, 0)
                     + u" read, taken apart, LexikonDatei::schreiben"_s);
    l.tab.wert(u"  import / Ctrl+S"_s, median(tImport.werte) / sichern, u"×"_s, hoechstens(2.0),
               u"of the medians, against the faster Ctrl+S"_s);
    qint64 zeilenzahl = 0;
    const Reihe tLesen = wiederhole(5, {}, [&] {
        zeilenzahl = qint64(Austauschformat::einlesen(bytes, {0, 1, 2, 3}, true).zeilen.size());
    });
    l.tab.zeiten(u"  of which the CSV taken apart"_s, tLesen, keins(),
                 u"the file's bytes in memory; "_s + tausender(zeilenzahl) + u" rows"_s);
    QFile::remove(csv);
    QFile::remove(eingefuehrt);
}

void messeHinzu(Lauf &l, Fenster &f)
{
    LexikonTabelle &wt = f.tabelle();
    Reihe tHinzu;
    qint64 vorher = 0;
    qint64 nachher = 0;
    for (int k = 0; k < 3; ++k) {
        f.lade(l.dateiA);
        vorher = wt.rowCount();
        f.w.setLexikonDatei(l.dateiB);
        tHinzu.miss([&] {
            f.w.LexikonHinzu();
            Kindprozess::bisGeladen(f.w);
        });
        nachher = wt.rowCount();
        QCoreApplication::processEvents();
    }
    f.meldungenPruefen("LexikonHinzu");
    l.tab.zeiten(u"LexikonHinzu() of B"_s, tHinzu, hoechstens(2000),
                 tausender(vorher) + u" + " + l.anzahlText + u" rows -> " + tausender(nachher)
                     + u"; read, sort and duplicate entries included");

    // The merge taken back and made again.
    Reihe tZurueck, tNochmal;
    for (int k = 0; k < 3; ++k) {
        f.lade(l.dateiA);
        f.w.setLexikonDatei(l.dateiB);
        f.w.LexikonHinzu();
        Kindprozess::bisGeladen(f.w);
        QCoreApplication::processEvents();
        tZurueck.miss([&] { f.w._editRueckgaengig_Action(); });
        if (wt.rowCount() != vorher)
            std::fprintf(stderr, "warning: undoing the merge left %lld rows\n", static_cast<long long>(wt.rowCount()));
        QCoreApplication::processEvents();
        tNochmal.miss([&] { f.w._editWiederholen_Action(); });
        QCoreApplication::processEvents();
    }
    f.meldungenPruefen("LexikonHinzu undo");
    l.tab.zeiten(u"  undo of the merge"_s, tZurueck, hoechstens(1000),
                 u"the duplicates back, the sort and the rows of B taken back"_s);
    l.tab.zeiten(u"  redo of the merge"_s, tNochmal, hoechstens(1000));

    // The same steps one by one on a table without a window.
    LexikonTabelle t;
    Reihe tLesenB, tAnhaengen, tSortieren, tDoppelte;
    for (int k = 0; k < 3; ++k) {
        t.ersetzeAlle(std::move(LexikonDatei::lesen(l.dateiA).inhalt.zeilen));
        LexikonDatei::Gelesen b;
        tLesenB.miss([&] { b = LexikonDatei::lesen(l.dateiB); });
        tAnhaengen.miss([&] { t.haengeAn(std::move(b.inhalt.zeilen)); });
        tSortieren.miss([&] { t.sortByColumn(0); });
        tDoppelte.miss([&] { entferneDoppelteEintraege(t); });
    }
    l.tab.zeiten(u"  of which LexikonDatei::lesen(B, Hinzu)"_s, tLesenB, keins());
    l.tab.zeiten(u"  of which haengeAn"_s, tAnhaengen, keins());
    l.tab.zeiten(u"  of which sortByColumn(0) of " + tausender(vorher + l.anzahl) + u" rows", tSortieren, keins());
    l.tab.zeiten(u"  of which entferneDoppelteEintraege"_s, tDoppelte, keins());
}

void messeLoeschen(Lauf &l, Fenster &f)
{
    LexikonTabelle &wt = f.tabelle();
    Reihe tAuswahl, tLoeschen, tZurueck, tNochmal;
    qint64 entfernt = 0;

    for (int k = 0; k < 3; ++k) {
        f.lade(l.dateiA);
        QItemSelectionModel *auswahlModell = f.w.liste()->selectionModel();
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
        tLoeschen.miss([&] { f.w.loeschen_Action(); });
        entfernt = vorher - wt.rowCount();
        QCoreApplication::processEvents();
        tZurueck.miss([&] { f.w._editRueckgaengig_Action(); });
        if (wt.rowCount() != vorher)
            std::fprintf(stderr, "warning: undoing the deletion left %lld rows\n",
                         static_cast<long long>(wt.rowCount()));
        QCoreApplication::processEvents();
        tNochmal.miss([&] { f.w._editWiederholen_Action(); });
        QCoreApplication::processEvents();
    }
    f.meldungenPruefen("loeschen_Action");
    l.tab.zeiten(u"loeschen_Action(), every 10th row selected"_s, tLoeschen, hoechstens(200),
                 tausender(entfernt) + u" rows removed");
    l.tab.zeiten(u"  (not in the above) selecting them"_s, tAuswahl, keins(),
                 u"one QItemSelection of " + tausender(l.anzahl / 10) + u" whole-row ranges, Select");
    l.tab.zeiten(u"  undo of the deletion"_s, tZurueck, hoechstens(200),
                 u"rows and their selection back; target: at most the deletion's time"_s);
    l.tab.zeiten(u"  redo of the deletion"_s, tNochmal, hoechstens(200));

    // What the step keeps, on a table without a window: the same rows removed as one step.
    LexikonTabelle t;
    Verlauf verlauf(t);
    t.ersetzeAlle(std::move(LexikonDatei::lesen(l.dateiA).inhalt.zeilen));
    LexikonTabelle::Bereiche jedeZehnte;
    for (qint64 r = 0; r < t.rowCount(); r += 10)
        jedeZehnte.emplace_back(r, r);
    const qint64 heapVorher = heapBytes();
    Reihe tTabelle, tTabelleZurueck;
    tTabelle.miss([&] {
        const Verlauf::Befehl befehl(verlauf, u"Zeilen löschen"_s);
        t.entferneBereiche(jedeZehnte);
    });
    const double schrittBytes = double(heapBytes() - heapVorher);
    tTabelleZurueck.miss([&] { verlauf.rueckgaengig(); });
    l.tab.wert(u"  memory the deletion's step holds"_s, schrittBytes / (1024.0 * 1024.0), u"MiB"_s, keins(),
               u"table without a window: heap after minus before, "_s + zahl(schrittBytes / double(jedeZehnte.size()))
                   + u" bytes a removed row; the rows' text stays where it was");
    l.tab.zeiten(u"  the same without a window: deletion"_s, tTabelle, keins());
    l.tab.zeiten(u"  the same without a window: undo"_s, tTabelleZurueck, keins());
}

void messeDoppelteBegriffe(Lauf &l, Fenster &f)
{
    LexikonTabelle &wt = f.tabelle();
    Reihe tDoppelt, tSortiere, tEntferne;
    qint64 entfernt = 0;
    for (int k = 0; k < 3; ++k) {
        f.lade(l.dateiA);
        const qint64 vorher = wt.rowCount();
        tDoppelt.miss([&] { f.w.DoppelteBegriffeEntfernen(); });
        entfernt = vorher - wt.rowCount();
        QCoreApplication::processEvents();
    }
    for (int k = 0; k < 3; ++k) {
        f.lade(l.dateiA);
        tSortiere.miss([&] { f.w.sortiere(0); });
        tEntferne.miss([&] {
            entferneDoppelteBegriffe(wt);
            f.w.ListBox1_Change();
        });
        QCoreApplication::processEvents();
    }
    f.meldungenPruefen("DoppelteBegriffeEntfernen");
    l.tab.zeiten(u"DoppelteBegriffeEntfernen()"_s, tDoppelt, hoechstens(1000),
                 tausender(entfernt) + u" rows removed; starts from file order, so the sort is included");
    l.tab.zeiten(u"  of which sortiere(0)"_s, tSortiere, keins());
    l.tab.zeiten(u"  of which removal + ListBox1_Change"_s, tEntferne, keins());
}

// Typing the beginnings (up to ten letters) of random terms into EditField1 of the sorted list.
// Mean, 99th percentile and maximum of keystroke times, for the note of a line.
QString tastenNotiz(const std::vector<double> &t)
{
    return u"mean " + zahl(mittel(t)) + u", p99 " + zahl(quantil(t, 0.99)) + u", max " + zahl(maximum(t)) + u" ms over "
           + tausender(qint64(t.size())) + u" keystrokes";
}

void messeTippen(Lauf &l, Fenster &f)
{
    f.lade(l.dateiA);
    f.w.sortiere(0);
    QCoreApplication::processEvents();
    auto *feld = f.w.findChild<QLineEdit *>(u"EditField1"_s);
    if (!feld) {
        std::fprintf(stderr, "warning: EditField1 not found\n");
        return;
    }
    const LexikonTabelle &wt = f.tabelle();
    std::uniform_int_distribution<qint64> zeile(0, wt.lastRow());
    auto tippe = [&](int woerter, bool malen) {
        std::vector<double> tasten;
        for (int k = 0; k < woerter; ++k) {
            const QString begriff = wt.cell(zeile(l.zufall), 0);
            for (qsizetype n = 1; n <= std::min<qsizetype>(begriff.size(), 10); ++n) {
                const QString getippt = begriff.left(n);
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
    const auto tTasten = tippe(300, false);
    l.tab.zeiten(u"keystroke: EditField1 setText"_s, tTasten, u"ms"_s, hoechstens(16), tastenNotiz(tTasten));
    const auto tGemalt = tippe(100, true);
    l.tab.zeiten(u"keystroke: setText + processEvents (paint)"_s, tGemalt, u"ms"_s, hoechstens(16),
                 tastenNotiz(tGemalt));
    f.meldungenPruefen("EditField1");
}

// Typing into the entry editor while the record of unsaved changes follows every key: once
// with the record written after every key (on its thread), once with it never written while
// typing. The difference is what the record costs the user.
void messeTippenMitAufzeichnung(Lauf &l, Fenster &f)
{
    f.lade(l.dateiA);
    auto *editor = f.w.findChild<EintragEditor *>(u"EditField2"_s);
    if (!editor) {
        std::fprintf(stderr, "warning: EditField2 not found\n");
        return;
    }
    const LexikonTabelle &wt = f.tabelle();
    std::uniform_int_distribution<qint64> zeile(0, wt.lastRow());
    auto tippe = [&](int verzoegerung) {
        f.w.wiederherstellung().setzeVerzoegerung(verzoegerung);
        std::vector<double> tasten;
        for (int k = 0; k < 20; ++k) {
            f.w.liste()->waehleZeile(zeile(l.zufall));
            QCoreApplication::processEvents();
            editor->setFocus();
            editor->moveCursor(QTextCursor::End);
            for (const QChar c : u" nachgetragen"_s) {
                tasten.push_back(ms([&] {
                    QTest::keyClick(editor, c.toLatin1());
                    QCoreApplication::processEvents();
                }));
            }
        }
        f.w.wiederherstellung().jetztSchreiben();
        return tasten;
    };
    const auto ohne = tippe(3'600'000);
    l.tab.zeiten(u"keystroke in EditField2, record not written"_s, ohne, u"ms"_s, hoechstens(16), tastenNotiz(ohne));
    const auto mit = tippe(0);
    l.tab.zeiten(u"keystroke in EditField2, record written after each key"_s, mit, u"ms"_s, hoechstens(16),
                 tastenNotiz(mit));
    f.meldungenPruefen("EditField2");
}

// ---- The search window ----

// Waits for the hit lists of the search window: each result resets its model.
class Trefferwarten
{
public:
    explicit Trefferwarten(QAbstractItemModel *modell)
        : m_verbindung(QObject::connect(modell, &QAbstractItemModel::modelReset, modell, [this] { neu(); }))
    {}
    ~Trefferwarten() { QObject::disconnect(m_verbindung); }
    Trefferwarten(const Trefferwarten &) = delete;
    Trefferwarten &operator=(const Trefferwarten &) = delete;

    [[nodiscard]] int listen() const { return m_listen; }
    // Until a list after the first `nach` has come, then the events once more (it paints);
    // false after a minute without one. The thread sleeps in an event loop meanwhile, as the
    // program's does: a loop of processEvents() would keep a core busy that the search needs.
    bool warte(int nach)
    {
        if (m_listen <= nach) {
            QEventLoop schleife;
            m_schleife = &schleife;
            m_bis = nach;
            QTimer::singleShot(60'000, &schleife, &QEventLoop::quit);
            schleife.exec();
            m_schleife = nullptr;
        }
        QCoreApplication::processEvents();
        return m_listen > nach;
    }

private:
    void neu()
    {
        ++m_listen;
        if (m_schleife && m_listen > m_bis)
            m_schleife->quit();
    }

    int m_listen = 0;
    int m_bis = 0;
    QEventLoop *m_schleife = nullptr;
    QMetaObject::Connection m_verbindung;
};

// Words a user might look for: the beginnings of terms and words of meanings of random rows.
std::vector<QString> suchwoerter(Lauf &l, const LexikonTabelle &tabelle, int anzahl)
{
    std::vector<QString> woerter;
    std::uniform_int_distribution<qint64> zeile(0, tabelle.lastRow());
    while (int(woerter.size()) < anzahl) {
        const qint64 row = zeile(l.zufall);
        if (woerter.size() % 2 == 0) {
            woerter.push_back(tabelle.cell(row, Eintrag::Begriff).section(u' ', 0, 0));
            continue;
        }
        const QStringList teile = tabelle.cell(row, Eintrag::Deutsch).split(u' ', Qt::SkipEmptyParts);
        if (teile.isEmpty())
            continue;
        std::uniform_int_distribution<qsizetype> welches(0, teile.size() - 1);
        QString w = teile[welches(l.zufall)];
        w.remove(u'.').remove(u',');
        if (w.size() >= 3)
            woerter.push_back(w);
    }
    return woerter;
}

// The search window on the lexicon of A: its index, and from each key typed into its
// field to the list of the hits of the text typed so far.
void messeVolltextsuche(Lauf &l, Fenster &f)
{
    f.lade(l.dateiA);
    f.meldungenPruefen("LexikonLaden");
    LexikonTabelle &wt = f.tabelle();
    const double datei = double(l.groesseA) / MiB;

    // The index alone.
    qint64 speicher = 0;
    const Reihe tIndex = wiederhole(3, {}, [&] {
        const Volltextindex index(wt);
        speicher = index.speicher();
    });
    l.tab.zeiten(u"Volltextindex built from the table"_s, tIndex, keins(),
                 tausender(wt.rowCount()) + u" rows, two threads; again after every sort or load"_s);
    l.tab.wert(u"  index memory / file size"_s, double(speicher) / MiB / datei, u"×"_s, hoechstens(1.0),
               u"Volltextindex::speicher() "_s + zahl(double(speicher) / MiB) + u" MiB, file "_s + zahl(datei)
                   + u" MiB"_s);

    // The same sorts as below with the search window open, for reference: by Begriff, from
    // the order by deutsch.
    Reihe tOhne;
    for (int k = 0; k < 3; ++k) {
        f.w.sortiere(Eintrag::Deutsch);
        QCoreApplication::processEvents();
        tOhne.miss([&] { f.w.sortiere(Eintrag::Begriff); });
        QCoreApplication::processEvents();
    }
    l.tab.zeiten(u"sortiere(0), no search window (reference)"_s, tOhne, hoechstens(Sortierziel),
                 u"by Begriff, from the order by deutsch"_s);

    // The window, opened as Ctrl+F does; it is ready when the empty field's (empty) list came.
    const qint64 rssVorher = vmRssKiB();
    Suchfenster *fenster = nullptr;
    std::unique_ptr<Trefferwarten> warten;
    const double tOeffnen = ms([&] {
        f.w._suchenVolltext_Action();
        fenster = f.w.findChild<Suchfenster *>();
        warten = std::make_unique<Trefferwarten>(fenster->findChild<QTreeView *>(u"Trefferliste"_s)->model());
        warten->warte(0);
    });
    const double rss = double(vmRssKiB() - rssVorher) / 1024.0;
    l.tab.wert(u"search window: open until it searches"_s, tOeffnen, u"ms"_s, keins(),
               u"the index built on opening, after the window painted"_s);
    l.tab.wert(u"  RSS growth by the open window / file size"_s, rss / datei, u"×"_s, hoechstens(1.0),
               u"VmRSS +"_s + zahl(rss) + u" MiB"_s);

    auto *feld = fenster->findChild<QLineEdit *>(u"Suchtext"_s);
    auto *zahlLabel = fenster->findChild<QLabel *>(u"Trefferzahl"_s);
    // One key: the text typed so far set in the field, then until its hit list has painted.
    // Also the time the key itself took on the user-interface thread.
    std::vector<double> tasten;
    std::vector<double> ui;
    qint64 treffer = 0;
    const auto tippe = [&](const QString &text, std::vector<double> &zeiten) {
        const int vorher = warten->listen();
        QElapsedTimer uhr;
        uhr.start();
        feld->setText(text);
        ui.push_back(double(uhr.nsecsElapsed()) / 1e6);
        const bool da = warten->warte(vorher);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        if (!da)
            std::fprintf(stderr, "warning: no hit list for \"%s\"\n", text.toUtf8().constData());
        treffer += zahlLabel->text().section(u' ', 0, 0).remove(u'.').toLongLong();
    };
    const auto leere = [&] {
        const int vorher = warten->listen();
        feld->clear();
        warten->warte(vorher);
    };
    const auto notiz = [](const std::vector<double> &t) -> QString {
        return u"p90 "_s + zahl(quantil(t, 0.9)) + u", max "_s + zahl(maximum(t)) + u" ms over "_s
               + tausender(qint64(t.size())) + u" keys"_s;
    };

    const std::vector<QString> woerter = suchwoerter(l, wt, 40);
    for (const QString &w : woerter) {
        leere();
        for (qsizetype n = 1; n <= std::min<qsizetype>(w.size(), 8); ++n)
            tippe(w.left(n), tasten);
    }
    l.tab.zeiten(u"Volltextsuche: keystroke → hit list"_s, tasten, u"ms"_s, hoechstens(Trefferziel),
                 notiz(tasten) + u"; beginnings of terms and words of meanings, 1 to 8 letters; "_s
                     + tausender(treffer / qint64(tasten.size())) + u" hits on average"_s);
    l.tab.wert(u"  the slowest key"_s, maximum(tasten), u"ms"_s, hoechstens(Trefferziel),
               u"one letter finds nearly every row"_s);

    // Keys faster than the search: each gives up the one before; only the last one's hits come.
    std::vector<double> schnell;
    for (int k = 0; k < 20; ++k) {
        const QString &w = woerter[size_t(k)];
        leere();
        const int vorher = warten->listen();
        for (qsizetype n = 1; n < std::min<qsizetype>(w.size(), 8); ++n) {
            feld->setText(w.left(n));
            QCoreApplication::processEvents();
        }
        tippe(w.left(8), schnell);
        if (warten->listen() > vorher + 2)
            std::fprintf(stderr, "warning: lists of keys given up came: %d\n", warten->listen() - vorher);
    }
    l.tab.zeiten(u"  typing faster than the search: last key → hit list"_s, schnell, u"ms"_s, hoechstens(Trefferziel),
                 u"a word typed with no wait between its keys"_s);

    // The search by sound: names typed letter by letter.
    leere();
    fenster->findChild<QRadioButton *>(u"Klang"_s)->setChecked(true);
    std::vector<double> klang;
    treffer = 0;
    std::uniform_int_distribution<qint64> zeile(0, wt.lastRow());
    for (int k = 0; k < 30; ++k) {
        const QString begriff = wt.cell(zeile(l.zufall), Eintrag::Begriff).section(u' ', -1);
        leere();
        for (qsizetype n = 2; n <= std::min<qsizetype>(begriff.size(), 9); ++n)
            tippe(begriff.left(n), klang);
    }
    l.tab.zeiten(u"Klangsuche: keystroke → hit list"_s, klang, u"ms"_s, hoechstens(Trefferziel),
                 notiz(klang) + u"; terms typed from their second letter; "_s
                     + tausender(treffer / qint64(klang.size())) + u" hits on average"_s);
    l.tab.wert(u"  the slowest key"_s, maximum(klang), u"ms"_s, hoechstens(Trefferziel));
    l.tab.wert(u"the longest a key held the user-interface thread"_s, maximum(ui), u"ms"_s, hoechstens(16),
               u"setText in the field: the search starts on other threads; median "_s + zahl(median(ui)) + u" ms"_s);

    // The table changes under a query: the index follows, the hits come anew.
    fenster->findChild<QRadioButton *>(u"Volltext"_s)->setChecked(true);
    leere();
    tippe(u"taufe"_s, tasten);
    std::vector<double> geaendert;
    for (int k = 0; k < 20; ++k) {
        const int vorher = warten->listen();
        const qint64 row = zeile(l.zufall);
        geaendert.push_back(ms([&] {
            wt.setCell(row, Eintrag::Deutsch, QString(u"Nottaufe "_s + QString::number(k)));
            warten->warte(vorher);
        }));
    }
    l.tab.zeiten(u"a meaning edited → hit list of the changed table"_s, geaendert, u"ms"_s, hoechstens(Trefferziel),
                 u"setCell: the row folded anew, then the search again"_s);

    // A sort reorders the rows: the index is built anew in slices between other events.
    Reihe tSortieren;
    std::vector<double> tWieder;
    double gehalten = 0;
    for (int k = 0; k < 3; ++k) {
        int vorher = warten->listen();
        f.w.sortiere(Eintrag::Deutsch);
        warten->warte(vorher);
        vorher = warten->listen();
        QElapsedTimer uhr;
        uhr.start();
        tSortieren.miss([&] { f.w.sortiere(Eintrag::Begriff); });
        // The longest the thread went without coming back to its event loop.
        QElapsedTimer schlag;
        schlag.start();
        QTimer herz;
        herz.setInterval(0);
        QObject::connect(&herz, &QTimer::timeout, &herz, [&] {
            gehalten = std::max(gehalten, double(schlag.nsecsElapsed()) / 1e6);
            schlag.restart();
        });
        herz.start();
        warten->warte(vorher);
        tWieder.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    l.tab.zeiten(u"sortiere(0) with the search window open"_s, tSortieren, hoechstens(Sortierziel),
                 u"by Begriff, from the order by deutsch, as the reference above"_s);
    l.tab.zeiten(u"  then until the hit list comes again"_s, tWieder, u"ms"_s, keins(),
                 u"the index built anew in slices between other events, on two threads"_s);
    l.tab.wert(u"  the longest the user-interface thread was held meanwhile"_s, gehalten, u"ms"_s, hoechstens(16),
               u"a slice of the build, or the search's start"_s);

    fenster->close();
    f.meldungenPruefen("Suchfenster");
}

// ---- The end ----

void messeProzess(Lauf &l)
{
    l.tab.wert(u"peak memory of this benchmark process"_s, double(vmHwmKiB()) / 1024.0, u"MiB"_s, keins(),
               u"VmHWM; holds two tables at times"_s);
}

void druckeErgebnis(const Lauf &l)
{
    std::printf("Dorvak benchmark: %s entries, Qt %s, %s build, %d cores, temporary folder %s\n",
                l.anzahlText.toUtf8().constData(), qVersion(), DORVAK_BENCH_CONFIG, QThread::idealThreadCount(),
                l.ordnerPfad.toUtf8().constData());
    std::printf("best = fastest run (largest for rates); status judged on the median; faults = median minor page\n"
                "faults of a run; pf ms = those faults × the measured cost of one page fault\n\n");
    l.tab.drucke();
    const int langsam = l.tab.langsame();
    std::printf("\n%d measurement(s) SLOW\n", langsam);
}

int usage()
{
    std::fprintf(stderr, "usage: dorvak_bench [entries]                 (default 1000000, at least 1000)\n"
                         "       dorvak_bench --volltext [entries]      only the search window\n"
                         "       dorvak_bench --tippen [entries]        only typing in the editor, with the record\n"
                         "                                              of unsaved changes\n"
                         "       dorvak_bench --austausch [entries]     only Ctrl+S, CSV export and import\n"
                         "       dorvak_bench --tabelle [entries]       only the table without a window\n"
                         "       dorvak_bench --erzeuge FILE [entries]  writes the benchmark's lexicon A to FILE\n"
                         "                                              (for profiling a load) and exits\n");
    return 2;
}

// The number of entries from the command line: digits, with "," or "_" between them.
std::optional<qint64> anzahlAus(const char *text)
{
    bool ok = false;
    const qint64 n = QByteArray(text).replace(',', "").replace('_', "").toLongLong(&ok);
    if (!ok || n < 1000 || n > 20'000'000)
        return std::nullopt;
    return n;
}

// Writes lexicon A, the same as a run with that many entries loads.
int erzeuge(const QString &pfad, qint64 anzahl)
{
    LexikonErzeuger::Auftrag auftrag;
    auftrag.saat = SaatA;
    auftrag.anzahl = anzahl;
    const qint64 groesse = LexikonErzeuger::schreibe(pfad, auftrag);
    if (groesse < 0) {
        std::fprintf(stderr, "dorvak_bench: cannot write %s\n", pfad.toUtf8().constData());
        return 1;
    }
    std::printf("%s: %s entries, %s bytes\n", pfad.toUtf8().constData(), tausender(anzahl).toUtf8().constData(),
                tausender(groesse).toUtf8().constData());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (argc == 3) {
        if (const auto art = Kindprozess::artAus(argv[1]))
            return Kindprozess::lauf(*art, argv, QString::fromLocal8Bit(argv[2]));
    }

    if (argc >= 2 && qstrcmp(argv[1], "--erzeuge") == 0) {
        if (argc < 3 || argc > 4)
            return usage();
        const auto n = argc == 4 ? anzahlAus(argv[3]) : std::optional<qint64>(1'000'000);
        if (!n)
            return usage();
        return erzeuge(QString::fromLocal8Bit(argv[2]), *n);
    }

    qint64 anzahl = 1'000'000;
    const bool nurVolltext = argc >= 2 && qstrcmp(argv[1], "--volltext") == 0;
    const bool nurTippen = argc >= 2 && qstrcmp(argv[1], "--tippen") == 0;
    const bool nurAustausch = argc >= 2 && qstrcmp(argv[1], "--austausch") == 0;
    const bool nurTabelle = argc >= 2 && qstrcmp(argv[1], "--tabelle") == 0;
    const int zahlArgument = nurVolltext || nurTippen || nurAustausch || nurTabelle ? 2 : 1;
    if (argc > zahlArgument + 1)
        return usage();
    if (argc == zahlArgument + 1) {
        const auto n = anzahlAus(argv[zahlArgument]);
        if (!n)
            return usage();
        anzahl = *n;
    }
    int appArgc = 1;
    QApplication app(appArgc, argv);

    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        std::fprintf(stderr, "dorvak_bench: no temporary folder: %s\n", ordner.errorString().toUtf8().constData());
        return 1;
    }
    Lauf l(anzahl, ordner);

    l.tab.abschnitt(u"This machine"_s);
    messeSeitenfehler(l);

    l.tab.abschnitt(u"Files (generation is not a measurement)"_s);
    if (!erzeugeDateien(l))
        return 1;

    if (nurVolltext) {
        l.tab.abschnitt(u"Search window (offscreen, shown; "_s + l.anzahlText + u" rows)"_s);
        Fenster f(std::make_unique<TestDialoge>());
        messeVolltextsuche(l, f);
        druckeErgebnis(l);
        return 0;
    }

    if (nurTippen) {
        l.tab.abschnitt(u"Lexicon window (offscreen, shown; "_s + l.anzahlText + u" rows)"_s);
        Fenster f(std::make_unique<TestDialoge>());
        messeTippenMitAufzeichnung(l, f);
        druckeErgebnis(l);
        return 0;
    }

    if (nurAustausch) {
        l.tab.abschnitt(u"Exchange against Ctrl+S (offscreen window, "_s + l.anzahlText + u" rows)"_s);
        Fenster f(std::make_unique<TestDialoge>());
        messeAustausch(l, f);
        druckeErgebnis(l);
        return 0;
    }

    if (nurTabelle) {
        l.tab.abschnitt(u"Lexicon table without a window ("_s + l.anzahlText + u" rows)"_s);
        LexikonTabelle tabelle;
        messeLaden(l, tabelle);
        messeSortieren(l, tabelle);
        messeFind(l, tabelle);
        druckeErgebnis(l);
        return 0;
    }

    l.tab.abschnitt(u"Start with file A in a fresh process, memory never touched (" + QString::number(Kinderlaeufe)
                    + u" runs of each, interleaved)");
    messeStart(l);

    l.tab.abschnitt(u"Lexicon table without a window (" + l.anzahlText + u" rows)");
    {
        LexikonTabelle tabelle;
        messeLaden(l, tabelle);
        messeSortieren(l, tabelle);
        messeFind(l, tabelle);
        messeTeiltext(l, tabelle);
    }

    l.tab.abschnitt(u"Sunday list"_s);
    messeSonntagslisteJahr(l);
    messeSonntagslisteAlle(l);
    messeFestjahr(l);
    messeDatierung(l);

    l.tab.abschnitt(u"Lexicon window (offscreen, shown; " + l.anzahlText + u" rows)");
    Fenster f(std::make_unique<TestDialoge>());
    messeLexikonLaden(l, f);
    messeSichern(l, f);
    messeAustausch(l, f);
    messeHinzu(l, f);
    messeLoeschen(l, f);
    messeDoppelteBegriffe(l, f);
    messeTippen(l, f);
    messeTippenMitAufzeichnung(l, f);
    messeVolltextsuche(l, f);

    l.tab.abschnitt(u"Whole process"_s);
    messeProzess(l);

    druckeErgebnis(l);
    return 0;
}
