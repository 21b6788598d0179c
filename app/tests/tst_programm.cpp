// The program itself: --help and --version print and end without a window, so they work
// without a display; a wrong command line ends with a message and a failure, with or
// without a display.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Lauf
{
    bool beendet = false;
    int code = -1;
    QString aus;
    QString fehler;
};

// Runs the program with the environment of a session that has no display at all, or with
// Qt's offscreen platform; with heim, as a user whose home and data folders lie in it.
Lauf starte(const QStringList &argumente, bool offscreen, const QString &heim = {})
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        umgebung.remove(name);
    if (offscreen)
        umgebung.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    if (!heim.isEmpty()) {
        umgebung.insert(u"HOME"_s, heim);
        for (const QString &name : {u"XDG_DATA_HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_CACHE_HOME"_s, u"XDG_STATE_HOME"_s})
            umgebung.insert(name, heim + u'/' + name.toLower());
    }
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QString::fromUtf8(DORVAKLIN), argumente);
    Lauf l;
    l.beendet = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit;
    if (!l.beendet)
        p.kill();
    l.code = p.exitCode();
    l.aus = QString::fromUtf8(p.readAllStandardOutput());
    l.fehler = QString::fromUtf8(p.readAllStandardError());
    return l;
}

} // namespace

class ProgrammTest : public QObject
{
    Q_OBJECT

private slots:
    void textOptionen_ohneAnzeige_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("ausgabe");
        const QStringList hilfe{u"dorvaklin [Optionen] [Lexikon]"_s, u"--version"_s, u"Zeigt diese Hilfe an."_s};
        QTest::newRow("--version") << QStringList{u"--version"_s} << QStringList{u"Dorvak " DORVAK_VERSION "\n"_s};
        QTest::newRow("-v") << QStringList{u"-v"_s} << QStringList{u"Dorvak " DORVAK_VERSION "\n"_s};
        QTest::newRow("--help") << QStringList{u"--help"_s} << hilfe;
        QTest::newRow("-h with a file") << QStringList{u"Ahnen.LEX"_s, u"-h"_s} << hilfe;
    }
    void textOptionen_ohneAnzeige()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, ausgabe);
        const Lauf l = starte(argumente, false);
        QVERIFY(l.beendet);
        QCOMPARE(l.code, 0);
        QCOMPARE(l.fehler, QString());
        if (ausgabe.size() == 1)
            QCOMPARE(l.aus, ausgabe[0]);
        for (const QString &teil : ausgabe)
            QVERIFY2(l.aus.contains(teil), qPrintable(l.aus));
    }

    // The calendar subcommands print their lines without a window and without a display.
    void kalender_ohneAnzeige()
    {
        const Lauf l = starte({u"kalender"_s, u"1724"_s, u"--gebiet"_s, u"Evangelische Reichsstände"_s}, false);
        QVERIFY(l.beendet);
        QCOMPARE(l.code, 0);
        QCOMPARE(l.fehler, QString());
        QVERIFY2(l.aus.contains(u"\n1724-04-09\t1724-03-29\tSonntag\tPascha (Ostersonntag)\n"_s), qPrintable(l.aus));
        for (const QString &zeile : l.aus.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(zeile.startsWith(u'#') || zeile.count(u'\t') == 3, qPrintable(zeile));
        const Lauf d = starte({u"datum"_s, u"31.02.1724"_s}, false);
        QVERIFY(d.beendet);
        QCOMPARE(d.code, 1);
    }

    // The search prints its lines without a window and without a display; a file that is
    // no lexicon ends with a message and a failure.
    void suche_ohneAnzeige()
    {
        const QString lexikon = QString::fromUtf8(DORVAK_FIXTURES "/suche.LEX");
        const Lauf l = starte({u"suche"_s, u"--klang"_s, u"Maier"_s, lexikon}, false);
        QVERIFY(l.beendet);
        QCOMPARE(l.code, 0);
        QCOMPARE(l.fehler, QString());
        QCOMPARE(l.aus, u"Meier\tVerwalter eines Hofes\tBeruf\tsteward\nMayr\tVerwalter\tBeruf\t\n"_s);
        const QString keine = QString::fromUtf8(DORVAK_FIXTURES "/README.md");
        const Lauf f = starte({u"suche"_s, u"Pate"_s, keine}, false);
        QVERIFY(f.beendet);
        QCOMPARE(f.code, 1);
        QCOMPARE(f.aus, QString());
        QVERIFY2(f.fehler.contains(u"Dorvak: Das ist keine Lexikondatei: "_s), qPrintable(f.fehler));
    }

    // A NUL byte in an entry found is printed with the rest of the entry, and the entries
    // after it follow.
    void suche_nulImTreffer_allesGedruckt()
    {
        const QTemporaryDir ordner;
        const QString lexikon = ordner.filePath(u"Nul.LEX"_s);
        QFile f(lexikon);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Stammgeflecht - Lexikondatei\n\nDorf\0mitte#Ort##\nDorfkrug#Wirtshaus##\n"_ba);
        f.close();
        const Lauf l = starte({u"suche"_s, u"dorf"_s, lexikon}, false);
        QVERIFY(l.beendet);
        QCOMPARE(l.code, 0);
        QCOMPARE(l.fehler, QString());
        QCOMPARE(l.aus, u"Dorf\0mitte\tOrt\t\t\nDorfkrug\tWirtshaus\t\t\n"_s);
    }

    // A user without a lexicon of their own searches the starter lexicon, as the window
    // shows it at a first start, and the search leaves no folder behind; a default lexicon
    // of their own is searched instead.
    void suche_ohneStandardlexikon_suchtImStartlexikon()
    {
        const QTemporaryDir heim;
        const Lauf l = starte({u"suche"_s, u"Taufe"_s}, false, heim.path());
        QVERIFY(l.beendet);
        QCOMPARE(l.fehler, QString());
        QCOMPARE(l.code, 0);
        for (const QString &zeile : {u"baptisma\tTaufe\tLatein\tbaptism\n"_s,
                                     u"Haustaufe\tTaufe im Haus statt in der Kirche\tKirche\tbaptism at home "
                                     u"instead of in church\n"_s})
            QVERIFY2(l.aus.contains(zeile), qPrintable(l.aus));
        QCOMPARE(QDir(heim.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

        const QString daten = heim.path() + u"/xdg_data_home/Dorvak"_s;
        QVERIFY(QDir().mkpath(daten));
        QFile f(daten + u"/Lexikon.LEX"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Stammgeflecht - Lexikondatei\n\nTaufstein#Stein der Taufe##font\nPate#Taufzeuge##\n");
        f.close();
        const Lauf eigen = starte({u"suche"_s, u"Taufe"_s}, false, heim.path());
        QVERIFY(eigen.beendet);
        QCOMPARE(eigen.code, 0);
        QCOMPARE(eigen.aus, u"Taufstein\tStein der Taufe\t\tfont\n"_s);
    }

    // Also without any display a wrong command line gets its message, not Qt's abort at
    // the display; Qt's own options are still taken out first.
    void falscheKommandozeile_endetMitMeldung_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("offscreen");
        QTest::addColumn<QString>("meldung");
        const QString unbekannt = u"Unbekannte Option 'bogus'."_s;
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << true << unbekannt;
        QTest::newRow("unknown option, no display") << QStringList{u"--bogus"_s} << false << unbekannt;
        QTest::newRow("after a Qt option, no display")
            << QStringList{u"-style"_s, u"Fusion"_s, u"--bogus"_s} << false << unbekannt;
        QTest::newRow("two files") << QStringList{u"a.LEX"_s, u"b.LEX"_s} << true
                                   << u"Es kann nur eine Lexikondatei geöffnet werden."_s;
        QTest::newRow("two files, no display")
            << QStringList{u"a.LEX"_s, u"b.LEX"_s} << false << u"Es kann nur eine Lexikondatei geöffnet werden."_s;
        QTest::newRow("the window, no display")
            << QStringList() << false
            << u"Das Lexikonfenster braucht eine grafische Oberfläche; es ist keine da (DISPLAY und WAYLAND_DISPLAY "
               u"sind leer)."_s;
    }
    void falscheKommandozeile_endetMitMeldung()
    {
        QFETCH(QStringList, argumente);
        QFETCH(bool, offscreen);
        QFETCH(QString, meldung);
        const QTemporaryDir heim;
        const Lauf l = starte(argumente, offscreen, heim.path());
        QVERIFY(l.beendet);
        QCOMPARE(l.code, 1);
        QCOMPARE(l.aus, QString());
        // Qt may warn before it about the session's runtime folder.
        QVERIFY2(l.fehler.endsWith(u"Dorvak: "_s + meldung + u"\nMehr dazu mit --help.\n"_s), qPrintable(l.fehler));
    }
};

QTEST_GUILESS_MAIN(ProgrammTest)
#include "tst_programm.moc"
