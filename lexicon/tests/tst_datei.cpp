#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonFormat.h"
#include "lexicon/LexikonTabelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

QString fixture(const char *name)
{
    return QDir(QString::fromUtf8(DORVAK_FIXTURES)).filePath(QLatin1StringView(name));
}

} // namespace

Q_DECLARE_METATYPE(LexikonDatei::Gelesen::Status)
Q_DECLARE_METATYPE(LexikonDatei::Gesichert::Status)
Q_DECLARE_METATYPE(LexikonFormat::Kodierung)

class LexikonDateiTest : public QObject
{
    Q_OBJECT

private slots:
    // A lexicon loaded and saved again gives exactly the bytes of the golden file.
    void loadThenSave_writesTheGoldenBytes_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::addColumn<LexikonFormat::Kodierung>("kodierung");
        QTest::addColumn<QString>("ueberschriften");
        QTest::addColumn<int>("windows1252Zeilen");
        QTest::addColumn<int>("ersteWindows1252Zeile");
        QTest::newRow("line ends, escapes, title, end marker")
            << fixture("laden_ein.LEX") << fixture("laden_aus.LEX") << LexikonFormat::Kodierung::Utf8
            << u"Term\tBedeutung\tTyp\tEnglish"_s << 0 << 0;
        QTest::newRow("Windows-1252 saved as UTF-8") << fixture("windows1252_ein.LEX") << fixture("windows1252_aus.LEX")
                                                     << LexikonFormat::Kodierung::Windows1252 << QString() << 2 << 3;
        QTest::newRow("one Windows-1252 line among UTF-8")
            << fixture("gemischt_ein.LEX") << fixture("gemischt_aus.LEX") << LexikonFormat::Kodierung::Windows1252
            << QString() << 1 << 4;
    }
    void loadThenSave_writesTheGoldenBytes()
    {
        QFETCH(QString, ein);
        QFETCH(QString, aus);
        QFETCH(LexikonFormat::Kodierung, kodierung);
        QFETCH(QString, ueberschriften);
        QFETCH(int, windows1252Zeilen);
        QFETCH(int, ersteWindows1252Zeile);

        auto gelesen = LexikonDatei::lesen(ein);
        QCOMPARE(gelesen.status, LexikonDatei::Gelesen::Status::Gelesen);
        QCOMPARE(gelesen.inhalt.kodierung, kodierung);
        QCOMPARE(gelesen.inhalt.windows1252Zeilen, qsizetype(windows1252Zeilen));
        QCOMPARE(gelesen.inhalt.ersteWindows1252Zeile, qsizetype(ersteWindows1252Zeile));
        QCOMPARE(gelesen.inhalt.ueberschriften.value_or(QString()), ueberschriften);
        LexikonTabelle tabelle;
        tabelle.ersetzeAlle(std::move(gelesen.inhalt.zeilen));

        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(schreibe(ziel, "former content"));
        const auto gesichert = LexikonDatei::schreiben(ziel, tabelle);
        QVERIFY(gesichert.ok());
        QCOMPARE(lies(ziel), lies(aus));
        // Saved bytes load back into the same rows, all of them UTF-8 now.
        auto wieder = LexikonDatei::lesen(ziel);
        QCOMPARE(wieder.status, LexikonDatei::Gelesen::Status::Gelesen);
        QCOMPARE(wieder.inhalt.kodierung, LexikonFormat::Kodierung::Utf8);
        LexikonTabelle zweite;
        zweite.ersetzeAlle(std::move(wieder.inhalt.zeilen));
        const auto g2 = LexikonDatei::schreiben(ziel, zweite);
        QVERIFY(g2.ok());
        QCOMPARE(lies(ziel), lies(aus));
    }

    void lesen_saysWhatHappened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<LexikonDatei::Gelesen::Status>("status");
        QTest::addColumn<int>("zeilen");
        using S = LexikonDatei::Gelesen::Status;
        QTest::newRow("missing file") << u"fehlt.LEX"_s << QByteArray() << S::Fehlt << 0;
        QTest::newRow("no file name") << QString() << QByteArray() << S::Fehlt << 0;
        QTest::newRow("a folder") << u"ordner.LEX"_s << QByteArray() << S::NichtGeoeffnet << 0;
        QTest::newRow("empty file") << u"leer.LEX"_s << QByteArray("") << S::FalscheDaten << 0;
        QTest::newRow("other first line")
            << u"text.LEX"_s << QByteArray("Einkaufsliste\nBrot\n") << S::FalscheDaten << 0;
        QTest::newRow("header only") << u"kopf.LEX"_s << QByteArray("Stammgeflecht - Lexikondatei") << S::Gelesen << 0;
        QTest::newRow("two entries") << u"zwei.LEX"_s << QByteArray("Stammgeflecht - Lexikondatei\n\nAbt###\nAhne###\n")
                                     << S::Gelesen << 2;
    }
    void lesen_saysWhatHappened()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(LexikonDatei::Gelesen::Status, status);
        QFETCH(int, zeilen);

        QTemporaryDir ordner;
        const QString pfad = name.isEmpty() ? QString() : ordner.filePath(name);
        if (name == u"ordner.LEX"_s)
            QVERIFY(QDir(ordner.path()).mkdir(name));
        else if (!inhalt.isNull())
            QVERIFY(schreibe(pfad, inhalt));

        const auto gelesen = LexikonDatei::lesen(pfad);
        QCOMPARE(gelesen.status, status);
        QCOMPARE(int(gelesen.inhalt.zeilen.size()), zeilen);
    }

    // Only a regular file is opened, without waiting: a FIFO would block the start for
    // ever and /dev/zero fill the memory. A link to a lexicon is read as the lexicon.
    void lesen_onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<LexikonDatei::Gelesen::Status>("status");
        QTest::addColumn<int>("zeilen");
        using S = LexikonDatei::Gelesen::Status;
        QTest::newRow("FIFO") << u"fifo"_s << S::NichtGeoeffnet << 0;
        QTest::newRow("link to a FIFO") << u"link zur fifo"_s << S::VerweisOhneDatei << 0;
        QTest::newRow("/dev/zero") << u"/dev/zero"_s << S::NichtGeoeffnet << 0;
        QTest::newRow("/dev/null") << u"/dev/null"_s << S::NichtGeoeffnet << 0;
        QTest::newRow("link to a lexicon") << u"link zur datei"_s << S::Gelesen << 1;
    }
    void lesen_onlyRegularFilesAreRead()
    {
        QFETCH(QString, art);
        QFETCH(LexikonDatei::Gelesen::Status, status);
        QFETCH(int, zeilen);

        QTemporaryDir ordner;
        const QString fifo = ordner.filePath(u"fifo"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        const QString datei = ordner.filePath(u"datei.LEX"_s);
        QVERIFY(schreibe(datei, "Stammgeflecht - Lexikondatei\n\nAbt###\n"));
        QString pfad = art.startsWith(u'/') ? art : ordner.filePath(u"Lexikon.LEX"_s);
        if (art == u"fifo"_s)
            pfad = fifo;
        else if (art == u"link zur fifo"_s)
            QVERIFY(QFile::link(fifo, pfad));
        else if (art == u"link zur datei"_s)
            QVERIFY(QFile::link(datei, pfad));

        const auto gelesen = LexikonDatei::lesen(pfad);
        QCOMPARE(gelesen.status, status);
        QCOMPARE(int(gelesen.inhalt.zeilen.size()), zeilen);
    }

    // A file that is no lexicon is rejected after its first bytes; the rest is never read.
    void lesen_headerDecidesBeforeTheRestIsRead_data()
    {
        QTest::addColumn<QByteArray>("ersteZeile");
        QTest::addColumn<LexikonDatei::Gelesen::Status>("status");
        using S = LexikonDatei::Gelesen::Status;
        QTest::newRow("another first line") << QByteArray("Einkaufsliste\n") << S::FalscheDaten;
        QTest::newRow("header with more behind it")
            << QByteArray("Stammgeflecht - Lexikondateien\n") << S::FalscheDaten;
        QTest::newRow("mark, then another first line") << QByteArray("\xEF\xBB\xBFStammgeflecht\n") << S::FalscheDaten;
        QTest::newRow("header") << QByteArray("Stammgeflecht - Lexikondatei\n") << S::Gelesen;
        QTest::newRow("mark, header in capitals, CR LF")
            << QByteArray("\xEF\xBB\xBFSTAMMGEFLECHT - LEXIKONDATEI\r\n") << S::Gelesen;
    }
    void lesen_headerDecidesBeforeTheRestIsRead()
    {
        QFETCH(QByteArray, ersteZeile);
        QFETCH(LexikonDatei::Gelesen::Status, status);
        constexpr int Zeilen = 200'000;
        QByteArray inhalt = ersteZeile;
        for (int i = 0; i < Zeilen; ++i)
            inhalt += "Brot#Mehl und Wasser##bread\n";
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"gross.LEX"_s);
        QVERIFY(schreibe(pfad, inhalt));

        const auto gelesen = LexikonDatei::lesen(pfad);
        QCOMPARE(gelesen.status, status);
        if (status == LexikonDatei::Gelesen::Status::Gelesen) {
            QCOMPARE(int(gelesen.inhalt.zeilen.size()), Zeilen);
            QVERIFY(gelesen.geleseneBytes >= inhalt.size());
        } else {
            QVERIFY(gelesen.inhalt.zeilen.empty());
            QVERIFY2(gelesen.geleseneBytes <= LexikonFormat::Kopfbytes,
                     qPrintable(QString::number(gelesen.geleseneBytes)));
        }
    }

    // A link in the lexicon's place that does not end at a regular file is neither read
    // as a missing (empty) lexicon nor replaced by a save; the outcome says so. A link to
    // a lexicon, also over another link, is read, and its save replaces the file it leads
    // to and keeps the link.
    void verweis_ohneDatei_wederGelesenNochErsetzt_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("loop of two links") << u"schleife"_s;
        QTest::newRow("link to itself") << u"selbst"_s;
        QTest::newRow("dangling link") << u"ins leere"_s;
        QTest::newRow("link to a folder") << u"ordner"_s;
        QTest::newRow("link to a dangling link") << u"kette ins leere"_s;
    }
    void verweis_ohneDatei_wederGelesenNochErsetzt()
    {
        QFETCH(QString, art);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        const QString anderer = ordner.filePath(u"anderer"_s);
        QString ziel;
        if (art == u"schleife"_s) {
            ziel = anderer;
            QVERIFY(QFile::link(pfad, anderer));
        } else if (art == u"selbst"_s) {
            ziel = pfad;
        } else if (art == u"ins leere"_s) {
            ziel = ordner.filePath(u"fehlt.LEX"_s);
        } else if (art == u"ordner"_s) {
            ziel = anderer;
            QVERIFY(QDir(ordner.path()).mkdir(u"anderer"_s));
        } else {
            ziel = anderer;
            QVERIFY(QFile::link(ordner.filePath(u"fehlt.LEX"_s), anderer));
        }
        QVERIFY(QFile::link(ziel, pfad));
        auto eintraege = [&] {
            return QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList vorher = eintraege();

        const auto gelesen = LexikonDatei::lesen(pfad);
        QCOMPARE(gelesen.status, LexikonDatei::Gelesen::Status::VerweisOhneDatei);
        QCOMPARE(gelesen.inhalt.zeilen.size(), size_t(0));

        LexikonTabelle tabelle;
        tabelle.appendRow(u"Abt");
        const auto g = LexikonDatei::schreiben(pfad, tabelle);
        QCOMPARE(g.status, LexikonDatei::Gesichert::Status::VerweisOhneDatei);
        QVERIFY(!g.ok());
        QVERIFY(QFileInfo(pfad).isSymLink());
        QCOMPARE(QFile::symLinkTarget(pfad), QFileInfo(ziel).absoluteFilePath());
        QCOMPARE(eintraege(), vorher);
        QVERIFY(!QFile::exists(ordner.filePath(u"fehlt.LEX"_s)));
    }

    void verweis_aufDatei_liestUndErsetztDieDatei_data()
    {
        QTest::addColumn<int>("glieder"); // links between the name and the file
        QTest::newRow("one link") << 1;
        QTest::newRow("a link to a link") << 2;
    }
    void verweis_aufDatei_liestUndErsetztDieDatei()
    {
        QFETCH(int, glieder);
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(u"woanders"_s));
        const QString datei = ordner.filePath(u"woanders/Echt.LEX"_s);
        QVERIFY(schreibe(datei, "Stammgeflecht - Lexikondatei\n\nAlt###\n"));
        QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QString naechstes = datei;
        for (int k = 1; k < glieder; ++k) {
            const QString zwischen = ordner.filePath(u"glied%1"_s.arg(k));
            QVERIFY(QFile::link(naechstes, zwischen));
            naechstes = zwischen;
        }
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(QFile::link(naechstes, pfad));

        const auto gelesen = LexikonDatei::lesen(pfad);
        QCOMPARE(gelesen.status, LexikonDatei::Gelesen::Status::Gelesen);
        QCOMPARE(gelesen.inhalt.zeilen.size(), size_t(1));

        LexikonTabelle tabelle;
        tabelle.appendRow(u"Neu");
        const auto g = LexikonDatei::schreiben(pfad, tabelle);
        QCOMPARE(g.status, LexikonDatei::Gesichert::Status::Gesichert);
        QVERIFY(QFileInfo(pfad).isSymLink());
        QCOMPARE(QFile::symLinkTarget(pfad), naechstes);
        QCOMPARE(lies(datei), QByteArray("Stammgeflecht - Lexikondatei\n\nNeu###\n"));
        QCOMPARE(QFile::permissions(datei) & 0x0FFF, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
        QCOMPARE(QDir(ordner.filePath(u"woanders"_s)).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"Echt.LEX"_s});
        QCOMPARE(g.stand, LexikonDatei::stand(datei));
    }

    // The line a notice names for the first line that is not UTF-8 counts every line of the
    // file, the header first, whatever the line ends, also when the file is read in two
    // halves.
    void lesen_windows1252Zeile_zaehltJedeZeile_data()
    {
        QTest::addColumn<QByteArray>("ende");
        QTest::addColumn<QByteArray>("bom");
        QTest::addColumn<bool>("gross");
        QTest::newRow("LF") << QByteArray("\n") << QByteArray() << false;
        QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray() << false;
        QTest::newRow("CR") << QByteArray("\r") << QByteArray() << false;
        QTest::newRow("CR LF after a byte-order mark") << QByteArray("\r\n") << QByteArray("\xEF\xBB\xBF") << false;
        QTest::newRow("CR LF, two halves") << QByteArray("\r\n") << QByteArray() << true;
        QTest::newRow("LF, two halves") << QByteArray("\n") << QByteArray() << true;
    }
    void lesen_windows1252Zeile_zaehltJedeZeile()
    {
        QFETCH(QByteArray, ende);
        QFETCH(QByteArray, bom);
        QFETCH(bool, gross);
        QByteArray datei = bom + "Stammgeflecht - Lexikondatei" + ende + ende + "Abt#Vorsteher##" + ende;
        qsizetype zeile = 3;
        const qsizetype bis = gross ? (12 << 20) : 0;
        while (datei.size() < bis) {
            datei += "Begriff " + QByteArray::number(zeile) + "#Bedeutung##" + ende;
            ++zeile;
        }
        datei += "M\xFChle#Muehle##" + ende + "Gro\xDF#gross##" + ende;
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(schreibe(pfad, datei));
        const auto gelesen = LexikonDatei::lesen(pfad);
        QCOMPARE(gelesen.status, LexikonDatei::Gelesen::Status::Gelesen);
        QCOMPARE(gelesen.inhalt.windows1252Zeilen, qsizetype(2));
        QCOMPARE(gelesen.inhalt.ersteWindows1252Zeile, zeile + 1);
        QCOMPARE(qsizetype(gelesen.inhalt.zeilen.size()), zeile);
    }

    void schreiben_refusedTarget_leavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<LexikonDatei::Gesichert::Status>("status");
        using S = LexikonDatei::Gesichert::Status;
        QTest::newRow("target is a folder") << u"ordner"_s << S::NichtGeoeffnet;
        QTest::newRow("folder does not exist") << u"fehlt/Lexikon.LEX"_s << S::OrdnerNichtBeschreibbar;
    }
    void schreiben_refusedTarget_leavesEverythingAsItWas()
    {
        QFETCH(QString, ziel);
        QFETCH(LexikonDatei::Gesichert::Status, status);

        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(u"ordner"_s));
        LexikonTabelle tabelle;
        tabelle.appendRow(u"Abt");
        const auto g = LexikonDatei::schreiben(ordner.filePath(ziel), tabelle);
        QCOMPARE(g.status, status);
        QVERIFY(!g.ok());
        QVERIFY(QFileInfo(ordner.filePath(u"ordner"_s)).isDir());
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"ordner"_s});
    }

    // A row whose term looks like a marker of the file is there again after a save and a
    // load, between its neighbours, and a second save writes the same bytes.
    void schreibenUndLesen_zeileWieEineMarkeBleibt_data()
    {
        QTest::addColumn<QString>("begriff");
        QTest::addColumn<QString>("gelesen");
        QTest::newRow("title marker") << u"<Title>"_s << u"\u2060<Title>"_s;
        QTest::newRow("title marker in small letters after a space") << u" <title>Abt"_s << u"\u2060<title>Abt"_s;
        QTest::newRow("end marker") << u"<Ende Zeilentabelle>"_s << u"<Ende Zeilentabelle>"_s;
        QTest::newRow("byte-order mark first") << u"\uFEFFAbt"_s << u"\uFEFFAbt"_s;
        QTest::newRow("byte-order mark before a title marker") << u"\uFEFF<Title>"_s << u"\uFEFF<Title>"_s;
    }
    void schreibenUndLesen_zeileWieEineMarkeBleibt()
    {
        QFETCH(QString, begriff);
        QFETCH(QString, gelesen);
        LexikonTabelle tabelle;
        tabelle.appendRow(u"A");
        tabelle.appendRow(begriff);
        tabelle.setCell(1, 1, u"Bedeutung");
        tabelle.appendRow(u"Z");
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(LexikonDatei::schreiben(ziel, tabelle).ok());
        const QByteArray erstes = lies(ziel);

        auto wieder = LexikonDatei::lesen(ziel);
        QCOMPARE(wieder.status, LexikonDatei::Gelesen::Status::Gelesen);
        QVERIFY(!wieder.inhalt.ueberschriften.has_value());
        LexikonTabelle zweite;
        zweite.ersetzeAlle(std::move(wieder.inhalt.zeilen));
        QCOMPARE(zweite.rowCount(), 3);
        QCOMPARE(zweite.cell(0, 0), u"A");
        QCOMPARE(zweite.cell(1, 0), gelesen);
        QCOMPARE(zweite.cell(1, 1), u"Bedeutung");
        QCOMPARE(zweite.cell(2, 0), u"Z");
        QVERIFY(LexikonDatei::schreiben(ziel, zweite).ok());
        QCOMPARE(lies(ziel), erstes);
    }

    // A large file is read in two halves at once: whatever lies where they meet, the rows,
    // headings and encoding notes are those of the whole file read in one go.
    void lesen_inZweiHaelften_wieAmStueck_data()
    {
        QTest::addColumn<QByteArray>("vorne");  // lines in the first half
        QTest::addColumn<QByteArray>("mitte");  // the middle of the file lies on its middle byte
        QTest::addColumn<QByteArray>("hinten"); // lines in the second half
        QTest::addColumn<QByteArray>("ende");   // the line end of the other lines
        QTest::newRow("the middle right after LF")
            << QByteArray() << QByteArray("a#1\nb#2\n") << QByteArray() << QByteArray("\n");
        QTest::newRow("the middle between CR and LF")
            << QByteArray() << QByteArray("a#1\r\nb#2\r") << QByteArray("\n") << QByteArray("\r\n");
        QTest::newRow("lines end in CR alone")
            << QByteArray() << QByteArray("a#1\rb#2\rc#3\r") << QByteArray() << QByteArray("\r");
        QTest::newRow("end marker in the first half")
            << QByteArray("x#vorher\n<Ende Zeilentabelle>\ny#danach\n<Title>#A#B#C#D\n") << QByteArray("a#1\nb#2\n")
            << QByteArray() << QByteArray("\n");
        QTest::newRow("end marker in the second half")
            << QByteArray() << QByteArray("a#1\nb#2\n") << QByteArray("<ende zeilentabelle>\nz#nie\n")
            << QByteArray("\n");
        QTest::newRow("headings in both halves") << QByteArray("<Title>#A#B#C#D\n") << QByteArray("a#1\nb#2\n")
                                                 << QByteArray("<Title>#E#F#G#H\n") << QByteArray("\n");
        QTest::newRow("heading in the first half only")
            << QByteArray("<Title>#A#B#C#D\n") << QByteArray("a#1\nb#2\n") << QByteArray() << QByteArray("\n");
        QTest::newRow("Windows-1252 in the second half")
            << QByteArray() << QByteArray("a#1\nb#2\n") << QByteArray("Gro\xDF#gross\nM\xFChle#Muehle\n")
            << QByteArray("\n");
        QTest::newRow("Windows-1252 in both halves")
            << QByteArray("Stra\xDF"
                          "e#Weg\n")
            << QByteArray("a#1\nb#2\n") << QByteArray("Gro\xDF#gross\n") << QByteArray("\n");
        QTest::newRow("a line of two megabytes across the middle")
            << QByteArray() << (QByteArray("lang#") + QByteArray(2 << 20, 'x') + "\n") << QByteArray()
            << QByteArray("\n");
    }

    void lesen_inZweiHaelften_wieAmStueck()
    {
        QFETCH(QByteArray, vorne);
        QFETCH(QByteArray, mitte);
        QFETCH(QByteArray, hinten);
        QFETCH(QByteArray, ende);
        // Filler lines of exactly n bytes.
        auto fuelle = [&ende](qsizetype n) -> QByteArray {
            QByteArray f;
            for (int i = 0; n - f.size() >= 200; ++i)
                f += "Begriff " + QByteArray::number(i) + "#Bedeutung " + QByteArray(i % 83, 'b') + "#Subst.#meaning"
                     + ende;
            const qsizetype rest = n - f.size();
            return f + "r#" + QByteArray(rest - 2 - ende.size(), 'r') + ende;
        };
        // Both halves as long, so that the middle of the file is the middle of mitte.
        constexpr qsizetype Haelfte = 5 << 20;
        const QByteArray kopf = "Stammgeflecht - Lexikondatei" + ende + ende;
        const QByteArray datei =
            kopf + fuelle(Haelfte - vorne.size()) + vorne + mitte + hinten + fuelle(Haelfte - hinten.size());
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Gross.LEX"_s);
        QVERIFY(schreibe(pfad, datei));

        qint64 zuletzt = 0;
        const auto gelesen = LexikonDatei::lesen(pfad, {}, [&](qint64 n, qint64 gesamt) {
            zuletzt = n;
            return n <= gesamt;
        });
        QCOMPARE(gelesen.status, LexikonDatei::Gelesen::Status::Gelesen);
        const LexikonFormat::Ergebnis ganz = LexikonFormat::lesen(datei);
        QCOMPARE(gelesen.inhalt.zeilen.size(), ganz.zeilen.size());
        QVERIFY(gelesen.inhalt.zeilen == ganz.zeilen);
        QCOMPARE(gelesen.inhalt.ueberschriften, ganz.ueberschriften);
        QCOMPARE(gelesen.inhalt.kodierung, ganz.kodierung);
        QCOMPARE(gelesen.inhalt.windows1252Zeilen, ganz.windows1252Zeilen);
        QCOMPARE(gelesen.inhalt.ersteWindows1252Zeile, ganz.ersteWindows1252Zeile);
        // Without an end marker, every byte is read, and the last report says so.
        if (!datei.toLower().contains("<ende zeilentabelle>"))
            QCOMPARE(zuletzt, qint64(datei.size()));
    }

    // Stopped while the two halves are read, nothing is kept.
    void lesen_inZweiHaelften_abgebrochen()
    {
        QByteArray datei = "Stammgeflecht - Lexikondatei\n\n";
        for (int i = 0; datei.size() < (12 << 20); ++i)
            datei += "Begriff " + QByteArray::number(i) + "#Bedeutung " + QByteArray(i % 83, 'b') + "##\n";
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Gross.LEX"_s);
        QVERIFY(schreibe(pfad, datei));
        int gefragt = 0;
        const auto gelesen = LexikonDatei::lesen(pfad, {}, [&](qint64, qint64) { return ++gefragt < 2; });
        QCOMPARE(gelesen.status, LexikonDatei::Gelesen::Status::Abgebrochen);
        QVERIFY(gelesen.inhalt.zeilen.empty());
        QCOMPARE(gefragt, 2); // not asked again once it said stop
    }

    // Another program cuts the file short, or writes into it, while it is read (at the
    // first piece, in one piece or in two halves): the outcome says so. Read undisturbed,
    // it does not.
    void lesen_dateiAendertSich_wirdBemerkt_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("aenderung");
        for (const int groesse : {1 << 20, 12 << 20}) {
            for (const QString &aenderung : {u"keine"_s, u"gekuerzt"_s, u"beschrieben"_s})
                QTest::addRow("%d MiB, %s", groesse >> 20, qPrintable(aenderung)) << groesse << aenderung;
        }
    }
    void lesen_dateiAendertSich_wirdBemerkt()
    {
        QFETCH(int, groesse);
        QFETCH(QString, aenderung);
        QByteArray datei = "Stammgeflecht - Lexikondatei\n\n";
        for (int i = 0; datei.size() < groesse; ++i)
            datei += "Begriff " + QByteArray::number(i) + "#Bedeutung " + QByteArray(i % 83, 'b') + "##\n";
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(schreibe(pfad, datei));
        bool geaendert = false;
        const auto gelesen = LexikonDatei::lesen(pfad, {}, [&](qint64, qint64) {
            if (!geaendert && aenderung != u"keine") {
                geaendert = true;
                QFile f(pfad);
                if (aenderung == u"gekuerzt")
                    (void)f.resize(f.size() / 3);
                else if (f.open(QIODevice::ReadWrite) && f.seek(f.size() - 3))
                    (void)f.write("X");
            }
            return true;
        });
        QCOMPARE(gelesen.status, LexikonDatei::Gelesen::Status::Gelesen);
        QCOMPARE(gelesen.geaendertBeimLesen, aenderung != u"keine");
    }

    // A file larger than the pieces it is read in, with a line longer than a piece and
    // pieces that end between CR and LF, is read as the whole file would be.
    void lesen_grosseDatei_wieAmStueck()
    {
        QByteArray datei = "Stammgeflecht - Lexikondatei\r\n\r\n";
        int n = 0;
        while (datei.size() < (13 << 20)) {
            if (n == 20'000)
                datei += "Lang#" + QByteArray(5 << 20, 'x') + "<br>Ende#n#long\r\n";
            datei += "Begriff" + QByteArray::number(n) + "#Bedeutung " + QByteArray(n % 97, 'b')
                     + (n % 3 == 0   ? "\r\n"
                        : n % 3 == 1 ? "\n"
                                     : "\r");
            ++n;
        }
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"Gross.LEX"_s);
        QVERIFY(schreibe(pfad, datei));
        const auto gelesen = LexikonDatei::lesen(pfad);
        QCOMPARE(gelesen.status, LexikonDatei::Gelesen::Status::Gelesen);
        const LexikonFormat::Ergebnis ganz = LexikonFormat::lesen(datei);
        QCOMPARE(gelesen.inhalt.zeilen.size(), size_t(n + 1));
        QVERIFY(gelesen.inhalt.zeilen == ganz.zeilen);
        QCOMPARE(gelesen.inhalt.zeilen.zelle(20'000, 1).size(), (5 << 20) + 5);
    }

    // A table of many pieces goes out on two threads: the file holds every line once, in
    // table order, as a line-by-line writer makes them. A huge row makes a piece of its own;
    // some rows need trimming or line breaks turned into markers.
    void schreiben_vieleStuecke_inDerReihenfolgeDerTabelle()
    {
        Zeilenspeicher zeilen;
        for (int n = 0; n < 150'000; ++n) {
            if (n == 70'000)
                zeilen.emplace_back(u"Lang", QString(6 << 20, u'ä'), u"", u"long");
            const QString deutsch = (n % 7 == 0 ? u"Zeile\nzwei "_s : u"Bedeutung"_s) + QString(n % 61, u'b');
            zeilen.emplace_back(u"Begriff %1"_s.arg(n), deutsch, n % 5 == 0 ? u" Subst. "_s : u""_s, u"meaning"_s);
        }
        QByteArray erwartet = LexikonFormat::dateiAnfang();
        for (size_t i = 0; i < zeilen.size(); ++i)
            LexikonFormat::zeileAnhaengen(zeilen.eintrag(i), erwartet);
        QVERIFY(erwartet.size() > 3 * (4 << 20));

        LexikonTabelle tabelle;
        tabelle.ersetzeAlle(std::move(zeilen));
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(u"Lexikon.LEX"_s);
        QVERIFY(LexikonDatei::schreiben(ziel, tabelle).ok());
        QVERIFY(lies(ziel) == erwartet);
    }

    void schreiben_emptyTable_writesHeaderAndEmptyLine()
    {
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(u"Lexikon.LEX"_s);
        LexikonTabelle tabelle;
        QVERIFY(LexikonDatei::schreiben(ziel, tabelle).ok());
        QCOMPARE(lies(ziel), QByteArray("Stammgeflecht - Lexikondatei\n\n"));
    }
};

QTEST_GUILESS_MAIN(LexikonDateiTest)
#include "tst_datei.moc"
