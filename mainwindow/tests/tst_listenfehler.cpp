// Failures inside the list's sort and paint are reported and leave the table as it was. This
// test replaces the global operator new so that the n-th allocation after a given moment fails;
// it is an executable of its own for that reason.

#include "mainwindow/LexikonListe.h"
#include "platform/Fehlermeldung.h"

#include "ScheiterndeAllokation.h"
#include "TabellenText.h"
#include "TestFenster.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A model whose cell texts cannot be had: every text asked for fails for want of memory.
class ScheiterndesModell final : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex & = {}) const override { return 1; }
    int columnCount(const QModelIndex & = {}) const override { return 1; }
    QVariant data(const QModelIndex &, int role) const override
    {
        if (role == Qt::DisplayRole)
            throw std::bad_alloc();
        return {};
    }
};

} // namespace

class ListenfehlerTest : public QObject
{
    Q_OBJECT

private slots:
    // Every allocation of a header press is made to fail in turn. A failure is reported as
    // the sort's failure and never escapes; the rows are then the rows before, in their order
    // or sorted, never fewer, more or half sorted. One of the failures falls inside the sort.
    void headerPress_failedAllocation_reportedAndRowsKept()
    {
        fenstertest::Fenster f;
        const QStringList vorher{u"Zunft|||"_s, u"Abt|||"_s, u"Pate|||"_s, u"Ahne|||"_s, u"Amme|||"_s};
        QStringList sortiert = vorher;
        sortiert.sort();
        bool imSortieren = false;
        bool ohneFehler = false;
        for (long n = 0; n < 400 && !ohneFehler; ++n) {
            f.fuelle({u"Zunft"_s, u"Abt"_s, u"Pate"_s, u"Ahne"_s, u"Amme"_s});
            f.dialoge->fehlerberichte.clear();
            erlaubteAllokationen = n;
            try {
                f->ListBox1_HeaderPressed(0);
            } catch (...) {
                erlaubteAllokationen = -1;
                QFAIL("a failure escaped the header press");
            }
            erlaubteAllokationen = -1;
            const QStringList jetzt = alsText(f->tabelle());
            if (f.dialoge->fehlerberichte.isEmpty()) {
                QCOMPARE(jetzt, sortiert);
                ohneFehler = true;
                continue;
            }
            QCOMPARE(f.dialoge->fehlerberichte,
                     QStringList{u"Fehler in der Routine >Lexikon/Listbox1/CompareRows(Fehlermeldung: "
                                 u"OutOfMemoryException)"_s});
            QVERIFY2(jetzt == vorher || jetzt == sortiert, qPrintable(jetzt.join(u", ")));
            imSortieren = imSortieren || jetzt == vorher;
            // The header press leaves the list as it would be after a completed press.
            f->sortiere(Eintrag::Art);
        }
        QVERIFY(ohneFehler);
        QVERIFY(imSortieren);
    }

    // A cell whose text cannot be had is reported once as the text painting's failure;
    // painting goes on.
    void paint_failure_reportedOnceAndNotPassedOn()
    {
        ScheiterndesModell modell;
        ListenDelegate delegate;
        QStringList meldungen;
        delegate.setzeFehlermelder([&meldungen](const QString &routine, std::exception_ptr failure) {
            meldungen << fehlermeldung(routine, failure);
        });
        QImage bild(100, 20, QImage::Format_ARGB32);
        QPainter maler(&bild);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 20);
        for (int k = 0; k < 3; ++k)
            delegate.paint(&maler, option, modell.index(0, 0));
        QCOMPARE(meldungen,
                 QStringList{u"Fehler in der Routine >Listbox1/CellTextPaint(Fehlermeldung: OutOfMemoryException)"_s});
        // The background was painted all the same.
        QCOMPARE(bild.pixelColor(50, 10), ListenDelegate::hintergrund(0, false, QColor()));
    }
};

QTEST_MAIN(ListenfehlerTest)
#include "tst_listenfehler.moc"
