#include "lexicon/LexikonDatei.h"
#include "lexicon/LexikonTabelle.h"
#include "lexicon/Sortierschluessel.h"
#include "search/Doppelte.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The kinds of the starter lexicon; every entry has one of them.
const QStringList Arten{
    u"Abkürzung"_s,        u"Allgemein"_s, u"Beruf"_s,         u"Datierung"_s, u"Kirche"_s, u"Krankheit"_s,
    u"Land und Abgaben"_s, u"Latein"_s,    u"Maß und Münze"_s, u"Recht"_s,     u"Stand"_s,  u"Verwandtschaft"_s,
};

constexpr qint64 MindestZahl = 1500;

QString pfad()
{
    return QString::fromUtf8(DORVAK_STARTLEXIKON);
}

QByteArray lies(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The starter lexicon as loaded by the program.
Zeilenspeicher geladen()
{
    auto gelesen = LexikonDatei::lesen(pfad());
    if (gelesen.status != LexikonDatei::Gelesen::Status::Gelesen)
        return {};
    return std::move(gelesen.inhalt.zeilen);
}

bool hatUmbruch(QStringView text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

QString gefaltet(QStringView text)
{
    return text.toString().toCaseFolded();
}

QString beschreibe(const Eintrag &e)
{
    return e.cell(Eintrag::Begriff).toString() + u" | "_s + e.cell(Eintrag::Art).toString();
}

} // namespace

class StartlexikonTest : public QObject
{
    Q_OBJECT

private slots:
    void file_loadsAsUtf8_withEnoughEntries()
    {
        const auto gelesen = LexikonDatei::lesen(pfad());
        QCOMPARE(gelesen.status, LexikonDatei::Gelesen::Status::Gelesen);
        QVERIFY(gelesen.inhalt.kopfzeileOk);
        QCOMPARE(gelesen.inhalt.kodierung, LexikonFormat::Kodierung::Utf8);
        QVERIFY2(qint64(gelesen.inhalt.zeilen.size()) >= MindestZahl,
                 qPrintable(QString::number(gelesen.inhalt.zeilen.size())));

        const QByteArray bytes = lies(pfad());
        QVERIFY(bytes.startsWith("Stammgeflecht - Lexikondatei\n\n"));
        QVERIFY(bytes.endsWith('\n'));
        QVERIFY(!bytes.contains('\r'));
        QVERIFY(!bytes.contains('\t'));
    }

    void everyEntry_hasTermMeaningsAndAKindOfTheSet()
    {
        const auto zeilen = geladen();
        QVERIFY(!zeilen.empty());
        QSet<QString> benutzt;
        for (const Eintrag &e : zeilen) {
            const QString wo = beschreibe(e);
            for (int c = 0; c < Eintrag::Spalten; ++c) {
                const QStringView zelle = e.cell(c);
                QVERIFY2(!zelle.trimmed().isEmpty(), qPrintable(wo));
                QVERIFY2(zelle.trimmed() == zelle, qPrintable(wo));
                QVERIFY2(!zelle.contains(u"  "_s), qPrintable(wo));
            }
            QVERIFY2(Arten.contains(e.cell(Eintrag::Art)), qPrintable(wo));
            benutzt.insert(e.cell(Eintrag::Art).toString());
            // Only the German meaning holds line breaks, and no line of it is empty.
            for (int c : {int(Eintrag::Begriff), int(Eintrag::Art), int(Eintrag::Englisch)}) {
                QVERIFY2(!hatUmbruch(e.cell(c)), qPrintable(wo));
                QVERIFY2(!e.cell(c).contains(u"<br>"_s, Qt::CaseInsensitive), qPrintable(wo));
            }
            for (const QStringView teil : e.cell(Eintrag::Deutsch).split(u'\n'))
                QVERIFY2(!teil.isEmpty() && teil.trimmed() == teil, qPrintable(wo));
        }
        // Every kind of the set is used.
        for (const QString &art : Arten)
            QVERIFY2(benutzt.contains(art), qPrintable(art));
    }

    void entries_areSortedByTerm()
    {
        auto zeilen = geladen();
        QVERIFY(!zeilen.empty());
        for (size_t i = 1; i < zeilen.size(); ++i) {
            QVERIFY2(
                Sortierschluessel::vergleiche(zeilen.zelle(i - 1, Eintrag::Begriff), zeilen.zelle(i, Eintrag::Begriff))
                    <= 0,
                qPrintable(beschreibe(zeilen[i])));
        }
        // Sorting by term in the list leaves the order as it is.
        const auto vorher = zeilen;
        LexikonTabelle tabelle;
        tabelle.ersetzeAlle(std::move(zeilen));
        tabelle.sortByColumn(Eintrag::Begriff);
        QVERIFY(tabelle.zeilen() == vorher);
    }

    void noEntry_repeatsAnother()
    {
        const auto zeilen = geladen();
        QVERIFY(!zeilen.empty());
        // Within each run of equal sort keys (which holds every term equal ignoring case)
        // no two entries are the same, and no term has the same kind twice.
        for (size_t i = 0; i < zeilen.size(); ++i) {
            const QByteArray schluessel = Sortierschluessel::von(zeilen.zelle(i, Eintrag::Begriff));
            for (size_t j = i + 1;
                 j < zeilen.size() && Sortierschluessel::von(zeilen.zelle(j, Eintrag::Begriff)) == schluessel; ++j) {
                QVERIFY2(!gleicherEintrag(zeilen[i], zeilen[j]), qPrintable(beschreibe(zeilen[j])));
                QVERIFY2(!(gleicherBegriff(zeilen[i], zeilen[j])
                           && zeilen.zelle(i, Eintrag::Art) == zeilen.zelle(j, Eintrag::Art)),
                         qPrintable(beschreibe(zeilen[j])));
            }
        }
        // The same, independent of the order: case-folded cells, joined.
        QSet<QString> eintraege;
        QSet<QString> begriffe;
        for (const Eintrag &e : zeilen) {
            const QString begriff = gefaltet(e.cell(Eintrag::Begriff));
            const QString ganz = begriff + u'\x1f' + gefaltet(e.cell(Eintrag::Deutsch)) + u'\x1f'
                                 + gefaltet(e.cell(Eintrag::Art)) + u'\x1f' + gefaltet(e.cell(Eintrag::Englisch));
            QVERIFY2(!eintraege.contains(ganz), qPrintable(beschreibe(e)));
            eintraege.insert(ganz);
            const QString mitArt = begriff + u'\x1f' + e.cell(Eintrag::Art);
            QVERIFY2(!begriffe.contains(mitArt), qPrintable(beschreibe(e)));
            begriffe.insert(mitArt);
        }
    }

    // A few entries a family historian looks up first, with the kind they are filed under.
    void knownTerms_standUnderTheirKind_data()
    {
        QTest::addColumn<QString>("begriff");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("imDeutschen");
        QTest::newRow("baptizatus") << u"baptizatus"_s << u"Latein"_s << u"getauft"_s;
        QTest::newRow("copulati") << u"copulati"_s << u"Latein"_s << u"getraut"_s;
        QTest::newRow("sepultus") << u"sepultus"_s << u"Latein"_s << u"begraben"_s;
        QTest::newRow("patrini") << u"patrini"_s << u"Latein"_s << u"Paten"_s;
        QTest::newRow("filius legitimus") << u"filius legitimus"_s << u"Latein"_s << u"ehelicher Sohn"_s;
        QTest::newRow("vidua") << u"vidua"_s << u"Latein"_s << u"Witwe"_s;
        QTest::newRow("aetatis") << u"aetatis"_s << u"Latein"_s << u"Alter"_s;
        QTest::newRow("circiter") << u"circiter"_s << u"Latein"_s << u"ungefähr"_s;
        QTest::newRow("eodem die") << u"eodem die"_s << u"Latein"_s << u"selben Tag"_s;
        QTest::newRow("ut supra") << u"ut supra"_s << u"Latein"_s << u"wie oben"_s;
        QTest::newRow("Häusler") << u"Häusler"_s << u"Stand"_s << u"Haus"_s;
        QTest::newRow("Kätner") << u"Kätner"_s << u"Stand"_s << u"Kate"_s;
        QTest::newRow("Hintersasse") << u"Hintersasse"_s << u"Stand"_s << u"Schutz"_s;
        QTest::newRow("Wasenmeister") << u"Wasenmeister"_s << u"Beruf"_s << u"Abdecker"_s;
        QTest::newRow("Schwindsucht") << u"Schwindsucht"_s << u"Krankheit"_s << u"Lungentuberkulose"_s;
        QTest::newRow("Hornung") << u"Hornung"_s << u"Datierung"_s << u"Februar"_s;
        QTest::newRow("Martini") << u"Martini"_s << u"Datierung"_s << u"11. November"_s;
        QTest::newRow("Taler") << u"Taler"_s << u"Maß und Münze"_s << u"Silbermünze"_s;
        QTest::newRow("Zehnt") << u"Zehnt"_s << u"Land und Abgaben"_s << u"Abgabe"_s;
        QTest::newRow("Muhme") << u"Muhme"_s << u"Verwandtschaft"_s << u"Tante"_s;
        QTest::newRow("Ehefrau") << u"Ehefrau"_s << u"Verwandtschaft"_s << u"Ehe"_s;
        QTest::newRow("Ehefraw") << u"Ehefraw"_s << u"Verwandtschaft"_s << u"Ehe"_s;
        QTest::newRow("Copulation") << u"Copulation"_s << u"Kirche"_s << u"Trauung"_s;
        QTest::newRow("Kopulation") << u"Kopulation"_s << u"Kirche"_s << u"Trauung"_s;
        QTest::newRow("Leibeigenschaft") << u"Leibeigenschaft"_s << u"Recht"_s << u"Leibherrn"_s;
        QTest::newRow("sel.") << u"sel."_s << u"Abkürzung"_s << u"selig"_s;
    }
    void knownTerms_standUnderTheirKind()
    {
        QFETCH(QString, begriff);
        QFETCH(QString, art);
        QFETCH(QString, imDeutschen);
        const auto zeilen = geladen();
        const auto gefunden = std::find_if(zeilen.begin(), zeilen.end(), [&](const Eintrag &e) {
            return e.cell(Eintrag::Begriff) == begriff && e.cell(Eintrag::Art) == art;
        });
        QVERIFY2(gefunden != zeilen.end(), qPrintable(begriff));
        const Eintrag e = *gefunden;
        QVERIFY2(e.cell(Eintrag::Deutsch).contains(imDeutschen), qPrintable(e.cell(Eintrag::Deutsch).toString()));
    }

    // Loaded and saved again, the lexicon gives exactly the bytes of the file.
    void loadThenSave_givesTheSameBytes()
    {
        auto zeilen = geladen();
        QVERIFY(!zeilen.empty());
        LexikonTabelle tabelle;
        tabelle.ersetzeAlle(std::move(zeilen));
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString ziel = ordner.filePath(u"Startlexikon.LEX"_s);
        const auto gesichert = LexikonDatei::schreiben(ziel, tabelle);
        QVERIFY(gesichert.ok());
        QCOMPARE(lies(ziel), lies(pfad()));
    }
};

QTEST_GUILESS_MAIN(StartlexikonTest)
#include "tst_startlexikon.moc"
