#include "lexicon/LexikonTabelle.h"
#include "search/Doppelte.h"

#include "TabellenText.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Zeile = std::array<QString, 4>;

void fuelle(LexikonTabelle &t, const QList<Zeile> &zeilen)
{
    Zeilenspeicher z;
    for (const Zeile &r : zeilen)
        z.emplace_back(r[0], r[1], r[2], r[3]);
    t.ersetzeAlle(std::move(z));
}

} // namespace

class DoppelteTest : public QObject
{
    Q_OBJECT

private slots:
    void naechster_data()
    {
        QTest::addColumn<QStringList>("begriffe");
        QTest::addColumn<qint64>("ausgewaehlt");
        QTest::addColumn<qint64>("erwartet");
        QTest::newRow("empty") << QStringList{} << qint64(-1) << qint64(-1);
        QTest::newRow("single row") << QStringList{"a"} << qint64(-1) << qint64(-1);
        QTest::newRow("nothing selected finds rows 0 and 1") << QStringList{"a", "A", "b"} << qint64(-1) << qint64(0);
        QTest::newRow("pair at the selection is found again") << QStringList{"x", "a", "a"} << qint64(1) << qint64(1);
        QTest::newRow("moves on past the selection") << QStringList{"a", "a", "b", "c", "C"} << qint64(1) << qint64(3);
        QTest::newRow("last row selected") << QStringList{"a", "a"} << qint64(1) << qint64(-1);
        QTest::newRow("no pair") << QStringList{"a", "b", "a"} << qint64(-1) << qint64(-1);
        // Equal terms within a run of equal sort keys, with another term of that key between.
        QTest::newRow("pair apart in a run") << QStringList{"x", "Ärger", "Arger", "ärger"} << qint64(-1) << qint64(1);
        QTest::newRow("pair apart, Cyrillic") << QStringList{"Москва", "Лондон", "москва"} << qint64(-1) << qint64(0);
        QTest::newRow("selection past the first of the pair")
            << QStringList{"Ärger", "Arger", "ärger"} << qint64(1) << qint64(-1);
        QTest::newRow("the first pair from the selection on")
            << QStringList{"Ärger", "Arger", "ärger", "arger"} << qint64(1) << qint64(1);
    }

    void naechster()
    {
        QFETCH(QStringList, begriffe);
        QFETCH(qint64, ausgewaehlt);
        QFETCH(qint64, erwartet);
        LexikonTabelle t;
        QList<Zeile> z;
        for (const QString &b : begriffe)
            z.append({b, {}, {}, {}});
        fuelle(t, z);
        QCOMPARE(naechsterDoppelterBegriff(t, ausgewaehlt), erwartet);
    }

    void doppelteBegriffe_behaeltDenErstenJedesLaufs()
    {
        LexikonTabelle t;
        fuelle(t, {{"a", "1", "", ""}, {"b", "", "", ""}, {"b", "x", "", ""}, {"B", "y", "", ""}, {"c", "", "", ""}});
        entferneDoppelteBegriffe(t);
        QCOMPARE(alsText(t), (QStringList{"a|1||", "b|||", "c|||"}));
    }

    // Terms that are equal but not neighbours, because the sort keeps rows of equal keys in
    // their former order, are found within the run of equal keys; the first of them stays.
    void doppelteBegriffe_inEinemLaufGleicherSchluessel_data()
    {
        QTest::addColumn<QStringList>("terme");
        QTest::addColumn<QStringList>("rest");
        QTest::newRow("umlaut and base letter between equal terms")
            << QStringList{"Abt", "Ärger", "Arger", "ärger", "Zunft"} << QStringList{"Abt", "Ärger", "Arger", "Zunft"};
        QTest::newRow("Cyrillic terms of one length share a key")
            << QStringList{"Москва", "Лондон", "москва", "ЛОНДОН"} << QStringList{"Москва", "Лондон"};
        // A run longer than a few rows is sorted to find its equal terms.
        QStringList lang;
        QStringList rest;
        for (char16_t c = u'а'; c < u'а' + 12; ++c)
            rest << QString(QChar(c)) + u"жк";
        lang = rest;
        for (qsizetype i = rest.size() - 1; i >= 0; i -= 3)
            lang << rest[i].toUpper();
        lang.insert(4, rest[0]);
        QTest::newRow("long run") << lang << rest;
    }

    void doppelteBegriffe_inEinemLaufGleicherSchluessel()
    {
        QFETCH(QStringList, terme);
        QFETCH(QStringList, rest);
        LexikonTabelle t;
        QList<Zeile> z;
        for (const QString &b : terme)
            z.append({b, b + u'.', {}, {}});
        fuelle(t, z);
        entferneDoppelteBegriffe(t);
        QCOMPARE(begriffe(t), rest);
        // The rows that stay keep their other cells.
        for (const Eintrag &e : t.zeilen())
            QCOMPARE(e.cell(1).toString(), e.cell(0) + u'.');
    }

    void doppelteEintraege_inEinemLaufGleicherSchluessel()
    {
        LexikonTabelle t;
        fuelle(t, {{"Taufe", "a", "", ""},
                   {"Taufe", "b", "", ""},
                   {"taufe", "A", "", ""}, // repeats the first row: removed
                   {"Ärger", "x", "", ""},
                   {"Arger", "x", "", ""},
                   {"ärger", "X", "", ""}, // repeats Ärger: removed
                   {"Москва", "", "", ""},
                   {"Лондон", "", "", ""},
                   {"москва", "", "", ""}}); // repeats Москва: removed
        entferneDoppelteEintraege(t);
        QCOMPARE(alsText(t),
                 (QStringList{"Taufe|a||", "Taufe|b||", u"Ärger|x||"_s, "Arger|x||", u"Москва|||"_s, u"Лондон|||"_s}));
    }

    void doppelteEintraege_vergleichtZelleFuerZelle()
    {
        LexikonTabelle t;
        fuelle(t, {{"Taufe", "x", "", ""},
                   {"taufe", "X", "", ""}, // same entry in other case: removed
                   {"ab", "c", "", ""},
                   {"a", "bc", "", ""},    // same characters, other cells: stays
                   {"a", "bc", "", "e"},   // differs in the last cell: stays
                   {"a", "bc", "", "E"}}); // repeats the row before: removed
        entferneDoppelteEintraege(t);
        QCOMPARE(alsText(t), (QStringList{"Taufe|x||", "ab|c||", "a|bc||", "a|bc||e"}));
    }
};

QTEST_GUILESS_MAIN(DoppelteTest)
#include "tst_doppelte.moc"
