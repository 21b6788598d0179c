#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
    return QDir(QStringLiteral(DORVAK_FIXTURES)).filePath(QLatin1StringView(name));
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
        QTest::newRow("line ends, escapes, title, end marker")
            << fixture("laden_ein.LEX") << fixture("laden_aus.LEX") << LexikonFormat::Kodierung::Utf8
            << QStringLiteral("Term\tBedeutung\tTyp\tEnglish");
        QTest::newRow("Windows-1252 saved as UTF-8") << fixture("windows1252_ein.LEX") << fixture("windows1252_aus.LEX")
                                                     << LexikonFormat::Kodierung::Windows1252 << QString();
    }
    void loadThenSave_writesTheGoldenBytes()
    {
        QFETCH(QString, ein);
        QFETCH(QString, aus);
        QFETCH(LexikonFormat::Kodierung, kodierung);
        QFETCH(QString, ueberschriften);

        auto gelesen = LexikonDatei::lesen(ein, LexikonFormat::Modus::Laden);
        QCOMPARE(gelesen.status, LexikonDatei::Gelesen::Status::Gelesen);
        QCOMPARE(gelesen.inhalt.kodierung, kodierung);
        QCOMPARE(gelesen.inhalt.ueberschriften.value_or(QString()), ueberschriften);
        LexikonTabelle tabelle;
        tabelle.ersetzeAlle(std::move(gelesen.inhalt.zeilen));

        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(QStringLiteral("Lexikon.LEX"));
        QVERIFY(schreibe(ziel, "former content"));
        const auto gesichert = LexikonDatei::schreiben(ziel, tabelle);
        QVERIFY(gesichert.ok());
        QCOMPARE(lies(ziel), lies(aus));
        // Saved bytes load back into the same rows.
        auto wieder = LexikonDatei::lesen(ziel, LexikonFormat::Modus::Laden);
        QCOMPARE(wieder.status, LexikonDatei::Gelesen::Status::Gelesen);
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
        QTest::newRow("missing file") << QStringLiteral("fehlt.LEX") << QByteArray() << S::Fehlt << 0;
        QTest::newRow("no file name") << QString() << QByteArray() << S::Fehlt << 0;
        QTest::newRow("a folder") << QStringLiteral("ordner.LEX") << QByteArray() << S::NichtGeoeffnet << 0;
        QTest::newRow("empty file") << QStringLiteral("leer.LEX") << QByteArray("") << S::FalscheDaten << 0;
        QTest::newRow("other first line") << QStringLiteral("text.LEX") << QByteArray("Einkaufsliste\nBrot\n")
                                          << S::FalscheDaten << 0;
        QTest::newRow("header only") << QStringLiteral("kopf.LEX") << QByteArray("Stammgeflecht - Lexikondatei")
                                     << S::Gelesen << 0;
        QTest::newRow("two entries") << QStringLiteral("zwei.LEX")
                                     << QByteArray("Stammgeflecht - Lexikondatei\n\nAbt###\nAhne###\n") << S::Gelesen
                                     << 2;
    }
    void lesen_saysWhatHappened()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(LexikonDatei::Gelesen::Status, status);
        QFETCH(int, zeilen);

        QTemporaryDir ordner;
        const QString pfad = name.isEmpty() ? QString() : ordner.filePath(name);
        if (name == QLatin1StringView("ordner.LEX"))
            QVERIFY(QDir(ordner.path()).mkdir(name));
        else if (!inhalt.isNull())
            QVERIFY(schreibe(pfad, inhalt));

        const auto gelesen = LexikonDatei::lesen(pfad, LexikonFormat::Modus::Laden);
        QCOMPARE(gelesen.status, status);
        QCOMPARE(int(gelesen.inhalt.zeilen.size()), zeilen);
    }

    void schreiben_refusedTarget_leavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<LexikonDatei::Gesichert::Status>("status");
        using S = LexikonDatei::Gesichert::Status;
        QTest::newRow("target is a folder") << QStringLiteral("ordner") << S::NichtGeoeffnet;
        QTest::newRow("folder does not exist") << QStringLiteral("fehlt/Lexikon.LEX") << S::OrdnerNichtBeschreibbar;
    }
    void schreiben_refusedTarget_leavesEverythingAsItWas()
    {
        QFETCH(QString, ziel);
        QFETCH(LexikonDatei::Gesichert::Status, status);

        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));
        LexikonTabelle tabelle;
        tabelle.appendRow(u"Abt");
        const auto g = LexikonDatei::schreiben(ordner.filePath(ziel), tabelle);
        QCOMPARE(g.status, status);
        QVERIFY(!g.ok());
        QVERIFY(QFileInfo(ordner.filePath(QStringLiteral("ordner"))).isDir());
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("ordner")});
    }

    void schreiben_emptyTable_writesHeaderAndEmptyLine()
    {
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(QStringLiteral("Lexikon.LEX"));
        LexikonTabelle tabelle;
        QVERIFY(LexikonDatei::schreiben(ziel, tabelle).ok());
        QCOMPARE(lies(ziel), QByteArray("Stammgeflecht - Lexikondatei\n\n"));
    }
};

QTEST_GUILESS_MAIN(LexikonDateiTest)
#include "tst_datei.moc"
