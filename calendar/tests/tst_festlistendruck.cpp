// The calculator's feast list on paper: a PDF of the year chosen, read back with pdftotext.

#include "calendar/Kalenderrechner.h"

#include "PdfText.h"
#include "TestDialoge.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class FestlistendruckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed; scripts/abhaengigkeiten.sh installs it");
    }

    void buttons_areNamedAndReachable()
    {
        TestDialoge dialoge;
        Kalenderrechner r(nullptr, &dialoge);
        for (const QString &name : {u"FestlisteDrucken"_s, u"FestlistePdf"_s}) {
            auto *k = r.findChild<QPushButton *>(name);
            QVERIFY2(k, qPrintable(name));
            QVERIFY(!k->accessibleName().isEmpty());
            QVERIFY(k->focusPolicy() & Qt::TabFocus);
        }
    }

    // Easter Sunday 2019 fell on 21 April (Rosetta Code, "Holidays related to Easter":
    // "2019 Easter: Sun 21 Apr"; the church calendar of trinitykirk.org lists Easter on
    // Sunday, April 21, 2019). Its row is in the PDF, with the title and the page numbers.
    void pdf_ofYear_holdsItsEasterSunday()
    {
        QTemporaryDir ordner;
        TestDialoge dialoge;
        Kalenderrechner r(nullptr, &dialoge);
        // Typed, as the list follows what the year field shows.
        auto *jahr = r.findChild<QSpinBox *>(u"Jahr"_s);
        jahr->selectAll();
        QTest::keyClicks(jahr, u"2019"_s);
        QCOMPARE(jahr->value(), 2019);
        const QString ziel = ordner.filePath(u"feste.pdf"_s);
        dialoge.sichernAntworten.push_back(ziel);
        QTest::mouseClick(r.findChild<QPushButton *>(u"FestlistePdf"_s), Qt::LeftButton);
        QVERIFY(dialoge.alleMeldungen().isEmpty());
        QCOMPARE(dialoge.sichernDialoge.size(), 1);
        const QString text = pdftest::text(ziel);
        QVERIFY2(text.contains(u"Feste des Jahres 2019 – Evangelische Reichsstände"_s), qPrintable(text));
        bool ostern = false;
        for (const QString &zeile : text.split(u'\n'))
            ostern = ostern || (zeile.contains(u"21.04.2019"_s) && zeile.contains(u"Ostersonntag"_s));
        QVERIFY2(ostern, qPrintable(text));
        QVERIFY(text.contains(u"Seite 1 von "_s));
        // The list goes on over several pages, each numbered.
        const int seiten = int(text.count(u'\f'));
        QVERIFY(seiten > 1);
        QVERIFY(text.contains(u"Seite %1 von %1"_s.arg(seiten)));
    }

    // Printing goes through the preview, on A4.
    void print_showsPreviewOnA4()
    {
        TestDialoge dialoge;
        Kalenderrechner r(nullptr, &dialoge);
        QPageSize::PageSizeId groesse = QPageSize::Custom;
        dialoge.dialogAntworten.push_back([&groesse](QDialog &d) {
            if (auto *vorschau = qobject_cast<QPrintPreviewDialog *>(&d))
                groesse = vorschau->printer()->pageLayout().pageSize().id();
            return false;
        });
        QTest::mouseClick(r.findChild<QPushButton *>(u"FestlisteDrucken"_s), Qt::LeftButton);
        QCOMPARE(dialoge.gezeigteDialoge, QStringList{u"Druckvorschau"_s});
        QCOMPARE(groesse, QPageSize::A4);
    }
};

QTEST_MAIN(FestlistendruckTest)
#include "tst_festlistendruck.moc"
