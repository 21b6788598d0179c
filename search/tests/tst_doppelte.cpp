#include "lexicon/LexikonTabelle.h"
#include "search/Doppelte.h"

#include "TabellenText.h"

#include <QTest>

namespace {

using Zeile = std::array<QString, 4>;

void fuelle(LexikonTabelle &t, const QList<Zeile> &zeilen)
{
    LexikonTabelle::Zeilen z;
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
