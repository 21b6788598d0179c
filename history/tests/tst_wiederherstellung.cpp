// The record of unsaved changes: what it holds, replayed on the rows it was made to,
// gives the table as it was at the last change, whatever the changes were.

#include "history/Verlauf.h"
#include "history/Wiederherstellung.h"

#include "TabellenText.h"

#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Zeilenspeicher beispiel()
{
    Zeilenspeicher z;
    for (int i = 0; i < 20; ++i)
        z.emplace_back(u"Begriff %1"_s.arg((i * 7) % 13), u"Bedeutung %1\nzweite Zeile"_s.arg(i % 5),
                       i % 3 ? u"m"_s : u"f"_s, u"meaning %1 ä€😀"_s.arg(i));
    return z;
}

Zeilenspeicher weitere(int n)
{
    Zeilenspeicher z;
    for (int i = 0; i < n; ++i)
        z.emplace_back(u"Neu %1"_s.arg(i % 4), u"neu\nmit Umbruch"_s, QString(), u"new"_s);
    return z;
}

int gleicheBegriffe(const Zeilenspeicher &z, size_t a, size_t b)
{
    return z.zelle(a, 0).compare(z.zelle(b, 0));
}

// A table with its history and record, in a folder of its own.
struct Aufbau
{
    QTemporaryDir ordner;
    LexikonTabelle tabelle;
    Verlauf verlauf{tabelle};
    std::unique_ptr<Wiederherstellung> w;

    Aufbau()
    {
        tabelle.ersetzeAlle(beispiel());
        w = std::make_unique<Wiederherstellung>(ordner.path(), tabelle, verlauf);
        w->neueBasis(u"/irgendwo/Lexikon.LEX"_s, LexikonDatei::Stand{true, 1234, 5, 6, 7});
    }

    // The program ends at once: what is recorded stays.
    void absturz()
    {
        w->behalten();
        w.reset();
    }
};

// The one record the folder holds, as the next start finds it.
Wiederherstellung::Fund einziger(const QString &ordner)
{
    std::vector<Wiederherstellung::Fund> funde = Wiederherstellung::verwaiste(ordner);
    if (funde.size() != 1)
        return {};
    return std::move(funde.front());
}

QStringList nachgespielt(const QByteArray &schritte, bool *ok = nullptr, QString *fehler = nullptr)
{
    Zeilenspeicher zeilen = beispiel();
    const bool gut = Wiederherstellung::anwenden(schritte, zeilen, fehler);
    if (ok)
        *ok = gut;
    return alsText(zeilen);
}

} // namespace

class WiederherstellungTest : public QObject
{
    Q_OBJECT

private slots:
    // A long chain of changes of every kind, with undo and redo between them: replayed on
    // the rows loaded, the record gives the table as it stood at the end.
    void langeKette_nachgespielt_gibtDieTabelle_data()
    {
        QTest::addColumn<quint32>("saat");
        for (const quint32 saat : {1u, 4711u, 90210u})
            QTest::newRow(qPrintable(QString::number(saat))) << saat;
    }
    void langeKette_nachgespielt_gibtDieTabelle()
    {
        QFETCH(quint32, saat);
        Aufbau a;
        LexikonTabelle &t = a.tabelle;
        Verlauf &v = a.verlauf;
        QRandomGenerator zufall(saat);
        for (int i = 0; i < 300; ++i) {
            const int n = t.rowCount();
            const auto r = [&] { return qint64(zufall.bounded(std::max(n, 1))); };
            switch (zufall.bounded(11)) {
            case 0:
                if (n > 0)
                    t.setCell(r(), int(zufall.bounded(4)), u"Text %1\nÜ"_s.arg(i));
                break;
            case 1: {
                // Typing: one cell, key after key, one step.
                if (n == 0)
                    break;
                const qint64 zeile = r();
                QString text = t.cell(zeile, 1);
                for (const QChar c : u"tippt"_s) {
                    text += c;
                    const Verlauf::Befehl tippen(v, u"Bedeutung ändern"_s, Verlauf::Art::Tippen);
                    t.setCell(zeile, 1, text);
                }
                v.trenne();
                break;
            }
            case 2:
                t.appendRow(u"Zeile %1"_s.arg(i));
                break;
            case 3:
                if (n > 2) {
                    const qint64 b = r();
                    t.entferneBereiche({{b, std::min<qint64>(b + 1, n - 1)}});
                }
                break;
            case 4:
                t.sortByColumn(int(zufall.bounded(4)), zufall.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder);
                break;
            case 5:
                t.haengeAn(weitere(int(zufall.bounded(1, 9))));
                break;
            case 6:
                if (n > 3)
                    t.verschiebeZeilen({{0, 0}, {2, 2}}, n);
                break;
            case 7: {
                const Verlauf::Befehl b(v, u"Doppelte"_s);
                t.sortByColumn(0);
                t.entferneWiederholungen(0, gleicheBegriffe);
                break;
            }
            default:
                if (zufall.bounded(2))
                    v.rueckgaengig();
                else
                    v.wiederholen();
                break;
            }
            // Now and then the record is written in the middle of the work.
            if (zufall.bounded(20) == 0)
                a.w->jetztSchreiben();
        }
        a.w->setzeVeraendert(true);
        const QStringList amEnde = alsText(t);
        a.absturz();

        const Wiederherstellung::Fund f = einziger(a.ordner.path());
        QVERIFY(f.lesbar);
        QVERIFY(f.veraendert);
        QCOMPARE(f.basis, u"/irgendwo/Lexikon.LEX"_s);
        QCOMPARE(f.basisStand, (LexikonDatei::Stand{true, 1234, 5, 6, 7}));
        QVERIFY(f.aenderungen > 0);
        bool ok = false;
        QString fehler;
        QCOMPARE(nachgespielt(f.schritte, &ok, &fehler), amEnde);
        QVERIFY2(ok, qPrintable(fehler));
    }

    // Typing is recorded as the cell's last text; the offer names the row and the text.
    void tippen_wirdBeschrieben()
    {
        Aufbau a;
        QString text = a.tabelle.cell(4, 1);
        for (const QChar c : u" und mehr"_s) {
            text += c;
            const Verlauf::Befehl tippen(a.verlauf, u"Bedeutung ändern"_s, Verlauf::Art::Tippen);
            a.tabelle.setCell(4, 1, text);
        }
        a.w->setzeVeraendert(true);
        a.absturz();
        const Wiederherstellung::Fund f = einziger(a.ordner.path());
        QCOMPARE(f.aenderungen, 1);
        QCOMPARE(f.beschreibung.size(), 1);
        QVERIFY2(f.beschreibung.front().contains(u"Zeile 5"_s), qPrintable(f.beschreibung.front()));
        QVERIFY2(f.beschreibung.front().contains(a.tabelle.cell(4, 0)), qPrintable(f.beschreibung.front()));
        QVERIFY2(f.beschreibung.front().contains(u"und mehr"_s), qPrintable(f.beschreibung.front()));
        QCOMPARE(nachgespielt(f.schritte).at(4).section(u'|', 1, 1), text);
    }

    // A crash while the last change was written leaves it cut short: the changes before it
    // come back, and nothing that was not recorded.
    void letzteAenderungAbgeschnitten_dieDavorKommen()
    {
        Aufbau a;
        a.tabelle.setCell(0, 0, u"Erste"_s);
        a.w->setzeVeraendert(true);
        a.w->jetztSchreiben();
        const QStringList nachErster = alsText(a.tabelle);
        a.tabelle.setCell(1, 0, u"Zweite, die der Absturz abschneidet"_s);
        const QString pfad = a.w->pfad();
        a.absturz();
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadWrite));
        // The write ends with the change and whether the table differs (14 bytes): cut into the change.
        QVERIFY(datei.resize(datei.size() - 20));
        datei.close();
        const Wiederherstellung::Fund f = einziger(a.ordner.path());
        QVERIFY(f.lesbar);
        bool ok = false;
        QCOMPARE(nachgespielt(f.schritte, &ok), nachErster);
        QVERIFY(ok);
    }

    // Changes that do not fit the rows (the file was changed since) are refused, and the
    // rows stay as they were.
    void andereZeilen_werdenNichtVeraendert()
    {
        Aufbau a;
        a.tabelle.setCell(3, 2, u"x"_s);
        a.tabelle.removeRows(0, 1);
        a.absturz();
        const Wiederherstellung::Fund f = einziger(a.ordner.path());
        Zeilenspeicher andere = weitere(5);
        const QStringList vorher = alsText(andere);
        QString fehler;
        QVERIFY(!Wiederherstellung::anwenden(f.schritte, andere, &fehler));
        QVERIFY(!fehler.isEmpty());
        QCOMPARE(alsText(andere), vorher);
    }

    // A save (a new base) and a clean close remove the record; a record that ends with
    // the table unchanged has nothing to offer.
    void sichernUndSchliessen_entfernen()
    {
        {
            Aufbau a;
            a.tabelle.setCell(0, 0, u"geändert"_s);
            a.w->setzeVeraendert(true);
            a.w->jetztSchreiben();
            QVERIFY(QFile::exists(a.w->pfad()));
            a.w->neueBasis(u"/irgendwo/Lexikon.LEX"_s, {});
            a.w->jetztSchreiben();
            QVERIFY(!QFile::exists(a.w->pfad()));
            a.tabelle.setCell(0, 0, u"wieder"_s);
            a.w->jetztSchreiben();
            QVERIFY(QFile::exists(a.w->pfad()));
            a.w.reset(); // closed
            QVERIFY(Wiederherstellung::verwaiste(a.ordner.path()).empty());
        }
        {
            Aufbau a;
            a.tabelle.setCell(0, 0, u"geändert"_s);
            a.w->setzeVeraendert(true);
            a.verlauf.rueckgaengig();
            a.w->setzeVeraendert(false);
            a.absturz();
            const Wiederherstellung::Fund f = einziger(a.ordner.path());
            QVERIFY(f.lesbar);
            QVERIFY(!f.veraendert);
        }
    }

    // The record of a running program is its own: the next start finds only those whose
    // writer is gone.
    void laufenderSchreiber_wirdNichtAngeboten()
    {
        Aufbau a;
        a.tabelle.setCell(0, 0, u"geändert"_s);
        a.w->setzeVeraendert(true);
        a.w->jetztSchreiben();
        QVERIFY(QFile::exists(a.w->pfad()));
        QVERIFY(Wiederherstellung::verwaiste(a.ordner.path()).empty());
    }
};

QTEST_GUILESS_MAIN(WiederherstellungTest)
#include "tst_wiederherstellung.moc"
