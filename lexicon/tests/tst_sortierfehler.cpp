// A sort that fails for want of memory leaves the table as it was. This test replaces the
// global operator new, so that the n-th allocation after a given moment fails; it is an
// executable of its own for that reason.

#include "lexicon/LexikonTabelle.h"

#include "ScheiterndeAllokation.h"
#include "TabellenText.h"

#include <QTest>

class SortierfehlerTest : public QObject
{
    Q_OBJECT

private slots:
    // Every allocation of the sort is made to fail in turn: each failure leaves every row
    // where it was and the layout signals paired; the run without a failure sorts.
    void sortByColumn_failedAllocation_leavesTheTableAsItWas()
    {
        const QStringList unsortiert{"Zunft", "Abt", "Pate", "Ahne", "Taufe", "Amme"};
        int fehlschlaege = 0;
        for (long erlaubt = 0;; ++erlaubt) {
            LexikonTabelle t;
            Zeilenspeicher zeilen;
            for (const QString &b : unsortiert)
                zeilen.emplace_back(b, QString(u"d:" + b), QStringView(), QStringView());
            t.ersetzeAlle(std::move(zeilen));
            int angekuendigt = 0;
            int geaendert = 0;
            connect(&t, &QAbstractItemModel::layoutAboutToBeChanged, this, [&] { ++angekuendigt; });
            connect(&t, &QAbstractItemModel::layoutChanged, this, [&] { ++geaendert; });

            bool gescheitert = false;
            erlaubteAllokationen = erlaubt;
            try {
                t.sortByColumn(0);
            } catch (const std::bad_alloc &) {
                gescheitert = true;
            }
            erlaubteAllokationen = -1;

            QCOMPARE(geaendert, angekuendigt);
            if (!gescheitert) {
                QCOMPARE(begriffe(t), (QStringList{"Abt", "Ahne", "Amme", "Pate", "Taufe", "Zunft"}));
                QCOMPARE(geaendert, 1);
                break;
            }
            ++fehlschlaege;
            QCOMPARE(begriffe(t), unsortiert);
            for (qint64 i = 0; i < t.rowCount(); ++i)
                QCOMPARE(t.cell(i, 1), QString(u"d:" + t.cell(i, 0)));
        }
        // The sort does allocate, so some of the runs above failed.
        QVERIFY(fehlschlaege > 0);
    }
};

QTEST_GUILESS_MAIN(SortierfehlerTest)
#include "tst_sortierfehler.moc"
