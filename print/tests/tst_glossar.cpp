#include "PdfText.h"
#include "print/Glossar.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Terms that sort as they are numbered, with meanings of one to four lines, so that entries
// fall across page ends.
QList<Eintrag> fixture(int anzahl)
{
    QList<Eintrag> e;
    for (int i = 1; i <= anzahl; ++i) {
        QString deutsch = u"Bedeutung %1"_s.arg(i);
        for (int z = 1; z < i % 4 + 1; ++z)
            deutsch += u"\nweitere Zeile %1"_s.arg(z);
        e.append(Eintrag(u"Wort%1"_s.arg(i, 4, 10, QChar(u'0')), deutsch, u"Allgemein", u"meaning %1"_s.arg(i)));
    }
    return e;
}

// The text of each page of a PDF, by poppler's pdftotext.
QStringList seitentexte(const QString &pdf)
{
    QStringList seiten = pdftest::text(pdf).split(u'\f');
    if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

} // namespace

class GlossarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed; scripts/abhaengigkeiten.sh installs it");
    }

    // Every term in order, and each page headed by the first and the last term it shows.
    void pdf_holdsEveryTermInOrderAndNamesThemInTheHeaders()
    {
        QTemporaryDir ordner;
        ordner.setAutoRemove(qEnvironmentVariableIsEmpty("GLOSSAR_BEHALTEN"));
        const QString pdf = ordner.filePath(u"glossar.pdf"_s);
        const QList<Eintrag> eintraege = fixture(300);
        QPdfWriter schreiber(pdf);
        schreiber.setPageSize(QPageSize(QPageSize::A4));
        const Glossar::Ergebnis e = Glossar::drucken(schreiber, eintraege, u"Testlexikon"_s);
        QVERIFY(e.ok);
        QVERIFY(e.seiten > 3);

        const QStringList seiten = seitentexte(pdf);
        QCOMPARE(seiten.size(), e.seiten);
        static const QRegularExpression Wort(u"Wort(\\d{4})"_s);
        int zuletzt = 0;
        for (int s = 0; s < seiten.size(); ++s) {
            const QStringList zeilen = seiten[s].split(u'\n', Qt::SkipEmptyParts);
            QVERIFY(zeilen.size() > 3);
            // The header: "Wort0001 – Wort0042    Testlexikon".
            const QString kopf = zeilen.front();
            QVERIFY2(kopf.contains(u"Testlexikon"_s), qPrintable(kopf));
            const auto kopfWorte = Wort.globalMatch(kopf);
            QList<int> genannt;
            for (const auto &m : kopfWorte)
                genannt << m.captured(1).toInt();
            QVERIFY2(!genannt.isEmpty(), qPrintable(kopf));
            // The body: the terms of the page, each after the one before.
            QList<int> aufDerSeite;
            for (qsizetype z = 1; z < zeilen.size(); ++z) {
                const auto m = Wort.match(zeilen[z].trimmed());
                if (m.hasMatch() && m.capturedStart() == 0)
                    aufDerSeite << m.captured(1).toInt();
            }
            for (const int w : std::as_const(aufDerSeite)) {
                QCOMPARE(w, zuletzt + 1);
                zuletzt = w;
            }
            if (!aufDerSeite.isEmpty()) {
                QCOMPARE(genannt.back(), aufDerSeite.back());
                QVERIFY(genannt.front() <= aufDerSeite.front());
            }
            QVERIFY2(zeilen.back().contains(u"Seite %1 von %2"_s.arg(s + 1).arg(seiten.size())),
                     qPrintable(zeilen.back()));
        }
        QCOMPARE(zuletzt, 300);
    }

    void fortschritt_canCancel()
    {
        QTemporaryDir ordner;
        QPdfWriter schreiber(ordner.filePath(u"abgebrochen.pdf"_s));
        qsizetype gemeldet = 0;
        qsizetype insgesamt = 0;
        const Glossar::Ergebnis e =
            Glossar::drucken(schreiber, fixture(1000), u"x"_s, [&](qsizetype getan, qsizetype gesamt) {
                gemeldet = getan;
                insgesamt = gesamt;
                return getan < 500;
            });
        QCOMPARE(insgesamt, 2000);
        QVERIFY(e.abgebrochen);
        QVERIFY(!e.ok);
        QCOMPARE(gemeldet, 500);
    }
};

QTEST_MAIN(GlossarTest)
#include "tst_glossar.moc"
