// What `cmake --install` and the Debian package put on a machine: the program, its desktop
// entry, AppStream metainfo, icons, MIME type, manual pages, changelog and copyright, each
// checked by the tool the desktop itself uses to read it.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Kennung = u"de.stammgeflecht.Dorvak"_s;
const QString MimeTyp = u"application/x-stammgeflecht-lexikon"_s;
const QByteArray Kopf = "Stammgeflecht - Lexikondatei\n";

struct Ergebnis
{
    int code = -1;
    QString aus;
    QString fehler;
};

Ergebnis fuehreAus(const QString &programm, const QStringList &argumente, const QString &ordner = {},
                   const QProcessEnvironment &umgebung = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    if (!ordner.isEmpty())
        p.setWorkingDirectory(ordner);
    p.start(programm, argumente);
    Ergebnis e;
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        e.fehler = programm + u" did not finish: "_s + p.errorString();
        return e;
    }
    e.code = p.exitCode();
    e.aus = QString::fromUtf8(p.readAllStandardOutput());
    e.fehler = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// The installed files, relative to the prefix.
const QStringList &erwarteteDateien()
{
    static const QStringList dateien = [] {
        QStringList d{u"bin/dorvaklin"_s,
                      u"share/applications/"_s + Kennung + u".desktop"_s,
                      u"share/metainfo/"_s + Kennung + u".metainfo.xml"_s,
                      u"share/mime/packages/"_s + Kennung + u".xml"_s,
                      u"share/icons/hicolor/scalable/apps/"_s + Kennung + u".svg"_s,
                      u"share/man/man1/dorvaklin.1.gz"_s,
                      u"share/man/de/man1/dorvaklin.1.gz"_s,
                      u"share/doc/dorvak/changelog.gz"_s,
                      u"share/doc/dorvak/copyright"_s,
                      u"share/lintian/overrides/dorvak"_s};
        for (const int n : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            d << u"share/icons/hicolor/%1x%1/apps/"_s.arg(n) + Kennung + u".png"_s;
        d.sort();
        return d;
    }();
    return dateien;
}

QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class InstallationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_prefix = m_tmp.filePath(u"usr"_s);
        const Ergebnis e = fuehreAus(QString::fromUtf8(CMAKE_BEFEHL),
                                     {u"--install"_s, QString::fromUtf8(BAUORDNER), u"--prefix"_s, m_prefix});
        QVERIFY2(e.code == 0, qPrintable(e.fehler));

        // The MIME database of the staged files, read before the system's.
        const QString mime = m_prefix + u"/share/mime"_s;
        const Ergebnis m = fuehreAus(u"update-mime-database"_s, {mime});
        QVERIFY2(m.code == 0, qPrintable(m.fehler));
        QVERIFY(QDir().mkpath(m_tmp.filePath(u"home"_s)));
        m_umgebung = QProcessEnvironment::systemEnvironment();
        m_umgebung.insert(u"XDG_DATA_HOME"_s, m_tmp.filePath(u"home"_s));
        m_umgebung.insert(u"XDG_DATA_DIRS"_s, m_prefix + u"/share:/usr/share"_s);
        for (const QString &name : m_umgebung.keys()) {
            if (name.startsWith(u"XDG_DATA"_s))
                qputenv(name.toLocal8Bit().constData(), m_umgebung.value(name).toLocal8Bit());
        }
    }

    void install_legtGenauDieseDateienAn()
    {
        QStringList da;
        for (QDirIterator it(m_prefix, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString datei = QDir(m_prefix).relativeFilePath(it.next());
            if (!datei.startsWith(u"share/mime/"_s) || datei.startsWith(u"share/mime/packages/"_s))
                da << datei; // not what update-mime-database made above
        }
        da.sort();
        QCOMPARE(da, erwarteteDateien());
        QVERIFY(QFileInfo(m_prefix + u"/bin/dorvaklin"_s).isExecutable());
    }

    void pruefer_nehmenDieDateienAn_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QStringList>("argumente");
        QTest::newRow("desktop entry") << u"desktop-file-validate"_s
                                       << QStringList{u"share/applications/"_s + Kennung + u".desktop"_s};
        QTest::newRow("AppStream metainfo")
            << u"appstreamcli"_s
            << QStringList{u"validate"_s, u"--no-net"_s, u"share/metainfo/"_s + Kennung + u".metainfo.xml"_s};
        for (const QString &seite : {u"share/man/man1/dorvaklin.1.gz"_s, u"share/man/de/man1/dorvaklin.1.gz"_s}) {
            QTest::newRow(qPrintable(seite))
                << u"sh"_s
                << QStringList{u"-c"_s, u"gzip -dc "_s + seite + u" | groff -k -man -ww -z -Tutf8 && echo gelesen"_s};
        }
    }
    void pruefer_nehmenDieDateienAn()
    {
        QFETCH(QString, programm);
        QFETCH(QStringList, argumente);
        const Ergebnis e = fuehreAus(programm, argumente, m_prefix);
        QVERIFY2(e.code == 0, qPrintable(e.aus + e.fehler));
        QCOMPARE(e.fehler, QString());
        // No warning and no hint either.
        for (const QString &zeile : e.aus.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(zeile.contains(u"successful"_s) || zeile == u"gelesen"_s, qPrintable(e.aus));
    }

    // Both manual pages name every subcommand and every option that --help names.
    void handbuch_nenntAllesAusDerHilfe_data()
    {
        QTest::addColumn<QString>("seite");
        QTest::newRow("English") << u"share/man/man1/dorvaklin.1.gz"_s;
        QTest::newRow("German") << u"share/man/de/man1/dorvaklin.1.gz"_s;
    }
    void handbuch_nenntAllesAusDerHilfe()
    {
        QFETCH(QString, seite);
        QProcessEnvironment ohneAnzeige = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            ohneAnzeige.remove(name);
        const Ergebnis hilfe = fuehreAus(m_prefix + u"/bin/dorvaklin"_s, {u"--help"_s}, {}, ohneAnzeige);
        QVERIFY2(hilfe.code == 0, qPrintable(hilfe.fehler));
        // The subcommands stand at the start of an indented line after the program's name,
        // the options (short and long) at the start of an indented line of their own.
        QStringList befehle;
        static const QRegularExpression Befehl(u"^ +dorvaklin ([a-z]+)"_s, QRegularExpression::MultilineOption);
        for (auto it = Befehl.globalMatch(hilfe.aus); it.hasNext();)
            befehle << it.next().captured(1);
        QStringList optionen;
        static const QRegularExpression Option(u"^ +((?:-[a-z], )?--[a-z-]+)"_s, QRegularExpression::MultilineOption);
        for (auto it = Option.globalMatch(hilfe.aus); it.hasNext();)
            optionen << it.next().captured(1).split(u", "_s);
        befehle.removeDuplicates();
        QCOMPARE(befehle.size(), 9);
        QVERIFY2(optionen.contains(u"--gebiet"_s) && optionen.contains(u"--klang"_s) && optionen.contains(u"-v"_s),
                 qPrintable(optionen.join(u' ')));

        // The page as man shows it, in one long line per paragraph and without hyphenation.
        const Ergebnis text = fuehreAus(
            u"sh"_s, {u"-c"_s, u"gzip -dc "_s + seite + u" | groff -man -Tutf8 -rLL=1000n -P-cbou"_s}, m_prefix);
        QVERIFY2(text.code == 0, qPrintable(text.fehler));
        QString seitentext = text.aus;
        seitentext.replace(QChar(0x2010), u'-').replace(QChar(0x2212), u'-');
        for (const QString &befehl : std::as_const(befehle)) {
            QVERIFY2(seitentext.contains(u"dorvaklin "_s + befehl + u' '), qPrintable(befehl));
            QVERIFY2(seitentext.contains(u"\n       dorvaklin "_s + befehl), qPrintable(u"synopsis: "_s + befehl));
        }
        for (const QString &option : std::as_const(optionen)) {
            static const QRegularExpression Grenze(u"[^a-z-]"_s);
            bool gefunden = false;
            for (qsizetype i = seitentext.indexOf(option); i >= 0 && !gefunden; i = seitentext.indexOf(option, i + 1)) {
                const qsizetype ende = i + option.size();
                gefunden = (i == 0 || Grenze.match(seitentext.mid(i - 1, 1)).hasMatch())
                           && (ende == seitentext.size() || Grenze.match(seitentext.mid(ende, 1)).hasMatch());
            }
            QVERIFY2(gefunden, qPrintable(option));
        }
    }

    // Compressed as Debian wants it: the best compression, no time stamp and no name in the
    // header (RFC 1952: MTIME in bytes 4 to 7, XFL 2 for the slowest compression, FLG without
    // FNAME), so that the bytes stay the same from build to build.
    void gzip_ohneZeitUndNamen_data()
    {
        QTest::addColumn<QString>("datei");
        for (const QString &datei : {u"share/man/man1/dorvaklin.1.gz"_s, u"share/man/de/man1/dorvaklin.1.gz"_s,
                                     u"share/doc/dorvak/changelog.gz"_s})
            QTest::newRow(qPrintable(datei)) << datei;
    }
    void gzip_ohneZeitUndNamen()
    {
        QFETCH(QString, datei);
        const QByteArray kopf = lies(m_prefix + u'/' + datei).left(10);
        QCOMPARE(kopf.size(), 10);
        QCOMPARE(kopf.left(3), QByteArray("\x1f\x8b\x08"));
        QCOMPARE(int(kopf[3]) & 0x08, 0);
        QCOMPARE(kopf.mid(4, 4), QByteArray(4, '\0'));
        QCOMPARE(int(kopf[8]), 2);
    }

    // The copyright in Debian's machine-readable form, with the terms of LICENSE.
    void copyright_hatDieNutzungsbedingungen()
    {
        const QString copyright = QString::fromUtf8(lies(m_prefix + u"/share/doc/dorvak/copyright"_s));
        QVERIFY(
            copyright.startsWith(u"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"_s));
        QVERIFY(copyright.contains(u"\nFiles: *\n"_s));
        QVERIFY(
            copyright.contains(u"\n Dorvak darf für die Familienforschung frei benutzt und unverändert an andere\n"_s));
        QVERIFY(copyright.contains(u"\n .\n Die Benutzung geschieht auf eigene Gefahr."_s));
    }

    void desktopEintrag_oeffnetLexikonDateien()
    {
        const QString eintrag = QString::fromUtf8(lies(m_prefix + u"/share/applications/"_s + Kennung + u".desktop"_s));
        const QStringList zeilen = eintrag.split(u'\n');
        for (const QString &zeile : QStringList{u"Exec=dorvaklin %f"_s, u"Icon="_s + Kennung,
                                                u"MimeType="_s + MimeTyp + u';', u"Name=Dorvak"_s})
            QVERIFY2(zeilen.contains(zeile), qPrintable(zeile));
        QVERIFY(eintrag.contains(u"\nComment=Alte Begriffe"_s));
        QVERIFY(eintrag.contains(u"\nCategories=Office;"_s));

        const QString meta = QString::fromUtf8(lies(m_prefix + u"/share/metainfo/"_s + Kennung + u".metainfo.xml"_s));
        for (const QString &teil :
             QStringList{u"<id>"_s + Kennung + u"</id>"_s,
                         u"<launchable type=\"desktop-id\">"_s + Kennung + u".desktop</launchable>"_s,
                         u"<mediatype>"_s + MimeTyp + u"</mediatype>"_s, u"<p xml:lang=\"de\">"_s,
                         u"<screenshot type=\"default\">"_s, u"<release version=\"" DORVAK_VERSION "\""_s})
            QVERIFY2(meta.contains(teil), qPrintable(teil));
    }

    void symbole_habenIhreGroesse_data()
    {
        QTest::addColumn<int>("groesse");
        for (const int n : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void symbole_habenIhreGroesse()
    {
        QFETCH(int, groesse);
        const QImage bild(m_prefix + u"/share/icons/hicolor/%1x%1/apps/"_s.arg(groesse) + Kennung + u".png"_s);
        QCOMPARE(bild.size(), QSize(groesse, groesse));
        QVERIFY(bild.hasAlphaChannel());
    }

    void symbol_svgIstQuadratisch()
    {
        const QByteArray svg = lies(m_prefix + u"/share/icons/hicolor/scalable/apps/"_s + Kennung + u".svg"_s);
        QVERIFY(svg.startsWith("<?xml"));
        QVERIFY(svg.contains("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                             "viewBox=\"0 0 256 256\">"));
    }

    // Both readers of the shared MIME database: Qt's (also KDE's) and GLib's (also GNOME's).
    void mime_erkenntLexikonAmNamenUndAmInhalt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("typ");
        const QByteArray lexikon = Kopf + "\nAbt#Vorsteher##abbot\n";
        QTest::newRow("first line, no extension") << u"Ahnen"_s << lexikon << MimeTyp;
        QTest::newRow("first line after a BOM") << u"Ahnen"_s << "\xEF\xBB\xBF" + lexikon << MimeTyp;
        QTest::newRow("*.LEX") << u"AHNEN.LEX"_s << lexikon << MimeTyp;
        QTest::newRow("*.lex") << u"ahnen.lex"_s << lexikon << MimeTyp;
        QTest::newRow("*.LEX by its name") << u"Alt.LEX"_s << QByteArray("Abt#Vorsteher##\n") << MimeTyp;
        QTest::newRow("other text") << u"Notiz"_s << QByteArray("Stammbaum der Familie\n") << u"text/plain"_s;
    }
    void mime_erkenntLexikonAmNamenUndAmInhalt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, typ);
        const QTemporaryDir ordner;
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(inhalt), inhalt.size());
        f.close();

        QCOMPARE(QMimeDatabase().mimeTypeForFile(pfad).name(), typ);
        const Ergebnis gio =
            fuehreAus(u"gio"_s, {u"info"_s, u"--attributes=standard::content-type"_s, pfad}, {}, m_umgebung);
        QVERIFY2(gio.code == 0, qPrintable(gio.fehler));
        QVERIFY2(gio.aus.contains(u"standard::content-type: "_s + typ + u'\n'), qPrintable(gio.aus));
    }

    void mime_typHatDeutschenNamen()
    {
        const QMimeType typ = QMimeDatabase().mimeTypeForName(MimeTyp);
        QVERIFY(typ.isValid());
        QVERIFY(typ.inherits(u"text/plain"_s));
        QVERIFY(typ.suffixes().contains(u"lex"_s));
    }

    void debPaket_haeltDieselbenDateien()
    {
        const QTemporaryDir paketOrdner;
        const Ergebnis c = fuehreAus(QString::fromUtf8(CPACK_BEFEHL), {u"-G"_s, u"DEB"_s, u"-B"_s, paketOrdner.path()},
                                     QString::fromUtf8(BAUORDNER));
        QVERIFY2(c.code == 0, qPrintable(c.aus + c.fehler));
        const QStringList pakete = QDir(paketOrdner.path()).entryList({u"*.deb"_s}, QDir::Files);
        QCOMPARE(pakete.size(), 1);
        const QString deb = paketOrdner.filePath(pakete[0]);
        QVERIFY2(pakete[0].startsWith(u"dorvak_" DORVAK_VERSION "_"_s), qPrintable(pakete[0]));

        const Ergebnis inhalt = fuehreAus(u"dpkg-deb"_s, {u"-c"_s, deb});
        QVERIFY2(inhalt.code == 0, qPrintable(inhalt.fehler));
        QStringList dateien;
        for (const QString &zeile : inhalt.aus.split(u'\n', Qt::SkipEmptyParts)) {
            if (!zeile.startsWith(u'-'))
                continue; // folders
            const QString pfad = zeile.section(u' ', -1);
            QVERIFY2(pfad.startsWith(u"./usr/"_s), qPrintable(zeile));
            dateien << pfad.mid(6);
        }
        dateien.sort();
        QCOMPARE(dateien, erwarteteDateien());

        const Ergebnis felder = fuehreAus(u"dpkg-deb"_s, {u"-f"_s, deb, u"Package"_s, u"Version"_s, u"Depends"_s});
        QVERIFY2(felder.code == 0, qPrintable(felder.fehler));
        QVERIFY2(felder.aus.contains(u"Package: dorvak\n"_s), qPrintable(felder.aus));
        QVERIFY2(felder.aus.contains(u"Version: " DORVAK_VERSION "\n"_s), qPrintable(felder.aus));
        // From dpkg-shlibdeps, and the platform plugins.
        for (const QString &paket :
             {u"libqt6widgets6"_s, u"libqt6gui6"_s, u"libqt6core6"_s, u"libc6"_s, u"qt6-qpa-plugins"_s})
            QVERIFY2(felder.aus.contains(paket), qPrintable(felder.aus));
    }

private:
    QTemporaryDir m_tmp;
    QString m_prefix;
    QProcessEnvironment m_umgebung;
};

QTEST_MAIN(InstallationTest)
#include "tst_installation.moc"
